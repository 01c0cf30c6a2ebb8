// What the project tables "comparmsset" and "comparmsset_total" share: the
// rewrite of their rows from a set in the layout of the system parameter rows.
#pragma once

#include "KTSQLTableCtrl.h"
#include "NDataModelDataSet.h"

namespace comparms_detail {

// Runs the prepared delete of every row, then the prepared insert (parmid,
// gangjin_mode, comtype, subcomtype, parmname, parmvalue, invalidmsg) once
// for each row of the set whose comtype `take` accepts, with gangjin_mode
// the given mode. 1 when every statement ran, 0 at the first that did not.
int RewriteRows(CKTSQLTableCtrl& deleteAll, CKTSQLTableCtrl& insert, int mode, const NDataModelDataSet& rows,
                bool (*take)(int comtype));

}  // namespace comparms_detail
