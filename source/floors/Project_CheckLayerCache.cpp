/*
 * Remembers the answer for each layer name, so that only a first lookup constructs the accessor,
 * which checks the whole table against its template.
 */
#include "Project_CheckLayerCache.h"

#include "CTiming.h"

CProject_CheckLayerCache::CProject_CheckLayerCache() = default;

CProject_CheckLayerCache::~CProject_CheckLayerCache() = default;

int CProject_CheckLayerCache::GetLayerInfo(const CString& name, CAccessProject_LayerInfoTable::CLayerInfo& info) {
  CTiming timing(L"CProject_CheckLayerCache::GetLayerInfo", true, L"CProject_CheckLayerCache", false);
  const auto found = m_mapLayerInfo.find(name);
  if (found != m_mapLayerInfo.end()) {
    if (!found->second) return 0;
    info = *found->second;
    return 1;
  }
  CAccessProject_LayerInfoTable access;
  if (!access.GetLayerInfo(name, info)) {
    // A null entry records a miss, so asking again returns 0 without a search.
    m_mapLayerInfo.emplace(name, nullptr);
    return 0;
  }
  m_mapLayerInfo.emplace(name, std::make_unique<CAccessProject_LayerInfoTable::CLayerInfo>(info));
  return 1;
}
