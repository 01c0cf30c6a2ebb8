// Table "attribute_recentused" of the precast-component atlas: the recently used atlas items.
#pragma once

#include "CSQLDataSet.h"
#include "CString.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"
#include "YZBTjAttributeColumns.h"

class KT_EXPORT CAttribute_RecentUsedTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CAttribute_RecentUsedTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"attribute_recentused"};
    static inline const CString& m_table_name = table_name;
    // m_id_Idx 0 .. m_material_Idx 8.
    KT_COLUMNS(KT_YZBTJ_ATTRIBUTE_COLUMNS, _Idx)
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

class KT_EXPORT CAccessYZBTj_Attribute_RecentUsedTable : public CKTVQAccessTable {
 public:
  // Binds the precast-component atlas (null when it is not open).
  CAccessYZBTj_Attribute_RecentUsedTable();
  ~CAccessYZBTj_Attribute_RecentUsedTable() override;

  int TryUpdateTableField() override { return 1; }

  // Every row, owned by the caller; null without the atlas or the table.
  CAttribute_RecentUsedTable* GetDataSet();
};
