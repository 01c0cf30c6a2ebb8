// A data set that packs into bytes and back, with a version id that travels
// with the bytes.
//
// Packed form (little-endian): the magic "KTDS", a format number, the version
// id, the table name, the fields (name, type, declared size, flags), then the
// rows of the primary buffer with every cell's kind and value. Row states and
// the delete buffer are not packed; unpacked rows are unchanged.
#pragma once

#include "KtExport.h"
#include "MfcTypes.h"
#include "NDbDataSet.h"

class KT_EXPORT CKT_StorageDataSet : public NDbDataSet {
  DECLARE_DYNCREATE(CKT_StorageDataSet)

 public:
  CKT_StorageDataSet() = default;
  ~CKT_StorageDataSet() override = default;

  void SetVersionID(int version) { version_ = version; }
  int GetVersionID() const { return version_; }

  // Packs the primary rows into a new[] buffer the caller frees with
  // delete[]. 1, or 0 when the set is too large for the format.
  int DataSet2Buffer(BYTE*& buffer, long& length) const;
  // Reads packed bytes. Columns go to the declared fields by name; a set
  // without fields takes the packed ones (and the table name). The version id
  // becomes the packed one. flag 0 replaces the rows, nonzero appends them.
  // 1, or 0 for bytes that are not a whole packed set (the set is then
  // unchanged).
  int Buffer2DataSet(const BYTE* buffer, long length, int flag);
  int Buffer2DataSet(const void* buffer, long length, int flag) {
    return Buffer2DataSet(static_cast<const BYTE*>(buffer), length, flag);
  }

 private:
  int version_ = 0;
};
