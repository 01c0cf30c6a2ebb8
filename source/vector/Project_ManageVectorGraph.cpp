/*
 * Routes diagram reads, writes and deletes by id: an id in the project range goes to the project's
 * tables, any other to the system library's. A VQ diagram and its GJ diagram are separate rows
 * joined by a map table, which the id-mapping methods query and which answers -1 when there is no
 * link. Inserting a pair, or deleting one with its links, touches several tables and therefore
 * runs inside one project transaction. Entity models are stored as bytes beside the VQ drawing.
 */
#include "Project_ManageVectorGraph.h"

#include <climits>
#include <memory>

#include "AccessProject_GraphMapTable.h"
#include "AccessProject_VectorGraphGraphicsTable.h"
#include "AccessProject_VectorGraphTable.h"
#include "AccessSysData_GraphMapTable.h"
#include "AccessSysData_VectorGraphTable.h"
#include "AccessSysData_VectorGraph_GraphicsTable.h"
#include "CMemFile.h"
#include "Collections.h"
#include "ConnectManager.h"
#include "KTSQLTableCtrl.h"
#include "KTVectorEntityInfo.h"
#include "KtMfcFun.h"
#include "ProjectConnectTransaction.h"
#include "UIMessageBox.h"
#include "VectorGraphRows.h"
#include "WinCrt.h"

namespace {

using Manage = CProject_ManageVectorGraph;
using SysGraph = CAccessSysData_VectorGraphTable;
using SysGraphics = CAccessSysData_VectorGraph_GraphicsTable;
using SysMap = CAccessSysData_GraphMapTable;
using ProjGraph = CAccessProject_VectorGraphTable;
using ProjGraphics = CAccessProject_VectorGraphGraphicsTable;
using ProjMap = CAccessProject_GraphMapTable;
using Cursor = std::unique_ptr<CKTSQLTableCtrl>;

constexpr wchar_t kNoDiagram[] = L"没有对应的图形!";
// The kind that asks GetVectorID for the GJ id; any other value asks for the VQ id.
constexpr int kRebarKind = 1;

bool IsProject(int id) { return CVectorIDRange::IsProjectID(id); }

CString IdText(int id) {
  CString text;
  text.Format(L"%d", id);
  return text;
}

// The diagram's accessor cursor, owned here.
template <typename Access>
int OpenById(int id, Cursor& cursor) {
  Access access;
  CKTSQLTableCtrl* opened = nullptr;
  const int prepared = access.GetTableCtrl_VectorID(id, opened);
  // Takes ownership before the result is tested, so a cursor handed out by a failed call is freed
  // too.
  cursor.reset(opened);
  return prepared && cursor ? 1 : 0;
}

// Gives null when there is no connection or the statement cannot be prepared; callers test for
// that before binding.
Cursor Prepare(CConnect_sqlite* connection, const std::wstring& sql) {
  CKTSQLTableCtrl* cursor = nullptr;
  if (!connection || !connection->GetSQLTableCtrl(CString(sql), cursor)) return nullptr;
  return Cursor(cursor);
}

}  // namespace

// ---- Routed reads and writes

int Manage::GetVQVectorData(int id, void*& buffer, long& length) {
  if (IsProject(id)) return ProjGraph().GetVectorGraph_VectorID(id, buffer, length);
  return SysGraph().GetVectorGraph_VectorID(id, buffer, length);
}

int Manage::GetGJVectorData(int id, void*& buffer, long& length) {
  if (IsProject(id)) return ProjGraphics().GetVectorGraph_VectorID(id, buffer, length);
  return SysGraphics().GetVectorGraph_VectorID(id, buffer, length);
}

// A library id reports 1 although nothing is stored, so callers can pass either sort of id without
// treating the skip as an error.
int Manage::SetVQVectorData(int id, void* buffer, long length) {
  // Library drawings are not the project's to change.
  if (!IsProject(id)) return 1;
  return ProjGraph().SetVectorGraph_VectorID(id, buffer, length) ? 1 : 0;
}

int Manage::SetGJVectorData(int id, void* buffer, long length) {
  if (!IsProject(id)) return 1;
  return ProjGraphics().SetVectorGraph_VectorID(id, buffer, length) ? 1 : 0;
}

int Manage::GetVQVectorName(int id, CString& name) {
  if (IsProject(id)) return ProjGraph().GetVectorName_VectorID(id, name);
  return SysGraph().GetVectorName_VectorID(id, name);
}

int Manage::GetGJVectorName(int id, CString& name) {
  if (IsProject(id)) return ProjGraphics().GetVectorName_VectorID(id, name);
  return SysGraphics().GetVectorName_VectorID(id, name);
}

int Manage::GetVQVectorBzInfo(int id, CString& bz) {
  if (IsProject(id)) return ProjGraph().GetVectorBz_VectorID(id, bz);
  return SysGraph().GetVectorBz_VectorID(id, bz);
}

// Removes the diagram through its own table's accessor only; DelVector_AllInfo is the one that
// also removes links and linked GJ diagrams. Unlike the drawing setters, this does not skip
// library ids.
int Manage::DeleteVQVectorID(int id) {
  if (IsProject(id)) return ProjGraph().DeleteVector_VectorID(id);
  return SysGraph().DeleteVector_VectorID(id);
}

int Manage::DeleteGJVectorID(int id) {
  if (IsProject(id)) return ProjGraphics().DeleteVector_VectorID(id);
  return SysGraphics().DeleteVector_VectorID(id);
}

int Manage::GetOwnGangjinInfo(int id, void*& buffer, long& length) {
  if (IsProject(id)) return ProjGraphics().GetOwnGangJinVector_VectorID(id, buffer, length);
  return SysGraphics().GetOwnGangJinVector_VectorID(id, buffer, length);
}

// Library ids are written here, to the system table, where SetGJVectorData would skip them.
int Manage::SetOwnGangJinInfo(int id, void* buffer, int length) {
  if (IsProject(id)) return ProjGraphics().SetOwnGangJinVector_VectorID(id, buffer, length);
  return SysGraphics().SetOwnGangJinVector_VectorID(id, buffer, length);
}

// gjId is overwritten even on failure: with no link the caller gets 0 and a gjId of -1.
int Manage::GetGraphicsVector(int vqId, int& gjId) {
  gjId = IsProject(vqId) ? ProjMap().GetGraphicsVectorID(vqId) : SysMap().GetGraphicsVectorID(vqId);
  return gjId != -1 ? 1 : 0;
}

int Manage::FindGJVectorList(const int& gjId, CString& list) {
  if (IsProject(gjId)) return ProjMap().FindGJVectorList(gjId, list);
  return SysMap().FindGJVectorList(gjId, list);
}

int Manage::GJVectorID2VQVectorID(int gjId) {
  if (IsProject(gjId)) return ProjMap().GetVQVectorID(gjId);
  return SysMap().GetVQVectorID(gjId);
}

// An existence test: the text is read only to see whether the lookup succeeds, then dropped.
int Manage::FindGraphVector(const int& id) {
  CString bz;
  if (IsProject(id)) return ProjGraph().GetVectorBz_VectorID(id, bz) ? 1 : 0;
  return SysGraph().GetVectorBz_VectorID(id, bz) ? 1 : 0;
}

int Manage::FindGraphicsGraphVector(const int& id) {
  CString name;
  if (IsProject(id)) return ProjGraphics().GetVectorName_VectorID(id, name) ? 1 : 0;
  return SysGraphics().GetVectorName_VectorID(id, name) ? 1 : 0;
}

// Returns 1 once the query is prepared, even if no row or value is found. comType is then
// unchanged, so the caller should set a default first.
int Manage::GetVectorComType(int id, int& comType) {
  Cursor cursor;
  const int prepared = IsProject(id) ? OpenById<ProjGraph>(id, cursor) : OpenById<SysGraph>(id, cursor);
  if (!prepared) return 0;
  int value = 0;
  if (cursor->TableNextRow() && cursor->GetAsInterger(CSysVectorGraphTable::CFieldInfo::comtype, value)) {
    comType = value;
  }
  return 1;
}

// ---- Copies into the project

int Manage::InsertVector2Project(int comType, const CString& name, CMemFile* drawing, void* info, long infoLength,
                                 const CString& bz, int& vqId, int& gjId) {
  if (!drawing) return 0;
  // Length and ownership are read while the file still holds its buffer, before Detach takes it
  // away.
  const ULONGLONG size = drawing->GetLength();
  // A file attached to its owner's bytes hands them back on Detach: they stay
  // the owner's. Bytes the file allocated are this operation's to free.
  const bool ownsBytes = !drawing->IsReadOnly();
  BYTE* detached = drawing->Detach();
  // Null for borrowed bytes, so nothing is freed then. Otherwise the buffer is released on each
  // return below, including the refusal of a size that does not fit a long.
  const std::unique_ptr<BYTE[]> owned(ownsBytes ? detached : nullptr);
  if (size > static_cast<ULONGLONG>(LONG_MAX)) return 0;
  const long length = static_cast<long>(size);

  CProjectConnectTransaction scope;
  int newVq = 0;
  int newGj = 0;
  // The same drawing goes into both tables, while info goes only with the VQ row. The link comes
  // last because it needs both new ids, and the first failure stops the chain.
  const bool ok = ProjGraph().InsertVector(comType, name, bz, detached, length, info, infoLength, newVq) &&
                  ProjGraphics().InsertVector(comType, name, bz, detached, length, newGj) &&
                  ProjMap().Insert(newVq, newGj);
  if (!ok) scope.SetFailed();
  // End stands first so that it runs even when an insert failed. The caller's ids are set only
  // after it succeeds.
  if (!scope.End() || !ok) return 0;
  vqId = newVq;
  gjId = newGj;
  return 1;
}

// ---- Id mapping

CString Manage::GetVectorID(int kind, CString id) {
  // The last two characters are tested below, so a trailing blank would change the outcome: an id
  // ending in "60 " would be read as 0 instead of 60.
  id.Trim();
  const int n = _wtoi(id.GetString());
  if (IsProject(n)) {
    ProjMap map;
    const int other = kind == kRebarKind ? map.GetGraphicsVectorID(n) : map.GetVQVectorID(n);
    // A project id without a link comes back as itself, not as -1.
    return other == -1 ? id : IdText(other);
  }
  // For library ids the last two digits decide which side the id is on: 00 to 50 is a VQ id, 51 to
  // 99 a GJ id. One ending in 10 is looked up for kind 1 and returned as is for other kinds; one
  // ending in 60 the other way round. A failed lookup here yields "-1".
  const bool namesComponentDiagram = _wtoi(id.Right(2).GetString()) <= 50;
  if (namesComponentDiagram) return kind == kRebarKind ? IdText(SysMap().GetGraphicsVectorID(n)) : id;
  return kind == kRebarKind ? id : IdText(SysMap().GetVQVectorID(n));
}

int Manage::GetVectorID(int kind, int id) { return _wtoi(GetVectorID(kind, IdText(id)).GetString()); }

// Project ids match only when equal, library ids when they map to the same VQ id, and a mixed pair
// never matches.
int Manage::HaveSameJm(int a, int b) {
  if (IsProject(a) != IsProject(b)) return 0;
  if (IsProject(a)) return a == b ? 1 : 0;
  SysMap map;
  const int vqA = map.GetVQVectorID(a);
  const int vqB = map.GetVQVectorID(b);
  // Without this test two unlinked ids would compare equal as -1 and count as the same. If only
  // one is unlinked, the comparison below gives 0 without a message.
  if (vqA == -1 && vqB == -1) {
    UIFunction::KTMessageBox(kNoDiagram, L"", 0);
    return 0;
  }
  return vqA == vqB ? 1 : 0;
}

int Manage::DelVector_AllInfo(int vqId) {
  CString list;
  // The GJ ids are read first because they come from the links that are deleted below.
  if (!ProjMap().GetGJVectorList_VQVectorID(vqId, list)) return 0;
  CStringArray pieces;
  KtMfc::Fun::SplitCString(list, pieces, L';');

  // Every delete is prepared before the first one runs.
  CConnect_sqlite* project = CConnectManager::Instance()->GetConnectCtrl(CKtDataBase::DB_Project);
  // The statement texts come from the system accessors, but they are prepared on the project
  // connection and so act on the project database.
  const Cursor links = Prepare(project, SysMap::Sql(SysMap::kDeleteVectorIndex));
  const Cursor component = Prepare(project, SysGraph::Sql(SysGraph::kDeleteVectorID));
  const Cursor rebar = Prepare(project, SysGraphics::Sql(SysGraphics::kDeleteVectorID));
  if (!links || !component || !rebar) return 0;

  CProjectConnectTransaction scope;
  bool ok = links->BindAsString(1, IdText(vqId)) && links->Update();
  // Library diagrams belong to the system database: the project never
  // deletes them, only its links to them.
  if (ok && IsProject(vqId)) ok = component->BindAsInterger(1, vqId) && component->Update();
  // Library GJ diagrams in the list are passed over, and the first failed delete ends the loop. An
  // empty list still leaves the links deleted.
  for (int i = 0; ok && i < pieces.GetSize(); ++i) {
    const int gjId = _wtoi(pieces[i].GetString());
    if (IsProject(gjId)) ok = rebar->BindAsInterger(1, gjId) && rebar->Update();
  }
  if (!ok) scope.SetFailed();
  return scope.End() && ok ? 1 : 0;
}

// The ranges are inclusive, do not overlap and cover 50901 to 50950; other ids give -1. For
// example, 50913 gives 53621 and 50924 gives 53632. The result cannot be mapped back, since 50925
// and 50938 both give 53651.
int Manage::GetCtVectorID(const int& id) {
  // Ranges of pile-cap rebar diagrams and the offset to their drawings.
  static const struct {
    int first, last, offset;
  } kRanges[] = {
      {50901, 50912, 53601 - 50901}, {50913, 50924, 53621 - 50913}, {50925, 50937, 53651 - 50925},
      {50938, 50939, 53651 - 50938}, {50940, 50941, 53664 - 50940}, {50942, 50950, 53655 - 50942},
  };
  for (const auto& range : kRanges) {
    if (id >= range.first && id <= range.last) return id + range.offset;
  }
  return -1;
}

// ---- Entity models

int Manage::SetVQVectorInfo(int vqId, CKTVectorEntityInfo* info) {
  // A library id is refused with 0 here, whereas SetVQVectorData answers 1 for it.
  if (!info || !IsProject(vqId)) return 0;
  unsigned char* written = nullptr;
  long length = 0;
  if (!info->WriteToBuffer(written, length)) return 0;
  // WriteToBuffer leaves the array to this method, which keeps it alive through the store call and
  // then frees it.
  const std::unique_ptr<unsigned char[]> bytes(written);
  return ProjGraph().SetVectorInfo_VectorID(vqId, bytes.get(), length) ? 1 : 0;
}

// On 1 the caller owns the model in info; on 0 info is null.
int Manage::GetVQVectorInfo(int vqId, CKTVectorEntityInfo*& info) {
  info = nullptr;
  CKTSQLTableCtrl* opened = nullptr;
  const int prepared = IsProject(vqId) ? ProjGraph().GetVectorDrawInfo_Table(vqId, opened)
                                       : SysGraph().GetVectorDrawInfo_Table(vqId, opened);
  const Cursor cursor(opened);
  if (!prepared || !cursor || !cursor->TableNextRow()) return 0;
  const BYTE* bytes = nullptr;
  int length = 0;
  if (!cursor->GetAsBlob(0, bytes, length)) return 0;
  auto model = std::make_unique<CKTVectorEntityInfo>();
  // A diagram stored without entity info is an empty model; bytes that do not
  // read as one are refused.
  if (length > 0 && !model->ReadFromBuffer(const_cast<BYTE*>(bytes), length)) return 0;
  info = model.release();
  return 1;
}

int Manage::SetVQVectorName(int id, CString name) {
  using Field = CSysVectorGraphTable::CFieldInfo;
  // The whole row set is loaded, searched from row 1 for the id, changed in one field and saved
  // back to the side it came from. Library names are changed too, and an id that is not found
  // gives 0 without saving.
  std::unique_ptr<CSysVectorGraphTable> rows(IsProject(id) ? ProjGraph().GetDataSet() : SysGraph().GetDataSet());
  if (!rows) return 0;
  for (int row = 1; row <= rows->GetRowCount(); ++row) {
    if (rows->GetAsInteger(Field::VectorIndex_Idx, row) != id) continue;
    if (!rows->SetAsString(Field::VectorGraphName_Idx, row, name)) return 0;
    return (IsProject(id) ? ProjGraph().SaveDataSet(rows.get()) : SysGraph().SaveDataSet(rows.get())) ? 1 : 0;
  }
  return 0;
}
