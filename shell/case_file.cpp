/*
 * Reads and writes case-file values: a single written as its shortest text with an upper-case
 * exponent, a file extension swapped for the program's own, and singles and material rows read
 * back.
 */
#include "shell/case_file.h"

#include <charconv>

#include "platform/number_format.h"
#include "platform/run_error.h"

namespace shell {

std::string FormatFileReal(float value) {
  platform::RefuseNonFiniteToFormat(value);
  // Any zero, even negative, is written "0", never "-0".
  if (value == 0) return "0";
  char buffer[32];
  // Shortest text that reads back to the same single: 2.1E11 gives "2.1e+11", written "2.1E+11".
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  for (char& c : text) {
    if (c == 'e') c = 'E';
  }
  return text;
}

void ReplaceOlderExtension(std::string& path, std::string_view first, std::string_view second, std::string_view own) {
  // The first suffix that matches is replaced; a path ending in neither stays unchanged.
  for (const std::string_view old : {first, second}) {
    if (path.size() >= old.size() && std::string_view(path).substr(path.size() - old.size()) == old) {
      path.replace(path.size() - old.size(), old.size(), own);
      return;
    }
  }
}

float ReadFileReal(platform::InputFile& in) { return platform::ToSingle(in.ReadNumber()); }

MaterialRowOutOfRange::MaterialRowOutOfRange(int16_t row, int16_t matLast)
    : platform::RunError(platform::ErrorCode::IndexOutOfRange, "Material row " + std::to_string(row) +
                                                                   " out of range 0 to " + std::to_string(matLast)) {}

int16_t ReadMaterialRow(platform::InputFile& in, int16_t matLast) {
  const int16_t row = platform::ToInt16(in.ReadNumber());
  if (row < 0) throw MaterialRowOutOfRange(row, matLast);
  // Rows above matLast are clamped: row 7 with matLast 5 reads as 5.
  return row > matLast ? matLast : row;
}

}  // namespace shell
