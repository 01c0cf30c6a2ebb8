/*
 * Builds the select by type and name, and fills a set from such a statement. The two functions
 * depend on each other: the type is bound at 1 and the name at 2, the order in which
 * SelectTypeNameSql writes its parameters.
 */
#include "OptionLibrary.h"

#include <memory>

#include "AccessSysData_CsflibTable.h"
#include "KTSQLTableCtrl.h"
#include "SQLConst.h"

namespace csflib_detail {

std::wstring SelectTypeNameSql(const std::wstring& selectAll) {
  using Field = CSysCsflibTable::CFieldInfo;
  // The where clause is appended, so selectAll must not already hold one or end in an order
  // clause.
  return selectAll + SQLConst::Where +
         (Field::comtype + SQLConst::Equal + SQLConst::Param + SQLConst::And + Field::parmName + SQLConst::Equal +
          SQLConst::Param)
             .str();
}

CSQLDataSet* FillLibDataSet(CConnect_sqlite& connection, CSQLDataSet* set, const std::wstring& sql, int comtype,
                            const CString& parmname) {
  // Frees the set if a call throws; release gives it back on every normal path.
  std::unique_ptr<CSQLDataSet> owned(set);
  CKTSQLTableCtrl* raw = nullptr;
  if (connection.GetSQLTableCtrl(CString(sql), raw) && raw) {
    const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
    cursor->BindAsInterger(1, comtype);
    cursor->BindAsString(2, parmname);
    cursor->GetDataSet(owned.get());
  }
  return owned.release();
}

}  // namespace csflib_detail
