// Numbers in the input files: read in the invariant form whatever the locale,
// written with "." and as many digits as the value needs.

#include "shell/file_numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "platform/number_format.h"
#include "platform/run_error.h"
#include "platform/text_file.h"

namespace shell {

using platform::ErrorCode;
using platform::RunError;

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string_view TrimBlanksAndTabs(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A number item: optional sign, digits with at most one ".", optional exponent
// ("E" or "D", either case). Anything else (also "nan", "inf", "12mm") is a
// type mismatch; a value beyond the range of a double ("1E999") an overflow.
double ParseFileNumber(std::string_view item) {
  std::string text;
  size_t i = 0;
  if (i < item.size() && (item[i] == '+' || item[i] == '-')) {
    if (item[i] == '-') text += '-';
    ++i;
  }
  size_t digits = 0;
  for (; i < item.size() && IsDigit(item[i]); ++i, ++digits) text += item[i];
  if (i < item.size() && item[i] == '.') {
    text += '.';
    for (++i; i < item.size() && IsDigit(item[i]); ++i, ++digits) text += item[i];
  }
  if (digits == 0) throw RunError(ErrorCode::TypeMismatch);
  if (i < item.size() && (item[i] == 'E' || item[i] == 'e' || item[i] == 'D' || item[i] == 'd')) {
    text += 'e';
    ++i;
    if (i < item.size() && (item[i] == '+' || item[i] == '-')) {
      if (item[i] == '-') text += '-';
      ++i;
    }
    const size_t expStart = i;
    for (; i < item.size() && IsDigit(item[i]); ++i) text += item[i];
    if (i == expStart) throw RunError(ErrorCode::TypeMismatch);
  }
  if (i != item.size()) throw RunError(ErrorCode::TypeMismatch);
  double value = 0.0;
  // from_chars does not depend on the process's C locale, unlike strtod.
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec == std::errc::result_out_of_range) throw RunError(ErrorCode::Overflow);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
    throw RunError(ErrorCode::TypeMismatch);
  }
  return platform::CheckFinite(value);
}

// The general text form with `significant` digits and "." as the separator:
// fixed notation for decimal exponents from -4 to significant-1, otherwise
// d.dddE+xx; trailing zeros dropped; no "-0".
std::string FormatFileNumber(double value, int significant, bool leadingZero) {
  platform::RefuseNonFiniteToFormat(value);
  if (value == 0.0) return "0";
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value < 0 ? -value : value,
                                    std::chars_format::scientific, significant - 1);
  std::string digits;
  const char* p = buffer;
  for (; p != result.ptr && *p != 'e'; ++p) {
    if (*p != '.') digits += *p;
  }
  int exponent = 0;
  std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), result.ptr, exponent);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out = value < 0 ? "-" : "";
  const int count = static_cast<int>(digits.size());
  if (exponent < -4 || exponent >= significant) {
    out += digits[0];
    if (count > 1) out += "." + digits.substr(1);
    out += exponent < 0 ? "E-" : "E+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
  } else if (exponent < 0) {
    out += (leadingZero ? "0." : ".") + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  } else if (count <= exponent + 1) {
    out += digits + std::string(static_cast<size_t>(exponent + 1 - count), '0');
  } else {
    out += digits.substr(0, static_cast<size_t>(exponent + 1)) + "." +
           digits.substr(static_cast<size_t>(exponent + 1));
  }
  return out;
}

// True when the reader turns text into this float again.
static bool ReadsBackAs(const std::string& text, float value) {
  try {
    return platform::ToSingle(ParseFileNumber(text)) == value;
  } catch (const RunError&) {
    return false;  // beyond the float range, as a rounded-up maximum is
  }
}

// A float member: its 7 significant digits, as the program always wrote them,
// unless they read back as another float; then the fewest more digits that
// read back the same (9 nearly always do; 17 hold the value exactly).
std::string FormatFileSingle(float value, bool leadingZero) {
  for (int significant = 7; significant <= 9; ++significant) {
    std::string text = FormatFileNumber(static_cast<double>(value), significant, leadingZero);
    if (ReadsBackAs(text, value)) return text;
  }
  return FormatFileNumber(static_cast<double>(value), 17, leadingZero);
}

// A double member: 15 significant digits. A value that is exactly a float
// arrived in single precision (a typed field, a recommended buckling length, a
// table row) and is written as that float is: "600.1", not "600.099975585938",
// and "2776.0195", not "2776.01953125".
std::string FormatFileDouble(double value, bool leadingZero) {
  std::string text = FormatFileNumber(value, 15, leadingZero);
  if (ParseFileNumber(text) == value) return text;
  if (std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max()) &&
      static_cast<double>(static_cast<float>(value)) == value) {
    return FormatFileSingle(static_cast<float>(value), leadingZero);
  }
  return text;
}

// The item of a value line: up to a comma or the line end, blanks around it
// ignored, quotes removed.
std::string_view ValueItem(std::string_view line) {
  line = TrimBlanksAndTabs(line);
  if (!line.empty() && line.front() == '"') {
    line.remove_prefix(1);
    const size_t close = line.find('"');
    return TrimBlanksAndTabs(line.substr(0, close));
  }
  return TrimBlanksAndTabs(line.substr(0, line.find(',')));
}

double ReadValueLine(platform::InputFile& in) {
  const std::string line = in.ReadLine();
  const std::string_view item = ValueItem(line);
  try {
    return ParseFileNumber(item);
  } catch (const RunError& e) {
    if (e.code() != ErrorCode::TypeMismatch) throw;
    throw RunError(ErrorCode::TypeMismatch, RunError::DefaultMessage(ErrorCode::TypeMismatch) + ": " +
                                                (item.empty() ? std::string("an empty line") :
                                                                "\"" + std::string(item) + "\" is no number"));
  }
}

void RequireFileIndex(std::string_view what, int value, int first, int last) {
  if (value >= first && value <= last) return;
  throw RunError(ErrorCode::IndexOutOfRange, std::string(what) + " " + std::to_string(value) + " out of range " +
                                                 std::to_string(first) + " to " + std::to_string(last));
}

int16_t FileInt16(double value) {
  try {
    return platform::ToInt16(value);
  } catch (const RunError&) {
    throw RunError(ErrorCode::Overflow, FormatFileDouble(value) + " out of range -32768 to 32767");
  }
}

float FileSingle(double value) {
  try {
    return platform::ToSingle(value);
  } catch (const RunError&) {
    throw RunError(ErrorCode::Overflow, FormatFileDouble(value) + " beyond the range of a single-precision number");
  }
}

double FileDouble(double value) {
  const std::string text = FormatFileDouble(value);
  try {
    return ParseFileNumber(text);
  } catch (const RunError&) {
    throw RunError(ErrorCode::Overflow, text + " cannot be written so that it reads back");
  }
}

void RethrowAt(const RunError& error, std::string_view unit, size_t number) {
  throw RunError(error.code(), std::string(unit) + " " + std::to_string(number) + ": " + error.what());
}

}  // namespace shell
