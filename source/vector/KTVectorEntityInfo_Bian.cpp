/*
 * Turns each kind of edge into text and back, archives it and replaces names in its expressions.
 * The fixed-shape edges list their fields once for both archive directions, because the helpers
 * and the point follow the archive's own direction; the polyline branches itself, since it must
 * create and free its points. An edge's BuildBianInfo and BuildDataSetInfo have to name the fields
 * in the same order, or text written by one is misread by the other. The archive order is separate
 * and fixed by blobs already stored.
 */
#include "KTVectorEntityInfo_Bian.h"

#include <memory>

#include "KtMfcFun.h"
#include "VectorEntityHelpers.h"
#include "WinCrt.h"

// WriteObject stores the class name and schema, and ReadObject looks the class up by that name.
// Renaming a class or dropping its line here makes stored edges of that kind unreadable.
IMPLEMENT_SERIAL(CKTVectorEntityInfo_Bian, CObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CKTVectorEntityInfo_YuanHuan, CKTVectorEntityInfo_Bian, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CKTVectorEntityInfo_Line, CKTVectorEntityInfo_Bian, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CKTVectorEntityInfo_Clrcle, CKTVectorEntityInfo_Bian, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CKTVectorEntityInfo_ArcYX, CKTVectorEntityInfo_Bian, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CKTVectorEntityInfo_ArcDD, CKTVectorEntityInfo_Bian, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CKTVectorEntityInfo_XHNBian, CKTVectorEntityInfo_Bian, VERSIONABLE_SCHEMA | 1)

using namespace vector_entity;

// Each class level writes a version mark of its own ahead of its fields, so a derived edge starts
// with two marks: this one and its own.
void CKTVectorEntityInfo_Bian::Serialize(CArchive& ar) { SerializeVersion(ar); }

int CKTVectorEntityInfo_Bian::BuildBianInfo(const CString&) { return 0; }
int CKTVectorEntityInfo_Bian::BuildDataSetInfo(CString&) const { return 0; }
// The 0 has an effect on callers: an edge list that holds a plain base edge fails as a whole when
// it is resolved.
int CKTVectorEntityInfo_Bian::ReBuildVectorInfo(VectorParmMap&) { return 0; }

// Ring.

void CKTVectorEntityInfo_YuanHuan::Serialize(CArchive& ar) {
  CKTVectorEntityInfo_Bian::Serialize(ar);
  SerializeVersion(ar);
  m_PtCenter.Serialize(ar);
  m_PtVer.Serialize(ar);
  SerializeText(ar, m_strRadioBig);
  SerializeText(ar, m_strRadioSmall);
}

int CKTVectorEntityInfo_YuanHuan::BuildBianInfo(const CString& text) {
  // Two points come first, then the plain texts: outer radius before inner.
  return ParsePoints(text, {&m_PtCenter, &m_PtVer}, {&m_strRadioBig, &m_strRadioSmall});
}

int CKTVectorEntityInfo_YuanHuan::BuildDataSetInfo(CString& text) const {
  // A ring round the origin with radii 5 and 3 gives '0,0,0;5,0,0;5;3;'. The points bring their
  // own closing ';', the radii get theirs here.
  text = PointText(m_PtCenter) + PointText(m_PtVer) + m_strRadioBig + L';' + m_strRadioSmall + L';';
  return 1;
}

// The points' results can be ignored because a point's ReBuildVectorInfo returns 1 in every case.
int CKTVectorEntityInfo_YuanHuan::ReBuildVectorInfo(VectorParmMap& parms) {
  m_PtCenter.ReBuildVectorInfo(parms);
  m_PtVer.ReBuildVectorInfo(parms);
  ReBuildText(m_strRadioBig, parms);
  ReBuildText(m_strRadioSmall, parms);
  return 1;
}

// Line.

void CKTVectorEntityInfo_Line::Serialize(CArchive& ar) {
  CKTVectorEntityInfo_Bian::Serialize(ar);
  SerializeVersion(ar);
  m_PtStart.Serialize(ar);
  m_PtEnd.Serialize(ar);
}

int CKTVectorEntityInfo_Line::BuildBianInfo(const CString& text) {
  return ParsePoints(text, {&m_PtStart, &m_PtEnd});
}

int CKTVectorEntityInfo_Line::BuildDataSetInfo(CString& text) const {
  // From the origin to 10 on X this gives '0,0,0;10,0,0;'.
  text = PointText(m_PtStart) + PointText(m_PtEnd);
  return 1;
}

int CKTVectorEntityInfo_Line::ReBuildVectorInfo(VectorParmMap& parms) {
  m_PtStart.ReBuildVectorInfo(parms);
  m_PtEnd.ReBuildVectorInfo(parms);
  return 1;
}

// Circle.

void CKTVectorEntityInfo_Clrcle::Serialize(CArchive& ar) {
  CKTVectorEntityInfo_Bian::Serialize(ar);
  SerializeVersion(ar);
  m_PtCenter.Serialize(ar);
  m_PtVer.Serialize(ar);
  // The radius is an expression kept as text, so it may still hold a name when it is archived.
  SerializeText(ar, m_strRadio);
}

int CKTVectorEntityInfo_Clrcle::BuildBianInfo(const CString& text) {
  return ParsePoints(text, {&m_PtCenter, &m_PtVer}, {&m_strRadio});
}

int CKTVectorEntityInfo_Clrcle::BuildDataSetInfo(CString& text) const {
  text = PointText(m_PtCenter) + PointText(m_PtVer) + m_strRadio + L';';
  return 1;
}

int CKTVectorEntityInfo_Clrcle::ReBuildVectorInfo(VectorParmMap& parms) {
  m_PtCenter.ReBuildVectorInfo(parms);
  m_PtVer.ReBuildVectorInfo(parms);
  ReBuildText(m_strRadio, parms);
  return 1;
}

// Arc by centre.

void CKTVectorEntityInfo_ArcYX::Serialize(CArchive& ar) {
  CKTVectorEntityInfo_Bian::Serialize(ar);
  SerializeVersion(ar);
  m_PtCenter.Serialize(ar);
  m_PtStart.Serialize(ar);
  m_PtEnd.Serialize(ar);
}

int CKTVectorEntityInfo_ArcYX::BuildBianInfo(const CString& text) {
  // Centre first, then start and end, the same order as in the archive body. Edge lists have no
  // keyword for this kind, so BuildJMEntInfo does not create it.
  return ParsePoints(text, {&m_PtCenter, &m_PtStart, &m_PtEnd});
}

int CKTVectorEntityInfo_ArcYX::BuildDataSetInfo(CString& text) const {
  text = PointText(m_PtCenter) + PointText(m_PtStart) + PointText(m_PtEnd);
  return 1;
}

// Each point is resolved on its own, so the order of these three calls does not affect the result.
int CKTVectorEntityInfo_ArcYX::ReBuildVectorInfo(VectorParmMap& parms) {
  m_PtCenter.ReBuildVectorInfo(parms);
  m_PtEnd.ReBuildVectorInfo(parms);
  m_PtStart.ReBuildVectorInfo(parms);
  return 1;
}

// Arc through a high point.

void CKTVectorEntityInfo_ArcDD::Serialize(CArchive& ar) {
  CKTVectorEntityInfo_Bian::Serialize(ar);
  SerializeVersion(ar);
  m_PtStart.Serialize(ar);
  m_PtEnd.Serialize(ar);
  m_PtHigh.Serialize(ar);
}

int CKTVectorEntityInfo_ArcDD::BuildBianInfo(const CString& text) {
  // '5,5,0;0,0,0;10,0,0;' is an arc from the origin to 10 on X that passes through 5,5.
  return ParsePoints(text, {&m_PtHigh, &m_PtStart, &m_PtEnd});
}

int CKTVectorEntityInfo_ArcDD::BuildDataSetInfo(CString& text) const {
  text = PointText(m_PtHigh) + PointText(m_PtStart) + PointText(m_PtEnd);
  return 1;
}

int CKTVectorEntityInfo_ArcDD::ReBuildVectorInfo(VectorParmMap& parms) {
  m_PtStart.ReBuildVectorInfo(parms);
  m_PtEnd.ReBuildVectorInfo(parms);
  m_PtHigh.ReBuildVectorInfo(parms);
  return 1;
}

// Polyline.

CKTVectorEntityInfo_XHNBian::~CKTVectorEntityInfo_XHNBian() { FreeData(); }

// Both arrays are emptied together, because entry i of one belongs to entry i of the other.
// Loading and parsing call this first, so that a reused edge does not append to its old points.
void CKTVectorEntityInfo_XHNBian::FreeData() {
  for (CKTVectorEntityInfo_Pt* pt : m_arrPt) delete pt;
  m_arrPt.RemoveAll();
  m_arrBugle.RemoveAll();
}

void CKTVectorEntityInfo_XHNBian::Serialize(CArchive& ar) {
  CKTVectorEntityInfo_Bian::Serialize(ar);
  SerializeVersion(ar);
  if (ar.IsStoring()) {
    ar << static_cast<int>(m_arrPt.GetSize());
    for (INT_PTR i = 0; i < m_arrPt.GetSize(); ++i) {
      // Points go out as tagged objects with their bulge right behind, and the load loop below
      // depends on this alternation.
      ar.WriteObject(m_arrPt[i]);
      ar << m_arrBugle[i];
    }
    return;
  }
  FreeData();
  int count = 0;
  ar >> count;
  // 10 is the least an entry can take: 2 bytes for the tag and 8 for the double.
  CheckCount(ar, count, 10);  // a point tag and a bulge
  m_arrPt.SetSize(0, count);
  m_arrBugle.SetSize(0, count);
  for (int i = 0; i < count; ++i) {
    std::unique_ptr<CKTVectorEntityInfo_Pt> pt(ReadOwnedObject<CKTVectorEntityInfo_Pt>(ar));
    // Read even for a null point; skipping it would start the next entry 8 bytes early.
    double bugle = 0;
    ar >> bugle;
    if (!pt) continue;  // a null point drops its bulge too
    m_arrPt.Add(pt.get());
    m_arrBugle.Add(bugle);
    pt.release();
  }
}

// '0,0,0,0.5;10,0,0,0;' gives two points with bulges 0.5 and 0. A bad piece returns 0 and leaves
// the points before it in place; BuildJMEntInfo then discards the whole edge.
int CKTVectorEntityInfo_XHNBian::BuildBianInfo(const CString& text) {
  FreeData();
  CStringArray pieces;
  KtMfc::Fun::SplitCString(text, pieces, L';');
  for (const CString& piece : pieces) {
    CStringArray parts;
    KtMfc::Fun::SplitCString(piece, parts, L',');
    if (parts.GetSize() != 4) return 0;
    auto pt = std::make_unique<CKTVectorEntityInfo_Pt>();
    pt->SetPtX(parts[0]);
    pt->SetPtY(parts[1]);
    pt->SetPtZ(parts[2]);
    // The bulge is a number from the start, not an expression: a name here is read as 0 by _wtof.
    m_arrBugle.Add(_wtof(parts[3]));
    m_arrPt.Add(pt.release());
  }
  return 1;
}

int CKTVectorEntityInfo_XHNBian::BuildDataSetInfo(CString& text) const {
  CString result;
  for (INT_PTR i = 0; i < m_arrPt.GetSize(); ++i) {
    const CKTVectorEntityInfo_Pt* pt = m_arrPt[i];
    // Text carries the bulge to three decimals, so 0.41421 goes out as 0.414, while the archive
    // keeps the full double.
    result += pt->GetPtX() + L',' + pt->GetPtY() + L',' + pt->GetPtZ() + L',' +
              KtMfc::Fun::DoubleToString(m_arrBugle[i], 3) + L';';
  }
  text = result;
  return 1;
}

int CKTVectorEntityInfo_XHNBian::ReBuildVectorInfo(VectorParmMap& parms) {
  // The bulges have no names to replace, so just the points are visited.
  for (CKTVectorEntityInfo_Pt* pt : m_arrPt) pt->ReBuildVectorInfo(parms);
  return 1;
}
