#pragma once
// Locale-tolerant conversion of an input text to a number: users type "." or
// "," as the decimal separator whatever the locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// The comma locale's conversion, in which a text must be a number as a whole:
// "." or "," as the decimal separator, blanks and tabs around it ignored;
// anything else, an empty text included, raises TypeMismatch (13), a value
// beyond the range of a single Overflow (6).
float ParseWholeNumber(std::string& text);

// A cell of a batch file, read alike in every locale by the point locale's
// rule: "." or "," as the decimal separator, blanks, tabs and line feeds
// ignored wherever they stand, the leading number taken ("10 MPa" reads 10,
// "1.2.3" 1.2), an empty cell read as 0 (a spreadsheet leaves a zero cell
// empty). Nothing for a text without a leading number ("abc", "x1"); a value
// beyond the range of a single raises Overflow (6).
std::optional<float> ParseLeadingNumber(std::string_view text);

}  // namespace shell
