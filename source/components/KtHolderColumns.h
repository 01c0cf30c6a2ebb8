// Column lists of the static holders of small data sets (structs with no
// instances whose GetDataSet() declares a new set). Like KT_COLUMNS
// (TableSchema.h), but a holder that publishes positions keeps them as ints
// that read -1 until a set was declared:
//
//   struct CNameValue_Com { KT_HOLDER_COLUMNS(KT_NAMEVALUE_COLUMNS) ... };
//   struct CQDDE_FJCC_Com { KT_HOLDER_COLUMNS_WITH_POSITIONS(...) ... };
//
// StorePositions(set) then sets every member##_Index from the set.
#pragma once

#include "NDataModelBaseDataSet.h"
#include "TableSchema.h"

// The positions a holder publishes, and their refresh from a declared set.
#define KT_HOLDER_POSITION_(member, text, type, length, flags) static inline int member##_Index = -1;
#define KT_HOLDER_STORE_POSITION_(member, text, type, length, flags) member##_Index = set.GetFieldIndex(member);
#define KT_HOLDER_COLUMN_DEF_(member, text, type, length, flags) {&member, type, length, flags},
#define KT_HOLDER_COLUMNS(COLUMNS)                                      \
  COLUMNS(KT_COLUMN_NAME_)                                              \
  static const KtColumnList& Columns() {                                \
    static const KtColumnDef defs[] = {COLUMNS(KT_HOLDER_COLUMN_DEF_)}; \
    static const KtColumnList list{defs, sizeof defs / sizeof defs[0]}; \
    return list;                                                        \
  }
#define KT_HOLDER_COLUMNS_WITH_POSITIONS(COLUMNS) \
  KT_HOLDER_COLUMNS(COLUMNS)                      \
  COLUMNS(KT_HOLDER_POSITION_)                    \
  static void StorePositions(const NDataModelBaseDataSet& set) { COLUMNS(KT_HOLDER_STORE_POSITION_) }
