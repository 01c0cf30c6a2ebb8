#include "AccessSysData_SteelDiagram_ParamsTable.h"

IMPLEMENT_DYNCREATE(CSysSteelDiagram_ParamsTable, CSysDataTable)

const int CSysSteelDiagram_ParamsTable::CTableData::cur_version = 1;

CSysSteelDiagram_ParamsTable::CSysSteelDiagram_ParamsTable() = default;

CSysSteelDiagram_ParamsTable::~CSysSteelDiagram_ParamsTable() = default;
