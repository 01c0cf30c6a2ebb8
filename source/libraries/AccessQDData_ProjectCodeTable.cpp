/*
 * Reads single settings of the bill-of-quantities library by key and turns two of them into yes or
 * no answers. Both answers go through GetValue, which separates a missing key from a stored value,
 * and each picks its own result for the missing case.
 */
#include "AccessQDData_ProjectCodeTable.h"

#include <memory>

#include "AccessProject_ProjectInfoTable.h"
#include "SQLConst.h"

namespace {
using Field = CProject_ProjectCodeTable::CFieldInfo;
const wchar_t kNeedCalQDID[] = L"NeedCalQDID";
const wchar_t kRelDeku[] = L"RelDeku";
}  // namespace

CAccessQDData_ProjectCodeTable::CAccessQDData_ProjectCodeTable() {
  m_pConnect = Connection(CKtDataBase::DB_QDData);
  TryUpdateTableField();
}

CAccessQDData_ProjectCodeTable::~CAccessQDData_ProjectCodeTable() = default;

std::wstring CAccessQDData_ProjectCodeTable::BuildSql(int n) {
  if (n != kSelectValue) return std::wstring();
  return (CString(SQLConst::Select) + Field::parmvalue + SQLConst::From + Field::table_name + SQLConst::Where +
          Field::parmname + L"=?")
      .str();
}

CProject_ProjectCodeTable* CAccessQDData_ProjectCodeTable::GetDataSet() {
  return GetDataSetBySelect<CProject_ProjectCodeTable>();
}

int CAccessQDData_ProjectCodeTable::GetValue(const CString& key, CString& value) {
  auto cursor = OpenCursor(Sql(kSelectValue));
  if (!cursor || !cursor->BindAsString(1, key) || !cursor->TableNextRow()) return 0;
  // The statement selects parmvalue alone, so index 0 is the value.
  return cursor->GetAsString(0, value);
}

int CAccessQDData_ProjectCodeTable::GetNeedCalQDID() {
  CString value;
  if (GetValue(kNeedCalQDID, value) && value == L"0") return 0;
  return 1;
}

int CAccessQDData_ProjectCodeTable::CheckNeedXHL_DE() {
  CString relDeku;
  if (!GetValue(kRelDeku, relDeku)) return 0;
  CString deName;
  CAccessProject_ProjectInfoTable().GetProjectDEBaseName(deName);
  // A RelDeku row stored as empty text gives 1 when the project's name is also empty; a missing
  // row has already given 0.
  return relDeku == deName ? 1 : 0;
}
