// Table "ration" of the quota library: the quota items with their number,
// name, flag, unit and chapter code. Read by number, chapter, id or list of
// numbers, and searched by text.
#pragma once

#include <string>

#include "CSQLDataSet.h"
#include "CString.h"
#include "Collections.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"
#include "TableSchema.h"

class CKTSQLTableCtrl;

#define KT_DERATION_COLUMNS(X)                         \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)      \
  X(denumber, "denumber", FieldType_Text, 0, 0)        \
  X(subname, "subname", FieldType_Text, 0, 0)          \
  X(extendflag, "extendflag", FieldType_Integer, 0, 0) \
  X(unit, "unit", FieldType_Text, 0, 0)                \
  X(chapter, "chapter", FieldType_Text, 0, 0)

class KT_EXPORT CDERationTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CDERationTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"ration"};
    // id_Idx 0 .. chapter_Idx 5.
    KT_COLUMNS(KT_DERATION_COLUMNS, _Idx)
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

#define KT_DERATION_STATEMENTS(X)  \
  X(kSelectAll, -1)                \
  X(kSelectAllInfo_DENumber, 1)    \
  X(kSelectAllInfo_nameOrdenum, 2) \
  X(kSelectAllInfo_chapter, 3)     \
  X(kSelectAllInfo_id, 4)

class KT_EXPORT CAccessDEData_RationTable : public CKTVQAccessTable {
 public:
  KT_STATEMENTS(CAccessDEData_RationTable, KT_DERATION_STATEMENTS)
  // Each a select of every ration field: 1 by number, 2 by text found in the
  // name or the number, 3 by chapter, 4 by id. Any other number: empty text.
  static std::wstring GetSQL(int n) { return PublishedSql(n); }

  struct KT_EXPORT SQLInfo {
    static constexpr int m_iSelectAllInfo_DENumber = kSelectAllInfo_DENumber;
    static constexpr int m_iSelectAllInfo_nameOrdenum = kSelectAllInfo_nameOrdenum;
    static constexpr int m_iSelectAllInfo_chapter = kSelectAllInfo_chapter;
    static constexpr int m_iSelectAllInfo_id = kSelectAllInfo_id;
    static const std::wstring& m_strSelectAllInfo_DENumber() { return Sql(kSelectAllInfo_DENumber); }
    static const std::wstring& m_strSelectAllInfo_nameOrdenum() { return Sql(kSelectAllInfo_nameOrdenum); }
    static const std::wstring& m_strSelectAllInfo_chapter() { return Sql(kSelectAllInfo_chapter); }
    static const std::wstring& m_strSelectAllInfo_id() { return Sql(kSelectAllInfo_id); }
  };

  // Binds the quota library (null when it is not open).
  CAccessDEData_RationTable();
  ~CAccessDEData_RationTable() override;

  int TryUpdateTableField() override { return 1; }

  // Every row, attached; null without the library or when the read fails.
  CDERationTable* GetDataSet();
  // A declared set without rows, not attached; needs no library.
  CDERationTable* GetEmptyDataSet();
  int SaveDataSet(CSQLDataSet* dataSet);

  // Cursors handed over belong to the caller, who steps and deletes them.
  // Each answers 1, or 0 and a null cursor without the library or statement.
  int GetAllRow_TableCtrl(CKTSQLTableCtrl*& ctrl);
  int GetTableCtrl_DeNumber(const CString& deNumber, CKTSQLTableCtrl*& ctrl);
  int GetTableCtrl_Chapter(const CString& chapter, CKTSQLTableCtrl*& ctrl);
  int GetTableCtrl_ID(int id, CKTSQLTableCtrl*& ctrl);
  // The rows whose name or number contains the text anywhere; the text is
  // taken literally ('%' and '_' in it are no wildcards).
  int SreachName_DeNum_TableCtrl(CString text, CKTSQLTableCtrl*& ctrl);
  // The rows whose number is one of the numbers, each compared as a whole
  // text. An empty list gives 0.
  int GetTableCtrl_DeNumber(CStringArray& deNumbers, CKTSQLTableCtrl*& ctrl);

  // The id of the last row of the number: 1 once the statement ran, with id
  // untouched when no row has the number; 0 without the cursor.
  int GetID_DeNumber(const CString& deNumber, int& id);
};
