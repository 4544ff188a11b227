/*
 * Converts between code page 1252 bytes and Unicode and decodes single UTF-8 sequences. Only bytes
 * 0x80-0x9F need the table; every other byte is the code point of the same number, in both
 * directions.
 */
#include "platform/code_page.h"

#include <array>

namespace platform {
namespace {

// Unicode of the bytes 0x80-0x9F; the unassigned bytes keep their own number.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

char32_t UnicodeOfCp1252(unsigned char byte) {
  return byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : static_cast<char32_t>(byte);
}

char Cp1252Of(char32_t character) {
  // The table search is linear: U+20AC is found at index 0 and gives byte 0x80; U+4E00 is absent
  // and gives '?'.
  if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) return static_cast<char>(character);
  for (size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == character) return static_cast<char>(0x80 + i);
  }
  return '?';
}

Utf8Sequence Utf8SequenceAt(std::string_view text, size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  size_t length = 0;
  char32_t character = 0;
  char32_t lowest = 0;
  // Lead bytes 0xC0, 0xC1 and above 0xF4 could only start overlong or out-of-range forms, so they,
  // ASCII and stray continuations return length 0.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, character = lead & 0x1F, lowest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, character = lead & 0x0F, lowest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, character = lead & 0x07, lowest = 0x10000;
  } else {
    return {};
  }
  if (at + length > text.size()) return {};
  for (size_t k = 1; k < length; ++k) {
    const auto byte = static_cast<unsigned char>(text[at + k]);
    if (!IsContinuation(byte)) return {};
    // Each continuation adds six bits: E2 82 AC builds 0x2, 0x82, then 0x20AC.
    character = character << 6 | (byte & 0x3F);
  }
  // Overlong forms, surrogates and values past the last character are no UTF-8.
  if (character < lowest || (character >= 0xD800 && character <= 0xDFFF) || character > 0x10FFFF) return {};
  return {character, length};
}

}  // namespace platform
