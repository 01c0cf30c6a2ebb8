/*
 * Pins the packed layouts of the rebar input sets, together with their storage versions, table
 * names and concrete classes. Each factory is called through one table and its set is rendered as
 * text for comparison. Stored blobs depend on these declarations, so a moved, renamed or retyped
 * field shows up here. A second test checks the name and index constants against the same layouts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "KTPfInputDataSet.h"
#include "KtSpecialDataSet.h"
#include "LayoutText.h"
#include "Project_VectorParmsTable.h"

namespace {

using testsupport::Layout;

// The input layouts a rebar component's `inputdata` blob is packed in: a
// stored format, field for field.
TEST(InputLayouts, EachFactoryDeclaresItsStoredLayout) {
  // Similar sets differ in small ways that must stay: the column set keeps dbg as type 6, while
  // the hidden column set has it as text (15).
  const struct {
    const char* name;
    std::function<NDataModelDataSet*()> make;
    int version;
    const wchar_t* table;
    const char* layout;
  } cases[] = {
      {"beam", CKtSpecialDataSet::GetPfliangDataSet, 2, L"ComCalParmsSet",
       "id:3*,xh:15,kh:3(6),bg:15,a1:15,a2:15,a3:15,a4:15,kc:15,jmlx:15,jmlxnr:15,jm:15,leftwidth:15,stcj:15,"
       "sbzzzgj:15,sbkzgj:15,sbyzzgj:15,xbtcj:15,xbgj:15,cmyj:15,cmlj:15,kj:15,cljj:15,cljj2:15,dj:15,dj2:15,"
       "gjjm:15,yc:15,yg:15,jygj:15,qtgj:15,qtgjcontent:15,jd:15,hc:15,zdinfo:15,zzztype:15,yzztype:15,"
       "zzzcomid:3,yzzcomid:3,zzctjl:15,yzctjl:15,zzzk:15,yzzk:15,maxdia:15,lfg:15"},
      {"column", CKtSpecialDataSet::GetPfZhuDataSet, 1, L"",
       "id:3,xh:3,cc:15,dbg:6,cg:15,jdg:15,tqd:15,jmcc:15,jj:15,bbzbj:15,hbzbj:15,qbzj:15,kj:15,kjzh:15,"
       "kjzhlx:15,kjjmq:15,bhc:15,qtgj:15,dibg:15"},
      {"hidden column", CKtSpecialDataSet::GetPfAnZhuDataSet, 1, L"",
       "id:3,xh:3,cc:15,dbg:15,cg:15,jdg:15,tqd:15,jmcc:15,qbzj:15,vectorparms:15,jmlx:15,bhc:15,qtgj:15"},
      {"raft", CKtSpecialDataSet::GetPfFajiDataSet, 1, L"",
       "nothing1:3,nothing2:15,nothing3:15,wzsm:15,dbgz:15,dbgzbh:15,dbgzbh2:15,bh:15,gjlb:15,gjxx:15,bzjc:15,"
       "zzk1:15,zzk2:15,fbfw:15,gs:15,index:3,srcd1:15,srcd2:15,gc1:15,gc2:15,pd1:15,pd2:15,xlbh1:15,xlbh2:15,"
       "gjmode:3"},
      {"slab", CKtSpecialDataSet::GetPfBanDataSet, 1, L"",
       "nothing1:3,nothing2:15,nothing3:15,gs:15,wzsm:15,gjlb:15,gjxx:15,zzlx:15,yzlx:15,zzk1:15,zzk2:15,"
       "bzjc:15,bh:15,bh1:15,bh2:15,fbfw:15,index:3,gjmode:3"},
      {"diagram", CKtSpecialDataSet::GetVectorGraphParms, 3, L"",
       "parmid:3,vectorid:3,parmmode:15,datatype:3,parmname:15,parmvalue:15,msginfo:15"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<NDataModelDataSet> set(c.make());
    ASSERT_NE(set, nullptr);
    auto* storage = dynamic_cast<CKT_StorageDataSet*>(set.get());
    ASSERT_NE(storage, nullptr);
    // IsKindOf follows the run-time class declarations, not the C++ inheritance that the cast
    // above has tested. A class whose declaration names the wrong base would pass the cast and
    // fail here.
    EXPECT_TRUE(set->IsKindOf(RUNTIME_CLASS(CKT_StorageDataSet))) << "blob writers accept it";
    EXPECT_EQ(storage->GetVersionID(), c.version);
    EXPECT_EQ(set->GetTableName(), c.table);
    EXPECT_EQ(Layout(*set), c.layout);
    EXPECT_EQ(set->GetRowCount(), 0);
  }
  // The table sees only the base type, so the concrete classes of these two factories are checked
  // separately.
  const std::unique_ptr<NDataModelDataSet> beam(CKtSpecialDataSet::GetPfliangDataSet());
  EXPECT_NE(dynamic_cast<CKTLiangInputDataSet*>(beam.get()), nullptr);
  const std::unique_ptr<NDataModelDataSet> diagram(CKtSpecialDataSet::GetVectorGraphParms());
  EXPECT_NE(dynamic_cast<CProject_VectorParmsTable*>(diagram.get()), nullptr);
}

TEST(InputLayouts, ColumnConstantsNameTheFields) {
  EXPECT_EQ(CKTLiangInputDataSet::CFieldInfo::zdInfo, L"zdinfo");
  // Index constants count from 0 in layout order: maxdia is the 44th beam field, hence 43, and
  // gjmode the 18th slab field, hence 17. Inserting a field before them shifts both the constant
  // and the stored format.
  EXPECT_EQ(CKTLiangInputDataSet::CFieldInfo::MaxDia_Idx, 43);
  EXPECT_EQ(CKTPf_ZhuDataSet::CFieldInfo::bFillGjxx, L"bfillgjxx");
  CKTPf_ZhuDataSet column;
  // Fields are declared only by this call. Without it the -1 below would prove nothing, since no
  // field would be found.
  column.InitFieldStr();
  EXPECT_EQ(column.GetFieldIndex(CKTPf_ZhuDataSet::CFieldInfo::sbck), -1) << "only the column graph layout has it";
  EXPECT_EQ(CKT_PfAnZhu::VectorParms, L"vectorparms");
  EXPECT_EQ(CKT_PfFaJi::GJMode, L"gjmode");
  EXPECT_EQ(CKT_PfBan::GJMode_Idx, 17);
}

}  // namespace
