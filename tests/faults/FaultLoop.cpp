/*
 * Drives one write through a series of armed disk faults and judges the file after each. RunWith
 * first makes a run without a fault to learn the content before and after the call, then repeats
 * the attempt with the fault one step later each time. Each run starts from FreshProject, so a
 * scenario must prepare the same content every time for the comparisons to hold.
 */
#include "FaultLoop.h"

#include <sqlite3.h>

#include "ConnectManager.h"
#include "DbContent.h"
#include "FaultVfs.h"
#include "ProjectFixture.h"

namespace faults {
namespace fs = std::filesystem;

namespace {
// A write of a few rows meets well under this many I/O steps; a loop that
// gets here is not converging.
constexpr int kMaxSteps = 2000;
}  // namespace

void FaultLoop::SetUpTestSuite() { FaultVfs::Install(); }

void FaultLoop::TearDown() {
  FaultVfs::Disarm();
  CConnectManager::Release();
}

void FaultLoop::FreshProject(bool wal) {
  CConnectManager::Release();
  project_ = folder_.path() / "project.db";
  // A leftover journal or log beside the new file could be taken by SQLite for its own and
  // replayed into it.
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) fs::remove(project_.string() + suffix);
  testsupport::CreateEmptyDatabase(CString(project_.wstring().c_str()));
  if (wal) {
    sqlite3* db = nullptr;
    sqlite3_open(project_.c_str(), &db);
    // The mode is stored in the file, so the project connection opened below inherits it.
    sqlite3_exec(db, "pragma journal_mode=wal", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  ASSERT_TRUE(CConnectManager::Instance()->ConnectDataBase(CKtDataBase::DB_Project, CString(project_.wstring().c_str())));
}

LoopResult FaultLoop::Run(const std::function<std::unique_ptr<Attempt>()>& make, bool wal) {
  LoopResult total;
  for (int error : {SQLITE_IOERR, SQLITE_FULL}) {
    const LoopResult one = RunWith(make, wal, error);
    total.faultPoints += one.faultPoints;
    total.failedCalls += one.failedCalls;
    if (::testing::Test::HasFailure()) break;
  }
  return total;
}

LoopResult FaultLoop::RunWith(const std::function<std::unique_ptr<Attempt>()>& make, bool wal, int error) {
  LoopResult result;
  std::string before, after;
  {
    FreshProject(wal);
    auto attempt = make();
    attempt->Prepare();
    const fs::path written = attempt->WrittenFile().empty() ? project_ : attempt->WrittenFile();
    before = DbContent(written);
    EXPECT_TRUE(attempt->Call()) << "the call fails without a fault";
    after = DbContent(written);
    EXPECT_NE(before, after) << "the call writes nothing";
  }
  for (int step = 1; step <= kMaxSteps; ++step) {
    SCOPED_TRACE("fault at I/O step " + std::to_string(step) + (error == SQLITE_FULL ? " (disk full)" : " (I/O error)"));
    FreshProject(wal);
    auto attempt = make();
    attempt->Prepare();
    // A failed ASSERT in Prepare returns from Prepare alone, so the loop has to stop here itself.
    if (::testing::Test::HasFatalFailure()) return result;
    const std::string sets = attempt->SetsState();
    const fs::path written = attempt->WrittenFile().empty() ? project_ : attempt->WrittenFile();
    // The copy keeps the file name, because SQLite finds a journal by the database's name.
    const fs::path crash = folder_.path() / "crash" / written.filename();
    fs::remove_all(crash.parent_path());
    FaultVfs::OnFault([&] { CopyWithJournal(written, crash); });
    FaultVfs::Arm(step, error);
    const bool ok = attempt->Call();
    const bool met = FaultVfs::Met();
    // Without this, the reads of DbContent below could count as steps and meet the fault.
    FaultVfs::Disarm();
    // A call of 12 steps meets the fault in runs 1 to 12; run 13 ends the loop with 12 fault
    // points.
    if (!met) {
      EXPECT_TRUE(ok) << "the run without a fault failed";
      EXPECT_EQ(DbContent(written), after);
      return result;
    }
    ++result.faultPoints;
    if (ok) {
      EXPECT_EQ(DbContent(written), after) << "success reported, yet the intended content is not stored";
    } else {
      ++result.failedCalls;
      EXPECT_EQ(IntegrityCheck(written), "ok");
      EXPECT_EQ(DbContent(written), before) << "a failed call left part of its write";
      EXPECT_EQ(attempt->SetsState(), sets) << "a failed call changed the data sets";
      // The retry uses the same attempt and connection, so a transaction left open by the failure
      // could show here.
      EXPECT_TRUE(attempt->Call()) << "the same call without a fault fails";
      EXPECT_EQ(DbContent(written), after);
    }
    // Reading the copy makes SQLite roll back or recover from the copied journal first.
    const std::string crashed = DbContent(crash);
    EXPECT_TRUE(crashed == before || crashed == after) << "a crash at the fault leaves a mix:\n" << crashed;
    if (::testing::Test::HasFailure()) return result;
  }
  ADD_FAILURE() << "the call still meets the fault after " << kMaxSteps << " steps";
  return result;
}

}  // namespace faults
