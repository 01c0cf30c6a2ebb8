// Table "ownganjinvector": a component's own rebar diagram, one row per
// component id, kept as opaque bytes. The statement texts are published in
// SQLInfo because the public component library's table of the same layout
// runs them too.
#pragma once

#include <string>

#include "CSQLDataSet.h"
#include "Collections.h"
#include "KTVQAccessTable.h"

class CProject_OwnGangjinVectorTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CProject_OwnGangjinVectorTable)

 public:
  struct CFieldInfo {
    static const CString table_name;
    static const CString id;
    // The column itself is spelled "ganjinvectorgraph".
    static const CString gangjinvectorgraph;
  };

  int InitFieldStr() override;
};

class CAccessProject_OwnGangjinVectorTable : public CKTVQAccessTable {
 public:
  struct SQLInfo {
    static const int m_iSelectOwnGangJin_Sql = 1;
    static const int m_iUpdateOwnGangJin_Sql = 2;
    static const int m_iInsertOwnGangJin_Sql = 3;
    static const int m_iDeleteOwnGangJin_Sql = 4;
    // The cached texts of the statements above.
    static const std::wstring& m_strSelectOwnGangJin_Sql();
    static const std::wstring& m_strUpdateOwnGangJin_Sql();
    static const std::wstring& m_strInsertOwnGangJin_Sql();
    static const std::wstring& m_strDeleteOwnGangJin_Sql();
  };

  CAccessProject_OwnGangjinVectorTable();
  ~CAccessProject_OwnGangjinVectorTable() override;

  int TryUpdateTableField() override { return 1; }
  static std::wstring GetSQL(int n);
  enum { kSqlCount = 5 };

  // With a row: 1 and a new[] copy of the bytes the caller frees with
  // delete[] (null and 0 for no bytes). Without one: 0, outputs untouched.
  int GetOwnGangjinVector(int id, void*& buffer, long& length);
  // Replaces or adds the component's bytes; the caller keeps its buffer.
  int SetOwnGangJinVector(int id, void* buffer, long length);
  int RemoveOwnGangJinVector(int id);
  // 1 when the delete ran; no ids deletes nothing.
  int RemoveOwnGangJinVector(const CUIntArray& ids);
  CProject_OwnGangjinVectorTable* GetDataSet();
};
