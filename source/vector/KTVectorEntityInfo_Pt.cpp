/*
 * Parses, writes, archives and resolves three coordinates, which stay text throughout so that they
 * can hold names as well as numbers.
 */
#include "KTVectorEntityInfo_Pt.h"

#include "KtMfcFun.h"
#include "VectorEntityHelpers.h"
#include "VectorTextSplit.h"

IMPLEMENT_SERIAL(CKTVectorEntityInfo_Pt, CObject, VERSIONABLE_SCHEMA | 1)

void CKTVectorEntityInfo_Pt::Serialize(CArchive& ar) {
  vector_entity::SerializeVersion(ar);
  vector_entity::SerializeText(ar, m_strX);
  vector_entity::SerializeText(ar, m_strY);
  vector_entity::SerializeText(ar, m_strZ);
}

int CKTVectorEntityInfo_Pt::BuildVectorPt(const CString& text) {
  // "X,Y,;" without its ';' is "X,Y,": three pieces, Z empty.
  CStringArray pieces;
  vector_entity::SplitKeepingLast(text, pieces, L',');
  // Checked before the first assignment, so a bad text leaves the old coordinates whole.
  if (pieces.GetSize() != 3) return 0;
  m_strX = pieces[0];
  m_strY = pieces[1];
  m_strZ = pieces[2];
  // '1,2,3;' splits into '1', '2' and '3;', and this leaves Z as '3'.
  m_strZ.Remove(L';');
  return 1;
}

int CKTVectorEntityInfo_Pt::BuildDataSetInfo(CString& text) const {
  text = m_strX + L',' + m_strY + L',' + m_strZ + L';';
  return 1;
}

int CKTVectorEntityInfo_Pt::ReBuildVectorInfo(VectorParmMap& parms) {
  vector_entity::ReBuildText(m_strX, parms);
  vector_entity::ReBuildText(m_strY, parms);
  vector_entity::ReBuildText(m_strZ, parms);
  // Cannot fail, which is why many callers ignore the result.
  return 1;
}
