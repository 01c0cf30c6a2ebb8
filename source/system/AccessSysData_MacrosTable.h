// The system table "macros": macro keys with their content. The host reads
// the contents and edits them.
#pragma once

#include <string>

#include "AccessSysDataTable.h"
#include "CSQLDataSet.h"
#include "CString.h"
#include "KtExport.h"
#include "SysDataTable.h"
#include "TableSchema.h"

#define KT_MACROS_COLUMNS(X)                                   \
  X(key_ch, "key_ch", FieldType_FixedText, 200, KtColumn_Key)  \
  X(key_en, "key_en", FieldType_Text, 0, 0)                    \
  X(content, "content", FieldType_Text, 0, 0)                  \
  X(description, "description", FieldType_Text, 0, 0)

class KT_EXPORT CSysMacrosTable : public CSysDataTable {
  DECLARE_DYNCREATE(CSysMacrosTable)

 public:
  CSysMacrosTable();
  ~CSysMacrosTable() override;

  // Declares the four fields, the key key_ch and the table name.
  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }

  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"macros"};
    // key_ch_Idx 0 .. description_Idx 3.
    KT_COLUMNS(KT_MACROS_COLUMNS, _Idx)
  };

  struct KT_EXPORT CTableData {
    static inline const CString& table_name = CFieldInfo::table_name;
    static const int cur_version;
  };
};

#define KT_MACROS_STATEMENTS(X) \
  X(kSelectAll, 0)              \
  X(kContentByKey, 1)           \
  X(kSelectByKey, 2)

class KT_EXPORT CAccessSysData_MacrosTable : public CAccessSysDataTable {
 public:
  CAccessSysData_MacrosTable();
  ~CAccessSysData_MacrosTable() override;

  static int GetCurVersion() { return 1; }
  int TryUpdateTableField() override { return 1; }
  // 0 select of all fields, 1 the content of a key, 2 the row of a key.
  KT_STATEMENTS(CAccessSysData_MacrosTable, KT_MACROS_STATEMENTS)
  static std::wstring GetSql(int n) { return BuildSql(n); }

  // Every row, in a set attached to the database (SaveDataSet writes it
  // back); null without the system database.
  CSQLDataSet* GetDataSet();
  // Writes the set's inserted, changed and deleted rows; 0 without the
  // system database or when the write fails.
  int SaveDataSet(CSQLDataSet* dataSet);

  // 1 with the content of the key's row; 0 without the system database, the
  // statement or the row (content untouched).
  int GetMacroContent(const CString& key, CString& content);
  // 1 with a new attached set holding the key's row (empty when there is
  // none), which the caller owns; 0 without the system database or the
  // statement (pointer untouched).
  int GetDataSet_MacroPath(const CString& key, CSQLDataSet*& dataSet);
  // Sets the key's content, adding the row when the key has none (its other
  // columns stay as they are). 1 when written; 0 when the row could not be
  // read or the write failed (nothing is written then).
  int SetMacroContent(const CString& key, const CString& content);
};
