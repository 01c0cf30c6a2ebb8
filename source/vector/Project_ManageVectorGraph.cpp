#include "Project_ManageVectorGraph.h"

#include <memory>
#include <vector>

#include "AccessProject_VectorGraphTable.h"
#include "AccessSysData_VectorGraphTable.h"
#include "KTSQLTableCtrl.h"

int CProject_ManageVectorGraph::GetVQVectorInfo(int vqId, CKTVectorEntityInfo*& info) {
  info = nullptr;
  auto model = std::make_unique<CKTVectorEntityInfo>();
  CKTSQLTableCtrl* raw = nullptr;
  // The system accessor hands the boundary id itself to the project.
  const int prepared = vqId <= kLastLibraryVectorId ? CAccessSysData_VectorGraphTable().GetVectorDrawInfo_Table(vqId, raw)
                                                    : CAccessProject_VectorGraphTable().GetVectorDrawInfo_Table(vqId, raw);
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  if (!prepared || !cursor || !cursor->TableNextRow()) return 0;
  const BYTE* bytes = nullptr;
  int length = 0;
  cursor->GetAsBlob(0, bytes, length);
  // An empty archive is an empty model; bytes that do not read are no model.
  if (bytes && length > 0) {
    std::vector<unsigned char> archive(bytes, bytes + length);
    if (!model->ReadFromBuffer(archive.data(), length)) return 0;
  }
  info = model.release();
  return 1;
}
