/*
 * Holds a file's bytes in one array, owned or borrowed, with a single position shared by reads and
 * writes. Write and SetLength go through Reserve, which may replace the array, so pointers into it
 * do not survive growth. Data ends at size_ while the allocation ends at capacity_, and the bytes
 * between them have no defined content. Free returns the file to its empty, owned, writable state.
 */
#include "CMemFile.h"

#include <cstring>
#include <limits>

namespace {

constexpr UINT kDefaultGrowBytes = 1024;

}  // namespace

CMemFile::CMemFile(UINT growBytes) : growBytes_(growBytes ? growBytes : kDefaultGrowBytes) {}

CMemFile::CMemFile(BYTE* buffer, UINT size, UINT growBytes) { Attach(buffer, size, growBytes); }

CMemFile::~CMemFile() { Free(); }

// Leaves growBytes_ alone; Attach, Detach and Close settle the step themselves.
void CMemFile::Free() {
  if (owns_) delete[] buffer_;
  buffer_ = nullptr;
  size_ = capacity_ = position_ = 0;
  owns_ = true;
  readOnly_ = false;
}

void CMemFile::Attach(BYTE* buffer, UINT size, UINT growBytes) {
  // The old contents go before the new are copied, so buffer must not point into this file's own
  // array.
  Free();
  if (!buffer) size = 0;
  if (growBytes == 0) {
    growBytes_ = 0;
    buffer_ = buffer;
    size_ = capacity_ = size;
    owns_ = false;
    readOnly_ = true;
    return;
  }
  growBytes_ = growBytes;
  if (size > 0) {
    Reserve(size);
    std::memcpy(buffer_, buffer, size);
    size_ = size;
  }
}

BYTE* CMemFile::Detach() {
  BYTE* out = buffer_;
  buffer_ = nullptr;  // no longer ours to free
  Free();
  growBytes_ = growBytes_ ? growBytes_ : kDefaultGrowBytes;
  return out;
}

bool CMemFile::Open(const wchar_t*, UINT) { return false; }

UINT CMemFile::Read(void* buffer, UINT count) {
  const ULONGLONG left = Remaining();
  // The cast is reached only when left is no larger than count, so it cannot lose bits.
  const UINT n = count < left ? count : static_cast<UINT>(left);
  if (n == 0) return 0;
  std::memcpy(buffer, buffer_ + position_, n);
  position_ += n;
  return n;
}

ULONGLONG memfile_detail::GrownCapacity(ULONGLONG capacity, ULONGLONG needed, UINT step) {
  if (step == 0) step = kDefaultGrowBytes;
  // At least double what there is, so that a file written in small pieces
  // is copied a few times rather than once per step.
  const ULONGLONG wanted = needed > 2 * capacity ? needed : 2 * capacity;
  const ULONGLONG target = wanted > kMaxBytes ? needed : wanted;
  // With capacity 1000, needed 1001 and step 300, wanted is 2000 and this gives 2100. Once
  // doubling would pass the limit, only needed is rounded up; the cap still covers it, as needed
  // is within the limit.
  const ULONGLONG rounded = (target + step - 1) / step * step;
  return rounded > kMaxBytes ? kMaxBytes : rounded;
}

void CMemFile::Reserve(ULONGLONG needed) {
  if (needed <= capacity_) return;
  if (readOnly_) throw CFileException(CFileException::accessDenied, "CMemFile: read-only");
  // The framework's memory files are limited to what a UINT counts.
  if (needed > memfile_detail::kMaxBytes) throw CFileException(CFileException::diskFull, "CMemFile: too large");
  const ULONGLONG capacity = memfile_detail::GrownCapacity(capacity_, needed, growBytes_);
  // Allocated before the old array is freed, so a failing new leaves the file as it was.
  BYTE* grown = new BYTE[capacity];
  if (size_) std::memcpy(grown, buffer_, size_);
  delete[] buffer_;
  buffer_ = grown;
  capacity_ = capacity;
}

void CMemFile::Write(const void* buffer, UINT count) {
  if (readOnly_) throw CFileException(CFileException::accessDenied, "CMemFile: read-only");
  if (count == 0) return;
  const ULONGLONG end = position_ + count;
  Reserve(end);
  // Clears the gap left by a seek past the end: with size 10 and position 15, bytes 10 to 14
  // become 0.
  if (position_ > size_) std::memset(buffer_ + size_, 0, position_ - size_);
  std::memcpy(buffer_ + position_, buffer, count);
  position_ = end;
  if (end > size_) size_ = end;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from) {
  LONGLONG base = 0;
  if (from == current) base = static_cast<LONGLONG>(position_);
  else if (from == end) base = static_cast<LONGLONG>(size_);
  // Tested before adding, since signed overflow is undefined; base is not negative here, so the
  // subtraction itself cannot overflow.
  if (offset > std::numeric_limits<LONGLONG>::max() - base)
    throw CFileException(CFileException::badSeek, "CMemFile: seek too far");
  const LONGLONG target = base + offset;
  if (target < 0) throw CFileException(CFileException::badSeek, "CMemFile: seek before the start");
  position_ = static_cast<ULONGLONG>(target);
  return position_;
}

ULONGLONG CMemFile::GetPosition() const { return position_; }

ULONGLONG CMemFile::GetLength() const { return size_; }

void CMemFile::SetLength(ULONGLONG length) {
  if (readOnly_) throw CFileException(CFileException::accessDenied, "CMemFile: read-only");
  Reserve(length);
  if (length > size_) std::memset(buffer_ + size_, 0, length - size_);
  size_ = length;
  // A position past the new end is drawn back even when the file grew: size 10, position 50 and
  // length 20 give position 20.
  if (position_ > size_) position_ = size_;
}

void CMemFile::Flush() {}

void CMemFile::Close() {
  const UINT step = growBytes_ ? growBytes_ : kDefaultGrowBytes;
  Free();
  growBytes_ = step;
}

// Compared first because the unsigned difference would wrap for a position past the end.
ULONGLONG CMemFile::Remaining() const { return position_ < size_ ? size_ - position_ : 0; }
