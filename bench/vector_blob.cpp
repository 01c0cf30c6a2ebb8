// The diagram blob: reading and writing a 200-solid model and rebuilding it
// in a 100-entry parameter map, each beside a memcpy of the same blob in the
// same run. Allocations are counted by the replaced global operator new.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "CArchive.h"
#include "CMemFile.h"
#include "KTVectorEntityInfo.h"

namespace {
// Builds a synthetic model, stores it through CArchive into a byte blob, and uses that blob as the
// common starting point for the read, write and rebuild benchmarks. Each of these runs its loop,
// performs one more operation between two readings of the allocation counter, and then takes a
// separate timing that Report sets against a memcpy. The counter covers the whole program, so only
// a difference taken tightly around one call means anything. The last benchmark times the bare
// copy.
std::atomic<long long> g_allocations{0};
}  // namespace

// The replacements pair malloc with free on purpose; GCC cannot see that
// once they are inlined.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
  // Relaxed order is enough, because the counter guards no other memory and only its total
  // matters.
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like exhausted memory here, while operator new has
  // to return a real pointer for zero bytes too.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Forwards to the scalar form, so an array allocation is counted exactly once.
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kSolids = 200;
constexpr int kParms = 100;

// Solids of the usual kinds, written in parameter names P0..P99.
std::vector<std::unique_ptr<CKTVectorEntityInfo_SimEnt>> MakeSolids() {
  std::vector<std::unique_ptr<CKTVectorEntityInfo_SimEnt>> solids;
  for (int i = 0; i < kSolids; ++i) {
    CString a, b, c;
    // The three names wrap around at 100, so all of them exist in MakeParms: solid 95 uses P95,
    // P96 and P2.
    a.Format(L"P%d", i % kParms);
    b.Format(L"P%d", (i + 1) % kParms);
    c.Format(L"P%d", (i + 7) % kParms);
    std::unique_ptr<CKTVectorEntityInfo_SimEnt> solid;
    CString qdm, zzm;
    // The four kinds take turns, 50 solids each. Their texts hold names instead of numbers, which
    // gives the rebuild something to resolve: solid 0 gets "0,0,0;P0,0,0;P0,P1,P7;". Only the last
    // kind fills zzm; for the others it stays empty.
    switch (i % 4) {
      case 0:
        solid = std::make_unique<CKTVectorEntityInfo_CFT>();
        qdm = L"0,0,0;" + a + L",0,0;" + a + L"," + b + L"," + c + L";";
        break;
      case 1:
        solid = std::make_unique<CKTVectorEntityInfo_QIU>();
        qdm = a + L"/2," + b + L"/2,0;";
        break;
      case 2:
        solid = std::make_unique<CKTVectorEntityInfo_ZHU>();
        qdm = L"LINE|0,0,0;" + a + L",0,0;&LINE|" + a + L",0,0;" + a + L"," + b + L",0;&XHN|0,0,0,0;" + a +
              L",0,0,0.5;" + a + L"," + b + L",0,0;";
        break;
      default:
        solid = std::make_unique<CKTVectorEntityInfo_TAI>();
        qdm = L"CLRCLE|0,0,0;" + a + L",0,0;" + a + L";";
        zzm = L"CLRCLE|0,0," + c + L";" + b + L",0," + c + L";" + b + L";";
        break;
    }
    solid->BuildEntInfo(qdm, zzm, c + L"+100", L"2", L"");
    solids.push_back(std::move(solid));
  }
  return solids;
}

// The blob of a 200-solid model, laid out as the model stores itself.
std::vector<unsigned char> MakeBlob() {
  const auto solids = MakeSolids();
  CMemFile file(1024);
  {
    CArchive ar(&file, CArchive::store, 4096);
    // The order is a contract with ReadFromBuffer: an integer, seven strings, the solid count,
    // then the solids. The benchmarks abort when that read fails, so a change in the stored layout
    // has to be repeated here.
    ar << 1;
    for (const wchar_t* text : {L"P0+P1", L"P2", L"P3*2", L"", L"", L"P4;P5", L""}) ar << CString(text);
    ar << kSolids;
    for (const auto& solid : solids) ar.WriteObject(solid.get());
    // Close flushes what the archive still buffers; the file's length and bytes are complete only
    // after it.
    ar.Close();
  }
  const auto length = static_cast<std::size_t>(file.GetLength());
  // Detach takes the memory away from the file, so the length is read first. The unique_ptr frees
  // the block once the vector has its copy.
  std::unique_ptr<BYTE[]> bytes(file.Detach());
  return std::vector<unsigned char>(bytes.get(), bytes.get() + length);
}

VectorParmMap MakeParms() {
  VectorParmMap parms;
  for (int i = 0; i < kParms; ++i) {
    CString name, value;
    name.Format(L"P%d", i);
    // Values rise in steps of ten: P0 is 100, P42 is 520 and P99 is 1090.
    value.Format(L"%d", 100 + i * 10);
    parms[name] = value;
  }
  return parms;
}

template <typename Fn>
double NanosPerCall(int calls, Fn fn) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < calls; ++i) fn();
  const auto end = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::nano>(end - start).count() / calls;
}

double MemcpyNanos(const std::vector<unsigned char>& blob) {
  // Allocated before the clock starts, so the yardstick holds copying alone.
  std::vector<unsigned char> copy(blob.size());
  return NanosPerCall(20000, [&] {
    std::memcpy(copy.data(), blob.data(), blob.size());
    // Makes the compiler assume the copy is read; otherwise it could drop the memcpy.
    benchmark::ClobberMemory();
  });
}

void Report(benchmark::State& state, double opNanos, const std::vector<unsigned char>& blob) {
  const double memcpyNanos = MemcpyNanos(blob);
  state.counters["op_ns"] = opNanos;
  state.counters["memcpy_ns"] = memcpyNanos;
  state.counters["vs_memcpy"] = opNanos / memcpyNanos;
  state.counters["blob_bytes"] = static_cast<double>(blob.size());
}

void BM_ReadFromBuffer(benchmark::State& state) {
  std::vector<unsigned char> blob = MakeBlob();
  CKTVectorEntityInfo info;
  auto read = [&] {
    // A failed read ends the program, so its time can never pass for a result.
    if (!info.ReadFromBuffer(blob.data(), static_cast<long>(blob.size()))) std::abort();
  };
  for (auto _ : state) read();
  // By now info has been read into many times, so the count describes a repeated read into a used
  // object, not a first one.
  const long long before = g_allocations.load();
  read();
  state.counters["allocs_per_read"] = static_cast<double>(g_allocations.load() - before);
  Report(state, NanosPerCall(200, read), blob);
}
BENCHMARK(BM_ReadFromBuffer);

void BM_WriteToBuffer(benchmark::State& state) {
  std::vector<unsigned char> blob = MakeBlob();
  CKTVectorEntityInfo info;
  if (!info.ReadFromBuffer(blob.data(), static_cast<long>(blob.size()))) std::abort();
  auto write = [&] {
    unsigned char* buf = nullptr;
    long len = 0;
    if (!info.WriteToBuffer(buf, len)) std::abort();
    // The caller owns the buffer that WriteToBuffer returns. Freeing it here makes the release
    // part of the measured time.
    delete[] buf;
  };
  for (auto _ : state) write();
  const long long before = g_allocations.load();
  write();
  state.counters["allocs_per_write"] = static_cast<double>(g_allocations.load() - before);
  Report(state, NanosPerCall(200, write), blob);
}
BENCHMARK(BM_WriteToBuffer);

// Each call rebuilds a freshly read model; the read is timed apart and taken off.
void BM_ReBuildVectorInfo(benchmark::State& state) {
  std::vector<unsigned char> blob = MakeBlob();
  VectorParmMap parms = MakeParms();
  CKTVectorEntityInfo info;
  auto read = [&] {
    if (!info.ReadFromBuffer(blob.data(), static_cast<long>(blob.size()))) std::abort();
  };
  auto readAndRebuild = [&] {
    read();
    if (!info.ReBuildVectorInfo(parms)) std::abort();
  };
  for (auto _ : state) {
    // Keeps the read that restores the unresolved model out of the loop's own timing.
    state.PauseTiming();
    read();
    state.ResumeTiming();
    if (!info.ReBuildVectorInfo(parms)) std::abort();
  }
  // Gives the counted rebuild a fresh model, and comes before the counter is read so that its own
  // allocations stay out.
  read();
  const long long before = g_allocations.load();
  info.ReBuildVectorInfo(parms);
  state.counters["allocs_per_rebuild"] = static_cast<double>(g_allocations.load() - before);
  // A difference of two averages: if read plus rebuild takes 900 us and the read alone 300 us, 600
  // us is reported. Noise in either run goes straight into the result.
  Report(state, NanosPerCall(100, readAndRebuild) - NanosPerCall(100, read), blob);
}
BENCHMARK(BM_ReBuildVectorInfo);

void BM_MemcpyBlob(benchmark::State& state) {
  std::vector<unsigned char> blob = MakeBlob();
  std::vector<unsigned char> copy(blob.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), blob.data(), blob.size());
    benchmark::ClobberMemory();
  }
  state.counters["blob_bytes"] = static_cast<double>(blob.size());
}
BENCHMARK(BM_MemcpyBlob);

}  // namespace

BENCHMARK_MAIN();
