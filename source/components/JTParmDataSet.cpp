/*
 * Defines the column names once and adds them, name before value, to each new set, so that users
 * share one layout.
 */
#include "JTParmDataSet.h"

#include "NDataTypes.h"

const CString CJTParmDataSet::parmname = L"parmname";
const CString CJTParmDataSet::parmvalue = L"parmvalue";

CKT_TranStringDataSet* CJTParmDataSet::GetDataSet() {
  auto* dataSet = new CKT_TranStringDataSet;
  dataSet->AddField(parmname, FieldType_Text, 0);
  dataSet->AddField(parmvalue, FieldType_Text, 0);
  dataSet->SetVersionID(1);
  return dataSet;
}
