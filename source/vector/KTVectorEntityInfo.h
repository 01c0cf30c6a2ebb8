// One diagram's entity model: outline expressions, the solids in drawing
// order and the host's extra text. Stored as an archive blob and exchanged
// with the host as a text form.
#pragma once

#include "KtExport.h"
#include "KTVectorEntityInfo_SimEnt.h"

class CArchive;
class NDataModelDataSet;

using CKTVectorSimEntArray = CArray<CKTVectorEntityInfo_SimEnt*, CKTVectorEntityInfo_SimEnt*>;

class KT_EXPORT CKTVectorEntityInfo {
 public:
  CKTVectorEntityInfo() = default;
  virtual ~CKTVectorEntityInfo();
  CKTVectorEntityInfo(const CKTVectorEntityInfo&) = delete;
  CKTVectorEntityInfo& operator=(const CKTVectorEntityInfo&) = delete;

  // Deletes the solids and empties the texts; Extra1 and Extra2 stay.
  void FreeData();

  // The caller keeps buf. Null or empty input gives 0 and changes nothing.
  int ReadFromBuffer(unsigned char* buf, long len);
  // On 1 the caller owns buf (free with delete[]); on 0 neither is set.
  int WriteToBuffer(unsigned char*& buf, long& len);

  int ReBuildVectorInfo(VectorParmMap& parms);

  int ReadFromDataSet(const CString& text);
  int WriteToDataSet(CString& text) const;

  CString GetVectorLength() const { return m_strLength; }
  CString GetVectorWidth() const { return m_strWidth; }
  CString GetVectorHeight() const { return m_strHeight; }
  CString GetVectorBianInfo() const { return m_strBianInfo; }
  CString GetVectorSpecInfo() const { return m_strSpecInfo; }
  void SetSpecVectorInfo(const CString& spec) { m_strSpecInfo = spec; }
  const CKTVectorSimEntArray* GetVectorDrawInfo() const { return &m_arrEntity; }

 private:
  void StoreData(CArchive& ar) const;
  int ReadData(CArchive& ar);
  int AnalyseFormDataSet(NDataModelDataSet* set);
  int AnalyseToDataSet(NDataModelDataSet* set) const;

  CString m_strLength;
  CString m_strWidth;
  CString m_strHeight;
  CString m_strExtra1;
  CString m_strExtra2;
  CString m_strBianInfo;
  CKTVectorSimEntArray m_arrEntity;
  CString m_strSpecInfo;
};
