// Resolving whole build-info data sets, row by row and kind by kind.
#include <memory>

#include "CTiming.h"
#include "KTVQVectorGraphicCtrl.h"
#include "Project_VectorBuildInfoTable.h"

namespace {

using Fields = CProject_VectorBuildInfoTable::CFieldInfo;

// Compares the whole text with each keyword in turn, so an empty hzxx matches none of the lists
// below.
bool IsAnyOf(const CString& text, std::initializer_list<const wchar_t*> keywords) {
  for (const wchar_t* keyword : keywords)
    if (text == keyword) return true;
  return false;
}

}  // namespace

// Rows count from 1 and are written back one at a time. A 0 from a bad edge list leaves the rows
// before it already resolved and the failing row as it was, so a caller that needs all or nothing
// must work on its own set, as the XML overload does.
int CKTVQVectorGraphicCtrl::BuildVectorInfo(NDataModelDataSet* set, VectorParmMap* parms) {
  CTiming timing(L"CKTVQVectorGraphicCtrl::BuildVectorInfo", true, L"CKTVQVectorGraphicCtrl", false);
  if (!set || !parms) return 0;
  for (int row = 1; row <= set->GetRowCount(); ++row) {
    const CString hzxx = set->GetAsString(Fields::hzxx, row);
    const CString qdm = set->GetAsString(Fields::qdm, row);
    const CString zzm = set->GetAsString(Fields::zzm, row);
    const CString gd = set->GetAsString(Fields::gd, row);
    const CString dtbl = set->GetAsString(Fields::dtbl, row);
    // These start empty and a branch fills just the columns its kind uses; a JM row therefore ends
    // with empty zzm and gd.
    CString newQdm, newZzm, newGd, newDtbl;
    if (IsAnyOf(hzxx, {L"CFT", L"YZ", L"QIU", L"ZHU"})) {
      ReSumPointInfo(qdm, newQdm, parms, ReSum_Text);
      ReSumParmValue(gd, newGd, parms, ReSum_Text);
      // With a = 2, a gd of 'a+3' stays text as '2+3', while the same expression in dtbl is
      // evaluated to 5.
      ReSumParmValue(dtbl, newDtbl, parms, ReSum_Calc);
    } else if (IsAnyOf(hzxx, {L"TAI", L"SPETAI"})) {
      if (!ReSumJMParmValue(qdm, newQdm, parms) || !ReSumJMParmValue(zzm, newZzm, parms)) return 0;
      ReSumParmValue(gd, newGd, parms, ReSum_Text);
      ReSumParmValue(dtbl, newDtbl, parms, ReSum_Calc);
    } else if (hzxx == L"ZUI") {
      if (!ReSumJMParmValue(qdm, newQdm, parms)) return 0;
      ReSumPointInfo(zzm, newZzm, parms, ReSum_Text);
      ReSumParmValue(gd, newGd, parms, ReSum_Text);
    } else if (hzxx == L"JM") {
      if (!ReSumJMParmValue(qdm, newQdm, parms)) return 0;
      ReSumParmValue(dtbl, newDtbl, parms, ReSum_Calc);
    }
    set->SetAsString(Fields::qdm, row, newQdm);
    set->SetAsString(Fields::zzm, row, newZzm);
    set->SetAsString(Fields::gd, row, newGd);
    set->SetAsString(Fields::dtbl, row, newDtbl);
  }
  return 1;
}

int CKTVQVectorGraphicCtrl::BuildVectorInfo(const CString& xml, VectorParmMap* parms, CString& out) {
  if (!parms) return 0;
  auto set = std::make_unique<CProject_VectorBuildInfoTable>();
  set->InitFieldStr();
  // Text that does not load is no empty set: its XML handed back would
  // replace the caller's rows.
  if (!set->LoadDataSetXMLBuf(xml, 0)) return 0;
  // Rows resolved before a failure go away with this temporary set, and out keeps its old text.
  if (!BuildVectorInfo(set.get(), parms)) return 0;
  set->SaveDataSetXMLBuf_NoDelete(out);
  return 1;
}
