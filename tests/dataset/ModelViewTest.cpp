// Views on the rows of another data set.
#include <gtest/gtest.h>

#include <memory>

#include "CKT_SharebufferDataSet.h"
#include "NDbDataSet.h"

namespace {

// parmid 1..n, parmname "p<id>", parmvalue "v<id>".
std::unique_ptr<CKT_StorageDataSet> Primary(int n) {
  auto set = std::make_unique<CKT_StorageDataSet>();
  set->AddField(L"parmid", FieldType_Integer, 10);
  set->AddField(L"parmname", FieldType_Text, 0);
  set->AddField(L"parmvalue", FieldType_Text, 0);
  set->SetVersionID(1);
  for (int id = 1; id <= n; ++id) {
    const int r = set->InsertRow(0);
    set->SetAsInteger(L"parmid", r, id);
    set->SetAsString(L"parmname", r, CString(L"p") + CString::FromUtf8(std::to_string(id)));
    set->SetAsString(L"parmvalue", r, CString(L"v") + CString::FromUtf8(std::to_string(id)));
  }
  return set;
}

// Keeps the order and the duplicates of the list, as the views built from it depend on both.
CUIntArray Rows(std::initializer_list<UINT> rows) {
  CUIntArray list;
  for (UINT r : rows) list.Add(r);
  return list;
}

TEST(ModelView, ListedRowsInListOrder) {
  auto primary = Primary(5);
  // A row listed twice becomes two rows of the view: {4, 2, 9, 0, 2} over five rows leaves 4, 2, 2
  // as view rows 1 to 3.
  CKT_SharebufferDataSet view(Rows({4, 2, 9, 0, 2}), primary.get());
  ASSERT_EQ(view.GetRowCount(), 3);  // 9 and 0 are out of range
  EXPECT_EQ(view.GetAsInteger(L"parmid", 1), 4);
  EXPECT_EQ(view.GetAsInteger(L"parmid", 2), 2);
  EXPECT_EQ(view.GetAsInteger(L"parmid", 3), 2);
  EXPECT_EQ(view.GetFieldCount(), 3);
  EXPECT_EQ(view.GetVersionID(), 1);
  EXPECT_TRUE(view.CheckIsPrimaryDataSet(primary.get()));
  EXPECT_FALSE(view.CheckIsPrimaryDataSet(&view));
  // A view passes for a storage set in the run-time class check, so code that tests for that class
  // accepts it too.
  EXPECT_TRUE(view.IsKindOf(RUNTIME_CLASS(CKT_StorageDataSet)));
  // Reading gives the view no buffers of its own; it gets one when a row is written through it.
  EXPECT_TRUE(view.GetMdfBufferArr().empty());
}

TEST(ModelView, WriteThroughViewLeavesOthersUnchanged) {
  auto primary = Primary(4);
  CKT_SharebufferDataSet a(primary.get());
  CKT_SharebufferDataSet b(primary.get());
  ASSERT_EQ(a.SetAsString(L"parmvalue", 2, L"mine"), 1);
  EXPECT_EQ(a.GetAsString(L"parmvalue", 2), CString(L"mine"));
  EXPECT_EQ(primary->GetAsString(L"parmvalue", 2), CString(L"v2"));
  EXPECT_EQ(b.GetAsString(L"parmvalue", 2), CString(L"v2"));
  // The written row is the view's own buffer, readable by field index.
  const auto own = a.GetMdfBufferArr();
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(own[0]->GetAsString(primary->GetFieldIndex(L"parmvalue")), CString(L"mine"));
  // The buffer is a whole row, not just the written cell: field 0, parmid, still reads 2. Field
  // indexes start at 0, row numbers at 1.
  EXPECT_EQ(own[0]->GetAsInteger(0), 2);
  // Writing the same row again uses the same buffer.
  a.SetAsString(L"parmname", 2, L"renamed");
  EXPECT_EQ(a.GetMdfBufferArr().size(), 1u);
  EXPECT_EQ(primary->GetAsString(L"parmname", 2), CString(L"p2"));
}

TEST(ModelView, ViewOnAView) {
  auto primary = Primary(4);
  CKT_SharebufferDataSet outer(primary.get());
  outer.SetAsString(L"parmvalue", 3, L"outer");
  // Row 1 of the inner view is row 3 of the outer one, and its row 2 is outer row 1. The view is
  // made after the outer write, so it starts from "outer" and not from "v3".
  CKT_SharebufferDataSet inner(Rows({3, 1}), &outer);
  EXPECT_TRUE(inner.CheckIsPrimaryDataSet(&outer));
  // Only the set a view was made from counts as its primary, not the set further down.
  EXPECT_FALSE(inner.CheckIsPrimaryDataSet(primary.get()));
  EXPECT_EQ(inner.GetAsString(L"parmvalue", 1), CString(L"outer"));
  inner.SetAsString(L"parmvalue", 1, L"inner");
  inner.SetAsString(L"parmvalue", 2, L"inner1");
  EXPECT_EQ(outer.GetAsString(L"parmvalue", 3), CString(L"outer"));
  EXPECT_EQ(outer.GetAsString(L"parmvalue", 1), CString(L"v1"));
  EXPECT_EQ(primary->GetAsString(L"parmvalue", 3), CString(L"v3"));
  EXPECT_EQ(inner.GetMdfBufferArr().size(), 2u);
  EXPECT_EQ(outer.GetMdfBufferArr().size(), 1u);
}

TEST(ModelView, SortDeleteAndPackWorkOnTheView) {
  auto primary = Primary(5);
  CKT_SharebufferDataSet view(Rows({1, 3, 5, 2}), primary.get());
  // With 0 as the second argument the order is descending: the listed 1, 3, 5, 2 become 5, 3, 2,
  // 1.
  view.AddSortField(L"parmid", 0);
  view.Sort();
  EXPECT_EQ(view.GetAsInteger(L"parmid", 1), 5);
  EXPECT_EQ(view.Bisearch(L"parmid", 3), 1);
  // View row 1 is id 5 after the sort. Deleting it leaves 3, 2, 1 here, while the primary keeps
  // all five rows.
  ASSERT_EQ(view.DeleteRow(1), 1);
  EXPECT_EQ(view.GetRowCount(), 3);
  EXPECT_EQ(primary->GetRowCount(), 5);
  EXPECT_EQ(primary->GetAsInteger(L"parmid", 1), 1);  // primary order untouched

  BYTE* buffer = nullptr;
  long length = 0;
  ASSERT_EQ(view.DataSet2Buffer(buffer, length), 1);
  // The caller owns the packed bytes and frees them with delete[].
  std::unique_ptr<BYTE[]> owned(buffer);
  CKT_StorageDataSet back;
  ASSERT_EQ(back.Buffer2DataSet(buffer, length, 0), 1);
  ASSERT_EQ(back.GetRowCount(), 3);
  // What was packed is the view's rows in their sorted order, without the deleted one, and not the
  // primary's five.
  EXPECT_EQ(back.GetAsInteger(L"parmid", 1), 3);
  EXPECT_EQ(back.GetAsInteger(L"parmid", 3), 1);
}

TEST(ModelView, RowsOutliveAPrimaryThatChanges) {
  auto primary = Primary(3);
  auto view = std::make_unique<CKT_SharebufferDataSet>(primary.get());
  // A change the primary makes afterwards is its own; the view keeps what it
  // saw, and a reset of the primary leaves the view's rows valid.
  primary->SetAsString(L"parmvalue", 1, L"later");
  EXPECT_EQ(view->GetAsString(L"parmvalue", 1), CString(L"v1"));
  primary->Reset();
  EXPECT_EQ(view->GetAsString(L"parmvalue", 3), CString(L"v3"));
  // Here the primary object itself is destroyed, so the view's rows must stay alive without the
  // set they came from.
  primary.reset();
  EXPECT_EQ(view->GetAsString(L"parmname", 2), CString(L"p2"));
}

TEST(ModelView, RowWrittenAfterThePrimaryLetItGoIsTheViewsOwn) {
  auto primary = Primary(3);
  CKT_SharebufferDataSet view(primary.get());
  // The primary's own write leaves the view the only holder of row 1; a
  // reset does the same for every row.
  primary->SetAsString(L"parmvalue", 1, L"primary");
  view.SetAsString(L"parmvalue", 1, L"view");
  primary->Reset();
  view.SetAsString(L"parmvalue", 3, L"view3");
  const auto own = view.GetMdfBufferArr();
  // A written row counts as the view's own even if no other set still held it. Row 2 was never
  // written, so the list has rows 1 and 3, in that order.
  ASSERT_EQ(own.size(), 2u);
  EXPECT_EQ(own[0]->GetAsString(2), CString(L"view"));
  EXPECT_EQ(own[1]->GetAsString(2), CString(L"view3"));
}

TEST(ModelView, FieldChangesStayWithTheSetThatMadeThem) {
  auto primary = Primary(2);
  primary->SetTableName(L"comparmsset");
  CKT_SharebufferDataSet view(primary.get());
  // Made before the first view changes its fields, so a change leaking through a shared field
  // description would show up here as well as in the primary.
  CKT_SharebufferDataSet second(primary.get());
  view.SetTableName(L"other");
  view.SetFieldPK(L"parmid", 1);
  view.SetUpdateAsBlobFiled(L"parmvalue", 1);
  // AddField returns the index of the new field: the three existing ones take 0 to 2, so this is
  // 3.
  EXPECT_EQ(view.AddField(L"extra", FieldType_Integer, 10), 3);

  // The two sets have different types, and a braced list in a range-for needs a single one, hence
  // the casts to the base class.
  for (const NDataModelDataSet* set : {static_cast<const NDataModelDataSet*>(primary.get()),
                                       static_cast<const NDataModelDataSet*>(&second)}) {
    EXPECT_EQ(set->GetTableName(), CString(L"comparmsset"));
    EXPECT_FALSE(set->IsPK(L"parmid"));
    EXPECT_FALSE(set->IsUpdateAsBlobFiled(L"parmvalue"));
    EXPECT_EQ(set->GetFieldCount(), 3);
    EXPECT_EQ(set->GetFieldIndex(L"extra"), -1);
  }
  EXPECT_EQ(view.GetTableName(), CString(L"other"));
  EXPECT_TRUE(view.IsPK(L"parmid"));
  // Field names are matched without regard to case.
  EXPECT_TRUE(view.IsUpdateAsBlobFiled(L"PARMVALUE"));
  EXPECT_EQ(view.GetFieldIndex(L"extra"), 3);

  // The primary changing its fields later leaves the views as they were made.
  primary->SetFieldPK(L"parmname", 1);
  EXPECT_FALSE(second.IsPK(L"parmname"));
  EXPECT_FALSE(view.IsPK(L"parmname"));
}

}  // namespace
