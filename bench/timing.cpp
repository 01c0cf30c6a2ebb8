// Cost of one CTiming scope (no sink installed: the in-memory table) beside a
// raw pair of steady_clock readings and a raw pair of time-stamp counter
// readings (what the scope reads where it can), and beside the map lookup it
// is meant to wrap, all in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif
#include <map>
#include <string>

#include "CTiming.h"

namespace {

constexpr const wchar_t* kLabel = L"CKTVectorGraphicCtrl::GetVectorParmValue";
constexpr const wchar_t* kGroup = L"CKTVectorGraphicCtrl";

std::map<std::wstring, std::wstring> MakeMap() {
  std::map<std::wstring, std::wstring> map;
  for (int i = 0; i < 64; ++i) map[L"Parm" + std::to_wstring(i)] = std::to_wstring(i * 10);
  return map;
}

#if defined(__x86_64__) || defined(__i386__)
// The time-stamp counter pair that the scope reads where the processor has one.
unsigned long long RawTscPair() {
  const unsigned long long start = __rdtsc();
  return __rdtsc() - start;
}
#endif

long long RawPair() {
  const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
}

template <typename Fn>
double NanosPerCall(Fn fn) {
  constexpr int kCalls = 2'000'000;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kCalls; ++i) fn();
  const auto end = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::nano>(end - start).count() / kCalls;
}

void BM_CTimingScope(benchmark::State& state) {
  for (auto _ : state) {
    CTiming t(kLabel, true, kGroup, false);
    benchmark::ClobberMemory();
  }
  long long total = 0;
  const double scope = NanosPerCall([] { CTiming t(kLabel, true, kGroup, false); benchmark::ClobberMemory(); });
  const double raw = NanosPerCall([&total] { total += RawPair(); benchmark::ClobberMemory(); });
  benchmark::DoNotOptimize(total);
  state.counters["ns_per_scope"] = scope;
  state.counters["raw_clock_pair_ns"] = raw;
  state.counters["vs_raw_clock_pair"] = scope / raw;
#if defined(__x86_64__) || defined(__i386__)
  unsigned long long ticks = 0;
  const double tsc = NanosPerCall([&ticks] { ticks += RawTscPair(); benchmark::ClobberMemory(); });
  benchmark::DoNotOptimize(ticks);
  state.counters["raw_tsc_pair_ns"] = tsc;
  state.counters["vs_raw_tsc_pair"] = scope / tsc;
#endif
  CTiming::Clear();
}
BENCHMARK(BM_CTimingScope);

void BM_RawClockPair(benchmark::State& state) {
  long long total = 0;
  for (auto _ : state) benchmark::DoNotOptimize(total += RawPair());
}
BENCHMARK(BM_RawClockPair);

// The map lookup of the diagram resolver, bare and wrapped in a scope.
void BM_TimedMapLookup(benchmark::State& state) {
  const auto map = MakeMap();
  const std::wstring key = L"Parm42";
  auto bare = [&] { benchmark::DoNotOptimize(map.find(key)); };
  auto timed = [&] {
    CTiming t(kLabel, true, kGroup, false);
    benchmark::DoNotOptimize(map.find(key));
  };
  for (auto _ : state) timed();
  const double withScope = NanosPerCall(timed);
  const double without = NanosPerCall(bare);
  state.counters["timed_lookup_ns"] = withScope;
  state.counters["bare_lookup_ns"] = without;
  state.counters["vs_bare_lookup"] = withScope / without;
  CTiming::Clear();
}
BENCHMARK(BM_TimedMapLookup);

}  // namespace

BENCHMARK_MAIN();
