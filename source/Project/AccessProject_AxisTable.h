// Table "axis": the project's axis grids, each with a type, a name and its
// definition as XML text in the host's own form, stored unchanged.
#pragma once

#include <string>

#include "CSQLDataSet.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"
#include "TableSchema.h"

#define KT_AXIS_COLUMNS(X)                        \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key) \
  X(type, "type", FieldType_Text, 0, 0)           \
  X(name, "name", FieldType_Text, 0, 0)           \
  X(axisxml, "axisxml", FieldType_Text, 0, 0)

class KT_EXPORT CProject_AxisTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CProject_AxisTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"axis"};
    KT_COLUMNS(KT_AXIS_COLUMNS, _Idx)
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

#define KT_AXIS_STATEMENTS(X) X(kSelectAll, 0)

class KT_EXPORT CAccessProject_AxisTable : public CKTVQAccessTable {
 public:
  CAccessProject_AxisTable();
  ~CAccessProject_AxisTable() override;

  int TryUpdateTableField() override { return 1; }
  // 0 select of all fields.
  KT_STATEMENTS(CAccessProject_AxisTable, KT_AXIS_STATEMENTS)
  static std::wstring GetSql(int n) { return PublishedSql(n); }

  // Every row, attached so that it can be changed and written back.
  CProject_AxisTable* GetDataSet();
  int SaveDataSet(CSQLDataSet*& dataSet);
};
