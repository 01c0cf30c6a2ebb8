/*
 * Lays out an in-memory data set, an integer key followed by six text fields, and registers the
 * class for creation at run time.
 */
#include "Project_VectorBuildInfoTable.h"

#include "NDataTypes.h"

IMPLEMENT_DYNCREATE(CProject_VectorBuildInfoTable, NDataModelDataSet)

int CProject_VectorBuildInfoTable::InitFieldStr() {
  AddField(CFieldInfo::id, FieldType_Integer, 0);
  for (const wchar_t* name : {CFieldInfo::hzxx, CFieldInfo::qdm, CFieldInfo::zzm, CFieldInfo::gd, CFieldInfo::tgx,
                              CFieldInfo::dtbl})
    AddField(name, FieldType_Text, 0);
  SetFieldPK(CFieldInfo::id, 1);
  return GetFieldCount();
}
