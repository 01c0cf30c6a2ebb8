// Parameter defaults: a set's global rows from its floor's settings, and the
// edits of the parameter cache's shared default set.
#include <memory>

#include "AccessProject_ComParmsSet_TotalTable.h"
#include "AccessProject_FloorDJXSTable.h"
#include "AccessProject_FloorGJXXInfoTable.h"
#include "AccessProject_ProjectInfoTable.h"
#include "AccessSysData_ComParamsSetTable.h"
#include "AccessSysData_ComParamsSet_TotalTable.h"
#include "AccessSysData_GjSetUpTable.h"
#include "CTiming.h"
#include "KtComParamsOpr.h"
#include "KtSpecialDataSetOpr.h"
#include "VQComponentManager.h"

namespace {
using Parm = CSysComParamsSetTable::CFieldInfo;

// The set stays with the component manager: the methods below write straight into it and must not
// delete it. The pointer starts as null, so callers test it before use.
NDataModelDataSet* SharedSet() {
  NDataModelDataSet* shared = nullptr;
  CVQComponentManager::Instance()->GetDefComParmDataSet(shared);
  return shared;
}

// The first row of the name, from row 1; 0 when there is none.
int FirstRowNamed(const NDataModelDataSet& set, const CString& name) {
  // Rows count from 1, which leaves 0 free to mean "not found" and lets callers test the result
  // directly in an if. When a name occurs for several component types, the lowest row wins.
  for (int row = 1; row <= set.GetRowCount(); ++row)
    if (set.GetAsString(Parm::parmname_Index, row) == name) return row;
  return 0;
}
}  // namespace

// Reads one settings row for the floor and category, then walks the global rows of parms and
// replaces their values in place. The answer is 0 when the floor has no such row, and parms is
// then untouched. A null parms is checked only after that, so such a call tells whether the
// settings exist.
int CKtComParamsOpr::SetDefaultComParmValue(int category, int floorId, NDataModelDataSet* parms, int) {
  CTiming timing(L"CKtComParamsOpr::SetDefaultComParmValue", true, L"CKtComParamsOpr", false);
  CKTSQLTableCtrl* raw = nullptr;
  if (!CAccessProject_FloorGJXXInfoTable().GetFloorGJXXInfo(floorId, category, raw) || !raw) return 0;
  const std::unique_ptr<CKTSQLTableCtrl> settings(raw);
  // The cursor has to be moved onto its first row before columns can be read; that one row then
  // serves every parameter in the loop.
  if (!settings->TableNextRow()) return 0;
  if (!parms) return 1;
  // The columns are looked up by name because callers pass sets of different layouts, such as the
  // rebar setup that CParmAccess fills through this method.
  const int typeField = parms->GetFieldIndex(Parm::parmtype);
  const int nameField = parms->GetFieldIndex(Parm::parmname);
  const int valueField = parms->GetFieldIndex(Parm::parmvalue);
  for (int row = 1; row <= parms->GetRowCount(); ++row) {
    if (parms->GetAsInteger(typeField, row) != CComParmsSet_ParmName::Globel_ParmType) continue;
    const CString name = parms->GetAsString(nameField, row);
    if (name == CComParmsSet_ParmName::DJXS) {
      // The lap-splice forms of the member category: the category read as
      // the member type it stands for.
      CString forms;
      CAccessProject_FloorDJXSTable().GetDJXS_Str(category, 0, forms);
      parms->SetAsString(valueField, row, forms);
      continue;
    }
    // A name the floor has no value for keeps its default.
    CString value = parms->GetAsString(valueField, row);
    // The value goes in holding the current default, and the call can answer 1 without changing
    // it, as when a settings column cannot be read. The default is then written back as it was.
    if (GetFloorGJXX_ParmValue(floorId, category, name, value, settings.get()))
      parms->SetAsString(valueField, row, value);
  }
  return 1;
}

// Changes the first row of the name only; further rows of the same name keep their values. An
// unknown name changes nothing and still answers 1, since 0 is kept for a missing shared set.
int CKtComParamsOpr::SetComParms_TotalTable_ParmValue(const CString& parmName, const CString& value) {
  NDataModelDataSet* shared = SharedSet();
  if (!shared) return 0;
  if (const int row = FirstRowNamed(*shared, parmName)) shared->SetAsString(Parm::parmvalue_Index, row, value);
  return 1;
}

// With an unknown name both outputs keep what the caller put in and the answer is still 1, so
// callers should pass them in with a known content. GetGJTZZ_ComParmSet relies on this by passing
// empty strings.
int CKtComParamsOpr::GetComParms_TotalTable_ParmValueList(const CString& parmName, CString& value, CString& listData) {
  NDataModelDataSet* shared = SharedSet();
  if (!shared) return 0;
  if (const int row = FirstRowNamed(*shared, parmName)) {
    value = shared->GetAsString(Parm::parmvalue_Index, row);
    // The option list depends on component type and subtype as well as the name, so both are taken
    // from the row that gave the value.
    listData = GetListData(shared->GetAsInteger(Parm::comtype_Index, row), parmName,
                           shared->GetAsString(Parm::SubComType_Index, row));
  }
  return 1;
}

int CKtComParamsOpr::SetComParmGujinZhuhe() {
  NDataModelDataSet* shared = SharedSet();
  if (!shared) return 0;
  CAccessSysData_GjSetUpTable combinations;
  for (int row = 1; row <= shared->GetRowCount(); ++row) {
    const int comType = shared->GetAsInteger(Parm::comtype_Index, row);
    // Only the "kjzh" rows of component types 201 and 202 are handled. The code in the value
    // column stays as it is, and the text made from it goes into the message column of the same
    // row.
    if ((comType != 201 && comType != 202) || shared->GetAsString(Parm::parmname_Index, row) != L"kjzh") continue;
    shared->SetAsString(Parm::InvalidMsg_Index, row,
                        combinations.GetCombinedType(shared->GetAsString(Parm::parmvalue_Index, row)));
  }
  return 1;
}

void CKtComParamsOpr::SaveComParmTable_DataSet(NDataModelDataSet* edited) {
  CVQComponentManager* manager = CVQComponentManager::Instance();
  // Unsaved component edits would be lost with their records.
  if (!manager->SaveProject()) return;
  // This runs before edited is checked, so a call with a null or empty set still saves the project
  // and drops the component records.
  manager->FreeComponentMem();
  if (!edited || edited->GetRowCount() < 1) return;
  NDataModelDataSet* shared = SharedSet();
  if (!shared) return;
  // The first row speaks for the whole set: edited is expected to hold one component type and one
  // parameter type. Both are read before the sort below, which may bring another row to the top.
  const int comType = edited->GetAsInteger(Parm::comtype, 1);
  const int parmType = edited->GetAsInteger(Parm::parmtype, 1);
  // The three sort fields must stand in the same order as the three keys given to Bisearch, or the
  // search would miss rows. The caller's own set is reordered by this and stays so.
  edited->ResetSortField();
  edited->AddSortField(Parm::comtype, 1);
  edited->AddSortField(Parm::parmname, 1);
  edited->AddSortField(Parm::SubComType, 1);
  edited->Sort();
  for (int row = 1; row <= shared->GetRowCount(); ++row) {
    if (shared->GetAsInteger(Parm::comtype_Index, row) != comType ||
        shared->GetAsInteger(Parm::parmtype_Index, row) != parmType)
      continue;
    const int found = edited->Bisearch({NDataValue(comType), NDataValue(shared->GetAsString(Parm::parmname_Index, row)),
                                        NDataValue(shared->GetAsInteger(Parm::SubComType_Index, row))});
    // Bisearch counts from 0 and answers a negative number for no match, while rows count from 1.
    // A match at 0 is therefore row 1, which is why 1 is added below. Shared rows without an
    // edited partner keep their values.
    if (found < 0) continue;
    shared->SetAsString(Parm::parmvalue_Index, row, edited->GetAsString(Parm::parmvalue, found + 1));
    shared->SetAsString(Parm::InvalidMsg_Index, row, edited->GetAsString(Parm::InvalidMsg, found + 1));
  }
}

// Types 313 and 314 have no set of their own here and are shown with those of 302 and 304. The
// returned set belongs to the caller; null means that no set could be read or copied.
NDataModelDataSet* CKtComParamsOpr::GetComParmsTable_Jssz(int comType) {
  if (comType == 313) comType = 302;
  if (comType == 314) comType = 304;
  NDataModelDataSet* raw = nullptr;
  if (!CVQComponentManager::Instance()->GetComParmsDataSet_ComType(comType, raw)) return nullptr;
  const std::unique_ptr<NDataModelDataSet> view(raw);
  std::unique_ptr<NDataModelDataSet> copy(CKtSpecialDataSetOpr::RowsCopy(view.get()));
  if (!copy) return nullptr;
  const int typeField = copy->GetFieldIndex(Parm::parmtype);
  // Rows are deleted from the last to the first so that no unchecked row moves. Going forward with
  // rows 3 and 4 both to go, deleting row 3 would turn row 4 into row 3, and the loop would step
  // past it.
  for (int row = copy->GetRowCount(); row >= 1; --row)
    if (copy->GetAsInteger(typeField, row) != CComParmsSet_ParmName::GJ_JSSZ_ParmType) copy->DeleteRow(row);
  return copy.release();
}

// Asks the project table directly for the current rebar mode and does not go through the shared
// default set, unlike GetComParms_TotalTable_ParmValueList.
int CKtComParamsOpr::GetComParms_Total03GTable_ParmValue(const CString& parmName, CString& value) {
  return CAccessProject_ComParmsSet_TotalTable().GetParamValue(parmName, CProjectInfoOpr::GetGangJinMode(), value);
}
