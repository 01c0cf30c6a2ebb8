// Diagram solids: the entities of a diagram model, placed by points and
// outlined by edges. Each kind is one row of the build-info data set.
#pragma once

#include "KtExport.h"
#include "KTVectorEntityInfo_Bian.h"

enum EntityInfoSimEntType {
  SimEnt_Base = 0,
  SimEnt_CFT = 1,
  SimEnt_YZ = 2,
  SimEnt_QIU = 3,
  SimEnt_ZHU = 4,
  SimEnt_TAI = 5,
  SimEnt_SpecTAI = 6,
  SimEnt_ZUI = 7,
  SimEnt_JM = 8,
};

enum EntityRelation {
  EntityRelation_1 = 1,
  EntityRelation_2 = 2,
  EntityRelation_3 = 3,
};

using CKTVectorBianArray = CArray<CKTVectorEntityInfo_Bian*, CKTVectorEntityInfo_Bian*>;

class KT_EXPORT CKTVectorEntityInfo_SimEnt : public CObject {
  DECLARE_SERIAL(CKTVectorEntityInfo_SimEnt)

 public:
  CKTVectorEntityInfo_SimEnt() : CKTVectorEntityInfo_SimEnt(SimEnt_Base) {}
  ~CKTVectorEntityInfo_SimEnt() override = default;

  void Serialize(CArchive& ar) override;

  virtual int BuildEntInfo(const CString& qdm, const CString& zzm, const CString& gd, const CString& tgx,
                           const CString& dtbl);
  // Columns the kind does not use are left as passed.
  virtual int BuildDataSetInfo(CString& hzxx, CString& qdm, CString& zzm, CString& gd, CString& tgx,
                               CString& dtbl) const;
  virtual int ReBuildVectorInfo(VectorParmMap& parms);

  EntityInfoSimEntType GetEntType() const { return m_nEntType; }
  int GetEntRelation() const { return m_nRelation; }
  CString GetGD() const { return m_strGD; }
  CString GetDTBL() const { return m_strDTBL; }

  // The row keyword of a kind code; empty outside 0 to 8.
  static CString GetKindKeyword(int kind);
  // A new solid for a row keyword, or null ("NULL" is written only).
  static CKTVectorEntityInfo_SimEnt* CreateByKeyword(const CString& keyword);

 protected:
  explicit CKTVectorEntityInfo_SimEnt(EntityInfoSimEntType type) : m_nEntType(type) {}
  CKTVectorEntityInfo_SimEnt(const CKTVectorEntityInfo_SimEnt&) = delete;
  CKTVectorEntityInfo_SimEnt& operator=(const CKTVectorEntityInfo_SimEnt&) = delete;

  static int TranEntityRelation(int relation);

  // Edge-list text: 'KEYWORD|edge text' pieces joined by '&'.
  static int BuildJMEntInfo(const CString& text, CKTVectorBianArray& list);
  static int BuildJMDataSetInfo(const CKTVectorBianArray& list, CString& text);

  // An owned edge array in the archive: int n, then n edge objects.
  static void SerializeBianArr(CArchive& ar, CKTVectorBianArray& list);
  static void FreeBianArr(CKTVectorBianArray& list);
  // Substitutes each edge in order; a null or failing edge gives 0.
  static int ReBuildBianArr(CKTVectorBianArray& list, VectorParmMap& parms);
  // Runs substitute with the map entry named hidden taken out, and puts it back.
  template <typename Substitute>
  static int WithHidden(VectorParmMap& parms, const CString& hidden, Substitute substitute);

  // The common part of a row and of the substitution.
  int BuildCommon(const CString& gd, const CString& tgx, const CString& dtbl);
  int WriteCommon(CString& hzxx, CString& gd, CString& tgx, CString& dtbl) const;
  int ReBuildCommon(VectorParmMap& parms);

 private:
  EntityInfoSimEntType m_nEntType;
  int m_nRelation = EntityRelation_2;
  CString m_strGD;
  CString m_strDTBL;
};

// A cuboid by three points.
class KT_EXPORT CKTVectorEntityInfo_CFT : public CKTVectorEntityInfo_SimEnt {
  DECLARE_SERIAL(CKTVectorEntityInfo_CFT)

 public:
  CKTVectorEntityInfo_CFT() : CKTVectorEntityInfo_SimEnt(SimEnt_CFT) {}
  void Serialize(CArchive& ar) override;
  int BuildEntInfo(const CString& qdm, const CString& zzm, const CString& gd, const CString& tgx,
                   const CString& dtbl) override;
  int BuildDataSetInfo(CString& hzxx, CString& qdm, CString& zzm, CString& gd, CString& tgx,
                       CString& dtbl) const override;
  int ReBuildVectorInfo(VectorParmMap& parms) override;

  const CKTVectorEntityInfo_Pt* GetPt1() const { return &m_Pt1; }
  const CKTVectorEntityInfo_Pt* GetPt2() const { return &m_Pt2; }
  const CKTVectorEntityInfo_Pt* GetPt3() const { return &m_Pt3; }

 private:
  CKTVectorEntityInfo_Pt m_Pt1;
  CKTVectorEntityInfo_Pt m_Pt2;
  CKTVectorEntityInfo_Pt m_Pt3;
};

// A cylinder: centre, a point on its rim, radius.
class KT_EXPORT CKTVectorEntityInfo_YZ : public CKTVectorEntityInfo_SimEnt {
  DECLARE_SERIAL(CKTVectorEntityInfo_YZ)

 public:
  CKTVectorEntityInfo_YZ() : CKTVectorEntityInfo_SimEnt(SimEnt_YZ) {}
  void Serialize(CArchive& ar) override;
  int BuildEntInfo(const CString& qdm, const CString& zzm, const CString& gd, const CString& tgx,
                   const CString& dtbl) override;
  int BuildDataSetInfo(CString& hzxx, CString& qdm, CString& zzm, CString& gd, CString& tgx,
                       CString& dtbl) const override;
  int ReBuildVectorInfo(VectorParmMap& parms) override;

  const CKTVectorEntityInfo_Pt* GetPtCenter() const { return &m_PtCenter; }
  const CKTVectorEntityInfo_Pt* GetPtVer() const { return &m_PtVer; }
  CString GetRadio() const { return m_strRadio; }

 private:
  CKTVectorEntityInfo_Pt m_PtCenter;
  CKTVectorEntityInfo_Pt m_PtVer;
  CString m_strRadio;
};

// A sphere by its centre.
class KT_EXPORT CKTVectorEntityInfo_QIU : public CKTVectorEntityInfo_SimEnt {
  DECLARE_SERIAL(CKTVectorEntityInfo_QIU)

 public:
  CKTVectorEntityInfo_QIU() : CKTVectorEntityInfo_SimEnt(SimEnt_QIU) {}
  void Serialize(CArchive& ar) override;
  int BuildEntInfo(const CString& qdm, const CString& zzm, const CString& gd, const CString& tgx,
                   const CString& dtbl) override;
  int BuildDataSetInfo(CString& hzxx, CString& qdm, CString& zzm, CString& gd, CString& tgx,
                       CString& dtbl) const override;
  int ReBuildVectorInfo(VectorParmMap& parms) override;

  const CKTVectorEntityInfo_Pt* GetPtCenter() const { return &m_PtCenter; }

 private:
  CKTVectorEntityInfo_Pt m_PtCenter;
};

// A solid outlined by one owned edge list: prisms and sections share it.
class KT_EXPORT CKTVectorEntityInfo_BianListSolid : public CKTVectorEntityInfo_SimEnt {
 public:
  ~CKTVectorEntityInfo_BianListSolid() override;
  void Serialize(CArchive& ar) override;
  int BuildEntInfo(const CString& qdm, const CString& zzm, const CString& gd, const CString& tgx,
                   const CString& dtbl) override;
  int BuildDataSetInfo(CString& hzxx, CString& qdm, CString& zzm, CString& gd, CString& tgx,
                       CString& dtbl) const override;

  const CKTVectorBianArray* GetBianArr() const { return &m_arrBian; }

 protected:
  explicit CKTVectorEntityInfo_BianListSolid(EntityInfoSimEntType type) : CKTVectorEntityInfo_SimEnt(type) {}
  CKTVectorBianArray m_arrBian;
};

// A prism over its section edges.
class KT_EXPORT CKTVectorEntityInfo_ZHU : public CKTVectorEntityInfo_BianListSolid {
  DECLARE_SERIAL(CKTVectorEntityInfo_ZHU)

 public:
  CKTVectorEntityInfo_ZHU() : CKTVectorEntityInfo_BianListSolid(SimEnt_ZHU) {}
  int ReBuildVectorInfo(VectorParmMap& parms) override;
};

// A section; its polyline edges keep the DTBL name during substitution.
class KT_EXPORT CKTVectorEntityInfo_JM : public CKTVectorEntityInfo_BianListSolid {
  DECLARE_SERIAL(CKTVectorEntityInfo_JM)

 public:
  CKTVectorEntityInfo_JM() : CKTVectorEntityInfo_BianListSolid(SimEnt_JM) {}
  int ReBuildVectorInfo(VectorParmMap& parms) override;
};

// A frustum between a start and an end section: the plain and the special kind.
class KT_EXPORT CKTVectorEntityInfo_TaiSolid : public CKTVectorEntityInfo_SimEnt {
 public:
  ~CKTVectorEntityInfo_TaiSolid() override;
  void Serialize(CArchive& ar) override;
  int BuildEntInfo(const CString& qdm, const CString& zzm, const CString& gd, const CString& tgx,
                   const CString& dtbl) override;
  int BuildDataSetInfo(CString& hzxx, CString& qdm, CString& zzm, CString& gd, CString& tgx,
                       CString& dtbl) const override;
  int ReBuildVectorInfo(VectorParmMap& parms) override;

  const CKTVectorBianArray* GetStartBianArr() const { return &m_arrStartBian; }
  const CKTVectorBianArray* GetEndBianArr() const { return &m_arrEndBian; }

 protected:
  explicit CKTVectorEntityInfo_TaiSolid(EntityInfoSimEntType type) : CKTVectorEntityInfo_SimEnt(type) {}

 private:
  void FreeData();

  CKTVectorBianArray m_arrStartBian;
  CKTVectorBianArray m_arrEndBian;
};

class KT_EXPORT CKTVectorEntityInfo_TAI : public CKTVectorEntityInfo_TaiSolid {
  DECLARE_SERIAL(CKTVectorEntityInfo_TAI)

 public:
  CKTVectorEntityInfo_TAI() : CKTVectorEntityInfo_TaiSolid(SimEnt_TAI) {}
};

class KT_EXPORT CKTVectorEntityInfo_SpecTAI : public CKTVectorEntityInfo_TaiSolid {
  DECLARE_SERIAL(CKTVectorEntityInfo_SpecTAI)

 public:
  CKTVectorEntityInfo_SpecTAI() : CKTVectorEntityInfo_TaiSolid(SimEnt_SpecTAI) {}
};

// A pyramid: its base edges and its apex (archived after the edges).
class KT_EXPORT CKTVectorEntityInfo_ZUI : public CKTVectorEntityInfo_BianListSolid {
  DECLARE_SERIAL(CKTVectorEntityInfo_ZUI)

 public:
  CKTVectorEntityInfo_ZUI() : CKTVectorEntityInfo_BianListSolid(SimEnt_ZUI) {}
  void Serialize(CArchive& ar) override;
  int BuildEntInfo(const CString& qdm, const CString& zzm, const CString& gd, const CString& tgx,
                   const CString& dtbl) override;
  int BuildDataSetInfo(CString& hzxx, CString& qdm, CString& zzm, CString& gd, CString& tgx,
                       CString& dtbl) const override;
  int ReBuildVectorInfo(VectorParmMap& parms) override;

  const CKTVectorEntityInfo_Pt* GetBeginPt() const { return &m_BeginPt; }

 private:
  CKTVectorEntityInfo_Pt m_BeginPt;
};
