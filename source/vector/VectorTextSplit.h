// Splitting the diagram texts. The splitter gives no piece for a trailing
// separator, but the writers here end texts with an empty piece (a point of
// empty Z "X,Y,;", a polyline without points "XHN|"), so the readers of those
// texts count it themselves.
#pragma once

#include "Collections.h"
#include "KtMfcFun.h"

namespace vector_entity {

// As the splitter, plus an empty last piece after a trailing separator.
inline void SplitKeepingLast(const CString& text, CStringArray& pieces, wchar_t separator) {
  KtMfc::Fun::SplitCString(text, pieces, separator);
  if (!text.IsEmpty() && text.GetAt(text.GetLength() - 1) == separator) pieces.Add(CString());
}

}  // namespace vector_entity
