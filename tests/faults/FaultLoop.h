// Runs one write with a disk fault at step 1, 2, 3, ... until a run completes
// without meeting it, on a fresh project database each time, and checks
// after every failed run that the call said so, the file is sound and holds
// what it held before, the data sets involved kept their changes, and the
// same call without a fault then stores exactly the intended content. At the
// fault the files are copied as a crash would leave them; the copy must hold
// the content before or the content after the call, never a mix.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "SinkCapture.h"
#include "TempFolder.h"

namespace faults {

// One attempt of a scenario, built anew for every fault step.
class Attempt {
 public:
  virtual ~Attempt() = default;
  // Tables, rows and data sets, on the connected project database.
  virtual void Prepare() = 0;
  // The write under test: true when it reports success.
  virtual bool Call() = 0;
  // The row states, cells, originals and delete buffers of the data sets the
  // call writes; "" when it writes none.
  virtual std::string SetsState() const { return std::string(); }
  // The database the call writes, when it is not the project's (the loop
  // checks and copies that file instead); empty for the project.
  virtual std::filesystem::path WrittenFile() const { return std::filesystem::path(); }
};

struct LoopResult {
  int faultPoints = 0;  // runs that met the fault
  int failedCalls = 0;  // of those, the calls that reported failure
};

class FaultLoop : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void TearDown() override;

  // Runs the loop for each of SQLITE_IOERR and SQLITE_FULL; wal puts the
  // database in write-ahead-log mode.
  LoopResult Run(const std::function<std::unique_ptr<Attempt>()>& make, bool wal);

 private:
  void FreshProject(bool wal);
  LoopResult RunWith(const std::function<std::unique_ptr<Attempt>()>& make, bool wal, int error);

  testsupport::TempFolder folder_;
  testsupport::SinkCapture sinks_;  // the failed writes' diagnostics are expected
  std::filesystem::path project_;
};

}  // namespace faults
