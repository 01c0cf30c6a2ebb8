/*
 * Splits texts, formats numbers, reads single ini values and tests or copies files. The file
 * operations use the error_code forms of the file-system calls, so a missing or unreadable path
 * comes back as 0 and not as an exception. An ini lookup reads, decodes and searches the whole
 * file on each call, with nothing cached. The one state kept between calls is the system data
 * folder, which its setter stores and its getter reads.
 */
#include "KtMfcFun.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>

#include "CFile.h"
#include "FixedDecimals.h"
#include "IniReader.h"

namespace KtMfc {
namespace {

// '\' turned into '/', as UTF-8 for the file system.
std::filesystem::path FsPath(const CString& path) { return std::filesystem::u8path(CFile::NativePath(path)); }

// Held in a function-local static, so it is built on first use, even when that happens during the
// start-up of other statics. Empty means that no folder is set.
CString& SysDataOverride() {
  static CString folder;
  return folder;
}

// Follows the Linux link to the running executable and drops the file name. Gives empty text when
// the link can't be read.
CString ProgramFolder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return CString();
  return CString::FromUtf8(exe.parent_path().u8string());
}

// The whole content of a regular file; false for anything else.
bool ReadFileBytes(const std::filesystem::path& path, std::string& bytes) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return false;
  char chunk[8192];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) bytes.append(chunk, got);
  // fread returns 0 both at the end of the file and on an error, so ferror has to tell them apart.
  // After an error, bytes may hold part of the file.
  return !std::ferror(file.get());
}

void SplitAt(const std::wstring& text, std::wstring_view separator, CStringArray& pieces) {
  pieces.RemoveAll();
  if (text.empty()) return;
  // An empty separator would be found at start each time without moving it on, and the loop would
  // never end.
  if (separator.empty()) {
    pieces.Add(CString(text));
    return;
  }
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    if (at == std::wstring::npos) {
      // The piece after the last separator; none when the text ends with one.
      if (start < text.size()) pieces.Add(CString(text.substr(start)));
      return;
    }
    pieces.Add(CString(text.substr(start, at - start)));
    // Skips the whole separator: for "a::b" at "::", at is 1 and start becomes 3.
    start = at + separator.size();
  }
}

// Whether s is one of the array's own elements, which the split clears.
bool IsElementOf(const CString& s, const CStringArray& array) {
  // std::less orders pointers into unrelated objects too, which the plain < operator doesn't
  // promise.
  const std::less<const CString*> before;
  const CString* first = array.GetData();
  return !before(&s, first) && before(&s, first + array.GetSize());
}

}  // namespace

void Fun::SplitCString(const CString& text, CStringArray& pieces, wchar_t separator) {
  // SplitAt empties the array before it reads the text, so a text stored in that array must be
  // copied first.
  if (IsElementOf(text, pieces)) {
    const std::wstring copy = text.str();
    SplitAt(copy, std::wstring_view(&separator, 1), pieces);
    return;
  }
  SplitAt(text.str(), std::wstring_view(&separator, 1), pieces);
}

void Fun::SplitCString(const CString& text, CStringArray& pieces, const CString& separator) {
  if (IsElementOf(text, pieces) || IsElementOf(separator, pieces)) {
    const std::wstring textCopy = text.str();
    const std::wstring separatorCopy = separator.str();
    SplitAt(textCopy, separatorCopy, pieces);
    return;
  }
  SplitAt(text.str(), separator.str(), pieces);
}

CString Fun::DoubleToString(double value, int digits) { return CString(baseclass::FixedDecimals(value, digits)); }

// A key with an empty value also returns 0, so the result doesn't tell it from a missing key.
int Fun::ReadIniFileInfo(const CString& section, const CString& key, CString& value, const CString& path) {
  value.Empty();
  std::string bytes;
  if (!ReadFileBytes(FsPath(path), bytes)) return 0;
  std::wstring found;
  if (!baseclass::FindIniValue(baseclass::DecodeIniBytes(bytes), section.str(), key.str(), found)) return 0;
  value = CString(std::move(found));
  return value.GetLength();
}

CString Fun::GetSysDataPath() {
  const CString& folder = SysDataOverride();
  return folder.IsEmpty() ? ProgramFolder() : folder;
}

void Fun::SetSysDataPath(const CString& folder) {
  CString trimmed = folder;
  // Kept without a trailing separator, since callers append "\SysData\...".
  trimmed.TrimRight(L"\\/");
  // A folder of nothing but separators trims to empty text, which would otherwise mean the default
  // folder.
  if (trimmed.IsEmpty() && !folder.IsEmpty()) trimmed = L"/";  // the root stays the root
  SysDataOverride() = trimmed;
}

int Fun::CheckFile(const CString& path) {
  if (path.IsEmpty()) return 0;
  std::error_code ec;
  return std::filesystem::exists(FsPath(path), ec) ? 1 : 0;
}

int Fun::CopySimFile(const CString& source, const CString& target, int overwrite) {
  std::error_code ec;
  const auto options = overwrite ? std::filesystem::copy_options::overwrite_existing
                                 : std::filesystem::copy_options::none;
  const bool copied = std::filesystem::copy_file(FsPath(source), FsPath(target), options, ec);
  return copied && !ec ? 1 : 0;
}

}  // namespace KtMfc
