// The one reset of the process-wide state puts every piece back as it was at
// load, whatever a test changed.
#include <gtest/gtest.h>

#include <string>

#include "CObject.h"
#include "CTiming.h"
#include "ConnectManager.h"
#include "KTERROR.h"
#include "KtMfcFun.h"
#include "KtProcessState.h"
#include "ProjectFixture.h"
#include "Sinks.h"
#include "TempFolder.h"
#include "TextCodec.h"
#include "UIMessageBox.h"

namespace {

TEST(ProcessState, OneResetPutsEveryPieceBack) {
  testsupport::TempFolder folder;
  const CString db = folder.File(L"p.db");
  testsupport::CreateEmptyDatabase(db);
  const CString programFolder = KtMfc::Fun::GetSysDataPath();

  // Change every piece.
  int diagnostics = 0, messages = 0, timings = 0;
  sinks::SetDiagnosticSink([&](const std::wstring&, int) { ++diagnostics; });
  sinks::SetMessageSink([&](const std::wstring&, const std::wstring&, unsigned) { return ++messages; });
  sinks::SetTimingSink([&](const std::wstring&, const std::wstring&, long long) { ++timings; });
  textcodec::SetSystemCodePage("CP1252");
  static const CRuntimeClass added = {"ProcessStateAdded", 0, 0xFFFF, nullptr, RUNTIME_CLASS(CObject)};
  ASSERT_TRUE(runtime_class_detail::RegisterAtRunTime(&added));
  KtMfc::Fun::SetSysDataPath(folder.Path());
  ASSERT_TRUE(CConnectManager::Instance()->ConnectDataBase(CKtDataBase::DB_Project, db));
  sinks::SetTimingSink(nullptr);
  { CTiming scope(L"ProcessState::Test", true, L"ProcessState", false); }
  sinks::SetTimingSink([&](const std::wstring&, const std::wstring&, long long) { ++timings; });
  CTiming::Entry entry;
  ASSERT_TRUE(CTiming::Lookup(L"ProcessState::Test", entry));

  CKtProcessState::ResetForTests();

  // The sinks are the defaults again: what goes out reaches none of ours.
  KTERROR::PrintInfo(L"after the reset", 0);
  UIFunction::KTMessageBox(L"after the reset", L"", 0);
  { CTiming scope(L"ProcessState::After", true, L"ProcessState", false); }
  EXPECT_EQ(diagnostics + messages + timings, 0);
  EXPECT_FALSE(sinks::HasTimingSink());
  EXPECT_STREQ(textcodec::SystemCodePage(), "GB18030");
  EXPECT_EQ(CRuntimeClass::FromName("ProcessStateAdded"), nullptr);
  EXPECT_NE(CRuntimeClass::FromName("CKT_StorageDataSet"), nullptr);  // load's classes stay
  EXPECT_EQ(KtMfc::Fun::GetSysDataPath(), programFolder);
  EXPECT_FALSE(CTiming::Lookup(L"ProcessState::Test", entry));
  EXPECT_TRUE(CTiming::Lookup(L"ProcessState::After", entry));  // the default table records again
  EXPECT_EQ(CConnectManager::Instance()->GetConnectCtrl(CKtDataBase::DB_Project), nullptr);
  // The kind can be opened again.
  EXPECT_TRUE(CConnectManager::Instance()->ConnectDataBase(CKtDataBase::DB_Project, db));
  CKtProcessState::ResetForTests();
}

}  // namespace
