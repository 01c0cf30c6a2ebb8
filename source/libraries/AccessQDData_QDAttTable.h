// Table "qdatt" of the bill-of-quantities library: the characteristic
// templates of each bill item (display name, value, option list, check text,
// input mode, output flag), one row per characteristic. Its fields also
// declare the packed storage form of a bill item's characteristics.
#pragma once

#include <string>

#include "CKT_StorageDataSet.h"
#include "CSQLDataSet.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"

#define KT_QDATT_COLUMNS(X)                                     \
  X(m_id, "id", FieldType_Integer, 0, KtColumn_Key)             \
  X(m_qdnumber, "qdnumber", FieldType_Text, 0, 0)               \
  X(m_parmdisplayname, "parmdisplayname", FieldType_Text, 0, 0) \
  X(m_parmvalue, "parmvalue", FieldType_Text, 0, 0)             \
  X(m_listdata, "listdata", FieldType_Text, 0, 0)               \
  X(m_checkreg, "checkreg", FieldType_Text, 0, 0)               \
  X(m_inputmode, "inputmode", FieldType_Text, 0, 0)             \
  X(m_output1, "output1", FieldType_Integer, 0, 0)

class KT_EXPORT CQDAttTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CQDAttTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"qdatt"};
    static inline const CString& m_table_name = table_name;
    KT_COLUMNS(KT_QDATT_COLUMNS, _Idx)
  };

  int InitFieldStr() override { return InitFieldStr(static_cast<NDataModelDataSet*>(this)); }
  // Declares the qdatt fields on a packed set, with storage version 3.
  virtual int InitFieldStr(CKT_StorageDataSet* dataSet) {
    dataSet->SetVersionID(kStorageVersion);
    return InitFieldStr(static_cast<NDataModelDataSet*>(dataSet));
  }

  static constexpr int kStorageVersion = 3;

 private:
  // The eight fields, the key and the table name on any set.
  virtual int InitFieldStr(NDataModelDataSet* dataSet) {
    return KtDeclareColumns(*dataSet, CFieldInfo::Columns(), &CFieldInfo::table_name);
  }
};

#define KT_QDATT_STATEMENTS(X) X(kSelectByNumber, 1)

class KT_EXPORT CAccessQDData_QDAttTable : public CKTVQAccessTable {
 public:
  // Binds the library connection (null when the library is not open).
  CAccessQDData_QDAttTable();
  ~CAccessQDData_QDAttTable() override;

  int TryUpdateTableField() override { return 1; }
  // 1 the select of every field of one bill number.
  KT_STATEMENTS(CAccessQDData_QDAttTable, KT_QDATT_STATEMENTS)
  static std::wstring GetSQL(int n) { return PublishedSql(n); }

  // Every row, attached; null without the library or when the read fails.
  CQDAttTable* GetDataSet();
  // A declared set without rows, not attached; needs no library.
  CQDAttTable* GetEmptyDataSet();
  int SaveDataSet(CSQLDataSet* dataSet);

  // A new set of the bill number's templates, attached, owned by the caller:
  // 1; 0 and null when the read fails; 0 with the pointer untouched without
  // a connection.
  int GetDataSet_QDNumber(const CString& qdNumber, CSQLDataSet*& dataSet);
  // A new plain storage set (version 3) with the qdatt fields: the packed
  // form of a bill item's characteristics. Owned by the caller.
  static CKT_StorageDataSet* GetEmptyDataSet_Storage();
};
