/*
 * Defines the run-time class data that dynamic creation of NDbDataSet needs.
 */
#include "NDbDataSet.h"

IMPLEMENT_DYNCREATE(NDbDataSet, NDataModelDataSet)
