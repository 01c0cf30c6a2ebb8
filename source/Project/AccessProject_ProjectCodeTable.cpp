/*
 * Keeps one number, the project's data version, as the value of the row named "Version". The
 * accessor takes the project connection when it is built and runs one select and one update
 * through cursors with bound parameters. The static class makes a temporary accessor for each call
 * and converts between number and text.
 */
#include "AccessProject_ProjectCodeTable.h"

#include "SQLConst.h"
#include "WinCrt.h"
#include "ktcommon.h"

// ---- CProject_ProjectCodeTable

IMPLEMENT_DYNCREATE(CProject_ProjectCodeTable, CSQLDataSet)

// ---- CAccessProject_ProjectCodeTable

namespace {
using CodeField = CProject_ProjectCodeTable::CFieldInfo;
const wchar_t kVersion[] = L"Version";

}  // namespace

CAccessProject_ProjectCodeTable::CAccessProject_ProjectCodeTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
}

CAccessProject_ProjectCodeTable::~CAccessProject_ProjectCodeTable() = default;

// Both texts filter on the name. The update has two markers, value first and name second, so the
// binds must follow that order.
std::wstring CAccessProject_ProjectCodeTable::BuildSql(int n) {
  switch (n) {
    case kSelectValue:
      return (CString(SQLConst::Select) + CodeField::parmvalue + SQLConst::From + CodeField::table_name +
              SQLConst::Where + CodeField::parmname + L"=?")
          .str();
    case kUpdateValue:
      return (CString(SQLConst::Update) + CodeField::table_name + SQLConst::Set + CodeField::parmvalue + L"=?" +
              SQLConst::Where + CodeField::parmname + L"=?")
          .str();
    default:
      return std::wstring();
  }
}

int CAccessProject_ProjectCodeTable::GetProjectVersion(int& version) {
  auto cursor = OpenCursor(Sql(kSelectValue));
  if (!cursor) return 0;
  cursor->BindAsString(1, kVersion);
  if (!cursor->TableNextRow()) return 0;
  // Result columns count from 0, while bound parameters count from 1.
  cursor->GetAsInterger(0, version);
  return 1;
}

int CAccessProject_ProjectCodeTable::SetProjectVersion(int version) {
  auto cursor = OpenCursor(Sql(kUpdateValue));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, version);
  cursor->BindAsString(2, kVersion);
  return cursor->Update() ? 1 : 0;
}

int CAccessProject_ProjectCodeTable::CheckNeedUpDateTableField(int& need) {
  need = 0;
  return 1;
}

// ---- CProjectCodeOpr

int CProjectCodeOpr::GetProjectVersion(int& version) {
  return CAccessProject_ProjectCodeTable().GetProjectVersion(version);
}

int CProjectCodeOpr::GetProjectVersion(CString& version) {
  CAccessProject_ProjectCodeTable access;
  // Zero stands in when the read fails, so the text is "0" although the result is 0.
  int number = 0;
  const int result = access.GetProjectVersion(number);
  version = ktcommon::CStr(number);
  return result;
}

int CProjectCodeOpr::SetProjectVersion(int version) {
  return CAccessProject_ProjectCodeTable().SetProjectVersion(version);
}

// "12a" stores 12, and "abc" stores 0 instead of being refused.
int CProjectCodeOpr::SetProjectVersion(const CString& version) { return SetProjectVersion(_wtoi(version)); }
