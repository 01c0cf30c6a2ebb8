#include "AfxMessageBox.h"

#include <string>

#include "Sinks.h"

// The help id selects a help topic; there is no help system to show it in.
int AfxMessageBox(const wchar_t* text, UINT flags, UINT /*helpId*/) {
  return sinks::Message(text ? std::wstring(text) : std::wstring(), std::wstring(), flags);
}
