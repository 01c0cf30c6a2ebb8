/*
 * Builds rows for the parameter tables from short structs, creates those tables in the project's
 * two databases and reads them back as text. The row functions turn each struct into string cells
 * matched to a table by position, ready for CreateTable or InsertRows. Raw and RawRows read the
 * database file by SQL instead of through the access classes, so a test can compare what is stored
 * with what those classes report.
 */
#include "ParameterFixture.h"

#include <sqlite3.h>

#include "AccessProject_ComParamsSet_GjTable.h"
#include "AccessProject_ComParmsSetTable.h"
#include "AccessProject_ComParmsSet_TotalTable.h"
#include "AccessProject_ProjectInfoTable.h"
#include "AccessSysData_ComParamsSet_TotalTable.h"
#include "NDataModelDataSet.h"
#include "VQComponentManager.h"

namespace paramtest {

namespace {
CString Text(int value) { return CString(std::to_wstring(value).c_str()); }
}  // namespace

// Gives 17 cells, matched to the 17 fields of both system schemas by position, so a cell added or
// moved here shifts the columns after it. The order is not that of SysParm: parmtype comes before
// comtype and subcomtype. The id fills cell 0 and cell 15.
testsupport::Rows SysRows(std::initializer_list<SysParm> parms) {
  testsupport::Rows rows;
  for (const SysParm& p : parms)
    rows.push_back({Text(p.id), Text(p.mode), L"0", Text(p.parmtype), Text(p.comtype), Text(p.subcomtype),
                    CString(L"display ") + p.name, p.name, p.value, L"0", L"", p.message, Text(p.inputmode), L"0",
                    L"0", Text(p.id), L"0"});
  return rows;
}

// Gives 22 cells in an order of its own: parmtype follows subcomtype, and the name comes before
// the display name, the reverse of SysRows. "stored list" lands at position 9 and the message at
// 17.
testsupport::Rows GjRows(std::initializer_list<GjParm> parms) {
  testsupport::Rows rows;
  for (const GjParm& p : parms)
    rows.push_back({Text(p.id), L"0", L"0", Text(p.comtype), Text(p.subcomtype), Text(p.parmtype), p.name,
                    CString(L"display ") + p.name, p.value, L"stored list", L"0", L"0", L"0", L"", L"", L"", L"",
                    p.message, L"0", Text(p.hide), Text(p.id), L"0"});
  return rows;
}

testsupport::Rows ProjectRows(std::initializer_list<ProjectParm> parms) {
  testsupport::Rows rows;
  for (const ProjectParm& p : parms)
    rows.push_back({Text(p.id), Text(p.mode), Text(p.comtype), Text(p.subcomtype), p.name, p.value, p.message});
  return rows;
}

// KZDJ has a different value in each mode, so the value alone tells which row answered.
testsupport::Rows StandardTotalRows() {
  return SysRows({{1, -1, -1, 0, 1, L"TQD", L"C30", L"tqd?"},
                  {2, 1, -1, 0, 1, L"KZDJ", L"1", L"kz11"},
                  {3, 0, -1, 0, 1, L"KZDJ", L"2", L"kz03"},
                  {4, -1, -2, 0, 1, L"WP", L"wp", L""}});
}

// Height has id 30, after the 201 rows, so a reader that goes by parmid and takes a type for one
// block would lose it.
testsupport::Rows StandardTypeRows() {
  return SysRows({{9, -1, 0, 0, 2, L"Zero", L"0", L""},
                  {10, -1, 101, 0, 2, L"Length", L"1000", L"len?"},
                  {11, 1, 101, 0, 3, L"bhc", L"25", L"bhc11"},
                  {12, 0, 101, 0, 3, L"bhc", L"30", L"bhc03"},
                  {20, -1, 201, 0, 2, L"Width", L"200", L""},
                  {21, 1, 201, 0, 3, L"GJ", L"A8@200", L""},
                  {22, 0, 201, 0, 3, L"GJ", L"A8@150", L""},
                  {30, -1, 101, 0, 2, L"Height", L"300", L""}});
}

// The manager sits behind a static Instance and carries the rebar mode, so without the release one
// test's mode could reach the next.
void ParameterFixture::TearDown() {
  CVQComponentManager::Release();
  ProjectFixture::TearDown();
}

void ParameterFixture::CreateProjectInfo(const wchar_t* gangJinMode) {
  testsupport::Rows rows;
  if (gangJinMode) rows.push_back({L"1", L"0", L"GangJinMode", L"", gangJinMode, L"0", L"0", L"", L""});
  CreateTable<CProject_ProjectInfoTable>(CKtDataBase::DB_Project, rows);
}

void ParameterFixture::CreateStandardTables(const wchar_t* gangJinMode) {
  CreateTable<CSysComParamsSet_TotalTable>(CKtDataBase::DB_SysData, StandardTotalRows());
  CreateTable<CSysComParamsSetTable>(CKtDataBase::DB_SysData, StandardTypeRows());
  CreateTable<CProject_ComParmsSet_TotalTable>(CKtDataBase::DB_Project);
  CreateTable<CProject_ComParmsSetTable>(CKtDataBase::DB_Project);
  CreateProjectInfo(gangJinMode);
}

std::wstring ParameterFixture::Names(const NDataModelDataSet& set) {
  std::wstring out;
  for (int row = 1; row <= set.GetRowCount(); ++row) {
    if (row > 1) out += L",";
    out += set.GetAsString(L"parmname", row).str();
  }
  return out;
}

std::wstring ParameterFixture::Values(const NDataModelDataSet& set) {
  std::wstring out;
  for (int row = 1; row <= set.GetRowCount(); ++row) {
    if (row > 1) out += L",";
    out += (set.GetAsString(L"parmname", row) + L"=" + set.GetAsString(L"parmvalue", row)).str();
  }
  return out;
}

std::string ParameterFixture::Raw(CKtDataBase::DataBaseName kind, const std::string& sql) const {
  return testsupport::RawScalar(kind == CKtDataBase::DB_Project ? ProjectPath() : SysDataPath(), sql);
}

// A statement that does not prepare returns its error text, which then shows up in the failed
// comparison. A NULL cell and an empty one both print as nothing, so "99|1|0|kept|k|" ends in an
// empty message.
std::string ParameterFixture::RawRows(CKtDataBase::DataBaseName kind, const std::string& sql) const {
  const CString path = kind == CKtDataBase::DB_Project ? ProjectPath() : SysDataPath();
  sqlite3* db = nullptr;
  std::string out;
  if (sqlite3_open_v2(path.ToUtf8().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
      while (sqlite3_step(stmt) == SQLITE_ROW) {
        if (!out.empty()) out += ";";
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
          if (c) out += "|";
          const unsigned char* text = sqlite3_column_text(stmt, c);
          out += text ? reinterpret_cast<const char*>(text) : "";
        }
      }
    } else {
      out = std::string("error: ") + sqlite3_errmsg(db);
    }
    // The statement goes before the connection, because sqlite3_close refuses while one is still
    // open. After a failed prepare stmt is null, which sqlite3_finalize accepts.
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return out;
}

}  // namespace paramtest
