// ktcommon::Calc: a recursive-descent evaluator for the short arithmetic texts
// that diagram expressions turn into ("500/2+200"). A general expression
// library costs about a hundred times more per one-shot text (bench/calc.cpp)
// and accepts far more than this grammar, which is all that Calc accepts.
//
//   expr    := term (('+' | '-') term)*
//   term    := unary (('*' | '/') unary)*
//   unary   := ('+' | '-') unary | primary
//   primary := number | '(' expr ')'
//   number  := digits ['.' digits] | digits '.' | '.' digits
#include <charconv>
#include <cmath>
#include <string>

#include "ktcommon.h"

namespace ktcommon {
namespace {

// Deeper nesting than any real expression; bounds the recursion on hostile text.
constexpr int kMaxDepth = 200;

class Evaluator {
 public:
  explicit Evaluator(const wchar_t* text) : p_(text) {}

  // False for any text outside the grammar or any non-finite step.
  bool Run(double& value) {
    if (!Expr(value, 0)) return false;
    SkipBlanks();
    return *p_ == 0 && std::isfinite(value);
  }

 private:
  void SkipBlanks() {
    while (*p_ == L' ' || *p_ == L'\t' || *p_ == L'\r' || *p_ == L'\n') ++p_;
  }

  bool Expr(double& value, int depth) {
    if (!Term(value, depth)) return false;
    for (;;) {
      SkipBlanks();
      const wchar_t op = *p_;
      if (op != L'+' && op != L'-') return true;
      ++p_;
      double rhs = 0;
      if (!Term(rhs, depth)) return false;
      value = op == L'+' ? value + rhs : value - rhs;
    }
  }

  bool Term(double& value, int depth) {
    if (!Unary(value, depth)) return false;
    for (;;) {
      SkipBlanks();
      const wchar_t op = *p_;
      if (op != L'*' && op != L'/') return true;
      ++p_;
      double rhs = 0;
      if (!Unary(rhs, depth)) return false;
      if (op == L'*') {
        value *= rhs;
      } else {
        if (rhs == 0) return false;
        value /= rhs;
      }
      if (!std::isfinite(value)) return false;
    }
  }

  bool Unary(double& value, int depth) {
    if (depth > kMaxDepth) return false;
    SkipBlanks();
    if (*p_ == L'+' || *p_ == L'-') {
      const bool negate = *p_ == L'-';
      ++p_;
      if (!Unary(value, depth + 1)) return false;
      if (negate) value = -value;
      return true;
    }
    return Primary(value, depth);
  }

  bool Primary(double& value, int depth) {
    if (*p_ == L'(') {
      ++p_;
      if (!Expr(value, depth + 1)) return false;
      SkipBlanks();
      if (*p_ != L')') return false;
      ++p_;
      return true;
    }
    return Number(value);
  }

  bool Number(double& value) {
    const wchar_t* start = p_;
    int digits = 0;
    while (*p_ >= L'0' && *p_ <= L'9') { ++p_; ++digits; }
    if (*p_ == L'.') {
      ++p_;
      while (*p_ >= L'0' && *p_ <= L'9') { ++p_; ++digits; }
    }
    if (digits == 0) return false;
    // Every character is ASCII here, so narrowing is exact.
    char stack[64];
    std::string heap;
    const std::size_t length = static_cast<std::size_t>(p_ - start);
    char* text = stack;
    if (length > sizeof stack) {
      heap.resize(length);
      text = heap.data();
    }
    for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char>(start[i]);
    const auto result = std::from_chars(text, text + length, value);
    return result.ec == std::errc() && result.ptr == text + length;
  }

  const wchar_t* p_;
};

}  // namespace

double Calc(const CString& text) {
  double value = 0;
  if (!Evaluator(text.GetString()).Run(value)) return 0;
  return value == 0 ? 0.0 : value;  // no negative zero
}

}  // namespace ktcommon
