// The .ulmo input file and the two older formats.
//
// Lines 2 and 3 (project, identification) are bytes in code page 1252, written
// and read as whole lines, so commas, quotes and leading blanks survive. Every
// other value is an item of the platform's sequential reader ("." whatever the
// locale; ".05" and "1E-03" read too). Integers round halves to the even
// neighbour and overflow out of their range.

#include "ulmeno/engine/plate_file.h"

#include <string_view>

#include "platform/number_format.h"
#include "platform/run_error.h"
#include "platform/text_file.h"
#include "shell/case_file.h"
#include "ulmeno/engine/plate_view.h"

namespace ulmeno {
namespace {

using platform::ErrorCode;
using platform::InputFile;
using platform::RunError;

constexpr int kCurrentVersion = 220;

bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

void SetCurrentFile(PlateState& s, const std::string& path) {
  s.run.currentFile = path;
  s.view->ShowCaption("ULMENO: " + path);
}

int16_t ReadInt16(InputFile& in) { return platform::ToInt16(in.ReadNumber()); }
float ReadReal(InputFile& in) { return platform::ToSingle(in.ReadNumber()); }

int16_t ReadMaterialRow(const PlateState& s, InputFile& in) { return shell::ReadMaterialRow(in, s.materials.matLast); }

// L, s, t, the stresses and the pressure: the last items of all three formats.
void ReadFieldAndLoads(InputFile& in, PlateCase& c) {
  c.a = ReadReal(in);
  c.b = ReadReal(in);
  c.t = ReadReal(in);
  c.sigx1 = ReadReal(in);
  c.sigx2 = ReadReal(in);
  c.sigy1 = ReadReal(in);
  c.sigy3 = ReadReal(in);
  c.tau = ReadReal(in);
  c.p = ReadReal(in);
}

}  // namespace

void SavePlateFile(PlateState& s, std::string& path) {
  // Only the extension of an imported file is replaced, never a folder name.
  if (EndsWith(path, ".ravo") || EndsWith(path, ".jund")) path.replace(path.size() - 5, 5, ".ulmo");

  const PlateCase& c = s.plate;
  platform::OutputFile out(path);
  out.WriteLine(std::to_string(kCurrentVersion));
  out.WriteLine(c.proj);
  out.WriteLine(c.ident);
  out.WriteLine(std::to_string(c.fykMatIndex));
  out.WriteLine(std::to_string(c.fyk));
  out.WriteLine(std::to_string(c.e));
  for (const float value : {c.gm, c.uf, c.a, c.b, c.t, c.sigx1, c.sigx2, c.sigy1, c.sigy3, c.tau, c.p}) {
    out.WriteLine(FormatFileReal(value));
  }
  out.Commit();
  SetCurrentFile(s, path);
}

void ReadPlateFile(PlateState& s, const std::string& path) {
  InputFile in(path);
  PlateCase c = s.plate;
  in.ReadLine();  // the version: any first line is accepted
  c.proj = in.ReadLine();
  c.ident = in.ReadLine();
  c.fykMatIndex = ReadMaterialRow(s, in);
  c.fyk = ReadInt16(in);
  c.e = platform::ToInt32(in.ReadNumber());
  c.gm = ReadReal(in);
  c.uf = ReadReal(in);
  ReadFieldAndLoads(in, c);
  s.plate = c;
  SetCurrentFile(s, path);
}

void ImportRavostFile(PlateState& s, const std::string& path) {
  InputFile in(path);
  PlateCase c = s.plate;
  shell::ReadOlderFileHead(in, s.materials.matLast, c);
  c.uf = ReadReal(in);
  in.ReadText();  // an item of the older program
  ReadFieldAndLoads(in, c);
  c.gm = 1.0f;
  s.plate = c;
}

void ImportJundraFile(PlateState& s, const std::string& path) {
  InputFile in(path);
  PlateCase c = s.plate;
  shell::ReadOlderFileHead(in, s.materials.matLast, c);
  c.gm = ReadReal(in);
  ReadFieldAndLoads(in, c);
  c.uf = 1.0f;
  s.plate = c;
}

}  // namespace ulmeno
