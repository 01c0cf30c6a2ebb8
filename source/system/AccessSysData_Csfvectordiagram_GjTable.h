// The system table "csfvectordiagram_gj": option diagrams of the parameters
// of rebar components, as "csfvectordiagram" but without a rebar mode.
#pragma once

#include <string>

#include "AccessSysDataTable.h"
#include "CSQLDataSet.h"
#include "CString.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"
#include "SysDataTable.h"
#include "TableSchema.h"

#define KT_CSFVECTORDIAGRAM_GJ_COLUMNS(X)                             \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)                     \
  X(comtype, "comtype", FieldType_Integer, 0, 0)                      \
  X(parmName, "parmname", FieldType_Text, 0, 0)                       \
  X(valuevectorid, "valuevectorid", FieldType_Integer, 0, 0)          \
  X(csflibcode, "csflibcode", FieldType_Text, 0, 0)                   \
  X(viewtext, "viewtext", FieldType_Text, 0, 0)                       \
  X(VectorGraph, "vectorgraph", FieldType_Text, 0, KtColumn_Blob)     \
  X(Msg, "msg", FieldType_Text, 0, 0)

class KT_EXPORT CSysCsfvectordiagram_GjTable : public CSysDataTable {
  DECLARE_DYNCREATE(CSysCsfvectordiagram_GjTable)

 public:
  CSysCsfvectordiagram_GjTable();
  ~CSysCsfvectordiagram_GjTable() override;

  // Declares the eight fields, the key id, the drawing as bytes and the
  // table name.
  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }

  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"csfvectordiagram_gj"};
    // The eight columns: id_Idx 0, comtype_Idx 1, parmName_Idx 2,
    // valuevectorid_Idx 3 .. Msg_Idx 7.
    KT_COLUMNS(KT_CSFVECTORDIAGRAM_GJ_COLUMNS, _Idx)
    // The rebar-mode column of "csfvectordiagram", which this table does not
    // have; its position stays 3 (gangjin_mode_Idx equals valuevectorid_Idx).
    static inline const CString gangjin_mode{L"gangjin_mode"};
    enum : int { gangjin_mode_Idx = 3 };
  };

  struct KT_EXPORT CTableData {
    static inline const CString& table_name = CFieldInfo::table_name;
    static const int cur_version;
  };
};

#define KT_CSFVECTORDIAGRAM_GJ_STATEMENTS(X) \
  X(kSelectAll, 0)                           \
  X(kMaxId, 3)                               \
  X(kInsert, 4)                              \
  X(kSelectByCode, 5)                        \
  X(kGraphById, 6)                           \
  X(kSelectByParm, 7)

class KT_EXPORT CAccessSysData_Csfvectordiagram_GjTable : public CAccessSysDataTable {
 public:
  CAccessSysData_Csfvectordiagram_GjTable();
  ~CAccessSysData_Csfvectordiagram_GjTable() override;

  static int GetCurVersion() { return 1; }
  int TryUpdateTableField() override { return 1; }
  // 0 select of all fields; 3 largest id; 4 insert of all fields; 5 rows of a
  // type and parameter whose code is the given one or "-1", by id; 6 drawing
  // by id; 7 rows of a type and parameter. 1 and 2 give empty text.
  KT_STATEMENTS(CAccessSysData_Csfvectordiagram_GjTable, KT_CSFVECTORDIAGRAM_GJ_STATEMENTS)
  static std::wstring GetSql(int n) { return BuildSql(n); }

  // Every row, in a set attached to the database (SaveDataSet writes it
  // back); null without the system database.
  NDataModelDataSet* GetDataSet();
  // Declared and without rows, also while the system database is closed.
  CSysCsfvectordiagram_GjTable* GetEmptyDataSet();
  // Writes the set's inserted, changed and deleted rows; 0 without the
  // system database or when the write fails.
  int SaveDataSet(CSQLDataSet* dataSet);

  // A row with the next id (the largest plus 1, whatever its sign) and every
  // other column null: the new id, or -1 when nothing was written.
  int InsertCSFVector();
  // The diagrams whose whole code is csflibcode or "-1", by id; for the code
  // "-1" every diagram of the type and parameter. Null without the system
  // database or the statement.
  NDataModelDataSet* GetCSFVectorDiagramDataSet(int comtype, const CString& parmname, const CString& csflibcode);
  // The diagrams that the term selects (the table is not changed); null
  // without the system database or the statement.
  NDataModelDataSet* GetTermDiagramDataSet(int comtype, const CString& parmname, const CString& term);

  // The drawing as a new[] buffer the caller frees with delete[]: nonzero
  // when read; 0 without a row (buffer and length untouched).
  int GetVectorGraph(int id, void*& buffer, int& length);
  int GetVectorGraph(int id, int unused, void*& buffer, int& length);
  int GetVectorGraph(int id, int unused, unsigned char*& buffer, int& length);

 protected:
  // The largest id (0 for an empty table); -1 without the statement.
  int GetMaxId();

 private:
  // The largest id into maxId (0 for an empty table); false without the
  // statement, where GetMaxId's -1 could also be a stored id.
  bool ReadMaxId(int& maxId);
};

// The option diagrams of rebar components without an accessor object.
class KT_EXPORT CSysDataCsfvectordiagramGjOpr {
 public:
  CSysDataCsfvectordiagramGjOpr() = default;
  ~CSysDataCsfvectordiagramGjOpr() = default;

  static NDataModelDataSet* GetTermDiagramDataSet(int comtype, const CString& parmname, const CString& term) {
    return CAccessSysData_Csfvectordiagram_GjTable().GetTermDiagramDataSet(comtype, parmname, term);
  }
  static NDataModelDataSet* GetCSFVectorDiagramDataSet(int comtype, const CString& parmname,
                                                       const CString& csflibcode) {
    return CAccessSysData_Csfvectordiagram_GjTable().GetCSFVectorDiagramDataSet(comtype, parmname, csflibcode);
  }
  static int GetVectorGraph(int id, int unused, unsigned char*& buffer, int& length) {
    return CAccessSysData_Csfvectordiagram_GjTable().GetVectorGraph(id, unused, buffer, length);
  }
  static int GetVectorGraph(int id, int unused, void*& buffer, int& length) {
    return CAccessSysData_Csfvectordiagram_GjTable().GetVectorGraph(id, unused, buffer, length);
  }
  static int GetVectorGraph(int id, void*& buffer, int& length) {
    return CAccessSysData_Csfvectordiagram_GjTable().GetVectorGraph(id, buffer, length);
  }
};
