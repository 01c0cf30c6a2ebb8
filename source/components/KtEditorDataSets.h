// Small sets of the host's drawing editors: the beam-span graphic list and
// the layer colours shown per floor and component type. Static holders whose
// GetDataSet() returns a new, declared set the caller owns (deleted through
// its virtual destructor); column-name constants are static members.
#pragma once

#include "CKT_StorageDataSet.h"
#include "CString.h"
#include "KtExport.h"
#include "KtHolderColumns.h"
#include "NDataModelDataSet.h"
#include "TableSchema.h"

#define KT_QL_GRAPHIC_COLUMNS(X)                  \
  X(id, "id", FieldType_Integer, 0, 0)            \
  X(ZZK, "zzk", FieldType_Text, 0, 0)             \
  X(YZK, "yzk", FieldType_Text, 0, 0)             \
  X(Ln, "ln", FieldType_Text, 0, 0)               \
  X(zdtype, "zdtype", FieldType_Integer, 0, 0)    \
  X(ydtype, "ydtype", FieldType_Integer, 0, 0)    \
  X(ZDInfo, "ZDInfo", FieldType_Text, 0, 0)

// Beam spans of a graphic editor: a storage set without a version id.
struct KT_EXPORT CQL_GraphicDataSet {
  CQL_GraphicDataSet() = delete;
  KT_HOLDER_COLUMNS(KT_QL_GRAPHIC_COLUMNS)
  static CKT_StorageDataSet* GetDataSet();
};

#define KT_LAYERCOLORSHOW_COLUMNS(X)                              \
  X(floorid, "floorid", FieldType_Integer, 0, 0)                  \
  X(comtype, "comtype", FieldType_Integer, 0, 0)                  \
  X(layer, "layer", FieldType_Text, 0, 0)                         \
  X(comtypename, "comtypename", FieldType_Text, 0, 0)             \
  X(color, "color", FieldType_Integer, 0, 0)                      \
  X(showcolor, "showcolor", FieldType_Integer, 0, 0)              \
  X(iscolorchanged, "iscolorchanged", FieldType_Integer, 0, 0)    \
  X(isshowcolorchanged, "isshowcolorchanged", FieldType_Integer, 0, 0) \
  X(colorshow, "colorshow", FieldType_Text, 0, 0)

// Layer colours per floor and component type.
struct KT_EXPORT CLayerColorShowDataSet {
  CLayerColorShowDataSet() = delete;
  KT_HOLDER_COLUMNS(KT_LAYERCOLORSHOW_COLUMNS)
  static NDataModelDataSet* GetDataSet();
};
