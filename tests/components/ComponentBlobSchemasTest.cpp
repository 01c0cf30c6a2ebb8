/*
 * Pins down the field layouts of five data set classes and checks that their contents survive
 * packing. One table holds a factory and the expected fields, version and table name for each
 * class; the layout test and the packing test both walk it, so a class added there is covered by
 * both. A set has no fields until InitFieldStr is called, so rows are inserted or loaded only
 * after that call. The other tests cover the position constants, creation by class name and the
 * XML form.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LayoutText.h"
#include "Project_ParmValueTable.h"
#include "Project_QDDE_Table.h"
#include "Project_VectorParmsTable.h"

namespace {

using Bytes = std::vector<BYTE>;
using testsupport::Layout;

// Returns the packed bytes, or an empty vector when packing reports 0. The buffer passes to the
// caller as an array, so unique_ptr<BYTE[]> frees it once the bytes are copied.
Bytes Pack(const CKT_StorageDataSet& set) {
  BYTE* raw = nullptr;
  long length = 0;
  if (!set.DataSet2Buffer(raw, length)) return {};
  const std::unique_ptr<BYTE[]> bytes(raw);
  return Bytes(bytes.get(), bytes.get() + length);
}

// What one class must declare. The pointer from make belongs to the caller, and layout lists the
// fields in stored order, so two swapped fields fail the test even if the count is right.
struct Schema {
  const char* name;
  std::function<CKT_StorageDataSet*()> make;  // undeclared
  int fieldCount;
  int version;
  const wchar_t* table;
  const char* layout;
};

// Built on the first call and shared by reference afterwards. An empty table name is itself an
// expected value and is compared like the others.
const std::vector<Schema>& Schemas() {
  static const std::vector<Schema> schemas = {
      {"ParmValue", [] { return new CProject_ParmValueTable; }, 4, 3, L"ParmValue",
       "subcomtype:3,parmname:15,parmvalue:15,invalidmsg:15"},
      {"VectorParms", [] { return new CProject_VectorParmsTable; }, 7, 3, L"",
       "parmid:3,vectorid:3,parmmode:15,datatype:3,parmname:15,parmvalue:15,msginfo:15"},
      {"QDDE", [] { return new CProject_QDDE_Table; }, 16, 4, L"qd_result",
       "id:15*,comtype:3,name:15,subname:15,deid:15,dename:15,decode:15,unit:15,quantity:15,sections:15,"
       "formulas:15,editmode:15,rationrow:3,rowtype:3,itemcharacter:15#,nodeid:15"},
      {"QDDE_XMAtt", [] { return new CProject_QDDE_XMAttTable; }, 7, 1, L"QDXMAtt",
       "id:3*,qdnumber:1(15),parmdisplayname:15,parmvalue:15,listdata:15,checkreg:15,inputmode:15"},
      {"QDDE_FJCC", [] { return new CProject_QDDE_FJCCTable; }, 7, 0, L"",
       "id:3*,comtype:1(10),parmdisplayname:15,parmvalue:15,listdata:15,inputmode:15,checkreg:15"},
  };
  return schemas;
}

// The layouts are a stored format: a project written by one build must load
// in the next.
TEST(ComponentBlobSchemas, DeclareTheStoredLayouts) {
  for (const Schema& schema : Schemas()) {
    SCOPED_TRACE(schema.name);
    const std::unique_ptr<CKT_StorageDataSet> set(schema.make());
    EXPECT_EQ(set->GetFieldCount(), 0) << "nothing is declared before InitFieldStr";
    // InitFieldStr returns the number of declared fields. Version, table name and layout are
    // compared only after it has run.
    EXPECT_EQ(set->InitFieldStr(), schema.fieldCount);
    EXPECT_EQ(set->GetVersionID(), schema.version);
    EXPECT_EQ(set->GetTableName(), schema.table);
    EXPECT_EQ(Layout(*set), schema.layout);
    EXPECT_TRUE(set->IsKindOf(RUNTIME_CLASS(CKT_StorageDataSet)));
  }
}

TEST(ComponentBlobSchemas, PositionConstantsAreTheFieldPositionsFromLoad) {
  using Parm = CProject_ParmValueTable::CFieldInfo;
  using Vector = CProject_VectorParmsTable::CFieldInfo;
  using QDDE = CProject_QDDE_Table::CFieldInfo;
  // Read before any set of these classes declared its fields in this test.
  EXPECT_EQ(Parm::InvalidMsg_Index, 3);
  // Positions count from 0, so NodeID, the last of sixteen fields, is at 15.
  EXPECT_EQ(QDDE::ItemCharacter_Index, 14);
  EXPECT_EQ(QDDE::NodeID_Index, 15);
  EXPECT_EQ(Vector::parmid_Index, 0);
  EXPECT_EQ(Vector::msgInfo_Index, 6);
  CProject_ParmValueTable parms;
  parms.InitFieldStr();
  CProject_QDDE_Table bill;
  bill.InitFieldStr();
  // Looking up the name in a declared set ties the constant to the real layout. A field inserted
  // ahead of it without a new constant would fail here.
  EXPECT_EQ(parms.GetFieldIndex(Parm::ParmValue), Parm::ParmValue_Index);
  EXPECT_EQ(bill.GetFieldIndex(QDDE::RationRow), QDDE::RationRow_Index);
  EXPECT_EQ(bill.GetFieldIndex(QDDE::DECode), QDDE::DECode_Index);
}

// Each layout packs with rows of every kind of value and unpacks into a fresh
// set of the same class with the same rows, fields and version.
TEST(ComponentBlobSchemas, PackedSetsUnpackByteForByte) {
  for (const Schema& schema : Schemas()) {
    SCOPED_TRACE(schema.name);
    const std::unique_ptr<CKT_StorageDataSet> set(schema.make());
    set->InitFieldStr();
    for (int r = 1; r <= 3; ++r) {
      // After r insertions row r exists, so the values below can address it. Rows count from 1,
      // fields from 0.
      set->InsertRow(0);
      for (int f = 0; f < set->GetFieldCount(); ++f) {
        // Row 3 leaves the odd fields unset. In ParmValue these are parmname and invalidmsg, so
        // nulls are packed next to filled fields.
        if (r == 3 && f % 2) continue;  // nulls
        if (set->GetFieldDataType(f) == FieldType_Integer) {
          // Gives a different number for each cell, such as 197 for row 2, field 3, so a value
          // that lands in the wrong cell shows up.
          set->SetAsInteger(f, r, r * 100 - f);
        } else if (set->IsUpdateAsBlobFiled(f)) {
          // The leading zero byte would end the data at once if the blob were handled as a
          // terminated string.
          const BYTE bytes[] = {0, 255, static_cast<BYTE>(r), 10, 13};
          set->SetBlob(f, r, bytes, 5);
        } else {
          // Row 2 holds non-ASCII characters, a bar, quotes and a line break, which a text format
          // could take for its own separators. The loop at the end compares this row field by
          // field.
          set->SetAsString(f, r, r == 2 ? CString(L"长度|1 'x'\r\n") : CString(L"v") + CString(std::to_wstring(f).c_str()));
        }
      }
    }
    const Bytes packed = Pack(*set);
    ASSERT_FALSE(packed.empty());
    const std::unique_ptr<CKT_StorageDataSet> read(schema.make());
    read->InitFieldStr();
    ASSERT_EQ(read->Buffer2DataSet(packed.data(), static_cast<long>(packed.size()), 0), 1);
    EXPECT_EQ(read->GetVersionID(), schema.version);
    EXPECT_EQ(read->GetRowCount(), 3);
    EXPECT_EQ(Layout(*read), schema.layout);
    // Packing the loaded set again compares the other rows too, including blobs and nulls, without
    // reading each cell.
    EXPECT_EQ(Pack(*read), packed);
    for (int f = 0; f < set->GetFieldCount(); ++f)
      EXPECT_EQ(read->GetAsString(f, 2), set->GetAsString(f, 2)) << f;
  }
}

TEST(ComponentBlobSchemas, CharacteristicsAreCreatableByNameAndNeverHoldOutput1) {
  // CreateObject looks the class up by name and returns a new object or null. The unique_ptr owns
  // the object, and first only borrows it.
  std::unique_ptr<CObject> made(CRuntimeClass::CreateObject("CProject_QDDE_XMAttTable"));
  ASSERT_NE(made, nullptr);
  auto* first = static_cast<CProject_QDDE_XMAttTable*>(made.get());
  EXPECT_EQ(first->GetFieldCount(), 0);
  first->InitFieldStr();
  CProject_QDDE_XMAttTable second;
  second.InitFieldStr();
  EXPECT_EQ(Layout(*first), Layout(second));
  // Output1 exists as a name constant, but the layout does not declare such a field, so the lookup
  // gives -1.
  EXPECT_EQ(first->GetFieldIndex(CProject_QDDE_XMAttTable::CFieldInfo::Output1), -1);
  EXPECT_EQ(CProject_QDDE_XMAttTable::CFieldInfo::Output1, L"output1");
  EXPECT_EQ(CRuntimeClass::CreateObject("CProject_QDDE_Table"), nullptr) << "the others are not made by name";
}

// The diagram parameters are also kept as XML text (in the invalid message of
// "jxmtfs") and load back from it.
TEST(ComponentBlobSchemas, DiagramParametersLoadFromTheirXmlText) {
  using Vector = CProject_VectorParmsTable::CFieldInfo;
  CProject_VectorParmsTable set;
  set.InitFieldStr();
  const int r = set.InsertRow(0);
  set.SetAsString(Vector::parmname_Index, r, L"La");
  set.SetAsString(Vector::parmvalue_Index, r, L"35*d");
  CString text;
  ASSERT_EQ(set.SaveDataSetXMLBuf(text), 1);
  CProject_VectorParmsTable read;
  // The receiving set must have its fields declared before the text is loaded. Only two of the
  // seven fields were filled, and the formula 35*d must come back as text.
  read.InitFieldStr();
  ASSERT_EQ(read.LoadDataSetXMLBuf(text, 0), 1);
  ASSERT_EQ(read.GetRowCount(), 1);
  EXPECT_EQ(read.GetAsString(Vector::parmvalue_Index, 1), L"35*d");
}

}  // namespace
