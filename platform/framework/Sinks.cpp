/*
 * Routes diagnostics, message boxes and timings through one replaceable function slot for each
 * kind. A send looks at its slot at that moment: a filled one receives the arguments, an empty one
 * falls back to standard error or, for a timing, does nothing. The slots have no lock, so sinks
 * are to be changed while no other thread is sending.
 */
#include "Sinks.h"

#include <cstdio>
#include <utility>

#include "TextCodec.h"

namespace sinks {
namespace {

void DefaultDiagnostic(const std::wstring& message, int level) {
  std::fprintf(stderr, "[%d] %s\n", level, textcodec::WideToUtf8(message).c_str());
}

int DefaultMessage(const std::wstring& text, const std::wstring& caption, unsigned) {
  std::fprintf(stderr, "[message] %s%s%s\n", textcodec::WideToUtf8(caption).c_str(), caption.empty() ? "" : ": ",
               textcodec::WideToUtf8(text).c_str());
  return 1;  // IDOK
}

// Each slot is built on first use, so a send from another file's static initialiser still finds it
// ready.
DiagnosticSink& Diag() { static DiagnosticSink s; return s; }
MessageSink& Msg() { static MessageSink s; return s; }
TimingSink& Tim() { static TimingSink s; return s; }

}  // namespace

// The old sink moves out to the caller, who can pass it back later; an empty result means the
// default was in force.
DiagnosticSink SetDiagnosticSink(DiagnosticSink sink) { return std::exchange(Diag(), std::move(sink)); }
MessageSink SetMessageSink(MessageSink sink) { return std::exchange(Msg(), std::move(sink)); }
TimingSink SetTimingSink(TimingSink sink) { return std::exchange(Tim(), std::move(sink)); }

void RestoreDefaults() {
  Diag() = nullptr;
  Msg() = nullptr;
  Tim() = nullptr;
}

bool HasTimingSink() { return static_cast<bool>(Tim()); }

void Diagnostic(const std::wstring& message, int level) {
  if (Diag()) Diag()(message, level); else DefaultDiagnostic(message, level);
}

int Message(const std::wstring& text, const std::wstring& caption, unsigned flags) {
  return Msg() ? Msg()(text, caption, flags) : DefaultMessage(text, caption, flags);
}

void Timing(const std::wstring& label, const std::wstring& group, long long nanos) {
  if (Tim()) Tim()(label, group, nanos);
}

}  // namespace sinks
