// Table "sysownganjinvector" of the public component library: named rebar
// vectors gathered per diagram. A row holds a diagram's name, drawing and
// entity info, its library id (vectormode; 0 for a project diagram) and the
// packed list of its named rebar vectors.
#pragma once

#include <string>

#include "CKT_StorageDataSet.h"
#include "CSQLDataSet.h"
#include "CString.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"
#include "TableSchema.h"

class CKTSQLTableCtrl;

#define KT_SYSOWNGANJINVECTOR_COLUMNS(X)                                   \
  X(sID, "id", FieldType_Integer, 0, KtColumn_Key)                         \
  X(sComType, "comtype", FieldType_Integer, 0, 0)                          \
  X(sVectorMode, "vectormode", FieldType_Integer, 0, 0)                    \
  X(sName, "name", FieldType_Text, 0, 0)                                   \
  X(sVectorGraph, "vectorgraph", FieldType_Text, 0, KtColumn_Blob)         \
  X(sVectorInfo, "vectorinfo", FieldType_Text, 0, KtColumn_Blob)           \
  X(sGanJinVectorList, "ganjinvectorlist", FieldType_Text, 0, KtColumn_Blob)

class KT_EXPORT CKTSysOwnGangJinVectorTable : public CSQLDataSet {
  DECLARE_DYNAMIC(CKTSysOwnGangJinVectorTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"sysownganjinvector"};
    static inline const CString& sTable_Name = table_name;
    // sID_Idx 0 .. sGanJinVectorList_Idx 6.
    KT_COLUMNS(KT_SYSOWNGANJINVECTOR_COLUMNS, _Idx)
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

#define KT_GANJINVECTORLIST_COLUMNS(X)                           \
  X(sID, "id", FieldType_Integer, 0, KtColumn_Key)               \
  X(sName, "name", FieldType_Text, 0, 0)                         \
  X(sGanJinVector, "ganjinvector", FieldType_Text, 0, KtColumn_Blob)

// The named rebar vectors of one diagram, packed (version 1) into the
// "ganjinvectorlist" cell of its row.
class KT_EXPORT CKTGangJinVectorListDataSet : public CKT_StorageDataSet {
  DECLARE_DYNAMIC(CKTGangJinVectorListDataSet)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"ganjinvectorlist"};
    // sID_Idx 0, sName_Idx 1, sGanJinVector_Idx 2.
    KT_COLUMNS(KT_GANJINVECTORLIST_COLUMNS, _Idx)
  };

  int InitFieldStr() override {
    SetVersionID(1);
    return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name);
  }
};

#define KT_SYSOWNGANJINVECTOR_STATEMENTS(X) X(kSelectByVectorMode, 1)

class KT_EXPORT CAccessPublicGj_SysGangJinTable : public CKTVQAccessTable {
 public:
  // Binds the public component library (null when it is not open).
  CAccessPublicGj_SysGangJinTable();
  ~CAccessPublicGj_SysGangJinTable() override;

  int TryUpdateTableField() override { return 1; }
  // 1 the select of every field of the rows of one vectormode.
  KT_STATEMENTS(CAccessPublicGj_SysGangJinTable, KT_SYSOWNGANJINVECTOR_STATEMENTS)
  static std::wstring GetSQL(int n) { return PublishedSql(n); }

  // Every row, attached; null without the library or when the read fails.
  // The caller owns the set.
  CKTSysOwnGangJinVectorTable* GetDataSet();
  // 1 when the set's changes were written, else 0.
  int SaveDataSet(CSQLDataSet* dataSet);
  // The largest id of the table, not plus 1: 0 on an empty table or without
  // the library.
  int GetNewMaxID();
  // The rows of one vectormode; the cursor belongs to the caller. 1, or 0 and
  // a null cursor.
  int GetTableCtrl_VectorID(int vectorMode, CKTSQLTableCtrl*& ctrl);
  // The rows of one vectormode in a new attached set the caller owns: 1; 0
  // and null when the read fails; 0 with the pointer untouched without the
  // library.
  int GetDataSet_VectorID(int vectorMode, CSQLDataSet*& dataSet);
  // Appends a named rebar vector to the list of the diagram. A library
  // diagram keeps one row gathering every vector appended for it; a project
  // diagram gets a new row with copies of its drawing and entity info on
  // every call. The entry is named "name(n)", n its row in the list. All or
  // nothing: 1 when the row was written, else 0. The bytes stay the caller's.
  int InsertVector2OwnGanJin(int comType, int vectorId, const CString& name, void* const bytes, int length);
};
