// The system table "gjsetup": the stirrup leg combinations with their
// combination type and diagram. The host may edit the rows and save them.
#pragma once

#include <string>

#include "AccessSysDataTable.h"
#include "CSQLDataSet.h"
#include "CString.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"
#include "SysDataTable.h"
#include "TableSchema.h"

// The diagram column is spelled "vertordiagramid" in this table.
#define KT_GJSETUP_COLUMNS(X)                                        \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)                    \
  X(gjtype, "gjtype", FieldType_Integer, 0, KtColumn_Key)            \
  X(combinedzs, "combinedzs", FieldType_Text, 0, 0)                  \
  X(combinedType, "combinedtype", FieldType_Text, 0, 0)              \
  X(VertorDiagramID, "vertordiagramid", FieldType_Integer, 0, 0)

class KT_EXPORT CSysGjSetUpTable : public CSysDataTable {
  DECLARE_DYNCREATE(CSysGjSetUpTable)

 public:
  CSysGjSetUpTable();
  ~CSysGjSetUpTable() override;

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }

  // Names and positions (id_Idx 0 to VertorDiagramID_Idx 4), valid from load.
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"gjsetup"};
    KT_COLUMNS(KT_GJSETUP_COLUMNS, _Idx)
  };
  struct KT_EXPORT CTableData {
    static inline const CString& table_name = CFieldInfo::table_name;
    static const int cur_version;
  };
};

// 0 every row, 1 the combination type of a combination text.
#define KT_SYS_GJSETUP_STATEMENTS(X) \
  X(kSelectAll, 0)                   \
  X(kSelectCombinedType, 1)

class KT_EXPORT CAccessSysData_GjSetUpTable : public CAccessSysDataTable {
 public:
  CAccessSysData_GjSetUpTable();
  ~CAccessSysData_GjSetUpTable() override;

  static int GetCurVersion() { return 1; }
  int TryUpdateTableField() override { return 1; }
  KT_STATEMENTS(CAccessSysData_GjSetUpTable, KT_SYS_GJSETUP_STATEMENTS)
  static std::wstring GetSql(int n) { return PublishedSql(n); }

  // Every row in a new set (the caller's), attached so that it can be saved;
  // null without connection or cursor.
  CSQLDataSet* GetDataSet();
  NDataModelDataSet* Get_GJSetup_DataSet() { return GetDataSet(); }
  // Writes the set's changed rows; 0 without connection or when the write
  // fails.
  int SaveDataSet(CSQLDataSet* ds);
  // The combination type of the first row with that combination text; empty
  // text when there is none.
  CString GetCombinedType(const CString& combinedzs);
};
