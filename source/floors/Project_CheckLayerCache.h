// The answers of the layer-name lookup (CAccessProject_LayerInfoTable::
// GetLayerInfo) kept in memory, so that asking again for a CAD layer name
// costs one map lookup. Created and owned by the host; never refreshed, so
// later changes of the layer table are not seen through it.
#pragma once

#include <memory>
#include <unordered_map>

#include "AccessProject_LayerInfoTable.h"
#include "CString.h"
#include "KtExport.h"

class KT_EXPORT CProject_CheckLayerCache {
 public:
  CProject_CheckLayerCache();
  virtual ~CProject_CheckLayerCache();
  // The cache owns its records: it is neither copied nor assigned.
  CProject_CheckLayerCache(const CProject_CheckLayerCache&) = delete;
  CProject_CheckLayerCache& operator=(const CProject_CheckLayerCache&) = delete;

  // The member type of a CAD layer name (compared exactly here); 1 when
  // found, else 0 with the record untouched. A name is looked up in the
  // table once, found or not.
  int GetLayerInfo(const CString& name, CAccessProject_LayerInfoTable::CLayerInfo& info);

 private:
  // Null for a name known to belong to no member type.
  std::unordered_map<CString, std::unique_ptr<CAccessProject_LayerInfoTable::CLayerInfo>> m_mapLayerInfo;
};
