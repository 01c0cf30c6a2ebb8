/*
 * Swaps recording lambdas into the library's sinks and moves the previous ones back on
 * destruction. The lambdas hold `this`, so a capture must stay where it was built, and nested
 * captures must end in reverse order to restore the right sink.
 */
#include "SinkCapture.h"

namespace testsupport {

SinkCapture::SinkCapture() {
  previousDiagnostic_ = sinks::SetDiagnosticSink(
      [this](const std::wstring& message, int level) { diagnostics.push_back({message, level}); });
  previousMessage_ = sinks::SetMessageSink([this](const std::wstring& text, const std::wstring& caption, unsigned flags) {
    messages.push_back({text, caption, flags});
    return 1;
  });
}

SinkCapture::~SinkCapture() {
  sinks::SetDiagnosticSink(std::move(previousDiagnostic_));
  sinks::SetMessageSink(std::move(previousMessage_));
}

TimingCapture::TimingCapture() {
  previous_ = sinks::SetTimingSink([this](const std::wstring& label, const std::wstring& group, long long nanos) {
    timings.push_back({label, group, nanos});
  });
}

TimingCapture::~TimingCapture() { sinks::SetTimingSink(std::move(previous_)); }

}  // namespace testsupport
