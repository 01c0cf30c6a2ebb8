// Table "customsteelresult": the rebar lines of the custom steel components,
// one row per line, keyed by the component id the host writes into each line.
// The table must exist in the project database.
#pragma once

#include <string>

#include "CSQLDataSet.h"
#include "KTVQAccessTable.h"
#include "ProjectRebarLineColumns.h"

#define KT_CUSTOMSTEELRESULT_COLUMNS(X)            \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)  \
  X(floorid, "floorid", FieldType_Integer, 0, 0)   \
  X(comid, "comid", FieldType_Integer, 0, 0)       \
  KT_REBAR_LINE_COLUMNS(X, FieldType_Integer)

// Not creatable by class name.
class KT_EXPORT CProject_CustomSteelResultTable : public CSQLDataSet {
  DECLARE_DYNAMIC(CProject_CustomSteelResultTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"customsteelresult"};
    KT_COLUMNS(KT_CUSTOMSTEELRESULT_COLUMNS, _Idx)
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

// 1, 2, 4 and 5 are published; the two selects by floor and type lists are
// the accessor's own.
#define KT_CUSTOMSTEELRESULT_STATEMENTS(X) \
  X(kDeleteComLines, 1)                    \
  X(kSelectComLines, 2)                    \
  X(kSelectAll, 4)                         \
  X(kInsert, 5)                            \
  X(kSelectAllByComId, -1)                 \
  X(kSelectFloorsTypesByComId, -2)

class KT_EXPORT CAccessProject_CustomSteelResultTable : public CKTVQAccessTable {
 public:
  CAccessProject_CustomSteelResultTable();
  ~CAccessProject_CustomSteelResultTable() override;

  int TryUpdateTableField() override { return 1; }
  // 1 delete of one component's lines, 2 select of them, 4 select of all
  // lines, 5 insert of all fields; any other number gives empty text.
  KT_STATEMENTS(CAccessProject_CustomSteelResultTable, KT_CUSTOMSTEELRESULT_STATEMENTS)
  static std::wstring GetSQL(int n) { return PublishedSql(n); }

  // Every line, attached; null without connection or table.
  CSQLDataSet* GetDataSet();
  // The lines of one component, attached; null without cursor.
  CSQLDataSet* GetResultDataSet(int comId);
  // Deletes the component's lines; nothing when the statement cannot be
  // prepared.
  void DeleteResnultDataSet(int comId);
  // Replaces the component's lines with the rows of the set: the set's rows
  // take new ids (written into the set) and keep every other value, comid
  // included, as the caller left them. All or nothing: when the insert fails
  // the old lines stay. A null set changes nothing.
  void SetResultDataSet(int comId, CSQLDataSet* dataSet);
  // A cursor on the lines of the components (of customsteelcomponents) on
  // the listed floors with the listed types ("2,5"), ordered by comid; every
  // line when both texts are empty, none when only one is. 1 with the cursor;
  // 0 without connection or table, or when an element is not an integer.
  int GetTableCtrl(const CString& floorIds, const CString& comTypes, CKTSQLTableCtrl*& cursor);
  // The largest id (0 for an empty table); 1 whenever there is a connection.
  int GetMaxID(int& maxId);

 private:
  friend class CAccessProject_CustomSteelComponents;
  // The delete of one component's lines; 1 when it ran.
  int DeleteLines(int comId);
};
