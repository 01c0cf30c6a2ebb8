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

// The rebar-line columns `gjlb` to `ccamount` end the graphic and custom
// steel result rows too, in the same order.
#define KT_COMPONENTRESULT_COLUMNS(X)                    \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)        \
  X(floorid, "floorid", FieldType_Integer, 0, 0)         \
  X(comid, "comid", FieldType_Integer, 0, 0)             \
  X(gjlb, "gjlb", FieldType_Text, 0, 0)                  \
  X(gjlx, "gjlx", FieldType_Text, 0, 0)                  \
  X(gjjb, "gjjb", FieldType_Text, 0, 0)                  \
  X(zj, "zj", FieldType_Double, 0, 0)                    \
  X(gs, "gs", FieldType_Integer, 0, 0)                   \
  X(th, "th", FieldType_Integer, 0, 0)                   \
  X(jt, "jt", FieldType_Integer, 0, 0)                   \
  X(jsgs, "jsgs", FieldType_Text, 0, 0)                  \
  X(wg, "wg", FieldType_Text, 0, 0)                      \
  X(tqd, "tqd", FieldType_Text, 0, 0)                    \
  X(dj, "dj", FieldType_Text, 0, 0)                      \
  X(cd, "cd", FieldType_Double, 0, 0)                    \
  X(jtgs, "jtgs", FieldType_Text, 0, 0)                  \
  X(zz, "zz", FieldType_Double, 0, 0)                    \
  X(gsms, "gsms", FieldType_Text, 0, 0)                  \
  X(index0, "index0", FieldType_Integer, 0, 0)           \
  X(index1, "index1", FieldType_Integer, 0, 0)           \
  X(index2, "index2", FieldType_Integer, 0, 0)           \
  X(jtparms, "jtparms", FieldType_Text, 0, 0)            \
  X(sttype, "sttype", FieldType_Integer, 0, 0)           \
  X(jtformula, "jtformula", FieldType_Text, 0, 0)        \
  X(resulttype, "resulttype", FieldType_Integer, 0, 0)   \
  X(djxs, "djxs", FieldType_Integer, 0, 0)               \
  X(errortype, "errortype", FieldType_Integer, 0, 0)     \
  X(cc, "cc", FieldType_Integer, 0, 0)                   \
  X(ccamount, "ccamount", FieldType_Integer, 0, 0)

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
  X(kSelectAllByComId, 5)                \
  X(kSelectFloorFolder, 6)

class KT_EXPORT CAccessProject_ComponentResultTable : public CKTVQAccessTable {
 public:
  CAccessProject_ComponentResultTable();
  ~CAccessProject_ComponentResultTable() override;

  int TryUpdateTableField() override { return 1; }
  // 1 the lines of a component, 2 their delete, 3 the insert of one line, 4
  // every line; 5 and 6 (every line, or those of the components of some
  // floors and folders, by component) are the accessor's own.
  KT_STATEMENTS(CAccessProject_ComponentResultTable, KT_COMPONENTRESULT_STATEMENTS)
  // Statements 1 to 4; empty text for any other number.
  static std::wstring GetSQL(int n);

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
