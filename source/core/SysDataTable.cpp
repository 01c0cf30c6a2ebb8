/*
 * Supplies the run-time class information of the abstract system-table base.
 */
#include "SysDataTable.h"

IMPLEMENT_DYNAMIC(CSysDataTable, CSQLDataSet)

CSysDataTable::CSysDataTable() = default;

CSysDataTable::~CSysDataTable() = default;
