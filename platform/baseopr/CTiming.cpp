#include "CTiming.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <memory>
#include <unordered_map>

#include "Sinks.h"

namespace {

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
  start_ = std::chrono::steady_clock::now();
}

CTiming::~CTiming() {
  if (!active_) return;
  const long long nanos =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start_).count();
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
