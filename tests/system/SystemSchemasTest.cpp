/*
 * Compares the declared layouts of the system tables with fixed texts, and the position constants
 * with fixed numbers. Each schema is created from its class name, filled by InitFieldStr and
 * turned into one line by systest::Layout, so a changed name, type, length, key or byte mark shows
 * up as a text difference. No database is opened; only the declarations are tested.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AccessSysData_CsflibTable.h"
#include "AccessSysData_Csflib_GjTable.h"
#include "AccessSysData_CsfvectordiagramTable.h"
#include "AccessSysData_Csfvectordiagram_GjTable.h"
#include "AccessSysData_FaceHelpInfoTable.h"
#include "AccessSysData_FaceHelpInfo_GjTable.h"
#include "AccessSysData_GJSetupVectorDiagramTable.h"
#include "AccessSysData_GjFormulaTable.h"
#include "AccessSysData_GjFormula_GjTable.h"
#include "AccessSysData_GjSetUpTable.h"
#include "AccessSysData_GjzsTypeTable.h"
#include "AccessSysData_MacrosTable.h"
#include "AccessSysData_RegInfoTable.h"
#include "AccessSysData_SpecialVariableTable.h"
#include "AccessSysData_SteelDiagramTable.h"
#include "AccessSysData_SteelDiagram_LibTable.h"
#include "AccessSysData_SteelDiagram_ParamsTable.h"
#include "SchemaText.h"

namespace {

// Each system table, created by its class name as the dataset library does:
// its fields, keys, byte fields and table name.
TEST(SystemSchemas, EachTableDeclaresItsLayout) {
  // Each layout lists the fields in declared order, since their positions are used to read rows.
  // "key_ch:1(200)*" is a field of type 1 with a declared length of 200 that belongs to the key,
  // and "diagram:15#" is a field written as bytes though it carries the same type number as the
  // text fields. A table with several starred fields has a combined key, as gjzstype has with
  // four.
  const struct {
    const char* className;
    const wchar_t* table;
    const char* layout;
  } cases[] = {
      {"CSysCsfvectordiagramTable", L"csfvectordiagram",
       "id:3*,comtype:3,parmname:15*,gangjin_mode:3*,valuevectorid:3,csflibcode:15,viewtext:15,vectorgraph:15#,"
       "msg:15"},
      {"CSysCsfvectordiagram_GjTable", L"csfvectordiagram_gj",
       "id:3*,comtype:3,parmname:15,valuevectorid:3,csflibcode:15,viewtext:15,vectorgraph:15#,msg:15"},
      {"CSysFaceHelpInfoTable", L"facehelpinfo", "id:3*,comtype:3,colname:15,chname:15,chvalue:15,exp:15"},
      {"CSysFaceHelpInfo_GjTable", L"facehelpinfo_gj", "id:3*,comtype:3,colname:15,chname:15,chvalue:15,exp:15"},
      {"CSysMacrosTable", L"macros", "key_ch:1(200)*,key_en:15,content:15,description:15"},
      {"CSysRegInfoTable", L"reginfo", "id:3*,regname:1(50),reginfo:15,reginfokh:15,type:3"},
      {"CSysSpecialVariableTable", L"specialvariable", "comtype:3*,variables:15"},
      {"CSysSteelDiagram_LibTable", L"steeldiagramlib", "id:3*,parentid:3,libname:15"},
      {"CSysSteelDiagramTable", L"steeldiagram",
       "id:3*,libid:3,formula:15,defaultheight:3,diagram:15#,scriptformula:15"},
      {"CSysSteelDiagram_ParamsTable", L"steeldiagramparms", "sdid:3*,id:3*,parmname:15,scriptparm:15"},
      {"CSysCsflibTable", L"csflib", "libcode:15*,comtype:3*,parmname:15*,des:15"},
      {"CSysCsflib_GjTable", L"csflib_gj", "libcode:15*,comtype:3*,parmname:15*,des:15"},
      {"CSysGjFormulaTable", L"gjformula",
       "id:3*,ganjinmode:3,gjjsfs:3,gjzs:15,gjbh:15,zjsl:15,bbcd:15,hbcd:15,gjzcd:15"},
      {"CSysGjFormula_GjTable", L"gjformula_gj",
       "id:3*,ganjinmode:3,gjjsfs:3,gjzs:15,gjbh:15,zjsl:15,bbcd:15,hbcd:15,gjzcd:15"},
      {"CSysGjSetUpTable", L"gjsetup", "id:3*,gjtype:3*,combinedzs:15,combinedtype:15,vertordiagramid:3"},
      {"CSysGJSetupVectorDiagramTable", L"gjsetupvectordiagram",
       "gjtype:3*,combinedzs:15*,combinedtype:15*,vectordiagramid:3"},
      {"CSysGjzsTypeTable", L"gjzstype", "gjtype:3*,sidetype:3*,zs:3*,zstype:3*,vectordiagramid:3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.className);
    // The class is found by its name at run time, so the text must match the class exactly. If no
    // object is created, or it is of another kind, the cast gives null and the assertion ends the
    // whole test, leaving the later cases unchecked.
    std::unique_ptr<CObject> object(CRuntimeClass::CreateObject(c.className));
    auto* schema = dynamic_cast<CSysDataTable*>(object.get());
    ASSERT_NE(schema, nullptr);
    EXPECT_STREQ(schema->GetRuntimeClass()->m_lpszClassName, c.className);
    // The runtime class information names CSQLDataSet as the direct base, although the C++ cast
    // above goes to CSysDataTable. Code that walks the runtime classes sees the former.
    EXPECT_EQ(schema->GetRuntimeClass()->m_pBaseClass, RUNTIME_CLASS(CSQLDataSet));
    EXPECT_EQ(schema->GetFieldCount(), 0) << "fields come with InitFieldStr";
    // The count returned must agree with the fields now present, since callers may use either.
    const int count = schema->InitFieldStr();
    EXPECT_EQ(count, schema->GetFieldCount());
    EXPECT_EQ(systest::Layout(*schema), c.layout);
    EXPECT_EQ(schema->GetTableName(), c.table);
  }
}

// Position constants, including those of names the table has no column for.
TEST(SystemSchemas, PositionConstants) {
  using Csf = CSysCsfvectordiagramTable::CFieldInfo;
  using CsfGj = CSysCsfvectordiagram_GjTable::CFieldInfo;
  // Positions count from 0 in the order of the layouts above. csfvectordiagram has gangjin_mode at
  // 3 and so ends with msg at 8; csfvectordiagram_gj lacks that column, which moves valuevectorid
  // to 3 and msg to 7. Its gangjin_mode_Idx is still 3 and therefore points at valuevectorid. This
  // test does not call InitFieldStr, so when run alone it relies on the values the constants have
  // at load.
  const struct {
    const char* name;
    int position;
    int expected;
  } cases[] = {
      {"csf gangjin_mode", Csf::gangjin_mode_Idx, 3},
      {"csf Msg", Csf::Msg_Idx, 8},
      {"gj gangjin_mode", CsfGj::gangjin_mode_Idx, 3},
      {"gj valuevectorid", CsfGj::valuevectorid_Idx, 3},
      {"gj VectorGraph", CsfGj::VectorGraph_Idx, 6},
      {"gj Msg", CsfGj::Msg_Idx, 7},
      {"help value", CSysFaceHelpInfoTable::CFieldInfo::value_Idx, 4},
      {"help exp", CSysFaceHelpInfo_GjTable::CFieldInfo::exp_Idx, 5},
      {"reginfo Type", CSysRegInfoTable::CFieldInfo::Type_Idx, 4},
      {"variables", CSysSpecialVariableTable::CFieldInfo::variables_Idx, 1},
      {"steel diagram", CSysSteelDiagramTable::CFieldInfo::diagram_Idx, 4},
      {"steel script formula", CSysSteelDiagramTable::CFieldInfo::ScriptFormula_Idx, 5},
      {"library name", CSysSteelDiagram_LibTable::CFieldInfo::libName_Idx, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(c.position, c.expected) << c.name;
  // The name constant exists even though csfvectordiagram_gj declares no such column, so using it
  // in a statement on that table would fail.
  EXPECT_EQ(CsfGj::gangjin_mode, L"gangjin_mode");
  // The constant's own name and the column differ here: value stands for the column chvalue.
  EXPECT_EQ(CSysFaceHelpInfoTable::CFieldInfo::value, L"chvalue");
  EXPECT_EQ(CSysCsfvectordiagramTable::CTableData::table_name, L"csfvectordiagram");
  EXPECT_EQ(CSysMacrosTable::CTableData::cur_version, 1);
  EXPECT_EQ(CAccessSysData_SteelDiagramTable::GetCurVersion(), 1);
}

}  // namespace
