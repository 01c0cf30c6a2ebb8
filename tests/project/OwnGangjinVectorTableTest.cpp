/*
 * Exercises the accessor of the ownganjinvector table on a database created by the fixture,
 * storing blobs by id and comparing what comes back. Data goes in through the accessor or a data
 * set, and results are read either through the accessor's output buffer or by raw SQL on the file,
 * so a write is not judged only by the code that made it. A test that needs the table must create
 * it first; the last one leaves it out on purpose.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AccessProject_OwnGangjinVectorTable.h"
#include "ConnectManager.h"
#include "KTSQLTableCtrl.h"
#include "ProjectFixture.h"

namespace {

using Kind = CKtDataBase;
using Access = CAccessProject_OwnGangjinVectorTable;
using Field = CProject_OwnGangjinVectorTable::CFieldInfo;
using testsupport::RawScalar;
using Bytes = std::vector<BYTE>;

// Each int becomes an unsigned element of the array; an empty list gives an array of size 0, which
// is itself a valid argument for the batch removal.
CUIntArray Ids(std::initializer_list<int> values) {
  CUIntArray ids;
  for (int v : values) ids.Add(v);
  return ids;
}

class OwnGangjinVectorTable : public testsupport::ProjectFixture {
 protected:
  void CreateVectors() { CreateTable<CProject_OwnGangjinVectorTable>(Kind::DB_Project); }
  // Passes on the accessor's result, 1 for stored and 0 for refused. An empty vector goes in as a
  // null pointer with length 0, because data() of an empty vector need not be null.
  static int Store(Access& access, int id, Bytes bytes) {
    return access.SetOwnGangJinVector(id, bytes.empty() ? nullptr : bytes.data(), static_cast<long>(bytes.size()));
  }
  // The stored bytes; false without a row.
  static bool Read(Access& access, int id, Bytes& bytes) {
    void* buffer = nullptr;
    long length = 0;
    if (!access.GetOwnGangjinVector(id, buffer, length)) return false;
    // On success the buffer belongs to the caller and is an array, so it is taken over at once and
    // released with delete[], even if the copy below throws. With length 0 the copied range is
    // empty.
    const std::unique_ptr<BYTE[]> owned(static_cast<BYTE*>(buffer));
    bytes.assign(owned.get(), owned.get() + length);
    return true;
  }
  // The inner select fixes the order before group_concat joins the ids, so the result can be
  // compared as one text such as "304,307".
  std::string StoredIds() { return RawScalar(ProjectPath(), "select group_concat(id) from (select id from ownganjinvector order by id)"); }
};

TEST_F(OwnGangjinVectorTable, PublishedStatements) {
  const struct {
    int number;
    const std::wstring& text;
  } published[] = {
      {Access::SQLInfo::m_iSelectOwnGangJin_Sql, Access::SQLInfo::m_strSelectOwnGangJin_Sql()},
      {Access::SQLInfo::m_iUpdateOwnGangJin_Sql, Access::SQLInfo::m_strUpdateOwnGangJin_Sql()},
      {Access::SQLInfo::m_iInsertOwnGangJin_Sql, Access::SQLInfo::m_strInsertOwnGangJin_Sql()},
      {Access::SQLInfo::m_iDeleteOwnGangJin_Sql, Access::SQLInfo::m_strDeleteOwnGangJin_Sql()},
  };
  for (const auto& p : published) {
    EXPECT_FALSE(p.text.empty()) << p.number;
    EXPECT_EQ(p.text, Access::GetSQL(p.number));
  }
  // Numbers outside the published range, here 0 and 5, give an empty text instead of failing.
  EXPECT_TRUE(Access::GetSQL(0).empty());
  EXPECT_TRUE(Access::GetSQL(5).empty());
  EXPECT_NE(Access::SQLInfo::m_strSelectOwnGangJin_Sql().find(L"ganjinvectorgraph"), std::wstring::npos)
      << "the column is spelled without the second g";
}

// The public component library keeps a table of the same layout and runs the
// same texts on its own connection.
TEST_F(OwnGangjinVectorTable, PublishedStatementsRunOnAnotherDatabase) {
  ConnectNew(Kind::DB_PublicGj, L"public.db");
  CreateTable<CProject_OwnGangjinVectorTable>(Kind::DB_PublicGj);
  CConnect_sqlite* publicDb = Connection(Kind::DB_PublicGj);
  CKTSQLTableCtrl* raw = nullptr;
  // The connection hands the new statement out through raw, and the caller must delete it.
  // Parameters count from 1: the id comes first, the bytes second.
  ASSERT_TRUE(publicDb->GetSQLTableCtrl(CString(Access::SQLInfo::m_strInsertOwnGangJin_Sql()), raw));
  std::unique_ptr<CKTSQLTableCtrl> insert(raw);
  const BYTE bytes[] = {1, 2, 3};
  insert->BindAsInterger(1, 7);
  insert->BindAsBlob(2, bytes, 3);
  EXPECT_EQ(insert->Update(), 1);
  EXPECT_EQ(RawScalar(Folder().File(L"public.db"), "select hex(ganjinvectorgraph) from ownganjinvector where id = 7"),
            "010203");
}

// The first store has to insert and the second to update the same row. The zero bytes inside both
// blobs show that the length decides how much is kept, not a terminator.
TEST_F(OwnGangjinVectorTable, StoringTwiceKeepsOneRowWithTheSecondBytes) {
  CreateVectors();
  Access access;
  EXPECT_EQ(Store(access, 305, {1, 0, 2}), 1);
  EXPECT_EQ(Store(access, 305, {9, 0, 0, 8}), 1);
  EXPECT_EQ(RawScalar(ProjectPath(), "select count(*) from ownganjinvector"), "1");
  Bytes bytes;
  ASSERT_TRUE(Read(access, 305, bytes));
  EXPECT_EQ(bytes, (Bytes{9, 0, 0, 8}));
}

TEST_F(OwnGangjinVectorTable, EmptyBytesAreARowWithoutBytes) {
  CreateVectors();
  Access access;
  EXPECT_EQ(Store(access, 12, {}), 1);
  // Starts non-empty so that an empty result can only come from Read having replaced it.
  Bytes bytes{5};
  ASSERT_TRUE(Read(access, 12, bytes));
  EXPECT_TRUE(bytes.empty());
}

TEST_F(OwnGangjinVectorTable, AMissingRowLeavesTheOutputs) {
  CreateVectors();
  Access access;
  Store(access, 1, {1});
  // The accessor is called directly because Read hides its outputs. A recognisable address and
  // length show that a miss neither clears nor replaces what the caller passed in.
  BYTE sentinel = 0;
  void* buffer = &sentinel;
  long length = 77;
  EXPECT_EQ(access.GetOwnGangjinVector(2, buffer, length), 0);
  EXPECT_EQ(buffer, &sentinel);
  EXPECT_EQ(length, 77);
}

// A null pointer with a positive length and a valid pointer with a negative length both answer 0
// and write no row. Null with length 0 is different: it stores an empty blob.
TEST_F(OwnGangjinVectorTable, BytesThatDoNotExistAreRefused) {
  CreateVectors();
  Access access;
  EXPECT_EQ(access.SetOwnGangJinVector(1, nullptr, 4), 0);
  BYTE one = 1;
  EXPECT_EQ(access.SetOwnGangJinVector(1, &one, -1), 0);
  EXPECT_EQ(RawScalar(ProjectPath(), "select count(*) from ownganjinvector"), "0");
}

TEST_F(OwnGangjinVectorTable, Removing) {
  CreateVectors();
  Access access;
  // The cast keeps the low byte only, so id 304 stores 48 (304 - 256). The content does not matter
  // here, just that the rows exist.
  for (int id : {304, 305, 306, 307}) Store(access, id, {static_cast<BYTE>(id)});

  EXPECT_EQ(access.RemoveOwnGangJinVector(CUIntArray()), 1);
  EXPECT_EQ(StoredIds(), "304,305,306,307") << "no ids remove nothing";
  // Removal has two overloads, one for an array of ids and one for a single id. Both answer 1 when
  // the statement ran, whether or not a row matched.
  EXPECT_EQ(access.RemoveOwnGangJinVector(Ids({305, 306})), 1);
  EXPECT_EQ(StoredIds(), "304,307");
  EXPECT_EQ(access.RemoveOwnGangJinVector(304), 1);
  EXPECT_EQ(StoredIds(), "307");
  EXPECT_EQ(access.RemoveOwnGangJinVector(999), 1) << "no row to remove is no fault";
}

TEST_F(OwnGangjinVectorTable, AllRowsInAnAttachedSet) {
  CreateVectors();
  Access access;
  Store(access, 1, {1, 2});
  Store(access, 2, {3});
  std::unique_ptr<CProject_OwnGangjinVectorTable> set(access.GetDataSet());
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->GetRowCount(), 2);
  const BYTE changed[] = {7, 7, 7};
  // Rows of a data set count from 1, so row 2 is the one with id 2. The change stays in the set
  // until DoSqlUpdate writes it, without any further call on the accessor.
  set->SetBlob(Field::gangjinvectorgraph, 2, changed, 3);
  EXPECT_EQ(set->DoSqlUpdate(), 1);
  Bytes bytes;
  ASSERT_TRUE(Read(access, 2, bytes));
  EXPECT_EQ(bytes, (Bytes{7, 7, 7}));
}

TEST_F(OwnGangjinVectorTable, MissingTableOrConnection) {
  // The table is never created, so the first pass has a connection without the table and the
  // second has no connection at all. The order matters because the disconnect is not undone.
  for (bool connected : {true, false}) {
    SCOPED_TRACE(connected);
    if (!connected) {
      ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(Kind::DB_Project));
    }
    Access access;
    Bytes bytes;
    EXPECT_FALSE(Read(access, 1, bytes));
    EXPECT_EQ(Store(access, 1, {1}), 0);
    EXPECT_EQ(access.RemoveOwnGangJinVector(1), 0);
    EXPECT_EQ(access.RemoveOwnGangJinVector(Ids({1, 2})), 0);
    EXPECT_EQ(access.GetDataSet(), nullptr);
  }
}

}  // namespace
