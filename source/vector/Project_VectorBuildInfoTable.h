// The build-info data set: one row per solid of a diagram model. Lives in
// memory only (no table, no version, no statements).
#pragma once

#include "KtExport.h"
#include "NDataModelDataSet.h"

class KT_EXPORT CProject_VectorBuildInfoTable : public NDataModelDataSet {
  DECLARE_DYNCREATE(CProject_VectorBuildInfoTable)

 public:
  struct CFieldInfo {
    static constexpr const wchar_t* id = L"id";
    static constexpr const wchar_t* hzxx = L"hzxx";
    static constexpr const wchar_t* qdm = L"qdm";
    static constexpr const wchar_t* zzm = L"zzm";
    static constexpr const wchar_t* gd = L"gd";
    static constexpr const wchar_t* tgx = L"tgx";
    static constexpr const wchar_t* dtbl = L"dtbl";
  };

  // Declares the seven fields with id as the key; returns the field count.
  int InitFieldStr() override;
};
