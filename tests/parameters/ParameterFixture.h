// A project with parameter tables: the system tables "comparmsset_total" and
// "comparmsset" with rows for two component types (101 and 201) in both rebar
// modes, the project's empty override tables, and the rebar-mode setting.
//
//   global rows (comparmsset_total), parmid order:
//     1 TQD  every mode        "C30"      2 KZDJ 11G "1"    3 KZDJ 03G "2"
//     4 WP   type -2 (never cached)
//   type rows (comparmsset), parmid order:
//     9  type 0 "Zero"       10 type 101 Length (every mode)
//     11 type 101 bhc 11G "25"   12 type 101 bhc 03G "30"
//     20 type 201 Width (every mode)   21 type 201 GJ 11G   22 type 201 GJ 03G
//     30 type 101 Height: a second run of type 101
//
// The component manager is released after each test.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "CString.h"
#include "NDataModelDataSet.h"
#include "ProjectFixture.h"

namespace paramtest {

// One row of the system parameter tables; the columns not named are 0 or empty.
struct SysParm {
  int id;
  int mode;
  int comtype;
  int subcomtype;
  int parmtype;
  const wchar_t* name;
  const wchar_t* value;
  const wchar_t* message;
  int inputmode = 0;
};
// One row of the project override tables.
struct ProjectParm {
  int id;
  int mode;
  int comtype;
  int subcomtype;
  const wchar_t* name;
  const wchar_t* value;
  const wchar_t* message;
};

// One row of the system rebar-parameter table "comparmsset_gj".
struct GjParm {
  int id;
  int comtype;
  int subcomtype;
  int parmtype;
  const wchar_t* name;
  const wchar_t* value;
  const wchar_t* message;
  int hide = 0;
};

testsupport::Rows SysRows(std::initializer_list<SysParm> parms);
testsupport::Rows GjRows(std::initializer_list<GjParm> parms);
testsupport::Rows ProjectRows(std::initializer_list<ProjectParm> parms);

// The standard rows above.
testsupport::Rows StandardTotalRows();
testsupport::Rows StandardTypeRows();

class ParameterFixture : public testsupport::ProjectFixture {
 protected:
  void TearDown() override;

  // The project setting "GangJinMode" with the value (no row for nullptr).
  void CreateProjectInfo(const wchar_t* gangJinMode);
  // The standard system rows, the mode setting and empty project tables.
  void CreateStandardTables(const wchar_t* gangJinMode);
  // The parameter names of a set, in row order, joined by ",".
  static std::wstring Names(const NDataModelDataSet& set);
  // The values of a set's rows, in row order, "name=value" joined by ",".
  static std::wstring Values(const NDataModelDataSet& set);
  // The first value of a select on the kind's database, read by a raw
  // connection of its own.
  std::string Raw(CKtDataBase::DataBaseName kind, const std::string& sql) const;
  // The rows of a select, each row's columns joined by "|", rows by ";".
  std::string RawRows(CKtDataBase::DataBaseName kind, const std::string& sql) const;
};

}  // namespace paramtest
