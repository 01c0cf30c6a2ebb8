// The extra items the user edits per floor ("editotheritem"): whole-table and
// per-floor access, two filtered cursors and the deletion of all rows or of
// one floor's rows. The library reads only id, floorid, calitemname and
// mainmode; the other columns are the host's.
#pragma once

#include <string>

#include "CSQLDataSet.h"
#include "CString.h"
#include "KTSQLTableCtrl.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"
#include "TableSchema.h"

// itemcharacter holds the host's bytes.
#define KT_EDITOTHERITEM_COLUMNS(X)                                   \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)                     \
  X(indexs, "indexs", FieldType_Integer, 0, 0)                        \
  X(floorid, "floorid", FieldType_Integer, 0, 0)                      \
  X(floorshowid, "floorshowid", FieldType_Integer, 0, 0)              \
  X(calitemid, "calitemid", FieldType_Text, 0, 0)                     \
  X(calitemname, "calitemname", FieldType_Text, 0, 0)                 \
  X(calitemnamelistdata, "calitemnamelistdata", FieldType_Text, 0, 0) \
  X(rationrow, "rationrow", FieldType_Integer, 0, 0)                  \
  X(decode, "decode", FieldType_Text, 0, 0)                           \
  X(dename, "dename", FieldType_Text, 0, 0)                           \
  X(unit, "unit", FieldType_Text, 0, 0)                               \
  X(unitlistdata, "unitlistdata", FieldType_Text, 0, 0)               \
  X(quantity, "quantity", FieldType_Text, 0, 0)                       \
  X(transformula, "transformula", FieldType_Text, 0, 0)               \
  X(positions, "positions", FieldType_Text, 0, 0)                     \
  X(qdid, "qdid", FieldType_Text, 0, 0)                               \
  X(qdname, "qdname", FieldType_Text, 0, 0)                           \
  X(qdcode, "qdcode", FieldType_Text, 0, 0)                           \
  X(qdunit, "qdunit", FieldType_Text, 0, 0)                           \
  X(qdunitlistdata, "qdunitlistdata", FieldType_Text, 0, 0)           \
  X(mainmode, "mainmode", FieldType_Text, 0, 0)                       \
  X(mainmodelistdata, "mainmodelistdata", FieldType_Text, 0, 0)       \
  X(itemcharacter, "itemcharacter", FieldType_Text, 0, KtColumn_Blob) \
  X(variable, "variable", FieldType_Text, 0, 0)

class KT_EXPORT CProject_EditOtherItemTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CProject_EditOtherItemTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"editotheritem"};
    KT_COLUMNS(KT_EDITOTHERITEM_COLUMNS, _Idx)
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

// The two deletions are run but not published. 1 and 2 end where their call
// adds its in-list.
#define KT_EDITOTHERITEM_STATEMENTS(X) \
  X(kDeleteFloor, -2)                  \
  X(kDeleteAll, -1)                    \
  X(kSelectFloorNames, 1)              \
  X(kSelectMainMode, 2)

class KT_EXPORT CAccessProject_EditOtherItemTable : public CKTVQAccessTable {
 public:
  CAccessProject_EditOtherItemTable();
  ~CAccessProject_EditOtherItemTable() override;

  int TryUpdateTableField() override { return 1; }
  // 1 the rows of a floor with one of a list of item names, 2 the rows of a
  // main mode ("%d"); each ends where its call adds its in-list.
  KT_STATEMENTS(CAccessProject_EditOtherItemTable, KT_EDITOTHERITEM_STATEMENTS)
  static std::wstring GetSql(int n) { return PublishedSql(n); }

  CSQLDataSet* GetDataSet();
  CSQLDataSet* GetEmptyDataSet();
  int SaveDataSet(CSQLDataSet* dataSet);

  // The largest id in the output (0 for an empty table); 1, or 0 without
  // connection.
  int GetMaxID(int& maxId);
  int DeleteAllRow();
  // 1 when the deletion ran, also for a floor without items.
  int DeleteFloor(int floorId);

  // A cursor, owned by the caller, on the rows of the floor whose item name is
  // one of the list. The list is the text of an SQL in-list: names in single
  // (or double) quotes, a doubled quote standing for one ("'a','it''s'"), or
  // bare names without commas; every name is bound, none becomes SQL.
  int GetTableCtrl(int floorId, const CString& itemNames, CKTSQLTableCtrl*& tableCtrl);
  // A cursor on the rows whose main mode is 0 (mode 0) or 1 (any other mode),
  // of the floors of the comma list when it is not empty.
  int GetTableCtrl(const CString& floorIds, CKTSQLTableCtrl*& tableCtrl, int mode);
};
