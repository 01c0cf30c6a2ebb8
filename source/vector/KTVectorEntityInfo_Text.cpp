// The model's text form: the six outline texts joined by ';', '$', the XML of
// the build-info data set, '#', SpecInfo. Nothing is escaped.
#include <memory>

#include "KTVectorEntityInfo.h"
#include "KtMfcFun.h"
#include "Project_VectorBuildInfoTable.h"
#include "UIMessageBox.h"
#include "VectorTextSplit.h"

namespace {

using Fields = CProject_VectorBuildInfoTable::CFieldInfo;

// The writer and the reader both start from this set, so its fields are initialised the same way
// before rows go in or XML is loaded.
std::unique_ptr<CProject_VectorBuildInfoTable> NewBuildInfoSet() {
  auto set = std::make_unique<CProject_VectorBuildInfoTable>();
  set->InitFieldStr();
  return set;
}

}  // namespace

// Sets text only on success; on 0 the caller's string stays as it was. With length 10, width 20,
// height 30 and the other three texts empty, the part up to '$' is "10;20;30;;;$".
int CKTVectorEntityInfo::WriteToDataSet(CString& text) const {
  CString result = m_strLength + L';' + m_strWidth + L';' + m_strHeight + L';' + m_strExtra1 + L';' + m_strExtra2 +
                   L';' + m_strBianInfo + L'$';
  std::unique_ptr<CProject_VectorBuildInfoTable> set = NewBuildInfoSet();
  const int analysed = AnalyseToDataSet(set.get());
  CString xml;
  set->SaveDataSetXMLBuf_NoDelete(xml);
  if (!analysed) return 0;
  text = result + xml + L'#' + m_strSpecInfo;
  return 1;
}

int CKTVectorEntityInfo::AnalyseToDataSet(NDataModelDataSet* set) const {
  if (!set) return 0;
  for (const CKTVectorEntityInfo_SimEnt* entity : m_arrEntity) {
    // Declared inside the loop so that a column this kind leaves untouched goes out empty instead
    // of carrying the previous solid's value. A solid that returns 0 gets no row, and the loop
    // goes on.
    CString hzxx, qdm, zzm, gd, tgx, dtbl;
    if (!entity->BuildDataSetInfo(hzxx, qdm, zzm, gd, tgx, dtbl)) continue;
    const int row = set->InsertRow(0);
    set->SetAsInteger(Fields::id, row, row);
    set->SetAsString(Fields::hzxx, row, hzxx);
    set->SetAsString(Fields::qdm, row, qdm);
    set->SetAsString(Fields::zzm, row, zzm);
    set->SetAsString(Fields::gd, row, gd);
    set->SetAsString(Fields::tgx, row, tgx);
    set->SetAsString(Fields::dtbl, row, dtbl);
  }
  return 1;
}

// Clears the model first, so a failed read does not bring the former contents back, and members
// set before the failure stay set.
int CKTVectorEntityInfo::ReadFromDataSet(const CString& text) {
  FreeData();
  CStringArray parts;
  KtMfc::Fun::SplitCString(text, parts, L'#');
  if (parts.GetSize() >= 3) {
    UIFunction::KTMessageBox(CString(L"信息#分段过多：") + text, L"", 0);
    return 0;
  }
  if (parts.GetSize() == 0) return 0;
  if (parts.GetSize() == 2) m_strSpecInfo = parts[1];
  if (parts[0].IsEmpty()) return 0;

  CStringArray halves;
  KtMfc::Fun::SplitCString(parts[0], halves, L'$');
  // A further '$' inside an outline text or the XML would add a part, and the read is refused.
  if (halves.GetSize() != 2) return 0;

  CStringArray outline;
  vector_entity::SplitKeepingLast(halves[0], outline, L';');  // an empty BianInfo is written as a trailing ';'
  if (outline.GetSize() < 6) return 0;
  m_strLength = outline[0];
  m_strWidth = outline[1];
  m_strHeight = outline[2];
  m_strExtra1 = outline[3];
  m_strExtra2 = outline[4];
  m_strBianInfo = outline[5];

  std::unique_ptr<CProject_VectorBuildInfoTable> set = NewBuildInfoSet();
  set->LoadDataSetXMLBuf(halves[1], 1);  // a text that is no such XML gives no rows
  return AnalyseFormDataSet(set.get());
}

// Rows count from 1 and are taken in order; the id column is not read. On an unknown keyword or a
// failed row, the solids added so far stay in m_arrEntity.
int CKTVectorEntityInfo::AnalyseFormDataSet(NDataModelDataSet* set) {
  if (!set) return 0;
  for (int row = 1; row <= set->GetRowCount(); ++row) {
    const CString hzxx = set->GetAsString(Fields::hzxx, row);
    std::unique_ptr<CKTVectorEntityInfo_SimEnt> entity(CKTVectorEntityInfo_SimEnt::CreateByKeyword(hzxx));
    if (!entity) {
      UIFunction::KTMessageBox(L"CKTVectorEntityInfo::AnalyseFormDataSet::出现不理解的 体类型!", L"", 0);
      return 0;
    }
    if (!entity->BuildEntInfo(set->GetAsString(Fields::qdm, row), set->GetAsString(Fields::zzm, row),
                              set->GetAsString(Fields::gd, row), set->GetAsString(Fields::tgx, row),
                              set->GetAsString(Fields::dtbl, row)))
      return 0;
    // Released only once the array holds the pointer, so the solid is still freed if Add throws.
    m_arrEntity.Add(entity.get());
    entity.release();
  }
  return 1;
}
