// Table "zjbh_midsouth" of the precast-component atlas: the component tree of
// the regional atlas, each row pointing at its parent through parentid.
#pragma once

#include "CSQLDataSet.h"
#include "CString.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"
#include "TableSchema.h"

#define KT_ZJBH_MIDSOUTH_COLUMNS(X)                  \
  X(m_id, "id", FieldType_Integer, 0, KtColumn_Key)  \
  X(m_parentid, "parentid", FieldType_Integer, 0, 0) \
  X(m_zone1, "zone1", FieldType_Text, 0, 0)          \
  X(m_zjmc, "zjmc", FieldType_Text, 0, 0)            \
  X(m_idex, "idex", FieldType_Integer, 0, 0)

class KT_EXPORT CKTZjbh_MidSouthTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CKTZjbh_MidSouthTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"zjbh_midsouth"};
    static inline const CString& m_table_name = table_name;
    // m_id_Idx 0 .. m_idex_Idx 4.
    KT_COLUMNS(KT_ZJBH_MIDSOUTH_COLUMNS, _Idx)
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

class KT_EXPORT CAccessYZBTj_Zjbh_MidSouthTable : public CKTVQAccessTable {
 public:
  // Binds the precast-component atlas (null when it is not open).
  CAccessYZBTj_Zjbh_MidSouthTable();
  ~CAccessYZBTj_Zjbh_MidSouthTable() override;

  int TryUpdateTableField() override { return 1; }

  // Every row, owned by the caller; null without the atlas or the table.
  CKTZjbh_MidSouthTable* GetDataSet();
};
