// The system table "steeldiagram": the library of steel shapes, each with
// its library node, formula, default height, drawing (opaque bytes) and
// script formula.
#pragma once

#include <string>

#include "AccessSysDataTable.h"
#include "CSQLDataSet.h"
#include "CString.h"
#include "Collections.h"
#include "KTSQLTableCtrl.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"
#include "SysDataTable.h"
#include "TableSchema.h"

#define KT_STEELDIAGRAM_COLUMNS(X)                                 \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)                  \
  X(libid, "libid", FieldType_Integer, 0, 0)                       \
  X(formula, "formula", FieldType_Text, 0, 0)                      \
  X(defaultHeight, "defaultheight", FieldType_Integer, 0, 0)       \
  X(diagram, "diagram", FieldType_Text, 0, KtColumn_Blob)          \
  X(ScriptFormula, "scriptformula", FieldType_Text, 0, 0)

class KT_EXPORT CSysSteelDiagramTable : public CSysDataTable {
  DECLARE_DYNCREATE(CSysSteelDiagramTable)

 public:
  CSysSteelDiagramTable();
  ~CSysSteelDiagramTable() override;

  // Declares the six fields, the key id, the drawing as bytes and the table
  // name.
  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }

  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"steeldiagram"};
    // id_Idx 0 .. ScriptFormula_Idx 5.
    KT_COLUMNS(KT_STEELDIAGRAM_COLUMNS, _Idx)
  };

  struct KT_EXPORT CTableData {
    static inline const CString& table_name = CFieldInfo::table_name;
    static const int cur_version;
  };
};

#define KT_STEELDIAGRAM_STATEMENTS(X) \
  X(kSelectAll, 0)                    \
  X(kDiagramById, 1)                  \
  X(kSelectById, 2)                   \
  X(kSelectRange, 3)                  \
  X(kSelectByScript, 4)

class KT_EXPORT CAccessSysData_SteelDiagramTable : public CAccessSysDataTable {
 public:
  CAccessSysData_SteelDiagramTable();
  ~CAccessSysData_SteelDiagramTable() override;

  static int GetCurVersion() { return 1; }
  int TryUpdateTableField() override { return 1; }
  // 0 select of all fields; 1 the drawing of an id; 2 the row of an id; 3 the
  // rows of an id range; 4 the rows of a script formula.
  KT_STATEMENTS(CAccessSysData_SteelDiagramTable, KT_STEELDIAGRAM_STATEMENTS)
  static std::wstring GetSql(int n) { return BuildSql(n); }

  // Every row, in a new set the caller owns; null without the system
  // database or the statement.
  NDataModelDataSet* GetDataSet();
  // Declared and without rows, also while the system database is closed.
  NDataModelDataSet* GetEmptyDataSet();

  // Cursors the caller steps and deletes. 0 without the system database or
  // the statement; the id and text are bound.
  int GetAllRow_TableCtrl(CKTSQLTableCtrl*& ctrl);
  int GetTablcCtrl_Id(int id, CKTSQLTableCtrl*& ctrl);
  int GetTableCtrl_ScriptFormula(const CString& scriptformula, CKTSQLTableCtrl*& ctrl);

  // 1 with the drawing as a new[] buffer the caller frees with delete[]; 0
  // without a row (buffer and length untouched).
  int GetSteeldiagram(int id, void*& buffer, long& length);
  // Replaces the shape's drawing (the caller keeps its buffer). 1 when
  // written; 0 without the row or when the write fails.
  int SetSteeldiagram(int id, void* buffer, long length);

  // The shape's library node; -1 without a row.
  int GetLibid(int id);
  // 1 for a shape of the libraries 300 to 399, else 0.
  int IsGj(const CString& id);
  // Empty text without a row.
  CString GetFormula(int id);
  CString GetScriptFormula(int id);
  // 1 with the id of the first shape of the script formula; 0 without one
  // (id untouched).
  int GetID_ScriptFormula(const CString& scriptformula, int& id);

  // The shapes of a library node, in an attached set the caller owns; null
  // without the system database or when the read fails.
  NDataModelDataSet* GetSteeldiagramDataSet(int libid);
  // 1 with the row of the id in an attached set the caller owns; 0 (set
  // null) without the system database or when the read fails.
  int GetDataSet_VectorID(int id, CSQLDataSet*& dataSet);
  // The shapes from..to; null when the range holds none or without the
  // system database or the statement.
  NDataModelDataSet* GetSteelDiagramDataSet_Range(int from, int to);
  // The shapes of the ids, in an attached set the caller owns (without rows
  // for an empty list); null without the system database.
  NDataModelDataSet* GetSteelDiagramDataSet_Arr(CUIntArray& ids);
};
