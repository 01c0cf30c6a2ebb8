#include "AccessProject_ProjectCodeTable.h"

#include "SQLConst.h"
#include "WinCrt.h"
#include "ktcommon.h"

// ---- CProject_ProjectCodeTable

IMPLEMENT_DYNCREATE(CProject_ProjectCodeTable, CSQLDataSet)

const CString CProject_ProjectCodeTable::CFieldInfo::table_name = L"projectcode";
const CString CProject_ProjectCodeTable::CFieldInfo::parmname = L"parmname";
const CString CProject_ProjectCodeTable::CFieldInfo::parmvalue = L"parmvalue";

int CProject_ProjectCodeTable::InitFieldStr() {
  AddField(CFieldInfo::parmname, FieldType_Text, 0);
  AddField(CFieldInfo::parmvalue, FieldType_Text, 0);
  SetFieldPK(GetColNum(CFieldInfo::parmname), 1);
  SetTableName(CFieldInfo::table_name);
  return GetFieldCount();
}

// ---- CAccessProject_ProjectCodeTable

namespace {
using CodeField = CProject_ProjectCodeTable::CFieldInfo;
const wchar_t kVersion[] = L"Version";

}  // namespace

const std::wstring& CAccessProject_ProjectCodeTable::SQLInfo::m_strSelectProjectVer_Sql() {
  return CachedSql<CAccessProject_ProjectCodeTable, 3>(m_iSelectProjectVer_Sql);
}

const std::wstring& CAccessProject_ProjectCodeTable::SQLInfo::m_strUpdateProjectVer_Sql() {
  return CachedSql<CAccessProject_ProjectCodeTable, 3>(m_iUpdateProjectVer_Sql);
}

CAccessProject_ProjectCodeTable::CAccessProject_ProjectCodeTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
}

CAccessProject_ProjectCodeTable::~CAccessProject_ProjectCodeTable() = default;

std::wstring CAccessProject_ProjectCodeTable::GetSQL(const int& n) {
  switch (n) {
    case 1:
      return (CString(SQLConst::Select) + CodeField::parmvalue + SQLConst::From + CodeField::table_name +
              SQLConst::Where + CodeField::parmname + L"=?")
          .str();
    case 2:
      return (CString(SQLConst::Update) + CodeField::table_name + SQLConst::Set + CodeField::parmvalue + L"=?" +
              SQLConst::Where + CodeField::parmname + L"=?")
          .str();
    default:
      return std::wstring();
  }
}

int CAccessProject_ProjectCodeTable::GetProjectVersion(int& version) {
  auto cursor = OpenCursor(SQLInfo::m_strSelectProjectVer_Sql());
  if (!cursor) return 0;
  cursor->BindAsString(1, kVersion);
  if (!cursor->TableNextRow()) return 0;
  cursor->GetAsInterger(0, version);
  return 1;
}

int CAccessProject_ProjectCodeTable::SetProjectVersion(int version) {
  auto cursor = OpenCursor(SQLInfo::m_strUpdateProjectVer_Sql());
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
  int number = 0;
  const int result = access.GetProjectVersion(number);
  version = ktcommon::CStr(number);
  return result;
}

int CProjectCodeOpr::SetProjectVersion(int version) {
  return CAccessProject_ProjectCodeTable().SetProjectVersion(version);
}

int CProjectCodeOpr::SetProjectVersion(const CString& version) { return SetProjectVersion(_wtoi(version)); }
