#pragma once
// What the plate programs' input files share: the text of a 32-bit real, the
// material row as a file gives it, the lines that open the programs' own
// files and the items that open the older programs' files, and the
// New-file case.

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

// Lines 1 to 8 of the plate programs' own files, for a case with the members
// proj, ident, fykMatIndex, fyk, e, gm and uf: the version, the two names
// (whole lines), the material row, fy, E, the material factor and the
// allowable usage factor.
template <class Case>
void WriteCaseFileHead(platform::OutputFile& out, const Case& c) {
  out.WriteLine(std::to_string(kCaseFileVersion));
  out.WriteLine(c.proj);
  out.WriteLine(c.ident);
  out.WriteLine(std::to_string(c.fykMatIndex));
  out.WriteLine(std::to_string(c.fyk));
  out.WriteLine(std::to_string(c.e));
  out.WriteLine(FormatFileReal(c.gm));
  out.WriteLine(FormatFileReal(c.uf));
}
template <class Case>
void ReadCaseFileHead(platform::InputFile& in, int16_t matLast, Case& c) {
  in.ReadLine();  // the version: any first line is accepted
  c.proj = in.ReadLine();
  c.ident = in.ReadLine();
  c.fykMatIndex = ReadMaterialRow(in, matLast);
  c.fyk = platform::ToInt16(in.ReadNumber());
  c.e = platform::ToInt32(in.ReadNumber());
  c.gm = ReadFileReal(in);
  c.uf = ReadFileReal(in);
}

// The file a case was read from or written to: the current file, and the
// caption the prefix ("ULMENO: ") followed by the path, shown by the view.
template <class State>
void SetCaseFile(State& s, const std::string& captionPrefix, const std::string& path) {
  s.run.currentFile = path;
  s.view->ShowCaption(captionPrefix + path);
}

// What File > New gives both plate programs, for a state with the case plate
// and the run state run: the names, material row 2, E 210000, gm 1.15, UF
// 1.0, L 2000, t 10, SigxA = SigxB = -30, no file, the check box cleared,
// the brand colour and the report's font size and line width. The width s
// and the program's other members are the program's own.
template <class State>
void SetPlateNewFileDefaults(State& s) {
  auto& c = s.plate;
  s.run.brandColour = 0x005598;  // red 0, green 85, blue 152
  s.run.currentFile = "New File";
  c.proj = "Project";
  c.ident = "Test";
  s.run.bucklingCheck = 0;
  c.fykMatIndex = 2;
  c.e = 210000;
  c.gm = 1.15f;
  c.uf = 1.0f;
  c.a = 2000;
  c.t = 10;
  c.sigx1 = -30;
  c.sigx2 = -30;
  s.run.printFontSize = 11;
  s.run.reportLineWidth = 4;
  s.run.lastCalculation.NewCase();
}

}  // namespace shell
