// Table "customsteelcomponents": the project's custom steel components, one
// row each with name, floor, folder, type, volume, parameter text and
// display order. Their rebar lines live in "customsteelresult"; deleting a
// component deletes its lines first. The table must exist in the project
// database.
#pragma once

#include <string>

#include "CSQLDataSet.h"
#include "KTVQAccessTable.h"

#define KT_CUSTOMSTEELCOMPONENTS_COLUMNS(X)        \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)  \
  X(comname, "comname", FieldType_Text, 0, 0)      \
  X(floorid, "floorid", FieldType_Integer, 0, 0)   \
  X(folderid, "folderid", FieldType_Integer, 0, 0) \
  X(comtype, "comtype", FieldType_Integer, 0, 0)   \
  X(volume, "volume", FieldType_Integer, 0, 0)     \
  X(comparms, "comparms", FieldType_Text, 0, 0)    \
  X(showid, "showid", FieldType_Integer, 0, 0)     \
  X(sumvolume, "sumvolume", FieldType_Integer, 0, 0)

class KT_EXPORT CProject_CustomSteelComponentsTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CProject_CustomSteelComponentsTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"customsteelcomponents"};
    KT_COLUMNS(KT_CUSTOMSTEELCOMPONENTS_COLUMNS, _Idx)
    // A name the host uses; no column of this table.
    static inline const CString inputdata{L"inputdata"};
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

#define KT_CUSTOMSTEELCOMPONENTS_STATEMENTS(X) \
  X(kSelectAll, 0)                             \
  X(kSelectComId, 1)                           \
  X(kSelectFloorComType, 2)                    \
  X(kDeleteCom, 3)

// The accessor's name has no "Table".
class KT_EXPORT CAccessProject_CustomSteelComponents : public CKTVQAccessTable {
 public:
  CAccessProject_CustomSteelComponents();
  ~CAccessProject_CustomSteelComponents() override;

  int TryUpdateTableField() override { return 1; }
  // 0 select of all fields, 1 the same by id, 2 by floor and type, 3 delete
  // by id.
  KT_STATEMENTS(CAccessProject_CustomSteelComponents, KT_CUSTOMSTEELCOMPONENTS_STATEMENTS)
  static std::wstring GetSQL(int n) { return PublishedSql(n); }

  // Every component, attached; null without connection or table.
  CSQLDataSet* GetDataSet();
  // Cursors the caller steps and deletes; 1 with the cursor, else 0.
  int GetTableCtrl(CKTSQLTableCtrl*& cursor);
  int GetTableCtrl_ComID(int comId, CKTSQLTableCtrl*& cursor);
  int GetTableCtrl_ComTypeFloor(int floorId, int comType, CKTSQLTableCtrl*& cursor);
  // The component's row, attached; 0 (the out pointer untouched) without
  // cursor.
  int GetDataSet_ComID(int comId, CSQLDataSet*& dataSet);
  // Empty text without connection, statement or row.
  CString GetComName(int comId);
  // -1 without connection or statement, 0 without row.
  int GetComType(int comId);
  // A new component with volume 1: its id (the table maximum plus one), or
  // -1 without connection or when the row could not be written.
  int InsertCom(CString name, int comType, int floorId);
  // Deletes the component's lines, then its row: both or neither.
  void DeleteCom(int comId);
  // Renames the component; an id without a row changes nothing.
  void SetComName(int comId, const CString& name);
  // The largest id (0 for an empty table); 1 whenever there is a connection.
  int GetMaxID(int& maxId);

 private:
  // A cursor on the statement with the values bound in order; null without
  // connection or statement.
  std::unique_ptr<CKTSQLTableCtrl> OpenBound(Statement statement, std::initializer_list<int> values) const;
};
