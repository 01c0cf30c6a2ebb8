// Table "swlroom": the rooms of the second result set, in the layout of
// "room"; created when missing.
#pragma once

#include "AccessProject_RoomTable.h"

class KT_EXPORT CProject_SwlRoomTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CProject_SwlRoomTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"swlroom"};
    KT_COLUMNS(KT_ROOM_COLUMNS, _Idx)
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

class KT_EXPORT CAccessProject_SwlRoomTable : public CRoomAccess<CProject_SwlRoomTable> {
 public:
  // Creates the table when the project database lacks it.
  CAccessProject_SwlRoomTable();
  ~CAccessProject_SwlRoomTable() override;
};
