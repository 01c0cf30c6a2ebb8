#include "DataSetFun.h"

#include "Project_VectorParmsTable.h"
#include "WinCrt.h"

namespace {
using Field = CProject_VectorParmsTable::CFieldInfo;

// Every field is read as text, so the set may come from any table of the
// layout, typed or not.
void AddRowRecord(const NDataModelDataSet& ds, int row, CParms& parms) {
  CParm parm;
  parm.SetParm(ds.GetAsString(Field::parmname, row), ds.GetAsString(Field::parmvalue, row), L"配筋图参数",
               _wtoi(ds.GetAsString(Field::datatype, row)));
  parms.Add(parm);
}
}  // namespace

namespace DataSetFun {

void GetParmsFromDataset(NDataModelDataSet* ds, CParms& parms) {
  if (!ds || ds->GetRowCount() < 1) return;
  CParm id;
  id.SetParm(L"VectorID_Gj", _wtoi(ds->GetAsString(Field::vectorid, 1)), L"配筋图ID", 2);
  parms.Add(id);
  for (int row = 1; row <= ds->GetRowCount(); ++row)
    if (ds->GetAsString(Field::parmmode, row) != L"TextParm") AddRowRecord(*ds, row, parms);
}

void GetGrighParmsFromDataset(NDataModelDataSet* ds, CParms& parms) {
  if (!ds) return;
  for (int row = 1; row <= ds->GetRowCount(); ++row) AddRowRecord(*ds, row, parms);
}

}  // namespace DataSetFun
