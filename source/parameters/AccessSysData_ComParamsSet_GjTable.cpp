#include "AccessSysData_ComParamsSet_GjTable.h"

IMPLEMENT_DYNCREATE(CSysComParamsSet_GjTable, CSysDataTable)

const int CSysComParamsSet_GjTable::CTableData::cur_version = 1;

CSysComParamsSet_GjTable::CSysComParamsSet_GjTable() = default;

CSysComParamsSet_GjTable::~CSysComParamsSet_GjTable() = default;
