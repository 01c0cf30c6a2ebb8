// The project fixture for the floor tables: rows built by column name, the
// component manager released after each test (it holds the rebar mode), and
// reads of what was committed.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "CString.h"
#include "ProjectFixture.h"
#include "TableSchema.h"
#include "ktcommon.h"

namespace floortest {

using Cells = std::vector<std::pair<const wchar_t*, CString>>;

// One row in the schema's field order: the named cells, "0" in the other
// integer fields and empty text in the other text fields.
std::vector<CString> RowOf(const KtColumnList& columns, const Cells& cells);

template <typename Schema>
std::vector<CString> Row(const Cells& cells) {
  return RowOf(Schema::CFieldInfo::Columns(), cells);
}

class FloorsFixture : public testsupport::ProjectFixture {
 protected:
  void TearDown() override;

  // Holds the rebar mode in the component manager.
  static void SetRebarMode(int mode);
  // A floor row.
  static std::vector<CString> Floor(int id, int showId, const wchar_t* name);

  std::string Committed(const std::string& sql) const { return testsupport::RawScalar(ProjectPath(), sql); }
  // Runs a statement on the kind's connection; fails the test otherwise.
  void Exec(CKtDataBase::DataBaseName kind, const wchar_t* sql);
};

}  // namespace floortest
