// A schema's declared fields as one line of text, to compare with the table
// layout it must keep.
#pragma once

#include <string>

#include "NDataModelBaseDataSet.h"

namespace systest {

// "name:type" per field, with "(n)" for a declared length, "*" for a key
// and "#" for a field written as bytes, joined by ",".
inline std::string Layout(const NDataModelBaseDataSet& set) {
  std::string text;
  for (int f = 0; f < set.GetFieldCount(); ++f) {
    if (f > 0) text += ',';
    text += set.GetFieldName(f).ToUtf8() + ":" + std::to_string(set.GetFieldDataType(f));
    if (set.GetFieldDeclaredSize(f)) text += "(" + std::to_string(set.GetFieldDeclaredSize(f)) + ")";
    if (set.IsPK(f)) text += "*";
    if (set.IsUpdateAsBlobFiled(f)) text += "#";
  }
  return text;
}

}  // namespace systest
