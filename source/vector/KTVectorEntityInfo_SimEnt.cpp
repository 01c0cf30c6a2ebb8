/*
 * Turns each kind of solid into the columns of a data-set row and back, archives it and resolves
 * its expressions. CreateByKeyword picks the class from hzxx, BuildEntInfo then fills it from qdm,
 * zzm, gd, tgx and dtbl, and BuildDataSetInfo writes the same columns again. The base class
 * handles what all solids share through its Common methods, while the derived classes add points
 * or edge lists. Edge lists own their edges, so they are freed before being filled anew. In two
 * kinds the order of resolving matters, because the dtbl text is used as a name while the points
 * are resolved.
 */
#include "KTVectorEntityInfo_SimEnt.h"

#include <iterator>
#include <memory>

#include "KtMfcFun.h"
#include "UIMessageBox.h"
#include "VectorEntityHelpers.h"
#include "VectorTextSplit.h"
#include "WinCrt.h"

// The runtime base given here need not be the C++ base: ZUI builds on BianListSolid but names
// SimEnt, so IsKindOf follows this list. The intermediate list classes have no entry, as they are
// not created from an archive themselves.
IMPLEMENT_SERIAL(CKTVectorEntityInfo_SimEnt, CObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CKTVectorEntityInfo_CFT, CKTVectorEntityInfo_SimEnt, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CKTVectorEntityInfo_YZ, CKTVectorEntityInfo_SimEnt, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CKTVectorEntityInfo_QIU, CKTVectorEntityInfo_SimEnt, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CKTVectorEntityInfo_ZHU, CKTVectorEntityInfo_SimEnt, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CKTVectorEntityInfo_TAI, CKTVectorEntityInfo_SimEnt, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CKTVectorEntityInfo_SpecTAI, CKTVectorEntityInfo_SimEnt, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CKTVectorEntityInfo_ZUI, CKTVectorEntityInfo_SimEnt, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CKTVectorEntityInfo_JM, CKTVectorEntityInfo_SimEnt, VERSIONABLE_SCHEMA | 1)

using namespace vector_entity;

namespace {

// Row keywords by kind code, with the class each one reads back as.
struct SolidKind {
  // The text of the hzxx column, compared whole.
  const wchar_t* keyword;
  const CRuntimeClass* cls;
};
// The position is the kind code: GetKindKeyword indexes the table with m_nEntType, so YZ must stay
// at 2 and JM at 8. Inserting a row in the middle would write wrong keywords for all kinds behind
// it; add new kinds at the end.
const SolidKind kSolidKinds[] = {
    {L"NULL", RUNTIME_CLASS(CKTVectorEntityInfo_SimEnt)}, {L"CFT", RUNTIME_CLASS(CKTVectorEntityInfo_CFT)},
    {L"YZ", RUNTIME_CLASS(CKTVectorEntityInfo_YZ)},       {L"QIU", RUNTIME_CLASS(CKTVectorEntityInfo_QIU)},
    {L"ZHU", RUNTIME_CLASS(CKTVectorEntityInfo_ZHU)},     {L"TAI", RUNTIME_CLASS(CKTVectorEntityInfo_TAI)},
    {L"SPETAI", RUNTIME_CLASS(CKTVectorEntityInfo_SpecTAI)}, {L"ZUI", RUNTIME_CLASS(CKTVectorEntityInfo_ZUI)},
    {L"JM", RUNTIME_CLASS(CKTVectorEntityInfo_JM)},
};

// Edge-list keywords by edge kind code; empty for kinds lists cannot hold.
const wchar_t* BianKeyword(EntityInfoBianType type) {
  // Must list the same pairs as CreateBian, or a list could be written that cannot be read back.
  switch (type) {
    case Bian_Line: return L"LINE";
    case Bian_Clrcle: return L"CLRCLE";
    case Bian_ArcDD: return L"ARC_DD";
    case Bian_XHNBian: return L"XHN";
    default: return nullptr;
  }
}

// Null for an unknown keyword; the caller reports it, since it still has the text to show.
std::unique_ptr<CKTVectorEntityInfo_Bian> CreateBian(const CString& keyword) {
  if (keyword == L"LINE") return std::make_unique<CKTVectorEntityInfo_Line>();
  if (keyword == L"CLRCLE") return std::make_unique<CKTVectorEntityInfo_Clrcle>();
  if (keyword == L"ARC_DD") return std::make_unique<CKTVectorEntityInfo_ArcDD>();
  if (keyword == L"XHN") return std::make_unique<CKTVectorEntityInfo_XHNBian>();
  return nullptr;
}

void ShowMessage(const CString& text) { UIFunction::KTMessageBox(text, L"", 0); }

}  // namespace

// Common part.

void CKTVectorEntityInfo_SimEnt::Serialize(CArchive& ar) {
  SerializeVersion(ar);
  SerializeText(ar, m_strGD);
  SerializeText(ar, m_strDTBL);
  if (ar.IsStoring()) {
    ar << m_nRelation;
  } else {
    int relation = 0;
    ar >> relation;
    // A stored value passes the same filter as one from a row, so m_nRelation holds one of the
    // three known relations after either path.
    m_nRelation = TranEntityRelation(relation);
  }
}

// Falls back to the first relation instead of failing, so an odd or empty tgx does not reject the
// whole row.
int CKTVectorEntityInfo_SimEnt::TranEntityRelation(int relation) {
  return relation == EntityRelation_1 || relation == EntityRelation_2 || relation == EntityRelation_3
             ? relation
             : EntityRelation_1;
}

CString CKTVectorEntityInfo_SimEnt::GetKindKeyword(int kind) {
  // A code outside the table gives an empty keyword rather than a read past its end.
  if (kind < 0 || kind >= static_cast<int>(std::size(kSolidKinds))) return CString();
  return kSolidKinds[kind].keyword;
}

// The caller owns the new solid; an unknown keyword gives null. The cast holds because every class
// in the table derives from SimEnt.
CKTVectorEntityInfo_SimEnt* CKTVectorEntityInfo_SimEnt::CreateByKeyword(const CString& keyword) {
  // From 1: "NULL" is written for a base solid but never read back.
  for (std::size_t i = 1; i < std::size(kSolidKinds); ++i)
    if (keyword == kSolidKinds[i].keyword)
      return static_cast<CKTVectorEntityInfo_SimEnt*>(kSolidKinds[i].cls->CreateObject());
  return nullptr;
}

int CKTVectorEntityInfo_SimEnt::BuildCommon(const CString& gd, const CString& tgx, const CString& dtbl) {
  m_strGD = gd;
  // _wtoi gives 0 for text that is no number, and the filter then decides what that becomes.
  m_nRelation = TranEntityRelation(_wtoi(tgx));
  m_strDTBL = dtbl;
  return 1;
}

int CKTVectorEntityInfo_SimEnt::WriteCommon(CString& hzxx, CString& gd, CString& tgx, CString& dtbl) const {
  // The keyword comes from the object's own kind, so derived classes can share this method
  // unchanged.
  hzxx = GetKindKeyword(m_nEntType);
  gd = m_strGD;
  tgx.Format(L"%d", m_nRelation);
  dtbl = m_strDTBL;
  return 1;
}

// The relation is a plain number and has nothing to replace.
int CKTVectorEntityInfo_SimEnt::ReBuildCommon(VectorParmMap& parms) {
  ReBuildText(m_strGD, parms);
  ReBuildText(m_strDTBL, parms);
  return 1;
}

// A base solid has no geometry, so qdm and zzm are ignored.
int CKTVectorEntityInfo_SimEnt::BuildEntInfo(const CString&, const CString&, const CString& gd, const CString& tgx,
                                             const CString& dtbl) {
  return BuildCommon(gd, tgx, dtbl);
}

// Both geometry columns keep what the caller passed in; derived kinds overwrite the ones they use.
int CKTVectorEntityInfo_SimEnt::BuildDataSetInfo(CString& hzxx, CString&, CString&, CString& gd, CString& tgx,
                                                 CString& dtbl) const {
  return WriteCommon(hzxx, gd, tgx, dtbl);
}

int CKTVectorEntityInfo_SimEnt::ReBuildVectorInfo(VectorParmMap& parms) { return ReBuildCommon(parms); }

// Runs substitute while the name hidden is missing from the map, so that this name stays as text
// and all others are replaced. With dtbl 'h' and h = 3 in the map, a point 'h,a,0' resolved inside
// keeps its 'h' but gets the value of a. Outside the call the map is complete again.
template <typename Substitute>
int CKTVectorEntityInfo_SimEnt::WithHidden(VectorParmMap& parms, const CString& hidden, Substitute substitute) {
  // Nothing to hide: an empty or unknown name leaves the map as it is.
  if (hidden.IsEmpty()) return substitute();
  auto entry = parms.find(hidden);
  if (entry == parms.end()) return substitute();
  // The entry leaves the map whole and goes back whole: nothing is copied.
  auto node = parms.extract(entry);
  const auto restore = [&] {
    auto back = parms.insert(std::move(node));
    // If substitute added the same name meanwhile, insert refuses the node and hands it back; the
    // old value then overwrites the new one, so the caller finds what it had before.
    if (!back.inserted) back.position->second = std::move(back.node.mapped());
  };
  int result = 0;
  // The map belongs to the caller, so the entry must return even when substitution throws;
  // otherwise later solids would miss that name.
  try {
    result = substitute();
  } catch (...) {
    restore();
    throw;
  }
  restore();
  return result;
}

// Edge lists.

int CKTVectorEntityInfo_SimEnt::BuildJMEntInfo(const CString& text, CKTVectorBianArray& list) {
  // Edges are joined by '&', keyword and body by '|': 'LINE|0,0,0;10,0,0;&CLRCLE|0,0,0;5,0,0;5;'
  // gives a line and a circle. They are appended, so the caller empties the list first. On 0 the
  // edges read so far stay in the list and belong to it.
  CStringArray pieces;
  KtMfc::Fun::SplitCString(text, pieces, L'&');
  for (const CString& piece : pieces) {
    CStringArray parts;
    SplitKeepingLast(piece, parts, L'|');  // "XHN|" is a polyline without points
    if (parts.GetSize() != 2) return 0;
    std::unique_ptr<CKTVectorEntityInfo_Bian> bian = CreateBian(parts[0]);
    if (!bian) {
      // An unknown keyword is shown to the user; a wrong number of parts or a bad body just
      // returns 0.
      ShowMessage(CString(L"CKTVectorEntityInfo_SimEnt::BuildJMEntInfo::不理解的数据类型:") + parts[0]);
      return 0;
    }
    if (!bian->BuildBianInfo(parts[1])) return 0;
    // The list takes the pointer first and ownership is given up after, so a failing Add does not
    // leak the edge.
    list.Add(bian.get());
    bian.release();
  }
  return 1;
}

// The text is collected aside and assigned at the end, so a 0 leaves the caller's column as it
// was.
int CKTVectorEntityInfo_SimEnt::BuildJMDataSetInfo(const CKTVectorBianArray& list, CString& text) {
  CString result;
  for (INT_PTR i = 0; i < list.GetSize(); ++i) {
    const CKTVectorEntityInfo_Bian* bian = list[i];
    if (!bian) continue;
    const wchar_t* keyword = BianKeyword(bian->GetBianType());
    // Rings, centre arcs and base edges end here: they can exist as objects, but the list text has
    // no word for them.
    if (!keyword) {
      CString message;
      message.Format(L"CKTVectorEntityInfo_SimEnt::BuildJMDataSetInfo::出现不理解类型:%d",
                     static_cast<int>(bian->GetBianType()));
      ShowMessage(message);
      return 0;
    }
    CString bianText;
    if (!bian->BuildDataSetInfo(bianText)) return 0;
    result += keyword;
    result += L'|';
    result += bianText;
    // Goes between edges, not behind the last one.
    if (i + 1 < list.GetSize()) result += L'&';
  }
  text = result;
  return 1;
}

void CKTVectorEntityInfo_SimEnt::SerializeBianArr(CArchive& ar, CKTVectorBianArray& list) {
  if (ar.IsStoring()) {
    ar << static_cast<int>(list.GetSize());
    // Written as objects with their class, because the list mixes kinds and loading must create
    // the right one for each.
    for (const CKTVectorEntityInfo_Bian* bian : list) ar.WriteObject(bian);
    return;
  }
  // Loading replaces the list; without this the old edges would stay in front of the new ones.
  FreeBianArr(list);
  int count = 0;
  ar >> count;
  CheckCount(ar, count, 2);  // an edge tag
  list.SetSize(0, count);
  for (int i = 0; i < count; ++i) {
    std::unique_ptr<CKTVectorEntityInfo_Bian> bian(ReadOwnedObject<CKTVectorEntityInfo_Bian>(ar));
    // A null entry is dropped, so the list can end up shorter than count.
    if (!bian) continue;
    list.Add(bian.get());
    bian.release();
  }
}

void CKTVectorEntityInfo_SimEnt::FreeBianArr(CKTVectorBianArray& list) {
  // Deletes through the base pointer; the virtual destructor frees a polyline's points as well.
  for (CKTVectorEntityInfo_Bian* bian : list) delete bian;
  list.RemoveAll();
}

// Stops at the first edge that fails, with those before it already resolved. An empty list gives
// 1.
int CKTVectorEntityInfo_SimEnt::ReBuildBianArr(CKTVectorBianArray& list, VectorParmMap& parms) {
  for (CKTVectorEntityInfo_Bian* bian : list)
    if (!bian || !bian->ReBuildVectorInfo(parms)) return 0;
  return 1;
}

// Cuboid.

void CKTVectorEntityInfo_CFT::Serialize(CArchive& ar) {
  // The shared fields come first, then this class's own version mark and points. The other kinds
  // follow the same scheme.
  CKTVectorEntityInfo_SimEnt::Serialize(ar);
  SerializeVersion(ar);
  m_Pt1.Serialize(ar);
  m_Pt2.Serialize(ar);
  m_Pt3.Serialize(ar);
}

int CKTVectorEntityInfo_CFT::BuildEntInfo(const CString& qdm, const CString&, const CString& gd, const CString& tgx,
                                          const CString& dtbl) {
  // Geometry comes first, so a bad qdm returns before gd, relation and dtbl are touched.
  if (!ParsePoints(qdm, {&m_Pt1, &m_Pt2, &m_Pt3})) return 0;
  return BuildCommon(gd, tgx, dtbl);
}

int CKTVectorEntityInfo_CFT::BuildDataSetInfo(CString& hzxx, CString& qdm, CString&, CString& gd, CString& tgx,
                                              CString& dtbl) const {
  qdm = PointText(m_Pt1) + PointText(m_Pt2) + PointText(m_Pt3);
  return WriteCommon(hzxx, gd, tgx, dtbl);
}

int CKTVectorEntityInfo_CFT::ReBuildVectorInfo(VectorParmMap& parms) {
  // The points must not take the value of the name in dtbl, so it is hidden from them. This has to
  // run before ReBuildCommon, which turns dtbl itself into its value: after that the name to hide
  // would be lost.
  const int points = WithHidden(parms, GetDTBL(), [&] {
    return m_Pt1.ReBuildVectorInfo(parms) && m_Pt2.ReBuildVectorInfo(parms) && m_Pt3.ReBuildVectorInfo(parms) ? 1
                                                                                                              : 0;
  });
  if (!points) return 0;
  return ReBuildCommon(parms);
}

// Cylinder.

void CKTVectorEntityInfo_YZ::Serialize(CArchive& ar) {
  CKTVectorEntityInfo_SimEnt::Serialize(ar);
  SerializeVersion(ar);
  // The archive has the radius ahead of the points, the text has it behind them.
  SerializeText(ar, m_strRadio);
  m_PtCenter.Serialize(ar);
  m_PtVer.Serialize(ar);
}

int CKTVectorEntityInfo_YZ::BuildEntInfo(const CString& qdm, const CString&, const CString& gd, const CString& tgx,
                                         const CString& dtbl) {
  if (!ParsePoints(qdm, {&m_PtCenter, &m_PtVer}, {&m_strRadio})) return 0;
  return BuildCommon(gd, tgx, dtbl);
}

int CKTVectorEntityInfo_YZ::BuildDataSetInfo(CString& hzxx, CString& qdm, CString&, CString& gd, CString& tgx,
                                             CString& dtbl) const {
  // A centre at the origin, a second point at 0,5,0 and radius 5 give '0,0,0;0,5,0;5;'.
  qdm = PointText(m_PtCenter) + PointText(m_PtVer) + m_strRadio + L';';
  return WriteCommon(hzxx, gd, tgx, dtbl);
}

int CKTVectorEntityInfo_YZ::ReBuildVectorInfo(VectorParmMap& parms) {
  // No name is hidden for this kind, so it makes no difference that the shared texts are resolved
  // first.
  ReBuildCommon(parms);
  m_PtCenter.ReBuildVectorInfo(parms);
  m_PtVer.ReBuildVectorInfo(parms);
  ReBuildText(m_strRadio, parms);
  return 1;
}

// Sphere.

void CKTVectorEntityInfo_QIU::Serialize(CArchive& ar) {
  CKTVectorEntityInfo_SimEnt::Serialize(ar);
  SerializeVersion(ar);
  m_PtCenter.Serialize(ar);
}

int CKTVectorEntityInfo_QIU::BuildEntInfo(const CString& qdm, const CString&, const CString& gd, const CString& tgx,
                                          const CString& dtbl) {
  // The whole of qdm is one point, so it goes straight to the point's parser, which also accepts
  // the closing ';'.
  if (!m_PtCenter.BuildVectorPt(qdm)) return 0;
  return BuildCommon(gd, tgx, dtbl);
}

int CKTVectorEntityInfo_QIU::BuildDataSetInfo(CString& hzxx, CString& qdm, CString&, CString& gd, CString& tgx,
                                              CString& dtbl) const {
  qdm = PointText(m_PtCenter);
  return WriteCommon(hzxx, gd, tgx, dtbl);
}

int CKTVectorEntityInfo_QIU::ReBuildVectorInfo(VectorParmMap& parms) {
  ReBuildCommon(parms);
  return m_PtCenter.ReBuildVectorInfo(parms);
}

// One edge list: prism, section and the pyramid's base.

CKTVectorEntityInfo_BianListSolid::~CKTVectorEntityInfo_BianListSolid() { FreeBianArr(m_arrBian); }

void CKTVectorEntityInfo_BianListSolid::Serialize(CArchive& ar) {
  CKTVectorEntityInfo_SimEnt::Serialize(ar);
  SerializeVersion(ar);
  // The list stores its own count and needs no end mark.
  SerializeBianArr(ar, m_arrBian);
}

int CKTVectorEntityInfo_BianListSolid::BuildEntInfo(const CString& qdm, const CString&, const CString& gd,
                                                    const CString& tgx, const CString& dtbl) {
  FreeBianArr(m_arrBian);  // the solid describes this row only
  // Unlike the cuboid, the shared fields are set before the geometry is checked, so they have
  // changed even when the list fails.
  BuildCommon(gd, tgx, dtbl);
  return BuildJMEntInfo(qdm, m_arrBian);
}

int CKTVectorEntityInfo_BianListSolid::BuildDataSetInfo(CString& hzxx, CString& qdm, CString&, CString& gd,
                                                        CString& tgx, CString& dtbl) const {
  // On a failing list no column is written, as the shared ones follow after it.
  if (!BuildJMDataSetInfo(m_arrBian, qdm)) return 0;
  return WriteCommon(hzxx, gd, tgx, dtbl);
}

int CKTVectorEntityInfo_ZHU::ReBuildVectorInfo(VectorParmMap& parms) {
  // A prism resolves its edges with the full map; the section below is the one that hides a name.
  ReBuildCommon(parms);
  return ReBuildBianArr(m_arrBian, parms);
}

// Like the cuboid, edges come before the shared texts, because dtbl must still be a name during
// the loop.
int CKTVectorEntityInfo_JM::ReBuildVectorInfo(VectorParmMap& parms) {
  for (CKTVectorEntityInfo_Bian* bian : m_arrBian) {
    if (!bian) return 0;
    const auto rebuild = [&] { return bian->ReBuildVectorInfo(parms); };
    // Just polylines are resolved without the dtbl name. With dtbl 'h' and h = 3, an 'h' in a
    // polyline point stays, while an 'h' in a line or circle becomes 3.
    const int result = bian->GetBianType() == Bian_XHNBian ? WithHidden(parms, GetDTBL(), rebuild) : rebuild();
    if (!result) return 0;
  }
  return ReBuildCommon(parms);
}

// Frustum.

CKTVectorEntityInfo_TaiSolid::~CKTVectorEntityInfo_TaiSolid() { FreeData(); }

// Start and end edges are separate objects in separate lists, so each is deleted once.
void CKTVectorEntityInfo_TaiSolid::FreeData() {
  FreeBianArr(m_arrStartBian);
  FreeBianArr(m_arrEndBian);
}

void CKTVectorEntityInfo_TaiSolid::Serialize(CArchive& ar) {
  CKTVectorEntityInfo_SimEnt::Serialize(ar);
  SerializeVersion(ar);
  // Start list, then end list, each with its own count; swapping them would turn stored frustums
  // upside down.
  SerializeBianArr(ar, m_arrStartBian);
  SerializeBianArr(ar, m_arrEndBian);
}

int CKTVectorEntityInfo_TaiSolid::BuildEntInfo(const CString& qdm, const CString& zzm, const CString& gd,
                                               const CString& tgx, const CString& dtbl) {
  FreeData();  // the solid describes this row only
  BuildCommon(gd, tgx, dtbl);
  // qdm holds the start outline and zzm the end outline. If the second fails, the solid keeps the
  // first and should be discarded.
  if (!BuildJMEntInfo(qdm, m_arrStartBian)) return 0;
  return BuildJMEntInfo(zzm, m_arrEndBian);
}

int CKTVectorEntityInfo_TaiSolid::BuildDataSetInfo(CString& hzxx, CString& qdm, CString& zzm, CString& gd,
                                                   CString& tgx, CString& dtbl) const {
  // Both texts are built aside, so a failing end list does not leave a new qdm beside an old zzm.
  CString start;
  CString end;
  if (!BuildJMDataSetInfo(m_arrStartBian, start) || !BuildJMDataSetInfo(m_arrEndBian, end)) return 0;
  qdm = start;
  zzm = end;
  return WriteCommon(hzxx, gd, tgx, dtbl);
}

int CKTVectorEntityInfo_TaiSolid::ReBuildVectorInfo(VectorParmMap& parms) {
  ReBuildCommon(parms);
  // A failure here leaves the end outline unresolved, although the shared texts have already
  // changed.
  if (!ReBuildBianArr(m_arrStartBian, parms)) return 0;
  return ReBuildBianArr(m_arrEndBian, parms);
}

// Pyramid.

void CKTVectorEntityInfo_ZUI::Serialize(CArchive& ar) {
  CKTVectorEntityInfo_BianListSolid::Serialize(ar);
  // No version mark of this class stands before the point, unlike in the other kinds; adding one
  // would make stored pyramids unreadable.
  m_BeginPt.Serialize(ar);
}

int CKTVectorEntityInfo_ZUI::BuildEntInfo(const CString& qdm, const CString& zzm, const CString& gd,
                                          const CString& tgx, const CString& dtbl) {
  // The base parser fills the list from qdm and ignores zzm, which is read below as a single point
  // such as '0,0,10;'.
  if (!CKTVectorEntityInfo_BianListSolid::BuildEntInfo(qdm, zzm, gd, tgx, dtbl)) return 0;
  return m_BeginPt.BuildVectorPt(zzm);
}

int CKTVectorEntityInfo_ZUI::BuildDataSetInfo(CString& hzxx, CString& qdm, CString& zzm, CString& gd, CString& tgx,
                                              CString& dtbl) const {
  if (!CKTVectorEntityInfo_BianListSolid::BuildDataSetInfo(hzxx, qdm, zzm, gd, tgx, dtbl)) return 0;
  // Set after the base has succeeded; the base itself does not touch zzm.
  zzm = PointText(m_BeginPt);
  return 1;
}

int CKTVectorEntityInfo_ZUI::ReBuildVectorInfo(VectorParmMap& parms) {
  ReBuildCommon(parms);
  // The point is resolved last and cannot fail, so the list alone decides the result.
  if (!ReBuildBianArr(m_arrBian, parms)) return 0;
  m_BeginPt.ReBuildVectorInfo(parms);
  return 1;
}
