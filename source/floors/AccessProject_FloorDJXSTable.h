// The project's lap-splice forms ("floordjxs"): one row per bar-diameter
// range with one form code per member kind; they hold for the whole project.
//
// Other code reads them as the lap-splice-form mini data set of one member
// type: a storage data set (version 1) with the fields id, zjfw (the range,
// two numbers joined by "-"), spvalue and szvalue (the form codes of the
// horizontal and of the vertical bars), handed out as a set, as its XML text
// (the value of the component parameter "DJXS") or as its packed buffer.
#pragma once

#include <string>

#include "CKT_StorageDataSet.h"
#include "CSQLDataSet.h"
#include "CString.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"
#include "MfcTypes.h"
#include "NDataModelDataSet.h"

#define KT_FLOORDJXS_COLUMNS(X)                   \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key) \
  X(zjfw, "zjfw", FieldType_Text, 0, 0)           \
  X(jc, "jc", FieldType_Integer, 0, 0)            \
  X(qsx, "qsx", FieldType_Integer, 0, 0)          \
  X(qsp, "qsp", FieldType_Integer, 0, 0)          \
  X(zhu, "zhu", FieldType_Integer, 0, 0)          \
  X(kjl, "kjl", FieldType_Integer, 0, 0)          \
  X(cl, "cl", FieldType_Integer, 0, 0)            \
  X(ban, "ban", FieldType_Integer, 0, 0)          \
  X(qt, "qt", FieldType_Integer, 0, 0)

class KT_EXPORT CProject_FloorDJXSTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CProject_FloorDJXSTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"floordjxs"};
    KT_COLUMNS(KT_FLOORDJXS_COLUMNS, _Index)
    // Fields of the mini data set only.
    static inline const CString sp_value{L"spvalue"};
    static inline const CString sz_value{L"szvalue"};
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

#define KT_FLOORDJXS_STATEMENTS(X) \
  X(kSelectDJXS, -1)               \
  X(kSelectAll, 0)

class KT_EXPORT CAccessProject_FloorDJXSTable : public CKTVQAccessTable {
 public:
  CAccessProject_FloorDJXSTable();
  ~CAccessProject_FloorDJXSTable() override;

  int TryUpdateTableField() override { return 1; }
  KT_STATEMENTS(CAccessProject_FloorDJXSTable, KT_FLOORDJXS_STATEMENTS)
  // 0 the select of every field; every other number empty text.
  static std::wstring GetSql(int n) { return PublishedSql(n); }
  // "select * from floordjxs": the read behind every mini data set.
  static const std::wstring& m_strSelectDJXS_SQL() { return Sql(kSelectDJXS); }

  // The whole table, attached; null without cursor.
  CProject_FloorDJXSTable* GetDataSet();
  int SaveDataSet(CSQLDataSet* dataSet);

  // A new, empty mini data set.
  static CKT_StorageDataSet* GetMiniDataSet();
  // The mini data set of a component type (flag nonzero: a wall's vertical
  // bars), sorted by id; null when it cannot be built.
  CKT_StorageDataSet* GetDataSet(int comType, int wallVertical);
  // The same for a rebar-component type code, in stored order; null for a
  // code without a column. The second argument is not read.
  CKT_StorageDataSet* GetDataSet_Gj(int comType, int unused);
  // The mini data set's XML text; 0 with the text untouched when there is none.
  int GetDJXS_Str(int comType, int wallVertical, CString& text);
  int GetDJXS_Str_Gj(int comType, int unused, CString& text);
  // The packed mini data set in a new[] buffer the caller frees with delete[].
  int GetDJXS_Buffer(int comType, int wallVertical, void*& buffer, unsigned long& length);
  // The form code of the first range lower <= diameter <= upper (both bounds
  // included) in the column of the code's category; 0 with the output
  // untouched when no range holds the diameter. The first argument is not read.
  int GetDJXS_ZJValue(int unused, int comType, const CString& diameter, CString& value);
  static CString GetDJXSListDta() { return CString(); }

 protected:
  // The mini data set with szvalue from the column (and spvalue from qsp
  // when the column is qsx, else from the same column).
  CKT_StorageDataSet* GetDataSet(const CString& column);
  CKT_StorageDataSet* GetJcData() { return GetDataSet(CProject_FloorDJXSTable::CFieldInfo::jc); }
  CKT_StorageDataSet* GetQiangData(int vertical);
  CKT_StorageDataSet* GetZhuData() { return GetDataSet(CProject_FloorDJXSTable::CFieldInfo::zhu); }
  CKT_StorageDataSet* GetBanData() { return GetDataSet(CProject_FloorDJXSTable::CFieldInfo::ban); }
  CKT_StorageDataSet* GetQtData(int comType);
  // Concealed columns in walls: qsx in both values.
  CKT_StorageDataSet* GetAnZhuData();

 private:
  CKT_StorageDataSet* CopyColumns(const CString& vertical, const CString& horizontal);
};

class KT_EXPORT CProjectFloorDjxsOpr {
 public:
  static NDataModelDataSet* GetDataSet(int comType, int wallVertical);
  static int GetDJXS_ZJValue(int unused, int comType, const CString& diameter, CString& value);
};
