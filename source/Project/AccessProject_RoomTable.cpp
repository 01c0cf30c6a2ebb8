/*
 * Supplies the run-time class data and the destructor of the room accessor.
 */
#include "AccessProject_RoomTable.h"

IMPLEMENT_DYNCREATE(CProject_RoomTable, CSQLDataSet)

CAccessProject_RoomTable::~CAccessProject_RoomTable() = default;
