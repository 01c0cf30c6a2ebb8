/*
 * Works on data sets through their field lists and 1-based rows: it finds rows by value, builds
 * sets with the layout of another set, copies parameter values and writes a set out as text. The
 * row searches bisect, so the caller must have sorted the set on the searched fields beforehand;
 * the hit is then widened to its equal neighbours. Sets built here are handed over as raw
 * pointers, and the caller owns them.
 */
#include "KtSpecialDataSetOpr.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AccessSysData_ComParamsSetTable.h"
#include "CFile.h"
#include "TextCodec.h"
#include "WinCrt.h"

namespace {

// The size a copied layout gives a field: a fixed-length text keeps its
// length in characters, other fields their reported size.
int CopiedSize(const NDataModelBaseDataSet& set, int field) {
  // A fixed text with a reported size of 22 gives 22 / 2 - 1 = 10 characters; passing 22 on would
  // declare a longer field in the copy.
  const int size = set.GetFieldSize(field);
  return set.GetFieldDataType(field) == FieldType_FixedText ? size / 2 - 1 : size;
}

// The search key for a field's value text, by the field's type.
NDataValue SearchKey(const NDataModelBaseDataSet& set, int field, const CString& value) {
  // Text that is not a number becomes 0 in the numeric cases, so "x" searches for 0. The text
  // comparison made afterwards on the found row then rejects that hit.
  switch (set.GetFieldDataType(field)) {
    case FieldType_Integer:
      return NDataValue(_wtoi(value));
    case FieldType_Double:
      return NDataValue(_wtof(value));
    default:
      return NDataValue(value);
  }
}

// Widens a match found at 0-based position `found` to its equal neighbours and
// appends their row numbers; 0 when the found row itself does not match.
template <typename Matches>
int AppendMatchingRun(const NDataModelDataSet& set, int found, Matches matches, CUIntArray& rows) {
  // Positions count from 0 and rows from 1, hence p + 1. If rows 4 to 6 match and found is 4 (row
  // 5), the loops end with lowest 3 and highest 5, and rows 4, 5 and 6 are added in ascending
  // order.
  int lowest = -1;
  for (int p = found; p >= 0 && matches(p + 1); --p) lowest = p;
  int highest = -1;
  for (int p = found; p < set.GetRowCount() && matches(p + 1); ++p) highest = p;
  if (lowest < 0 || highest < 0) return 0;
  for (int p = lowest; p <= highest; ++p) rows.Add(static_cast<UINT>(p + 1));
  return 1;
}

// Appends the source's fields (name, type, copied size) to the target and
// answers their indices in the target.
std::vector<int> AppendFields(const NDataModelBaseDataSet& source, NDataModelBaseDataSet& target) {
  // The target may already have fields, so the new indices can differ from the source's. Callers
  // that set keys or flags must go through the returned list.
  std::vector<int> added;
  for (int i = 0; i < source.GetFieldCount(); ++i)
    added.push_back(target.AddField(source.GetFieldName(i), source.GetFieldDataType(i), CopiedSize(source, i)));
  return added;
}

}  // namespace

int CKtSpecialDataSetOpr::GetComParmSet_ParmValue(NDataModelDataSet* dataSet, int parmType, const CString& parmName,
                                                  CString& parmValue) {
  using Field = CSysComParamsSetTable::CFieldInfo;
  if (!dataSet) return 0;
  // The three names at their fixed positions identify a parameter set, which lets the loop below
  // read by index. The loop visits the rows in order, so the set needs no sorting.
  if (dataSet->GetFieldName(Field::parmtype_Index) != Field::parmtype ||
      dataSet->GetFieldName(Field::parmname_Index) != Field::parmname ||
      dataSet->GetFieldName(Field::parmvalue_Index) != Field::parmvalue)
    return 0;
  for (int row = 1; row <= dataSet->GetRowCount(); ++row) {
    if (dataSet->GetAsInteger(Field::parmtype_Index, row) == parmType &&
        dataSet->GetAsString(Field::parmname_Index, row) == parmName) {
      parmValue = dataSet->GetAsString(Field::parmvalue_Index, row);
      return 1;
    }
  }
  return 0;
}

int CKtSpecialDataSetOpr::GetDataSetRowArray(NDataModelDataSet* dataSet, const CString& value, const CString& field,
                                             CUIntArray& rows) {
  rows.RemoveAll();
  if (!dataSet) return 0;
  const int index = dataSet->GetFieldIndex(field);
  if (index < 0) return 0;
  const int found = dataSet->Bisearch(index, SearchKey(*dataSet, index, value), NDataBuffer_Primary);
  if (found < 0) return 0;
  // Neighbours are compared as text, so the value must be written the way GetAsString writes the
  // field: "1.50" matches no row that reads back as "1.5".
  return AppendMatchingRun(
      *dataSet, found, [&](int row) { return dataSet->GetAsString(index, row) == value; }, rows);
}

int CKtSpecialDataSetOpr::GetDataSetRowArray(NDataModelDataSet* dataSet, const CStringArray& fields,
                                             const CStringArray& values, CUIntArray& rows) {
  rows.RemoveAll();
  // Surplus values are ignored, but too few would make the loop read past the end of the array.
  if (!dataSet || fields.IsEmpty() || values.GetSize() < fields.GetSize()) return 0;
  std::vector<int> indices;
  std::vector<NDataValue> keys;
  for (INT_PTR i = 0; i < fields.GetSize(); ++i) {
    const int index = dataSet->GetFieldIndex(fields[i]);
    if (index < 0) return 0;
    indices.push_back(index);
    keys.push_back(SearchKey(*dataSet, index, values[i]));
  }
  const int found = dataSet->Bisearch(indices, keys, NDataBuffer_Primary);
  if (found < 0) return 0;
  return AppendMatchingRun(
      *dataSet, found,
      [&](int row) {
        // A row belongs to the run only when each field agrees, so the run ends at the first row
        // that differs in one of them.
        for (std::size_t i = 0; i < indices.size(); ++i)
          if (dataSet->GetAsString(indices[i], row) != values[static_cast<INT_PTR>(i)]) return false;
        return true;
      },
      rows);
}

CKT_StorageDataSet* CKtSpecialDataSetOpr::RowsCopy(NDataModelDataSet* dataSet) {
  if (!dataSet) return nullptr;
  auto copy = std::make_unique<CKT_StorageDataSet>();
  int version = 1;
  // A set of another class has no version to take over, so the copy gets 1; a stored version below
  // 1 is raised to 1 as well.
  if (dataSet->IsKindOf(RUNTIME_CLASS(CKT_StorageDataSet))) {
    version = static_cast<CKT_StorageDataSet*>(dataSet)->GetVersionID();
    if (version < 1) version = 1;
  }
  copy->SetVersionID(version);
  // Keys, blob flags and the table name are not set on this copy, unlike in GetNDbDataSet.
  AppendFields(*dataSet, *copy);
  dataSet->RowsCopy(1, dataSet->GetRowCount(), NDataBuffer_Primary, copy.get(), 1, NDataBuffer_Primary);
  return copy.release();
}

NDbDataSet* CKtSpecialDataSetOpr::GetNDbDataSet(NDataModelDataSet* dataSet) {
  if (!dataSet) return nullptr;
  auto copy = std::make_unique<NDbDataSet>();
  const std::vector<int> added = AppendFields(*dataSet, *copy);
  for (int i = 0; i < dataSet->GetFieldCount(); ++i) {
    copy->SetFieldPK(added[static_cast<std::size_t>(i)], dataSet->IsPK(i) ? 1 : 0);
    copy->SetUpdateAsBlobFiled(added[static_cast<std::size_t>(i)], dataSet->IsUpdateAsBlobFiled(i) ? 1 : 0);
  }
  copy->SetTableName(dataSet->GetTableName());
  return copy.release();
}

NDbDataSet* CKtSpecialDataSetOpr::GetDataSet(const CStringArray& names, const CArray<FieldType>& types,
                                             const CUIntArray& sizes) {
  // Short arrays would read past their ends.
  if (types.GetSize() < names.GetSize() || sizes.GetSize() < names.GetSize()) return nullptr;
  auto dataSet = std::make_unique<NDbDataSet>();
  for (INT_PTR i = 0; i < names.GetSize(); ++i) dataSet->AddField(names[i], types[i], static_cast<int>(sizes[i]));
  return dataSet.release();
}

NDbDataSet* CKtSpecialDataSetOpr::GetDataSet(const CStringArray& names) {
  auto dataSet = std::make_unique<NDbDataSet>();
  for (INT_PTR i = 0; i < names.GetSize(); ++i) dataSet->AddField(names[i], FieldType_Text, 0);
  return dataSet.release();
}

int CKtSpecialDataSetOpr::CopyComParmsDataSet(NDataModelDataSet* source, NDataModelDataSet* target) {
  using Field = CSysComParamsSetTable::CFieldInfo;
  // Rows are paired by position once both sets are in parmid order. The ids themselves are not
  // compared, so the caller must pass sets that hold the same parameters.
  if (!source || !target || source->GetRowCount() != target->GetRowCount()) return 0;
  for (NDataModelDataSet* set : {source, target}) {
    if (!set->CheckIsNeedSort(Field::ParmID, 1)) continue;
    // Old sort fields are cleared so that parmid becomes the only sort key; a field left over from
    // before would rank ahead of it and break the pairing.
    set->ResetFilter();
    set->ResetSortField();
    set->AddSortField(Field::ParmID_Index, 1);
    set->Sort();
  }
  // Rows a reset filter brought back may make the counts differ.
  const int rows = std::min(source->GetRowCount(), target->GetRowCount());
  for (int row = 1; row <= rows; ++row) {
    target->SetAsString(Field::parmvalue_Index, row, source->GetAsString(Field::parmvalue_Index, row));
    target->SetAsString(Field::InvalidMsg_Index, row, source->GetAsString(Field::InvalidMsg_Index, row));
  }
  return 1;
}

int CKtSpecialDataSetOpr::CopyDataSetField(CKT_StorageDataSet* source, CKT_StorageDataSet* target) {
  if (!source || !target) return 0;
  // The version is replaced, whereas the fields are added behind those the target already has.
  target->SetVersionID(source->GetVersionID());
  const std::vector<int> added = AppendFields(*source, *target);
  // If the target had two fields before, source field 0 is now field 2, and its key flag goes to
  // added[0] = 2.
  for (int i = 0; i < source->GetFieldCount(); ++i)
    if (source->IsPK(i)) target->SetFieldPK(added[static_cast<std::size_t>(i)], 1);
  target->SetTableName(source->GetTableName());
  return 1;
}

void CKtSpecialDataSetOpr::SetModify(NDataModelDataSet* dataSet, const int& flag) {
  if (!dataSet) return;
  for (int row = 1; row <= dataSet->GetRowCount(); ++row) dataSet->SetRowModified(row, flag, NDataBuffer_Primary);
}

void CKtSpecialDataSetOpr::GetFieldArray(NDataModelDataSet* dataSet, CStringArray& names) {
  if (!dataSet) return;
  // Names are appended, so whatever the array held before stays in front.
  for (int i = 0; i < dataSet->GetFieldCount(); ++i) names.Add(dataSet->GetFieldName(i));
}

namespace {

// A tab and each text right-aligned in 50 characters, then CR LF.
template <typename CellText>
CString DumpLine(int fieldCount, CellText cellText) {
  CString line;
  // The width of 50 is a minimum: shorter texts are padded on the left, and longer ones are
  // written whole and widen the line.
  for (int i = 0; i < fieldCount; ++i) line.AppendFormat(L"\t%50s", cellText(i));
  return line + L"\r\n";
}

void WriteUtf16le(CFile& file, const CString& line) {
  const std::string bytes = textcodec::WideToUtf16LEBytes(line.str());
  file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
}

}  // namespace

void CKtSpecialDataSetOpr::ExportDataSetToTxt(const CString& path, NDataModelDataSet* dataSet) {
  if (!dataSet) return;
  CFile file;
  // modeCreate empties an existing file of that name. A path that cannot be opened ends the export
  // without a message.
  if (!file.Open(path, CFile::modeCreate | CFile::modeWrite)) return;
  const int fields = dataSet->GetFieldCount();
  try {
    WriteUtf16le(file, DumpLine(fields, [&](int i) { return dataSet->GetFieldName(i); }));
    for (int row = 1; row <= dataSet->GetRowCount(); ++row)
      WriteUtf16le(file, DumpLine(fields, [&](int i) { return dataSet->GetAsString(i, row); }));
    // Flushing and closing stay inside the try block, so an error that shows up only at this point
    // is caught too.
    file.Flush();
    file.Close();
  } catch (const CFileException&) {
    // A dump for inspection: a failed write leaves what was written.
  }
}
