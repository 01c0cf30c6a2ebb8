// A project for the component operations: the system parameter tables (the
// global row "DJXS" for every type, type rows as a test adds them), the
// project's empty override tables and rebar mode 0, and the tables of
// components, floors, elevation modes, own rebar drawings and graphic
// results, all empty.
//
// Type rows are added before the first use of the component manager, which
// reads them once. Components take their stored values from a packed set,
// laid over their type's rows by name and sub-type 0.
//
// The component manager, the calculate-steel mode and the rebar-insert
// callback are reset after each test.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "CString.h"
#include "NDataModelDataSet.h"
#include "ProjectFixture.h"

namespace comops {

// A default parameter row of a component type; the columns not named are 0
// or empty. The display name is "display " and the name.
struct TypeParm {
  int id;
  int comtype;
  int parmtype;
  const wchar_t* name;
  const wchar_t* value = L"";
  int subcomtype = 0;
  int datatype = 0;
  int inputmode = 0;
};

using Values = std::vector<std::pair<CString, CString>>;

class ComopsFixture : public testsupport::ProjectFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  void AddTypeParms(std::initializer_list<TypeParm> parms);
  void AddFloor(int id, const wchar_t* name, int baseElevation, int storeyHeight = 3000);
  void SetElevationMode(int floorId, int comType, int mode);
  // A components row with the stored values (none: the type's defaults).
  void AddComponent(int id, int comType, int floorId, const wchar_t* name, const Values& stored = {},
                    const wchar_t* remark = L"");
  // Stores the component's diagram parameters: (parmmode, name, value) rows.
  void SetDiagramParms(int id, const std::vector<std::vector<CString>>& rows);
  // A library diagram of the system database with its note text.
  void AddSystemDiagram(int id, int comType, const wchar_t* note);
  // The XML text of a lap-splice-form mini data set: rows (zjfw, sp, sz).
  static CString DjxsText(const std::vector<std::vector<CString>>& rows);

  // A new view of the component's cached set (the caller's); fails the test
  // without one.
  NDataModelDataSet* View(int comId);
  // "name=value" of every row, in row order, joined by ",".
  static std::wstring Values(const NDataModelDataSet& set);
  // Every cell of every row, for comparing a set before and after a call.
  static std::wstring Cells(const NDataModelDataSet& set);
  // The value of the first row of the name in ds.
  static CString ValueOf(const NDataModelDataSet& set, const CString& name);

  void Exec(CKtDataBase::DataBaseName kind, const wchar_t* sql);
  std::string Raw(const std::string& sql) const { return testsupport::RawScalar(ProjectPath(), sql); }
};

}  // namespace comops
