/*
 * Checks how rows of a diagram's parameter table become CParm records. Diagram builds a table in
 * memory and Records flattens the result to one line, so order, description and type are compared
 * together. GetParmsFromDataset puts a record with the diagram id first and leaves text parameters
 * out, while GetGrighParmsFromDataset keeps them and adds no id.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "DataSetFun.h"
#include "Project_VectorParmsTable.h"

namespace {

// A diagram's parameters: vectorid, parmmode, datatype, name, value.
std::unique_ptr<CProject_VectorParmsTable> Diagram(
    std::initializer_list<std::tuple<const wchar_t*, const wchar_t*, const wchar_t*, const wchar_t*, const wchar_t*>>
        rows) {
  auto set = std::make_unique<CProject_VectorParmsTable>();
  set->InitFieldStr();
  for (const auto& r : rows) {
    // InsertRow returns the number of the new row, which the calls below need to address its
    // cells.
    const int row = set->InsertRow(0);
    set->SetAsString(L"vectorid", row, std::get<0>(r));
    set->SetAsString(L"parmmode", row, std::get<1>(r));
    set->SetAsString(L"datatype", row, std::get<2>(r));
    set->SetAsString(L"parmname", row, std::get<3>(r));
    set->SetAsString(L"parmvalue", row, std::get<4>(r));
  }
  return set;
}

// "name=value/description/type" of every record.
std::wstring Records(const CParms& parms) {
  std::wstring out;
  for (int i = 0; i < parms.GetCount(); ++i) {
    const CParm& p = parms.GetAt(i);
    if (i) out += L";";
    out += (p.GetParmName() + L"=" + p.GetParmValue() + L"/" + p.GetDes() + L"/").str() +
           std::to_wstring(static_cast<int>(p.GetType()));
  }
  return out;
}

TEST(DiagramParmRecords, TextParametersAreLeftOutOfTheDiagramRecords) {
  const auto set = Diagram({{L"10000051", L"Line", L"3", L"L1", L"100|0"},
                            {L"10000051", L"TextParm", L"1", L"T", L"note"},
                            {L"10000051", L"textparm", L"x", L"t", L"kept"}});
  CParms parms;
  parms.Add(CParm(L"before", L"1", L"d"));
  // Records are appended, so "before" stays in front. The mode is matched by case: "TextParm" is
  // dropped but "textparm" is kept, and its datatype "x", not being a number, gives type 0.
  DataSetFun::GetParmsFromDataset(set.get(), parms);
  EXPECT_EQ(Records(parms), L"before=1/d/0;VectorID_Gj=10000051/配筋图ID/2;L1=100|0/配筋图参数/3;t=kept/配筋图参数/0");

  CParms all;
  DataSetFun::GetGrighParmsFromDataset(set.get(), all);
  EXPECT_EQ(Records(all), L"L1=100|0/配筋图参数/3;T=note/配筋图参数/1;t=kept/配筋图参数/0");
}

TEST(DiagramParmRecords, NothingForAnEmptyOrMissingSet) {
  const auto empty = Diagram({});
  // The same list goes through three calls, so a record added by any of them, even the id record,
  // would show in the count.
  CParms parms;
  DataSetFun::GetParmsFromDataset(empty.get(), parms);
  DataSetFun::GetParmsFromDataset(nullptr, parms);
  DataSetFun::GetGrighParmsFromDataset(nullptr, parms);
  EXPECT_EQ(parms.GetCount(), 0);

  // An id that is not a number still yields the id record, with the value 0.
  const auto oddId = Diagram({{L"x", L"Line", L"2", L"A", L"1"}});
  DataSetFun::GetParmsFromDataset(oddId.get(), parms);
  EXPECT_EQ(Records(parms), L"VectorID_Gj=0/配筋图ID/2;A=1/配筋图参数/2");
}

}  // namespace
