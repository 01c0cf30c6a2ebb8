/*
 * Gathers named rebar vectors into a packed list kept in one cell of a diagram's row. An append
 * loads or creates the row, unpacks its list, adds an entry, packs the list again and writes the
 * row, all in one transaction. The drawing and entity info come from CProject_ManageVectorGraph
 * and are stored only when the row is created. The reading methods chain: GetDataSet_VectorID
 * fills a set from the cursor of GetTableCtrl_VectorID, and the append uses it to find a library
 * diagram's row.
 */
#include "AccessPublicGj_SysGangJinTable.h"

#include <climits>
#include <memory>

#include "KTSQLTableCtrl.h"
#include "KTVectorEntityInfo.h"
#include "LibrarySql.h"
#include "Project_ManageVectorGraph.h"
#include "VectorIdRange.h"

IMPLEMENT_DYNAMIC(CKTSysOwnGangJinVectorTable, CSQLDataSet)
IMPLEMENT_DYNAMIC(CKTGangJinVectorListDataSet, CKT_StorageDataSet)

namespace {

using Field = CKTSysOwnGangJinVectorTable::CFieldInfo;
using List = CKTGangJinVectorListDataSet::CFieldInfo;

// A buffer handed out by the library, freed as an array.
struct ArrayDelete {
  // Applying delete[] to a void pointer is undefined, so the bytes are cast back to their array
  // type first.
  void operator()(void* bytes) const { delete[] static_cast<BYTE*>(bytes); }
};
using Bytes = std::unique_ptr<void, ArrayDelete>;

}  // namespace

CAccessPublicGj_SysGangJinTable::CAccessPublicGj_SysGangJinTable() {
  m_pConnect = Connection(CKtDataBase::DB_PublicGj);
  TryUpdateTableField();
}

CAccessPublicGj_SysGangJinTable::~CAccessPublicGj_SysGangJinTable() = default;

std::wstring CAccessPublicGj_SysGangJinTable::BuildSql(int n) {
  if (n != kSelectByVectorMode) return std::wstring();
  return library_detail::SelectAllWhereSql<CKTSysOwnGangJinVectorTable>(
      library_detail::EqualsParam(Field::sVectorMode));
}

CKTSysOwnGangJinVectorTable* CAccessPublicGj_SysGangJinTable::GetDataSet() {
  return GetDataSetBySelect<CKTSysOwnGangJinVectorTable>();
}

int CAccessPublicGj_SysGangJinTable::SaveDataSet(CSQLDataSet* dataSet) { return SaveSQLDataSet(dataSet); }

int CAccessPublicGj_SysGangJinTable::GetNewMaxID() {
  int largest = 0;
  if (!m_pConnect || !m_pConnect->GetTable_ColMaxValue(Field::sID, Field::table_name, largest)) return 0;
  return largest;
}

int CAccessPublicGj_SysGangJinTable::GetTableCtrl_VectorID(int vectorMode, CKTSQLTableCtrl*& ctrl) {
  ctrl = nullptr;
  auto cursor = OpenCursor(Sql(kSelectByVectorMode));
  if (!cursor || !cursor->BindAsInterger(1, vectorMode)) return 0;
  return library_detail::HandOver(std::move(cursor), ctrl);
}

int CAccessPublicGj_SysGangJinTable::GetDataSet_VectorID(int vectorMode, CSQLDataSet*& dataSet) {
  if (!m_pConnect) return 0;
  dataSet = nullptr;
  auto set = std::make_unique<CKTSysOwnGangJinVectorTable>();
  set->InitFieldStr();
  m_pConnect->RegSQLCtrl(set.get());
  CKTSQLTableCtrl* raw = nullptr;
  // The result needs no check: on failure the pointer is null and the test below catches it.
  GetTableCtrl_VectorID(vectorMode, raw);
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  if (!cursor || !cursor->GetDataSet(set.get())) return 0;
  dataSet = set.release();
  return 1;
}

int CAccessPublicGj_SysGangJinTable::InsertVector2OwnGanJin(int comType, int vectorId, const CString& name,
                                                           void* const bytes, int length) {
  if (!m_pConnect || length < 0 || (length > 0 && !bytes)) return 0;
  CString diagramName;
  if (!CProject_ManageVectorGraph::GetVQVectorName(vectorId, diagramName)) return 0;
  // Only a library diagram's row can be found again by vectormode. Project rows store 0 there, so
  // no lookup is made and a new row is added.
  const bool library = CVectorIDRange::IsLibraryID(vectorId);
  // The ids below are the table's largest, read in the write's transaction.
  return InTransaction([&] {
    std::unique_ptr<CSQLDataSet> rows;
    if (library) {
      CSQLDataSet* loaded = nullptr;
      if (GetDataSet_VectorID(vectorId, loaded)) rows.reset(loaded);
    }
    if (!rows) {
      rows = std::make_unique<CKTSysOwnGangJinVectorTable>();
      rows->InitFieldStr();
      m_pConnect->RegSQLCtrl(rows.get());
    }
    // The list is read from and written back to row 1 of the set, whether that row was loaded or
    // has just been inserted.
    const int working = 1;
    // A row that already exists keeps the name, drawing and info stored when it was created.
    if (rows->GetRowCount() == 0) {
      void* drawing = nullptr;
      long drawingLength = 0;
      if (!CProject_ManageVectorGraph::GetVQVectorData(vectorId, drawing, drawingLength)) return 0;
      // Ownership is taken at once, so each later return frees the buffer.
      const Bytes drawingOwned(drawing);
      CKTVectorEntityInfo* rawInfo = nullptr;
      if (!CProject_ManageVectorGraph::GetVQVectorInfo(vectorId, rawInfo)) return 0;
      const std::unique_ptr<CKTVectorEntityInfo> info(rawInfo);
      unsigned char* infoBytes = nullptr;
      long infoLength = 0;
      if (!info->WriteToBuffer(infoBytes, infoLength)) return 0;
      const Bytes infoOwned(infoBytes);
      const int largest = GetNewMaxID();
      // An id above INT_MAX does not fit, and adding 1 would overflow.
      if (largest == INT_MAX) return 0;
      const int row = rows->InsertRow(0);
      if (!rows->SetAsInteger(Field::sID_Idx, row, largest + 1) ||
          !rows->SetAsInteger(Field::sComType_Idx, row, comType) ||
          !rows->SetAsInteger(Field::sVectorMode_Idx, row, library ? vectorId : 0) ||
          !rows->SetAsString(Field::sName_Idx, row, diagramName) ||
          !rows->SetBlob(Field::sVectorInfo_Idx, row, infoBytes, infoLength) ||
          !rows->SetBlob(Field::sVectorGraph_Idx, row, drawing, drawingLength)) {
        return 0;
      }
    }

    CKTGangJinVectorListDataSet list;
    list.InitFieldStr();
    BYTE* stored = nullptr;
    long storedLength = 0;
    if (!rows->GetBlob(Field::sGanJinVectorList_Idx, working, stored, storedLength)) return 0;
    const Bytes storedOwned(stored);
    // A new row has no list yet: with length 0 unpacking is skipped and the entry goes into an
    // empty list.
    if (storedLength > 0 && !list.Buffer2DataSet(stored, storedLength, 0)) return 0;

    const int entry = list.InsertRow(0);
    CString entryName;
    // When InsertRow gives 3 for the name A, the entry is called A(3), so the row number tells
    // repeated names apart.
    entryName.Format(L"%s(%d)", name.GetString(), entry);
    if (!list.SetAsInteger(List::sID_Idx, entry, GetNewMaxID()) || !list.SetAsString(List::sName_Idx, entry, entryName) ||
        !list.SetBlob(List::sGanJinVector_Idx, entry, bytes, length)) {
      return 0;
    }
    BYTE* packed = nullptr;
    long packedLength = 0;
    if (!list.DataSet2Buffer(packed, packedLength)) return 0;
    const Bytes packedOwned(packed);
    // The cell is replaced whole, with the earlier entries and the new one together.
    if (!rows->SetBlob(Field::sGanJinVectorList_Idx, working, packed, packedLength)) return 0;
    return rows->DoSqlUpdate() ? 1 : 0;
  });
}
