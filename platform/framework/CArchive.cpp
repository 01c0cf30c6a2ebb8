/*
 * Moves numbers, texts and trees of CObject through a CFile as a little-endian byte stream, either
 * loading or storing. The typed operators go through WriteLE and ReadLE to Put, Fetch and Take,
 * which work straight in the buffer of a plain CMemFile and otherwise call the file. Ahead of an
 * object goes a class tag: name and schema the first time, an index after that. Classes and
 * objects share one numbering, so writer and reader must take indexes in the same order: class,
 * object, then whatever the object's Serialize nests.
 */
#include "CArchive.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "CFile.h"
#include "CMemFile.h"
#include "TextCodec.h"

namespace {

// Tag words in front of an object. A known class with index 5 is written as 8005; behind 7FFF a
// DWORD carries the index.
constexpr WORD kNullTag = 0x0000;
constexpr WORD kNewClassTag = 0xFFFF;
constexpr WORD kClassTag = 0x8000;
constexpr WORD kLongTag = 0x7FFF;
constexpr DWORD kLongClassTag = 0x80000000u;
// Index 7FFF in the short form would give 8000 | 7FFF = FFFF, the new-class tag, so the short form
// must stop at 7FFE.
constexpr UINT kMaxShortIndex = 0x7FFF;  // from here on the long form
// The top bit of the long form's DWORD marks a class, which leaves 31 bits for the index.
constexpr UINT kMaxIndex = 0x7FFFFFFF;
constexpr std::size_t kMaxClassName = 64;  // names must be shorter

// SlotOf and the probing wrap with size - 1 as a mask, which reaches every slot only for a power
// of two; growth by doubling keeps it one.
constexpr std::size_t kFirstStoredSlots = 64;  // a power of two
constexpr std::size_t kFirstLoadedEntries = 64;
constexpr std::size_t kShortTextBytes = 512;  // a text written in one piece, with its length

// A slot of the written-object set; objects are at least 8-byte aligned.
std::size_t SlotOf(const CObject* object, std::size_t mask) {
  const auto bits = reinterpret_cast<std::uintptr_t>(object) >> 3;
  // The mask keeps low bits only, so the well-mixed upper half of the product is shifted down
  // first.
  return static_cast<std::size_t>(bits * 0x9E3779B97F4A7C15ull >> 32) & mask;
}

// The first bytes of a UTF-16 text: FF, then the word FFFE.
constexpr BYTE kTextMarkByte = 0xFF;
constexpr WORD kTextMarkWord = 0xFFFE;

// Unsigned values in the stream's little-endian order; a plain copy where
// the host's order is the same.
template <typename T>
T LoadLE(const BYTE* bytes) {
  T value = 0;
  if constexpr (__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__) {
    // Copied rather than read through a cast pointer, since a value may start at an odd address in
    // the stream.
    std::memcpy(&value, bytes, sizeof value);
  } else {
    for (std::size_t i = 0; i < sizeof(T); ++i) value = static_cast<T>(value | (static_cast<T>(bytes[i]) << (8 * i)));
  }
  return value;
}

// Mirror of LoadLE: the WORD 0x1234 becomes the bytes 34 12 on either kind of host.
template <typename T>
void StoreLE(T value, BYTE* bytes) {
  if constexpr (__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__) {
    std::memcpy(bytes, &value, sizeof value);
  } else {
    for (std::size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<BYTE>(value >> (8 * i));
  }
}

[[noreturn]] void Fail(CArchiveException::Cause cause, const char* what) { throw CArchiveException(cause, what); }

}  // namespace

// The last two arguments are ignored. The direction is fixed here by the load bit of the mode.
CArchive::CArchive(CFile* file, UINT mode, int, void*) : file_(file), loading_((mode & load) != 0) {
  if (!file_) Fail(CArchiveException::genericException, "CArchive: no file");
  // Only the exact class: a derived file may read or write its own way.
  if (typeid(*file_) == typeid(CMemFile)) mem_ = static_cast<CMemFile*>(file_);
  // Room for a small model's classes and objects in one allocation.
  if (loading_) loaded_.reserve(kFirstLoadedEntries);
  // Entry 0 is a filler: the first class read gets index 1, and ReadClassTag refuses index 0.
  loaded_.push_back({nullptr, 0});
}

// Does not call Close, so an archive that must flush its file needs an explicit Close or Flush.
CArchive::~CArchive() = default;

void CArchive::FailClosed() const { Fail(CArchiveException::genericException, "CArchive: closed"); }

void CArchive::FailDirection() const {
  if (closed_) FailClosed();
  if (loading_) Fail(CArchiveException::readOnly, "CArchive: writing to a loading archive");
  Fail(CArchiveException::writeOnly, "CArchive: reading from a storing archive");
}

void CArchive::Flush() {
  CheckOpen();
  if (!loading_) file_->Flush();
}

void CArchive::Close() {
  if (closed_) return;
  // Flushed before the archive is marked closed, because Flush needs it open; if it throws, the
  // archive stays open.
  Flush();
  closed_ = true;
}

// May return fewer bytes than asked for; ReadExact throws instead.
UINT CArchive::Read(void* buffer, UINT count) {
  CheckLoading();
  return file_->Read(buffer, count);
}

void CArchive::Write(const void* buffer, UINT count) {
  CheckStoring();
  Put(buffer, count);
}

void CArchive::ReadExact(void* buffer, UINT count) {
  CheckLoading();
  Fetch(buffer, count);
}

// Hands out a pointer into the memory file's buffer without copying, so it must be used before
// that buffer changes. Needs mem_ set. The position moves only when enough bytes are left.
inline const BYTE* CArchive::Take(UINT count) {
  CMemFile& mem = *mem_;
  const ULONGLONG left = mem.position_ < mem.size_ ? mem.size_ - mem.position_ : 0;
  if (count > left) Fail(CArchiveException::endOfFile, "CArchive: unexpected end of data");
  const BYTE* at = mem.buffer_ + mem.position_;
  mem.position_ += count;
  return at;
}

inline void CArchive::Fetch(void* buffer, UINT count) {
  if (mem_) {
    const BYTE* at = Take(count);
    if (count) std::memcpy(buffer, at, count);
    return;
  }
  // The length is checked before reading, so a request known to be too long leaves the file
  // position alone.
  if (count > Left() || file_->Read(buffer, count) != count)
    Fail(CArchiveException::endOfFile, "CArchive: unexpected end of data");
}

inline void CArchive::Put(const void* buffer, UINT count) {
  if (mem_ && count) {
    // Appending within the memory file's buffer; anything else (growing,
    // writing over, a read-only file) is the file's own business.
    CMemFile& mem = *mem_;
    // With 100 bytes held and a capacity of 128, 28 more are copied here and 29 go to the file's
    // Write.
    if (!mem.readOnly_ && mem.position_ == mem.size_ && count <= mem.capacity_ - mem.size_) {
      std::memcpy(mem.buffer_ + mem.size_, buffer, count);
      mem.size_ += count;
      mem.position_ = mem.size_;
      return;
    }
  }
  file_->Write(buffer, count);
}

ULONGLONG CArchive::BytesLeft() const { return Left(); }

inline ULONGLONG CArchive::Left() const {
  if (loading_ == false || closed_) return 0;
  if (mem_) return mem_->position_ < mem_->size_ ? mem_->size_ - mem_->position_ : 0;
  const ULONGLONG length = file_->GetLength();
  const ULONGLONG position = file_->GetPosition();
  // A position beyond the end counts as nothing left; the plain subtraction would wrap to a huge
  // number.
  return position < length ? length - position : 0;
}

template <typename T>
inline void CArchive::WriteLE(T value) {
  CheckStoring();
  BYTE bytes[sizeof(T)];
  StoreLE(value, bytes);
  Put(bytes, sizeof(T));
}

template <typename T>
inline T CArchive::ReadLE() {
  CheckLoading();
  if (mem_) return LoadLE<T>(Take(sizeof(T)));
  BYTE bytes[sizeof(T)];
  Fetch(bytes, sizeof(T));
  return LoadLE<T>(bytes);
}

// Signed values travel as the unsigned type of the same width: -2 is stored as FE FF FF FF and
// read back as -2.
CArchive& CArchive::operator<<(int v) { WriteLE(static_cast<DWORD>(v)); return *this; }
CArchive& CArchive::operator<<(unsigned int v) { WriteLE(static_cast<DWORD>(v)); return *this; }
CArchive& CArchive::operator<<(short v) { WriteLE(static_cast<WORD>(v)); return *this; }
CArchive& CArchive::operator<<(WORD v) { WriteLE(v); return *this; }
CArchive& CArchive::operator<<(BYTE v) { WriteLE(v); return *this; }

CArchive& CArchive::operator<<(double v) {
  // The bit pattern is copied, not converted, so NaN payloads and negative zero survive.
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  WriteLE(bits);
  return *this;
}

CArchive& CArchive::operator<<(float v) {
  DWORD bits;
  std::memcpy(&bits, &v, sizeof bits);
  WriteLE(bits);
  return *this;
}

CArchive& CArchive::operator>>(int& v) { v = static_cast<int>(ReadLE<DWORD>()); return *this; }
CArchive& CArchive::operator>>(unsigned int& v) { v = ReadLE<DWORD>(); return *this; }
CArchive& CArchive::operator>>(short& v) { v = static_cast<short>(ReadLE<WORD>()); return *this; }
CArchive& CArchive::operator>>(WORD& v) { v = ReadLE<WORD>(); return *this; }
CArchive& CArchive::operator>>(BYTE& v) { v = ReadLE<BYTE>(); return *this; }

CArchive& CArchive::operator>>(double& v) {
  const std::uint64_t bits = ReadLE<std::uint64_t>();
  std::memcpy(&v, &bits, sizeof v);
  return *this;
}

CArchive& CArchive::operator>>(float& v) {
  const DWORD bits = ReadLE<DWORD>();
  std::memcpy(&v, &bits, sizeof v);
  return *this;
}

CArchive& CArchive::operator<<(const CString& text) {
  // Lengths count UTF-16 units, so a character beyond U+FFFF counts as two.
  const ULONGLONG units = textcodec::Utf16Length(text.str());
  if (units >= 0xFFFFFFFFu) Fail(CArchiveException::genericException, "CArchive: text too long");
  CheckStoring();
  // Marker and length, then the code units, put in one piece when short.
  BYTE local[kShortTextBytes];
  std::size_t head = 0;
  local[head++] = kTextMarkByte;
  StoreLE(kTextMarkWord, local + head);
  head += 2;
  // 254 units give the header FF FE FF FE; 300 units give FF FE FF FF 2C 01.
  if (units < 0xFF) {
    local[head++] = static_cast<BYTE>(units);
  } else {
    local[head++] = 0xFF;
    // A length of FFFE also takes the DWORD form, which keeps the marker word from appearing as a
    // length.
    if (units < 0xFFFE) {
      StoreLE(static_cast<WORD>(units), local + head);
      head += 2;
    } else {
      StoreLE(WORD{0xFFFF}, local + head);
      StoreLE(static_cast<DWORD>(units), local + head + 2);
      head += 6;
    }
  }
  const std::size_t bodyBytes = static_cast<std::size_t>(units) * 2;
  // Texts with a one-byte length just fit: 254 units need 4 + 508 = 512 bytes.
  if (head + bodyBytes <= sizeof local) {
    textcodec::WideToUtf16LEBytes(text.str(), local + head);
    Put(local, static_cast<UINT>(head + bodyBytes));
  } else {
    Put(local, static_cast<UINT>(head));
    std::vector<BYTE> body(bodyBytes);
    textcodec::WideToUtf16LEBytes(text.str(), body.data());
    Put(body.data(), static_cast<UINT>(bodyBytes));
  }
  return *this;
}

// A length of 1, 3, 7 or 15 bytes; the marker word in place of the first
// word length says the characters are UTF-16 and a new length follows.
ULONGLONG CArchive::ReadTextLength(bool* wide) {
  CheckLoading();
  if (mem_ && Left() >= 4) {
    // The usual form, a marked text shorter than 255 units, in one step.
    const BYTE* at = mem_->buffer_ + mem_->position_;
    // Only peeked at so far: on a mismatch nothing is consumed, and the general path below starts
    // at the same byte.
    if (at[0] == kTextMarkByte && at[1] == (kTextMarkWord & 0xFF) && at[2] == (kTextMarkWord >> 8) && at[3] < 0xFF) {
      mem_->position_ += 4;
      *wide = true;
      return at[3];
    }
  }
  *wide = false;
  // For FF FE FF FF 2C 01 the first byte escapes to a word, the word is the marker, the next FF
  // escapes again, and 012C gives 300 units. Without a marker, 05 means five code-page bytes.
  const BYTE b = ReadLE<BYTE>();
  if (b < 0xFF) return b;
  WORD w = ReadLE<WORD>();
  if (w == kTextMarkWord) {
    *wide = true;
    const BYTE b2 = ReadLE<BYTE>();
    if (b2 < 0xFF) return b2;
    w = ReadLE<WORD>();
  }
  if (w < 0xFFFF) return w;
  const DWORD d = ReadLE<DWORD>();
  if (d < 0xFFFFFFFFu) return d;
  return ReadLE<std::uint64_t>();
}

CArchive& CArchive::operator>>(CString& text) {
  bool wide = false;
  const ULONGLONG length = ReadTextLength(&wide);
  // The room left is divided rather than the length multiplied: an eight-byte length of
  // 8000000000000000 doubled would wrap to 0 and pass.
  const ULONGLONG unitBytes = wide ? 2 : 1;
  // Checked before allocating: a forged length must not reserve memory.
  if (length > Left() / unitBytes) Fail(CArchiveException::endOfFile, "CArchive: text runs past the end");
  std::string local;
  const BYTE* bytes = nullptr;
  std::size_t count = static_cast<std::size_t>(length * unitBytes);
  if (mem_) {
    bytes = Take(static_cast<UINT>(count));  // a memory file holds less than 4 GiB
  } else {
    local.resize(count);
    if (count) ReadExact(local.data(), static_cast<UINT>(count));
    bytes = reinterpret_cast<const BYTE*>(local.data());
  }
  if (wide) {
    textcodec::Utf16LEBytesToWide(bytes, count, text.str());
  } else {
    // Unmarked text carries no code page of its own, so the same bytes can load differently under
    // another system code page.
    text = CString(textcodec::CodePageToWide(std::string_view(reinterpret_cast<const char*>(bytes), count),
                                             textcodec::SystemCodePage()));
  }
  return *this;
}

CArchive& CArchive::operator<<(const CObject* object) {
  WriteObject(object);
  return *this;
}

void CArchive::WriteClassTag(const CRuntimeClass* cls) {
  // Classes are matched by the address of their CRuntimeClass, not by name.
  for (const StoredClass& known : storedClasses_) {
    if (known.cls != cls) continue;
    if (known.index < kMaxShortIndex) {
      *this << static_cast<WORD>(kClassTag | known.index);
    } else {
      *this << kLongTag << static_cast<DWORD>(kLongClassTag | known.index);
    }
    return;
  }
  const std::size_t nameLength = std::strlen(cls->m_lpszClassName);
  if (nameLength == 0 || nameLength >= kMaxClassName)
    Fail(CArchiveException::badClass, "CArchive: class name unusable in an archive");
  *this << kNewClassTag << static_cast<WORD>(cls->GetSchema()) << static_cast<WORD>(nameLength);
  Write(cls->m_lpszClassName, static_cast<UINT>(nameLength));
  // The class takes its index here, before WriteObject counts the object. If the class gets 1, its
  // first object gets 2; a second, after a first that nests nothing, is tagged 8001 and gets 3.
  storedClasses_.push_back({cls, nextIndex_++});
}

bool CArchive::IsStored(const CObject* object) const {
  if (storedObjects_.empty()) return false;
  const std::size_t mask = storedObjects_.size() - 1;
  // Linear probing ends because RememberStored keeps the table at most half full, so an empty slot
  // is always met.
  for (std::size_t slot = SlotOf(object, mask);; slot = (slot + 1) & mask) {
    if (storedObjects_[slot] == object) return true;
    if (!storedObjects_[slot]) return false;
  }
}

void CArchive::RememberStored(const CObject* object) {
  // With 64 slots the 33rd object triggers growth, as 2 * 33 > 64; the first object allocates the
  // table.
  if (2 * (storedCount_ + 1) > storedObjects_.size()) {
    const std::vector<const CObject*> before(std::move(storedObjects_));
    storedObjects_.assign(before.empty() ? kFirstStoredSlots : 2 * before.size(), nullptr);
    storedCount_ = 0;
    // Slots depend on the mask, so each object is placed anew. The recursion cannot grow the table
    // again, since the kept objects fill at most a quarter of it.
    for (const CObject* kept : before)
      if (kept) RememberStored(kept);
  }
  const std::size_t mask = storedObjects_.size() - 1;
  // Does not look for duplicates; WriteObject has asked IsStored first.
  std::size_t slot = SlotOf(object, mask);
  while (storedObjects_[slot]) slot = (slot + 1) & mask;
  storedObjects_[slot] = object;
  ++storedCount_;
}

void CArchive::WriteObject(const CObject* object) {
  CheckStoring();
  if (!object) {
    *this << kNullTag;
    return;
  }
  const CRuntimeClass* cls = object->GetRuntimeClass();
  if (!cls->IsSerializable()) Fail(CArchiveException::badClass, "CArchive: class is not serializable");
  // The reader refuses references to earlier objects, so a shared object cannot be stored. Refused
  // before its tag is written.
  if (IsStored(object)) Fail(CArchiveException::badIndex, "CArchive: object written twice");
  // A class and its object may take two indexes.
  if (nextIndex_ >= kMaxIndex - 1) Fail(CArchiveException::badIndex, "CArchive: too many objects");
  WriteClassTag(cls);
  // Remembered before its body is written, so an object that reaches itself through its members is
  // refused instead of recursing forever.
  RememberStored(object);
  // Counted before Serialize, as ReadObject does, or the indexes of nested classes would differ
  // between the two sides.
  ++nextIndex_;
  const_cast<CObject*>(object)->Serialize(*this);
}

// Answers null only for a null tag, leaving the schema untouched; a bad tag throws.
const CRuntimeClass* CArchive::ReadClassTag(const CRuntimeClass* expected, UINT* schema) {
  const WORD tag = ReadLE<WORD>();
  if (tag == kNullTag) return nullptr;

  const CRuntimeClass* cls = nullptr;
  if (tag == kNewClassTag) {
    const WORD storedSchema = ReadLE<WORD>();
    const WORD nameLength = ReadLE<WORD>();
    // This bound also keeps the read below inside the name buffer, which gets no terminator.
    if (nameLength == 0 || nameLength >= kMaxClassName)
      Fail(CArchiveException::badClass, "CArchive: bad class name length");
    char name[kMaxClassName];
    ReadExact(name, nameLength);
    cls = CRuntimeClass::FromName(std::string_view(name, nameLength));
    if (!cls || !cls->IsSerializable()) Fail(CArchiveException::badClass, "CArchive: unknown class");
    if (!cls->IsVersionable() && storedSchema != cls->GetSchema())
      Fail(CArchiveException::badSchema, "CArchive: schema of a class that is not versionable");
    if (loaded_.size() >= kMaxIndex) Fail(CArchiveException::badIndex, "CArchive: too many objects");
    // Registered with the schema from the stream, not the class's current one, so later objects of
    // the class see the version they were stored with.
    loaded_.push_back({cls, storedSchema});
    *schema = storedSchema;
  } else {
    UINT index = 0;
    if (tag == kLongTag) {
      const DWORD value = ReadLE<DWORD>();
      if (!(value & kLongClassTag)) Fail(CArchiveException::badIndex, "CArchive: reference to an object read before");
      index = value & ~kLongClassTag;
    } else if (tag & kClassTag) {
      index = tag & ~kClassTag;
    } else {
      Fail(CArchiveException::badIndex, "CArchive: reference to an object read before");
    }
    // Object entries hold a null class, so an index that names an object rather than a class is
    // refused too.
    if (index == 0 || index >= loaded_.size() || !loaded_[index].cls)
      Fail(CArchiveException::badIndex, "CArchive: class index not read before");
    cls = loaded_[index].cls;
    *schema = loaded_[index].schema;
  }
  // Without an expected class, any known class is accepted.
  if (expected && !cls->IsDerivedFrom(expected)) Fail(CArchiveException::badClass, "CArchive: class of the wrong base");
  return cls;
}

CObject* CArchive::ReadObject(const CRuntimeClass* expected) {
  CheckLoading();
  UINT schema = 0;
  const CRuntimeClass* cls = ReadClassTag(expected, &schema);
  if (!cls) return nullptr;
  // Held by the unique_ptr until the end, so a body that throws does not leak the object.
  std::unique_ptr<CObject> object(cls->CreateObject());
  if (!object) Fail(CArchiveException::badClass, "CArchive: class cannot be created");
  if (loaded_.size() >= kMaxIndex) Fail(CArchiveException::badIndex, "CArchive: too many objects");
  // Takes the object's index before its body is read, matching WriteObject; the null class marks
  // it as no class.
  loaded_.push_back({nullptr, 0});
  // Nested reads change the schema; the outer body sees its own again.
  const UINT outerSchema = currentSchema_;
  currentSchema_ = schema;
  try {
    object->Serialize(*this);
  } catch (...) {
    currentSchema_ = outerSchema;
    throw;
  }
  currentSchema_ = outerSchema;
  // The caller owns the object from here on.
  return object.release();
}
