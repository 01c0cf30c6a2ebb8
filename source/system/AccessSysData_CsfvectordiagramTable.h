// The system table "csfvectordiagram": option diagrams of the parameters of
// modelled components. Each row is a stored drawing for one component type,
// parameter and rebar mode, with its display text, message, the parameter
// value it stands for and the option codes under which it applies.
//
// Option codes (`csflibcode`): "-1" for every option, or one or two groups
// joined by "&", each a list of codes joined by "|" ("c1|c2&c5|c6"). A term
// names the options chosen so far: "c1" or "c1&c5".
#pragma once

#include <string>

#include "AccessSysDataTable.h"
#include "CSQLDataSet.h"
#include "CString.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"
#include "SysDataTable.h"
#include "TableSchema.h"

#define KT_CSFVECTORDIAGRAM_COLUMNS(X)                                  \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)                       \
  X(comtype, "comtype", FieldType_Integer, 0, 0)                        \
  X(parmName, "parmname", FieldType_Text, 0, KtColumn_Key)              \
  X(gangjin_mode, "gangjin_mode", FieldType_Integer, 0, KtColumn_Key)   \
  X(valuevectorid, "valuevectorid", FieldType_Integer, 0, 0)            \
  X(csflibcode, "csflibcode", FieldType_Text, 0, 0)                     \
  X(viewtext, "viewtext", FieldType_Text, 0, 0)                         \
  X(VectorGraph, "vectorgraph", FieldType_Text, 0, KtColumn_Blob)       \
  X(Msg, "msg", FieldType_Text, 0, 0)

class KT_EXPORT CSysCsfvectordiagramTable : public CSysDataTable {
  DECLARE_DYNCREATE(CSysCsfvectordiagramTable)

 public:
  CSysCsfvectordiagramTable();
  ~CSysCsfvectordiagramTable() override;

  // Declares the nine fields, the key (id, parmname, gangjin_mode), the
  // drawing as bytes and the table name.
  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }

  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"csfvectordiagram"};
    // id_Idx 0 .. Msg_Idx 8.
    KT_COLUMNS(KT_CSFVECTORDIAGRAM_COLUMNS, _Idx)
  };

  struct KT_EXPORT CTableData {
    static inline const CString& table_name = CFieldInfo::table_name;
    static const int cur_version;
  };
};

#define KT_CSFVECTORDIAGRAM_STATEMENTS(X) \
  X(kSelectAll, 0)                        \
  X(kGraphByValue, 1)                     \
  X(kViewText, 2)                         \
  X(kMaxId, 3)                            \
  X(kInsert, 4)                           \
  X(kSelectByCode, 5)                     \
  X(kGraphById, 6)                        \
  X(kSelectByParm, 7)                     \
  X(kMsg, 8)

// Every read binds the project's rebar mode: rows of the other mode are never
// returned.
class KT_EXPORT CAccessSysData_CsfvectordiagramTable : public CAccessSysDataTable {
 public:
  CAccessSysData_CsfvectordiagramTable();
  ~CAccessSysData_CsfvectordiagramTable() override;

  static int GetCurVersion() { return 1; }
  int TryUpdateTableField() override { return 1; }
  // 0 select of all fields; 1 drawing by type, value and mode; 2 display
  // text and 8 message by value and mode; 3 largest id; 4 insert of all
  // fields; 5 rows of a type, parameter and mode whose code is the given one
  // or "-1", by id; 6 drawing by id and mode; 7 rows of a type, parameter and
  // mode.
  KT_STATEMENTS(CAccessSysData_CsfvectordiagramTable, KT_CSFVECTORDIAGRAM_STATEMENTS)
  static std::wstring GetSql(int n) { return BuildSql(n); }

  // Every row, in a set attached to the database (SaveDataSet writes it
  // back); null without the system database.
  NDataModelDataSet* GetDataSet();
  // Declared and without rows, also while the system database is closed.
  CSysCsfvectordiagramTable* GetEmptyDataSet();
  // Writes the set's inserted, changed and deleted rows; 0 without the
  // system database or when the write fails.
  int SaveDataSet(CSQLDataSet* dataSet);

  // A row with the next id (the largest plus 1, whatever its sign) and every
  // other column null: the new id, or -1 when nothing was written.
  int InsertCSFVector();
  // The diagrams of the project's mode whose whole code is csflibcode or
  // "-1", by id; null without the system database or the statement.
  NDataModelDataSet* GetCSFVectorDiagramDataSet(int comtype, const CString& parmname, const CString& csflibcode);
  // The diagrams of the project's mode that the term selects (the table is
  // not changed); null without the system database or the statement.
  NDataModelDataSet* GetTermDiagramDataSet(int comtype, const CString& parmname, const CString& term);

  // The drawing as a new[] buffer the caller frees with delete[]: nonzero
  // when read; 0 without a row (buffer and length untouched).
  int GetVectorGraph(int id, void*& buffer, int& length);
  int GetVectorGraph(int id, int unused, void*& buffer, int& length);
  int GetVectorGraph(int id, int unused, unsigned char*& buffer, int& length);
  int GetVectorGraph_VectorID(int comtype, int valuevectorid, void*& buffer, int& length);
  // Nonzero when read; 0 without a row (text untouched).
  int GetVectorName(int valuevectorid, CString& text);
  int GetMsg(int valuevectorid, CString& msg);

 protected:
  // The largest id (0 for an empty table); -1 without the statement.
  int GetMaxId();

 private:
  // The largest id into maxId (0 for an empty table); false without the
  // statement, where GetMaxId's -1 could also be a stored id.
  bool ReadMaxId(int& maxId);
};
