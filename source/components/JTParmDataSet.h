// The parameter list of a customised steel diagram: one row per formula
// parameter, its name and its value. Packed whole into the diagram's
// `formulaparms` blob.
#pragma once

#include "CKT_TranStringDataSet.h"
#include "CString.h"
#include "KtExport.h"

struct KT_EXPORT CJTParmDataSet {
  CJTParmDataSet() = delete;

  static const CString parmname;
  static const CString parmvalue;

  // A new empty set with its two text fields, version id 1; the caller owns it.
  static CKT_TranStringDataSet* GetDataSet();
};
