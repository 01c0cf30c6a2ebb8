// A project with the graphic-result table and helpers to put rows into it.
#pragma once

#include <memory>
#include <string>

#include "AccessProject_ComponentsTable.h"
#include "AccessProject_GraphicsResultTable.h"
#include "ResultsFixture.h"

namespace resultstest {

using GraphicsField = CProject_GraphicsResultTable::CFieldInfo;

// A stored row: texts in field order, the rest of the line filled in.
inline std::vector<CString> GraphicsRow(int id, int floorId, int comId, const CString& handle, double zz = 1,
                                        int resultType = 0) {
  std::vector<CString> row(GraphicsField::kColumnCount, CString(L"0"));
  row[GraphicsField::jtdrawbuffer_Idx] = L"";
  row[GraphicsField::mtxs_Idx] = L"m";
  row[GraphicsField::id_Idx].Format(L"%d", id);
  row[GraphicsField::floorid_Idx].Format(L"%d", floorId);
  row[GraphicsField::comid_Idx].Format(L"%d", comId);
  row[GraphicsField::cadhandle_Idx] = handle;
  row[GraphicsField::gjlb_Idx] = L"主筋";
  row[GraphicsField::zz_Idx].Format(L"%g", zz);
  row[GraphicsField::resulttype_Idx].Format(L"%d", resultType);
  return row;
}

// A set of the newest layout holding rows for the (floor, component, handle)
// triples, every id 0.
inline std::unique_ptr<CProject_GraphicsResultTable> NewGraphicsRows(int count, int floorId, int comId,
                                                                     const CString& handle) {
  auto set = std::make_unique<CProject_GraphicsResultTable>();
  set->InitFieldStr();
  for (int i = 0; i < count; ++i) {
    const int row = set->InsertRow(0);
    set->SetAsInteger(GraphicsField::floorid_Idx, row, floorId);
    set->SetAsInteger(GraphicsField::comid_Idx, row, comId);
    set->SetAsString(GraphicsField::cadhandle_Idx, row, handle);
    set->SetAsDouble(GraphicsField::zz_Idx, row, 0.5 * (i + 1));
  }
  return set;
}

class GraphicsResultFixture : public ResultsFixture {
 protected:
  void SetUp() override {
    ResultsFixture::SetUp();
    CreateTable<CProject_GraphicsResultTable>(CKtDataBase::DB_Project);
    CreateTable<CProject_ComponentsTable>(CKtDataBase::DB_Project);
  }
  // A row of table components.
  void AddComponent(int id, int floorId, int comType) {
    CProject_ComponentsTable schema;
    schema.InitFieldStr();
    CString texts[3];
    texts[0].Format(L"%d", id);
    texts[1].Format(L"%d", floorId);
    texts[2].Format(L"%d", comType);
    InsertRows(CKtDataBase::DB_Project, schema,
               {{texts[0], L"C" + texts[0], texts[1], texts[2], L"1", L"", L"", L"", texts[0], L"", L"0"}});
  }
  void AddRows(const testsupport::Rows& rows) {
    CProject_GraphicsResultTable schema;
    schema.InitFieldStr();
    InsertRows(CKtDataBase::DB_Project, schema, rows);
  }
  // "id" of every stored row, in id order, joined by ','.
  std::string StoredIds() const {
    return Committed("select group_concat(id) from (select id from graphicsresult order by id)");
  }
};

}  // namespace resultstest
