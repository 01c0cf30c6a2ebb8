// Section modes from a component's diagram id, its section text, and its
// rebar remark built from the diagram's remark template or stored back.
#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "AccessProject_ComponentsTable.h"
#include "AccessSysData_ComParamsSetTable.h"
#include "AccessSysData_ComParamsSet_TotalTable.h"
#include "CTiming.h"
#include "ComponentsContainer.h"
#include "KTVQVectorGraphicCtrl.h"
#include "KtMfcFun.h"
#include "Project_ManageVectorGraph.h"
#include "Project_VectorParmsTable.h"
#include "UIMessageBox.h"
#include "VQComponentManager.h"
#include "VectorParmMap.h"
#include "WinCrt.h"

namespace {
using Parm = CSysComParamsSetTable::CFieldInfo;
using Name = CComParmsSet_ParmName;
using VectorParm = CProject_VectorParmsTable::CFieldInfo;

CVQComponentManager& Manager() { return *CVQComponentManager::Instance(); }

// The diagram id of the component; false without a "VectorID".
bool VectorIdOf(int comId, int& id) {
  // The id is written only when the attribute exists, so a caller's preset survives a false
  // result. Text that is not a number gives 0 and still counts as found.
  CString value;
  if (!CComponentsContainer::GetComAttribute(comId, Name::VQ_ParmType, Name::VectorID, value)) return false;
  id = _wtoi(value);
  return true;
}

// The match is exact, id by id: 20101 is listed and 20102 is not, so a new diagram has to be added
// here to count.
bool IsVectorModeDiagram(int id) {
  static const int kIds[] = {10101, 10201, 10301, 10401, 10501, 10601, 10701, 11101, 11201,
                             11301, 20101, 20202, 20307, 20401, 50104, 50401, 50601, 60101,
                             60201, 60301, 60401, 60402, 60403, 60404, 60701, 80301, 80901};
  return std::find(std::begin(kIds), std::end(kIds), id) != std::end(kIds);
}

// Ids are matched one by one, as their endings do not map evenly to modes: 20105 and 20304 both
// give 6, while 20303 gives 9. An id in no list, including 0, gives 3, which is why 3 has no entry
// of its own.
int ColumnSectionMode(int id) {
  struct Mode {
    int mode;
    std::vector<int> ids;
  };
  static const Mode kModes[] = {{1, {20101, 20202, 20307, 20401}},
                                {2, {20102, 20402}},
                                {4, {20103, 20403}},
                                {5, {20104, 20404}},
                                {6, {20105, 20304, 20405}},
                                {7, {20106, 20203, 20406}},
                                {8, {20107, 20204, 20305, 20407}},
                                {9, {20108, 20205, 20303, 20408}},
                                {10, {20109, 20206, 20409}},
                                {11, {20110, 20410}},
                                {12, {20111, 20411}},
                                {13, {20112, 20207, 20412}},
                                {14, {20113, 20208, 20413}}};
  for (const Mode& m : kModes)
    for (int listed : m.ids)
      if (listed == id) return m.mode;
  return 3;
}

// Integer division drops the last two digits: 203 becomes 200 and 1108 becomes 1100. Only codes
// 100 to 199 and 200 to 299 therefore pass the section tests below.
int Category(int comType) { return comType / 100 * 100; }

// The section text of a beam or column, whatever its type code says.
CString SectionText(int comId, int category) {
  // Without a diagram id the mode stays 0 and the text takes the two-value form. Width 400 and
  // length 600 give "400*600"; in category 200 with diagram 20102, which is mode 2, the text is
  // just "400".
  int mode = 0;
  CComponentsContainer::CheckVectorMode_Zhu(comId, mode);
  CString width, length;
  CComponentsContainer::GetComAttribute(comId, Name::VQ_ParmType, Name::Width, width);
  if (category == 200 && mode == 2) return width;
  CComponentsContainer::GetComAttribute(comId, Name::VQ_ParmType, Name::Length, length);
  return width + L"*" + length;
}

// The types whose remark is the rebar parameter "GJMS".
bool KeepsRemarkInGJMS(int comType) {
  // Reading and storing a remark both ask this list, so a type added here switches both to "GJMS"
  // at once.
  static const int kTypes[] = {1101, 1102, 1103, 1105, 1106, 1109, 1110, 1201,
                               1202, 1203, 1204, 1205, 1206, 1209, 1210};
  return std::find(std::begin(kTypes), std::end(kTypes), comType) != std::end(kTypes);
}

// A rebar parameter into the remark; false (remark unchanged) without it.
bool ReadRebarParm(int comId, const CString& name, CString& remark) {
  // The value is read into a local first, so a failed read cannot disturb the remark.
  CString value;
  if (!CComponentsContainer::GetComAttribute(comId, Name::GJ_ParmType, name, value)) return false;
  remark = value;
  return true;
}

// The slab-strip remark of types 1108 and 1208: the diagram parameter of the
// strip diagram, else the rebar parameter "CJ".
void StripRemark(int comId, const wchar_t* stripDiagram, const wchar_t* diagramParm, CString& remark) {
  CString diagram;
  CComponentsContainer::GetComAttribute(comId, Name::GJ_ParmType, Name::VectorID_Gj, diagram);
  // The ids are compared as text, so only the exact spelling selects the diagram parameter.
  if (diagram == stripDiagram) {
    // The read answers 1 for a set without the parameter and then leaves
    // the value as it was: so does the remark.
    CString value = remark;
    if (CAccessProject_ComponentsTable().GetVectorParmValue(comId, diagramParm, value)) remark = value;
    return;
  }
  ReadRebarParm(comId, L"CJ", remark);
}

// The names a remark item's expression is resolved in: the stored diagram
// parameters, then the component's quantity-side and rebar parameters over
// them. The first piece of a "Line", "Circle" or "Arc" value is its value.
VectorParmMap RemarkValues(int comId) {
  // Later entries overwrite earlier ones of the same name. A "Line" parameter H stored as "300|5"
  // enters as "300"; if the component also has a parameter H of 350, expressions see 350.
  VectorParmMap values;
  CProject_VectorParmsTable* rawDiagram = nullptr;
  CAccessProject_ComponentsTable().GetVectorParmDataSet(comId, rawDiagram);
  // The set is owned from here, and a null result skips the loop, leaving the component's own
  // parameters as the sole source.
  if (const std::unique_ptr<CProject_VectorParmsTable> diagram{rawDiagram}) {
    for (int row = 1; row <= diagram->GetRowCount(); ++row) {
      const CString mode = diagram->GetAsString(VectorParm::parmmode_Index, row);
      CString value = diagram->GetAsString(VectorParm::parmvalue_Index, row);
      if (mode == L"Line" || mode == L"Circle" || mode == L"Arc") {
        CStringArray pieces;
        KtMfc::Fun::SplitCString(value, pieces, L'|');
        value = pieces.GetSize() > 0 ? pieces[0] : CString();
      }
      values[diagram->GetAsString(VectorParm::parmname_Index, row)] = value;
    }
  }
  NDataModelDataSet* rawView = nullptr;
  if (Manager().GetComParmDataSet(comId, rawView)) {
    const std::unique_ptr<NDataModelDataSet> view(rawView);
    for (int row = 1; row <= view->GetRowCount(); ++row) {
      const int type = view->GetAsInteger(Parm::parmtype_Index, row);
      // Parameters of other types are left out, so a name in a remark expression cannot resolve to
      // them.
      if (type != Name::VQ_ParmType && type != Name::GJ_ParmType) continue;
      values[view->GetAsString(Parm::parmname_Index, row)] = view->GetAsString(Parm::parmvalue_Index, row);
    }
  }
  return values;
}

// The remark from the diagram's note: the template before '#', its
// "&name&" placeholders filled from the items "name:expression" after it.
int RemarkFromDiagram(int comId, CString& remark) {
  // The remark is assigned only once all items are filled, so each return of 0 leaves it
  // unchanged. For the note "d=&a&#a:B+50", the template is "d=&a&" and the one item is a with the
  // expression B+50; if that resolves to 250, the remark becomes "d=250".
  int id = 0;
  if (!VectorIdOf(comId, id)) return 0;
  CString note;
  if (!CProject_ManageVectorGraph::GetVQVectorBzInfo(id, note)) return 0;
  // A diagram without a note falls back to the remark stored with the component.
  if (note.IsEmpty()) {
    CAccessProject_ComponentsTable().GetComponentBz(comId, remark);
    return 1;
  }
  CStringArray pieces;
  KtMfc::Fun::SplitCString(note, pieces, L'#');
  if (pieces.GetSize() == 0) return 0;
  const CString templateText = pieces[0];
  // A note without '#' has no items, and its text becomes the remark as it stands.
  const CString itemList = pieces.GetSize() > 1 ? pieces[1] : CString();
  CStringArray items;
  KtMfc::Fun::SplitCString(itemList, items, L';');

  VectorParmMap values = RemarkValues(comId);
  std::vector<std::pair<CString, CString>> filled;
  // A list of a single character, such as a lone ";", counts as having no items and so raises no
  // message.
  if (itemList.GetLength() > 1) {
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
      CStringArray parts;
      KtMfc::Fun::SplitCString(items[i], parts, L':');
      // One malformed item, such as "a:b:c" with its three parts, stops the whole remark: the user
      // sees the item and the old remark stays.
      if (parts.GetSize() != 2) {
        UIFunction::KTMessageBox(CString(L":个数不对,") + items[i], CString(), 0);
        return 0;
      }
      CString value;
      CKTVQVectorGraphicCtrl::ReSumParmValue(parts[1], value, &values, CKTVQVectorGraphicCtrl::ReSum_Text);
      filled.emplace_back(parts[0], value);
    }
  }
  CString result = templateText;
  // Replacements run in item order over the text filled so far, so a value that itself contains a
  // later item's placeholder is filled too. A placeholder without an item stays visible in the
  // remark.
  for (const auto& [name, value] : filled) result.Replace((CString(L"&") + name + L"&").GetString(), value.GetString());
  remark = result;
  return 1;
}
}  // namespace

// Returns whether the diagram id could be read, not the mode; vectorFlag is written only in that
// case.
int CComponentsContainer::CheckVectorMode(int comId, int& vectorFlag) {
  int id = 0;
  if (!VectorIdOf(comId, id)) return 0;
  vectorFlag = IsVectorModeDiagram(id) ? 1 : 0;
  return 1;
}

int CComponentsContainer::GetCurGjVectorMode(int& vectorFlag) {
  return CheckVectorMode(Manager().GetCurComID(), vectorFlag) ? 1 : 0;
}

// The component type is not checked, so any component with a diagram id gets a mode. Without one,
// mode keeps the caller's value, and SectionText relies on that with its preset 0.
int CComponentsContainer::CheckVectorMode_Zhu(int comId, int& mode) {
  int id = 0;
  if (!VectorIdOf(comId, id)) return 0;
  mode = ColumnSectionMode(id);
  return 1;
}

int CComponentsContainer::ReBuildJMParm(int comId, int comType, CString& jm) {
  CTiming timing(L"CComsContainer::ReBuildJMParm", true, L"CComsContainer", false);
  const int category = Category(comType);
  // Other categories return before jm is written, so the caller's text stays.
  if (category != 100 && category != 200) return 0;
  jm = SectionText(comId, category);
  return 1;
}

// The "GJMS" types are settled first, then the strip types with rules of their own; what remains
// is built from the diagram's note. The result goes to the caller's string and nothing is stored
// here.
int CComponentsContainer::ReSumGJBz_VectorInfo(int comId, CString& remark) {
  CTiming timing(L"CComponentsContainer::ReSumGJBz_VectorInfo", true, L"CComponentsContainer", false);
  const int comType = Manager().GetComType(comId);
  if (KeepsRemarkInGJMS(comType)) return ReadRebarParm(comId, L"GJMS", remark) ? 1 : 0;
  switch (comType) {
    case 1107:
    case 1207: {
      CString value;
      // The remark follows from the component kind. A kind outside 414 to 417 leaves the remark as
      // it was but still returns 1, so success does not imply a new text.
      if (!GetComAttribute(comId, Name::GJ_ParmType, Name::componenttype, value)) return 0;
      switch (_wtoi(value)) {
        case 414:
          remark = L"柱上板带";
          break;
        case 415:
        case 417:
          remark = L"跨中板带";
          break;
        case 416:
          remark = L"柱下板带";
          break;
        default:
          break;
      }
      return 1;
    }
    case 1108:
      StripRemark(comId, L"110804", L"BCJ", remark);
      return 1;
    case 1208:
      StripRemark(comId, L"120804", L"FBCJ", remark);
      return 1;
    default:
      return RemarkFromDiagram(comId, remark);
  }
}

// The storing side of ReSumGJBz_VectorInfo: each type writes to the parameter the read takes its
// remark from. Types 1107 and 1207 and those built from a diagram note have a derived remark, so
// nothing is written for them.
int CComponentsContainer::ChangeWithBz(int const& comId, CString const& remark) {
  const int comType = Manager().GetComType(comId);
  const int category = Category(comType);
  // The call still has an effect for these types: it refreshes the stored section text from the
  // current width and length, even though it returns 0.
  if (category == 100 || category == 200) {
    SetComAttribute(comId, Name::jm, SectionText(comId, category));
    return 0;  // the remark itself is not kept for beams and columns
  }
  if (KeepsRemarkInGJMS(comType)) return SetComAttribute(comId, L"GJMS", remark);
  // The diagram ids and parameter names must stay equal to those passed to StripRemark, or a
  // stored remark would be read back from a different place.
  const wchar_t* stripDiagram = nullptr;
  const wchar_t* diagramParm = nullptr;
  if (comType == 1108) {
    stripDiagram = L"110804";
    diagramParm = L"BCJ";
  } else if (comType == 1208) {
    stripDiagram = L"120804";
    diagramParm = L"FBCJ";
  } else {
    return 0;  // no parameter keeps this type's remark
  }
  CString diagram;
  GetComAttribute(comId, Name::GJ_ParmType, Name::VectorID_Gj, diagram);
  // On the strip diagram the remark belongs to the diagram's parameters, on any other to the rebar
  // parameter "CJ", the same split as in StripRemark.
  if (diagram == stripDiagram) return Manager().SetVectorParm(comId, diagramParm, remark) ? 1 : 0;
  return SetComAttribute(comId, L"CJ", remark);
}
