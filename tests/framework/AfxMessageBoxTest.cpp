/*
 * Checks that AfxMessageBox passes text and flags to the message sink in call order, with flags 0
 * when none are given, and answers 1.
 */
#include <gtest/gtest.h>

#include "AfxMessageBox.h"
#include "CString.h"
#include "SinkCapture.h"

namespace {

TEST(AfxMessageBox, GoesToTheMessageSinkWithAnEmptyCaption) {
  testsupport::SinkCapture capture;
  CString text;
  text.Format(L"CKT_StorageDataSet强制转换出错:%s(%d)", L"a.cpp", 12);
  EXPECT_EQ(AfxMessageBox(text), 1);
  EXPECT_EQ(AfxMessageBox(L"second", 0x30, 7), 1);
  // Fatal, because the lines below index both entries.
  ASSERT_EQ(capture.messages.size(), 2u);
  EXPECT_EQ(capture.messages[0].text, L"CKT_StorageDataSet强制转换出错:a.cpp(12)");
  EXPECT_EQ(capture.messages[0].caption, L"");
  EXPECT_EQ(capture.messages[0].flags, 0u);
  EXPECT_EQ(capture.messages[1].flags, 0x30u);
}

}  // namespace
