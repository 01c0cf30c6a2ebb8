// Table "qd_result": the project's bill and quota result lines, keyed by a
// text id. The host fills it through the data set; the accessor reads the
// whole table and empties it.
#pragma once

#include "CSQLDataSet.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"

#define KT_QD_RESULT_COLUMNS(X)                         \
  X(id, "id", FieldType_Text, 0, KtColumn_Key)          \
  X(comtype, "comtype", FieldType_Integer, 0, 0)        \
  X(name, "name", FieldType_Text, 0, 0)                 \
  X(deid, "deid", FieldType_Text, 0, 0)                 \
  X(dename, "dename", FieldType_Text, 0, 0)             \
  X(decode, "decode", FieldType_Text, 0, 0)             \
  X(unit, "unit", FieldType_Text, 0, 0)                 \
  X(quantity, "quantity", FieldType_Text, 0, 0)         \
  X(sections, "sections", FieldType_Text, 0, 0)         \
  X(formulas, "formulas", FieldType_Text, 0, 0)         \
  X(editmode, "editmode", FieldType_Text, 0, 0)         \
  X(rationrow, "rationrow", FieldType_Integer, 0, 0)

class KT_EXPORT CProjectQD_ResultTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CProjectQD_ResultTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"qd_result"};
    KT_COLUMNS(KT_QD_RESULT_COLUMNS, _Idx)
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

#define KT_QD_RESULT_STATEMENTS(X) X(kDeleteAll, 0)

class KT_EXPORT CAccessProject_QD_ResultTable : public CKTVQAccessTable {
 public:
  CAccessProject_QD_ResultTable();
  ~CAccessProject_QD_ResultTable() override;

  int TryUpdateTableField() override { return 1; }
  // 0 the delete of every row; not published.
  KT_STATEMENTS(CAccessProject_QD_ResultTable, KT_QD_RESULT_STATEMENTS)

  // Every row, attached, so that the host writes its changes through it.
  CSQLDataSet* GetDataSet();
  int DeleteAllRow();
};
