// Named codes of the project as text pairs ("projectcode"); the library uses
// the row "Version" as the project's data version. It never compares versions
// nor upgrades a project by itself. The schema is also the row layout of the
// same-named table of the bill-of-quantities library.
#pragma once

#include <string>

#include "CSQLDataSet.h"
#include "CString.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"
#include "TableSchema.h"

#define KT_PROJECTCODE_COLUMNS(X)                          \
  X(parmname, "parmname", FieldType_Text, 0, KtColumn_Key) \
  X(parmvalue, "parmvalue", FieldType_Text, 0, 0)

class KT_EXPORT CProject_ProjectCodeTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CProject_ProjectCodeTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"projectcode"};
    KT_COLUMNS(KT_PROJECTCODE_COLUMNS, _Idx)
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

#define KT_PROJECTCODE_STATEMENTS(X) \
  X(kSelectValue, 1)                 \
  X(kUpdateValue, 2)

class KT_EXPORT CAccessProject_ProjectCodeTable : public CKTVQAccessTable {
 public:
  KT_STATEMENTS(CAccessProject_ProjectCodeTable, KT_PROJECTCODE_STATEMENTS)
  // 1 and 2 as SQLInfo says; every other number empty text.
  static std::wstring GetSQL(const int& n) { return PublishedSql(n); }

  // The cached statements, published for the host: each number beside its
  // text, built once on first use.
  struct KT_EXPORT SQLInfo {
    // Select of the value by code name.
    static constexpr int m_iSelectProjectVer_Sql = kSelectValue;
    static const std::wstring& m_strSelectProjectVer_Sql() { return Sql(kSelectValue); }
    // Update of the value by code name.
    static constexpr int m_iUpdateProjectVer_Sql = kUpdateValue;
    static const std::wstring& m_strUpdateProjectVer_Sql() { return Sql(kUpdateValue); }
  };

  CAccessProject_ProjectCodeTable();
  ~CAccessProject_ProjectCodeTable() override;

  int TryUpdateTableField() override { return 1; }

  // 1 with the version; 0 without the row, the output untouched.
  int GetProjectVersion(int& version);
  // The result of the write; a project without the row keeps none.
  int SetProjectVersion(int version);
  // Nothing to upgrade: 0 in the output, result 1.
  int CheckNeedUpDateTableField(int& need);
};

class KT_EXPORT CProjectCodeOpr {
 public:
  static int GetProjectVersion(int& version);
  // The version's decimal text, "0" when it cannot be read; the read's result.
  static int GetProjectVersion(CString& version);
  static int SetProjectVersion(int version);
  // The text's leading digits (0 without them).
  static int SetProjectVersion(const CString& version);
};
