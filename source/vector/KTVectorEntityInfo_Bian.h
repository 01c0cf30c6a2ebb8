// Diagram edges: the outline pieces of solids. The base class stands for an
// edge of no kind; it parses, writes and substitutes nothing (all 0).
#pragma once

#include "Collections.h"
#include "KtExport.h"
#include "KTVectorEntityInfo_Pt.h"

// Tells edges apart without a cast. BuildJMDataSetInfo picks the list keyword by it and refuses
// the base, ring and centre-arc kinds, which have none. The value is not archived; the class of
// the stored object decides it again on load.
enum EntityInfoBianType {
  Bian_Base = 0,
  Bian_YuanHuan = 1,
  Bian_Line = 2,
  Bian_Clrcle = 3,
  Bian_ArcYX = 4,
  Bian_ArcDD = 5,
  Bian_XHNBian = 6,
};

// Lists hold edges of mixed kinds through pointers to this class and delete them through it, which
// relies on the virtual destructor.
class KT_EXPORT CKTVectorEntityInfo_Bian : public CObject {
  DECLARE_SERIAL(CKTVectorEntityInfo_Bian)

 public:
  // Runtime creation from an archive needs a default constructor, here and in each derived class.
  CKTVectorEntityInfo_Bian() : CKTVectorEntityInfo_Bian(Bian_Base) {}
  ~CKTVectorEntityInfo_Bian() override = default;

  // Derived versions call this first and then handle their own fields; leaving the call out shifts
  // everything behind it in the archive.
  void Serialize(CArchive& ar) override;

  // Takes the part behind the '|' of an edge-list piece, without the keyword. After a 0 the edge
  // may be partly filled and should be dropped.
  virtual int BuildBianInfo(const CString& text);
  // The counterpart of BuildBianInfo, again without the keyword, which the list writer adds.
  virtual int BuildDataSetInfo(CString& text) const;
  // Works in place, so a second call with another map finds the values of the first and no longer
  // the names.
  virtual int ReBuildVectorInfo(VectorParmMap& parms);

  // JM solids also use this, to single out polylines when they hide a name from the map.
  EntityInfoBianType GetBianType() const { return m_nBianType; }

 protected:
  // Derived classes pass their kind here. There is no setter, so it stays the same for the edge's
  // whole life.
  explicit CKTVectorEntityInfo_Bian(EntityInfoBianType type) : m_nBianType(type) {}
  // Copying is off because a polyline owns raw pointers: two copies would delete the same points.
  CKTVectorEntityInfo_Bian(const CKTVectorEntityInfo_Bian&) = delete;
  CKTVectorEntityInfo_Bian& operator=(const CKTVectorEntityInfo_Bian&) = delete;

 private:
  EntityInfoBianType m_nBianType;
};

// A ring: centre, a point on it, outer and inner radius.
class KT_EXPORT CKTVectorEntityInfo_YuanHuan : public CKTVectorEntityInfo_Bian {
  DECLARE_SERIAL(CKTVectorEntityInfo_YuanHuan)

 public:
  CKTVectorEntityInfo_YuanHuan() : CKTVectorEntityInfo_Bian(Bian_YuanHuan) {}
  void Serialize(CArchive& ar) override;
  int BuildBianInfo(const CString& text) override;
  int BuildDataSetInfo(CString& text) const override;
  int ReBuildVectorInfo(VectorParmMap& parms) override;

  // Points into the edge itself: do not delete it or keep it longer than the edge.
  const CKTVectorEntityInfo_Pt* GetPtCenter() const { return &m_PtCenter; }
  const CKTVectorEntityInfo_Pt* GetPtVer() const { return &m_PtVer; }
  // Text, not a number: before ReBuildVectorInfo it can still be an expression with names.
  CString GetRadioBig() const { return m_strRadioBig; }
  CString GetRadioSmall() const { return m_strRadioSmall; }

 private:
  CKTVectorEntityInfo_Pt m_PtCenter;
  CKTVectorEntityInfo_Pt m_PtVer;
  CString m_strRadioBig;
  CString m_strRadioSmall;
};

// A straight edge by start and end, written as LINE in edge lists.
class KT_EXPORT CKTVectorEntityInfo_Line : public CKTVectorEntityInfo_Bian {
  DECLARE_SERIAL(CKTVectorEntityInfo_Line)

 public:
  CKTVectorEntityInfo_Line() : CKTVectorEntityInfo_Bian(Bian_Line) {}
  void Serialize(CArchive& ar) override;
  int BuildBianInfo(const CString& text) override;
  int BuildDataSetInfo(CString& text) const override;
  int ReBuildVectorInfo(VectorParmMap& parms) override;

  const CKTVectorEntityInfo_Pt* GetPtStart() const { return &m_PtStart; }
  const CKTVectorEntityInfo_Pt* GetPtEnd() const { return &m_PtEnd; }

 private:
  // Embedded points are serialized directly, so each adds its fields to the edge's body without an
  // object tag.
  CKTVectorEntityInfo_Pt m_PtStart;
  CKTVectorEntityInfo_Pt m_PtEnd;
};

// A circle: centre, a point on it, radius (the stored name is kept as it is).
class KT_EXPORT CKTVectorEntityInfo_Clrcle : public CKTVectorEntityInfo_Bian {
  DECLARE_SERIAL(CKTVectorEntityInfo_Clrcle)

 public:
  CKTVectorEntityInfo_Clrcle() : CKTVectorEntityInfo_Bian(Bian_Clrcle) {}
  void Serialize(CArchive& ar) override;
  int BuildBianInfo(const CString& text) override;
  int BuildDataSetInfo(CString& text) const override;
  int ReBuildVectorInfo(VectorParmMap& parms) override;

  const CKTVectorEntityInfo_Pt* GetPtCenter() const { return &m_PtCenter; }
  const CKTVectorEntityInfo_Pt* GetPtVer() const { return &m_PtVer; }
  // An expression until it is resolved, like the ring's radii.
  CString GetRadio() const { return m_strRadio; }

 private:
  CKTVectorEntityInfo_Pt m_PtCenter;
  CKTVectorEntityInfo_Pt m_PtVer;
  CString m_strRadio;
};

// An arc by centre, start and end.
class KT_EXPORT CKTVectorEntityInfo_ArcYX : public CKTVectorEntityInfo_Bian {
  DECLARE_SERIAL(CKTVectorEntityInfo_ArcYX)

 public:
  CKTVectorEntityInfo_ArcYX() : CKTVectorEntityInfo_Bian(Bian_ArcYX) {}
  void Serialize(CArchive& ar) override;
  int BuildBianInfo(const CString& text) override;
  int BuildDataSetInfo(CString& text) const override;
  int ReBuildVectorInfo(VectorParmMap& parms) override;

  const CKTVectorEntityInfo_Pt* GetPtCenter() const { return &m_PtCenter; }
  const CKTVectorEntityInfo_Pt* GetPtStart() const { return &m_PtStart; }
  const CKTVectorEntityInfo_Pt* GetPtEnd() const { return &m_PtEnd; }

 private:
  // The three points are independent texts; nothing here checks that start and end lie equally far
  // from the centre.
  CKTVectorEntityInfo_Pt m_PtCenter;
  CKTVectorEntityInfo_Pt m_PtStart;
  CKTVectorEntityInfo_Pt m_PtEnd;
};

// An arc through a high point between start and end. Its text puts the high
// point first, its archive body last.
class KT_EXPORT CKTVectorEntityInfo_ArcDD : public CKTVectorEntityInfo_Bian {
  DECLARE_SERIAL(CKTVectorEntityInfo_ArcDD)

 public:
  CKTVectorEntityInfo_ArcDD() : CKTVectorEntityInfo_Bian(Bian_ArcDD) {}
  void Serialize(CArchive& ar) override;
  int BuildBianInfo(const CString& text) override;
  int BuildDataSetInfo(CString& text) const override;
  int ReBuildVectorInfo(VectorParmMap& parms) override;

  const CKTVectorEntityInfo_Pt* GetPtHigh() const { return &m_PtHigh; }
  const CKTVectorEntityInfo_Pt* GetPtStart() const { return &m_PtStart; }
  const CKTVectorEntityInfo_Pt* GetPtEnd() const { return &m_PtEnd; }

 private:
  // Members stand in text order. Serialize has its own order, so do not rearrange it to match.
  CKTVectorEntityInfo_Pt m_PtHigh;
  CKTVectorEntityInfo_Pt m_PtStart;
  CKTVectorEntityInfo_Pt m_PtEnd;
};

using CKTVectorPtArray = CArray<CKTVectorEntityInfo_Pt*, CKTVectorEntityInfo_Pt*>;
using CKTVectorBugleArray = CArray<double, double>;

// A polyline: owned points, one bulge per point.
class KT_EXPORT CKTVectorEntityInfo_XHNBian : public CKTVectorEntityInfo_Bian {
  DECLARE_SERIAL(CKTVectorEntityInfo_XHNBian)

 public:
  CKTVectorEntityInfo_XHNBian() : CKTVectorEntityInfo_Bian(Bian_XHNBian) {}
  // Needed here and not in the other edges, since these points live on the heap.
  ~CKTVectorEntityInfo_XHNBian() override;
  void Serialize(CArchive& ar) override;
  int BuildBianInfo(const CString& text) override;
  int BuildDataSetInfo(CString& text) const override;
  int ReBuildVectorInfo(VectorParmMap& parms) override;

  // The array stays in place, but parsing or loading the edge again deletes its points, so
  // pointers taken from it do not outlast that.
  const CKTVectorPtArray* GetBianPtArr() const { return &m_arrPt; }
  const CKTVectorBugleArray* GetBianBugleArr() const { return &m_arrBugle; }

 private:
  void FreeData();

  // Add and remove in step with m_arrBugle: writers loop over this array's size and index the
  // other with it.
  CKTVectorPtArray m_arrPt;
  CKTVectorBugleArray m_arrBugle;
};
