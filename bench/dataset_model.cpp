// In-memory data sets: packing, unpacking, XML text and halving search, each
// beside a raw baseline doing the same amount of work in the same run. The
// counter "ratio" is the data-set time over the baseline time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "CKT_StorageDataSet.h"

namespace {

using Clock = std::chrono::steady_clock;

// A parameter-shaped set: 17 columns, integers and texts.
std::unique_ptr<CKT_StorageDataSet> ParameterSet(int rows) {
  static const wchar_t* const kNames[] = {L"parmid", L"gangjin_mode", L"updatemode", L"parmtype", L"comtype",
                                          L"subcomtype", L"parmdisplayname", L"parmname", L"parmvalue",
                                          L"processtype", L"exp", L"invalidmsg", L"inputmode", L"datatype",
                                          L"hide", L"sortid", L"treenode"};
  static const bool kInteger[] = {true, true, true, true, true, true, false, false, false,
                                  true, false, false, true, true, true, true, false};
  auto set = std::make_unique<CKT_StorageDataSet>();
  for (int f = 0; f < 17; ++f) set->AddField(kNames[f], kInteger[f] ? FieldType_Integer : FieldType_Text, 0);
  set->ReserveRows(static_cast<std::size_t>(rows));
  for (int r = 0; r < rows; ++r) {
    NDataModelRecord& row = set->AppendLoadedRow();
    for (int f = 0; f < 17; ++f) {
      if (kInteger[f]) {
        row.SetLoadedInteger(f, r * 17 + f);
      } else {
        const std::string text = (f == 6 ? "\xe5\x8f\x82\xe6\x95\xb0 " : "value_") + std::to_string(r) + "_" +
                                 std::to_string(f);
        row.SetLoadedText(f, text.data(), text.size());
      }
    }
  }
  return set;
}

// Times the subject and the baseline in turn and reports both.
template <typename Subject, typename Baseline>
void Compare(benchmark::State& state, Subject subject, Baseline baseline) {
  double subjectNs = 0, baselineNs = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    subject();
    auto t1 = Clock::now();
    baseline();
    auto t2 = Clock::now();
    subjectNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
    baselineNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["subject_us"] = subjectNs / n / 1000;
  state.counters["baseline_us"] = baselineNs / n / 1000;
  state.counters["ratio"] = baselineNs > 0 ? subjectNs / baselineNs : 0;
}

// The packed bytes of a set, and the raw baseline: a new[] copy of them.
struct Packed {
  explicit Packed(const CKT_StorageDataSet& set) {
    BYTE* buffer = nullptr;
    set.DataSet2Buffer(buffer, length);
    bytes.reset(buffer);
  }
  void Copy() const {
    auto* copy = new BYTE[length];
    std::memcpy(copy, bytes.get(), static_cast<std::size_t>(length));
    benchmark::DoNotOptimize(copy);
    delete[] copy;
  }
  std::unique_ptr<BYTE[]> bytes;
  long length = 0;
};

void BM_DataSet2Buffer(benchmark::State& state) {
  auto set = ParameterSet(10000);
  const Packed reference(*set);
  Compare(
      state,
      [&] {
        BYTE* buffer = nullptr;
        long n = 0;
        set->DataSet2Buffer(buffer, n);
        benchmark::DoNotOptimize(buffer);
        delete[] buffer;
      },
      [&] { reference.Copy(); });
  state.counters["bytes"] = static_cast<double>(reference.length);
}
BENCHMARK(BM_DataSet2Buffer)->Unit(benchmark::kMillisecond);

void BM_Buffer2DataSet(benchmark::State& state) {
  auto set = ParameterSet(10000);
  const Packed reference(*set);
  Compare(
      state,
      [&] {
        CKT_StorageDataSet back;
        benchmark::DoNotOptimize(back.Buffer2DataSet(reference.bytes.get(), reference.length, 0));
      },
      [&] { reference.Copy(); });
}
BENCHMARK(BM_Buffer2DataSet)->Unit(benchmark::kMillisecond);

// Saving (argument 0) or loading (argument 1) the XML text, against a copy
// of the same text.
void BM_Xml(benchmark::State& state) {
  const bool load = state.range(0) == 1;
  auto set = ParameterSet(10000);
  CString reference;
  set->SaveDataSetXMLBuf_NoDelete(reference);
  Compare(
      state,
      [&] {
        if (load) {
          CKT_StorageDataSet back;
          benchmark::DoNotOptimize(back.LoadDataSetXMLBuf(reference, 0));
        } else {
          CString text;
          set->SaveDataSetXMLBuf_NoDelete(text);
          benchmark::DoNotOptimize(text.GetString());
        }
      },
      [&] {
        CString copy(reference.str());
        benchmark::DoNotOptimize(copy.GetString());
      });
  state.counters["chars"] = reference.GetLength();
}
BENCHMARK(BM_Xml)->ArgName("load")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One lookup per iteration on 100,000 rows sorted by an integer key, against
// std::lower_bound on a vector of the same keys.
void BM_Bisearch(benchmark::State& state) {
  const int rows = 100000;
  CKT_StorageDataSet set;
  set.AddField(L"id", FieldType_Integer, 10);
  set.AddField(L"name", FieldType_Text, 0);
  std::vector<int> keys;
  for (int r = 0; r < rows; ++r) {
    NDataModelRecord& row = set.AppendLoadedRow();
    row.SetLoadedInteger(0, r * 3);
    keys.push_back(r * 3);
  }
  set.AddSortField(L"id", 1);
  set.Sort();
  std::mt19937 random(7);
  std::vector<int> probes(4096);
  for (int& p : probes) p = static_cast<int>(random() % (rows * 3));
  std::size_t next = 0;
  Compare(
      state,
      [&] { benchmark::DoNotOptimize(set.Bisearch(0, probes[next % probes.size()])); },
      [&] {
        const int key = probes[next++ % probes.size()];
        auto it = std::lower_bound(keys.begin(), keys.end(), key);
        benchmark::DoNotOptimize(it != keys.end() && *it == key ? it - keys.begin() : -1);
      });
}
BENCHMARK(BM_Bisearch);

// The same with a text key.
void BM_BisearchText(benchmark::State& state) {
  const int rows = 100000;
  CKT_StorageDataSet set;
  set.AddField(L"name", FieldType_Text, 0);
  std::vector<std::string> keys;
  for (int r = 0; r < rows; ++r) {
    char text[32];
    std::snprintf(text, sizeof text, "parm%07d", r);
    set.AppendLoadedRow().SetLoadedText(0, text, std::strlen(text));
    keys.emplace_back(text);
  }
  set.AddSortField(L"name", 1);
  set.Sort();
  std::mt19937 random(7);
  std::vector<CString> probes;
  std::vector<std::string> rawProbes;
  for (int k = 0; k < 4096; ++k) {
    rawProbes.push_back(keys[random() % rows]);
    probes.push_back(CString::FromUtf8(rawProbes.back()));
  }
  std::size_t next = 0, nextRaw = 0;
  Compare(
      state,
      [&] { benchmark::DoNotOptimize(set.Bisearch(0, probes[next++ % probes.size()])); },
      [&] {
        const std::string& key = rawProbes[nextRaw++ % rawProbes.size()];
        auto it = std::lower_bound(keys.begin(), keys.end(), key);
        benchmark::DoNotOptimize(it != keys.end() && *it == key ? it - keys.begin() : -1);
      });
}
BENCHMARK(BM_BisearchText);

}  // namespace

BENCHMARK_MAIN();
