#pragma once
// Items that the plate programs' input files share: the text of a 32-bit real
// and the material row as a file gives it.

#include <cstdint>
#include <string>

#include "platform/number_format.h"
#include "platform/text_file.h"

namespace shell {

// The text of a 32-bit real in an input file: the shortest that reads back as
// the same float, "." as separator whatever the locale ("1.15", "-30", "1E-05").
std::string FormatFileReal(float value);

// A material row read from a file: a negative row lies outside the list
// (IndexOutOfRange); one above matLast reads as matLast, the user-defined row,
// so that the file's fy is kept.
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
