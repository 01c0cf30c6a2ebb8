// Table "componentresult": the rebar lines computed for the project's rebar
// components (rows of `components_gj`), one row per line. The host hands a
// component's lines over as a data set; they replace the stored ones,
// numbered anew and stamped with the component and the number of storeys
// they count for.
#pragma once

#include <string>

#include "CSQLDataSet.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"
#include "ProjectRebarLineColumns.h"

// The component's own columns, then the rebar result line (gjlb to
// ccamount) with the bar diameter as a floating-point value.
#define KT_COMPONENTRESULT_COLUMNS(X)                    \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)        \
  X(floorid, "floorid", FieldType_Integer, 0, 0)         \
  X(comid, "comid", FieldType_Integer, 0, 0)             \
  KT_REBAR_LINE_COLUMNS(X, FieldType_Double)

class KT_EXPORT CProject_ComponentResultTable : public CSQLDataSet {
  DECLARE_DYNAMIC(CProject_ComponentResultTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"componentresult"};
    KT_COLUMNS(KT_COMPONENTRESULT_COLUMNS, _Idx)
  };

  CProject_ComponentResultTable() = default;
  ~CProject_ComponentResultTable() override;

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

#define KT_COMPONENTRESULT_STATEMENTS(X) \
  X(kSelectComponent, 1)                 \
  X(kDeleteComponent, 2)                 \
  X(kInsert, 3)                          \
  X(kSelectAll, 4)                       \
  X(kSelectAllByComId, -1)               \
  X(kSelectFloorFolder, -2)

class KT_EXPORT CAccessProject_ComponentResultTable : public CKTVQAccessTable {
 public:
  CAccessProject_ComponentResultTable();
  ~CAccessProject_ComponentResultTable() override;

  int TryUpdateTableField() override { return 1; }
  // 1 the lines of a component, 2 their delete, 3 the insert of one line, 4
  // every line; -1 and -2 (every line, or those of the components of some
  // floors and folders, by component) are the accessor's own.
  KT_STATEMENTS(CAccessProject_ComponentResultTable, KT_COMPONENTRESULT_STATEMENTS)
  static std::wstring GetSQL(int n) { return PublishedSql(n); }

  // Every line, attached to the connection; null on failure.
  CProject_ComponentResultTable* GetDataSet();
  // The component's lines, not attached; null when the select cannot be run.
  CProject_ComponentResultTable* GetDataSet(int comId);
  int SaveDataSet(CSQLDataSet* dataSet);
  // Deletes the component's lines: the statement's result.
  int DelResult(int comId);
  // Replaces the component's lines by the set's rows, all or nothing (see
  // InsertDataSet). A null set only deletes.
  int SetDataSet(int comId, NDataModelDataSet* dataSet);
  int GetRowCount(int& rowCount);
  // Lines of the components on the listed floors and in the listed folders
  // (comma-separated integers, bound one by one), by `comid`; both lists
  // empty: every line. 0 without cursor, or when a list holds anything but
  // integers.
  int GetTableCtrl(const CString& floorIds, const CString& folderIds, CKTSQLTableCtrl*& tableCtrl);
  // The greatest `id`, 0 for an empty table.
  int GetMaxId(int& maxId);

 private:
  // Numbers the set's rows from the table's greatest id + 1, stamps `comid`
  // and `ccamount` into them (the set changes in place) and inserts them;
  // 1 when every row was stored.
  int InsertDataSet(int comId, NDataModelDataSet* dataSet);
};
