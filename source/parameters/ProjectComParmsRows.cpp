/*
 * Replaces the whole content of a project table in one pass: the delete runs first, then the rows
 * the filter accepts are bound and inserted one at a time. No transaction is opened here, so
 * keeping the old rows after a 0 result is up to the caller.
 */
#include "ProjectComParmsRows.h"

#include "AccessSysData_ComParamsSetTable.h"

namespace comparms_detail {

int RewriteRows(CKTSQLTableCtrl& deleteAll, CKTSQLTableCtrl& insert, int mode, const NDataModelDataSet& rows,
                bool (*take)(int comtype)) {
  using Parm = CSysComParamsSetTable::CFieldInfo;
  if (!deleteAll.Update()) return 0;
  // The set is read by column name: any set of that layout will do.
  const int parmid = rows.GetFieldIndex(Parm::ParmID);
  const int comtype = rows.GetFieldIndex(Parm::comtype);
  const int subcomtype = rows.GetFieldIndex(Parm::SubComType);
  const int parmname = rows.GetFieldIndex(Parm::parmname);
  const int parmvalue = rows.GetFieldIndex(Parm::parmvalue);
  const int invalidmsg = rows.GetFieldIndex(Parm::InvalidMsg);
  // Rows count from 1, as do the bind positions below.
  for (int row = 1; row <= rows.GetRowCount(); ++row) {
    const int type = rows.GetAsInteger(comtype, row);
    if (!take(type)) continue;
    insert.BindAsInterger(1, rows.GetAsInteger(parmid, row));
    // The given mode is stored for each row; a mode held by the set is not read.
    insert.BindAsInterger(2, mode);
    insert.BindAsInterger(3, type);
    insert.BindAsInterger(4, rows.GetAsInteger(subcomtype, row));
    insert.BindAsString(5, rows.GetAsString(parmname, row));
    insert.BindAsString(6, rows.GetAsString(parmvalue, row));
    insert.BindAsString(7, rows.GetAsString(invalidmsg, row));
    if (!insert.Update()) return 0;
  }
  return 1;
}

}  // namespace comparms_detail
