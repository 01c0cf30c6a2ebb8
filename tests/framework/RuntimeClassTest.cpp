/*
 * Exercises the run-time class records that the DECLARE and IMPLEMENT macros attach to CObject
 * types. A small class tree is registered while the program loads. The tests then walk it with
 * IsKindOf, look records up by name and create objects from them. The name registry is shared by
 * the whole process, so the test that adds a record at run time also takes it out again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "CObject.h"
#include "SinkCapture.h"

namespace runtime_test {

class RtBase : public CObject {
  DECLARE_DYNCREATE(RtBase)
};
class RtMiddle : public RtBase {
  DECLARE_DYNCREATE(RtMiddle)
};
class RtLeaf : public RtMiddle {
  DECLARE_DYNCREATE(RtLeaf)
};
// Shares RtBase with RtMiddle but lies off the RtLeaf chain, so IsKindOf must tell a common base
// from a common line.
class RtSibling : public RtBase {
  DECLARE_DYNCREATE(RtSibling)
};
// Known to IsKindOf but not creatable, so not registered by name.
class RtAbstractish : public RtBase {
  DECLARE_DYNAMIC(RtAbstractish)
};

IMPLEMENT_DYNCREATE(RtBase, CObject)
IMPLEMENT_DYNCREATE(RtMiddle, RtBase)
IMPLEMENT_DYNCREATE(RtLeaf, RtMiddle)
IMPLEMENT_DYNCREATE(RtSibling, RtBase)
IMPLEMENT_DYNAMIC(RtAbstractish, RtBase)

// Two classes of one name, registered in this order at load.
namespace first {
class RtTwice : public CObject {
  DECLARE_DYNCREATE(RtTwice)
};
// The registered name carries no namespace, so both classes compete for the one key "RtTwice".
// Moving the second definition above this one would change which class wins.
IMPLEMENT_DYNCREATE(RtTwice, CObject)
}  // namespace first
namespace second {
class RtTwice : public CObject {
  DECLARE_DYNCREATE(RtTwice)
};
IMPLEMENT_DYNCREATE(RtTwice, CObject)
}  // namespace second

TEST(RuntimeClass, IsKindOfDownAThreeLevelChain) {
  RtLeaf leaf;
  RtMiddle middle;
  RtSibling sibling;
  const CObject* objects[] = {&leaf, &middle, &sibling};
  const CRuntimeClass* classes[] = {RUNTIME_CLASS(CObject), RUNTIME_CLASS(RtBase), RUNTIME_CLASS(RtMiddle),
                                    RUNTIME_CLASS(RtLeaf), RUNTIME_CLASS(RtSibling)};
  // Rows follow objects and columns follow classes, so both arrays and this table must be changed
  // together. For example, expected[2][2] is false because an RtSibling is no RtMiddle, although
  // both derive from RtBase.
  const bool expected[3][5] = {
      {true, true, true, true, false},    // leaf
      {true, true, true, false, false},   // middle
      {true, true, false, false, true},   // sibling
  };
  for (int o = 0; o < 3; ++o)
    for (int c = 0; c < 5; ++c)
      EXPECT_EQ(objects[o]->IsKindOf(classes[c]), expected[o][c]) << o << " " << classes[c]->m_lpszClassName;
  // A null class is an ordinary "no" and not an error.
  EXPECT_FALSE(leaf.IsKindOf(nullptr));
  // Records are compared by address: a class has one record, and every route to it must give that
  // same pointer.
  EXPECT_EQ(leaf.GetRuntimeClass(), RUNTIME_CLASS(RtLeaf));
  EXPECT_STREQ(leaf.GetRuntimeClass()->m_lpszClassName, "RtLeaf");
  EXPECT_EQ(RUNTIME_CLASS(RtLeaf)->m_pBaseClass, RUNTIME_CLASS(RtMiddle));
  EXPECT_EQ(RtLeaf::GetThisClass(), RUNTIME_CLASS(RtLeaf));
  EXPECT_EQ(RtAbstractish::GetThisClass(), RUNTIME_CLASS(RtAbstractish));
  EXPECT_EQ(CObject::GetThisClass(), RUNTIME_CLASS(CObject));
}

TEST(RuntimeClass, CreateObjectByName) {
  // CreateObject hands over a new object that the caller must delete, hence the unique_ptr.
  std::unique_ptr<CObject> leaf(CRuntimeClass::CreateObject("RtLeaf"));
  ASSERT_NE(leaf, nullptr);
  EXPECT_EQ(leaf->GetRuntimeClass(), RUNTIME_CLASS(RtLeaf));
  // The wide overload must reach the same registry as the narrow one.
  std::unique_ptr<CObject> wide(CRuntimeClass::CreateObject(L"RtMiddle"));
  ASSERT_NE(wide, nullptr);
  EXPECT_TRUE(wide->IsKindOf(RUNTIME_CLASS(RtMiddle)));
  EXPECT_FALSE(wide->IsKindOf(RUNTIME_CLASS(RtLeaf)));
  // Creating from the record itself needs no lookup by name.
  std::unique_ptr<CObject> direct(RUNTIME_CLASS(RtSibling)->CreateObject());
  EXPECT_NE(direct, nullptr);
  EXPECT_EQ(CRuntimeClass::FromName("RtBase"), RUNTIME_CLASS(RtBase));
}

TEST(RuntimeClass, UnknownOrUncreatableNamesGiveNull) {
  // The lookup is exact: wrong case or a trailing blank is already another name. RtAbstractish
  // fails for a different reason, as it has a record but no entry in the registry.
  const char* names[] = {"RtNope", "rtleaf", "RtLeaf ", "", "RtAbstractish"};
  for (const char* name : names) {
    EXPECT_EQ(CRuntimeClass::FromName(name), nullptr) << name;
    EXPECT_EQ(CRuntimeClass::CreateObject(name), nullptr) << name;
  }
  // The cast picks the wide overload; a bare nullptr would not say which one is meant.
  EXPECT_EQ(CRuntimeClass::FromName(static_cast<const wchar_t*>(nullptr)), nullptr);
  EXPECT_EQ(RUNTIME_CLASS(RtAbstractish)->CreateObject(), nullptr);
}

TEST(RuntimeClass, SchemaNumbers) {
  EXPECT_FALSE(RUNTIME_CLASS(RtBase)->IsSerializable());
  // VERSIONABLE_SCHEMA is a flag stored in the same number as the schema. GetSchema masks it out,
  // so flag | 3 reads back as 3.
  const CRuntimeClass versionable = {"V", 0, VERSIONABLE_SCHEMA | 3, nullptr, RUNTIME_CLASS(CObject)};
  EXPECT_TRUE(versionable.IsSerializable());
  EXPECT_TRUE(versionable.IsVersionable());
  EXPECT_EQ(versionable.GetSchema(), 3u);
  const CRuntimeClass fixed = {"F", 0, 2, nullptr, RUNTIME_CLASS(CObject)};
  EXPECT_FALSE(fixed.IsVersionable());
  EXPECT_EQ(fixed.GetSchema(), 2u);
}

TEST(RuntimeClass, ANameRegisteredTwiceAtLoadKeepsItsFirstClass) {
  EXPECT_EQ(CRuntimeClass::FromName("RtTwice"), first::RtTwice::GetThisClass());
  std::unique_ptr<CObject> made(CRuntimeClass::CreateObject("RtTwice"));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetRuntimeClass(), first::RtTwice::GetThisClass());
  // A refused load-time registration is kept by name, once for the one class that lost.
  const auto refused = runtime_class_detail::RefusedNames();
  EXPECT_EQ(std::count(refused.begin(), refused.end(), "RtTwice"), 1);
}

TEST(RuntimeClass, RunTimeRegistrationsAreRefusedWhenTheNameIsTakenAndUndoneByTheReset) {
  // Static because the registry keeps the address it is given: FromName later returns &added
  // itself.
  static const CRuntimeClass impostor = {"RtLeaf", 0, 0xFFFF, nullptr, RUNTIME_CLASS(CObject)};
  static const CRuntimeClass added = {"RtAddedLater", 0, 0xFFFF, nullptr, RUNTIME_CLASS(CObject)};
  {
    testsupport::SinkCapture capture;
    EXPECT_FALSE(runtime_class_detail::RegisterAtRunTime(&impostor));
    // Asserted, not expected, because the next lines index the first diagnostic.
    ASSERT_EQ(capture.diagnostics.size(), 1u);
    EXPECT_NE(capture.diagnostics[0].message.find(L"RtLeaf"), std::wstring::npos);
    EXPECT_EQ(capture.diagnostics[0].level, 10000);
    EXPECT_TRUE(runtime_class_detail::RegisterAtRunTime(&added));
    // Still one: a registration that succeeds reports nothing.
    EXPECT_EQ(capture.diagnostics.size(), 1u);
  }
  EXPECT_EQ(CRuntimeClass::FromName("RtLeaf"), RUNTIME_CLASS(RtLeaf));
  EXPECT_EQ(CRuntimeClass::FromName("RtAddedLater"), &added);
  auto refused = runtime_class_detail::RefusedNames();
  EXPECT_EQ(std::count(refused.begin(), refused.end(), "RtLeaf"), 1);

  // Drops the records added at run time together with the refusals noted at run time, and leaves
  // what loading produced. Without this call RtAddedLater would stay visible to later tests in the
  // process.
  runtime_class_detail::ResetRunTimeRegistrations();
  EXPECT_EQ(CRuntimeClass::FromName("RtAddedLater"), nullptr);
  EXPECT_EQ(CRuntimeClass::FromName("RtLeaf"), RUNTIME_CLASS(RtLeaf));
  refused = runtime_class_detail::RefusedNames();
  EXPECT_EQ(std::count(refused.begin(), refused.end(), "RtLeaf"), 0);
  EXPECT_EQ(std::count(refused.begin(), refused.end(), "RtTwice"), 1);  // a fact of load
}

}  // namespace runtime_test
