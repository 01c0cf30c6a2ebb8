/*
 * Checks that the storage cast returns the same pointer for both storage kinds, lets null through
 * silently, and turns any other set into null with one message.
 */
#include <gtest/gtest.h>

#include <string>

#include "CKT_SharebufferDataSet.h"
#include "NDbDataSet.h"
#include "SinkCapture.h"
#include "StorageDataSetCast.h"

namespace {

TEST(StorageCast, StorageSetsPassAndOthersAreShownWithFileAndLine) {
  testsupport::SinkCapture capture;
  CKT_StorageDataSet storage;
  CKT_SharebufferDataSet view;
  EXPECT_EQ(KT_STORAGE_DATASET_CAST(&storage), &storage);
  EXPECT_EQ(KT_STORAGE_DATASET_CAST(&view), &view);
  EXPECT_EQ(KT_STORAGE_DATASET_CAST(nullptr), nullptr);
  EXPECT_TRUE(capture.messages.empty());

  NDbDataSet plain;
  // The message carries the line of the cast, so the cast must stay directly below this line.
  const int line = __LINE__ + 1;
  EXPECT_EQ(KT_STORAGE_DATASET_CAST(&plain), nullptr);
  ASSERT_EQ(capture.messages.size(), 1u);
  EXPECT_EQ(capture.messages[0].text,
            L"CKT_StorageDataSet强制转换出错:" + CString(__FILE__).str() + L"(" + std::to_wstring(line) + L")");
  EXPECT_TRUE(capture.messages[0].caption.empty());
  EXPECT_EQ(capture.messages[0].flags, 0u);
}

}  // namespace
