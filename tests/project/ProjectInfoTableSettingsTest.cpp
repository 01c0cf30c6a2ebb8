// The typed project settings and their facade: each named getter and setter
// reaches its own key, missing rows read as defaults, interpreted values.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "AccessProject_ProjectInfoTable.h"
#include "CSQLDataSet.h"
#include "ConnectManager.h"
#include "ProjectFixture.h"

namespace {

using testsupport::RawScalar;
using testsupport::Rows;
using Access = CAccessProject_ProjectInfoTable;

// id, parmtype, parmname, disparmname, parmvalue, inputmode, datatype, listdata, checkreg
std::vector<CString> Setting(int id, const CString& key, const CString& value, const CString& display = L"",
                             const CString& list = L"", const CString& check = L"") {
  // The group is fixed at 1, and inputmode and datatype at "0", since these tests only look at the
  // text columns.
  return {CString(std::to_wstring(id)), L"1", key, display, value, L"0", L"0", list, check};
}

// Rows are created through the project connection, while stored results are read by raw SQL from
// the file, so a setter is checked without relying on the matching getter.
class ProjectSettings : public testsupport::ProjectFixture {
 protected:
  void Create(const Rows& rows) { CreateTable<CProject_ProjectInfoTable>(CKtDataBase::DB_Project, rows); }
  // One row per entry's key, its value the prefix and the key.
  template <typename Entry, std::size_t N>
  void CreateKeys(const Entry (&entries)[N], const CString& prefix) {
    // Every value contains its own key, for example "v-MCL" for the key MCL, so an accessor that
    // reads a neighbour's row gives a visibly different text. Keys may be narrow or wide, as both
    // convert to CString.
    Rows rows;
    int id = 1;
    for (const Entry& entry : entries) rows.push_back(Setting(id++, CString(entry.key), prefix + CString(entry.key)));
    Create(rows);
  }
  // Lets the next case of a loop create the table again.
  void DropTable() { Connection(CKtDataBase::DB_Project)->ExecuteSQL(L"drop table projectinfo"); }
  // The key is pasted into the statement, so it must not contain a quote. A key without a row
  // reads as an empty text, which the bill mode case below relies on.
  std::string StoredValue(const std::string& key) const {
    return RawScalar(ProjectPath(), "select parmvalue from projectinfo where parmname='" + key + "'");
  }
  std::string StoredList(const std::string& key) const {
    return RawScalar(ProjectPath(), "select listdata from projectinfo where parmname='" + key + "'");
  }
};

// ---- getters of the value alone

struct TextGetter {
  const wchar_t* key;
  // Returns the text itself without a result code, so a caller cannot tell a missing row from an
  // empty value.
  CString (Access::*get)();
};

// Pairs each key with the getter that must read it. The names do not always match: GetProjectName
// reads GCMC.
const TextGetter kTextGetters[] = {
    {L"GCMC", &Access::GetProjectName},         {L"ColorOfLockGj", &Access::GetColorOfLockGj},
    {L"InvisibleColumns", &Access::GetInvisibleColumns},
    {L"MCL", &Access::GetMCL},     {L"CCL", &Access::GetCCL},       {L"LDMCL", &Access::GetLDMCL},
    {L"JCCL", &Access::GetJCCL},   {L"NQZSCL", &Access::GetNQZSCL}, {L"WQZSCL", &Access::GetWQZSCL},
    {L"ZMZSCL", &Access::GetZMZSCL}, {L"TPZSCL", &Access::GetTPZSCL}, {L"ZJCCL", &Access::GetZJCCL},
    {L"ZMCL", &Access::GetZMCL},   {L"DNQCL", &Access::GetDNQCL},   {L"WQCL", &Access::GetWQCL},
    {L"NQCL", &Access::GetNQCL},   {L"SDCCL", &Access::GetSDCCL},   {L"ZDCCL", &Access::GetZDCCL},
    {L"XDCCL", &Access::GetXDCCL}, {L"MBLX", &Access::GetMBLX},     {L"LGCL", &Access::GetLGCL},
    {L"TBHYQ", &Access::GetTBHYQ}, {L"TRLB", &Access::GetTRLB},     {L"KWTFS", &Access::GetKWTFS},
    {L"WTFS", &Access::GetWTFS},   {L"YTJL", &Access::GetYTJL},
};

TEST_F(ProjectSettings, EveryTextGetterReadsItsOwnKey) {
  CreateKeys(kTextGetters, L"v-");
  Access access;
  for (const TextGetter& getter : kTextGetters) {
    EXPECT_EQ((access.*getter.get)(), CString(L"v-") + getter.key) << CString(getter.key).ToUtf8();
  }
}

TEST_F(ProjectSettings, TextGettersGiveEmptyTextForAMissingRow) {
  // The table exists and has a row under another key, so the empty texts come from the failed
  // lookup and not from a missing table.
  Create({Setting(1, L"other", L"0")});
  Access access;
  for (const TextGetter& getter : kTextGetters) {
    EXPECT_EQ((access.*getter.get)(), L"") << CString(getter.key).ToUtf8();
  }
}

struct ValueGetter {
  const wchar_t* key;
  // Answers 1 when the row was found and 0 when not, with the text in the output, so a missing row
  // and an empty value can be told apart.
  int (Access::*get)(CString&);
};

// SWSJDPBG appears here as a value alone and again among the pairs, where a second getter also
// returns its check text.
const ValueGetter kValueGetters[] = {
    {L"ColorOfAxis", &Access::GetColorOfAxis},        {L"SWSJDPBG", &Access::GetProjectSWSJDPBG},
    {L"CalRuleOfDE", &Access::GetProjectDERuleFileName}, {L"CalRuleOfQD", &Access::GetProjectQDRuleFileName},
    {L"QDName", &Access::GetProjectQDBaseName},       {L"DEName", &Access::GetProjectDEBaseName},
    {L"CGSZ", &Access::GetCgsz},
};

TEST_F(ProjectSettings, EveryValueGetterReadsItsOwnKeyOrLeavesTheOutputAlone) {
  CreateKeys(kValueGetters, L"v-");
  Access access;
  for (const ValueGetter& getter : kValueGetters) {
    CString value;
    EXPECT_EQ((access.*getter.get)(value), 1);
    EXPECT_EQ(value, CString(L"v-") + getter.key);
  }
  // Empties the table but keeps it, then asks the same accessor again. This also shows that the
  // getters do not answer from values read earlier.
  Connection(CKtDataBase::DB_Project)->ExecuteSQL(L"delete from projectinfo");
  for (const ValueGetter& getter : kValueGetters) {
    CString value = L"untouched";
    EXPECT_EQ((access.*getter.get)(value), 0) << CString(getter.key).ToUtf8();
    EXPECT_EQ(value, L"untouched");
  }
}

// ---- settings read as two texts

enum class Order { NameValue, ValueCheck, ValueList };

// A setting whose getter fills two texts from one row, while its setter writes the value column
// only. The order says which columns the getter returns, and in which position.
struct PairSetting {
  const wchar_t* key;
  int (Access::*get)(CString&, CString&);
  // A callable that forwards to the setter of the same key and hands its result back; 1 means
  // written.
  std::function<int(Access&, const CString&)> set;
  Order order;
};

// The first eight return the display name before the value, the next three the value and its check
// text, the last two the value and its list. A new pair needs the right order here, or the check
// of its two texts fails.
const PairSetting kPairs[] = {
    {L"qbg", &Access::GetQbg, [](Access& a, const CString& v) { return a.SetQbg(v); }, Order::NameValue},
    {L"zbg", &Access::GetZbg, [](Access& a, const CString& v) { return a.SetZbg(v); }, Order::NameValue},
    {L"lbg", &Access::GetLbg, [](Access& a, const CString& v) { return a.SetLbg(v); }, Order::NameValue},
    {L"bbg", &Access::GetBbg, [](Access& a, const CString& v) { return a.SetBbg(v); }, Order::NameValue},
    {L"cd", &Access::GetCd, [](Access& a, const CString& v) { return a.SetCd(v); }, Order::NameValue},
    {L"tj", &Access::GetTj, [](Access& a, const CString& v) { return a.SetTj(v); }, Order::NameValue},
    {L"mj", &Access::GetMj, [](Access& a, const CString& v) { return a.SetMj(v); }, Order::NameValue},
    {L"zl", &Access::GetZl, [](Access& a, const CString& v) { return a.SetZl(v); }, Order::NameValue},
    {L"DXSW", &Access::GetDxsw, [](Access& a, const CString& v) { return a.SetDxsw(v); }, Order::ValueCheck},
    {L"SWSJDPBG", &Access::GetSwsjdpbg, [](Access& a, const CString& v) { return a.SetSwsjdpbg(v); },
     Order::ValueCheck},
    {L"ZRSJDPBG", &Access::GetZrsjdpbg, [](Access& a, const CString& v) { return a.SetZrsjdpbg(v); },
     Order::ValueCheck},
    {L"LISTMODE", &Access::GetListMode, [](Access& a, const CString& v) { return a.SetListMode(v); },
     Order::ValueList},
    {L"DXSWMode", &Access::GetDxswMode, [](Access& a, const CString& v) { return a.SetDxswMode(v); },
     Order::ValueList},
};

TEST_F(ProjectSettings, PairGettersGiveTheirTwoTextsInTheirOrder) {
  Rows rows;
  int id = 1;
  for (const PairSetting& pair : kPairs) {
    const CString key = pair.key;
    // Each column gets its own prefix: V for the value, D for display, L for list and C for check.
    // A swapped or wrong column therefore shows in the failure, for example "V-qbg" where "D-qbg"
    // is expected.
    rows.push_back(Setting(id++, key, L"V-" + key, L"D-" + key, L"L-" + key, L"C-" + key));
  }
  Create(rows);
  Access access;
  for (const PairSetting& pair : kPairs) {
    const CString key = pair.key;
    CString first;
    CString second;
    ASSERT_EQ((access.*pair.get)(first, second), 1) << key.ToUtf8();
    // For qbg the expected texts are "D-qbg" then "V-qbg"; for DXSW they are "V-DXSW" then
    // "C-DXSW"; for LISTMODE "V-LISTMODE" then "L-LISTMODE".
    switch (pair.order) {
      case Order::NameValue:
        EXPECT_EQ(first, L"D-" + key);
        EXPECT_EQ(second, L"V-" + key);
        break;
      case Order::ValueCheck:
        EXPECT_EQ(first, L"V-" + key);
        EXPECT_EQ(second, L"C-" + key);
        break;
      case Order::ValueList:
        EXPECT_EQ(first, L"V-" + key);
        EXPECT_EQ(second, L"L-" + key);
        break;
    }
  }
}

TEST_F(ProjectSettings, PairSettersWriteTheValueOfTheirOwnKey) {
  // The setters update existing rows, so every key needs a row first. The "old " prefix makes a
  // setter that wrote nothing, or wrote elsewhere, stand out.
  CreateKeys(kPairs, L"old ");
  Access access;
  for (const PairSetting& pair : kPairs) {
    const CString key = pair.key;
    EXPECT_EQ(pair.set(access, L"new-" + key), 1);
    EXPECT_EQ(StoredValue(key.ToUtf8()), "new-" + key.ToUtf8());
  }
}

TEST_F(ProjectSettings, PairGettersLeaveBothOutputsAloneForAMissingRow) {
  // Creates the table without rows, so each lookup runs and finds nothing. Different starting
  // texts would also reveal outputs that had been swapped.
  Create({});
  Access access;
  for (const PairSetting& pair : kPairs) {
    CString first = L"1st";
    CString second = L"2nd";
    EXPECT_EQ((access.*pair.get)(first, second), 0);
    EXPECT_EQ(first, L"1st");
    EXPECT_EQ(second, L"2nd");
  }
}

// These setters return nothing, so the stored text is the only evidence that they worked.
TEST_F(ProjectSettings, VoidSettersWriteTheirOwnKey) {
  struct VoidSetter {
    // Narrow, because StoredValue builds its statement from a std::string; CreateKeys converts it
    // for the row.
    const char* key;
    void (Access::*set)(const CString&);
  };
  const VoidSetter setters[] = {
      {"GCMC", &Access::SetProjectName},         {"BZRQ", &Access::SetProjecBZRQ},
      {"ColorOfAxis", &Access::SetColorOfAxis},  {"ColorOfLockGj", &Access::SetColorOfLockGj},
      {"InvisibleColumns", &Access::SetInvisibleColumns},
  };
  CreateKeys(setters, L"old ");
  Access access;
  // The value carries a single quote, as in "new 'GCMC", which must arrive in the column unchanged
  // and not end a literal in the statement.
  for (const VoidSetter& setter : setters) {
    (access.*setter.set)(CString(L"new '") + CString(setter.key));
    EXPECT_EQ(StoredValue(setter.key), std::string("new '") + setter.key);
  }
}

// ---- interpreted settings

struct StoredText {
  // False means the row is left out altogether, which is a different case from a row with an empty
  // value.
  bool present;
  const wchar_t* value;
};

// The mode is decided by comparing text, not numbers: "11", " 1" and the empty text all select
// 03G. A missing row answers 0 and leaves the caller's mode as it was.
TEST_F(ProjectSettings, RebarModeIsElevenGOnlyForExactlyOne) {
  struct Case {
    StoredText stored;
    int result;
    Access::GangJinMode mode;  // expected, starting from 11G
    // The facade takes no output: it returns 1 for 11G, 0 for 03G and -1 when the row is missing.
    int facade;
  };
  const Case cases[] = {
      {{true, L"1"}, 1, Access::GangJinMode_11G, 1},  {{true, L"0"}, 1, Access::GangJinMode_03G, 0},
      {{true, L"11"}, 1, Access::GangJinMode_03G, 0}, {{true, L" 1"}, 1, Access::GangJinMode_03G, 0},
      {{true, L""}, 1, Access::GangJinMode_03G, 0},   {{false, L""}, 0, Access::GangJinMode_11G, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CString(c.stored.value).ToUtf8());
    // In the missing case another key holds "1", so a lookup that ignored the key would wrongly
    // report 11G.
    Create(c.stored.present ? Rows{Setting(1, L"GangJinMode", c.stored.value)} : Rows{Setting(1, L"other", L"1")});
    Access access;
    // Starting from 11G makes each 03G result visible as a write. For the stored "1" the mode
    // would look the same without one, and there the facade's 1 is what proves it was read.
    Access::GangJinMode mode = Access::GangJinMode_11G;
    EXPECT_EQ(access.GetProject_GangJinMode(mode), c.result);
    EXPECT_EQ(mode, c.mode);
    EXPECT_EQ(CProjectInfoOpr::GetGangJinMode(), c.facade);
    DropTable();
  }
}

// Here a missing row does change the output: the result is 0 but the mode becomes 1, the default.
// Just the exact text "0" gives 0; "00" counts as 1 because texts are compared.
TEST_F(ProjectSettings, BillModeIsOneUnlessExactlyZero) {
  struct Case {
    StoredText stored;
    int result;
    int mode;
  };
  const Case cases[] = {
      {{false, L""}, 0, 1}, {{true, L"0"}, 1, 0}, {{true, L"2"}, 1, 1}, {{true, L""}, 1, 1}, {{true, L"00"}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CString(c.stored.value).ToUtf8());
    Create(c.stored.present ? Rows{Setting(1, L"QDMode", c.stored.value)} : Rows{});
    // 7 is neither of the two possible modes, so every case shows that the output was written.
    int mode = 7;
    EXPECT_EQ(CProjectInfoOpr::GetProjectQDMode(mode), c.result);
    EXPECT_EQ(mode, c.mode);
    DropTable();
  }
}

// ZMFS is switched on by one exact phrase and TJJZCG by exactly "1"; "1.0" is off although it is
// the same number. A missing row also gives 0, so callers cannot tell it from a flag that is off.
TEST_F(ProjectSettings, FlagsAreSetOnlyByTheirExactText) {
  struct Case {
    const wchar_t* key;
    StoredText stored;
    int expected;
  };
  const Case cases[] = {
      {L"ZMFS", {true, L"按构件顶标高"}, 1}, {L"ZMFS", {true, L"按构件底标高"}, 0}, {L"ZMFS", {false, L""}, 0},
      {L"TJJZCG", {true, L"1"}, 1},         {L"TJJZCG", {true, L"1.0"}, 0},       {L"TJJZCG", {false, L""}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CString(c.key).ToUtf8() + "=" + CString(c.stored.value).ToUtf8());
    Create(c.stored.present ? Rows{Setting(1, c.key, c.stored.value)} : Rows{});
    // Wrapping the key in a CString compares its characters; comparing the two wide pointers would
    // compare addresses.
    const int got = CString(c.key) == L"ZMFS" ? CProjectInfoOpr::GetZmfs() : CProjectInfoOpr::GetTjjzcg();
    EXPECT_EQ(got, c.expected);
    DropTable();
  }
}

// ZRSJDPBG is scaled by 1000 and DXSW is not: "1.5" gives 1500 and 1.5. Text after the number is
// ignored, so "-0.45m" gives -450 and -0.45, and a text without a number gives 0 while still
// counting as read.
TEST_F(ProjectSettings, ElevationsReadTheLeadingNumber) {
  struct Case {
    StoredText stored;
    int zrResult;
    double zr;    // from 99
    double dxsw;  // the facade always answers 1, from 99
  };
  const Case cases[] = {
      {{true, L"1.5"}, 1, 1500, 1.5},
      {{true, L"-0.45m"}, 1, -450, -0.45},
      {{true, L"level"}, 1, 0, 0},
      {{false, L""}, 0, 99, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CString(c.stored.value).ToUtf8());
    // Both keys get the same text, so any difference between the two results comes from the
    // getters.
    Create(c.stored.present ? Rows{Setting(1, L"ZRSJDPBG", c.stored.value), Setting(2, L"DXSW", c.stored.value)}
                            : Rows{});
    // On a missing row this output keeps 99 and the result is 0.
    double zr = 99;
    EXPECT_EQ(CProjectInfoOpr::GetProjectZRDPG(zr), c.zrResult);
    EXPECT_DOUBLE_EQ(zr, c.zr);
    // On a missing row this output becomes 0 and the result is still 1, so the result cannot be
    // used to detect the miss.
    double dxsw = 99;
    EXPECT_EQ(CProjectInfoOpr::GetProjectDXSW(dxsw), 1);
    EXPECT_DOUBLE_EQ(dxsw, c.dxsw);
    DropTable();
  }
}

// ---- bill and quota settings

Rows BillRows(bool withQdMode, bool withQdRule) {
  // Three rows are always present; the bill mode and the bill rule can be left out to test missing
  // rows. Both are appended last, so the order of insertion is not the order of the ids.
  Rows rows = {Setting(2, L"QDName", L"bill lib", L"", L"bill list"),
               Setting(3, L"DEName", L"quota lib", L"", L"quota list"),
               Setting(5, L"CalRuleOfDE", L"quota rule", L"", L"quota rules")};
  if (withQdMode) rows.push_back(Setting(1, L"QDMode", L"1"));
  if (withQdRule) rows.push_back(Setting(4, L"CalRuleOfQD", L"bill rule", L"", L"bill rules"));
  return rows;
}

TEST_F(ProjectSettings, DefaultBillAndQuotaSettingsReadAllSeven) {
  Create(BillRows(true, true));
  Access access;
  CString out[7];
  ASSERT_EQ(access.GetDefaultValueOfQDDE(out[0], out[1], out[2], out[3], out[4], out[5], out[6]), 1);
  // The outputs come in this order: both libraries, the quota list, then each rule followed by its
  // list. The bill library's own list is not among them, and neither is the bill mode.
  const CString expected[7] = {L"bill lib",   L"quota lib",   L"quota list", L"bill rule",
                               L"bill rules", L"quota rule",  L"quota rules"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(out[i], expected[i]) << i;
}

// The bill rule is needed for the fourth output, so the first three are already filled when the
// read stops. The quota rule row exists but is no longer read, and a result of 0 can therefore
// come with partly changed outputs.
TEST_F(ProjectSettings, DefaultBillAndQuotaSettingsStopAtTheFirstMissingRow) {
  Create(BillRows(true, false));
  Access access;
  CString out[7] = {L"-", L"-", L"-", L"-", L"-", L"-", L"-"};
  EXPECT_EQ(access.GetDefaultValueOfQDDE(out[0], out[1], out[2], out[3], out[4], out[5], out[6]), 0);
  EXPECT_EQ(out[0], L"bill lib");
  EXPECT_EQ(out[1], L"quota lib");
  EXPECT_EQ(out[2], L"quota list");
  for (int i = 3; i < 7; ++i) EXPECT_EQ(out[i], L"-") << i;
}

TEST_F(ProjectSettings, UserBillAndQuotaSettingsWriteTheRowsThatExist) {
  struct Case {
    bool withQdMode;
    int mode;
    // The empty text stands for a bill mode row that does not exist, as StoredValue reports it.
    const char* storedMode;
  };
  // Only mode 1 is stored as "1"; 0 and 2 both become "0". Without the mode row the call still
  // answers 1 and writes the other settings.
  const Case cases[] = {{true, 1, "1"}, {true, 0, "0"}, {true, 2, "0"}, {false, 1, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Create(BillRows(c.withQdMode, true));
    Access access;
    // After the mode, the arguments follow the order of the reading call. The quota rule contains
    // a quote to show that it is stored as plain data.
    EXPECT_EQ(access.SetUserValueOfQDDE(c.mode, L"new bill", L"new quota", L"new quota list", L"new bill rule",
                                        L"new bill rules", L"it's rule", L"new quota rules"),
              1);
    EXPECT_EQ(StoredValue("QDMode"), c.storedMode);
    EXPECT_EQ(StoredValue("QDName"), "new bill");
    EXPECT_EQ(StoredList("QDName"), "bill list") << "the bill library's list is not written";
    EXPECT_EQ(StoredValue("DEName"), "new quota");
    EXPECT_EQ(StoredList("DEName"), "new quota list");
    EXPECT_EQ(StoredValue("CalRuleOfQD"), "new bill rule");
    EXPECT_EQ(StoredList("CalRuleOfQD"), "new bill rules");
    EXPECT_EQ(StoredValue("CalRuleOfDE"), "it's rule");
    EXPECT_EQ(StoredList("CalRuleOfDE"), "new quota rules");
    // The row count is unchanged, so a missing bill mode row was skipped and not inserted.
    EXPECT_EQ(RawScalar(ProjectPath(), "select count(*) from projectinfo"), c.withQdMode ? "5" : "4");
    DropTable();
  }
}

TEST_F(ProjectSettings, UserBillAndQuotaSettingsFailWhenNothingCouldBeStored) {
  Create(BillRows(true, true));
  // The trigger aborts every update of the table while reads keep working, so each write fails
  // with its row present. That gives 0, whereas a merely missing row does not.
  ASSERT_TRUE(Connection(CKtDataBase::DB_Project)->ExecuteSQL(
      L"create trigger readonly before update on projectinfo begin select raise(abort, 'read only'); end"));
  Access access;
  EXPECT_EQ(access.SetUserValueOfQDDE(1, L"a", L"b", L"c", L"d", L"e", L"f", L"g"), 0);
  EXPECT_EQ(StoredValue("QDName"), "bill lib");
}

TEST_F(ProjectSettings, WithoutConnectionSettingsReadAsDefaults) {
  // The rows are written before the disconnect, so the defaults below come from the lost
  // connection and not from missing data.
  Create(BillRows(true, true));
  ASSERT_TRUE(CConnectManager::Instance()->DisConnectDataBase(CKtDataBase::DB_Project));
  Access access;
  EXPECT_EQ(access.SetUserValueOfQDDE(1, L"a", L"b", L"c", L"d", L"e", L"f", L"g"), 0);
  EXPECT_EQ(CProjectInfoOpr::GetGangJinMode(), -1);
  EXPECT_EQ(CProjectInfoOpr::GetProjectName(), L"");
  // The defaults match those for a missing row: the bill mode becomes 1 with result 0, the DXSW
  // elevation becomes 0 with result 1, and a plain value keeps its old text.
  int mode = 5;
  EXPECT_EQ(CProjectInfoOpr::GetProjectQDMode(mode), 0);
  EXPECT_EQ(mode, 1);
  double dxsw = 3;
  EXPECT_EQ(CProjectInfoOpr::GetProjectDXSW(dxsw), 1);
  EXPECT_EQ(dxsw, 0);
  CString value = L"untouched";
  EXPECT_EQ(CProjectInfoOpr::GetCgsz(value), 0);
  EXPECT_EQ(value, L"untouched");
}

TEST_F(ProjectSettings, FacadeTextsReachTheirKeys) {
  // All rows exist beforehand because the setters only update. The last two keys are not written
  // here and serve the facade's reading calls.
  Create({Setting(1, L"GCMC", L"old name"), Setting(2, L"ColorOfLockGj", L"old colour"),
          Setting(3, L"InvisibleColumns", L"old columns"), Setting(4, L"BZRQ", L"2001-01-01"),
          Setting(5, L"ColorOfAxis", L"red"), Setting(6, L"SWSJDPBG", L"-0.3")});
  CProjectInfoOpr::SetProjectName(L"name");
  CProjectInfoOpr::SetColorOfLockGj(L"colour");
  CProjectInfoOpr::SetInvisibleColumns(L"columns");
  CProjectInfoOpr::SetProjecBZRQ(L"2024-05-06");
  EXPECT_EQ(CProjectInfoOpr::GetProjectName(), L"name");
  EXPECT_EQ(CProjectInfoOpr::GetColorOfLockGj(), L"colour");
  EXPECT_EQ(CProjectInfoOpr::GetInvisibleColumns(), L"columns");
  // The date is checked in the file, past the facade, unlike the three texts above, which are read
  // back through their getters.
  EXPECT_EQ(StoredValue("BZRQ"), "2024-05-06");
  CString value;
  EXPECT_EQ(CProjectInfoOpr::GetColorOfAxis(value), 1);
  EXPECT_EQ(value, L"red");
  EXPECT_EQ(CProjectInfoOpr::GetProjectSWSJDPBG(value), 1);
  EXPECT_EQ(value, L"-0.3");
}

}  // namespace
