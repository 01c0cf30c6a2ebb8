// Operations on any data set, whatever its table, and the id-list helpers of
// the table statements.
#pragma once

#include <string>

#include "Collections.h"
#include "CKT_StorageDataSet.h"
#include "KtExport.h"
#include "NDataTypes.h"
#include "NDbDataSet.h"
#include "ktcommon.h"

// The ids as "3,17,102" for an "in (%s)" text: each written as an int, so
// negative codes stored in the array read back negative; empty for no ids.
inline std::wstring GetIDArrStr(const CUIntArray& ids) {
  std::wstring text;
  for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
    if (i > 0) text += L',';
    text += ktcommon::CStr(static_cast<int>(ids[i]));
  }
  return text;
}

// 1 when some element equals the value, else 0.
inline int IsValueInArr(UINT value, const CUIntArray& ids) {
  for (INT_PTR i = 0; i < ids.GetSize(); ++i)
    if (ids[i] == value) return 1;
  return 0;
}

class KT_EXPORT CKtSpecialDataSetOpr {
 public:
  virtual ~CKtSpecialDataSetOpr() = default;

  // The parmvalue of the first row of the parameter set with that type and
  // name; 0 when none matches or the set is not a parameter set.
  static int GetComParmSet_ParmValue(NDataModelDataSet* dataSet, int parmType, const CString& parmName,
                                     CString& parmValue);
  // The rows whose field equals the value, in a set sorted on that field.
  static int GetDataSetRowArray(NDataModelDataSet* dataSet, const CString& value, const CString& field,
                                CUIntArray& rows);
  // The rows whose fields equal the values, in a set sorted on those fields.
  static int GetDataSetRowArray(NDataModelDataSet* dataSet, const CStringArray& fields,
                                const CStringArray& values, CUIntArray& rows);
  // A storage set with the fields and a copy of all rows of the set.
  static CKT_StorageDataSet* RowsCopy(NDataModelDataSet* dataSet);
  // A set with the same fields, keys, blob flags and table name, without rows.
  static NDbDataSet* GetNDbDataSet(NDataModelDataSet* dataSet);
  static NDbDataSet* GetDataSet(const CStringArray& names, const CArray<FieldType>& types, const CUIntArray& sizes);
  static NDbDataSet* GetDataSet(const CStringArray& names);
  // Copies parmvalue and invalidmsg row by row, both sets in parmid order.
  static int CopyComParmsDataSet(NDataModelDataSet* source, NDataModelDataSet* target);
  // Appends the source's fields, keys, version id and table name to the target.
  static int CopyDataSetField(CKT_StorageDataSet* source, CKT_StorageDataSet* target);
  static void SetModify(NDataModelDataSet* dataSet, const int& flag);
  static void GetFieldArray(NDataModelDataSet* dataSet, CStringArray& names);
  // The set as UTF-16LE text: a line of field names, then one line per row,
  // each cell a tab and its text right-aligned in 50 characters.
  static void ExportDataSetToTxt(const CString& path, NDataModelDataSet* dataSet);
};
