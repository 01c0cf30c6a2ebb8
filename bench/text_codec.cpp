// The text codec beside ICU's own string converters doing the same
// conversions with the same replacement policy, in the same run. ICU has no
// direct UTF-8 <-> UTF-32 converter, so its wide-text figures go through
// UTF-16, the way a caller of ICU would have to; the UTF-8 -> UTF-16 figure
// is one ICU call. Each benchmark times the codec and reports
// `vs_icu` = codec time / ICU time (below 1: the codec is faster).
//
// Texts: short cells (parameter names and codes, ASCII), short CJK cells,
// and one long text mixing both.
#include <benchmark/benchmark.h>
#include <unicode/ustring.h>

#include <chrono>
#include <string>
#include <vector>

#include "TextCodec.h"

namespace {

// Each benchmark picks one of three text sets by its range argument and hands Compare a codec
// function and an ICU function with the same result type. Compare runs the codec in the benchmark
// loop, then times both sides again with its own clock loop, and the reported ratio comes from
// those second timings. The sets are built once as wide text; UTF-8 and UTF-16 inputs are derived
// from them through the codec before any timing, so both sides read identical input. The ICU
// conversions that need a UTF-16 step share one scratch buffer.
std::vector<std::wstring> ShortAscii() {
  std::vector<std::wstring> out;
  for (int i = 0; i < 1000; ++i) out.push_back(L"LaJin_GJ_" + std::to_wstring(i) + L"=25*d");
  return out;
}

std::vector<std::wstring> ShortCjk() {
  const wchar_t* words[] = {L"钢筋直径不能为零", L"箍筋加密区长度", L"锚固长度", L"搭接长度修正系数"};
  std::vector<std::wstring> out;
  for (int i = 0; i < 1000; ++i) out.push_back(words[i % 4] + std::to_wstring(i));
  return out;
}

// Appends whole phrases until at least 65536 wide characters are reached, so the text may run over
// by part of a phrase. The emoji puts a code point in each repeat that needs two UTF-16 units and
// four UTF-8 bytes.
std::vector<std::wstring> LongMixed() {
  std::wstring text;
  while (text.size() < 64 * 1024) text += L"L=1000;B=300;H=600 截面 钢筋 C30 HRB400 \U0001F600 ";
  return {text};
}

enum Kind { kAscii, kCjk, kLong };

// The first call builds all three sets, whichever kind is asked for. They are static, so the
// returned reference stays valid and Compare can read them without a copy.
const std::vector<std::wstring>& Texts(Kind kind) {
  static const std::vector<std::wstring> ascii = ShortAscii(), cjk = ShortCjk(), mixed = LongMixed();
  return kind == kAscii ? ascii : kind == kCjk ? cjk : mixed;
}

std::vector<std::string> Utf8Texts(Kind kind) {
  std::vector<std::string> out;
  for (const auto& t : Texts(kind)) out.push_back(textcodec::WideToUtf8(t));
  return out;
}

std::vector<std::u16string> Utf16Texts(Kind kind) {
  std::vector<std::u16string> out;
  for (const auto& t : Texts(kind)) out.push_back(textcodec::WideToUtf16(t));
  return out;
}

// Nanoseconds per pass of fn, over at least 50 ms.
template <typename Fn>
double NanosPerPass(Fn fn) {
  using Clock = std::chrono::steady_clock;
  // The clock is read after each pass, so fn runs at least once, and the division uses the real
  // elapsed time rather than 50 ms. With passes of 20 ms the loop stops after the third and
  // returns 60 ms / 3.
  long passes = 0;
  const auto start = Clock::now();
  Clock::time_point now;
  do {
    fn();
    ++passes;
    now = Clock::now();
  } while (now - start < std::chrono::milliseconds(50));
  return std::chrono::duration<double, std::nano>(now - start).count() / static_cast<double>(passes);
}

// ---- ICU doing the same conversions into the same kind of result

std::u16string& Scratch16() {
  // Keeps its capacity between calls, so the two-step conversions do not allocate a new
  // intermediate string each time. Every use overwrites the last one, and two threads must not
  // convert at once.
  static std::u16string scratch;
  return scratch;
}

std::wstring IcuUtf8ToWide(const std::string& in) {
  UErrorCode err = U_ZERO_ERROR;
  std::u16string& mid = Scratch16();
  // UTF-8 never yields more UTF-16 units than it has bytes: one byte gives one unit, four bytes
  // give two. The extra unit leaves room for ICU's terminator.
  mid.resize(in.size() + 1);
  int32_t units = 0;
  u_strFromUTF8WithSub(mid.data(), static_cast<int32_t>(mid.size()), &units, in.data(), static_cast<int32_t>(in.size()),
                       0xFFFD, nullptr, &err);
  // The unit count is an upper bound for the code points, because a surrogate pair shrinks to one;
  // the string is cut to the real count below.
  std::wstring out(static_cast<std::size_t>(units), L'\0');
  int32_t points = 0;
  // ICU functions return at once when handed a failure code, so the second call starts from a
  // fresh one.
  err = U_ZERO_ERROR;
  // The cast needs a 32-bit wchar_t, as on Linux; with a 16-bit one the buffer would be half as
  // large as ICU is told.
  u_strToUTF32WithSub(reinterpret_cast<UChar32*>(out.data()), units, &points, mid.data(), units, 0xFFFD, nullptr,
                      &err);
  out.resize(static_cast<std::size_t>(points));
  return out;
}

std::u16string IcuWideToUtf16(const std::wstring& in) {
  UErrorCode err = U_ZERO_ERROR;
  // A code point needs at most two units. If all of them do, the buffer is exactly full and ICU
  // only warns about the missing terminator.
  std::u16string out(in.size() * 2, u'\0');
  int32_t units = 0;
  u_strFromUTF32WithSub(out.data(), static_cast<int32_t>(out.size()), &units,
                        reinterpret_cast<const UChar32*>(in.data()), static_cast<int32_t>(in.size()), 0xFFFD, nullptr,
                        &err);
  out.resize(static_cast<std::size_t>(units));
  return out;
}

std::string IcuWideToUtf8(const std::wstring& in) {
  UErrorCode err = U_ZERO_ERROR;
  std::u16string& mid = Scratch16();
  mid.resize(in.size() * 2 + 1);
  int32_t units = 0;
  u_strFromUTF32WithSub(mid.data(), static_cast<int32_t>(mid.size()), &units,
                        reinterpret_cast<const UChar32*>(in.data()), static_cast<int32_t>(in.size()), 0xFFFD, nullptr,
                        &err);
  // Three bytes per unit is the worst case: a CJK character is one unit and three bytes, while a
  // surrogate pair is two units but only four bytes.
  std::string out(static_cast<std::size_t>(units) * 3, '\0');
  int32_t bytes = 0;
  err = U_ZERO_ERROR;
  u_strToUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &bytes, mid.data(), units, 0xFFFD, nullptr, &err);
  out.resize(static_cast<std::size_t>(bytes));
  return out;
}

std::wstring IcuUtf16ToWide(const std::u16string& in) {
  UErrorCode err = U_ZERO_ERROR;
  std::wstring out(in.size(), L'\0');
  int32_t points = 0;
  u_strToUTF32WithSub(reinterpret_cast<UChar32*>(out.data()), static_cast<int32_t>(out.size()), &points, in.data(),
                      static_cast<int32_t>(in.size()), 0xFFFD, nullptr, &err);
  out.resize(static_cast<std::size_t>(points));
  return out;
}

std::u16string IcuUtf8ToUtf16(const std::string& in) {
  UErrorCode err = U_ZERO_ERROR;
  std::u16string out(in.size(), u'\0');
  int32_t units = 0;
  u_strFromUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &units, in.data(), static_cast<int32_t>(in.size()),
                       0xFFFD, nullptr, &err);
  out.resize(static_cast<std::size_t>(units));
  return out;
}

// ---- the codec, with the same results

std::u16string CodecUtf8ToUtf16(const std::string& in) {
  // The length must match what the next call writes, since that call gets a pointer and no
  // capacity. Knowing it beforehand also avoids the final shrink of the ICU twin.
  std::u16string out(textcodec::Utf16Length(std::string_view(in)), u'\0');
  textcodec::Utf8ToUtf16LEBytes(in, reinterpret_cast<unsigned char*>(out.data()));
  return out;
}

template <typename Input, typename Codec, typename Icu>
void Compare(benchmark::State& state, const std::vector<Input>& inputs, Codec codec, Icu icu) {
  std::size_t sink = 0;
  auto pass = [&](auto convert) {
    // Summing the result sizes gives every conversion a visible use, and DoNotOptimize on the sum
    // keeps the compiler from dropping the work.
    for (const Input& in : inputs) sink += convert(in).size();
  };
  for (auto _ : state) pass(codec);
  const double ours = NanosPerPass([&] { pass(codec); });
  const double theirs = NanosPerPass([&] { pass(icu); });
  benchmark::DoNotOptimize(sink);
  // Sizes count the input's own units: bytes for UTF-8, 16-bit units for UTF-16, characters for
  // wide text. Per-unit figures therefore do not compare across directions, while vs_icu does not
  // depend on the unit.
  std::size_t chars = 0;
  for (const Input& in : inputs) chars += in.size();
  state.counters["codec_ns_per_unit"] = ours / static_cast<double>(chars);
  state.counters["icu_ns_per_unit"] = theirs / static_cast<double>(chars);
  state.counters["vs_icu"] = ours / theirs;
}

void BM_Utf8ToWide(benchmark::State& state) {
  // The temporary input vector is built before Compare starts and lives until it returns.
  Compare(state, Utf8Texts(static_cast<Kind>(state.range(0))),
          [](const std::string& s) { return textcodec::Utf8ToWide(s); }, IcuUtf8ToWide);
}
void BM_WideToUtf8(benchmark::State& state) {
  Compare(state, Texts(static_cast<Kind>(state.range(0))),
          [](const std::wstring& s) { return textcodec::WideToUtf8(s); }, IcuWideToUtf8);
}
void BM_WideToUtf16(benchmark::State& state) {
  Compare(state, Texts(static_cast<Kind>(state.range(0))),
          [](const std::wstring& s) { return textcodec::WideToUtf16(s); }, IcuWideToUtf16);
}
void BM_Utf16ToWide(benchmark::State& state) {
  Compare(state, Utf16Texts(static_cast<Kind>(state.range(0))),
          [](const std::u16string& s) { return textcodec::Utf16ToWide(s.data(), s.size()); }, IcuUtf16ToWide);
}
void BM_Utf8ToUtf16(benchmark::State& state) {
  Compare(state, Utf8Texts(static_cast<Kind>(state.range(0))), CodecUtf8ToUtf16, IcuUtf8ToUtf16);
}

// range(0): 0 short ASCII cells, 1 short CJK cells, 2 one long mixed text.
BENCHMARK(BM_Utf8ToWide)->DenseRange(0, 2);
BENCHMARK(BM_WideToUtf8)->DenseRange(0, 2);
BENCHMARK(BM_WideToUtf16)->DenseRange(0, 2);
BENCHMARK(BM_Utf16ToWide)->DenseRange(0, 2);
BENCHMARK(BM_Utf8ToUtf16)->DenseRange(0, 2);

}  // namespace

BENCHMARK_MAIN();
