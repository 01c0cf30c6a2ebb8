// A project of the component manager (testsupport::ComponentProject), a
// system database and a public component library, each with the diagram
// tables, and the public library's own tables. Rows are written
// by plain SQL (blobs as hex literals), so a test states what is stored
// without the accessors it tests; Committed reads what a database holds
// through a connection of its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CString.h"
#include "ComponentProject.h"
#include "KtDataBase.h"

namespace publictest {

using ByteVector = std::vector<uint8_t>;

inline ByteVector BytesOf(const std::string& text) { return ByteVector(text.begin(), text.end()); }
std::string Hex(const ByteVector& bytes);
// The bytes of a buffer handed out by the library, freed here as an array.
ByteVector Take(void* buffer, long length);
// The archive of an entity model whose special text is the given one.
ByteVector EntityInfoBytes(const std::wstring& spec);

class PublicLibraryFixture : public testsupport::ComponentProject {
 protected:
  void SetUp() override;

  static void Execute(CKtDataBase::DataBaseName kind, const std::wstring& sql);
  static void AddComponentDiagram(CKtDataBase::DataBaseName kind, int id, int comType, const std::wstring& name,
                                  const ByteVector& drawing, const ByteVector& info, const std::wstring& bz);
  static void AddRebarDiagram(CKtDataBase::DataBaseName kind, int id, int comType, const std::wstring& name,
                              const ByteVector& drawing, const ByteVector& ownRebar);
  static void AddLink(CKtDataBase::DataBaseName kind, int id, int vq, int gj);

  std::string Committed(CKtDataBase::DataBaseName kind, const std::string& sql) const;
  CString PublicPath() const { return Folder().File(L"public.db"); }
};

}  // namespace publictest
