#include "platform/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/run_error.h"

// Every formatting step starts from the decimal digits that the original
// runtime would print for the value: 15 significant digits for a 64-bit number,
// 7 for a 32-bit float (correctly rounded from the binary value). The pattern's
// rounding then works on those digits, halves away from zero, so that 1.005
// with "0.00" gives 1.01 and 2.5 with "0" gives 3, as the printed number suggests.

namespace platform {
namespace {

char g_separator = '.';
NonFiniteFormatHook g_nonFiniteHook = nullptr;

// A non-negative decimal number: digits d0 d1 d2 ... with d0 worth 10^(point-1).
// No digits at all is zero.
struct Decimal {
  char digits[24];
  int count = 0;
  int point = 0;
};

Decimal ToDecimal(double magnitude, int significant) {
  Decimal d;
  if (magnitude == 0.0) return d;
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, significant - 1);
  // buffer: d.ddddde[+-]xx, correctly rounded
  const char* p = buffer;
  for (; p != result.ptr && *p != 'e'; ++p) {
    if (*p != '.') d.digits[d.count++] = *p;
  }
  int exponent = 0;
  std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), result.ptr, exponent);
  d.point = exponent + 1;
  return d;
}

// Keeps the first `keep` digits (keep may be 0 or negative), rounding half away
// from zero; a carry out of the first digit moves the point.
void RoundToDigits(Decimal& d, int keep) {
  if (d.count == 0) return;
  if (keep < 0) {
    d.count = 0;
    return;
  }
  if (keep >= d.count) return;
  const bool up = d.digits[keep] >= '5';
  d.count = keep;
  if (!up) return;
  for (int i = keep - 1; i >= 0; --i) {
    if (d.digits[i] != '9') {
      ++d.digits[i];
      return;
    }
    d.digits[i] = '0';
  }
  // All kept digits were nines (or none were kept): a 1 in front, one place up.
  std::memmove(d.digits + 1, d.digits, static_cast<size_t>(d.count));
  d.digits[0] = '1';
  ++d.point;
  if (keep == 0) d.count = 1;
}

// The digit of place value 10^(point-1-index), zero outside the digits held.
char DigitAt(const Decimal& d, int index) {
  if (index < 0 || index >= d.count) return '0';
  return d.digits[index];
}

struct Pattern {
  int intDigits = 0;     // placeholders before the point ('0' and '#')
  int intZeros = 0;      // of which '0'
  bool hasPoint = false;
  int fracDigits = 0;    // placeholders after the point
  int fracZeros = 0;     // of which '0' (the leading ones always show)
  bool scientific = false;
  bool expAlwaysSign = false;  // "E+" writes + and -, "E-" only -
  char expLetter = 'E';
  int expDigits = 0;     // minimum exponent digits
};

Pattern ParsePattern(std::string_view text) {
  Pattern p;
  size_t i = 0;
  for (; i < text.size() && (text[i] == '0' || text[i] == '#'); ++i) {
    ++p.intDigits;
    if (text[i] == '0') ++p.intZeros;
  }
  if (i < text.size() && text[i] == '.') {
    p.hasPoint = true;
    for (++i; i < text.size() && (text[i] == '0' || text[i] == '#'); ++i) {
      ++p.fracDigits;
      if (text[i] == '0' && p.fracZeros == p.fracDigits - 1) ++p.fracZeros;
    }
  }
  if (i + 1 < text.size() && (text[i] == 'E' || text[i] == 'e') &&
      (text[i + 1] == '+' || text[i + 1] == '-')) {
    p.scientific = true;
    p.expLetter = text[i];
    p.expAlwaysSign = text[i + 1] == '+';
    for (i += 2; i < text.size() && (text[i] == '0' || text[i] == '#'); ++i) {
      if (text[i] == '0') ++p.expDigits;
    }
  }
  if (i != text.size() || (p.intDigits == 0 && p.fracDigits == 0)) {
    throw RunError(ErrorCode::InvalidCall, "Unsupported number format \"" + std::string(text) + "\"");
  }
  return p;
}

// Appends `zeros` zeros (none when zeros <= 0).
void AppendPadded(std::string& out, int zeros) {
  if (zeros > 0) out.append(static_cast<size_t>(zeros), '0');
}

// The separator and the fraction digits, without the trailing zeros of the
// optional ('#') places.
void AppendFraction(std::string& out, const Decimal& d, const Pattern& p, int first) {
  if (p.hasPoint) out += g_separator;
  int shown = p.fracDigits;
  while (shown > p.fracZeros && DigitAt(d, first + shown - 1) == '0') --shown;
  for (int i = 0; i < shown; ++i) out += DigitAt(d, first + i);
}

void AppendFixed(std::string& out, Decimal d, const Pattern& p) {
  RoundToDigits(d, d.point + p.fracDigits);
  const int whole = d.point > 0 ? d.point : 0;
  AppendPadded(out, p.intZeros - whole);
  for (int i = 0; i < whole; ++i) out += DigitAt(d, i);
  AppendFraction(out, d, p, d.point);
}

void AppendScientific(std::string& out, Decimal d, const Pattern& p) {
  const int intDigits = p.intDigits > 0 ? p.intDigits : 1;
  int exponent = 0;
  if (d.count > 0) {
    RoundToDigits(d, intDigits + p.fracDigits);
    exponent = d.point - intDigits;
    for (int i = 0; i < intDigits; ++i) out += DigitAt(d, i);
  } else {
    AppendPadded(out, p.intZeros > 0 ? p.intZeros : 1);
  }
  AppendFraction(out, d, p, intDigits);
  out += p.expLetter;
  if (exponent < 0) {
    out += '-';
  } else if (p.expAlwaysSign) {
    out += '+';
  }
  char digits[8];
  const auto end = std::to_chars(digits, digits + sizeof digits, exponent < 0 ? -exponent : exponent).ptr;
  AppendPadded(out, p.expDigits - static_cast<int>(end - digits));
  out.append(digits, end);
}

std::string FormatWithDigits(double value, std::string_view pattern, int significant) {
  const Pattern p = ParsePattern(pattern);
  RefuseNonFiniteToFormat(value);
  const Decimal d = ToDecimal(std::fabs(value), significant);
  std::string out;
  out.reserve(24);
  if (p.scientific) {
    AppendScientific(out, d, p);
  } else {
    AppendFixed(out, d, p);
  }
  // A negative value whose shown digits are all zeros reads as zero: "-0.00"
  // would promise a sign that no digit carries.
  if (value < 0.0) {
    const auto digits = std::string_view(out).substr(0, out.find(p.expLetter));
    if (std::any_of(digits.begin(), digits.end(), [](char c) { return c >= '1' && c <= '9'; })) {
      out.insert(out.begin(), '-');
    }
  }
  return out;
}

// The runtime's general text form ("%G"): fixed notation for decimal exponents
// from -5 to significant-1, otherwise d.dddE+xx; trailing zeros dropped.
std::string FormatGeneral(double value, int significant) {
  RefuseNonFiniteToFormat(value);
  if (value == 0.0) value = 0.0;  // no "-0"
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*G", significant, value);
  std::string out = buffer;
  for (char& c : out) {
    if (c == '.') c = g_separator;
  }
  return out;
}

// Whether a formatted number shows a digit other than 0 before its exponent.
bool ShowsNonZeroDigit(std::string_view text) {
  for (const char c : text) {
    if (c == 'E' || c == 'e') return false;
    if (c >= '1' && c <= '9') return true;
  }
  return false;
}

// The fewest significant digits, at most 7, that give value back (as a 32-bit
// float where value is one), in the runtime's text form.
std::string FewestDigits(double value) {
  constexpr int kMost = 7;
  const bool single = std::fabs(value) <= std::numeric_limits<float>::max() &&
                      static_cast<double>(static_cast<float>(value)) == value;
  for (int digits = 1; digits < kMost; ++digits) {
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1).ptr;
    double back = 0;
    std::from_chars(buffer, end, back);
    if (single ? static_cast<float>(back) == static_cast<float>(value) : back == value) {
      return FormatGeneral(value, digits);
    }
  }
  return FormatGeneral(value, kMost);
}

// Nearest integer, halves to the even neighbour; NaN and values beyond the
// type's range are an overflow.
double RoundHalfEven(double value, double low, double high) {
  if (std::isnan(value)) throw RunError(ErrorCode::Overflow);
  double r = std::floor(value);
  const double rest = value - r;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
  if (r < low || r > high) throw RunError(ErrorCode::Overflow);
  return r;
}

// A number of a text in fixed form, with more digits than kLongNumberDigits.
struct LongNumber {
  size_t start, length;
  double value;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// What counts as long besides numbers in fixed form of more than
// kLongNumberDigits digits.
enum class ExponentForms {
  NotLong,
  // A number in exponent form whose mantissa has more than two decimals, as
  // a value that its field refuses is shown as held ("1.401298E-45"): it can
  // be written shorter in the same form.
  LongWithMoreThanTwoDecimals,
};

// The long numbers of text, in their order. A number is a run of digits with
// at most one decimal separator among them, and the minus right before it; a
// run that is part of a word (C201) or of a longer run of separators is no
// number of its own, nor the mantissa of an exponent form (1.383E+7, and an
// exponent is never long), unless exponentForms counts such a form as long:
// then the form whole, its exponent with it.
std::vector<LongNumber> LongNumbers(std::string_view text, ExponentForms exponentForms = ExponentForms::NotLong) {
  const char separator = DecimalSeparator();
  std::vector<LongNumber> found;
  size_t i = 0;
  while (i < text.size()) {
    if (!IsDigit(text[i]) || (i > 0 && (IsDigit(text[i - 1]) || IsLetter(text[i - 1]) || text[i - 1] == separator))) {
      ++i;
      continue;
    }
    size_t end = i;
    int digits = 0;
    bool point = false;
    while (end < text.size()) {
      if (IsDigit(text[end])) {
        ++digits;
      } else if (text[end] == separator && !point && end + 1 < text.size() && IsDigit(text[end + 1])) {
        point = true;
      } else {
        break;
      }
      ++end;
    }
    // The number from i (with its minus) to numberEnd.
    const auto add = [&](size_t numberEnd) {
      const size_t start = i > 0 && text[i - 1] == '-' ? i - 1 : i;
      std::string read(text.substr(start, numberEnd - start));
      std::replace(read.begin(), read.end(), separator, '.');
      found.push_back({start, numberEnd - start, std::strtod(read.c_str(), nullptr)});
    };
    const bool exponent = end < text.size() && (text[end] == 'E' || text[end] == 'e');
    if (exponent && exponentForms == ExponentForms::LongWithMoreThanTwoDecimals) {
      const size_t at = text.substr(i, end - i).find(separator);
      const size_t decimals = at == std::string_view::npos ? 0 : end - i - at - 1;
      size_t formEnd = end + 1;
      if (formEnd < text.size() && (text[formEnd] == '+' || text[formEnd] == '-')) ++formEnd;
      const size_t exponentStart = formEnd;
      while (formEnd < text.size() && IsDigit(text[formEnd])) ++formEnd;
      if (decimals > 2 && formEnd > exponentStart) {
        add(formEnd);
        i = formEnd;
        continue;
      }
    }
    if (digits > kLongNumberDigits && !exponent) add(end);
    i = end;
  }
  return found;
}

// The text with the numbers given in exponent form with decimals mantissa decimals.
std::string InExponentForm(std::string_view text, std::vector<LongNumber> numbers, int decimals) {
  std::sort(numbers.begin(), numbers.end(), [](const LongNumber& a, const LongNumber& b) { return a.start > b.start; });
  std::string out(text);
  const char* pattern = decimals >= 2 ? "0.00E+0" : decimals == 1 ? "0.0E+0" : "0E+0";
  for (const LongNumber& n : numbers) out.replace(n.start, n.length, FormatNumber(n.value, pattern));
  return out;
}

}  // namespace

double RefuseNonFiniteToFormat(double value) {
  if (!std::isfinite(value) && g_nonFiniteHook != nullptr) g_nonFiniteHook(value);
  return CheckFinite(value);
}

void SetNonFiniteFormatHook(NonFiniteFormatHook hook) { g_nonFiniteHook = hook; }

char DecimalSeparator() { return g_separator; }
void SetDecimalSeparator(char separator) { g_separator = separator; }

std::string FormatNumber(double value, std::string_view pattern) {
  return FormatWithDigits(value, pattern, 15);
}

std::string FormatSingleNumber(float value, std::string_view pattern) {
  return FormatWithDigits(static_cast<double>(value), pattern, 7);
}

std::string FormatSingle(float value) { return FormatGeneral(static_cast<double>(value), 7); }

std::string FormatSingleDigits(double value) {
  // IEEE rounding: a finite value beyond the float range becomes infinity.
  const auto single = static_cast<float>(value);
  if (std::isinf(single) && std::isfinite(value)) return FormatGeneral(value, 7);
  return FormatSingle(single);
}

std::string FormatDouble(double value) { return FormatGeneral(value, 15); }

std::string FormatCauseValue(double value, std::string_view pattern) {
  std::string shown = FormatNumber(value, pattern);
  return value == 0.0 || ShowsNonZeroDigit(shown) ? shown : FewestDigits(value);
}

std::string FormatCauseSingleValue(float value, std::string_view pattern) {
  std::string shown = FormatSingleNumber(value, pattern);
  return value == 0.0f || ShowsNonZeroDigit(shown) ? shown : FewestDigits(value);
}

int16_t ToInt16(double value) {
  return static_cast<int16_t>(RoundHalfEven(value, std::numeric_limits<int16_t>::min(),
                                            std::numeric_limits<int16_t>::max()));
}

int32_t ToInt32(double value) {
  return static_cast<int32_t>(RoundHalfEven(value, std::numeric_limits<int32_t>::min(),
                                            std::numeric_limits<int32_t>::max()));
}

std::vector<std::string> ShorterNumberForms(std::string_view text) {
  std::vector<LongNumber> numbers = LongNumbers(text, ExponentForms::LongWithMoreThanTwoDecimals);
  std::stable_sort(numbers.begin(), numbers.end(),
                   [](const LongNumber& a, const LongNumber& b) { return a.length > b.length; });
  std::vector<std::string> forms;
  for (const int decimals : {2, 1, 0}) {
    for (size_t k = 1; k <= numbers.size(); ++k) {
      forms.push_back(InExponentForm(
          text, std::vector<LongNumber>(numbers.begin(), numbers.begin() + static_cast<long>(k)), decimals));
    }
  }
  return forms;
}

std::string FitLongNumbers(std::string_view text, const std::function<bool(std::string_view)>& fits) {
  std::string fitted(text);
  for (const std::string& shorter : ShorterNumberForms(text)) {
    if (fits(fitted)) break;
    fitted = shorter;
  }
  return fitted;
}

std::string LongNumbersInExponentForm(std::string_view text) { return InExponentForm(text, LongNumbers(text), 2); }

}  // namespace platform
