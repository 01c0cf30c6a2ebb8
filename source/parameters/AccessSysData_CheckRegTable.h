// The system table "checkreg": named expression texts for checking parameter
// input. The accessor hands out the text of a rule, and composes the text of
// a composite rule name ("##" followed by names joined by "|", "//" and "+")
// from the texts of its parts. Nothing here evaluates the texts.
#pragma once

#include <string>

#include "AccessSysDataTable.h"
#include "CString.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"
#include "SysDataTable.h"
#include "TableSchema.h"

#define KT_CHECKREG_COLUMNS(X)                                     \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)                  \
  X(checkreg_name, "checkregname", FieldType_Text, 0, 0)           \
  X(type, "type", FieldType_Integer, 0, 0)                         \
  X(checkreg_info, "checkreginfo", FieldType_Text, 0, 0)           \
  X(info, "info", FieldType_Text, 0, 0)

class KT_EXPORT CSysCheckRegTable : public CSysDataTable {
  DECLARE_DYNCREATE(CSysCheckRegTable)

 public:
  CSysCheckRegTable();
  ~CSysCheckRegTable() override;

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }

  // Names and positions (id_Idx 0 to info_Idx 4), valid from load.
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"checkreg"};
    KT_COLUMNS(KT_CHECKREG_COLUMNS, _Idx)
  };
  struct KT_EXPORT CTableData {
    static inline const CString& table_name = CFieldInfo::table_name;
    static const int cur_version;
  };
};

// 0 every row, 1 the expression text of a rule name.
#define KT_SYS_CHECKREG_STATEMENTS(X) \
  X(kSelectAll, 0)                    \
  X(kSelectInfo, 1)

class KT_EXPORT CAccessSysData_CheckRegTable : public CAccessSysDataTable {
 public:
  CAccessSysData_CheckRegTable();
  ~CAccessSysData_CheckRegTable() override;

  static int GetCurVersion() { return 1; }
  int TryUpdateTableField() override { return 1; }
  KT_STATEMENTS(CAccessSysData_CheckRegTable, KT_SYS_CHECKREG_STATEMENTS)
  static std::wstring GetSql(int n) { return PublishedSql(n); }

  // The text of the rule of that name; nonzero with the text, 0 (text
  // untouched) without connection, statement or rule.
  int GetRegInfo(const CString& name, CString& info);
  // A name beginning with "##" is composed (always 1); any other is looked up.
  int GetCheckRegInfo(const CString& name, CString& info);
  // The text GetCheckRegInfo gives, empty when there is none.
  CString GetRegValue(const CString& name);

 protected:
  // Every row in a new set, not attached; null without connection or cursor.
  NDataModelDataSet* GetDataSet();
  // The text of a composite name: the rule of the whole name when there is
  // one, else its parts, "|" binding loosest, then "//", then "+".
  CString GetCheckValue(const CString& name);
  // Alternatives, joined by "|".
  std::wstring DealRegInfoXS(const CString& text);
  // A value over a value: "(" parts joined by "\/" ")".
  std::wstring DealRegInfoXG(const CString& text);
  // A sum: "(" parts joined by "\+" ")".
  std::wstring DealRegInfoAdd(const CString& text);
  // 1 when the text holds "[A-J]", "[A-G]" or "[A-E]".
  int IsSteel(const CString& text);
  // Replaces "BF" by "H", then "CF" by "I", then "EF" by "J".
  void ReplaceJb(CString& text);

 private:
  // The text of the rule of exactly that name, or empty text.
  std::wstring RuleOf(const CString& name);
};
