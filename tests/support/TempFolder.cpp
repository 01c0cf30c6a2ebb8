/*
 * Makes a uniquely named folder and keeps its path twice, as a filesystem path and as a CString
 * for the library.
 */
#include "TempFolder.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>

namespace testsupport {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "rebardata-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  native_ = pattern;
  path_ = CString::FromUtf8(pattern);
}

TempFolder::~TempFolder() {
  // With an error code, remove_all reports a failed removal without throwing out of the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(native_, ignored);
}

CString TempFolder::File(const wchar_t* name) const { return path_ + L"/" + name; }

std::filesystem::path TempFolder::Write(const std::string& name, const std::string& bytes) const {
  const std::filesystem::path file = native_ / std::filesystem::u8path(name);
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}

}  // namespace testsupport
