/*
 * Builds a small project on disk for the floor tests and reads it back as text. SetUp creates the
 * tables, AddStoredFloor fills in one floor with linked rows, and Content, Rows and PointingAt
 * turn the stored state into strings that tests compare as a whole. Content and Rows read through
 * Query, which opens a connection of its own, so uncommitted changes of the code under test stay
 * invisible. SetUp also points the system data path into the test's folder, and TearDown has to
 * put the old path back.
 */
#include "FloorOperateFixture.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "AccessProject_ComFolderTable.h"
#include "AccessProject_ComponentResultTable.h"
#include "AccessProject_ComponentsTable.h"
#include "AccessProject_Components_GJTable.h"
#include "AccessProject_CustomSteelComponents.h"
#include "AccessProject_CustomSteelResultTable.h"
#include "AccessProject_DrawIndexTable.h"
#include "AccessProject_EditOtherItemTable.h"
#include "AccessProject_FloorBGModeTable.h"
#include "AccessProject_FloorDJMGInfoTable.h"
#include "AccessProject_FloorGJXXInfoTable.h"
#include "AccessProject_FloorTable.h"
#include "AccessProject_GJJMInfoTable.h"
#include "AccessProject_GraphicsResultTable.h"
#include "AccessProject_LayerInfoTable.h"
#include "AccessProject_LiangBanZsTable.h"
#include "AccessProject_OwnGangjinVectorTable.h"
#include "AccessProject_ProjectInfoTable.h"
#include "AccessProject_ResultTable.h"
#include "AccessProject_RoomTable.h"
#include "AccessProject_SwlResultTable.h"
#include "AccessSysData_FloorBGModeTable.h"
#include "AccessSysData_LayerInfoTable.h"
#include "KtMfcFun.h"

namespace floorops_test {

namespace {
using Kind = CKtDataBase;

std::string Str(int value) { return std::to_string(value); }

// Each cell as SQLite would write it back: quote() of the value.
std::string Quoted(sqlite3_stmt* stmt, int column) {
  // The selects wrap their columns in quote(), which keeps the text '4' apart from the number 4
  // and gives blobs as hex. The buffer belongs to SQLite and lasts only until the next step, so it
  // is copied into the string here.
  const unsigned char* text = sqlite3_column_text(stmt, column);
  return text ? reinterpret_cast<const char*>(text) : "NULL";
}

// Calls each once per result row, and not at all for an empty result. The callback must take what
// it needs at once, because the row is gone after the next step. A statement that does not prepare
// is reported as a test failure, so a misspelled column is not mistaken for an empty result.
template <typename Each>
void Query(const CString& path, const std::string& sql, Each each) {
  sqlite3* db = nullptr;
  // A fresh connection sees what has been committed by then. Read-only also means that a check can
  // neither change the project nor create a missing file.
  if (sqlite3_open_v2(path.ToUtf8().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
      while (sqlite3_step(stmt) == SQLITE_ROW) each(stmt);
    } else {
      ADD_FAILURE() << sqlite3_errmsg(db) << " in " << sql;
    }
    // Finalizing a null statement does nothing, so this also suits a failed prepare. It has to
    // come before the close, which SQLite refuses while a statement is still open.
    sqlite3_finalize(stmt);
  }
  // SQLite wants the handle closed even when opening failed.
  sqlite3_close(db);
}
}  // namespace

// Known content for Tem.dwg, so a test can recognise a drawing made from it by its bytes.
const std::string FloorOperateFixture::kTemplateBytes = "drawing template\n";

void FloorOperateFixture::SetUp() {
  FloorsFixture::SetUp();
  // Saved before SetSysDataPath overwrites it below; TearDown has no other source for the old
  // value.
  previousSysData_ = KtMfc::Fun::GetSysDataPath();
  std::filesystem::create_directories(Folder().path() / "sys" / "SysData");
  // An output stream does not create directories, hence the line above. Binary mode keeps the
  // newline a single byte on Windows, and the temporary closes the file at the end of the
  // statement.
  std::ofstream(Folder().path() / "sys" / "SysData" / "Tem.dwg", std::ios::binary) << kTemplateBytes;
  // The path names the parent of SysData, not SysData itself.
  KtMfc::Fun::SetSysDataPath(CString((Folder().path() / "sys").wstring()));

  // The project's floorbgmode and layerinfo get rows with the same id, floorid and comtype further
  // down. Changing one side alone would put template and project out of step.
  CreateTable<CSysFloorBGModeTable>(Kind::DB_SysData,
                                    {{L"1", L"-1", L"101", L"梁", L"0"}, {L"2", L"-1", L"102", L"柱", L"0"}});
  CreateTable<CSysLayerInfoTable>(Kind::DB_SysData,
                                  {floortest::Row<CSysLayerInfoTable>(
                                       {{L"id", L"1"}, {L"floorid", L"-1"}, {L"comtype", L"101"}, {L"layer", L"梁"}}),
                                   floortest::Row<CSysLayerInfoTable>(
                                       {{L"id", L"2"}, {L"floorid", L"-1"}, {L"comtype", L"102"}, {L"layer", L"柱"}})});
  CreateTable<CProject_FloorTable>(Kind::DB_Project);
  CreateTable<CProject_FloorGJXXInfoTable>(Kind::DB_Project);
  CreateTable<CProject_FloorDJMGInfoTable>(Kind::DB_Project);
  CreateTable<CProject_ComFolderTable>(Kind::DB_Project);
  // The template's own rows, as a table in step holds them.
  CreateTable<CProject_FloorBGModeTable>(Kind::DB_Project,
                                         {{L"1", L"-1", L"101", L"梁", L"0"}, {L"2", L"-1", L"102", L"柱", L"0"}});
  CreateTable<CProject_LayerInfoTable>(
      Kind::DB_Project,
      {floortest::Row<CProject_LayerInfoTable>({{L"id", L"1"}, {L"floorid", L"-1"}, {L"comtype", L"101"}}),
       floortest::Row<CProject_LayerInfoTable>({{L"id", L"2"}, {L"floorid", L"-1"}, {L"comtype", L"102"}})});
  // The remaining tables start empty. AddStoredFloor inserts into all of them except the one for
  // CProject_ProjectInfoTable, so they must exist before its first call.
  CreateTable<CProject_DrawIndexTable>(Kind::DB_Project);
  CreateTable<CProject_ComponentsTable>(Kind::DB_Project);
  CreateTable<CProject_OwnGangjinVectorTable>(Kind::DB_Project);
  CreateTable<CProject_EditOtherItemTable>(Kind::DB_Project);
  CProject_GraphicsResultTable graphics;
  // The overload used here takes the set itself, so its fields are initialised before the table is
  // made from it.
  graphics.InitFieldStr();
  CreateTable(Kind::DB_Project, graphics, {});
  CProject_ResultTable results;
  results.InitFieldStr();
  CreateTable(Kind::DB_Project, results, {});
  CreateTable<CProject_SwlResultTable>(Kind::DB_Project);
  CreateTable<CProject_GJJMInfoTable>(Kind::DB_Project);
  CreateTable<CProject_Components_GJTable>(Kind::DB_Project);
  CreateTable<CProject_ComponentResultTable>(Kind::DB_Project);
  CreateTable<CProject_CustomSteelComponentsTable>(Kind::DB_Project);
  CreateTable<CProject_CustomSteelResultTable>(Kind::DB_Project);
  CreateTable<CProject_LiangBanZsTable>(Kind::DB_Project);
  CreateTable<CProject_RoomTable>(Kind::DB_Project);
  CreateTable<CProject_ProjectInfoTable>(Kind::DB_Project);
}

void FloorOperateFixture::TearDown() {
  // Undone in the reverse order of SetUp, so that a later test does not look for system data in
  // this test's folder.
  KtMfc::Fun::SetSysDataPath(previousSysData_);
  FloorsFixture::TearDown();
}

// Stores one floor together with the rows that depend on it. Most ids put digits after the floor's
// id: floor 2 has floorgjxxinfo 201 and 202, and under them floordjmginfo 2011, 2012, 2021 and
// 2022. id must be a single digit, because it completes hex literals such as x'bb02', which need
// an even number of digits. name is placed between quotes in the SQL and must not contain a quote
// itself.
void FloorOperateFixture::AddStoredFloor(int id, int showId, const wchar_t* name) {
  const std::string f = Str(id);
  const std::string n = CString(name).ToUtf8();
  // Component ids are 111 and 112 for floor 1, 121 and 122 for floor 2. The tests spell out these
  // numbers, so a change here has to be made there too.
  const std::string beam = Str(100 + id * 10 + 1);
  const std::string column = Str(100 + id * 10 + 2);
  // Some values carry the floor's number so that a copy reveals its source, for example tqd C32
  // and bgmode 2 on floor 2. graphicsresult, result, gjjminfo and ownganjinvector refer to the
  // beam, swlresult and room to the column. Inserts without a column list need a value for every
  // column, in table order, so a new column in such a table means a new value here.
  const std::string sql =
      "begin; insert into floor(id, showid, lcmc, cs, cg, ldmbg, tqd, zdj, sjdj, filename) values (" + f + ", " +
      Str(showId) + ", '" + n + "', 1, '3000', 0, 'C3" + f + "', 'Z" + f + "', 'S" + f + "', '" + n + ".dwg');" +
      "insert into floorgjxxinfo(id, floorid, comtype, tqd, zdj, sjdj) values (" + f + "01, " + f +
      ", 100, 'C30', 'z', 's'), (" + f + "02, " + f + ", 202, 'C30', 'z', 's');" +
      "insert into floordjmginfo(id, floorgjxxid, ganjinmode, gjindex, zjinfo, mgz, djz) values (" + f + "011, " + f +
      "01, 1, '1', 20, '35*d', '42*d'), (" + f + "012, " + f + "01, 1, '2', 30, '40*d', '48*d'), (" + f + "021, " + f +
      "02, 1, '1', 20, '30*d', '36*d'), (" + f + "022, " + f + "02, 0, '1', 20, '31*d', '37*d');" +
      "insert into comfolder(comfolderid, floorid, foldername, parentid) values (101, " + f + ", '梁', 0), (102, " + f +
      ", '柱', 101);" + "insert into floorbgmode values (" + f + "1, " + f + ", 101, '梁', " + f + "), (" + f + "2, " +
      f + ", 102, '柱', 0);" + "insert into layerinfo(id, floorid, comtype, layer, color) values (" + f + "1, " + f +
      ", 101, '梁', " + f + "), (" + f + "2, " + f + ", 102, '柱', 7);" + "insert into drawindex values (" + f + "1, " +
      f + ", 101, '梁', 1), (" + f + "2, " + f + ", 102, '柱', 2);" +
      "insert into components(id, comname, floorid, comtype, volume, comparms, qddedata, vectorparms, showid, bz) "
      "values (" +
      beam + ", 'KL1', " + f + ", 101, 1, x'00010203ff', x'aa', x'bb0" + f + "', " + beam + ", '备注'), (" + column +
      ", 'KZ1', " + f + ", 201, 2, x'0405', NULL, NULL, " + column + ", '');" + "insert into ownganjinvector values (" +
      beam + ", x'cafe0" + f + "');" + "insert into editotheritem(id, floorid, calitemname) values (" + f + ", " + f +
      ", '其他');" + "insert into graphicsresult(id, floorid, comid, cadhandle) values (" + f + ", " + f + ", " + beam +
      ", 'A" + f + "');" + "insert into result(id, comid, cadhandle) values (" + f + ", " + beam + ", 'A" + f + "');" +
      "insert into swlresult(id, comid, cadhandle) values (" + f + ", " + column + ", 'B" + f + "');" +
      "insert into gjjminfo(id, cadhandle, comid, comtype, floorid) values (" + f + ", 'A" + f + "', " + beam +
      ", 101, " + f + ");" + "insert into components_gj(id, comname, floorid, folderid, comtype) values (" + f +
      "0, 'GJ', " + f + ", 101, 101);" + "insert into componentresult(id, floorid, comid) values (" + f + ", " + f +
      ", " + f + "0);" + "insert into customsteelcomponents(id, comname, floorid, folderid, comtype) values (" + f +
      "0, 'GG', " + f + ", 101, 1001);" + "insert into customsteelresult(id, floorid, comid) values (" + f + ", " + f +
      ", " + f + "0);" + "insert into liangbanzs(id, floorid) values (" + f + ", " + f + ");" +
      "insert into room(id, fjcomid, floorid) values (" + f + ", " + column + ", " + f + "); commit;";
  RunSql(sql.c_str());
}

// A dump of the project's rows, to be taken before and after an operation and compared. It shows
// that nothing changed without the test having to know which tables were involved.
std::string FloorOperateFixture::Content() const {
  std::vector<std::string> tables;
  // Sorted by name, so the text does not depend on the order in which the tables were created.
  Query(ProjectPath(), "select name from sqlite_master where type='table' order by name",
        [&](sqlite3_stmt* stmt) { tables.push_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))); });
  std::string content;
  for (const std::string& table : tables) {
    content += "== " + table + "\n";
    std::vector<std::string> columns;
    // The names come from the database, so a column added to a table is covered without a change
    // here.
    Query(ProjectPath(), "select name from pragma_table_info('" + table + "')",
          [&](sqlite3_stmt* stmt) { columns.push_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))); });
    std::string select = "select ";
    for (std::size_t i = 0; i < columns.size(); ++i) select += (i ? ", quote(" : "quote(") + columns[i] + ")";
    // Without an order SQLite may return rows in any sequence, and equal content could then give
    // different text.
    Query(ProjectPath(), select + " from " + table + " order by rowid", [&](sqlite3_stmt* stmt) {
      for (int c = 0; c < sqlite3_column_count(stmt); ++c) content += Quoted(stmt, c) + "|";
      content += "\n";
    });
  }
  return content;
}

// The matching rows in rowid order, cells parted by a bar and each row ended by a newline: id and
// lcmc of a floor 4 named 4 give 4|'4'. No match gives an empty string.
std::string FloorOperateFixture::Rows(const std::string& table, const std::string& columns,
                                      const std::string& where) const {
  std::string quoted;
  std::size_t start = 0;
  // Splits the list at its commas: "id, floorid" becomes quote(id), quote( floorid), where the
  // extra space does no harm. An expression with a comma of its own would be cut in two, so plain
  // column names are expected. After the last name start lies past the end, which stops the loop.
  while (start < columns.size()) {
    std::size_t comma = columns.find(',', start);
    if (comma == std::string::npos) comma = columns.size();
    quoted += (quoted.empty() ? "quote(" : ", quote(") + columns.substr(start, comma - start) + ")";
    start = comma + 1;
  }
  std::string rows;
  Query(ProjectPath(), "select " + quoted + " from " + table + " where " + where + " order by rowid",
        [&](sqlite3_stmt* stmt) {
          for (int c = 0; c < sqlite3_column_count(stmt); ++c) rows += (c ? "|" : "") + Quoted(stmt, c);
          rows += "\n";
        });
  return rows;
}

// Lists what refers to the floor or the components as table:count pairs and leaves out zero
// counts, so an empty string means that nothing is left. The pairs come in the order of the calls
// below, and the tests compare them literally, so reordering the calls breaks those tests.
std::string FloorOperateFixture::PointingAt(int floorId, const std::vector<int>& componentIds) const {
  std::string ids;
  for (int id : componentIds) ids += (ids.empty() ? "" : ",") + Str(id);
  // Keeps the lists below filled when no component is given. AddStoredFloor gives no row the id
  // -1, so the counts by component are then 0.
  if (ids.empty()) ids = "-1";
  const std::string floor = Str(floorId);
  std::string found;
  auto count = [&](const std::string& table, const std::string& where) {
    // The count arrives as text, hence the comparison with "0".
    const std::string n = Committed("select count(*) from " + table + " where " + where);
    if (n != "0") found += table + ":" + n + " ";
  };
  for (const char* table : {"floor"}) count(table, "id=" + floor);
  for (const char* table : {"floorgjxxinfo", "comfolder", "floorbgmode", "layerinfo", "drawindex", "components",
                            "editotheritem", "graphicsresult", "gjjminfo", "components_gj", "componentresult",
                            "customsteelcomponents", "customsteelresult", "liangbanzs", "room"})
    count(table, "floorid=" + floor);
  // Counts rows whose parent is gone, whatever floorId is, since a deleted parent no longer tells
  // the floor. If 201 were deleted without its rows 2011 and 2012, the count would be 2.
  count("floordjmginfo", "floorgjxxid not in (select id from floorgjxxinfo)");
  // Counted by component id as well as by floorid above. result, swlresult and ownganjinvector are
  // reached only in this way.
  count("components", "id in (" + ids + ")");
  for (const char* table : {"graphicsresult", "result", "swlresult", "gjjminfo"})
    count(table, "comid in (" + ids + ")");
  count("ownganjinvector", "id in (" + ids + ")");
  // The same orphan check for results whose comid refers to components_gj or
  // customsteelcomponents. Those ids are not in componentIds: floor 2 uses 20 in both tables.
  count("componentresult", "comid not in (select id from components_gj)");
  count("customsteelresult", "comid not in (select id from customsteelcomponents)");
  return found;
}

std::string FloorOperateFixture::ProjectFile(const std::string& name) const {
  return (Folder().path() / name).string();
}

// The names of the .dwg files directly in the test's folder, each followed by a space. Subfolders
// are not searched, so Tem.dwg under sys does not appear. The extension is compared exactly, so
// .DWG would not count.
std::string FloorOperateFixture::Drawings() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(Folder().path())) {
    if (entry.path().extension() == ".dwg") names.push_back(entry.path().filename().string());
  }
  // The directory iterator promises no order, so the names are sorted to make the text comparable.
  std::sort(names.begin(), names.end());
  std::string all;
  for (const auto& name : names) all += name + " ";
  return all;
}

}  // namespace floorops_test
