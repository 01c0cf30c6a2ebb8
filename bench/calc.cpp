// Cost of one ktcommon::Calc call on the short texts that diagram expressions
// become, beside the same texts through a general expression library
// (muparser, parser set up once, text set and evaluated per call, as a
// muparser-based Calc would do) and beside a raw wcstod of the leading number.
// muparser's figure is a lower bound for such a Calc: it leaves out the check
// that would hold muparser to Calc's grammar.
#include <muParser.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cwchar>
#include <string>
#include <vector>

#include "TextCodec.h"
#include "ktcommon.h"

namespace {

const std::vector<CString>& Texts() {
  static const std::vector<CString> texts = {
      L"500/2+200", L"(3000-2*25)/200+1", L"-12.5*4", L"600", L"0.5*(300+450)-25", L"1000*1.4/3", L"(L)/2",
      L"1/0",
  };
  return texts;
}

double MuparserCalc(mu::Parser& parser, const CString& text) {
  try {
    parser.SetExpr(textcodec::WideToUtf8(text.str()));
    return parser.Eval();
  } catch (const mu::Parser::exception_type&) {
    return 0;
  }
}

mu::Parser MakeParser() {
  mu::Parser parser;
  parser.SetDecSep('.');
  parser.SetThousandsSep(0);
  return parser;
}

double RawWcstod(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

// Nanoseconds per text of fn over every text, measured in this run.
template <typename Fn>
double NanosPerText(Fn fn) {
  constexpr int kRounds = 20000;
  double sink = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int r = 0; r < kRounds; ++r)
    for (const CString& text : Texts()) sink += fn(text);
  const auto end = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(sink);
  return std::chrono::duration<double, std::nano>(end - start).count() / (kRounds * Texts().size());
}

void BM_Calc(benchmark::State& state) {
  for (auto _ : state)
    for (const CString& text : Texts()) benchmark::DoNotOptimize(ktcommon::Calc(text));
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(Texts().size()));

  mu::Parser parser = MakeParser();
  const double own = NanosPerText([](const CString& t) { return ktcommon::Calc(t); });
  const double mup = NanosPerText([&parser](const CString& t) { return MuparserCalc(parser, t); });
  const double raw = NanosPerText(RawWcstod);
  state.counters["ns_per_call"] = own;
  state.counters["muparser_ns"] = mup;
  state.counters["wcstod_ns"] = raw;
  state.counters["vs_muparser"] = own / mup;
  state.counters["vs_wcstod"] = own / raw;
}
BENCHMARK(BM_Calc);

void BM_Muparser(benchmark::State& state) {
  mu::Parser parser = MakeParser();
  for (auto _ : state)
    for (const CString& text : Texts()) benchmark::DoNotOptimize(MuparserCalc(parser, text));
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(Texts().size()));
}
BENCHMARK(BM_Muparser);

void BM_RawWcstod(benchmark::State& state) {
  for (auto _ : state)
    for (const CString& text : Texts()) benchmark::DoNotOptimize(RawWcstod(text));
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(Texts().size()));
}
BENCHMARK(BM_RawWcstod);

}  // namespace

BENCHMARK_MAIN();
