// Named codes of the project as text pairs ("projectcode"); the library uses
// the row "Version" as the project's data version. It never compares versions
// nor upgrades a project by itself. The schema is also the row layout of the
// same-named table of the bill-of-quantities library.
#pragma once

#include <string>

#include "CSQLDataSet.h"
#include "CString.h"
#include "KTVQAccessTable.h"

class CProject_ProjectCodeTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CProject_ProjectCodeTable)

 public:
  struct CFieldInfo {
    static const CString table_name;
    static const CString parmname;
    static const CString parmvalue;
  };

  int InitFieldStr() override;
};

class CAccessProject_ProjectCodeTable : public CKTVQAccessTable {
 public:
  // The cached statements, published for the host: each number beside its
  // text, built once on first use.
  struct SQLInfo {
    // Select of the value by code name.
    static constexpr int m_iSelectProjectVer_Sql = 1;
    static const std::wstring& m_strSelectProjectVer_Sql();
    // Update of the value by code name.
    static constexpr int m_iUpdateProjectVer_Sql = 2;
    static const std::wstring& m_strUpdateProjectVer_Sql();
  };

  CAccessProject_ProjectCodeTable();
  ~CAccessProject_ProjectCodeTable() override;

  int TryUpdateTableField() override { return 1; }
  // 1 and 2 as SQLInfo says; every other number empty text.
  static std::wstring GetSQL(const int& n);

  // 1 with the version; 0 without the row, the output untouched.
  int GetProjectVersion(int& version);
  // The result of the write; a project without the row keeps none.
  int SetProjectVersion(int version);
  // Nothing to upgrade: 0 in the output, result 1.
  int CheckNeedUpDateTableField(int& need);
};

class CProjectCodeOpr {
 public:
  static int GetProjectVersion(int& version);
  // The version's decimal text, "0" when it cannot be read; the read's result.
  static int GetProjectVersion(CString& version);
  static int SetProjectVersion(int version);
  // The text's leading digits (0 without them).
  static int SetProjectVersion(const CString& version);
};
