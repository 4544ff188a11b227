// Number parsing of the input fields and the batch readers.
//
// In a point locale the text's leading number is taken, as the runtime's Val
// reads it: blanks, tabs and line feeds are ignored wherever they stand, reading
// stops at the first character that does not fit, and a text without a leading
// number gives 0. In a comma locale the whole text must be a number written
// with "," as the decimal separator. Both accept "E" or "D" exponents and the
// "&H" (hexadecimal) and "&O" (octal) whole numbers. The value is returned in
// single precision: "0.03" gives 0.0299999993.

#include "shell/number_parsing.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <string_view>

#include "platform/number_format.h"
#include "platform/run_error.h"

namespace shell {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A number read from the front of a text.
struct Scanned {
  bool found = false;  // a number was read
  size_t end = 0;      // position after the last character that belongs to it
  double value = 0;
};

// "&H1F" or "&O17" at pos: a whole number of that radix (at least one digit).
Scanned ScanRadixNumber(std::string_view s, size_t pos) {
  Scanned r;
  if (pos + 1 >= s.size() || s[pos] != '&') return r;
  const char kind = s[pos + 1];
  int radix = 0;
  if (kind == 'H' || kind == 'h') radix = 16;
  if (kind == 'O' || kind == 'o') radix = 8;
  if (radix == 0) return r;
  size_t i = pos + 2;
  double value = 0;
  for (; i < s.size(); ++i) {
    const int d = HexDigitValue(s[i]);
    if (d < 0 || d >= radix) break;
    value = value * radix + d;
  }
  if (i == pos + 2) return r;
  r.found = true;
  r.end = i;
  r.value = value;
  return r;
}

// The decimal number at pos: optional sign, digits with at most one decimal
// separator, then an optional exponent ("E" or "D", optional sign, digits).
Scanned ScanDecimalNumber(std::string_view s, size_t pos, char separator) {
  Scanned r;
  std::string ascii;  // the number rewritten for from_chars
  size_t i = pos;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') ascii += '-';
    ++i;
  }
  // Order of magnitude of the mantissa, to tell overflow from underflow.
  long magnitude = 0;
  bool nonZeroSeen = false;
  size_t digits = 0;
  bool inFraction = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (IsDigit(c)) {
      ++digits;
      if (c != '0') nonZeroSeen = true;
      if (!inFraction && nonZeroSeen) ++magnitude;
      if (inFraction && !nonZeroSeen) --magnitude;
      ascii += c;
    } else if (c == separator && !inFraction) {
      inFraction = true;
      ascii += '.';
    } else {
      break;
    }
  }
  if (digits == 0) return r;
  r.found = true;
  r.end = i;

  long exponent = 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    size_t j = i + 1;
    bool negative = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
      negative = s[j] == '-';
      ++j;
    }
    const size_t firstDigit = j;
    for (; j < s.size() && IsDigit(s[j]); ++j) {
      if (exponent < 100000) exponent = exponent * 10 + (s[j] - '0');
    }
    if (j > firstDigit) {
      if (negative) exponent = -exponent;
      r.end = j;
      ascii += 'e';
      ascii += std::to_string(exponent);
    }
  }

  if (!nonZeroSeen) {
    r.value = 0;
    return r;
  }
  double value = 0;
  const auto [ptr, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  (void)ptr;
  if (ec == std::errc::result_out_of_range) {
    if (magnitude + exponent > 0) throw platform::RunError(platform::ErrorCode::Overflow);
    value = 0;  // too small for a double: underflows to zero
  }
  r.value = value;
  return r;
}

Scanned ScanNumber(std::string_view s, size_t pos, char separator) {
  const Scanned radix = ScanRadixNumber(s, pos);
  if (radix.found) return radix;
  return ScanDecimalNumber(s, pos, separator);
}

// The text without its blanks, tabs and line feeds, which the point locale's
// conversion ignores wherever they stand.
std::string Packed(std::string_view text) {
  std::string packed;
  packed.reserve(text.size());
  for (const char c : text) {
    if (c != ' ' && c != '\t' && c != '\n') packed += c;
  }
  return packed;
}

// The leading-number conversion of a point locale; never fails for want of a number.
double LeadingNumber(std::string_view text) {
  const Scanned r = ScanNumber(Packed(text), 0, '.');
  return r.found ? r.value : 0.0;
}

// The full conversion of a comma locale: the whole text, blanks around it
// aside, must be one number.
double WholeNumber(std::string_view text) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && (text[first] == ' ' || text[first] == '\t')) ++first;
  while (last > first && (text[last - 1] == ' ' || text[last - 1] == '\t')) --last;
  const std::string_view body = text.substr(first, last - first);
  const Scanned r = ScanNumber(body, 0, ',');
  if (!r.found || r.end != body.size()) {
    throw platform::RunError(platform::ErrorCode::TypeMismatch);
  }
  return r.value;
}

}  // namespace

int16_t DecimalProbeOf(const std::string& formattedOnePointOne) {
  const int order = formattedOnePointOne.compare("1.1");
  return static_cast<int16_t>(order == 0 ? 0 : (order < 0 ? -1 : 1));
}

int16_t ProbeDecimalSeparator() {
  return DecimalProbeOf(platform::FormatNumber(1.1, "0.0"));
}

float ParseNumber(std::string& text, int16_t decimalProbe) {
  text.erase(0, text.find_first_not_of(' ') == std::string::npos ? text.size()
                                                                  : text.find_first_not_of(' '));
  double value = 0;
  if (decimalProbe == 0) {
    std::replace(text.begin(), text.end(), ',', '.');
    value = LeadingNumber(text);
  } else {
    return ParseWholeNumber(text);
  }
  return platform::ToSingle(value);
}

float ParseWholeNumber(std::string& text) {
  std::replace(text.begin(), text.end(), '.', ',');
  return platform::ToSingle(WholeNumber(text));
}

std::optional<float> ParseLeadingNumber(std::string_view text) {
  std::string packed = Packed(text);
  if (packed.empty()) return 0.0f;
  std::replace(packed.begin(), packed.end(), ',', '.');
  const Scanned r = ScanNumber(packed, 0, '.');
  if (!r.found) return std::nullopt;
  return platform::ToSingle(r.value);
}

}  // namespace shell
