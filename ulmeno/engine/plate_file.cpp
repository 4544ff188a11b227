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
#include "shell/held_cells.h"
#include "shell/refused_input.h"
#include "ulmeno/engine/plate_view.h"

namespace ulmeno {
namespace {

using platform::InputFile;

void SetCurrentFile(PlateState& s, const std::string& path) { shell::SetCaseFile(s, kCaptionPrefix, path); }

// L, s, t, the stresses and the pressure: the last items of all three formats.
void ReadFieldAndLoads(InputFile& in, PlateCase& c) {
  c.a = shell::ReadFileReal(in);
  c.b = shell::ReadFileReal(in);
  c.t = shell::ReadFileReal(in);
  c.sigx1 = shell::ReadFileReal(in);
  c.sigx2 = shell::ReadFileReal(in);
  c.sigy1 = shell::ReadFileReal(in);
  c.sigy3 = shell::ReadFileReal(in);
  c.tau = shell::ReadFileReal(in);
  c.p = shell::ReadFileReal(in);
}

}  // namespace

std::string PlateCaseFileCannotHold(const PlateCase& c) {
  return shell::CaseFileCannotHoldCells(shell::HeldCells(shell::PlateCellsAsTheWindowNamesThem(c.heldCells)));
}

void SavePlateFile(PlateState& s, std::string& path) {
  // Only the extension of an imported file is replaced, never a folder name.
  shell::ReplaceOlderExtension(path, ".ravo", ".jund", ".ulmo");

  const PlateCase& c = s.plate;
  // A cell with no number would be held as a value the row did not give.
  if (const std::string why = PlateCaseFileCannotHold(c); !why.empty()) {
    throw platform::NamedCause(platform::ErrorCode::InvalidCall, why);
  }
  platform::OutputFile out(path);
  shell::WriteCaseFileHead(out, c);
  for (const float value : {c.a, c.b, c.t, c.sigx1, c.sigx2, c.sigy1, c.sigy3, c.tau, c.p}) {
    out.WriteLine(FormatFileReal(value));
  }
  out.Commit();
  SetCurrentFile(s, path);
}

void ReadPlateFile(PlateState& s, const std::string& path) {
  InputFile in(path);
  PlateCase c = s.plate;
  c.heldCells.Clear();
  shell::ReadCaseFileHead(in, s.materials.matLast, c);
  ReadFieldAndLoads(in, c);
  s.plate = c;
  SetCurrentFile(s, path);
}

void ImportRavostFile(PlateState& s, const std::string& path) {
  InputFile in(path);
  PlateCase c = s.plate;
  c.heldCells.Clear();
  shell::ReadOlderFileHead(in, s.materials.matLast, c);
  c.uf = shell::ReadFileReal(in);
  in.ReadText();  // an item of the older program
  ReadFieldAndLoads(in, c);
  c.gm = 1.0f;
  s.plate = c;
}

void ImportJundraFile(PlateState& s, const std::string& path) {
  InputFile in(path);
  PlateCase c = s.plate;
  c.heldCells.Clear();
  shell::ReadOlderFileHead(in, s.materials.matLast, c);
  c.gm = shell::ReadFileReal(in);
  ReadFieldAndLoads(in, c);
  c.uf = 1.0f;
  s.plate = c;
}

}  // namespace ulmeno
