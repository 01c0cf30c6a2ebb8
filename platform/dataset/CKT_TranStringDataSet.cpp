/*
 * Supplies the run-time class definition that the header's DECLARE_DYNCREATE declares.
 */
#include "CKT_TranStringDataSet.h"

IMPLEMENT_DYNCREATE(CKT_TranStringDataSet, CKT_StorageDataSet)
