// Table "customizesteeldiagram": the steel-shape diagrams a user defines for
// a project. Each has a text id "Z" + at least four digits and a logical id
// above 100000, and carries its drawing (opaque bytes), formula, packed
// formula parameters and height. The accessor creates the table when a
// project lacks it.
#pragma once

#include <string>

#include "CKT_TranStringDataSet.h"
#include "CMemFile.h"
#include "CSQLDataSet.h"
#include "Collections.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"
#include "TableSchema.h"

#define KT_CUSTOMIZESTEEL_COLUMNS(X)                                \
  X(log_id, "log_id", FieldType_Integer, 0, 0)                      \
  X(id, "id", FieldType_Text, 0, KtColumn_Key)                      \
  X(steeldata, "steeldata", FieldType_Text, 0, KtColumn_Blob)       \
  X(formula, "formula", FieldType_Text, 0, 0)                       \
  X(formulaparms, "formulaparms", FieldType_Text, 0, KtColumn_Blob) \
  X(height, "height", FieldType_Integer, 0, 0)                      \
  X(msg, "msg", FieldType_Text, 0, 0)

class KT_EXPORT CProject_CustomizeSteelDiagramTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CProject_CustomizeSteelDiagramTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"customizesteeldiagram"};
    KT_COLUMNS(KT_CUSTOMIZESTEEL_COLUMNS, _Idx)
    // Logical ids of customised diagrams are above this.
    static const int iLogIdBase = 100000;
  };

  // 1 for the logical id of a customised diagram, else 0.
  static int IsCustomizeId(int logId) { return logId > CFieldInfo::iLogIdBase ? 1 : 0; }

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

// The delete by id and the greatest number behind the "Z" of the ids are run
// but not published.
#define KT_CUSTOMIZESTEEL_STATEMENTS(X) \
  X(kMaxNumber, -2)                     \
  X(kDeleteById, -1)                    \
  X(kInsertRow, 1)                      \
  X(kSelectBySteelId, 2)                \
  X(kSelectByLogId, 3)

class KT_EXPORT CAccessProject_CustomizeSteelDiagramTable : public CKTVQAccessTable {
 public:
  KT_STATEMENTS(CAccessProject_CustomizeSteelDiagramTable, KT_CUSTOMIZESTEEL_STATEMENTS)
  static std::wstring GetSQL(int n) { return PublishedSql(n); }

  // The published statements, each number beside its cached text.
  struct KT_EXPORT SQLInfo {
    static constexpr int m_iInsertRow = kInsertRow;
    static constexpr int m_iGetTableCtrl_SteelId = kSelectBySteelId;
    static constexpr int m_iGetTableCtrl_LogId = kSelectByLogId;
    static const std::wstring& m_strInsertRow() { return Sql(kInsertRow); }
    static const std::wstring& m_strGetTableCtrl_SteelId() { return Sql(kSelectBySteelId); }
    static const std::wstring& m_strGetTableCtrl_LogId() { return Sql(kSelectByLogId); }
  };

  CAccessProject_CustomizeSteelDiagramTable();
  ~CAccessProject_CustomizeSteelDiagramTable() override;

  int TryUpdateTableField() override { return 1; }

  CProject_CustomizeSteelDiagramTable* GetDataSet();
  // The row of the diagram id, in an attached set (empty when there is none).
  CProject_CustomizeSteelDiagramTable* GetDataSet(const CString& id);

  // The readers answer 1 once the statement was prepared; without a row the
  // outputs stay as they were.
  // A new[] copy of the drawing the caller frees with delete[].
  int GetSteelData(const CString& id, void*& buffer, long& length);
  int GetFormula(const CString& id, CString& formula);
  int GetSteelHeight(const CString& id, int& height);
  // A new parameter set the caller owns, filled from the stored parameters.
  int GetFormulaParams(const CString& id, CKT_TranStringDataSet*& params);
  int GetSteelIdByLogId(int logId, CString& id);
  // A new empty parameter set; the caller owns it.
  CKT_TranStringDataSet* GetSteelParamDataSet();

  // The writers change the one row of the id: 1 when it was written, 0 when
  // the id has no row or the write failed.
  int SetSteelData(const CString& id, void* buffer, long length);
  int SetFormula(const CString& id, const CString& formula);
  int SetFormulaParams(const CString& id, CKT_TranStringDataSet* params);
  int SetSteelHeight(const CString& id, int height);
  // Deletes the rows of the id: 1 when the delete ran, also when no row has
  // the id; 0 without connection or when the delete fails.
  int DeleteSteelById(const CString& id);

  // The parameter names of the diagram joined by "|"; empty text without one.
  CString GetFormulaParamsByLogId(int logId);

  // Adds an empty diagram and answers its id; empty text when nothing was
  // stored. The new ids are read in the transaction of the insert.
  CString InsertRow();
  // Adds one diagram per memory file, with the formula and parameter set of
  // the same index, and lists the new ids. The three arrays must be of one
  // length. On success the memory files are left empty; on failure nothing is
  // stored, the files stay as they were and the id list is empty. The new ids
  // are read in the transaction of the inserts.
  bool InsertRows(CArray<CMemFile*>& steelData, CStringArray& formulas, CArray<NDataModelDataSet*>& params,
                  CStringArray& newIds);

 protected:
  // A cursor on the row of the diagram id, owned by the caller.
  int GetTableCtrl_SteelId(const CString& id, CKTSQLTableCtrl*& tableCtrl);

 private:
  // The number and logical id the next new diagram takes; false when count
  // new diagrams would not all fit an int.
  bool NextIds(int count, int& number, int& logId);
  // Runs read on the row of the id when there is one; 1 once the statement
  // was prepared.
  template <typename Read>
  int ReadOneRow(const CString& id, Read read);
  // Runs write on the one row of the id and stores it; 0 without exactly one
  // row or when the write fails.
  template <typename Write>
  int WriteOneRow(const CString& id, Write write);
};
