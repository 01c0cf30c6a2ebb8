// Every failing SQLite call tells why: SQLite's own message and the file, once,
// through the diagnostic sink.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "CSQLDataSet.h"
#include "KTSQLBaseCtrl.h"
#include "KTSQLTableCtrl.h"
#include "SinkCapture.h"
#include "SqlSession.h"
#include "SqlTestDb.h"

namespace {

namespace fs = std::filesystem;
using sqltest::TempDb;

// Decodes the part from UTF-8 first, so a path or an SQLite message is looked for in the same wide
// form the sink delivers.
bool Contains(const std::wstring& text, const std::string& part) {
  return text.find(CString::FromUtf8(part).str()) != std::wstring::npos;
}

// Expects exactly one diagnostic holding each of the parts.
void ExpectOneReport(const testsupport::SinkCapture& capture, std::initializer_list<std::string> parts) {
  // A fatal assertion leaves this helper and not the calling test; it keeps the index below in
  // range when nothing was reported.
  ASSERT_EQ(capture.diagnostics.size(), 1u);
  const std::wstring& message = capture.diagnostics[0].message;
  for (const std::string& part : parts) EXPECT_TRUE(Contains(message, part)) << CString(message.c_str()).ToUtf8();
  EXPECT_EQ(capture.diagnostics[0].level, 10000);
}

// A small database: table t with one row.
void Fill(const TempDb& db) {
  db.Exec("create table if not exists t(id integer primary key, v text); insert or replace into t values(1, 'a')");
}
// A copy of that database at the given path.
void CopyDatabase(const TempDb& source, const fs::path& target) {
  // The raw connection commits as soon as Exec returns, so the file on disk is complete and a
  // plain file copy gives a whole database.
  Fill(source);
  fs::create_directories(target.parent_path());
  fs::copy_file(source.Path(), target);
}

// The caller owns the returned set. The fields stand in the order of the select lists that fill
// it, id then v, and the key and table name are set ahead so that changed rows can be written
// back.
CSQLDataSet* NewSet(CKTSQLBaseCtrl& handle) {
  auto* set = new CSQLDataSet;
  set->AddField(L"id", 3, 0);
  set->AddField(L"v", 15, 0);
  set->SetFieldPK(L"id", 1);
  set->SetTableName(L"t");
  set->SetSqlBaseCtrl(&handle);
  return set;
}

// Each way of writing fails, reports once with the file path and SQLite's
// message, and leaves no transaction open.
void ExpectEveryWriteReports(CKTSQLBaseCtrl& handle, const std::string& path, const std::string& reason) {
  {
    SCOPED_TRACE("ExecuteSQL");
    testsupport::SinkCapture capture;
    EXPECT_FALSE(handle.ExecuteSQL(L"insert into t values(2, 'b')"));
    ExpectOneReport(capture, {path, reason});
  }
  {
    SCOPED_TRACE("cursor Update");
    CKTSQLTableCtrl* raw = nullptr;
    // Preparing only needs the schema, so the cursor opens even where the write itself is bound to
    // fail.
    ASSERT_TRUE(handle.GetSQLTableCtrl(L"update t set v = ? where id = 1", raw));
    const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
    cursor->BindAsString(1, L"changed");
    // The capture starts after prepare and bind, so the single report counted belongs to Update.
    testsupport::SinkCapture capture;
    EXPECT_EQ(cursor->Update(), 0);
    ExpectOneReport(capture, {path, reason});
  }
  {
    SCOPED_TRACE("DoSqlUpdate");
    std::unique_ptr<CSQLDataSet> set(NewSet(handle));
    // The fill reads without hindrance in each scenario; the failure has to come from the write
    // that follows.
    ASSERT_TRUE(handle.GetDataSet(L"select id, v from t", set.get()));
    set->SetAsString(L"v", 1, L"changed");
    testsupport::SinkCapture capture;
    EXPECT_EQ(set->DoSqlUpdate(), 0);
    ExpectOneReport(capture, {path, reason});
    // A failed write must leave the row marked Modified, or the change would be lost to a later
    // call.
    EXPECT_EQ(set->GetRowStatus(1), NDataRowStatus::Modified);
  }
  // SQLite switches autocommit off while a transaction or savepoint is open, so a nonzero value
  // shows that the three failed writes left neither behind.
  EXPECT_TRUE(sqlite3_get_autocommit(handle.GetSession()->Db())) << "nothing left open";
}

// The copied file is a sound database, so the length of its path is the one obstacle, and the
// report must still carry all 634 bytes of it.
TEST(SqlFailureReport, APathSQLiteCannotOpen) {
  TempDb db;
  // 634 bytes: the file system takes it, SQLite's 512-byte limit does not.
  std::string path = db.Folder() + "/" + std::string(200, 'd') + "/" + std::string(200, 'e') + "/";
  // With a temporary folder of n bytes the nested folders bring the path to n + 403, which leaves
  // 231 - n for the file name: a 19-byte folder gives 422 and a name of 212. The folder must stay
  // shorter than 231 bytes, as the subtraction is unsigned.
  path += std::string(634 - path.size(), 'f');
  ASSERT_EQ(path.size(), 634u);
  CopyDatabase(db, path);
  testsupport::SinkCapture capture;
  CKTSQLBaseCtrl handle;
  EXPECT_FALSE(handle.ConnectSQLDataBase(CString::FromUtf8(path)));
  ExpectOneReport(capture, {path, "unable to open database file"});
}

// SQLite opens a file without looking into it and notices foreign content at the first read, so a
// failing connect means that the header was read before success was reported.
TEST(SqlFailureReport, AFileThatIsNoDatabase) {
  TempDb db;
  const fs::path notes = fs::path(db.Folder()) / "notes.db";
  // The unnamed stream is closed at the end of this statement, so all 600 bytes are in the file
  // before the handle opens it.
  std::ofstream(notes) << std::string(600, 'x');
  testsupport::SinkCapture capture;
  CKTSQLBaseCtrl handle;
  EXPECT_FALSE(handle.ConnectSQLDataBase(CString::FromUtf8(notes.string())));
  ExpectOneReport(capture, {notes.string(), "file is not a database"});
}

// Reading needs no journal, so connecting, preparing and filling succeed. A write has to create
// the journal, whose name would take 255 + 8 = 263 bytes, and fails there.
TEST(SqlFailureReport, AWriteWhoseJournalNameIsTooLong) {
  TempDb db;
  // The file name takes 255 bytes; "-journal" after it cannot be created.
  const std::string path = db.Folder() + "/" + std::string(255, 'n');
  CopyDatabase(db, path);
  CKTSQLBaseCtrl handle;
  ASSERT_TRUE(handle.ConnectSQLDataBase(CString::FromUtf8(path)));
  ExpectEveryWriteReports(handle, path, "unable to open database file");
}

// Makes a file or folder read-only for this process: by its mode, or, for a
// process that writes past modes, by the file system's immutable flag.
class ReadOnly {
 public:
  // Expects an existing path. The mode is saved first, the write bits are taken away, and the
  // kernel is then asked whether writing is still possible.
  explicit ReadOnly(const std::string& path) : path_(path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    mode_ = info.st_mode;
    ::chmod(path.c_str(), S_ISDIR(info.st_mode) ? 0555 : 0444);
    // For an ordinary process access fails here and the mode is enough. For root it succeeds in
    // spite of mode 0444, so the immutable flag is tried; if that is refused too, Holds() answers
    // false.
    if (::access(path.c_str(), W_OK) == 0) immutable_ = SetImmutable(true);
  }
  // The flag has to go before the mode, because an immutable file refuses chmod.
  ~ReadOnly() {
    if (immutable_) SetImmutable(false);
    ::chmod(path_.c_str(), mode_ & 07777);
  }
  // A copy going out of scope would lift the protection while the original still relies on it.
  ReadOnly(const ReadOnly&) = delete;
  ReadOnly& operator=(const ReadOnly&) = delete;

  // False when neither way worked, for example for root on a file system without the flag. The
  // tests then skip, since their writes would succeed.
  bool Holds() const { return immutable_ || ::access(path_.c_str(), W_OK) != 0; }

 private:
  bool SetImmutable(bool on) const {
    // A descriptor opened for reading is enough to change the flags and can be had for folders and
    // for files without write permission.
    const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
      // The flags are read and written back with one bit changed, so others already set on the
      // file survive.
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
  }

  std::string path_;
  mode_t mode_ = 0;
  // Set when this object put the flag on, so the destructor does not clear one that it found in
  // place.
  bool immutable_ = false;
};

// SQLite falls back to reading when a file may not be written, so connecting and filling succeed
// and the refusal comes with the write.
TEST(SqlFailureReport, AWriteOnAReadOnlyFile) {
  TempDb db;
  const std::string path = db.Folder() + "/readonly.db";
  CopyDatabase(db, path);
  // The order of declarations matters: the guard comes after the copy, which needs a writable
  // folder, and before the handle, so at the end the handle closes first, the protection is lifted
  // next, and TempDb can then remove the folder.
  const ReadOnly readOnly(path);
  if (!readOnly.Holds()) GTEST_SKIP() << "this process cannot make a file read-only for itself";
  CKTSQLBaseCtrl handle;
  ASSERT_TRUE(handle.ConnectSQLDataBase(CString::FromUtf8(path)));
  ExpectEveryWriteReports(handle, path, "attempt to write a readonly database");
}

// The database file itself stays writable, but its journal has to be created beside it. The
// expected reason speaks of a file that cannot be opened, while the path reported is that of the
// database.
TEST(SqlFailureReport, AWriteInAReadOnlyFolder) {
  TempDb db;
  const std::string folder = db.Folder() + "/closed";
  const std::string path = folder + "/project.db";
  CopyDatabase(db, path);
  const ReadOnly readOnly(folder);
  if (!readOnly.Holds()) GTEST_SKIP() << "this process cannot make a folder read-only for itself";
  CKTSQLBaseCtrl handle;
  ASSERT_TRUE(handle.ConnectSQLDataBase(CString::FromUtf8(path)));
  ExpectEveryWriteReports(handle, path, "unable to open database file");
}

TEST(SqlFailureReport, AWriteOnAConnectionThatOnlyReads) {
  TempDb db;
  Fill(db);
  CKTSQLBaseCtrl handle;
  ASSERT_TRUE(handle.ConnectSQLDataBase(db.WidePath().c_str()));
  ASSERT_TRUE(handle.ExecuteSQL(L"pragma query_only = 1"));
  ExpectEveryWriteReports(handle, db.Path(), "attempt to write a readonly database");
}

TEST(SqlFailureReport, AWriteThatTimesOutOnABusyFile) {
  TempDb db;
  Fill(db);
  CKTSQLBaseCtrl handle;
  ASSERT_TRUE(handle.ConnectSQLDataBase(db.WidePath().c_str()));
  // Shortens each wait for the lock to 50 ms; the three writes below all run into it.
  sqlite3_busy_timeout(handle.GetSession()->Db(), 50);
  sqlite3* reader = nullptr;
  ASSERT_EQ(sqlite3_open_v2(db.Path().c_str(), &reader, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  // BEGIN alone takes no lock. The select takes a shared one, and the open transaction keeps it
  // after the statement is done, so a writer can read and prepare its changes but cannot commit.
  ASSERT_EQ(sqlite3_exec(reader, "begin; select count(*) from t", nullptr, nullptr, nullptr), SQLITE_OK);
  ExpectEveryWriteReports(handle, db.Path(), "database is locked");
  sqlite3_close_v2(reader);
}

TEST(SqlFailureReport, StatementsThatDoNotPrepareOrBind) {
  TempDb db;
  Fill(db);
  CKTSQLBaseCtrl handle;
  ASSERT_TRUE(handle.ConnectSQLDataBase(db.WidePath().c_str()));
  {
    testsupport::SinkCapture capture;
    CKTSQLTableCtrl* cursor = nullptr;
    // A statement that does not prepare has no cursor to ask later, so this report must also hold
    // the SQL text.
    EXPECT_FALSE(handle.GetSQLTableCtrl(L"select nosuch from t", cursor));
    ExpectOneReport(capture, {db.Path(), "no such column: nosuch", "select nosuch from t"});
  }
  CKTSQLTableCtrl* raw = nullptr;
  ASSERT_TRUE(handle.GetSQLTableCtrl(L"select v from t where id = ?", raw));
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  testsupport::SinkCapture capture;
  // Parameters count from 1 and the statement has one, so index 2 is out of range.
  EXPECT_EQ(cursor->BindAsInterger(2, 1), 0);
  ExpectOneReport(capture, {db.Path(), "column index out of range"});
}

// A table over many pages whose last page is damaged: a full read meets it
// after the rows of the pages before.
class DamagedFile : public ::testing::Test {
 protected:
  // Must agree with the 400 written into the recursive insert below.
  static constexpr int kRows = 400;
  void SetUp() override {
    db_.Exec("pragma page_size = 4096; create table t(id integer primary key, v text)");
    // Each row carries 300 characters, so about 13 rows fit into a page of 4096 bytes and 400 rows
    // take some 30 pages, well above the 10 asked for below.
    db_.Exec("with recursive n(i) as (select 1 union all select i + 1 from n where i < 400)"
             " insert into t select i, printf('%.300c', 'x') from n");
    const int pages = std::stoi(db_.Scalar("pragma page_count"));
    ASSERT_GT(pages, 10);
    std::fstream file(db_.Path(), std::ios::in | std::ios::out | std::ios::binary);
    // Pages count from 1, so page n starts at (n - 1) * 4096; with 33 pages the last starts at
    // byte 131072. Rows went in by rising id, so the damage hits the highest ones.
    file.seekp(static_cast<std::streamoff>(pages - 1) * 4096);
    const std::string garbage(64, '\xEE');  // no valid page type
    file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    ASSERT_TRUE(file.good());
    file.close();
    // Connecting succeeds because the first page, with the header and the schema, is untouched.
    ASSERT_TRUE(handle_.ConnectSQLDataBase(db_.WidePath().c_str()));
  }

  TempDb db_;
  CKTSQLBaseCtrl handle_;
};

TEST_F(DamagedFile, AFillSaysSoAndTheSetRefusesToWriteBackUntilFilledAgain) {
  std::unique_ptr<CSQLDataSet> set(NewSet(handle_));
  {
    testsupport::SinkCapture capture;
    // The fill answers false although it has put rows into the set: a partial result must not pass
    // for the whole table.
    EXPECT_FALSE(handle_.GetDataSet(L"select id, v from t order by id", set.get()));
    ExpectOneReport(capture, {db_.Path(), "database disk image is malformed", "damaged", "filled again"});
  }
  ASSERT_GT(set->GetRowCount(), 0);
  ASSERT_LT(set->GetRowCount(), kRows) << "the rows before the damaged page were read";

  set->SetAsString(L"v", 1, L"changed");
  {
    testsupport::SinkCapture capture;
    // Row 1 lies on a sound page and could be updated, but the refusal covers the whole set,
    // because it holds just a part of what was asked for.
    EXPECT_EQ(set->DoSqlUpdate(), 0);
    ExpectOneReport(capture, {"filled"});
  }
  EXPECT_EQ(set->GetRowStatus(1), NDataRowStatus::Modified);

  // A complete fill (of rows on pages that are sound) lifts the refusal.
  set->Reset();
  // The rows are read in key order and the condition ends the scan after id 3, long before the
  // damaged page.
  ASSERT_TRUE(handle_.GetDataSet(L"select id, v from t where id <= 3 order by id", set.get()));
  ASSERT_EQ(set->GetRowCount(), 3);
  set->SetAsString(L"v", 1, L"changed");
  EXPECT_EQ(set->DoSqlUpdate(), 1);
  EXPECT_EQ(set->GetRowStatus(1), NDataRowStatus::Unchanged);
}

}  // namespace
