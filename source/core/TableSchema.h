// Column lists of table schemas, written once per schema.
//
// A schema lists its columns in one X-macro, in column order:
//
//   #define KT_EXAMPLE_COLUMNS(X)    (each line continued by a backslash)
//     X(id,      "id",      FieldType_Integer, 0, KtColumn_Key)
//     X(name,    "name",    FieldType_Text,    0, 0)
//     X(data,    "data",    FieldType_Text,    0, KtColumn_Blob)
//
// (member, column text, type, length, flags). Inside the schema's CFieldInfo,
// KT_COLUMNS(KT_EXAMPLE_COLUMNS, _Idx) then gives every column its name
// constant, its 0-based index constant (member + suffix: _Idx, _Index or
// _idx, as the table names it; valid from load), kColumnCount and Columns(),
// the list KtDeclareColumns turns into the declared fields, blob flags and
// keys of InitFieldStr.
#pragma once

#include <cstddef>

#include "CString.h"
#include "KtExport.h"
#include "NDataModelBaseDataSet.h"
#include "NDataTypes.h"

enum KtColumnFlags : int {
  KtColumn_Key = 1,   // part of the primary key
  KtColumn_Blob = 2,  // written as bytes
};

struct KtColumnDef {
  const CString* name;
  int type;
  int length;
  int flags;
};

struct KtColumnList {
  const KtColumnDef* columns;
  std::size_t count;
};

// Declares the listed fields in order, then the blob flags, then the keys,
// then the table name when one is given; answers the field count.
KT_EXPORT int KtDeclareColumns(NDataModelBaseDataSet& set, const KtColumnList& list, const CString* tableName);

#define KT_COLUMN_NAME_(member, text, type, length, flags) static inline const CString member{L"" text};
#define KT_COLUMN_INDEX_Idx_(member, text, type, length, flags) member##_Idx,
#define KT_COLUMN_INDEX_Index_(member, text, type, length, flags) member##_Index,
#define KT_COLUMN_INDEX_idx_(member, text, type, length, flags) member##_idx,
#define KT_COLUMN_DEF_(member, text, type, length, flags) {&member, type, length, flags},

#define KT_COLUMNS(COLUMNS, SUFFIX)                                         \
  COLUMNS(KT_COLUMN_NAME_)                                                  \
  enum : int { COLUMNS(KT_COLUMN_INDEX##SUFFIX##_) kColumnCount };          \
  static const KtColumnList& Columns() {                                    \
    static const KtColumnDef defs[] = {COLUMNS(KT_COLUMN_DEF_)};            \
    static const KtColumnList list{defs, sizeof defs / sizeof defs[0]};     \
    return list;                                                            \
  }
