// One parameter of a component's cached set, read and written by name.
#include "ComponentsContainer.h"

#include <memory>

#include "AccessSysData_ComParamsSetTable.h"
#include "AccessSysData_ComParamsSet_TotalTable.h"
#include "CTiming.h"
#include "GjParam.h"
#include "KtComParamsOpr.h"
#include "KtMfcFun.h"
#include "KtSpecialDataSetOpr.h"
#include "VQComponentManager.h"
#include "WinCrt.h"
#include "ktcommon.h"

namespace {
using Parm = CSysComParamsSetTable::CFieldInfo;
using Name = CComParmsSet_ParmName;
constexpr int kAnyType = -1000;  // no parameter type is this
constexpr wchar_t kGroup[] = L"CComponentsContainer";

CVQComponentManager& Manager() { return *CVQComponentManager::Instance(); }

// The component's own cached set, built on first use; null without one.
NDataModelDataSet* ReachSet(int comId, CVQComponentManager::CComponentInfo** record = nullptr) {
  CVQComponentManager::CComponentInfo* info = Manager().GetComponentInfo(comId);
  if (!info) return nullptr;
  if (!info->GetComParmSet()) Manager().Try_InitComParmSetCache(comId, info);
  // The record is handed out before the set is returned, so a caller that gets a set can rely on
  // having the record too.
  if (record) *record = info;
  return info->GetComParmSet();
}

// The first row, from row 1, of the name (and of the type unless kAnyType);
// 0 when there is none.
int FindRow(const NDataModelDataSet& set, const CString& name, int parmType) {
  for (int row = 1; row <= set.GetRowCount(); ++row) {
    if (parmType != kAnyType && set.GetAsInteger(Parm::parmtype_Index, row) != parmType) continue;
    if (set.GetAsString(Parm::parmname_Index, row) == name) return row;
  }
  return 0;
}

bool IsDimension(const CString& name) { return name == Name::Length || name == Name::Width || name == Name::Height; }

// Any name other than length and width is answered with the height, so callers test IsDimension
// first.
CString DimensionText(const CKTVectorEntityInfo& diagram, const CString& name) {
  if (name == Name::Length) return diagram.GetVectorLength();
  if (name == Name::Width) return diagram.GetVectorWidth();
  return diagram.GetVectorHeight();
}

int GetAttribute(int comId, int parmType, const CString& name, CString& value) {
  const NDataModelDataSet* set = ReachSet(comId);
  if (!set) return 0;
  if (const int row = FindRow(*set, name, parmType)) {
    const CString stored = set->GetAsString(Parm::parmvalue_Index, row);
    // Only the first character is tested here; TransComParms_ParmValue decides whether the whole
    // text is a macro and returns other texts as they are.
    value = !stored.IsEmpty() && stored[0] == L'$' ? CComponentsContainer::TransComParms_ParmValue(comId, stored)
                                                   : stored;
    return 1;
  }
  // The diagram is fetched before the id is tested, so without one even an id below 101 gets 0 and
  // value keeps its old text. GetAttributeNotTrans tests in the other order.
  const CKTVectorEntityInfo* diagram = Manager().GetVectorEntityInfo(comId);
  if (!diagram) return 0;
  value = L"0";
  if (comId < 101) return 1;
  if (IsDimension(name)) {
    // The diagram gives its dimensions as texts to be calculated, so the text is evaluated and
    // then formatted back to a short number.
    value = CString(ktcommon::SimpleStr(ktcommon::Calc(DimensionText(*diagram, name)), 3).c_str());
    return 1;
  }
  if (name == Name::JMBian) {
    value = diagram->GetVectorBianInfo();
    return 1;
  }
  return 0;
}

int GetAttributeNotTrans(int comId, int parmType, const CString& name, CString& value) {
  const NDataModelDataSet* set = ReachSet(comId);
  if (!set) return 0;
  if (const int row = FindRow(*set, name, parmType)) {
    value = set->GetAsString(Parm::parmvalue_Index, row);
    return 1;
  }
  // Set before the diagram is asked for, so a failure below this point leaves "0" in value, where
  // GetAttribute would have left it unchanged.
  value = L"0";
  if (comId < 101) return 1;
  const CKTVectorEntityInfo* diagram = Manager().GetVectorEntityInfo(comId);
  if (!diagram) return 0;
  if (IsDimension(name)) {
    // The diagram's text is passed on uncalculated, unlike in GetAttribute.
    value = DimensionText(*diagram, name);
    return 1;
  }
  if (name == Name::JMBian) {
    value = diagram->GetVectorBianInfo();
    return 1;
  }
  return 0;
}

// Sets one column of the first row of the name and marks the component,
// whether or not a row matched.
int SetColumn(int comId, int parmType, const CString& name, int column, const CString& text) {
  CVQComponentManager::CComponentInfo* info = nullptr;
  NDataModelDataSet* set = ReachSet(comId, &info);
  if (!set) return 0;
  const int row = FindRow(*set, name, parmType);
  if (row) set->SetAsString(column, row, text);
  // The record is not null here, because ReachSet fills it whenever it returns a set.
  info->SetComParm_SaveMode(1);
  return row ? 1 : 0;
}

int GetInvalid(int comId, int parmType, const CString& name, CString& msg) {
  const NDataModelDataSet* set = ReachSet(comId);
  if (!set) return 0;
  const int row = FindRow(*set, name, parmType);
  if (!row) return 0;
  msg = set->GetAsString(Parm::InvalidMsg_Index, row);
  return 1;
}

// The shown text of a choice: the first part of the first "shown\stored"
// item of the list whose stored part equals the value.
CString ShownChoice(const CString& value, const CString& list) {
  CStringArray items;
  KtMfc::Fun::SplitCString(list, items, L';');
  for (INT_PTR i = 0; i < items.GetSize(); ++i) {
    CStringArray parts;
    KtMfc::Fun::SplitCString(items[i], parts, L'\\');
    // With the list "Plain\0;Hooked\1" the value "1" is shown as "Hooked". An item without a
    // backslash has no stored part and is skipped, and a value that no item holds is shown as it
    // is.
    if (parts.GetSize() < 2) continue;
    if (parts[1] == value) return parts[0];
  }
  return value;
}
}  // namespace

int CComponentsContainer::GetComAttribute(int comId, const CString& name, CString& value) {
  CTiming timing(L"CComponentsContainer::GetComAttribute::AllParmName", true, kGroup, false);
  return GetAttribute(comId, kAnyType, name, value);
}

int CComponentsContainer::GetComAttribute(int comId, int parmType, const CString& name, CString& value) {
  CTiming timing(L"CComponentsContainer::GetComAttribute::ParmType", true, kGroup, false);
  return GetAttribute(comId, parmType, name, value);
}

int CComponentsContainer::GetComAttribute_NotTrans(int comId, CString name, CString& value) {
  return GetAttributeNotTrans(comId, kAnyType, name, value);
}

int CComponentsContainer::GetComAttribute_NotTrans(int comId, int parmType, CString name, CString& value) {
  return GetAttributeNotTrans(comId, parmType, name, value);
}

int CComponentsContainer::SetComAttribute(int comId, const CString& name, CString value) {
  return SetColumn(comId, kAnyType, name, Parm::parmvalue_Index, value);
}

// When types 2 and 3 both have a row of the name, the overload without a type changes whichever
// comes first; this one changes the row of the given type.
int CComponentsContainer::SetComAttribute(int comId, int parmType, const CString& name, CString value) {
  return SetColumn(comId, parmType, name, Parm::parmvalue_Index, value);
}

int CComponentsContainer::GetComParmInfo(int comId, int parmType, CString name, CString& displayName, CString& value,
                                         CString& invalidMsg) {
  const NDataModelDataSet* set = ReachSet(comId);
  if (!set) return 0;
  const int row = FindRow(*set, name, parmType);
  if (!row) return 0;
  displayName = set->GetAsString(Parm::parmdisplayname_Index, row);
  value = set->GetAsString(Parm::parmvalue_Index, row);
  invalidMsg = set->GetAsString(Parm::InvalidMsg_Index, row);
  return 1;
}

int CComponentsContainer::SetInvalidMsg(int comId, const CString& name, const CString& msg) {
  return SetColumn(comId, kAnyType, name, Parm::InvalidMsg_Index, msg);
}

int CComponentsContainer::GetInvalidMsg(int comId, int parmType, const CString& name, CString& msg) {
  return GetInvalid(comId, parmType, name, msg);
}

int CComponentsContainer::GetInvalidMsg(int comId, const CString& name, CString& msg) {
  return GetInvalid(comId, kAnyType, name, msg);
}

int CComponentsContainer::ComParmNeedTranslate(int comId, const CString& name, int& needTranslate) {
  const NDataModelDataSet* set = ReachSet(comId);
  if (!set) return 0;
  if (const int row = FindRow(*set, name, kAnyType)) {
    const CString stored = set->GetAsString(Parm::parmvalue_Index, row);
    // The flag is only ever raised, so the caller sets it to 0 beforehand and can then collect the
    // answer over several names in one variable.
    if (!stored.IsEmpty() && stored[0] == L'$') needTranslate = 1;
  }
  return 1;
}

int CComponentsContainer::GetComAttrDisParmName(int comId, const CString& name, CString& displayName) {
  NDataModelDataSet* raw = nullptr;
  if (!Manager().GetComParmDataSet(comId, raw)) return 0;
  const std::unique_ptr<NDataModelDataSet> view(raw);
  // The preparation can change display names, so the row is searched afterwards. Its result is not
  // tested: without floor data it leaves the view as it was, and the stored display name is given.
  ReCalComponentBG(comId, 1, Manager().GetComType(comId), view.get());
  if (const int row = FindRow(*view, name, kAnyType)) displayName = view->GetAsString(Parm::parmdisplayname, row);
  return 1;
}

CString CComponentsContainer::GetParmValue(NDataModelDataSet* ds, const CString& name) {
  if (!ds) return CString();
  // The field positions are looked up by name because the set may have any layout; the fixed index
  // constants hold only for sets laid out like the component parameter table.
  const int nameField = ds->GetFieldIndex(Parm::parmname);
  for (int row = 1; row <= ds->GetRowCount(); ++row)
    if (ds->GetAsString(nameField, row) == name) return ds->GetAsString(Parm::parmvalue, row);
  return CString();
}

int CComponentsContainer::SetParmValue(NDataModelDataSet* ds, const CString& name, CString value) {
  if (!ds) return 0;
  const int nameField = ds->GetFieldIndex(Parm::parmname);
  for (int row = 1; row <= ds->GetRowCount(); ++row) {
    if (ds->GetAsString(nameField, row) != name) continue;
    // Only ds changes. No component is marked for saving, unlike in SetComAttribute, so a caller
    // working on a component's set must see to that.
    ds->SetAsString(Parm::parmvalue, row, value);
    return 1;
  }
  return 0;
}

int CComponentsContainer::GetComParmsDataSet_ParmType(int comId, CUIntArray& parmTypes, NDataModelDataSet*& ds) {
  ds = nullptr;
  NDataModelDataSet* view = nullptr;
  if (!Manager().GetComParmDataSet(comId, view)) return 0;
  // Goes from the last row to the first, because a deletion moves the later rows up. After row 3
  // of 4 is deleted, the old row 4 becomes row 3, but it has already been tested; a forward loop
  // would skip it.
  for (int row = view->GetRowCount(); row >= 1; --row)
    if (!IsValueInArr(static_cast<UINT>(view->GetAsInteger(Parm::parmtype_Index, row)), parmTypes)) view->DeleteRow(row);
  ds = view;
  return 1;
}

int CComponentsContainer::GetComParms_VectorID(int comId) {
  CString value;
  // The value passes through the lookup with macros expanded, and _wtoi turns a text that is no
  // number into 0, so 0 and -1 are different answers.
  return GetComAttribute(comId, Name::VQ_ParmType, Name::VectorID, value) ? _wtoi(value) : -1;
}

int CComponentsContainer::GetComParms_VectorID_GJ(int comId) {
  CString value;
  // An id below 101 that has a diagram but no such row gives 0 rather than -1, since the lookup
  // answers "0" with success.
  return GetComAttribute(comId, Name::GJ_ParmType, Name::VectorID_Gj, value) ? _wtoi(value) : -1;
}

int CComponentsContainer::GetGJDisAllAttParm(int comId, CParms& parms) {
  // Ids below 101 are never components of their own (the first handed out
  // is 102, 101 holds the global parameters): they show the rows of type 0.
  const int comType = comId < 101 ? 0 : Manager().GetComType(comId);
  NDataModelDataSet* raw = nullptr;
  if (!Manager().GetComParmDataSet(comId, raw)) return 0;
  const std::unique_ptr<NDataModelDataSet> view(raw);
  // Must run before the loop, which leaves out rows by the hide flag set here. The elevations are
  // prepared next, so the values read below are the shown ones. Neither result is tested; rows
  // that could not be prepared are listed as they stand.
  FillNoNeedParms(comId, comType, view.get());
  ReCalComponentBG(comId, 1, comType, view.get());
  for (int row = 1; row <= view->GetRowCount(); ++row) {
    if (view->GetAsInteger(Parm::Hide_Index, row) != 0) continue;
    const CString displayName = view->GetAsString(Parm::parmdisplayname_Index, row);
    const CString name = view->GetAsString(Parm::parmname_Index, row);
    const int dataType = view->GetAsInteger(Parm::DataType_Index, row);
    const int inputMode = view->GetAsInteger(Parm::InputMode_Index, row);
    const CString invalidMsg = view->GetAsString(Parm::InvalidMsg_Index, row);
    CString value = view->GetAsString(Parm::parmvalue_Index, row);
    // The choice list is found by the row's own component type and sub-type, not by comType, which
    // may be 0 here.
    const CString list = CKtComParamsOpr::GetListData(view->GetAsInteger(Parm::comtype_Index, row), name,
                                                      view->GetAsString(Parm::SubComType_Index, row));
    // For this data type the stored value is a component id, shown as that component's name. The
    // replacement comes before the choice lookup, so a row that is both would look up the name,
    // not the id.
    if (dataType == 3) value = Manager().GetComName(_wtoi(value));
    if (inputMode == 2) value = ShownChoice(value, list);
    // This parameter shows its message column in place of its value. The test stands last so that
    // neither replacement above can override it.
    if (name == GjParam::LiangParam::strqtgj) value = invalidMsg;
    // Records are appended and parms is never emptied, so a caller reusing the list clears it
    // first.
    parms.Add(CParm(name, value, displayName));
  }
  return 1;
}
