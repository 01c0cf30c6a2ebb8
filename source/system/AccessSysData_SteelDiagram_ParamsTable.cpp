#include "AccessSysData_SteelDiagram_ParamsTable.h"

IMPLEMENT_DYNCREATE(CSysSteelDiagram_ParamsTable, CSysDataTable)

using ParamsInfo = CSysSteelDiagram_ParamsTable::CFieldInfo;

const CString ParamsInfo::id = L"id";
const CString ParamsInfo::sdid = L"sdid";
const CString ParamsInfo::parmName = L"parmname";
const CString ParamsInfo::ParmType = L"parmtype";
const CString ParamsInfo::ParmValue = L"parmvalue";
const CString ParamsInfo::ScriptParm = L"scriptparm";

int ParamsInfo::idx_step = -1;
int ParamsInfo::id_Idx = ++idx_step;
int ParamsInfo::sdid_Idx = ++idx_step;
int ParamsInfo::parmName_Idx = ++idx_step;
int ParamsInfo::ParmType_Idx = ++idx_step;
int ParamsInfo::ParmValue_Idx = ++idx_step;
int ParamsInfo::ScriptParm_Idx = ++idx_step;

const CString CSysSteelDiagram_ParamsTable::CTableData::table_name = L"steeldiagramparms";
const int CSysSteelDiagram_ParamsTable::CTableData::cur_version = 1;

CSysSteelDiagram_ParamsTable::CSysSteelDiagram_ParamsTable() = default;

CSysSteelDiagram_ParamsTable::~CSysSteelDiagram_ParamsTable() = default;

int CSysSteelDiagram_ParamsTable::InitFieldStr() {
  AddField(ParamsInfo::sdid, FieldType_Integer, 0);
  AddField(ParamsInfo::id, FieldType_Integer, 0);
  AddField(ParamsInfo::parmName, FieldType_Text, 0);
  AddField(ParamsInfo::ScriptParm, FieldType_Text, 0);
  SetFieldPK(GetColNum(ParamsInfo::sdid), 1);
  SetFieldPK(GetColNum(ParamsInfo::id), 1);
  SetTableName(CTableData::table_name);
  ParamsInfo::sdid_Idx = GetFieldIndex(ParamsInfo::sdid);
  ParamsInfo::id_Idx = GetFieldIndex(ParamsInfo::id);
  ParamsInfo::parmName_Idx = GetFieldIndex(ParamsInfo::parmName);
  ParamsInfo::ScriptParm_Idx = GetFieldIndex(ParamsInfo::ScriptParm);
  return GetFieldCount();
}
