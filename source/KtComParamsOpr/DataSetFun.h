// Rebar-diagram parameters (rows of the diagram-parameter layout: vectorid,
// parmmode, datatype, parmname, parmvalue) as the parameter records the
// host's expression and drawing code works on. Records are appended; the
// list is not cleared first.
#pragma once

#include "CParm.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"

namespace DataSetFun {

// The diagram id record ("VectorID_Gj", the vectorid of row 1, type 2)
// first, then one record per row whose parmmode is not "TextParm". A null or
// empty set appends nothing.
KT_EXPORT void GetParmsFromDataset(NDataModelDataSet* ds, CParms& parms);
// One record per row.
KT_EXPORT void GetGrighParmsFromDataset(NDataModelDataSet* ds, CParms& parms);

}  // namespace DataSetFun
