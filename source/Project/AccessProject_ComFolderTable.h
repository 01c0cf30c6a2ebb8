// Table "comfolder": the folder tree in which the host files a floor's
// components. A folder is the pair (folder id, floor id): the same folder id
// recurs on every floor that has the folder.
#pragma once

#include <string>

#include "CSQLDataSet.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"
#include "TableSchema.h"

#define KT_COMFOLDER_COLUMNS(X)                                        \
  X(comfolderid, "comfolderid", FieldType_Integer, 0, KtColumn_Key)    \
  X(floorid, "floorid", FieldType_Integer, 0, KtColumn_Key)            \
  X(allowownercom, "allowownercom", FieldType_Integer, 0, 0)           \
  X(parentid, "parentid", FieldType_Integer, 0, 0)                     \
  X(foldername, "foldername", FieldType_Text, 0, 0)                    \
  X(imageindex, "imageindex", FieldType_Integer, 0, 0)                 \
  X(selectedindex, "selectedindex", FieldType_Integer, 0, 0)           \
  X(comtype, "comtype", FieldType_Integer, 0, 0)                       \
  X(allowadduserfolder, "allowadduserfolder", FieldType_Integer, 0, 0) \
  X(initcreate, "initcreate", FieldType_Integer, 0, 0)                 \
  X(volume, "volume", FieldType_Integer, 0, 0)                         \
  X(showid, "showid", FieldType_Integer, 0, 0)

class KT_EXPORT CProject_ComFolderTable : public CSQLDataSet {
  DECLARE_DYNAMIC(CProject_ComFolderTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"comfolder"};
    KT_COLUMNS(KT_COMFOLDER_COLUMNS, _Idx)
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

// The last stored row of each folder id is run by GetNotNepeatDataSet but not
// published.
#define KT_COMFOLDER_STATEMENTS(X) \
  X(kLastRowPerFolder, -1)         \
  X(kDeleteFloor, 1)               \
  X(kSelectGrouped, 2)             \
  X(kSelectFolderFloor, 3)         \
  X(kSelectName, 4)

class KT_EXPORT CAccessProject_ComFolderTable : public CKTVQAccessTable {
 public:
  CAccessProject_ComFolderTable();
  ~CAccessProject_ComFolderTable() override;

  int TryUpdateTableField() override { return 1; }
  // 1 delete by floor, 2 select grouped and ordered by folder id, 3 select by
  // folder and floor, 4 select of the name by folder id.
  KT_STATEMENTS(CAccessProject_ComFolderTable, KT_COMFOLDER_STATEMENTS)
  static std::wstring GetSQL(int n) { return PublishedSql(n); }

  CProject_ComFolderTable* GetDataSet();
  CProject_ComFolderTable* GetFloorID_DataSet(int floorId);
  // Null without connection.
  CProject_ComFolderTable* GetEmptyDataSet();
  int SaveDataSet(CSQLDataSet* dataSet);

  // 1 when the delete ran, also when the floor has no folders.
  int DeleteFloor(int floorId);
  // For each folder id the row stored last, ordered by folder id.
  CProject_ComFolderTable* GetNotNepeatDataSet();
  // A cursor, owned by the caller, on the row of the folder on the floor.
  int GetTableCtrl_ComFolderFloorID(const CString& folderId, int floorId, CKTSQLTableCtrl*& tableCtrl);
  // 0 with the out pointer untouched without cursor; 0 and null when the fill
  // fails.
  int GetDataSet_ComFolderFloorID(const CString& folderId, int floorId, CSQLDataSet*& dataSet);
  // 1 with a row; the value stays untouched without one.
  int GetComFolder_Volume(const CString& folderId, int floorId, int& volume);
  // The name of the folder on any floor; empty text without a row.
  CString GetComFolderName(const CString& folderId);
  int GetRowCount(int& rowCount);
  // The greatest folder id, 0 for an empty table; not raised to 100.
  int GetMaxComFolderID(int& maxId);

  // Stores a new folder on the floor and answers its id, which is above 100
  // and new on every floor; -1 when nothing was stored. The id is read in the
  // transaction of the insert.
  int InsertOneRow(int floorId, int allowOwnerCom, int parentId, const CString& folderName, int imageIndex,
                   int selectedIndex, int comType, int allowAddUserFolder, int initCreate, int volume);
};
