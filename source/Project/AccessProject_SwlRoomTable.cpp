/*
 * Asks for the second room table to be created when missing; CRoomAccess supplies the operations.
 */
#include "AccessProject_SwlRoomTable.h"

IMPLEMENT_DYNCREATE(CProject_SwlRoomTable, CSQLDataSet)

CAccessProject_SwlRoomTable::CAccessProject_SwlRoomTable() { CreateTableIfMissing<CProject_SwlRoomTable>(); }

CAccessProject_SwlRoomTable::~CAccessProject_SwlRoomTable() = default;
