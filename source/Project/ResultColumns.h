// The layout shared by the calculation-result tables "result" and
// "swlresult": one row per calculated item of a component and drawing entity.
#pragma once

#include "TableSchema.h"

// Each X entry gives the member name, the stored column name, the field type, a number and the
// column flags; only id carries the key flag. ResultListing.cpp expands the list into column
// positions and reads its cursors by them, so the order here has to be the column order of the
// select. A column inserted in the middle moves the position of every later one, and a select
// written out by hand would have to follow. The quantity is declared as text, so the listing
// converts it to a number before formatting it.
#define KT_RESULT_COLUMNS(X)                                 \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)            \
  X(comid, "comid", FieldType_Integer, 0, 0)                 \
  X(cadhandle, "cadhandle", FieldType_Text, 0, 0)            \
  X(calitemid, "calitemid", FieldType_Text, 0, 0)            \
  X(calitemname, "calitemname", FieldType_Text, 0, 0)        \
  X(positions, "positions", FieldType_Text, 0, 0)            \
  X(topaxis, "topaxis", FieldType_Integer, 0, 0)             \
  X(buttonaxis, "buttonaxis", FieldType_Integer, 0, 0)       \
  X(rightaxis, "rightaxis", FieldType_Integer, 0, 0)         \
  X(leftaxis, "leftaxis", FieldType_Integer, 0, 0)           \
  X(rationrow, "rationrow", FieldType_Integer, 0, 0)         \
  X(qddeid, "qddeid", FieldType_Text, 0, 0)                  \
  X(qddename, "qddename", FieldType_Text, 0, 0)              \
  X(unit, "unit", FieldType_Text, 0, 0)                      \
  X(formula, "formula", FieldType_Text, 0, 0)                \
  X(transformula, "transformula", FieldType_Text, 0, 0)      \
  X(quantity, "quantity", FieldType_Text, 0, 0)              \
  X(mainmode, "mainmode", FieldType_Text, 0, 0)              \
  X(fjhandle, "fjhandle", FieldType_Text, 0, 0)              \
  X(gjmode, "gjmode", FieldType_Integer, 0, 0)               \
  X(nodeid, "nodeid", FieldType_Text, 0, 0)

// The aliases of the columns a report joins from the component and floor
// tables.
#define KT_RESULT_REPORT_ALIASES                              \
  static inline const CString FloorID{L"floorid"};            \
  static inline const CString FloorShowID{L"floorshowid"};    \
  static inline const CString ComType{L"comtype"};            \
  static inline const CString ComName{L"comname"};            \
  static inline const CString ShowID{L"showid"};
