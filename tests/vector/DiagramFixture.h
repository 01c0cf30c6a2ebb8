// Diagram tables in the system and the project databases, with rows written
// by plain SQL (blobs as hex literals), so that a test states what is stored
// without going through the accessors it tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CString.h"
#include "KtDataBase.h"
#include "ProjectFixture.h"

namespace vectortest {

using ByteVector = std::vector<uint8_t>;

inline ByteVector BytesOf(const std::string& text) { return ByteVector(text.begin(), text.end()); }

class DiagramFixture : public testsupport::ProjectFixture {
 protected:
  // The four diagram tables in both databases.
  void SetUp() override;

  static void AddComponentDiagram(CKtDataBase::DataBaseName kind, int id, int comType, const std::wstring& name,
                                  const ByteVector& drawing, const ByteVector& info, const std::wstring& bz);
  static void AddRebarDiagram(CKtDataBase::DataBaseName kind, int id, int comType, const std::wstring& name,
                              const ByteVector& drawing, const ByteVector& ownRebar);
  // Texts as given: the lookups read lists with blanks and several ids.
  static void AddLink(CKtDataBase::DataBaseName kind, int id, const std::wstring& vq, const std::wstring& gjList);
  static void Execute(CKtDataBase::DataBaseName kind, const std::wstring& sql);

  // The first value of a select, as committed, read over a connection of its own.
  std::string Committed(CKtDataBase::DataBaseName kind, const std::string& sql) const;
  // The hex text of a blob column's value ("" for NULL or no row).
  std::string CommittedHex(CKtDataBase::DataBaseName kind, const std::string& table, const std::string& column,
                           int vectorIndex) const;
};

std::string Hex(const ByteVector& bytes);
// The bytes of a buffer handed out by the library, freed here as an array.
ByteVector Take(void* buffer, long length);

}  // namespace vectortest
