#pragma once
// Locale-tolerant conversion of an input text to a number: users type "." or
// "," as the decimal separator whatever the locale.

#include <cstdint>
#include <string>

namespace kiravel {

// 0 when the locale writes the number 1.1 formatted "0.0" as "1.1".
int16_t ProbeDecimalSeparator();

// Converts text (rewritten in place with the separator replaced) to a single-
// precision number. With decimalProbe 0 it takes the leading number and never
// fails; otherwise a text that is not a number raises TypeMismatch (13).
float ParseNumber(std::string& text, int16_t decimalProbe);

}  // namespace kiravel
