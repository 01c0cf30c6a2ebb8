// Resolves diagram expressions in a component's parameter map: names become
// their values and, in evaluation mode, the text becomes a number.
#pragma once

#include "CString.h"
#include "KtExport.h"
#include "VectorParmMap.h"

class NDataModelDataSet;

class KT_EXPORT CKTVQVectorGraphicCtrl {
 public:
  // Mode 1 keeps the substituted text; any other mode evaluates it.
  enum { ReSum_Text = 1, ReSum_Calc = 0 };

  // Always 1. An empty result gives the text of 0 in either mode.
  static int ReSumParmValue(const CString& expr, CString& out, VectorParmMap* parms, int mode);
  // The value of a name in the map, the name itself when absent, empty for "".
  static CString GetVectorParmValue(const CString& name, VectorParmMap* parms);

  // Points split at ';', coordinates at ',' (an empty last one counts); no ';'
  // after the last point.
  int ReSumPointInfo(const CString& text, CString& out, VectorParmMap* parms, int mode);
  // An edge list; 0 (and out empty) when a piece has not exactly one '|'.
  int ReSumJMParmValue(const CString& text, CString& out, VectorParmMap* parms);

  // Resolves every row of a build-info data set in place.
  int BuildVectorInfo(NDataModelDataSet* set, VectorParmMap* parms);
  // The same on the set's XML text; out is set only on 1 (0 when the text
  // does not load as a set).
  int BuildVectorInfo(const CString& xml, VectorParmMap* parms, CString& out);
};
