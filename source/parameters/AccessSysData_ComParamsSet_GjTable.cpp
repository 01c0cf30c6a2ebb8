#include "AccessSysData_ComParamsSet_GjTable.h"

IMPLEMENT_DYNCREATE(CSysComParamsSet_GjTable, CSysDataTable)

CSysComParamsSet_GjTable::CSysComParamsSet_GjTable() = default;

CSysComParamsSet_GjTable::~CSysComParamsSet_GjTable() = default;
