/*
 * Answers parameter lookups from one sorted set that the constructor loads and GetParmValue
 * searches. The search key must list its values in the order of the sort fields, with the mode
 * last, so that a second search needs only its last value changed.
 */
#include "SysDataComParmSet_ParmValueCache.h"

#include <vector>

#include "VQComponentManager.h"

namespace {
using Parm = CSysComParamsSetTable::CFieldInfo;
}  // namespace

CSysDataComParmSet_ParmValueCache::CSysDataComParmSet_ParmValueCache() {
  m_GangJinMode = CVQComponentManager::Instance()->GetProjectGangJinMode();
  m_pDataSet.reset(CAccessSysData_ComParamsSetTable().GetDataSet());
  for (const CString* field : {&Parm::comtype, &Parm::SubComType, &Parm::parmname, &Parm::gangjin_mode})
    m_SortFields.Add(*field);
  if (!m_pDataSet) return;
  for (const CString& field : m_SortFields) m_pDataSet->AddSortField(field, 1);
  m_pDataSet->Sort();
}

CSysDataComParmSet_ParmValueCache::~CSysDataComParmSet_ParmValueCache() = default;

int CSysDataComParmSet_ParmValueCache::GetParmValue(int comtype, int subcomtype, CString parmname, CString& value,
                                                    CString& invalidmsg) {
  if (!m_pDataSet) return 0;
  // The rows for every mode carry -1 and are tried first; the project's own mode is the fallback.
  std::vector<NDataValue> key{comtype, subcomtype, parmname, m_AllModes};
  int position = m_pDataSet->Bisearch(key);
  if (position < 0) {
    key.back() = m_GangJinMode;
    position = m_pDataSet->Bisearch(key);
  }
  if (position < 0) return 0;
  // Bisearch counts rows from 0 and reports a miss as a negative number, while GetAsString counts
  // rows from 1.
  value = m_pDataSet->GetAsString(Parm::parmvalue_Index, position + 1);
  invalidmsg = m_pDataSet->GetAsString(Parm::InvalidMsg_Index, position + 1);
  return 1;
}
