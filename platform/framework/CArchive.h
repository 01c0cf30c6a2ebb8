// The framework's object archive: values, texts and tagged objects in a
// little-endian byte stream over a CFile. The byte layout is fixed by the
// stored diagram blobs; every read is checked against the bytes left and a
// malformed stream throws CArchiveException, never reads past the end.
#pragma once

#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "CObject.h"
#include "CString.h"
#include "MfcTypes.h"

class CFile;

class CArchiveException : public std::runtime_error {
 public:
  enum Cause { none = 0, genericException, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };
  CArchiveException(Cause cause, const char* what) : std::runtime_error(what), m_cause(cause) {}
  Cause m_cause;
};

class CArchive {
 public:
  enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2 };

  // The file is the caller's and must outlive the archive.
  CArchive(CFile* file, UINT mode, int bufferSize = 4096, void* buffer = nullptr);
  ~CArchive();
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  bool IsLoading() const { return loading_; }
  bool IsStoring() const { return !loading_; }
  CFile* GetFile() const { return file_; }
  // Writes what is buffered to the file.
  void Flush();
  void Close();

  UINT Read(void* buffer, UINT count);  // short reads give what was there
  void Write(const void* buffer, UINT count);
  // Exactly count bytes or CArchiveException(endOfFile).
  void ReadExact(void* buffer, UINT count);

  CArchive& operator<<(int v);
  CArchive& operator<<(unsigned int v);
  CArchive& operator<<(short v);
  CArchive& operator<<(WORD v);
  CArchive& operator<<(BYTE v);
  CArchive& operator<<(double v);
  CArchive& operator<<(float v);
  CArchive& operator<<(const CString& text);
  CArchive& operator<<(const CObject* object);

  CArchive& operator>>(int& v);
  CArchive& operator>>(unsigned int& v);
  CArchive& operator>>(short& v);
  CArchive& operator>>(WORD& v);
  CArchive& operator>>(BYTE& v);
  CArchive& operator>>(double& v);
  CArchive& operator>>(float& v);
  CArchive& operator>>(CString& text);

  // Objects with their class tags. ReadObject checks that the class read
  // derives from the expected one (null accepts any) and answers null for a
  // null tag; the caller owns what it returns.
  void WriteObject(const CObject* object);
  CObject* ReadObject(const CRuntimeClass* expected);
  // The schema number of the object being read (of its class tag).
  UINT GetObjectSchema();

  // Remaining bytes of a loading archive, for count checks before allocating.
  ULONGLONG BytesLeft() const;

 private:
  void FillBuffer(UINT needed);
  void WriteClassTag(const CRuntimeClass* cls);
  const CRuntimeClass* ReadClassTag(const CRuntimeClass* expected, UINT* schema);

  CFile* file_;
  bool loading_;
  std::vector<BYTE> buffer_;
  std::size_t bufferPos_ = 0;
  std::size_t bufferEnd_ = 0;

  // One index counter shared by classes and objects, starting at 1.
  UINT nextIndex_ = 1;
  std::unordered_map<const CRuntimeClass*, UINT> storedClasses_;
  std::unordered_map<const CObject*, UINT> storedObjects_;
  std::vector<const CRuntimeClass*> loadedClasses_;  // by index; null for objects
  std::vector<CObject*> loadedObjects_;
  UINT currentSchema_ = 0xFFFFFFFFu;
};
