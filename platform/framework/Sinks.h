// Where diagnostics, message boxes and timings go. The default sinks write
// diagnostics and messages to standard error and keep timings in memory; a host
// or a test installs its own and reads what was sent.
#pragma once

#include <functional>
#include <string>

#include "KtExport.h"

namespace sinks {

// A diagnostic line and its level.
using DiagnosticSink = std::function<void(const std::wstring& message, int level)>;
// A message box: text, caption, flags; answers the button the user chose.
using MessageSink = std::function<int(const std::wstring& text, const std::wstring& caption, unsigned flags)>;
// A finished timing scope: label, group, elapsed nanoseconds. The default
// sink adds it to the timer's in-memory table.
using TimingSink = std::function<void(const std::wstring& label, const std::wstring& group, long long nanos)>;

// Each setter returns the sink it replaces; an empty function restores the default.
KT_EXPORT DiagnosticSink SetDiagnosticSink(DiagnosticSink sink);
KT_EXPORT MessageSink SetMessageSink(MessageSink sink);
KT_EXPORT TimingSink SetTimingSink(TimingSink sink);

// Puts the three default sinks back.
KT_EXPORT void RestoreDefaults();

// Whether a host or test installed a timing sink; the timer keeps its own
// table otherwise, and asks on every scope, so this must stay cheap.
KT_EXPORT bool HasTimingSink();

KT_EXPORT void Diagnostic(const std::wstring& message, int level);
KT_EXPORT int Message(const std::wstring& text, const std::wstring& caption, unsigned flags);
KT_EXPORT void Timing(const std::wstring& label, const std::wstring& group, long long nanos);

}  // namespace sinks
