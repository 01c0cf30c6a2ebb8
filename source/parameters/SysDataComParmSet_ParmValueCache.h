// The defaults of "comparmsset" held in memory, sorted once, for lookups of a
// parameter's value by halving search instead of a query each. The host
// creates and deletes it; it keeps the rows and the rebar mode of the moment
// it was made.
#pragma once

#include <memory>

#include "AccessSysData_ComParamsSetTable.h"
#include "CString.h"
#include "Collections.h"
#include "KtExport.h"

class KT_EXPORT CSysDataComParmSet_ParmValueCache {
 public:
  // Loads and sorts every row; without the system database it holds none.
  CSysDataComParmSet_ParmValueCache();
  virtual ~CSysDataComParmSet_ParmValueCache();
  CSysDataComParmSet_ParmValueCache(const CSysDataComParmSet_ParmValueCache&) = delete;
  CSysDataComParmSet_ParmValueCache& operator=(const CSysDataComParmSet_ParmValueCache&) = delete;

  // The value and message of the parameter: the row for every mode wins over
  // the row of the mode taken at construction. 1, or 0 with both untouched.
  int GetParmValue(int comtype, int subcomtype, CString parmname, CString& value, CString& invalidmsg);

 private:
  std::unique_ptr<NDataModelDataSet> m_pDataSet;
  int m_GangJinMode = 0;
  const int m_AllModes = -1;
  CStringArray m_SortFields;
};
