#include "AccessSysData_ComParamsSetTable.h"

IMPLEMENT_DYNCREATE(CSysComParamsSetTable, CSysDataTable)

const int CSysComParamsSetTable::CTableData::cur_version = 1;

CSysComParamsSetTable::CSysComParamsSetTable() = default;

CSysComParamsSetTable::~CSysComParamsSetTable() = default;
