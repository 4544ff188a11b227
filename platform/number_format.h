#pragma once
// Number formats of the original runtime, with the locale's decimal separator.
//
// Patterns: "0" a digit always written, "#" a digit written only when
// significant (an integer part longer than its placeholders is written whole),
// "." the decimal separator, written even when no decimal follows it ("0.##"
// of 355 gives "355."), "E+0" a signed exponent with at least as many digits as
// zeros follow it. The number is rounded to the last digit the pattern shows.
// Supported: "0", "#", "#0", "00", "#00", "#000", "0.0", "#0.0", "00.0", "0.00",
// "#0.00", "0.000", "0.##", "0.00E+0", "0.000E+0", "00.0E+0" and patterns of
// the same shape.

#include <concepts>
#include <functional>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The decimal separator of the locale ('.' or ','). The Qt part of the platform
// sets it from the system locale at start-up; tests set it directly.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// Formats value with pattern and the current decimal separator.
std::string FormatNumber(double value, std::string_view pattern);

// Rounding starts from the digits the runtime prints for the value (15
// significant digits for a 64-bit number, 7 for a 32-bit float), then rounds
// halves away from zero: 2.5 with "0" gives 3, 1.005 with "0.00" gives 1.01.
// A negative value whose digits shown are all zeros has no "-" (-0.001 with
// "0.00" gives 0.00). "#" alone of 0 gives the empty text.
// An unsupported pattern raises InvalidCall; NaN or infinity raises Overflow.
//
// A 32-bit float is formatted from its own 7 digits, so that a typed 1.155
// shows 1.16 with "0.00"; the overload below picks this for float arguments.
std::string FormatSingleNumber(float value, std::string_view pattern);
template <typename T>
  requires std::same_as<T, float>
std::string FormatNumber(T value, std::string_view pattern) {
  return FormatSingleNumber(value, pattern);
}

// A value as a message names it (the cause of a check that could not be
// made): formatted with pattern, unless the pattern would show a value that
// is not zero as zero ("0.00" of 1E-45, "0.0" of -0.04): then in the fewest
// significant digits, at most 7, that give the value back as held (as a
// 32-bit float where it is one), in the text form of FormatSingle ("1E-45",
// "-0.04"), so that the message never calls a value zero that is not.
std::string FormatCauseValue(double value, std::string_view pattern);
std::string FormatCauseSingleValue(float value, std::string_view pattern);
template <typename T>
  requires std::same_as<T, float>
std::string FormatCauseValue(T value, std::string_view pattern) {
  return FormatCauseSingleValue(value, pattern);
}

// The text form of a 32-bit float: rounded to 7 significant digits, without
// trailing zeros and without a separator when no decimal is left (0.1 -> "0.1",
// 3750 -> "3750", 1/3 -> "0.3333333"), with the locale's decimal separator;
// below 1E-04 and from 1E+07 on in exponent form (1E-05, 1.234568E+07).
std::string FormatSingle(float value);

// A 64-bit number in the text form of a 32-bit float (a span a file holds as
// a float but a correction made the sum of two): as FormatSingle of the float
// it rounds to; one beyond every float (3.4E38 + 3.4E38) keeps its own 7
// significant digits (6.8E+38) instead of turning into an infinity.
std::string FormatSingleDigits(double value);

// The text form of a 64-bit number: 15 significant digits (exponent form from
// 1E+15 on), otherwise as FormatSingle.
std::string FormatDouble(double value);

// Every formatter, of the screen and of the files, refuses a NaN or an
// infinity with Overflow through this check. A value that reaches it is a
// fault of the code that computed it (a result must never be one): the test
// seam lets the fuzz targets see it before the refusal hides it as a handled
// failure. A null hook ends it.
double RefuseNonFiniteToFormat(double value);
using NonFiniteFormatHook = void (*)(double value);
void SetNonFiniteFormatHook(NonFiniteFormatHook hook);

// A number of a text in its fixed form (a minus, digits, the decimal
// separator and digits) counts as long with more digits than this: no value
// of a real member has as many, only absurd input (a stress of 3E38).
inline constexpr int kLongNumberDigits = 9;

// The forms of text with its long numbers in exponent form, from the fewest
// to the most changed: the longest number, then the two longest and so on
// with two mantissa decimals ("-3.00E+38"), then the same with one and with
// none. A number in exponent form with more than two mantissa decimals (a
// value held as its field refuses it, "1.401298E-45") counts as long too
// ("1.40E-45"). None where text has no long number.
std::vector<std::string> ShorterNumberForms(std::string_view text);

// text where fits takes it, else the first of its shorter forms that fits
// takes (the most changed where none is taken). Every other character stays
// as it is.
std::string FitLongNumbers(std::string_view text, const std::function<bool(std::string_view)>& fits);

// The long numbers of text, all of them, in exponent form with two mantissa
// decimals.
std::string LongNumbersInExponentForm(std::string_view text);

// Conversion to a 16-bit integer: halves round to the even neighbour; a value
// out of range, and NaN, raise the Overflow run-time error.
int16_t ToInt16(double value);
// The same for a 32-bit integer.
int32_t ToInt32(double value);

}  // namespace platform
