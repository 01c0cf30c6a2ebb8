// Table "room": the rooms of the project, one row per room component, with
// the components and handles of its three finishes. "swlroom" of the second
// result set has the same layout and operations.
#pragma once

#include "CSQLDataSet.h"
#include "Collections.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"
#include "KtSpecialDataSetOpr.h"
#include "SQLConst.h"
#include "ktcommon.h"

// nqmcomid is a text column, unlike ldmcomid and tpcomid.
#define KT_ROOM_COLUMNS(X)                                \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)         \
  X(fjcomid, "fjcomid", FieldType_Integer, 0, 0)          \
  X(fjhandle, "fjhandle", FieldType_Text, 0, 0)           \
  X(fjname, "fjname", FieldType_Text, 0, 0)               \
  X(fjposition, "fjposition", FieldType_Text, 0, 0)       \
  X(floorid, "floorid", FieldType_Integer, 0, 0)          \
  X(floorshowid, "floorshowid", FieldType_Text, 0, 0)     \
  X(nqmcomid, "nqmcomid", FieldType_Text, 0, 0)           \
  X(nqmhandle, "nqmhandle", FieldType_Text, 0, 0)         \
  X(ldmcomid, "ldmcomid", FieldType_Integer, 0, 0)        \
  X(ldmhandle, "ldmhandle", FieldType_Text, 0, 0)         \
  X(tpcomid, "tpcomid", FieldType_Integer, 0, 0)          \
  X(tphandle, "tphandle", FieldType_Text, 0, 0)

class KT_EXPORT CProject_RoomTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CProject_RoomTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"room"};
    KT_COLUMNS(KT_ROOM_COLUMNS, _Idx)
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

#define KT_ROOM_STATEMENTS(X) \
  X(kDeleteAll, 0)            \
  X(kDeleteByFloors, 1)

// The operations both room accessors offer, each on its own table; the
// statements are not published.
template <typename Schema>
class CRoomAccess : public CKTVQAccessTable {
 public:
  KT_STATEMENTS(CRoomAccess, KT_ROOM_STATEMENTS)

  CSQLDataSet* GetDataSet() { return GetDataSetBySelect<Schema>(); }
  CSQLDataSet* GetEmptyDataSet() { return EmptyDataSet<Schema>(true, true); }
  int SaveDataSet(CSQLDataSet* dataSet) { return SaveSQLDataSet(dataSet); }
  int DeleteAllRow() {
    auto cursor = OpenCursor(Sql(kDeleteAll));
    return cursor ? cursor->Update() : 0;
  }
  int GetTable_MaxID(int& maxId) {
    return m_pConnect && m_pConnect->GetTable_ColMaxValue(Schema::CFieldInfo::id, Schema::CFieldInfo::table_name, maxId)
               ? 1
               : 0;
  }
  // Deletes the rooms of the floors; 1 when it ran (an empty list deletes
  // nothing).
  int DelResultFloor(CUIntArray& floorIds) {
    if (!m_pConnect) return 0;
    std::wstring sql;
    ktcommon::format(sql, Sql(kDeleteByFloors), GetIDArrStr(floorIds));
    auto cursor = OpenCursor(sql);
    return cursor ? cursor->Update() : 0;
  }

 protected:
  CRoomAccess() {
    m_pConnect = Connection(CKtDataBase::DB_Project);
    TryUpdateTableField();
  }
  int TryUpdateTableField() override { return 1; }
};

class KT_EXPORT CAccessProject_RoomTable : public CRoomAccess<CProject_RoomTable> {
 public:
  ~CAccessProject_RoomTable() override;
};


template <typename Schema>
std::wstring CRoomAccess<Schema>::BuildSql(int n) {
  using F = typename Schema::CFieldInfo;
  switch (n) {
    case kDeleteAll:
      return (CString(SQLConst::Delete) + SQLConst::From + F::table_name).str();
    case kDeleteByFloors:
      return (CString(SQLConst::Delete) + SQLConst::From + F::table_name + SQLConst::Where + F::floorid + SQLConst::In +
              L"(%s)")
          .str();
    default:
      return std::wstring();
  }
}
