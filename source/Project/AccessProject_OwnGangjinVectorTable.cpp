/*
 * Keeps a binary value under an id in the project database and reads, writes or removes it with
 * the statements built here. Writing starts with a read of the same id, whose answer picks update
 * or insert, so the caller need not know whether the row exists. The single-row operations bind
 * their id as a parameter, while removal of a list puts the ids into the statement text.
 */
#include "AccessProject_OwnGangjinVectorTable.h"

#include <climits>
#include <memory>

#include "KtSpecialDataSetOpr.h"
#include "SQLConst.h"

// ---- CProject_OwnGangjinVectorTable

IMPLEMENT_DYNCREATE(CProject_OwnGangjinVectorTable, CSQLDataSet)

// ---- CAccessProject_OwnGangjinVectorTable

namespace {
using VectorField = CProject_OwnGangjinVectorTable::CFieldInfo;
using Access = CAccessProject_OwnGangjinVectorTable;
}  // namespace

Access::CAccessProject_OwnGangjinVectorTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
}

Access::~CAccessProject_OwnGangjinVectorTable() = default;

std::wstring Access::BuildSql(int n) {
  switch (n) {
    case kDeleteIds:
      return (CString(SQLConst::Delete) + SQLConst::From + VectorField::table_name + SQLConst::Where + VectorField::id +
              SQLConst::In + SQLConst::LeftBracket + SQLConst::TextFormat + SQLConst::RightBracket)
          .str();
    case kSelect:
      return (CString(SQLConst::Select) + VectorField::gangjinvectorgraph + SQLConst::From + VectorField::table_name +
              SQLConst::Where + VectorField::id + L"=?")
          .str();
    case kUpdate:
      return (CString(SQLConst::Update) + VectorField::table_name + SQLConst::Set + VectorField::gangjinvectorgraph +
              L"=?" + SQLConst::Where + VectorField::id + L"=?")
          .str();
    case kInsert:
      return InsertAllSql<CProject_OwnGangjinVectorTable>();
    case kDelete:
      return (CString(SQLConst::Delete) + SQLConst::From + VectorField::table_name + SQLConst::Where + VectorField::id +
              L"=?")
          .str();
    default:
      return std::wstring();
  }
}

// The buffer handed out is a BYTE array that the caller owns and must release with delete[]. When
// 0 is returned, both outputs keep their old values.
int Access::GetOwnGangjinVector(int id, void*& buffer, long& length) {
  auto cursor = OpenCursor(Sql(kSelect));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, id);
  if (!cursor->TableNextRow()) return 0;
  BYTE* bytes = nullptr;
  int size = 0;
  if (!cursor->GetBlob(0, bytes, size)) return 0;
  buffer = bytes;
  length = size;
  return 1;
}

// A null buffer with length 0 passes the check and goes on to the bind; null with a positive
// length is refused.
int Access::SetOwnGangJinVector(int id, void* buffer, long length) {
  if (!m_pConnect) return 0;
  // The cursor binds at most INT_MAX bytes.
  if (length < 0 || length > INT_MAX || (!buffer && length > 0)) return 0;
  void* stored = nullptr;
  long storedLength = 0;
  // The read serves only as an existence test. Its cursor is destroyed on return, before the one
  // for writing opens.
  const bool exists = GetOwnGangjinVector(id, stored, storedLength) != 0;
  delete[] static_cast<BYTE*>(stored);

  std::unique_ptr<CKTSQLTableCtrl> cursor;
  if (exists) {
    cursor = OpenCursor(Sql(kUpdate));
    if (!cursor) return 0;
    cursor->BindAsBlob(1, buffer, static_cast<int>(length));
    cursor->BindAsInterger(2, id);
  } else {
    cursor = OpenCursor(Sql(kInsert));
    if (!cursor) return 0;
    // The insert takes the id first and the blob second; the update takes them the other way
    // round, because its SET part precedes WHERE.
    cursor->BindAsInterger(1, id);
    cursor->BindAsBlob(2, buffer, static_cast<int>(length));
  }
  return cursor->Update();
}

int Access::RemoveOwnGangJinVector(int id) {
  auto cursor = OpenCursor(Sql(kDelete));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, id);
  return cursor->Update();
}

int Access::RemoveOwnGangJinVector(const CUIntArray& ids) {
  if (!m_pConnect) return 0;
  CString sql;
  // The joined ids replace the %s, so one statement removes the whole list.
  ktcommon::format(sql, Sql(kDeleteIds), GetIDArrStr(ids));
  return m_pConnect->ExecuteSQL(sql) ? 1 : 0;
}

CProject_OwnGangjinVectorTable* Access::GetDataSet() { return GetDataSetBySelect<CProject_OwnGangjinVectorTable>(); }
