/*
 * Sets up the databases for tests of the public component library and fills them with rows. SetUp
 * adds a public database to the project of the base class and creates the tables; after that each
 * Add helper composes one insert statement and hands it to Execute, which runs it on the
 * connection of the given kind. Committed goes the other way and reads by file path, so it depends
 * on the path functions naming the files that were connected.
 */
#include "PublicLibraryFixture.h"

#include <cstdio>

#include "AccessProject_ComponentsTable.h"
#include "AccessProject_OwnGangjinVectorTable.h"
#include "AccessPublicGj_Component_QDDETable.h"
#include "AccessPublicGj_SysGangJinTable.h"
#include "AccessSysData_GraphMapTable.h"
#include "AccessSysData_VectorGraphTable.h"
#include "AccessSysData_VectorGraph_GraphicsTable.h"
#include "Connect_sqlite.h"
#include "KTVectorEntityInfo.h"
#include "MfcTypes.h"

namespace publictest {

namespace {

// Hex digits are plain ASCII, so widening them one by one loses nothing. An empty vector gives
// X'', which SQLite stores as a blob of length zero and not as NULL.
std::wstring HexLiteral(const ByteVector& bytes) {
  const std::string hex = Hex(bytes);
  return L"X'" + std::wstring(hex.begin(), hex.end()) + L"'";
}

// Doubles each single quote, as SQL requires inside a literal: a'b becomes 'a''b'.
std::wstring Quoted(const std::wstring& text) {
  std::wstring out = L"'";
  for (wchar_t c : text) out += c == L'\'' ? std::wstring(L"''") : std::wstring(1, c);
  return out + L"'";
}

}  // namespace

std::string Hex(const ByteVector& bytes) {
  std::string out;
  char digits[3];
  for (uint8_t b : bytes) {
    // The leading zero is kept, so byte 10 becomes 0A and the text has exactly two characters per
    // byte.
    std::snprintf(digits, sizeof digits, "%02X", b);
    out += digits;
  }
  return out;
}

ByteVector Take(void* buffer, long length) {
  auto* bytes = static_cast<BYTE*>(buffer);
  // A null buffer gives an empty vector whatever the length says; the delete[] below does nothing
  // for null.
  ByteVector out(bytes, bytes + (bytes ? length : 0));
  delete[] bytes;
  return out;
}

ByteVector EntityInfoBytes(const std::wstring& spec) {
  CKTVectorEntityInfo info;
  info.SetSpecVectorInfo(spec.c_str());
  unsigned char* buffer = nullptr;
  long length = 0;
  if (!info.WriteToBuffer(buffer, length)) return {};
  return Take(buffer, length);
}

void PublicLibraryFixture::SetUp() {
  ComponentProject::SetUp();
  // The file name must stay the one PublicPath returns, because Committed opens that path for this
  // kind.
  ConnectNew(CKtDataBase::DB_PublicGj, L"public.db");
  for (auto kind : {CKtDataBase::DB_SysData, CKtDataBase::DB_Project, CKtDataBase::DB_PublicGj}) {
    CreateTable<CSysVectorGraphTable>(kind);
    CreateTable<CSysVectorGraph_GraphicsTable>(kind);
    CreateTable<CSysGraphMapTable>(kind);
  }
  CreateTable<CProject_ComponentsTable>(CKtDataBase::DB_PublicGj);
  for (auto kind : {CKtDataBase::DB_Project, CKtDataBase::DB_PublicGj})
    CreateTable<CProject_OwnGangjinVectorTable>(kind);
  CreateTable<CPublic_Component_QDDETable>(CKtDataBase::DB_PublicGj);
  CKTSysOwnGangJinVectorTable sets;
  sets.InitFieldStr();
  CreateTable(CKtDataBase::DB_PublicGj, sets, {});
}

void PublicLibraryFixture::Execute(CKtDataBase::DataBaseName kind, const std::wstring& sql) {
  // ASSERT_TRUE leaves only this function: a failed statement fails the test, but the calling code
  // still runs on.
  ASSERT_TRUE(Connection(kind)->ExecuteSQL(CString(sql.c_str()))) << CString(sql.c_str()).ToUtf8();
}

void PublicLibraryFixture::AddComponentDiagram(CKtDataBase::DataBaseName kind, int id, int comType,
                                               const std::wstring& name, const ByteVector& drawing,
                                               const ByteVector& info, const std::wstring& bz) {
  // The insert names no columns, so the values must keep the column order of the table. The id is
  // written twice, as first and third value: id 7 with type 2 starts values(7,2,7,...
  Execute(kind, L"insert into vectorgraph values(" + std::to_wstring(id) + L"," + std::to_wstring(comType) + L"," +
                    std::to_wstring(id) + L"," + Quoted(name) + L"," + HexLiteral(drawing) + L"," + HexLiteral(info) +
                    L"," + Quoted(bz) + L")");
}

void PublicLibraryFixture::AddRebarDiagram(CKtDataBase::DataBaseName kind, int id, int comType,
                                           const std::wstring& name, const ByteVector& drawing,
                                           const ByteVector& ownRebar) {
  Execute(kind, L"insert into vectorgraphgraphics values(" + std::to_wstring(id) + L"," + std::to_wstring(comType) +
                    L"," + std::to_wstring(id) + L"," + Quoted(name) + L"," + HexLiteral(drawing) + L"," +
                    HexLiteral(ownRebar) + L")");
}

void PublicLibraryFixture::AddLink(CKtDataBase::DataBaseName kind, int id, int vq, int gj) {
  // The two linked ids are written as quoted text, unlike the row's own id: 1, 20, 30 gives
  // values(1,'20','30').
  Execute(kind, L"insert into graphmap values(" + std::to_wstring(id) + L",'" + std::to_wstring(vq) + L"','" +
                    std::to_wstring(gj) + L"')");
}

std::string PublicLibraryFixture::Committed(CKtDataBase::DataBaseName kind, const std::string& sql) const {
  const CString path = kind == CKtDataBase::DB_Project   ? ProjectPath()
                       : kind == CKtDataBase::DB_SysData ? SysDataPath()
                                                         : PublicPath();
  return testsupport::RawScalar(path, sql);
}

}  // namespace publictest
