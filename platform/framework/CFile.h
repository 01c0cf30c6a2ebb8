// A binary file on disk. Paths may use '\' or '/'; '\' becomes '/' before the
// file system is touched. Failures throw CFileException from the operations
// that have no result to report them in, as the framework does.
#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>

#include "CString.h"
#include "KtExport.h"
#include "MfcTypes.h"

class KT_EXPORT CFileException : public std::runtime_error {
 public:
  enum Cause { none = 0, genericException, fileNotFound, badPath, accessDenied, endOfFile, diskFull, badSeek };
  CFileException(Cause cause, const char* what) : std::runtime_error(what), m_cause(cause) {}
  Cause m_cause;
};

class KT_EXPORT CFile {
 public:
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareDenyNone = 0x0040,
    modeNoTruncate = 0x2000,
    modeCreate = 0x1000,
    typeBinary = 0x8000,
  };
  enum SeekPosition { begin = 0, current = 1, end = 2 };

  CFile() = default;
  // Opens as Open does; throws CFileException when the file cannot be opened.
  CFile(const wchar_t* path, UINT openFlags);
  virtual ~CFile();
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  // modeCreate makes the file (emptying an existing one unless
  // modeNoTruncate); without it the file must exist. False on failure.
  virtual bool Open(const wchar_t* path, UINT openFlags);
  // Reads up to count bytes and answers how many it read (0 at the end).
  virtual UINT Read(void* buffer, UINT count);
  // Writes all bytes or throws CFileException.
  virtual void Write(const void* buffer, UINT count);
  virtual ULONGLONG Seek(LONGLONG offset, UINT from);
  virtual ULONGLONG GetPosition() const;
  virtual ULONGLONG GetLength() const;
  virtual void SetLength(ULONGLONG length);
  virtual void Flush();
  // Throws when buffered bytes cannot be written; the destructor closes
  // silently instead.
  virtual void Close();
  bool IsOpen() const { return file_ != nullptr; }
  ULONGLONG SeekToEnd() { return Seek(0, end); }
  void SeekToBegin() { Seek(0, begin); }
  CString GetFilePath() const { return path_; }

  // '\' turned into '/'.
  static std::string NativePath(const wchar_t* path);

 private:
  std::FILE* Handle() const;  // the open stream, or throws

  std::FILE* file_ = nullptr;
  bool writable_ = false;  // written bytes may sit in the stream's buffer
  CString path_;
};
