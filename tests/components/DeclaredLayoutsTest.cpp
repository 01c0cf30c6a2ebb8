/*
 * Pins the field layouts of the data sets exchanged with the host by turning each set into one
 * line of text and comparing it with a literal. Sets come either from static factories or from
 * Declared, which builds a schema class and fills in its fields, so one table can drive both. A
 * second test ties the column constants to the names used in those layouts, because the layout
 * text alone would not reveal a wrong constant. The last test packs one set into bytes and reads
 * it into a fresh set, relying on both having the same declaration.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "JTParmDataSet.h"
#include "KTDrawBarInfoTable.h"
#include "KTGridStyleTable.h"
#include "KTPfInputDataSet.h"
#include "KtEditorDataSets.h"
#include "KtParmListDataSets.h"
#include "KtSpecialDataSet.h"
#include "KtSummaryTables.h"
#include "LayoutText.h"

namespace {

using testsupport::Layout;

// Gives a schema class the same shape as the static factories: no arguments, and a new set that
// the caller must delete. The fields exist only after InitFieldStr, so it has to run before the
// set is handed out. The unique_ptr holds the set until release passes it on.
template <typename Schema>
NDataModelDataSet* Declared() {
  auto set = std::make_unique<Schema>();
  const int count = set->InitFieldStr();
  EXPECT_EQ(count, set->GetFieldCount()) << "InitFieldStr answers the field count";
  return set.release();
}

// Has to lie outside the real versions. Zero will not do, since the beam-span graphic is a packed
// set of version 0.
constexpr int kNotStorage = -1;

// Every layout the host's editors exchange, field for field as the host
// reads them: name, type, declared length, key and blob flags, table name,
// and the storage version where the set packs into bytes.
TEST(DeclaredLayouts, EachSetDeclaresItsFields) {
  // In the layout text 3 is an integer field and 15 a text field; "zhuname:1(32)" has a declared
  // length of 32, and the two asterisks in the grid style mark a key made of comtype and parmname.
  // Field order counts as well as content. Long layouts are split into adjacent literals that the
  // language joins, so each piece but the last must end with its comma.
  const struct {
    const char* name;
    // std::function lets factories that return a more derived pointer stand in the same table as
    // those returning the base.
    std::function<NDataModelDataSet*()> make;
    int version;  // kNotStorage: not a packed storage set
    const wchar_t* table;
    const char* layout;
  } cases[] = {
      {"column summary", Declared<CKtZhuTable>, kNotStorage, L"ZhuTable",
       "index1:3,index2:3,zhuname:1(32),bbg:15,tbg:15,floorid:3,showid:6,lcbh:15,jmcc:15,qbzj:15,jj:15,bbzbj:15,"
       "hbzbj:15,kj:15,kjzh:15,qtgj:15,qtgj_im:15,isjzbz:3"},
      {"continuous-beam summary", Declared<CKtLianLiangTable>, kNotStorage, L"LianLiangTable",
       "index1:3,index2:3,liangname:1(32),tbg:15,floorid:3,showid:6,lcbh:15,jmcc:15,sbzj:15,xbzj:15,yj:15,kj:15,"
       "isjzbz:3"},
      {"isolated-footing summary", Declared<CKtDuLiJiChuTable>, kNotStorage, L"",
       "index1:3,index2:3,dulijichuname:1(50),dujijmtype:3,comid:3,bbg:15,floorid:3,floorshowid:6,lcbh:15,djc:15,"
       "djw:15,djh1:15,djh2:15,jchj:15,jczj:15,isjzbz:3"},
      {"wall summary", Declared<CKtQiangTable>, kNotStorage, L"",
       "index1:3,index2:3,qiangname:1(50),comid:3,comtype:3,bgfw:15,dingbg:15,dibg:15,floorid:3,floorshowid:6,"
       "lcbh:15,qh:15,spgj:15,spgj1:15,sxgj:15,sxgj1:15,ljj:15,isjzbz:3,ps:15"},
      {"grid style", Declared<CKTGridStyleTable>, kNotStorage, L"gridstyle",
       "sort_id:3,comtype:3*,parmname:1(50)*,parmvalue:15,listdata:15,inputmode:3,groupid:3"},
      {"drawing bar", Declared<CKTDrawBarInfoTable>, kNotStorage, L"DrawBarInfo",
       "id:3,mode:3,index:3,name:15,imageindex:3,comtype:3,disablecomtype:15,command:15,owncommand:15,checkgj:15"},
      {"beam-span graphic", CQL_GraphicDataSet::GetDataSet, 0, L"",
       "id:3,zzk:15,yzk:15,ln:15,zdtype:3,ydtype:3,ZDInfo:15"},
      {"layer colours", CLayerColorShowDataSet::GetDataSet, kNotStorage, L"",
       "floorid:3,comtype:3,layer:15,comtypename:15,color:3,showcolor:3,iscolorchanged:3,isshowcolorchanged:3,"
       "colorshow:15"},
      {"steel-diagram parameters", CJTParmDataSet::GetDataSet, 1, L"", "parmname:15,parmvalue:15"},
      {"names and values", CNameValue_Com::GetDataSet, kNotStorage, L"", "name:15,value:15"},
      {"bill and quota rules", CQDDE_JSGZ_Com::GetDataSet, kNotStorage, L"",
       "id:3,parmid:1(10),parmname:15,value:15,defvalue:15,listdata:15,initype:15,desc:15"},
      {"quota quantity rules", CDE_SWL_Com::GetDataSet, kNotStorage, L"",
       "id:3,parmid:1(10),parmname:15,output:15,value:15,defvalue:15,listdata:15,initype:15,desc:15"},
      {"additional sizes", CQDDE_FJCC_Com::GetDataSet, kNotStorage, L"",
       "id:3,comtype:1(10),parmdisplayname:15,parmvalue:15,listdata:15,inputmode:15,checkreg:15"},
      {"statistics input", CKtSpecialDataSet::GetPFTJDataSet, kNotStorage, L"",
       "nothing1:3,nothing2:15,nothing3:15,gs:15,tjk:15,tjdlcd:15,gjlb:15,gjxx:15,zzlx:15,yzlx:15,zzk1:15,"
       "zzk2:15,ln:15,fbfw:15,index:3"},
      {"other-item details", CKtSpecialDataSet::GetEditOtherItemDetailDataSet, kNotStorage, L"",
       "id:3,positions:15,quantity:15,transformula:15"},
      {"other rebar", CKtSpecialDataSet::GetQTGJDataSet, kNotStorage, L"",
       "index:3,th:3,gj:15,jt:3,jtparms:15,jtformula:15,xl:3"},
      {"column graph", CKtSpecialDataSet::GetGrahpPfZhuDataSet, kNotStorage, L"",
       "id:3,xh:3,cc:15,dbg:15,cg:15,jdg:15,tqd:15,jmcc:15,jj:15,bbzbj:15,hbzbj:15,qbzj:15,kj:15,kjzh:15,"
       "kjzhlx:15,kjjmq:15,bhc:15,qtgj:15,dibg:15,bfillgjxx:3,bjmcz:15,bjmjcz:15,jdygj:15,cjgj:15,xbck:15,"
       "sbck:15"},
      {"post-cast strip graph", CKtSpecialDataSet::GetGraphHJDDataSet, 1, L"",
       "gjlb:15,gjxx:15,bzjc:15,comtype:1(1),hjdk:15,bc:15,hc:15,gs:3"},
      {"capping-beam graph", CKtSpecialDataSet::GetGraphYaDingDataSet, 1, L"", "ln:15,zzlx:1(1)"},
      {"cantilever-slab graph", CKtSpecialDataSet::GetGraphLanBanDataSet, 1, L"", "ln:15,zzlx:1(1)"},
      {"sump graph", CKtSpecialDataSet::GetGraphJSJDataSet, 1, L"",
       "gjlb:15,hd:15,gjxx:15,ln:15,jpk1:15,jpk2:15,h1:15,h2:15,pd1:15,pd2:15,gjdd:15,gs:15"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each factory hands over a new set, so ownership is taken at once and a failing assertion
    // leaks nothing.
    const std::unique_ptr<NDataModelDataSet> set(c.make());
    // The checks below dereference the set. A null ends the whole test, so later cases are then
    // not looked at.
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(Layout(*set), c.layout);
    EXPECT_EQ(set->GetTableName(), c.table);
    EXPECT_EQ(set->GetRowCount(), 0);
    // Whether a set can be packed is a matter of its class and does not show in the layout text,
    // so it is tested by cast. The check works both ways: a plain set that turns into a storage
    // set fails too, even with unchanged fields.
    auto* storage = dynamic_cast<CKT_StorageDataSet*>(set.get());
    if (c.version == kNotStorage) {
      EXPECT_EQ(storage, nullptr) << "not a packed set";
    } else {
      ASSERT_NE(storage, nullptr) << "a packed set";
      EXPECT_EQ(storage->GetVersionID(), c.version);
    }
  }
}

// The column-name constants whose names differ from their columns.
TEST(DeclaredLayouts, ConstantsNameTheirColumns) {
  // The same constant name can stand for different columns: FLOORSHOWID is "showid" in the column
  // and beam summaries but "floorshowid" in the footing summary. Code that swaps one class's
  // constant for another's would then ask for a column that is not there.
  const struct {
    const CString& constant;
    const wchar_t* column;
  } cases[] = {
      {CKtZhuTable::FLOORSHOWID, L"showid"},
      {CKtLianLiangTable::FLOORSHOWID, L"showid"},
      {CKtDuLiJiChuTable::FLOORSHOWID, L"floorshowid"},
      {CKtDuLiJiChuTable::DUJIJMType, L"dujijmtype"},
      {CKtQiangTable::QiangNAME, L"qiangname"},
      {CKtQiangTable::ps, L"ps"},
      {CKTGridStyleTable::CFieldInfo::order, L"sort_id"},
      {CKTGridStyleTable::CFieldInfo::ListData, L"listdata"},
      {CKTGridStyleTable::CFieldInfo::table_name, L"gridstyle"},
      {CQL_GraphicDataSet::Ln, L"ln"},
      {CQL_GraphicDataSet::ZDInfo, L"ZDInfo"},
      {CQDDE_JSGZ_Com::ParmID, L"parmid"},
      {CQDDE_JSGZ_Com::Desc, L"desc"},
      {CDE_SWL_Com::OutPut, L"output"},
      {CQDDE_FJCC_Com::ComType, L"comtype"},
      {CQDDE_FJCC_Com::CheckReg, L"checkreg"},
      {CKT_PfTJ::Ln, L"ln"},
      {CKT_QTGJ::JTParms, L"jtparms"},
      {CKT_QTGJ::JTFormula, L"jtformula"},
      {CKT_GraphHJD::Bc, L"bc"},
      {CKT_GraphHJD::Hc, L"hc"},
      {CKT_GraphJSJ::Ln, L"ln"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.constant, c.column);
}

// A packed layout survives its own round trip: what the host packs into a
// blob reads back with the same fields and values.
TEST(DeclaredLayouts, PackedGraphSetsReadBackTheirRows) {
  const std::unique_ptr<NDataModelDataSet> made(CKtSpecialDataSet::GetGraphHJDDataSet());
  // The reference form of the cast throws when the set is not a storage set, which fails the test
  // without a null check. The set itself still belongs to the pointer above.
  auto& set = dynamic_cast<CKT_StorageDataSet&>(*made);
  const int row = set.InsertRow(0);
  // The field is declared with length 1, so a single letter fills it. Together with the integer
  // below, the round trip covers a sized text and a number.
  set.SetAsString(CKT_GraphHJD::comtype, row, L"B");
  set.SetAsInteger(CKT_GraphHJD::gs, row, 4);
  BYTE* bytes = nullptr;
  long length = 0;
  ASSERT_TRUE(set.DataSet2Buffer(bytes, length));
  // DataSet2Buffer allocates the array and leaves it to the caller, so it must be freed with
  // delete[]. The raw pointer stays valid for the read below.
  const std::unique_ptr<BYTE[]> owned(bytes);
  // The reader needs the same field declaration as the writer, so it comes from the same factory.
  const std::unique_ptr<NDataModelDataSet> back(CKtSpecialDataSet::GetGraphHJDDataSet());
  auto& read = dynamic_cast<CKT_StorageDataSet&>(*back);
  ASSERT_TRUE(read.Buffer2DataSet(bytes, length, 0));
  ASSERT_EQ(read.GetRowCount(), 1);
  // Data rows are counted from 1, whereas field indexes start at 0.
  EXPECT_EQ(read.GetAsString(CKT_GraphHJD::comtype, 1), L"B");
  EXPECT_EQ(read.GetAsInteger(CKT_GraphHJD::gs, 1), 4);
  EXPECT_EQ(read.GetVersionID(), 1);
}

}  // namespace
