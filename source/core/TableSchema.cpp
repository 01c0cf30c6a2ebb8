/*
 * Declares a schema's columns on a data set in separate passes. The fields come first because blob
 * flags and keys are then set by looking the columns up by name. The returned count includes
 * fields the set already had.
 */
#include "TableSchema.h"

int KtDeclareColumns(NDataModelBaseDataSet& set, const KtColumnList& list, const CString* tableName) {
  for (std::size_t i = 0; i < list.count; ++i) set.AddField(*list.columns[i].name, list.columns[i].type, list.columns[i].length);
  for (std::size_t i = 0; i < list.count; ++i)
    if (list.columns[i].flags & KtColumn_Blob) set.SetUpdateAsBlobFiled(*list.columns[i].name, 1);
  for (std::size_t i = 0; i < list.count; ++i)
    if (list.columns[i].flags & KtColumn_Key) set.SetFieldPK(set.GetColNum(*list.columns[i].name), 1);
  if (tableName) set.SetTableName(*tableName);
  return set.GetFieldCount();
}
