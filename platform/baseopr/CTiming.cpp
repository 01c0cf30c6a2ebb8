#include "CTiming.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cwchar>
#include <memory>
#include <unordered_map>

#include "Sinks.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <x86intrin.h>
#define REBAR_HAVE_TSC 1
#endif

namespace {

// Scopes wrap single map lookups, so the clock is most of their cost. Where the
// processor's time-stamp counter runs at a constant rate it is read instead of
// steady_clock (about a third of the cost here), converted to nanoseconds with
// a rate measured once against steady_clock.
class ScopeClock {
 public:
  static const ScopeClock& Instance() {
    static const ScopeClock clock;
    return clock;
  }

  std::uint64_t Now() const {
#ifdef REBAR_HAVE_TSC
    if (nanosPerTick_ > 0) return __rdtsc();
#endif
    return static_cast<std::uint64_t>(SteadyNanos());
  }

  long long Nanos(std::uint64_t start, std::uint64_t end) const {
    const std::uint64_t ticks = end > start ? end - start : 0;
    return nanosPerTick_ > 0 ? static_cast<long long>(static_cast<double>(ticks) * nanosPerTick_)
                             : static_cast<long long>(ticks);
  }

 private:
  static long long SteadyNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }

  ScopeClock() {
#ifdef REBAR_HAVE_TSC
    unsigned a = 0, b = 0, c = 0, d = 0;
    const bool invariant = __get_cpuid(0x80000007, &a, &b, &c, &d) && (d & (1u << 8));
    if (!invariant) return;
    // Two readings of both clocks a millisecond apart; each pair is taken
    // back to back, keeping the tightest of a few tries.
    auto pair = [](long long& nanos, std::uint64_t& ticks) {
      std::uint64_t best = ~0ull;
      for (int i = 0; i < 5; ++i) {
        const std::uint64_t before = __rdtsc();
        const long long n = SteadyNanos();
        const std::uint64_t after = __rdtsc();
        if (after - before < best) {
          best = after - before;
          nanos = n;
          ticks = before + (after - before) / 2;
        }
      }
    };
    long long n0 = 0, n1 = 0;
    std::uint64_t t0 = 0, t1 = 0;
    pair(n0, t0);
    while (SteadyNanos() - n0 < 1'000'000) {
    }
    pair(n1, t1);
    if (t1 > t0 && n1 > n0) nanosPerTick_ = static_cast<double>(n1 - n0) / static_cast<double>(t1 - t0);
#endif
  }

  double nanosPerTick_ = 0;  // 0: Now() gives steady_clock nanoseconds
};

// Rows never move or go away (Clear zeroes them), so a live scope may keep a
// pointer to its row. A small cache keyed by the label's address avoids
// building a key string per scope; the text is compared to rule out a reused
// address.
class TimingTable {
 public:
  CTiming::Entry* Find(const wchar_t* label, const wchar_t* group) {
    Slot& slot = cache_[(reinterpret_cast<std::uintptr_t>(label) >> 3) % kSlots];
    if (slot.label == label && std::wcscmp(label, slot.entry->label.c_str()) == 0) return slot.entry;
    std::unique_ptr<CTiming::Entry>& row = rows_[std::wstring(label)];
    if (!row) {
      row = std::make_unique<CTiming::Entry>();
      row->label = label;
      row->group = group;
    }
    slot.label = label;
    slot.entry = row.get();
    return row.get();
  }

  std::vector<CTiming::Entry> Rows() const {
    std::vector<CTiming::Entry> out;
    for (const auto& [label, row] : rows_)
      if (row->count > 0) out.push_back(*row);
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.label < b.label; });
    return out;
  }

  const CTiming::Entry* Get(const wchar_t* label) const {
    const auto it = rows_.find(label);
    return it == rows_.end() || it->second->count == 0 ? nullptr : it->second.get();
  }

  void Zero() {
    for (auto& [label, row] : rows_) {
      row->count = 0;
      row->nanos = 0;
    }
  }

 private:
  static constexpr std::size_t kSlots = 256;
  struct Slot {
    const wchar_t* label = nullptr;
    CTiming::Entry* entry = nullptr;
  };
  std::unordered_map<std::wstring, std::unique_ptr<CTiming::Entry>> rows_;
  Slot cache_[kSlots];
};

TimingTable& Store() {
  static TimingTable table;
  return table;
}

}  // namespace

CTiming::CTiming(const wchar_t* label, bool active, const wchar_t* group, bool /*unused*/) : active_(active) {
  if (!active_) return;
  if (!label) label = L"";
  if (!group) group = L"";
  try {
    if (sinks::HasTimingSink()) {
      toSink_ = true;
      sinkLabel_ = label;
      sinkGroup_ = group;
    } else {
      entry_ = Store().Find(label, group);
    }
  } catch (...) {
    active_ = false;  // out of memory: this scope goes untimed
    return;
  }
  start_ = ScopeClock::Instance().Now();
}

CTiming::~CTiming() {
  if (!active_) return;
  const ScopeClock& clock = ScopeClock::Instance();
  const long long nanos = clock.Nanos(start_, clock.Now());
  if (toSink_) {
    try {
      sinks::Timing(sinkLabel_, sinkGroup_, nanos);
    } catch (...) {
      // A failing sink must not take the caller down from a destructor.
    }
  } else {
    ++entry_->count;
    entry_->nanos += nanos;
  }
}

std::vector<CTiming::Entry> CTiming::Table() { return Store().Rows(); }

bool CTiming::Lookup(const wchar_t* label, Entry& entry) {
  const Entry* row = Store().Get(label ? label : L"");
  if (!row) return false;
  entry = *row;
  return true;
}

void CTiming::Clear() { Store().Zero(); }
