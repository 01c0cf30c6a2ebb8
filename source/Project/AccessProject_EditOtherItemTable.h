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

class CProject_EditOtherItemTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CProject_EditOtherItemTable)

 public:
  struct CFieldInfo {
    static const CString table_name;
    static const CString id;
    static const CString indexs;
    static const CString floorid;
    static const CString floorshowid;
    static const CString calitemid;
    static const CString calitemname;
    static const CString calitemnamelistdata;
    static const CString rationrow;
    static const CString decode;
    static const CString dename;
    static const CString unit;
    static const CString unitlistdata;
    static const CString quantity;
    static const CString transformula;
    static const CString positions;
    static const CString qdid;
    static const CString qdname;
    static const CString qdcode;
    static const CString qdunit;
    static const CString qdunitlistdata;
    static const CString mainmode;
    static const CString mainmodelistdata;
    static const CString itemcharacter;  // the host's bytes
    static const CString variable;
  };

  int InitFieldStr() override;
};

class CAccessProject_EditOtherItemTable : public CKTVQAccessTable {
 public:
  CAccessProject_EditOtherItemTable();
  ~CAccessProject_EditOtherItemTable() override;

  int TryUpdateTableField() override { return 1; }
  // 1 the rows of a floor with one of a list of item names, 2 the rows of a
  // main mode ("%d"); each ends where its call adds its in-list.
  static std::wstring GetSql(int n);
  enum { kSqlCount = 3 };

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
