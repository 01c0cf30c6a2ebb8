// Table "qdxmatt": the characteristics of the project's bill items, one row
// per named characteristic of a bill number, seeded from the templates of
// the bill-of-quantities library.
#pragma once

#include <string>

#include "CSQLDataSet.h"
#include "KTSQLTableCtrl.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"

#define KT_QDXMATT_COLUMNS(X)                                      \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)                  \
  X(qdnumber, "qdnumber", FieldType_Text, 0, 0)                    \
  X(parmdisplayname, "parmdisplayname", FieldType_Text, 0, 0)      \
  X(parmvalue, "parmvalue", FieldType_Text, 0, 0)                  \
  X(listdata, "listdata", FieldType_Text, 0, 0)                    \
  X(checkreg, "checkreg", FieldType_Text, 0, 0)                    \
  X(inputmode, "inputmode", FieldType_Text, 0, 0)

class KT_EXPORT CProject_QDXMAttTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CProject_QDXMAttTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"qdxmatt"};
    KT_COLUMNS(KT_QDXMATT_COLUMNS, _Idx)
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

#define KT_QDXMATT_STATEMENTS(X) \
  X(kSelectByNumber, 1)          \
  X(kDeleteAll, 2)

class KT_EXPORT CAccessProject_QDXMAttTable : public CKTVQAccessTable {
 public:
  CAccessProject_QDXMAttTable();
  ~CAccessProject_QDXMAttTable() override;

  int TryUpdateTableField() override { return 1; }
  // 1 the select of every field of one bill number; 2 (not published) the
  // delete of every row.
  KT_STATEMENTS(CAccessProject_QDXMAttTable, KT_QDXMATT_STATEMENTS)
  static std::wstring GetSQL(int n) { return n == kSelectByNumber ? BuildSql(n) : std::wstring(); }

  // Every row, attached; returned also when the read fails, with the rows
  // read before the failure. Null without connection.
  CSQLDataSet* GetDataSet();
  int GetTableCtrl_QDNumber(const CString& qdNumber, CKTSQLTableCtrl*& tableCtrl);
  // The bill number's rows in a new attached set: 1; 0 and null when the
  // read fails; 0 with the pointer untouched without a connection.
  int GetDataSet_QDNumber(const CString& qdNumber, CSQLDataSet*& dataSet);
  // The characteristics of the bill number in id order, in a new unattached
  // set the caller owns. A bill number without stored rows is first seeded
  // from the library's templates of its first nine characters. Null without
  // connection.
  NDataModelDataSet* GetQDXMTZ_Dataset(const CString& qdNumber);
  // Writes the edited values back to the stored rows of the same bill number
  // and display name. 0 when the stored rows cannot be read, when an edited
  // row belongs to another bill number (nothing is written then) or when the
  // write fails.
  int SaveQDXMTZDataSet(const CString& qdNumber, NDataModelDataSet* edited);
  int DeleteAllRow();

 private:
  // Stores a row per template of the number's first nine characters and
  // answers them in an attached set; null when nothing could be stored.
  std::unique_ptr<CSQLDataSet> SeedFromLibrary(const CString& qdNumber);
};
