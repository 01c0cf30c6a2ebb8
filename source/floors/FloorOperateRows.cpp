/*
 * Row-level steps for the floor operations: condition texts for selects, largest ids from a table
 * or from rows in memory, and copying, removing and finding rows of a data set. Row numbers taken
 * and returned here count from 1.
 */
#include "FloorOperateRows.h"

#include <algorithm>

#include "Collections.h"
#include "NDataModelRecord.h"
#include "VQComponentManager.h"
#include "ktcommon.h"

namespace floorops {

CString FloorIs(const CString& column, int floorId) {
  CString where;
  where.Format(L"%s=%d", column.GetString(), floorId);
  return where;
}

CString ColumnIn(const CString& column, const std::set<int>& ids) {
  // Ids 3 and 7 on column id give "id in (3,7)"; an empty set gives "id in ()", which SQLite takes
  // as matching no row.
  CString where = column + L" in (";
  bool first = true;
  for (int id : ids) {
    if (!first) where += L",";
    where += CString(ktcommon::CStr(id));
    first = false;
  }
  return where + L")";
}

bool TableMaxId(const CString& table, const CString& column, int& maxId) {
  CConnect_sqlite* connection = ProjectConnection();
  if (!connection) return false;
  // Read into a local so that maxId stays untouched on failure.
  int value = 0;
  if (!connection->GetTable_ColMaxValue(column, table, value)) return false;
  maxId = value;
  return true;
}

int HeldMaxId(const NDataModelDataSet& set, int field, int atLeast) {
  int largest = atLeast;
  for (int row = 1; row <= set.GetRowCount(); ++row) largest = std::max(largest, set.GetAsInteger(field, row));
  return largest;
}

int AppendCopy(NDataModelDataSet& target, const NDataModelDataSet& source, int row) {
  NDataModelRecord* copy = source.CloneRecord(row);
  return copy ? target.AddRecord(copy) : 0;
}

void RemoveRowsWhere(NDataModelDataSet& set, int field, const std::set<int>& values, int collect,
                     std::set<int>* collected) {
  // Deleting a row moves the later ones up, so a forward loop would skip the next row.
  for (int row = set.GetRowCount(); row >= 1; --row) {
    if (values.count(set.GetAsInteger(field, row)) == 0) continue;
    if (collected && collect >= 0) collected->insert(set.GetAsInteger(collect, row));
    set.DeleteRow(row);
  }
}

int FindIntRow_DataSet(NDataModelDataSet* set, const CString& field, int key, int resort) {
  if (!set) return -1;
  if (resort) {
    set->ResetSortField();
    set->AddSortField(field, 1);
    set->Sort();
  }
  // Bisearch counts from 0, so position 0 becomes row 1; it relies on the sort order.
  const int position = set->Bisearch(field, NDataValue(key));
  return position < 0 ? -1 : position + 1;
}

void ForgetComponents(const std::set<int>& ids) {
  if (ids.empty()) return;
  CUIntArray list;
  for (int id : ids) list.Add(id);
  CVQComponentManager::Instance()->FreeComponentMem(list);
}

}  // namespace floorops
