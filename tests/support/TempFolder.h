// A fresh folder under the system temporary folder, removed with its content
// when the object goes. Every test that touches files makes one.
#pragma once

#include <filesystem>
#include <string>

#include "CString.h"

namespace testsupport {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const CString& Path() const { return path_; }
  const std::filesystem::path& path() const { return native_; }
  // The path of a file in the folder (not created).
  CString File(const wchar_t* name) const;
  // Writes the bytes as given and returns the file's path.
  std::filesystem::path Write(const std::string& name, const std::string& bytes) const;

 private:
  std::filesystem::path native_;
  CString path_;
};

}  // namespace testsupport
