// A diagram point: three coordinate expressions. Embedded in edges and solids
// (archived without a tag) or owned by a polyline (archived as an object).
#pragma once

#include "CObject.h"
#include "CString.h"
#include "KtExport.h"
#include "VectorParmMap.h"

class KT_EXPORT CKTVectorEntityInfo_Pt : public CObject {
  DECLARE_SERIAL(CKTVectorEntityInfo_Pt)

 public:
  CKTVectorEntityInfo_Pt() = default;
  ~CKTVectorEntityInfo_Pt() override = default;

  void Serialize(CArchive& ar) override;

  // 'X,Y,Z' or 'X,Y,Z;': exactly three pieces, else 0 and nothing changes.
  int BuildVectorPt(const CString& text);
  // Writes 'X,Y,Z;'; always 1.
  int BuildDataSetInfo(CString& text) const;
  virtual int ReBuildVectorInfo(VectorParmMap& parms);

  const CString& GetPtX() const { return m_strX; }
  const CString& GetPtY() const { return m_strY; }
  const CString& GetPtZ() const { return m_strZ; }
  void SetPtX(const CString& x) { m_strX = x; }
  void SetPtY(const CString& y) { m_strY = y; }
  void SetPtZ(const CString& z) { m_strZ = z; }

 private:
  CString m_strX;
  CString m_strY;
  CString m_strZ;
};
