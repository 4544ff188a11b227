#pragma once
// Locale-tolerant conversion of an input text to a number: users type "." or
// "," as the decimal separator whatever the locale.

#include <cstdint>
#include <string>

namespace shell {

// 0 when the locale writes the number 1.1 formatted "0.0" as "1.1".
int16_t ProbeDecimalSeparator();

// The probe's verdict on the text that the locale's formatting gave for 1.1:
// an exact comparison with "1.1", 0 when equal, -1 or 1 otherwise.
int16_t DecimalProbeOf(const std::string& formattedOnePointOne);

// Converts text (rewritten in place with the separator replaced) to a single-
// precision number. With decimalProbe 0 it takes the leading number and never
// fails; otherwise a text that is not a number raises TypeMismatch (13).
// Either way a value beyond the range of a single raises Overflow (6).
float ParseNumber(std::string& text, int16_t decimalProbe);

// The same conversion in every locale for a text that must be a number as a
// whole (a cell of a batch file): "." or "," as the decimal separator, blanks
// and tabs around it ignored; anything else, an empty text included, raises
// TypeMismatch (13), a value beyond the range of a single Overflow (6).
float ParseWholeNumber(std::string& text);

}  // namespace shell
