// A project holding the component tables (components, components_gj,
// componentresult, floor, ownganjinvector, comfolder), created by their
// schema classes, with helpers to see what was committed.
#pragma once

#include <string>
#include <vector>

#include "CString.h"
#include "MfcTypes.h"
#include "ProjectFixture.h"

class NDataModelDataSet;

namespace testsupport {

// Every row of the table, in rowid order, each value quoted as SQL writes it
// (blobs in hex, NULL as NULL): what another connection sees committed.
std::string TableDump(const CString& databasePath, const char* table);

// The packed bytes of a storage set.
std::vector<BYTE> Packed(NDataModelDataSet& set);

class ComponentTables : public ProjectFixture {
 protected:
  void SetUp() override;

  // Runs statements on the project connection; fails the test when they fail.
  void Exec(const char* sql);
  std::string Dump(const char* table) const { return TableDump(ProjectPath(), table); }
  std::string Committed(const std::string& sql) const { return RawScalar(ProjectPath(), sql); }
  // A dump of every component table, to tell that nothing changed.
  std::string DumpAll() const;
  // A trigger that makes every `event` ("insert", "update", "delete") on the
  // table fail.
  void FailOn(const char* event, const char* table);
};

}  // namespace testsupport
