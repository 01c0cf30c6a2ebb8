/*
 * Puts a buffered stdio stream behind the framework's file interface. Open turns path and flags
 * into an fopen call; reading, writing and positioning then fetch the stream through Handle, which
 * throws while nothing is open, whereas Flush and Close do nothing on a closed file. Most failures
 * carry a cause that CauseOf derives from errno, so errno must still be the failing call's when
 * the exception is built.
 */
#include "CFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "TextCodec.h"

namespace {

CFileException::Cause CauseOf(int error) {
  switch (error) {
    case ENOENT: return CFileException::fileNotFound;
    case ENOTDIR: case ENAMETOOLONG: case EISDIR: return CFileException::badPath;
    case EACCES: case EPERM: case EROFS: return CFileException::accessDenied;
    case ENOSPC: case EDQUOT: return CFileException::diskFull;
    default: return CFileException::genericException;
  }
}

// The stdio mode for the framework's open flags; modeCreate|modeNoTruncate
// is handled by the caller (open existing, else create).
const char* StdioMode(UINT flags, bool create) {
  const bool readWrite = (flags & CFile::modeReadWrite) != 0;
  const bool write = (flags & CFile::modeWrite) != 0;
  // Creation outranks the access bits, and both modes here empty an existing file. Without it,
  // modeWrite alone still gives "r+b", because "wb" would truncate.
  if (create) return readWrite ? "w+b" : "wb";
  if (readWrite || write) return "r+b";
  return "rb";
}

}  // namespace

CFile::CFile(const wchar_t* path, UINT openFlags) {
  if (!Open(path, openFlags)) throw CFileException(CauseOf(errno), "CFile: cannot open file");
}

CFile::~CFile() {
  if (file_) std::fclose(file_);
}

std::string CFile::NativePath(const wchar_t* path) {
  std::string native = textcodec::WideToUtf8(path ? path : L"");
  for (char& c : native)
    if (c == '\\') c = '/';
  return native;
}

bool CFile::Open(const wchar_t* path, UINT openFlags) {
  // The old stream goes first, so a failed Open leaves the object closed. Its fclose result is
  // dropped; call Close beforehand to learn of a failed write.
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (!path || !*path) {
    // No system call has run yet, so errno is set by hand; the constructor then reports a null or
    // empty path as fileNotFound.
    errno = ENOENT;
    return false;
  }
  const std::string native = NativePath(path);
  const bool create = (openFlags & modeCreate) != 0;
  if (create && (openFlags & modeNoTruncate)) {
    file_ = std::fopen(native.c_str(), "r+b");
    // Only a missing file is created. On any other error, such as EACCES, "w+b" could empty a file
    // that exists.
    if (!file_ && errno == ENOENT) file_ = std::fopen(native.c_str(), "w+b");
  } else {
    file_ = std::fopen(native.c_str(), StdioMode(openFlags, create));
  }
  if (!file_) return false;
  writable_ = create || (openFlags & (modeWrite | modeReadWrite)) != 0;
  path_ = path;
  return true;
}

std::FILE* CFile::Handle() const {
  if (!file_) throw CFileException(CFileException::genericException, "CFile: file is not open");
  return file_;
}

UINT CFile::Read(void* buffer, UINT count) {
  std::FILE* f = Handle();
  if (count == 0) return 0;
  const std::size_t n = std::fread(buffer, 1, count, f);
  // A short count alone just means the end of the file. The error flag is cleared after a failure,
  // or a later short read would be taken for another one.
  if (n < count && std::ferror(f)) {
    std::clearerr(f);
    throw CFileException(CauseOf(errno), "CFile: read failed");
  }
  return static_cast<UINT>(n);
}

void CFile::Write(const void* buffer, UINT count) {
  std::FILE* f = Handle();
  if (count == 0) return;
  if (std::fwrite(buffer, 1, count, f) != count) {
    std::clearerr(f);
    throw CFileException(CauseOf(errno), "CFile: write failed");
  }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
  std::FILE* f = Handle();
  const int whence = from == begin ? SEEK_SET : (from == current ? SEEK_CUR : SEEK_END);
  if (fseeko(f, static_cast<off_t>(offset), whence) != 0)
    throw CFileException(CFileException::badSeek, "CFile: seek failed");
  return GetPosition();
}

ULONGLONG CFile::GetPosition() const {
  const off_t at = ftello(Handle());
  if (at < 0) throw CFileException(CFileException::badSeek, "CFile: position unknown");
  return static_cast<ULONGLONG>(at);
}

ULONGLONG CFile::GetLength() const {
  std::FILE* f = Handle();
  // Buffered bytes count too; a read-only stream keeps its read buffer.
  if (writable_ && std::fflush(f) != 0) throw CFileException(CauseOf(errno), "CFile: flush failed");
  // fstat knows only what has left the stdio buffer, hence the flush before it.
  struct stat st {};
  if (fstat(fileno(f), &st) != 0) throw CFileException(CauseOf(errno), "CFile: cannot stat file");
  return static_cast<ULONGLONG>(st.st_size);
}

void CFile::SetLength(ULONGLONG length) {
  std::FILE* f = Handle();
  // Flushing must come first: buffered bytes written after the cut could lengthen the file again.
  if (std::fflush(f) != 0 || ftruncate(fileno(f), static_cast<off_t>(length)) != 0)
    throw CFileException(CauseOf(errno), "CFile: cannot set length");
}

void CFile::Flush() {
  if (file_ && std::fflush(file_) != 0) throw CFileException(CauseOf(errno), "CFile: flush failed");
}

void CFile::Close() {
  if (!file_) return;
  std::FILE* f = file_;
  // Cleared before fclose, which ends the stream even when it fails; the destructor must not close
  // it twice.
  file_ = nullptr;
  if (std::fclose(f) != 0) throw CFileException(CauseOf(errno), "CFile: close failed");
}
