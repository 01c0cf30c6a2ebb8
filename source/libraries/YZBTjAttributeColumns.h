// The fields shared by the three attribute tables of the precast-component
// atlas (atlas items, recently used items, the user's own items).
#pragma once

#include "TableSchema.h"

// volume and material are texts; length, width and height whole numbers.
#define KT_YZBTJ_ATTRIBUTE_COLUMNS(X)               \
  X(m_id, "id", FieldType_Integer, 0, KtColumn_Key) \
  X(m_zjid, "zjid", FieldType_Integer, 0, 0)        \
  X(m_tj_bh, "tj_bh", FieldType_Text, 0, 0)         \
  X(m_tj_name, "tj_name", FieldType_Text, 0, 0)     \
  X(m_length, "length", FieldType_Integer, 0, 0)    \
  X(m_width, "width", FieldType_Integer, 0, 0)      \
  X(m_height, "height", FieldType_Integer, 0, 0)    \
  X(m_volume, "volume", FieldType_Text, 0, 0)       \
  X(m_material, "material", FieldType_Text, 0, 0)
