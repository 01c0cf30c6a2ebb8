// A file in memory. Growable (in whole steps) when built with a growth step, or
// attached read-only to a caller's buffer without copying when the step is 0.
// Buffers it allocates are new[] arrays; Detach hands one to the caller.
#pragma once

#include "CFile.h"
#include "KtExport.h"

namespace memfile_detail {
// The largest file a memory file holds: what a UINT counts, 4 GiB - 1.
constexpr ULONGLONG kMaxBytes = 0xFFFFFFFFull;
// The capacity a memory file of `capacity` bytes grows to for `needed`
// bytes (at most kMaxBytes): at least double, in whole steps, never past
// kMaxBytes. The archive appends within the capacity without asking the
// file, so the capacity itself must keep to the limit.
ULONGLONG GrownCapacity(ULONGLONG capacity, ULONGLONG needed, UINT step);
}  // namespace memfile_detail

class KT_EXPORT CMemFile : public CFile {
 public:
  // An empty file whose buffer grows in whole steps of growBytes (0 is
  // taken as 1024), at least doubling each time.
  explicit CMemFile(UINT growBytes = 1024);
  // Attaches to the caller's buffer, as Attach does.
  CMemFile(BYTE* buffer, UINT size, UINT growBytes = 0);
  ~CMemFile() override;

  // With growBytes 0 the file reads the caller's bytes in place: it is
  // read-only (writes throw CFileException) and never frees them. With a step
  // it starts from a copy of the bytes and grows its own buffer; the caller's
  // buffer stays the caller's.
  void Attach(BYTE* buffer, UINT size, UINT growBytes = 0);
  // Gives the buffer to the caller and leaves the file empty. A buffer this
  // file allocated is freed by the caller with delete[]; an attached one
  // stays the caller's. Take GetLength() first.
  BYTE* Detach();

  // A memory file has no path: always false.
  bool Open(const wchar_t* path, UINT openFlags) override;
  UINT Read(void* buffer, UINT count) override;
  void Write(const void* buffer, UINT count) override;
  // Positions past the end are allowed; a write there fills the gap with 0.
  ULONGLONG Seek(LONGLONG offset, UINT from) override;
  ULONGLONG GetPosition() const override;
  ULONGLONG GetLength() const override;
  void SetLength(ULONGLONG length) override;
  void Flush() override;
  // Frees an owned buffer and leaves the file empty.
  void Close() override;

  // Bytes between the position and the end.
  ULONGLONG Remaining() const;
  bool IsReadOnly() const { return readOnly_; }

 private:
  // The archive reads and appends in place, past the virtual calls.
  friend class CArchive;

  void Reserve(ULONGLONG needed);
  void Free();

  BYTE* buffer_ = nullptr;
  ULONGLONG size_ = 0;      // bytes of data
  ULONGLONG capacity_ = 0;  // bytes allocated
  ULONGLONG position_ = 0;
  UINT growBytes_ = 1024;
  bool owns_ = true;
  bool readOnly_ = false;
};
