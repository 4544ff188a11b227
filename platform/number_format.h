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

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The decimal separator of the locale ('.' or ','). The Qt part of the platform
// sets it from the system locale at start-up; tests set it directly.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// Formats value with pattern and the current decimal separator.
std::string FormatNumber(double value, std::string_view pattern);

// The text form of a 32-bit float: rounded to 7 significant digits, without
// trailing zeros and without a separator when no decimal is left (0.1 -> "0.1",
// 3750 -> "3750", 1/3 -> "0.3333333"), with the locale's decimal separator.
std::string FormatSingle(float value);

// The text form of a 64-bit number: 15 significant digits, otherwise as FormatSingle.
std::string FormatDouble(double value);

// Conversion to a 16-bit integer: halves round to the even neighbour; a value
// out of range raises the Overflow run-time error.
int16_t ToInt16(double value);
// The same for a 32-bit integer.
int32_t ToInt32(double value);

}  // namespace platform
