// A data set's declared fields as one line of text, to compare a layout with
// the stored format it must keep.
#pragma once

#include <string>

#include "NDataModelBaseDataSet.h"

namespace testsupport {

// "name:type" per field, with "(n)" for a declared size, "*" for a key and
// "#" for a blob field, joined by ",".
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

}  // namespace testsupport
