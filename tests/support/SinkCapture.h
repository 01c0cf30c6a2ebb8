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

struct CapturedTiming {
  std::wstring label;
  std::wstring group;
  long long nanos;
};

// Captures finished timing scopes while the object lives (with it installed,
// the timer's in-memory table gets nothing), then restores the previous sink.
class TimingCapture {
 public:
  TimingCapture();
  ~TimingCapture();
  TimingCapture(const TimingCapture&) = delete;
  TimingCapture& operator=(const TimingCapture&) = delete;

  std::vector<CapturedTiming> timings;

 private:
  sinks::TimingSink previous_;
};

}  // namespace testsupport
