// What the two option-library tables "csflib" and "csflib_gj" share.
#pragma once

#include <string>

#include "CSQLDataSet.h"
#include "CString.h"
#include "Connect_sqlite.h"

namespace csflib_detail {

// The select of all fields restricted to "comtype = ? and parmname = ?".
std::wstring SelectTypeNameSql(const std::wstring& selectAll);
// Fills the declared, attached set (taken over) from the statement bound
// with the type and the name, and hands it back also when the statement
// fails or finds nothing.
CSQLDataSet* FillLibDataSet(CConnect_sqlite& connection, CSQLDataSet* set, const std::wstring& sql, int comtype,
                            const CString& parmname);

}  // namespace csflib_detail
