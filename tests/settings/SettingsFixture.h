// A project with components on three floors, for carrying settings into
// component parameters.
//
//   floors 1, 2, 3; floor rebar settings of member category 200 (types 201
//   and 211) and 300 (types 301 and 311) on every floor:
//     category 200: floor f has tqd C25+5f (rebar code "f+2"), kzdj "f",
//                   bhc "20+5f"          (f = 1: "3", "1", "25"; ...)
//     category 300: floor f has tqd C15+5f (code "f"), kzdj "4", bhc "1f"
//   global default rows (every component type, parmtype 1):
//     TQD "C25", KZDJ "3", bhc "20", DJXS "", GJWG "wg", GJJSGZ "rule",
//     ZJWG "zj", wgjd "wj"               (no "GJZS": the cache lacks it)
//   type rows: 101 Height; 201 Width (sub-types 0 and 1), GJ (3), kjzh (3),
//     jsfs (4), OL (5), VecP (0); 301 Length, JCTQD, DCTQD (2), jsfs (4)
//   stirrup combinations: "4x4" is "T4".
//
// AddComponent stores values for a component, as a host's earlier save
// would; AddRebarComponent the same for a rebar component.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "CString.h"
#include "NDataModelDataSet.h"
#include "ProjectFixture.h"

namespace settingstest {

// One stored parameter value.
struct Stored {
  int subcomtype;
  const wchar_t* name;
  const wchar_t* value;
  const wchar_t* message;
};

// One stored rebar-component parameter.
struct GjStored {
  int parmid;
  const wchar_t* name;
  const wchar_t* value;
  const wchar_t* message;
};

// "name=value" of every row, joined by ",".
std::wstring Values(const NDataModelDataSet& set);
// The value of the first row of the name (and sub-type, when one is given),
// or "<none>".
std::wstring ValueOf(const NDataModelDataSet& set, const wchar_t* name, int subcomtype = -1);

class SettingsFixture : public testsupport::ProjectFixture {
 protected:
  void SetUp() override;

  // A component row with its stored values (none: an empty blob).
  void AddComponent(int id, int floorId, int comType, const std::vector<Stored>& stored);
  void AddRebarComponent(int id, int floorId, int folderId, int comType, const std::vector<GjStored>& stored);
  // The standard stored values of an ordinary component: every global
  // parameter and the type's own ones, each "old".
  std::vector<Stored> OldValues(int comType) const;

  // What the manager holds for a component: "name=value,..." in set order.
  std::wstring ManagerValues(int id);
  std::wstring ManagerValue(int id, const wchar_t* name, int subcomtype = -1);
  // What is committed in the component's blob, read by a connection of its
  // own: "name=value,..." in stored order.
  std::wstring CommittedValues(int id) const;
  std::wstring CommittedRebarValues(int id) const;
  std::wstring CommittedRebarMessages(int id) const;
  // Every row of the table as committed.
  std::string Dump(const char* table) const;

  // Runs statements on the project connection.
  void Exec(const char* sql);
  // The lap-splice-form text the floor table gives a type.
  static CString DjxsText(int comType, bool rebar);
};

}  // namespace settingstest
