/*
 * Checks the three outputs a host can redirect: diagnostic lines, message boxes and scope timings.
 * Capture objects record what arrives while they are in scope. When no timing sink is installed,
 * CTiming adds up counts and times per label in a static table instead. That table is shared
 * between tests, so the CTiming fixture clears it before and after each one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cwchar>
#include <thread>

#include "CTiming.h"
#include "KTERROR.h"
#include "SinkCapture.h"
#include "UIMessageBox.h"

namespace {

TEST(PrintInfo, SendsTheLineAndLevelToTheDiagnosticSink) {
  testsupport::SinkCapture capture;
  CString text;
  text.Format(L"开始增加楼层 %d", 7);
  KTERROR::PrintInfo(text, 0);
  KTERROR::PrintInfo(L"connection lost", 10000);
  ASSERT_EQ(capture.diagnostics.size(), 2u);
  EXPECT_EQ(capture.diagnostics[0].message, L"开始增加楼层 7");
  EXPECT_EQ(capture.diagnostics[0].level, 0);
  EXPECT_EQ(capture.diagnostics[1].message, L"connection lost");
  EXPECT_EQ(capture.diagnostics[1].level, 10000);
}

TEST(KTMessageBox, SendsTextCaptionAndFlagsAndAnswersTheSinksButton) {
  {
    testsupport::SinkCapture capture;
    EXPECT_EQ(UIFunction::KTMessageBox(L"输入不合法", L"", 0), 1);
    ASSERT_EQ(capture.messages.size(), 1u);
    EXPECT_EQ(capture.messages[0].text, L"输入不合法");
    EXPECT_EQ(capture.messages[0].caption, L"");
    EXPECT_EQ(capture.messages[0].flags, 0u);
  }
  // Answering flags + 1 shows both directions at once: 6 must reach the sink and 7 must come back
  // to the caller. The previous sink is put back below so that later tests do not meet this one.
  auto previous = sinks::SetMessageSink([](const std::wstring&, const std::wstring&, unsigned flags) {
    return static_cast<int>(flags) + 1;
  });
  EXPECT_EQ(UIFunction::KTMessageBox(L"?", L"caption", 6), 7);
  sinks::SetMessageSink(std::move(previous));
}

class CTimingTest : public ::testing::Test {
 protected:
  CTimingTest() { CTiming::Clear(); }
  ~CTimingTest() override { CTiming::Clear(); }

  // A label that was never recorded gives 0, so the tests can ask for it without checking first.
  static long long Count(const wchar_t* label) {
    CTiming::Entry entry;
    return CTiming::Lookup(label, entry) ? entry.count : 0;
  }
};

TEST_F(CTimingTest, ScopesGoToAnInstalledSinkInnerFirst) {
  testsupport::TimingCapture capture;
  {
    // A scope reports when it is destroyed, so the inner one arrives first, at index 0, and the
    // outer time includes the inner.
    CTiming outer(L"CKTVQVectorGraphicCtrl::ReSumParmValue", true, L"CKTVQVectorGraphicCtrl", false);
    {
      CTiming inner(L"CKTVQVectorGraphicCtrl::ReSumParmValue::Calc", true, L"CKTVectorGraphicCtrl", false);
      // sleep_for waits at least this long, which makes the lower bound of 2,000,000 ns reliable.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  ASSERT_EQ(capture.timings.size(), 2u);
  EXPECT_EQ(capture.timings[0].label, L"CKTVQVectorGraphicCtrl::ReSumParmValue::Calc");
  EXPECT_EQ(capture.timings[0].group, L"CKTVectorGraphicCtrl");
  EXPECT_GE(capture.timings[0].nanos, 2'000'000);
  EXPECT_EQ(capture.timings[1].label, L"CKTVQVectorGraphicCtrl::ReSumParmValue");
  EXPECT_GE(capture.timings[1].nanos, capture.timings[0].nanos);
  EXPECT_TRUE(CTiming::Table().empty());  // the sink took them
}

TEST_F(CTimingTest, ScopesAgreeWithTheSteadyClock) {
  testsupport::TimingCapture capture;
  // Taken before the scope opens and compared after it closes, so it encloses the whole
  // measurement. At 20 ms the 1% allowance is about 0.2 ms.
  const auto before = std::chrono::steady_clock::now();
  {
    CTiming t(L"CKTVQVectorGraphicCtrl::GetVectorParmValue", true, L"CKTVQVectorGraphicCtrl", false);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  const auto outside =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - before).count();
  ASSERT_EQ(capture.timings.size(), 1u);
  EXPECT_GE(capture.timings[0].nanos, 20'000'000);
  // The scope lies inside the outer measurement; 1% covers the clock rate.
  EXPECT_LE(capture.timings[0].nanos, outside + outside / 100);
}

TEST_F(CTimingTest, WithoutASinkCountsAndTotalsPerLabel) {
  // The object is the whole loop body and dies in each pass, which gives three separate timings.
  for (int i = 0; i < 3; ++i) CTiming t(L"CProject_FloorOperate::AddFloor", true, L"CProject_FloorOperate", false);
  {
    CTiming t(L"CComParmsCache::GetComParmsDataSet", true, L"CVQComponentManager", false);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  const auto table = CTiming::Table();
  ASSERT_EQ(table.size(), 2u);
  // AddFloor was recorded first but comes second, as "CC" sorts before "CP".
  EXPECT_EQ(table[0].label, L"CComParmsCache::GetComParmsDataSet");  // label order
  EXPECT_EQ(table[0].group, L"CVQComponentManager");
  EXPECT_EQ(table[0].count, 1);
  EXPECT_GE(table[0].nanos, 2'000'000);
  EXPECT_EQ(table[1].label, L"CProject_FloorOperate::AddFloor");
  EXPECT_EQ(table[1].count, 3);

  CTiming::Clear();
  EXPECT_TRUE(CTiming::Table().empty());
  EXPECT_EQ(Count(L"CProject_FloorOperate::AddFloor"), 0);
}

TEST_F(CTimingTest, LabelsAreTakenByTextNotByAddress) {
  // One buffer holding two labels in turn, then a temporary with the first.
  wchar_t buffer[32];
  std::wcscpy(buffer, L"C::First");
  { CTiming t(buffer, true, L"C", false); }
  std::wcscpy(buffer, L"C::Second");
  { CTiming t(buffer, true, L"C", false); }
  { CTiming t(CString(L"C::First"), true, L"C", false); }
  // The buffer and the temporary each add one. The temporary CString is gone before its scope
  // ends, so CTiming must have taken the text by then; matching by address would mix up First and
  // Second.
  EXPECT_EQ(Count(L"C::First"), 2);
  EXPECT_EQ(Count(L"C::Second"), 1);
}

TEST_F(CTimingTest, InactiveScopesRecordNothingAndClearIsSafeMidScope) {
  { CTiming t(L"C::Off", false, L"C", false); }
  EXPECT_EQ(Count(L"C::Off"), 0);
  {
    CTiming t(L"C::Open", true, L"C", false);
    // Clearing drops the finished entries, but the open scope still records itself when it ends.
    CTiming::Clear();
  }
  EXPECT_EQ(Count(L"C::Open"), 1);
  { CTiming t(nullptr, true, nullptr, false); }
  // A null label is counted under the empty label.
  EXPECT_EQ(Count(L""), 1);
}

}  // namespace
