// A data set that packs into bytes and back, with a version id that travels
// with the bytes.
//
// Packed form (little-endian): the magic "KTDS", a format number, the version
// id, the table name, the fields (name, type, declared size, flags), then the
// rows with every cell's kind and value: all rows, those a filter hides after
// the visible ones. Row states and the delete buffer are not packed; unpacked
// rows are unchanged and the set has no filter.
//
// Bytes are never trusted: every length and count is checked against what is
// left, and what reading builds is bounded by the bytes given. The rows a
// buffer makes (each row with a cell per field, texts and blobs) may take at
// most kHeapPerPackedByte bytes of memory per byte of the buffer beyond a
// first kHeapSlack; a buffer that would take more (16 million rows of no
// fields, a thousand fields of null cells by the thousand) is refused. The
// writer applies the same measure, so what it packs always reads back into a
// set like it.
#pragma once

#include <cstddef>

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

  static constexpr std::size_t kHeapPerPackedByte = 16;
  static constexpr std::size_t kHeapSlack = std::size_t{16} << 20;

  // Packs all rows into a new[] buffer the caller frees with delete[]. 1, or
  // 0 when the set is too large for the format or its rows would take more
  // memory than a reader spends for the bytes they pack into.
  int DataSet2Buffer(BYTE*& buffer, long& length) const;
  // Reads packed bytes. Columns go to the declared fields by name; a set
  // without fields takes the packed ones (and the table name). The version id
  // becomes the packed one. flag 0 replaces the rows, nonzero appends them.
  // 1, or 0 for bytes that are not a whole packed set or would build more
  // than the bound above (the set is then unchanged).
  int Buffer2DataSet(const BYTE* buffer, long length, int flag);
  int Buffer2DataSet(const void* buffer, long length, int flag) {
    return Buffer2DataSet(static_cast<const BYTE*>(buffer), length, flag);
  }

 private:
  int version_ = 0;
};
