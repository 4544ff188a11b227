// The .fesk input file and the two older formats.
//
// Lines 2 and 3 (project, identification) are bytes in code page 1252, written
// and read as whole lines, so commas, quotes and leading blanks survive. Every
// other value is an item of the platform's sequential reader ("." whatever the
// locale; ".05" and "1E-03" read too). Integers round halves to the even
// neighbour and overflow out of their range.

#include "feskari/engine/outstand_file.h"

#include <string_view>

#include "feskari/engine/outstand_view.h"
#include "platform/number_format.h"
#include "platform/run_error.h"
#include "platform/text_file.h"
#include "shell/case_file.h"

namespace feskari {
namespace {

using platform::InputFile;
using shell::FormatFileReal;

void SetCurrentFile(OutstandState& s, const std::string& path) { shell::SetCaseFile(s, "FESKARI: ", path); }

}  // namespace

void SaveOutstandFile(OutstandState& s, std::string& path) {
  // Only the extension of an imported file is replaced, never a folder name.
  shell::ReplaceOlderExtension(path, ".tova", ".bres", ".fesk");

  const OutstandCase& c = s.plate;
  platform::OutputFile out(path);
  shell::WriteCaseFileHead(out, c);
  for (const float value : {c.b, c.t, c.sigx1, c.sigx2}) out.WriteLine(FormatFileReal(value));
  out.Commit();
  SetCurrentFile(s, path);
}

void ReadOutstandFile(OutstandState& s, const std::string& path) {
  InputFile in(path);
  OutstandCase c = s.plate;
  shell::ReadCaseFileHead(in, s.materials.matLast, c);
  c.b = shell::ReadFileReal(in);
  c.t = shell::ReadFileReal(in);
  c.sigx1 = shell::ReadFileReal(in);
  c.sigx2 = shell::ReadFileReal(in);
  s.plate = c;
  SetCurrentFile(s, path);
}

void ImportTovalkFile(OutstandState& s, const std::string& path) {
  InputFile in(path);
  OutstandCase c = s.plate;
  shell::ReadOlderFileHead(in, s.materials.matLast, c);
  c.uf = shell::ReadFileReal(in);
  in.ReadText();  // an item of the older program
  c.a = shell::ReadFileReal(in);
  c.b = shell::ReadFileReal(in);
  c.t = shell::ReadFileReal(in);
  c.sigx1 = shell::ReadFileReal(in);
  c.gm = 1.0f;
  c.sigx2 = c.sigx1;
  s.plate = c;
}

void ImportBresimFile(OutstandState& s, const std::string& path) {
  InputFile in(path);
  OutstandCase c = s.plate;
  shell::ReadOlderFileHead(in, s.materials.matLast, c);
  c.gm = shell::ReadFileReal(in);
  c.b = shell::ReadFileReal(in);
  c.t = shell::ReadFileReal(in);
  c.sigx1 = shell::ReadFileReal(in);
  c.uf = 1.0f;
  c.sigx2 = c.sigx1;
  s.plate = c;
}

}  // namespace feskari
