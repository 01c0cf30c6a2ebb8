// The parameter setup of rebar-only components (rows of "components_gj"):
// the rebar-parameter rows of the component's type with the global rows and
// the project's own values, overlaid with the values stored in the
// component's parameter blob, or with its floor's defaults while it has none.
// Setups are turned into parameter records, written back into the blob, and
// searched by parmid. Data sets and lists handed out are the caller's.
#pragma once

#include "CParm.h"
#include "CString.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"

class KT_EXPORT CParmAccess {
 public:
  virtual ~CParmAccess();

  // The type's rows (the one-argument form with the global rows), with the
  // project's values; null when the system rows cannot be read.
  static NDataModelDataSet* GetComCalSetupDataSetByType(int comtype);
  static NDataModelDataSet* GetComCalSetupDataSetByType(int comtype, int parmtype);
  static NDataModelDataSet* GetComCalSetupDataSetByType(int comtype, int parmtype, int hide);

  // The setup of one component: its type's rows overlaid with its stored
  // values, or filled from its floor's settings when it stores none.
  static NDataModelDataSet* GetComSetupDataSet(int comid);
  static NDataModelDataSet* GetComSetupDataSet(int comid, int parmtype, int hide);
  // The component's stored rows of the parameter type. The stored blob
  // carries no parameter type, so this answers null (the blob read is
  // dropped) unless a blob with a "parmtype" field comes along.
  static NDataModelDataSet* GetComSetupDataSet(int comid, int parmtype);

  // datatype 2 and 5 give 2, 3 gives 3, any other 1.
  static CParm::ParmType MapDatatypeToParmtype(int datatype);

  // One record per row of the component's setup; empty when it cannot be
  // read. Never null.
  static CParms* GetComponentParms(int comid);

  // Takes the value, option list and message of every setup row into the
  // blob row of the same name, appending the rows the blob lacks; in one
  // project transaction. 1 when the blob was written.
  static int SetComSetupDataSet(int comid, NDataModelDataSet* setup);
  // Only appends the parameters the blob lacks: stored values stay. Runs in
  // the caller's transaction, if any.
  static int SetComSetupDataSet_V2(int comid, NDataModelDataSet* setup);

  // Halving searches on the integer column "parmid" of a set sorted on it:
  // the row, or -1. The second form answers 1 with pos the row, or 0 with
  // pos the row to insert before (0: append; also for an empty set).
  static int FindParmIdFromDS(NDataModelDataSet* ds, const int& parmid);
  static int FindParmIdFromDS(NDataModelDataSet* ds, const int& parmid, int& pos);

  // The parmid of the last global row of the name for the 03G rules (mode 0
  // or every mode) in the system table's order; -1 when there is none.
  static int GetComParms_Total03G_ParmID(const CString& parmname);

 private:
  CParmAccess() = default;
  // The overlay of the component's stored values (or floor defaults) on the
  // setup; answers the setup.
  static NDataModelDataSet* GetComSetupDataSet(int comid, int comtype, NDataModelDataSet* setup);
  static int WriteSetup(int comid, NDataModelDataSet* setup, bool updateStored);
};
