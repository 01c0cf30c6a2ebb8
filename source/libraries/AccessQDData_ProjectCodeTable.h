// Table "projectcode" of the bill-of-quantities library (the project's
// schema CProject_ProjectCodeTable): the library's own settings. Read here:
// "NeedCalQDID" and "RelDeku".
#pragma once

#include <string>

#include "AccessProject_ProjectCodeTable.h"
#include "CString.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"

#define KT_QDPROJECTCODE_STATEMENTS(X) X(kSelectValue, -1)

class KT_EXPORT CAccessQDData_ProjectCodeTable : public CKTVQAccessTable {
 public:
  // Binds the bill library (null when it is not open).
  CAccessQDData_ProjectCodeTable();
  ~CAccessQDData_ProjectCodeTable() override;

  int TryUpdateTableField() override { return 1; }
  KT_STATEMENTS(CAccessQDData_ProjectCodeTable, KT_QDPROJECTCODE_STATEMENTS)

  // Every setting, attached; null without the library or when the read fails.
  CProject_ProjectCodeTable* GetDataSet();
  // 0 only when "NeedCalQDID" is stored as exactly "0"; 1 otherwise, also
  // when the settings cannot be read.
  int GetNeedCalQDID();
  // 1 when "RelDeku" equals, with case, the open project's quota library name
  // (its setting "DEName", empty when unset); 0 otherwise or when the
  // settings cannot be read.
  int CheckNeedXHL_DE();

 private:
  // 1 and the value of the first row of the key; 0 without one.
  int GetValue(const CString& key, CString& value);
};
