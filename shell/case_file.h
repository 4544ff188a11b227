#pragma once
// Items that the plate programs' input files share: the text of a 32-bit real
// and the material row as a file gives it.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/number_format.h"
#include "platform/run_error.h"
#include "platform/text_file.h"

namespace shell {

// The version the plate programs write on the first line of their files.
inline constexpr int kCaseFileVersion = 220;

// A path ending in one of the older programs' extensions (first, else
// second) ends in own instead: the extension only, never a folder name.
void ReplaceOlderExtension(std::string& path, std::string_view first, std::string_view second, std::string_view own);

// A real item of a file, as a 32-bit float (Overflow beyond its range).
float ReadFileReal(platform::InputFile& in);

// The text of a 32-bit real in an input file: the shortest that reads back as
// the same float, "." as separator whatever the locale ("1.15", "-30", "1E-05").
std::string FormatFileReal(float value);

// A material row below the list that a file holds: an IndexOutOfRange whose
// text names the row and the list's rows, "Material row -3 out of range 0 to
// 17", so that the file commands can tell it apart from a file of another
// format.
class MaterialRowOutOfRange : public platform::RunError {
 public:
  MaterialRowOutOfRange(int16_t row, int16_t matLast);
};

// A material row read from a file: a negative row lies outside the list
// (MaterialRowOutOfRange); one above matLast reads as matLast, the
// user-defined row, so that the file's fy is kept.
int16_t ReadMaterialRow(platform::InputFile& in, int16_t matLast);

// The first five items of the older plate programs' files, into a case with
// the members proj, ident, fykMatIndex, fyk and e: the two names (text items),
// the material row, fy and E.
template <class Case>
void ReadOlderFileHead(platform::InputFile& in, int16_t matLast, Case& c) {
  c.proj = in.ReadText();
  c.ident = in.ReadText();
  c.fykMatIndex = ReadMaterialRow(in, matLast);
  c.fyk = platform::ToInt16(in.ReadNumber());
  c.e = platform::ToInt32(in.ReadNumber());
}

}  // namespace shell
