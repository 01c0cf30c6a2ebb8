// A scoped timer: from construction to destruction it measures the elapsed
// time and reports it under its label (class and method joined by "::") and
// group (the class). With a timing sink installed (sinks::SetTimingSink) each
// scope goes to that sink; otherwise it is added to an in-memory table of
// count and total time per label, read and cleared through the statics below.
// Cheap enough to wrap a single map lookup: see bench/timing.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "KtExport.h"

class KT_EXPORT CTiming {
 public:
  struct Entry {
    std::wstring label;
    std::wstring group;  // as given by the label's first scope
    long long count = 0;
    long long nanos = 0;
  };

  // active false makes the scope measure nothing. The last flag is accepted
  // for the callers' sake and changes nothing: every scope is recorded alike.
  // label and group need only live during the constructor call.
  CTiming(const wchar_t* label, bool active, const wchar_t* group, bool unused);
  ~CTiming();
  CTiming(const CTiming&) = delete;
  CTiming& operator=(const CTiming&) = delete;

  // Labels timed since the last Clear, in label order.
  static std::vector<Entry> Table();
  // Count and total of one label; false when it was not timed.
  static bool Lookup(const wchar_t* label, Entry& entry);
  static void Clear();

 private:
  Entry* entry_ = nullptr;     // the table row, when no sink was installed
  std::wstring sinkLabel_;     // copies for the sink, when one was installed
  std::wstring sinkGroup_;
  bool toSink_ = false;
  bool active_ = false;
  std::uint64_t start_ = 0;  // in the scope clock's ticks
};
