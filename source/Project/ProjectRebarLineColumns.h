// The rebar result line: the 26 columns, gjlb to ccamount, that end the rows
// of every rebar result table in the same order. Only the bar diameter zj
// differs in type between the tables, so it is the second argument. A
// table's column list (TableSchema.h) ends in
//   KT_REBAR_LINE_COLUMNS(X, FieldType_Double)
// after its own columns.
#pragma once

#include "NDataTypes.h"
#include "TableSchema.h"

#define KT_REBAR_LINE_COLUMNS(X, ZJ_TYPE)            \
  X(gjlb, "gjlb", FieldType_Text, 0, 0)              \
  X(gjlx, "gjlx", FieldType_Text, 0, 0)              \
  X(gjjb, "gjjb", FieldType_Text, 0, 0)              \
  X(zj, "zj", ZJ_TYPE, 0, 0)                         \
  X(gs, "gs", FieldType_Integer, 0, 0)               \
  X(th, "th", FieldType_Integer, 0, 0)               \
  X(jt, "jt", FieldType_Integer, 0, 0)               \
  X(jsgs, "jsgs", FieldType_Text, 0, 0)              \
  X(wg, "wg", FieldType_Text, 0, 0)                  \
  X(tqd, "tqd", FieldType_Text, 0, 0)                \
  X(dj, "dj", FieldType_Text, 0, 0)                  \
  X(cd, "cd", FieldType_Double, 0, 0)                \
  X(jtgs, "jtgs", FieldType_Text, 0, 0)              \
  X(zz, "zz", FieldType_Double, 0, 0)                \
  X(gsms, "gsms", FieldType_Text, 0, 0)              \
  X(index0, "index0", FieldType_Integer, 0, 0)       \
  X(index1, "index1", FieldType_Integer, 0, 0)       \
  X(index2, "index2", FieldType_Integer, 0, 0)       \
  X(jtparms, "jtparms", FieldType_Text, 0, 0)        \
  X(sttype, "sttype", FieldType_Integer, 0, 0)       \
  X(jtformula, "jtformula", FieldType_Text, 0, 0)    \
  X(resulttype, "resulttype", FieldType_Integer, 0, 0) \
  X(djxs, "djxs", FieldType_Integer, 0, 0)           \
  X(errortype, "errortype", FieldType_Integer, 0, 0) \
  X(cc, "cc", FieldType_Integer, 0, 0)               \
  X(ccamount, "ccamount", FieldType_Integer, 0, 0)
