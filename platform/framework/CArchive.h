// The framework's object archive: values, texts and tagged objects in a
// little-endian byte stream over a CFile. The byte layout is fixed by the
// stored diagram blobs; every read is checked against the bytes left and a
// malformed stream throws CArchiveException, never reads past the end.
#pragma once

#include <stdexcept>
#include <vector>

#include "CObject.h"
#include "CString.h"
#include "KtExport.h"
#include "MfcTypes.h"

class CFile;
class CMemFile;

class KT_EXPORT CArchiveException : public std::runtime_error {
 public:
  // readOnly: a write to a loading archive; writeOnly: a read from a storing one.
  enum Cause { none = 0, genericException, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };
  CArchiveException(Cause cause, const char* what) : std::runtime_error(what), m_cause(cause) {}
  Cause m_cause;
};

class KT_EXPORT CArchive {
 public:
  enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2 };

  // The file is the caller's and must outlive the archive. The archive
  // writes through to the file (memory and disk files buffer for
  // themselves), so the buffer arguments are accepted and not needed; the
  // file's position always stands just past what the archive read or wrote.
  CArchive(CFile* file, UINT mode, int bufferSize = 4096, void* buffer = nullptr);
  ~CArchive();
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  bool IsLoading() const { return loading_; }
  bool IsStoring() const { return !loading_; }
  CFile* GetFile() const { return file_; }
  // Passes what was written on to the file's own flush.
  void Flush();
  // Flushes a storing archive; any later use throws.
  void Close();

  UINT Read(void* buffer, UINT count);  // short reads give what was there
  void Write(const void* buffer, UINT count);
  // Exactly count bytes or CArchiveException(endOfFile), checked before
  // anything is read.
  void ReadExact(void* buffer, UINT count);

  CArchive& operator<<(int v);
  CArchive& operator<<(unsigned int v);
  CArchive& operator<<(short v);
  CArchive& operator<<(WORD v);
  CArchive& operator<<(BYTE v);
  CArchive& operator<<(double v);
  CArchive& operator<<(float v);
  // UTF-16 code units after the FF FE FF marker, with a 1, 3 or 7 byte length.
  CArchive& operator<<(const CString& text);
  CArchive& operator<<(const CObject* object);

  CArchive& operator>>(int& v);
  CArchive& operator>>(unsigned int& v);
  CArchive& operator>>(short& v);
  CArchive& operator>>(WORD& v);
  CArchive& operator>>(BYTE& v);
  CArchive& operator>>(double& v);
  CArchive& operator>>(float& v);
  // Reads the marked UTF-16 form, or an unmarked single-byte text in the
  // system code page.
  CArchive& operator>>(CString& text);

  // Objects with their class tags. ReadObject checks that the class read
  // derives from the expected one (null accepts any) and answers null for a
  // null tag; the caller owns what it returns. A reference to an object read
  // before is refused (badIndex): it would give one object two owners. For
  // the same reason WriteObject refuses an object it has already written.
  void WriteObject(const CObject* object);
  CObject* ReadObject(const CRuntimeClass* expected);
  // The schema number stored with the class of the object whose body is
  // being read; 0xFFFFFFFF outside ReadObject.
  UINT GetObjectSchema() const { return currentSchema_; }

  // Remaining bytes of a loading archive, for count checks before allocating;
  // 0 for a storing one.
  ULONGLONG BytesLeft() const;

 private:
  void CheckOpen() const { if (closed_) FailClosed(); }
  void CheckStoring() const { if (closed_ || loading_) FailDirection(); }
  void CheckLoading() const { if (closed_ || !loading_) FailDirection(); }
  [[noreturn]] void FailClosed() const;
  [[noreturn]] void FailDirection() const;
  // The per-value steps, inline and defined in CArchive.cpp (the only place
  // they are used). Take: count bytes of the memory file at its position,
  // which moves past them; endOfFile when fewer are left. Fetch: exactly
  // count bytes into buffer, after the direction check.
  inline ULONGLONG Left() const;  // BytesLeft
  inline const BYTE* Take(UINT count);
  inline void Fetch(void* buffer, UINT count);
  inline void Put(const void* buffer, UINT count);
  template <typename T>
  inline void WriteLE(T value);
  template <typename T>
  inline T ReadLE();
  ULONGLONG ReadTextLength(bool* wide);
  void WriteClassTag(const CRuntimeClass* cls);
  // The class of the next object, or null for a null tag.
  const CRuntimeClass* ReadClassTag(const CRuntimeClass* expected, UINT* schema);
  bool IsStored(const CObject* object) const;
  void RememberStored(const CObject* object);

  CFile* file_;
  // The same file when it is exactly a CMemFile: values are then read from
  // and appended to its buffer directly. Other files go through CFile.
  CMemFile* mem_ = nullptr;
  bool loading_;
  bool closed_ = false;

  // One index counter shared by classes and objects, starting at 1.
  UINT nextIndex_ = 1;
  // Classes written so far with their indexes: few, so a list.
  struct StoredClass {
    const CRuntimeClass* cls;
    UINT index;
  };
  std::vector<StoredClass> storedClasses_;
  // Objects written so far, an open-addressed set (null marks a free slot)
  // kept at most half full.
  std::vector<const CObject*> storedObjects_;
  std::size_t storedCount_ = 0;
  // By index (0 unused); an object's entry has a null class.
  struct Loaded {
    const CRuntimeClass* cls;
    UINT schema;
  };
  std::vector<Loaded> loaded_;
  UINT currentSchema_ = 0xFFFFFFFFu;
};
