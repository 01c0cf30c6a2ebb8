// The diagram operations of the public component library: diagram pairs
// copied between a project and the library.
#include <memory>

#include "AccessProject_GraphMapTable.h"
#include "AccessProject_VectorGraphGraphicsTable.h"
#include "AccessProject_VectorGraphTable.h"
#include "AccessPublicGj_ComponentsTable.h"
#include "AccessPublicGj_GraphMapTable.h"
#include "AccessPublicGj_VectorGraphGraphicsTable.h"
#include "AccessPublicGj_VectorGraphTable.h"
#include "AccessSysData_ComParamsSet_TotalTable.h"
#include "AccessSysData_VectorGraphTable.h"
#include "AccessSysData_VectorGraph_GraphicsTable.h"
#include "ComponentsContainer.h"
#include "KTSQLTableCtrl.h"
#include "ProjectConnectTransaction.h"
#include "Project_ManageVectorGraph.h"
#include "Project_ParmValueTable.h"
#include "PublicGjTransaction.h"
#include "WinCrt.h"

namespace {

using Manage = CProject_ManageVectorGraph;
using Cursor = std::unique_ptr<CKTSQLTableCtrl>;
using GraphField = CSysVectorGraphTable::CFieldInfo;
using GraphicsField = CSysVectorGraph_GraphicsTable::CFieldInfo;

CString IdText(int id) {
  CString text;
  text.Format(L"%d", id);
  return text;
}

// Copies one diagram with the public accessor when the project has it.
// false when a copy that should be made was not written.
template <typename PublicAccess>
bool CopyOut(int& id, bool projectHasIt, int& changed, int flag) {
  // A library id, or one without a project row, counts as success, so the chain in
  // OperatePublicComponent goes on with the id as it is; only a failed insert stops it.
  if (!CVectorIDRange::IsProjectID(id) || !projectHasIt) return true;
  int copied = 0;
  if (!PublicAccess().InsertVector(id, copied)) return false;
  // The flag is added only when the accessor answered a different id. Both diagrams renumbered
  // give 1 + 2 = 3.
  if (copied != id) {
    id = copied;
    changed += flag;
  }
  return true;
}

// The public row of a diagram, stepped onto; null without it.
template <typename PublicAccess>
Cursor PublicRow(int id) {
  // Starts as null, so the test below also catches a lookup that handed out no cursor.
  CKTSQLTableCtrl* raw = nullptr;
  PublicAccess().GetTablCtrl_VectorID(id, raw);
  Cursor cursor(raw);
  if (!cursor || !cursor->TableNextRow()) return nullptr;
  return cursor;
}

}  // namespace

int Manage::OperatePublicComponent(int& vqId, int& gjId) {
  // The copies work on local ids. The caller's ids are assigned only after End has succeeded, so a
  // failed copy, link or commit leaves them as they were.
  int vq = vqId;
  int gj = gjId;
  int changed = 0;
  library_detail::PublicGjTransaction scope;
  // The order matters: each CopyOut may replace its id, and the link has to name the ids that
  // result. With project diagram 10000005 copied as 10000009 beside library rebar diagram 50901,
  // the link is (10000009, 50901) and changed is 1.
  const bool ok = CopyOut<CAccessPublicGj_VectorGraphTable>(vq, FindGraphVector(vq) != 0, changed, 1) &&
                  CopyOut<CAccessPublicGj_VectorGraphGraphicsTable>(gj, FindGraphicsGraphVector(gj) != 0, changed, 2) &&
                  CAccessPublicGj_GraphMapTable().Insert(vq, gj);
  if (!ok) scope.SetFailed();
  // End stands first so that it runs on the failure path too, after SetFailed has told it the
  // outcome.
  if (!scope.End() || !ok) return -1;
  vqId = vq;
  gjId = gj;
  return changed;
}

int Manage::Insert2Project(CString& vqText, CString& gjText) {
  // Both cursors stay open until the method returns, because the blob pointers read from them
  // below are used by the project inserts.
  const Cursor graph = PublicRow<CAccessPublicGj_VectorGraphTable>(_wtoi(vqText.GetString()));
  const Cursor graphics = PublicRow<CAccessPublicGj_VectorGraphGraphicsTable>(_wtoi(gjText.GetString()));
  if (!graph || !graphics) return -1;

  int comType = 0;
  CString name, bz;
  // These pointers are never freed here: they are treated as the cursor's own bytes, unlike the
  // copy GetPublicVectorData takes with GetBlob. Do not step or release a cursor before the
  // inserts are done.
  const BYTE* drawing = nullptr;
  const BYTE* info = nullptr;
  int drawingLength = 0, infoLength = 0;
  if (!graph->GetAsInterger(GraphField::comtype, comType) || !graph->GetAsString(GraphField::VectorGraphName, name) ||
      !graph->GetAsString(GraphField::Bz, bz) || !graph->GetAsBlob(GraphField::VectorGraph, drawing, drawingLength) ||
      !graph->GetAsBlob(GraphField::VectorInfo, info, infoLength)) {
    return -1;
  }
  int gjComType = 0;
  CString gjName;
  const BYTE* gjDrawing = nullptr;
  int gjDrawingLength = 0;
  if (!graphics->GetAsInterger(GraphicsField::comtype, gjComType) ||
      !graphics->GetAsString(GraphicsField::VectorGraphName, gjName) ||
      !graphics->GetAsBlob(GraphicsField::VectorGraph, gjDrawing, gjDrawingLength)) {
    return -1;
  }

  CProjectConnectTransaction scope;
  int newVq = 0;
  int newGj = 0;
  // The first two inserts fill newVq and newGj, which the link then needs. The rebar diagram has
  // no Bz text to carry over, so an empty one is passed.
  const bool ok =
      CAccessProject_VectorGraphTable().InsertVector(comType, name, bz, const_cast<BYTE*>(drawing), drawingLength,
                                                     const_cast<BYTE*>(info), infoLength, newVq) &&
      CAccessProject_VectorGraphGraphicsTable().InsertVector(gjComType, gjName, CString(), const_cast<BYTE*>(gjDrawing),
                                                             gjDrawingLength, newGj) &&
      CAccessProject_GraphMapTable().Insert(newVq, newGj);
  if (!ok) scope.SetFailed();
  if (!scope.End() || !ok) return -1;
  // Written only after the commit, so a caller never sees ids of diagrams that were rolled back.
  vqText = IdText(newVq);
  gjText = IdText(newGj);
  return 0;
}

int Manage::GetPublicVectorData(int id, void*& buffer, long& length) {
  // Public and project diagrams share the number range above 10000000. Here such an id means the
  // public library, and GetVQVectorData is reached with library ids only, so the project is never
  // read.
  if (!CVectorIDRange::IsProjectID(id)) return GetVQVectorData(id, buffer, length);
  const Cursor row = PublicRow<CAccessPublicGj_VectorGraphTable>(id);
  if (!row) return 0;
  BYTE* bytes = nullptr;
  int size = 0;
  if (!row->GetBlob(GraphField::VectorGraph, bytes, size)) return 0;
  buffer = bytes;
  length = size;
  return 1;
}

int Manage::DelPublicComponent(int comId) {
  const std::unique_ptr<CProject_ParmValueTable> parms(CAccessPublicGj_ComponentsTable().GetComParmsDataSet(comId));
  // Text that does not start with a number becomes 0, which falls in the library range and so is
  // not deleted as a public diagram.
  const int vq = _wtoi(CComponentsContainer::GetParmValue(parms.get(), CComParmsSet_ParmName::VectorID).GetString());
  const int gj = _wtoi(CComponentsContainer::GetParmValue(parms.get(), CComParmsSet_ParmName::VectorID_Gj).GetString());
  const bool publicVq = CVectorIDRange::IsProjectID(vq);
  const bool publicGj = CVectorIDRange::IsProjectID(gj);
  if (!publicVq && !publicGj) return 1;
  library_detail::PublicGjTransaction scope;
  bool ok = true;
  // Ids 10000007 and 10000012 take this branch, and DelOneRow removes the links of the component
  // diagram. Ids 2001 and 10000012 take the other, where DelLink removes just that pair.
  if (publicVq) {
    ok = CAccessPublicGj_VectorGraphTable().DeleteVector_VectorID(vq) &&
         CAccessPublicGj_VectorGraphGraphicsTable().DeleteVector_VectorID(gj) &&
         CAccessPublicGj_GraphMapTable().DelOneRow(vq, gj);
  } else {
    // The library component diagram is shared; only this pair's link goes.
    ok = CAccessPublicGj_VectorGraphGraphicsTable().DeleteVector_VectorID(gj) &&
         CAccessPublicGj_GraphMapTable().DelLink(vq, gj);
  }
  if (!ok) scope.SetFailed();
  // Reads as (End() && ok) ? 1 : 0, so End also runs after a failed delete.
  return scope.End() && ok ? 1 : 0;
}
