// A file in memory. Growable (by a step) when built with a growth step, or
// attached read-only to a caller's buffer without copying when the step is 0.
// Buffers it allocates are new[] arrays; Detach hands one to the caller.
#pragma once

#include "CFile.h"

class CMemFile : public CFile {
 public:
  explicit CMemFile(UINT growBytes = 1024);
  // Attaches to the caller's buffer; with growBytes 0 it is read-only and
  // never freed here.
  CMemFile(BYTE* buffer, UINT size, UINT growBytes = 0);
  ~CMemFile() override;

  void Attach(BYTE* buffer, UINT size, UINT growBytes = 0);
  // Gives the buffer to the caller (who frees it with delete[] when this file
  // allocated it) and leaves the file empty.
  BYTE* Detach();

  bool Open(const wchar_t* path, UINT openFlags) override;
  UINT Read(void* buffer, UINT count) override;
  void Write(const void* buffer, UINT count) override;
  ULONGLONG Seek(LONGLONG offset, UINT from) override;
  ULONGLONG GetPosition() const override;
  ULONGLONG GetLength() const override;
  void SetLength(ULONGLONG length) override;
  void Flush() override;
  void Close() override;

  // Bytes between the position and the end.
  ULONGLONG Remaining() const;

 private:
  void Grow(ULONGLONG needed);
  void Free();

  BYTE* buffer_ = nullptr;
  ULONGLONG size_ = 0;      // bytes of data
  ULONGLONG capacity_ = 0;  // bytes allocated
  ULONGLONG position_ = 0;
  UINT growBytes_ = 1024;
  bool owns_ = true;
};
