// A tiny host of the installed library: it includes the headers by their bare
// names from the one installed folder, links the shared library and runs a
// few calls of each layer a host uses. Exits non-zero on the first wrong
// answer.
#include <cstdio>
#include <cstdlib>
#include <stdlib.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "CKT_StorageDataSet.h"
#include "CSQLDataSet.h"
#include "CString.h"
#include "Collections.h"
#include "ConnectManager.h"
#include "KTERROR.h"
#include "KTSQLTableCtrl.h"
#include "KTVQVectorGraphicCtrl.h"
#include "KtMfcFun.h"
#include "ProjectConnectTransaction.h"
#include "RebarDataVersion.h"
#include "Sinks.h"
#include "ktcommon.h"

namespace {

int failures = 0;

void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "package check failed: %s\n", what);
    ++failures;
  }
}

// Framework and base-class layers: text, formatting, splitting, settings, sinks.
void CheckText() {
  CString text;
  text.Format(L"%s-%d", L"KZ", 12);
  Check(text == L"KZ-12", "CString::Format");
  CStringArray pieces;
  KtMfc::Fun::SplitCString(L"a,,b;", pieces, L',');
  Check(pieces.GetSize() == 3 && pieces[2] == L"b;", "SplitCString");
  Check(ktcommon::Calc(L"(3000-2*25)/200+1") == 15.75, "ktcommon::Calc");

  KtMfc::Fun::SetSysDataPath(L"/opt/host/data");
  Check(KtMfc::Fun::GetSysDataPath() == L"/opt/host/data", "SetSysDataPath");
  KtMfc::Fun::SetSysDataPath(L"");

  std::wstring seen;
  auto previous = sinks::SetDiagnosticSink([&](const std::wstring& message, int level) {
    seen = message + L"@" + std::to_wstring(level);
  });
  KTERROR::PrintInfo(L"hello", 7);
  sinks::SetDiagnosticSink(previous);
  Check(seen == L"hello@7", "diagnostic sink");
}

// Data sets: packing, and creation by run-time class name across the library.
void CheckDataSets() {
  CKT_StorageDataSet set;
  set.AddField(L"id", FieldType_Integer, 0);
  set.AddField(L"name", FieldType_Text, 0);
  set.SetVersionID(3);
  const int row = set.InsertRow();
  set.SetAsInteger(0, row, 7);
  set.SetAsString(1, row, L"梁 KL1");
  BYTE* bytes = nullptr;
  long length = 0;
  Check(set.DataSet2Buffer(bytes, length) == 1, "DataSet2Buffer");

  CObject* made = CRuntimeClass::CreateObject(L"CKT_StorageDataSet");
  Check(made && made->IsKindOf(RUNTIME_CLASS(NDataModelDataSet)), "CreateObject by class name");
  auto* copy = static_cast<CKT_StorageDataSet*>(made);
  Check(copy && copy->Buffer2DataSet(bytes, length, 0) == 1 && copy->GetRowCount() == 1 &&
            copy->GetAsString(L"name", 1) == L"梁 KL1" && copy->GetVersionID() == 3,
        "Buffer2DataSet");
  delete made;
  delete[] bytes;
}

// The database core: a connection by kind, a cursor, a project transaction and
// a table data set written back.
void CheckDatabase(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / "project.db";
  std::ofstream(file).close();  // an empty file is an empty database

  CConnectManager* manager = CConnectManager::Instance();
  Check(manager->ConnectDataBase(CKtDataBase::DB_Project, CString::FromUtf8(file.string())), "ConnectDataBase");
  CConnect_sqlite* connection = manager->GetConnectCtrl(CKtDataBase::DB_Project);
  Check(connection != nullptr, "GetConnectCtrl");
  if (!connection) return;
  Check(connection->ExecuteSQL(L"create table item(id integer primary key, name text)"), "ExecuteSQL");
  {
    CProjectConnectTransaction scope;
    CKTSQLTableCtrl* cursor = nullptr;
    Check(connection->GetSQLTableCtrl(L"insert into item(id, name) values(?, ?)", cursor) && cursor, "cursor");
    for (int id = 1; cursor && id <= 3; ++id) {
      cursor->BindAsInterger(1, id);
      cursor->BindAsString(2, CString(L"item ") + ktcommon::CStr(id).c_str());
      Check(cursor->Update() == 1, "cursor Update");
    }
    delete cursor;
  }

  CSQLDataSet items;
  items.AddField(L"id", FieldType_Integer, 0);
  items.AddField(L"name", FieldType_Text, 0);
  items.SetFieldPK(L"id", 1);
  items.SetTableName(L"item");
  Check(connection->GetDataSet(&items) && items.GetRowCount() == 3, "GetDataSet");
  items.SetAsString(L"name", 2, L"renamed");
  Check(items.DoSqlUpdate() == 1, "DoSqlUpdate");

  int count = 0;
  Check(connection->GetTable_RowCount(L"item", count) && count == 3, "GetTable_RowCount");
  CKTSQLTableCtrl* read = nullptr;
  CString name;
  Check(connection->GetSQLTableCtrl(L"select name from item where id = 2", read) && read && read->TableNextRow() == 1 &&
            read->GetAsString(0, name) == 1 && name == L"renamed",
        "written row reads back");
  delete read;
  CConnectManager::Release();
}

// Diagram expressions resolved in a parameter map.
void CheckVector() {
  VectorParmMap parms{{L"L", L"600"}};
  CString out;
  CKTVQVectorGraphicCtrl::ReSumParmValue(L"L/2+50", out, &parms, CKTVQVectorGraphicCtrl::ReSum_Calc);
  Check(out == L"350.000", "ReSumParmValue");
}

}  // namespace

int main() {
  std::string pattern = (std::filesystem::temp_directory_path() / "rebardata-package-check-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::perror("mkdtemp");
    return EXIT_FAILURE;
  }
  const std::filesystem::path folder = pattern;
  CheckText();
  CheckDataSets();
  CheckDatabase(folder);
  CheckVector();
  std::error_code error;
  std::filesystem::remove_all(folder, error);
  if (failures) return EXIT_FAILURE;
  std::printf("rebardata %s: the installed package works\n", REBARDATA_VERSION);
  return EXIT_SUCCESS;
}
