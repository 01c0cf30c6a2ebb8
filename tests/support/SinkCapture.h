// Captures what the library sends to the diagnostic, message and timing sinks
// while the object lives, and restores the previous sinks afterwards.
#pragma once

#include <string>
#include <vector>

#include "Sinks.h"

namespace testsupport {

struct CapturedMessage {
  std::wstring text;
  std::wstring caption;
  unsigned flags;
};

struct CapturedDiagnostic {
  std::wstring message;
  int level;
};

class SinkCapture {
 public:
  SinkCapture();
  ~SinkCapture();
  SinkCapture(const SinkCapture&) = delete;
  SinkCapture& operator=(const SinkCapture&) = delete;

  std::vector<CapturedMessage> messages;
  std::vector<CapturedDiagnostic> diagnostics;

 private:
  sinks::DiagnosticSink previousDiagnostic_;
  sinks::MessageSink previousMessage_;
};

}  // namespace testsupport
