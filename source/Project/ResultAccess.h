// The operations the two calculation-result accessors ("result" and
// "swlresult") share, written once over the schema and the accessor's own
// statement list (kSelectByComponent, kSelectByFloorType, kDeleteAll,
// kDeleteByFloorTypes).
#pragma once

#include <memory>

#include "AccessProject_ProjectInfoTable.h"
#include "CSQLDataSet.h"
#include "Collections.h"
#include "KTSQLTableCtrl.h"
#include "KTVQAccessTable.h"
#include "KtSpecialDataSetOpr.h"
#include "ResultListing.h"
#include "ResultReport.h"
#include "ktcommon.h"

template <typename Schema, typename Self>
class CResultAccess : public CKTVQAccessTable {
 public:
  CSQLDataSet* GetDataSet() { return GetDataSetBySelect<Schema>(); }
  CSQLDataSet* GetEmptyDataSet() { return EmptyDataSet<Schema>(true, true); }
  int SaveDataSet(CSQLDataSet* dataSet) { return SaveSQLDataSet(dataSet); }
  int GetTable_MaxID(int& maxId) {
    return m_pConnect && m_pConnect->GetTable_ColMaxValue(Schema::CFieldInfo::id, Schema::CFieldInfo::table_name, maxId)
               ? 1
               : 0;
  }
  int DeleteAllRow() {
    auto cursor = OpenCursor(Self::Sql(Self::kDeleteAll));
    return cursor ? cursor->Update() : 0;
  }

  // Cursors the caller steps and deletes; 0 when none opens.
  int GetCalResult_TableCtrl(int comId, CKTSQLTableCtrl*& tableCtrl) {
    auto cursor = OpenCursor(Self::Sql(Self::kSelectByComponent));
    if (!cursor) return 0;
    cursor->BindAsInterger(1, comId);
    tableCtrl = cursor.release();
    return 1;
  }
  int GetTableCtrl_FloorComType(int floorId, int comType, CKTSQLTableCtrl*& tableCtrl) {
    auto cursor = OpenCursor(Self::Sql(Self::kSelectByFloorType));
    if (!cursor) return 0;
    cursor->BindAsInterger(1, comType);
    cursor->BindAsInterger(2, floorId);
    tableCtrl = cursor.release();
    return 1;
  }
  // A new unattached set of the floor's rows of the type, owned by the
  // caller; 0 when the statement does not open or the read fails (the out
  // pointer then stays as it was).
  int GetDataSet_FloorComType(int floorId, int comType, CSQLDataSet*& dataSet) {
    CKTSQLTableCtrl* raw = nullptr;
    if (!GetTableCtrl_FloorComType(floorId, comType, raw)) return 0;
    return resultreport::FillFromCursor<Schema>(std::unique_ptr<CKTSQLTableCtrl>(raw), dataSet);
  }
  // The result lines of the drawing entity as text: 1 when a row of the
  // handle was found; the text stays as it was without a cursor.
  int GetCalResult(int comId, const CString& cadHandle, CString& text) {
    CKTSQLTableCtrl* raw = nullptr;
    if (!GetCalResult_TableCtrl(comId, raw)) return 0;
    std::unique_ptr<CKTSQLTableCtrl> rows(raw);
    int qdMode = 1;
    CAccessProject_ProjectInfoTable().GetProjectQDMode(qdMode);
    return resultlisting::ListRows(*rows, cadHandle, qdMode, text) ? 1 : 0;
  }
  // Deletes the rows of the components of the member types on the floors;
  // 1 when it ran (an empty list deletes nothing).
  int DelResultFloor_ComType(CUIntArray& floorIds, CUIntArray& comTypes) {
    if (!m_pConnect) return 0;
    std::wstring sql;
    ktcommon::format(sql, Self::Sql(Self::kDeleteByFloorTypes), GetIDArrStr(comTypes), GetIDArrStr(floorIds));
    auto cursor = OpenCursor(sql);
    return cursor ? cursor->Update() : 0;
  }

 protected:
  CResultAccess() {
    m_pConnect = Connection(CKtDataBase::DB_Project);
    TryUpdateTableField();
  }
  int TryUpdateTableField() override { return 1; }
  // A cursor handed to the caller.
  int HandOver(std::unique_ptr<CKTSQLTableCtrl> cursor, CKTSQLTableCtrl*& tableCtrl) {
    if (!cursor) return 0;
    tableCtrl = cursor.release();
    return 1;
  }
};
