#include "AccessSysData_ComParamsSetTable.h"

IMPLEMENT_DYNCREATE(CSysComParamsSetTable, CSysDataTable)

using Info = CSysComParamsSetTable::CFieldInfo;

const CString Info::ParmID = L"parmid";
const CString Info::gangjin_mode = L"gangjin_mode";
const CString Info::UpdateMode = L"updatemode";
const CString Info::parmtype = L"parmtype";
const CString Info::comtype = L"comtype";
const CString Info::SubComType = L"subcomtype";
const CString Info::parmdisplayname = L"parmdisplayname";
const CString Info::parmname = L"parmname";
const CString Info::parmvalue = L"parmvalue";
const CString Info::processType = L"processtype";
const CString Info::exp = L"exp";
const CString Info::InvalidMsg = L"invalidmsg";
const CString Info::InputMode = L"inputmode";
const CString Info::DataType = L"datatype";
const CString Info::Hide = L"hide";
const CString Info::SortID = L"sortid";
const CString Info::TreeNode = L"treenode";

int Info::ParmID_Index = -1;
int Info::gangjin_mode_Index = -1;
int Info::UpdateMode_Index = -1;
int Info::parmtype_Index = -1;
int Info::comtype_Index = -1;
int Info::SubComType_Index = -1;
int Info::parmdisplayname_Index = -1;
int Info::parmname_Index = -1;
int Info::parmvalue_Index = -1;
int Info::processType_Index = -1;
int Info::exp_Index = -1;
int Info::InvalidMsg_Index = -1;
int Info::InputMode_Index = -1;
int Info::DataType_Index = -1;
int Info::Hide_Index = -1;
int Info::SortID_Index = -1;
int Info::TreeNode_Index = -1;

const CString CSysComParamsSetTable::CTableData::table_name = L"comparmsset";
const int CSysComParamsSetTable::CTableData::cur_version = 1;

CSysComParamsSetTable::CSysComParamsSetTable() = default;

CSysComParamsSetTable::~CSysComParamsSetTable() = default;

int CSysComParamsSetTable::InitFieldStr() {
  struct Column {
    const CString& name;
    int type;
    int& index;
  };
  const Column columns[] = {
      {Info::ParmID, FieldType_Integer, Info::ParmID_Index},
      {Info::gangjin_mode, FieldType_Integer, Info::gangjin_mode_Index},
      {Info::UpdateMode, FieldType_Integer, Info::UpdateMode_Index},
      {Info::parmtype, FieldType_Integer, Info::parmtype_Index},
      {Info::comtype, FieldType_Integer, Info::comtype_Index},
      {Info::SubComType, FieldType_Integer, Info::SubComType_Index},
      {Info::parmdisplayname, FieldType_Text, Info::parmdisplayname_Index},
      {Info::parmname, FieldType_Text, Info::parmname_Index},
      {Info::parmvalue, FieldType_Text, Info::parmvalue_Index},
      {Info::processType, FieldType_Integer, Info::processType_Index},
      {Info::exp, FieldType_Text, Info::exp_Index},
      {Info::InvalidMsg, FieldType_Text, Info::InvalidMsg_Index},
      {Info::InputMode, FieldType_Integer, Info::InputMode_Index},
      {Info::DataType, FieldType_Integer, Info::DataType_Index},
      {Info::Hide, FieldType_Integer, Info::Hide_Index},
      {Info::SortID, FieldType_Integer, Info::SortID_Index},
      {Info::TreeNode, FieldType_Integer, Info::TreeNode_Index},
  };
  for (const Column& column : columns) AddField(column.name, column.type, 0);
  SetFieldPK(GetColNum(Info::ParmID), 1);
  SetTableName(CTableData::table_name);
  for (const Column& column : columns) column.index = GetFieldIndex(column.name);
  return GetFieldCount();
}
