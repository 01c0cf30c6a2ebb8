// Table "ownganjinvector": a component's own rebar diagram, one row per
// component id, kept as opaque bytes. The statement texts are published in
// SQLInfo because the public component library's table of the same layout
// runs them too.
#pragma once

#include <string>

#include "CSQLDataSet.h"
#include "Collections.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"
#include "TableSchema.h"

// The member gangjinvectorgraph names the column "ganjinvectorgraph".
#define KT_OWNGANGJINVECTOR_COLUMNS(X)                                         \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)                              \
  X(gangjinvectorgraph, "ganjinvectorgraph", FieldType_Text, 0, KtColumn_Blob)

class KT_EXPORT CProject_OwnGangjinVectorTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CProject_OwnGangjinVectorTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"ownganjinvector"};
    KT_COLUMNS(KT_OWNGANGJINVECTOR_COLUMNS, _Idx)
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

// The delete of an id list ("%s") is run but not published.
#define KT_OWNGANGJINVECTOR_STATEMENTS(X) \
  X(kDeleteIds, -1)                       \
  X(kSelect, 1)                           \
  X(kUpdate, 2)                           \
  X(kInsert, 3)                           \
  X(kDelete, 4)

class KT_EXPORT CAccessProject_OwnGangjinVectorTable : public CKTVQAccessTable {
 public:
  KT_STATEMENTS(CAccessProject_OwnGangjinVectorTable, KT_OWNGANGJINVECTOR_STATEMENTS)
  static std::wstring GetSQL(int n) { return PublishedSql(n); }

  // The published statements, each number beside its cached text.
  struct KT_EXPORT SQLInfo {
    static constexpr int m_iSelectOwnGangJin_Sql = kSelect;
    static constexpr int m_iUpdateOwnGangJin_Sql = kUpdate;
    static constexpr int m_iInsertOwnGangJin_Sql = kInsert;
    static constexpr int m_iDeleteOwnGangJin_Sql = kDelete;
    static const std::wstring& m_strSelectOwnGangJin_Sql() { return Sql(kSelect); }
    static const std::wstring& m_strUpdateOwnGangJin_Sql() { return Sql(kUpdate); }
    static const std::wstring& m_strInsertOwnGangJin_Sql() { return Sql(kInsert); }
    static const std::wstring& m_strDeleteOwnGangJin_Sql() { return Sql(kDelete); }
  };

  CAccessProject_OwnGangjinVectorTable();
  ~CAccessProject_OwnGangjinVectorTable() override;

  int TryUpdateTableField() override { return 1; }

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
