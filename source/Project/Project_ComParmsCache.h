// The default parameter rows of every component type for the open project:
// the global rows of "comparmsset_total" and the type rows of "comparmsset",
// restricted to the project's rebar mode and overlaid with the project's own
// values. All rows live in one shared set; each type keeps the list of its
// row numbers (the global rows first), and a component's parameter set is
// handed out as a view on those rows, never as a copy.
//
// A view holds the shared rows themselves until something writes through it;
// the cache never writes through one. The dataset layer keeps a view's
// written rows apart, and a shared row the cache changes while views hold it
// is copied first, so the change shows in the views made afterwards.
//
// Owned by the component manager, which builds it once; not exported.
#pragma once

#include <memory>

#include "AccessProject_ProjectInfoTable.h"
#include "AccessSysData_ComParamsSetTable.h"
#include "Collections.h"
#include "KTSQLTableCtrl.h"
#include "NDataModelDataSet.h"

class CComParmsCache {
 public:
  // The row list of one component type.
  class CComParmsInfo {
   public:
    explicit CComParmsInfo(int comType) : m_iComType(comType) {}
    virtual ~CComParmsInfo() { m_RowArr.RemoveAll(); }

    int m_iComType;
    CUIntArray m_RowArr;  // 1-based rows of the shared set
  };

  CComParmsCache();
  virtual ~CComParmsCache();
  CComParmsCache(const CComParmsCache&) = delete;
  CComParmsCache& operator=(const CComParmsCache&) = delete;

  // Builds the shared set and the row lists; 1, or 0 when a system table
  // cannot be read (the shared set then holds what was read before).
  int InitComParmsCache();
  // A new view (the caller's) of the type's default rows; 0 with the pointer
  // untouched when the first build fails or the type has no rows.
  int GetComParmsDataSet(int comType, NDataModelDataSet*& view);
  // The shared set itself (the cache's), null before the first build.
  NDataModelDataSet* GetDefComParmDataSet();
  // Puts the system values of parmvalue and invalidmsg back into the shared
  // rows; 0 when the system table cannot be read.
  int ComParmsSet_TotalTable_Resume();
  int ComParmsSetTable_Resume();
  // Rewrites both project tables from the shared rows under the mode, in one
  // transaction: 1 when both were written, else 0 and both as before; 0
  // without a shared set.
  int SaveDefComParmsDataSet(CAccessProject_ProjectInfoTable::GangJinMode mode);

 private:
  using TypeMap = CMap<int, int, CComParmsInfo*, CComParmsInfo*>;

  // Appends the accepted rows of one system table with the project's values:
  // the global rows (their numbers kept in m_GlobalRows) or the type rows
  // (their numbers in the records). False when the table cannot be read.
  bool AppendSystemRows(CKTSQLTableCtrl& systemRows, CKTSQLTableCtrl* projectRows, int mode, bool globalTable);
  // Stores a finished record, or merges it into the type's earlier one.
  void FinishRecord(std::unique_ptr<CComParmsInfo> record);
  int Resume(CKTSQLTableCtrl* systemRows);

  TypeMap m_TypeMap{10};
  std::unique_ptr<CSysComParamsSetTable> m_pDefDataSet;
  CUIntArray m_GlobalRows;
};
