/*
 * Sets up the diagram tables in both the system and the project database and fills them with rows
 * for the tests. Rows are written as plain SQL text through the fixture's connection, with byte
 * and text values turned into SQLite literals first. Checks read the stored values back by
 * database path, with bytes compared as hex text.
 */
#include "DiagramFixture.h"

#include <cstdio>

#include "AccessProject_VectorGraph_GjTable.h"
#include "AccessSysData_GraphMapTable.h"
#include "AccessSysData_VectorGraphTable.h"
#include "AccessSysData_VectorGraph_GjTable.h"
#include "AccessSysData_VectorGraph_GraphicsTable.h"
#include "Connect_sqlite.h"
#include "MfcTypes.h"

namespace vectortest {

namespace {

// The bytes 00 10 become X'0010'. No bytes give X'', which SQLite stores as a blob of length zero
// and not as NULL.
std::wstring HexLiteral(const ByteVector& bytes) {
  const std::string hex = Hex(bytes);
  return L"X'" + std::wstring(hex.begin(), hex.end()) + L"'";
}

// A quote inside the text is doubled, so it's becomes 'it''s'; left single, it would end the
// literal early.
std::wstring Quoted(const std::wstring& text) {
  std::wstring out = L"'";
  for (wchar_t c : text) out += c == L'\'' ? std::wstring(L"''") : std::wstring(1, c);
  return out + L"'";
}

}  // namespace

// Two digits per byte, with a leading zero, keep the text unambiguous: 0x0A gives "0A". Upper case
// matches SQLite's hex(), so the result can be compared directly with CommittedHex.
std::string Hex(const ByteVector& bytes) {
  std::string out;
  char digits[3];
  for (uint8_t b : bytes) {
    std::snprintf(digits, sizeof digits, "%02X", b);
    out += digits;
  }
  return out;
}

// Takes over a buffer allocated with new BYTE[] and frees it after copying, so the caller must not
// use it again. A null buffer gives an empty vector whatever the length says.
ByteVector Take(void* buffer, long length) {
  auto* bytes = static_cast<BYTE*>(buffer);
  ByteVector out(bytes, bytes + (bytes ? length : 0));
  delete[] bytes;
  return out;
}

// The _gj table is declared by a different class in each database, so it cannot be created in the
// loop.
void DiagramFixture::SetUp() {
  ProjectFixture::SetUp();
  for (auto kind : {CKtDataBase::DB_SysData, CKtDataBase::DB_Project}) {
    CreateTable<CSysVectorGraphTable>(kind);
    CreateTable<CSysVectorGraph_GraphicsTable>(kind);
    CreateTable<CSysGraphMapTable>(kind);
  }
  CreateTable<CSysVectorGraph_GjTable>(CKtDataBase::DB_SysData);
  CreateTable<CVectorGraph_GjTable>(CKtDataBase::DB_Project);
}

void DiagramFixture::Execute(CKtDataBase::DataBaseName kind, const std::wstring& sql) {
  ASSERT_TRUE(Connection(kind)->ExecuteSQL(CString(sql))) << CString(sql).ToUtf8();
}

// The insert names no columns, so the values must follow the declared column order. The id is
// written twice, as the first and the third value.
void DiagramFixture::AddComponentDiagram(CKtDataBase::DataBaseName kind, int id, int comType, const std::wstring& name,
                                         const ByteVector& drawing, const ByteVector& info, const std::wstring& bz) {
  Execute(kind, L"insert into vectorgraph values(" + std::to_wstring(id) + L"," + std::to_wstring(comType) + L"," +
                    std::to_wstring(id) + L"," + Quoted(name) + L"," + HexLiteral(drawing) + L"," + HexLiteral(info) +
                    L"," + Quoted(bz) + L")");
}

void DiagramFixture::AddRebarDiagram(CKtDataBase::DataBaseName kind, int id, int comType, const std::wstring& name,
                                     const ByteVector& drawing, const ByteVector& ownRebar) {
  Execute(kind, L"insert into vectorgraphgraphics values(" + std::to_wstring(id) + L"," + std::to_wstring(comType) +
                    L"," + std::to_wstring(id) + L"," + Quoted(name) + L"," + HexLiteral(drawing) + L"," +
                    HexLiteral(ownRebar) + L")");
}

void DiagramFixture::AddLink(CKtDataBase::DataBaseName kind, int id, const std::wstring& vq,
                             const std::wstring& gjList) {
  Execute(kind,
          L"insert into graphmap values(" + std::to_wstring(id) + L"," + Quoted(vq) + L"," + Quoted(gjList) + L")");
}

// Any kind other than DB_Project is read from the system database.
std::string DiagramFixture::Committed(CKtDataBase::DataBaseName kind, const std::string& sql) const {
  return testsupport::RawScalar(kind == CKtDataBase::DB_Project ? ProjectPath() : SysDataPath(), sql);
}

// The row is chosen by vectorindex, not by id.
std::string DiagramFixture::CommittedHex(CKtDataBase::DataBaseName kind, const std::string& table,
                                         const std::string& column, int vectorIndex) const {
  return Committed(kind,
                   "select hex(" + column + ") from " + table + " where vectorindex=" + std::to_string(vectorIndex));
}

}  // namespace vectortest
