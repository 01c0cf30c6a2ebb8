// Table "qtgj": the other-rebar entry of each component type. The host reads
// and edits it as one data set; the library does not interpret the text. The
// table is created the first time it is read from a project that lacks it.
#pragma once

#include <string>

#include "CSQLDataSet.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"
#include "TableSchema.h"

#define KT_QTGJ_COLUMNS(X)                                  \
  X(comtype, "comtype", FieldType_Integer, 0, KtColumn_Key) \
  X(showname, "showname", FieldType_Text, 0, 0)             \
  X(qtgj, "qtgj", FieldType_Text, 0, 0)

class KT_EXPORT CProject_QtgjTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CProject_QtgjTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"qtgj"};
    KT_COLUMNS(KT_QTGJ_COLUMNS, _Idx)
  };
  // Callers know the table name from here.
  struct KT_EXPORT CTableData {
    static inline const CString& table_name = CFieldInfo::table_name;
    static const int cur_version;
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

#define KT_QTGJ_STATEMENTS(X) X(kSelectAll, 0)

class KT_EXPORT CAccessProject_QtgjTable : public CKTVQAccessTable {
 public:
  CAccessProject_QtgjTable();
  ~CAccessProject_QtgjTable() override;

  static int GetCurVersion() { return 1; }
  int TryUpdateTableField() override { return 1; }
  // 0 select of all fields.
  KT_STATEMENTS(CAccessProject_QtgjTable, KT_QTGJ_STATEMENTS)
  static std::wstring GetSql(int n) { return PublishedSql(n); }

  // Every row; the table is created (and the set left empty) when it is
  // missing. Null only without connection.
  CProject_QtgjTable* GetDataSet();
  // Attached when there is a connection; never null.
  CProject_QtgjTable* GetEmptyDataSet();
  int SaveDataSet(CSQLDataSet* dataSet);
  // Appends a row to the set (nothing is stored until the set is saved) and
  // answers its row number; 0 for a null set.
  int Insert(NDataModelDataSet* dataSet, int comType, const CString& showName, const CString& qtgj);
};
