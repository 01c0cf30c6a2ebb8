/*
 * Loads, stores and resolves one diagram's model, whose solids are owned through raw pointers in
 * an array. A buffer is wrapped in a memory file and an archive, and ReadData takes the fields in
 * the order StoreData puts them, so the two must change together. Substitution rewrites the texts
 * and solids in place, which means the expressions are gone afterwards unless the model is loaded
 * again.
 */
#include "KTVectorEntityInfo.h"

#include <climits>
#include <memory>

#include "CArchive.h"
#include "CMemFile.h"
#include "UIMessageBox.h"
#include "VectorEntityHelpers.h"

namespace {

constexpr int kFormatVersion = 1;
constexpr UINT kGrowBytes = 1024;
constexpr int kArchiveBuffer = 4096;

}  // namespace

CKTVectorEntityInfo::~CKTVectorEntityInfo() { FreeData(); }

void CKTVectorEntityInfo::FreeData() {
  for (CKTVectorEntityInfo_SimEnt* entity : m_arrEntity) delete entity;
  m_arrEntity.RemoveAll();
  m_strLength.Empty();
  m_strWidth.Empty();
  m_strHeight.Empty();
  m_strBianInfo.Empty();
  m_strSpecInfo.Empty();
}

int CKTVectorEntityInfo::ReadFromBuffer(unsigned char* buf, long len) {
  if (!buf || len <= 0 || static_cast<unsigned long>(len) > UINT_MAX) return 0;
  // The old model goes before the version is known, so a refused buffer does not bring it back.
  FreeData();
  try {
    CMemFile file(buf, static_cast<UINT>(len), 0);
    CArchive ar(&file, CArchive::load, kArchiveBuffer);
    return ReadData(ar);
  } catch (const std::exception&) {
    return 0;
  }
}

int CKTVectorEntityInfo::WriteToBuffer(unsigned char*& buf, long& len) {
  try {
    CMemFile file(kGrowBytes);
    {
      CArchive ar(&file, CArchive::store, kArchiveBuffer);
      StoreData(ar);
      // Close flushes the archive's buffer into the file; the length taken below would be short
      // without it.
      ar.Close();
    }
    // Taken before Detach, which hands over the memory and leaves the file empty.
    const ULONGLONG length = file.GetLength();
    std::unique_ptr<BYTE[]> bytes(file.Detach());
    if (!bytes) return 0;
    buf = bytes.release();
    len = static_cast<long>(length);
    return 1;
  } catch (const std::exception&) {
    return 0;
  }
}

void CKTVectorEntityInfo::StoreData(CArchive& ar) const {
  ar << kFormatVersion;
  ar << m_strLength << m_strWidth << m_strHeight << m_strExtra1 << m_strExtra2 << m_strBianInfo << m_strSpecInfo;
  ar << static_cast<int>(m_arrEntity.GetSize());
  for (const CKTVectorEntityInfo_SimEnt* entity : m_arrEntity) ar.WriteObject(entity);
}

int CKTVectorEntityInfo::ReadData(CArchive& ar) {
  int version = 0;
  ar >> version;
  if (version != kFormatVersion) {
    UIFunction::KTMessageBox(L"CKTVectorEntityInfo::文件格式错误!", L"", 0);
    return 0;
  }
  ar >> m_strLength >> m_strWidth >> m_strHeight >> m_strExtra1 >> m_strExtra2 >> m_strBianInfo >> m_strSpecInfo;
  int count = 0;
  ar >> count;
  vector_entity::CheckCount(ar, count, 2);  // an entity tag
  // Size stays 0; count becomes the growth step, so the first Add makes room for the whole list.
  m_arrEntity.SetSize(0, count);
  for (int i = 0; i < count; ++i) {
    std::unique_ptr<CKTVectorEntityInfo_SimEnt> entity(
        vector_entity::ReadOwnedObject<CKTVectorEntityInfo_SimEnt>(ar));
    if (!entity) continue;
    // Released after Add, so an Add that throws still leaves the solid with an owner.
    m_arrEntity.Add(entity.get());
    entity.release();
  }
  return 1;
}

// The spec and extra texts are not substituted. A solid that fails stops the loop, with the
// earlier ones already resolved.
int CKTVectorEntityInfo::ReBuildVectorInfo(VectorParmMap& parms) {
  vector_entity::ReBuildText(m_strLength, parms);
  vector_entity::ReBuildText(m_strWidth, parms);
  vector_entity::ReBuildText(m_strHeight, parms);
  vector_entity::ReBuildText(m_strBianInfo, parms);
  for (CKTVectorEntityInfo_SimEnt* entity : m_arrEntity)
    if (!entity->ReBuildVectorInfo(parms)) return 0;
  return 1;
}
