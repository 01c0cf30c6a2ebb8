// Helpers of the system-table tests: bytes written into a cell, statements
// run as they stand, the ids of a data set.
#pragma once

#include <string>
#include <vector>

#include "CString.h"
#include "KtDataBase.h"
#include "NDataModelDataSet.h"

namespace systest {

// Writes the bytes into the column of the rows the condition selects.
void WriteBytes(CKtDataBase::DataBaseName kind, const CString& table, const CString& column, const CString& condition,
                const std::vector<unsigned char>& bytes);

// Runs the statement on the kind's connection; false when it fails.
bool Execute(CKtDataBase::DataBaseName kind, const CString& sql);

// The integer field of every row, in row order.
std::vector<int> Ids(const NDataModelDataSet& set, const CString& field);

}  // namespace systest
