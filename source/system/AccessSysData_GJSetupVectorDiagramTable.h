// The system table "gjsetupvectordiagram": the diagram of each stirrup leg
// combination and combination type. The library only reads it.
#pragma once

#include <string>

#include "AccessSysDataTable.h"
#include "CString.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"
#include "SysDataTable.h"
#include "TableSchema.h"

#define KT_GJSETUPVECTORDIAGRAM_COLUMNS(X)                            \
  X(gjtype, "gjtype", FieldType_Integer, 0, KtColumn_Key)             \
  X(combinedzs, "combinedzs", FieldType_Text, 0, KtColumn_Key)        \
  X(combinedType, "combinedtype", FieldType_Text, 0, KtColumn_Key)    \
  X(VertorDiagramID, "vectordiagramid", FieldType_Integer, 0, 0)

class KT_EXPORT CSysGJSetupVectorDiagramTable : public CSysDataTable {
  DECLARE_DYNCREATE(CSysGJSetupVectorDiagramTable)

 public:
  CSysGJSetupVectorDiagramTable();
  ~CSysGJSetupVectorDiagramTable() override;

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }

  // Names and positions of the four columns (gjtype_Idx 0 to
  // VertorDiagramID_Idx 3), valid from load; and the name "id" of the
  // combination rows, which is no column here (id_Idx stays 0).
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"gjsetupvectordiagram"};
    static inline const CString id{L"id"};
    enum : int { id_Idx = 0 };
    KT_COLUMNS(KT_GJSETUPVECTORDIAGRAM_COLUMNS, _Idx)
  };
  struct KT_EXPORT CTableData {
    static inline const CString& table_name = CFieldInfo::table_name;
    static const int cur_version;
  };
};

// 0 every row in the order of type, combination and combination type; 1 the
// diagram of a combination and combination type.
#define KT_SYS_GJSETUPVECTORDIAGRAM_STATEMENTS(X) \
  X(kSelectAll, 0)                                \
  X(kSelectDiagram, 1)

class KT_EXPORT CAccessSysData_GJSetupVectorDiagramTable : public CAccessSysDataTable {
 public:
  CAccessSysData_GJSetupVectorDiagramTable();
  ~CAccessSysData_GJSetupVectorDiagramTable() override;

  static int GetCurVersion() { return 1; }
  int TryUpdateTableField() override { return 1; }
  KT_STATEMENTS(CAccessSysData_GJSetupVectorDiagramTable, KT_SYS_GJSETUPVECTORDIAGRAM_STATEMENTS)
  static std::wstring GetSql(int n) { return PublishedSql(n); }

  // Every row in a new set (the caller's); null without connection or cursor.
  NDataModelDataSet* GetDataSet();
  // The diagram id of the pair; -1 when there is none.
  int Get_GJGBVectorDiagramID(const CString& combinedzs, const CString& combinedtype);
};
