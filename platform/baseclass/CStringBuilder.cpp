#include "CStringBuilder.h"

#include <algorithm>
#include <cwchar>
#include <functional>

void CStringBuilder::Reserve(std::size_t extra, std::size_t growBy) {
  const std::size_t needed = text_.size() + extra;
  // Growth stays geometric whatever step a caller asks for.
  if (needed > text_.capacity()) text_.reserve(std::max(needed + growBy, text_.capacity() * 2));
}

void CStringBuilder::Append(const wchar_t* text, int growBy) {
  started_ = true;
  if (!text) return;
  const std::size_t length = std::wcslen(text);
  // The text may be part of our own, which growing the buffer moves.
  const std::less<const wchar_t*> before;
  const wchar_t* own = text_.data();
  const bool inside = !before(text, own) && !before(own + text_.size(), text);
  const std::size_t offset = inside ? static_cast<std::size_t>(text - own) : 0;
  Reserve(length, growBy > 0 ? static_cast<std::size_t>(growBy) : 0);
  if (inside) text = text_.data() + offset;
  text_.append(text, length);
}

void CStringBuilder::Append(wchar_t ch) {
  started_ = true;
  Reserve(1, 4096);
  text_ += ch;
}
