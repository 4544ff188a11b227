// The panel input file (.kirv) and the imports of the older panel programs'
// files (.huxt, .zemli).
//
// A .kirv file is one value per line, the version number first. Value lines
// are written with "." whatever the locale: a 16-bit member as a whole number,
// a float member with 7 significant digits, a double member with up to 15 (7
// when 15 cannot hold it and it holds a float's value), trailing zeros dropped
// ("%G" form: 0.05, 210000, 1E-05). A float that 7 digits cannot hold gets the few more digits it needs,
// so that a saved case reads back unchanged. The older formats are items
// separated by commas or line ends, texts possibly quoted.
//
// Every reader works on a copy of the case and the stiffener and stores them
// only when the whole file has been read and checked, so a failure leaves the
// case as it was. A reader refuses only what no member can hold, and names
// the value and why: an index that the file holds (material row, profile
// type, table row, support condition) outside its table, IndexOutOfRange
// ("Angle table row 999 out of range 0 to 41"); a value that is no number,
// TypeMismatch; one that does not fit its member, Overflow; a file that ends
// early, InputPastEndOfFile; a missing file, FileNotFound. A case that reads
// but cannot be calculated (a built-up web of 0) opens: its calculation shows
// the failure.

#include "kiravel/engine/panel_file.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

#include "kiravel/engine/panel_engine.h"
#include "kiravel/engine/panel_view.h"
#include "platform/number_format.h"
#include "platform/run_error.h"
#include "platform/text_file.h"
#include "shell/file_numbers.h"
#include "shell/held_cells.h"
#include "shell/refused_input.h"

namespace kiravel {
namespace {

using platform::ErrorCode;
using platform::RunError;

constexpr int16_t kCurrentVersion = 220;

using shell::FormatFileDouble;
using shell::FormatFileSingle;
using shell::ParseFileNumber;
using shell::TrimBlanksAndTabs;

// ---------------------------------------------------------------------------
// The members a file line or item goes to

// A copy of what the readers write, stored in the state only after success.
struct Record {
  PanelCase c;
  StiffenerProfile p;
};

// The case and the stiffener that a reader starts from. A file holds a
// stiffener of its type: nothing of a batch row's profile that no table
// gives reaches the case read.
Record StartRecord(const PanelState& s) {
  Record r{s.panel, s.stiffener};
  r.c.stiffenerNotFound.clear();
  r.c.heldCells.Clear();
  r.c.lkcAwaitsRecommended = false;
  return r;
}

struct Skipped {};

using Slot = std::variant<Skipped, std::string PanelCase::*, int16_t PanelCase::*, float PanelCase::*,
                          double PanelCase::*, double StiffenerProfile::*>;

// Converts a number read from a file to the member's type: a 16-bit member
// rounds halves to even and overflows outside its range, a float member
// overflows beyond the float range, a double member is held as the file will
// hold it.
void StoreNumber(Record& r, const Slot& slot, double value) {
  if (auto m = std::get_if<int16_t PanelCase::*>(&slot)) {
    r.c.*(*m) = shell::FileInt16(value);
  } else if (auto f = std::get_if<float PanelCase::*>(&slot)) {
    r.c.*(*f) = shell::FileSingle(value);
  } else if (auto d = std::get_if<double PanelCase::*>(&slot)) {
    r.c.*(*d) = shell::FileDouble(value);
  } else if (auto sp = std::get_if<double StiffenerProfile::*>(&slot)) {
    r.p.*(*sp) = shell::FileDouble(value);
  }
}

// ---------------------------------------------------------------------------
// Layout of the .kirv file

// When a line is present in a file of a given version.
enum class Since { Always, After190, From150, After169 };

bool Present(Since since, double version) {
  switch (since) {
    case Since::Always: return true;
    case Since::After190: return version > 190;
    case Since::From150: return version >= 150;
    case Since::After169: return version > 169;
  }
  return true;
}

struct FileLine {
  Slot slot;
  Since since = Since::Always;
};

// Lines 2 to 49 of version 220 (line 1 is the version). A line that an older
// version lacks reads as 0.
const std::vector<FileLine>& KirvLayout() {
  static const std::vector<FileLine> layout = {
      {&PanelCase::proj},                                       // 2
      {&PanelCase::ident},                                      // 3
      {&PanelCase::fypMatIndex},                                // 4
      {&PanelCase::fysMatIndex},                                // 5
      {&PanelCase::supportCondition},                           // 6
      {&PanelCase::contUserValues},                             // 7
      {&PanelCase::snipedUserValues},                           // 8
      {&PanelCase::optimizeZstar},                              // 9
      {&PanelCase::stiffenerType},                              // 10
      {&PanelCase::stiffenerBfRow},                             // 11
      {&PanelCase::stiffenerLRow},                              // 12
      {&PanelCase::stiffenerTRow},                              // 13
      {&PanelCase::stiffenerFbRow},                             // 14
      {&PanelCase::stiffnessControl, Since::After190},          // 15
      {&PanelCase::webStiffenerDirection, Since::After190},     // 16
      {&PanelCase::gm},                                         // 17
      {&PanelCase::ufa},                                        // 18
      {&PanelCase::fyp},                                        // 19
      {&PanelCase::fys},                                        // 20
      {&PanelCase::e},                                          // 21
      {&PanelCase::s1},                                         // 22
      {&PanelCase::s2},                                         // 23
      {&PanelCase::l},                                          // 24
      {&PanelCase::lks},                                        // 25
      {&PanelCase::lkc},                                        // 26
      {&PanelCase::lt},                                         // 27
      {&PanelCase::lg},                                         // 28
      {&PanelCase::t},                                          // 29
      {&PanelCase::sigx1},                                      // 30
      {&PanelCase::sigx2},                                      // 31
      {&PanelCase::sigy1},                                      // 32
      {&PanelCase::sigy3},                                      // 33
      {&PanelCase::tau1},                                       // 34
      {&PanelCase::p1},                                         // 35
      {&StiffenerProfile::As},                                  // 36
      {&StiffenerProfile::H},                                   // 37
      {&StiffenerProfile::B},                                   // 38
      {&StiffenerProfile::tw},                                  // 39
      {&StiffenerProfile::tf},                                  // 40
      {&StiffenerProfile::r},                                   // 41
      {&StiffenerProfile::c},                                   // 42
      {&StiffenerProfile::a, Since::After190},                  // 43
      {&PanelCase::mcs},                                        // 44
      {&PanelCase::msf},                                        // 45
      {&PanelCase::mcf},                                        // 46
      {&PanelCase::plateFixation, Since::From150},              // 47
      {&PanelCase::safetyFormat, Since::From150},               // 48
      {&PanelCase::considerShear, Since::After169},             // 49
  };
  return layout;
}

std::string LineText(const Record& r, const Slot& slot) {
  if (auto text = std::get_if<std::string PanelCase::*>(&slot)) return r.c.*(*text);
  if (auto m = std::get_if<int16_t PanelCase::*>(&slot)) return std::to_string(r.c.*(*m));
  if (auto f = std::get_if<float PanelCase::*>(&slot)) return FormatFileSingle(r.c.*(*f));
  if (auto d = std::get_if<double PanelCase::*>(&slot)) return FormatFileDouble(r.c.*(*d));
  if (auto sp = std::get_if<double StiffenerProfile::*>(&slot)) return FormatFileDouble(r.p.*(*sp));
  return std::string();
}

using shell::ReadValueLine;

// ---------------------------------------------------------------------------
// Steps shared by the readers

using shell::RequireFileIndex;

// Every index that a file brings is checked before a list, a table or a switch
// over the type uses it.
void CheckIndexes(const PanelState& s, const PanelCase& c) {
  RequireFileIndex("Plate material row", c.fypMatIndex, 0, s.materials.matLast[0]);
  RequireFileIndex("Stiffener material row", c.fysMatIndex, 0, s.materials.matLast[1]);
  RequireFileIndex("Stiffener type", c.stiffenerType, section::LTable, section::IBuiltUp);
  RequireFileIndex("Support condition", c.supportCondition, Continuous, Sniped);
  RequireFileIndex("Angle table row", c.stiffenerLRow, 0, s.tables.lprofLast);
  RequireFileIndex("Tee table row", c.stiffenerTRow, 0, s.tables.tprofLast);
  RequireFileIndex("Flat-bar table row", c.stiffenerFbRow, 0, s.tables.fprofLast);
  RequireFileIndex("Bulb-flat table row", c.stiffenerBfRow, 0, s.tables.bfprofLast);
}

// A table value equals a dimension of the file when the dimension, rounded to
// single precision as the table holds its values, is that value; so "8.3" and
// the longer text of the same float both find the row.
bool SameDimension(float tableValue, double fileValue) {
  return static_cast<float>(fileValue) == tableValue;
}

// The table row of a table profile is found again by its dimensions; the last
// equal row wins, and without an equal row the file's row number stays.
void LookUpTableRow(const PanelState& s, Record& r) {
  PanelCase& c = r.c;
  const StiffenerProfile& p = r.p;
  const ProfileTables& t = s.tables;
  switch (c.stiffenerType) {
    case section::LTable:
      for (int16_t i = 0; i <= t.lprofLast; ++i) {
        const section::AngleRow& row = t.lprof[static_cast<size_t>(i)];
        if (SameDimension(row.h, p.H) && SameDimension(row.b, p.B) && SameDimension(row.tw, p.tw)) {
          c.stiffenerLRow = i;
        }
      }
      break;
    case section::TTable:
      for (int16_t i = 0; i <= t.tprofLast; ++i) {
        const section::TeeRow& row = t.tprof[static_cast<size_t>(i)];
        if (SameDimension(row.h, p.H) && SameDimension(row.b, p.B) && SameDimension(row.tw, p.tw) &&
            SameDimension(row.tf, p.tf)) {
          c.stiffenerTRow = i;
        }
      }
      break;
    case section::FlatbarTable:
      for (int16_t i = 0; i <= t.fprofLast; ++i) {
        const section::FlatBarRow& row = t.fprof[static_cast<size_t>(i)];
        if (SameDimension(row.h, p.H) && SameDimension(row.t, p.tw)) c.stiffenerFbRow = i;
      }
      break;
    case section::BulbFlat:
      for (int16_t i = 0; i <= t.bfprofLast; ++i) {
        const section::BulbFlatRow& row = t.bfprof[static_cast<size_t>(i)];
        if (SameDimension(row.h, p.H) && SameDimension(row.tw, p.tw)) c.stiffenerBfRow = i;
      }
      break;
    default:
      break;
  }
}

// The typed dimensions of a built-up profile come from the file's dimensions;
// the member that the type holds in single precision is rounded to it.
void TakeBuiltUpDimensions(Record& r) {
  PanelCase& c = r.c;
  const StiffenerProfile& p = r.p;
  auto single = [](double v) { return static_cast<double>(shell::FileSingle(v)); };
  switch (c.stiffenerType) {
    case section::LBuiltUp:
      c.stiffenerLbDims.H = p.H;
      c.stiffenerLbDims.B = p.B;
      c.stiffenerLbDims.tw = p.tw;
      c.stiffenerLbDims.tf = p.tf;
      c.stiffenerLbDims.a = single(p.a);
      break;
    case section::TBuiltUp:
      c.stiffenerTbDims.H = p.H;
      c.stiffenerTbDims.B = p.B;
      c.stiffenerTbDims.tw = p.tw;
      c.stiffenerTbDims.tf = single(p.tf);
      break;
    case section::FlatbarBuiltUp:
      c.stiffenerFbDims.H = p.H;
      c.stiffenerFbDims.tw = single(p.tw);
      break;
    case section::Rhs:
      c.stiffenerRhsDims.H = p.H;
      c.stiffenerRhsDims.B = p.B;
      c.stiffenerRhsDims.tw = single(p.tw);
      break;
    case section::Trapez:
      c.stiffenerUspDims.H = p.H;
      c.stiffenerUspDims.B = p.B;
      c.stiffenerUspDims.a = p.c;
      c.stiffenerUspDims.tw = single(p.tw);
      break;
    case section::IBuiltUp:
      c.stiffenerIbDims.H = p.H;
      c.stiffenerIbDims.B = p.B;
      c.stiffenerIbDims.tw = p.tw;
      c.stiffenerIbDims.tf = single(p.tf);
      break;
    default:
      break;
  }
}

void SetCurrentFile(PanelState& s, const std::string& path) {
  s.run.currentFile = path;
  s.view->ShowCaption(kCaptionPrefix + path);
}

// Replaces every occurrence of from in text by to.
bool ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  bool replaced = false;
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
    replaced = true;
  }
  return replaced;
}

// A case that opens must also save and open again: a value whose written
// form no double holds (the largest doubles, rounded up to 15 digits) is
// refused with Overflow.
void RefuseWhatCannotBeSavedAgain(const Record& r) {
  for (const FileLine& line : KirvLayout()) {
    if (std::holds_alternative<std::string PanelCase::*>(line.slot)) continue;
    const std::string text = LineText(r, line.slot);
    try {
      ParseFileNumber(text);
    } catch (const RunError&) {
      throw RunError(ErrorCode::Overflow, text + " cannot be written so that it reads back");
    }
  }
}

// ---------------------------------------------------------------------------
// The older formats

// Reads the items of an older file in order. A skipped item is read as a text
// and thrown away; an empty number item (two commas) reads 0.
void ReadItems(platform::InputFile& in, Record& r, const std::vector<Slot>& items, size_t negateAfter) {
  for (size_t i = 0; i < items.size(); ++i) {
    const Slot& slot = items[i];
    try {
      const std::string item = in.ReadText();
      if (auto text = std::get_if<std::string PanelCase::*>(&slot)) {
        r.c.*(*text) = item;
      } else if (!std::holds_alternative<Skipped>(slot)) {
        const std::string_view number = TrimBlanksAndTabs(item);
        StoreNumber(r, slot, number.empty() ? 0.0 : ParseFileNumber(number));
      }
    } catch (const RunError& e) {
      shell::RethrowAt(e, "Item", i + 1);
    }
    // The older programs count the pressure positive on the stiffener side.
    if (i + 1 == negateAfter) r.c.p1 = -r.c.p1;
  }
}

const std::vector<Slot>& HuxtaneItems() {
  static const std::vector<Slot> items = {
      &PanelCase::proj,              // 1
      &PanelCase::ident,             // 2
      &PanelCase::fypMatIndex,       // 3
      &PanelCase::fysMatIndex,       // 4
      Skipped{},                     // 5
      &PanelCase::supportCondition,  // 6
      &PanelCase::contUserValues,    // 7
      &PanelCase::snipedUserValues,  // 8
      Skipped{},                     // 9
      &PanelCase::stiffenerType,     // 10
      &PanelCase::stiffenerBfRow,    // 11
      &PanelCase::stiffenerLRow,     // 12
      &PanelCase::stiffenerTRow,     // 13
      &PanelCase::stiffenerFbRow,    // 14
      &PanelCase::ufa,               // 15
      &PanelCase::fyp,               // 16
      &PanelCase::fys,               // 17
      &PanelCase::e,                 // 18
      &PanelCase::l,                 // 19
      &PanelCase::s1,                // 20
      &PanelCase::s2,                // 21
      &PanelCase::lt,                // 22
      Skipped{},                     // 23
      Skipped{},                     // 24
      &PanelCase::lg,                // 25
      &PanelCase::t,                 // 26
      &PanelCase::sigx1,             // 27
      &PanelCase::sigx2,             // 28
      &PanelCase::sigy1,             // 29
      &PanelCase::sigy3,             // 30
      &PanelCase::tau1,              // 31
      &PanelCase::p1,                // 32
      &StiffenerProfile::As,         // 33
      &StiffenerProfile::H,          // 34
      &StiffenerProfile::B,          // 35
      &StiffenerProfile::tw,         // 36
      &StiffenerProfile::tf,         // 37
      &StiffenerProfile::c,          // 38
      Skipped{},                     // 39
      Skipped{},                     // 40
      &PanelCase::lkc,               // 41, a factor of the span
      Skipped{},                     // 42
      &PanelCase::mcf,               // 43
      &PanelCase::mcs,               // 44
      &PanelCase::msf,               // 45
      &PanelCase::lks,               // 46, a factor of the span
  };
  return items;
}
constexpr size_t kHuxtanePressureItem = 32;

const std::vector<Slot>& ZemliItems() {
  static const std::vector<Slot> items = {
      &PanelCase::proj,              // 1
      &PanelCase::ident,             // 2
      &PanelCase::fypMatIndex,       // 3
      &PanelCase::fysMatIndex,       // 4
      &PanelCase::supportCondition,  // 5
      &PanelCase::contUserValues,    // 6
      &PanelCase::snipedUserValues,  // 7
      &PanelCase::optimizeZstar,     // 8
      Skipped{},                     // 9
      &PanelCase::stiffenerType,     // 10
      &PanelCase::stiffenerBfRow,    // 11
      &PanelCase::stiffenerLRow,     // 12
      &PanelCase::stiffenerTRow,     // 13
      &PanelCase::stiffenerFbRow,    // 14
      &PanelCase::gm,                // 15
      &PanelCase::fyp,               // 16
      &PanelCase::fys,               // 17
      &PanelCase::e,                 // 18
      &PanelCase::s1,                // 19
      &PanelCase::s2,                // 20
      Skipped{},                     // 21
      Skipped{},                     // 22
      &PanelCase::l,                 // 23
      &PanelCase::lks,               // 24
      &PanelCase::lkc,               // 25
      &PanelCase::lt,                // 26
      &PanelCase::lg,                // 27
      &PanelCase::t,                 // 28
      &PanelCase::sigx1,             // 29
      &PanelCase::sigx2,             // 30
      &PanelCase::sigy1,             // 31
      &PanelCase::sigy3,             // 32
      &PanelCase::tau1,              // 33
      &PanelCase::p1,                // 34
      &StiffenerProfile::As,         // 35
      &StiffenerProfile::H,          // 36
      &StiffenerProfile::B,          // 37
      &StiffenerProfile::tw,         // 38
      &StiffenerProfile::tf,         // 39
      &StiffenerProfile::r,          // 40
      &StiffenerProfile::c,          // 41
      &PanelCase::mcs,               // 42
      &PanelCase::msf,               // 43
      &PanelCase::mcf,               // 44
  };
  return items;
}
constexpr size_t kZemliPressureItem = 34;

}  // namespace

std::string CaseFileCannotHoldText(const PanelCase& c) {
  // The held cells first, as the calculation names them: an L whose
  // dimension holds no number is in no table too.
  if (const std::string cells = shell::CaseFileCannotHoldCells(c.heldCells); !cells.empty()) return cells;
  if (!c.stiffenerNotFound.empty()) return shell::CaseFileCannotHoldProfile("stiffener", c.stiffenerNotFound);
  if (c.lkcAwaitsRecommended) {
    // Its box takes no typing till then: the advice is what the user can do.
    return "Nothing was saved: the typed buckling length Lk has no value yet: it starts from the recommended "
           "length, which the case gets when it is first calculated. Mend what the result list names, or choose "
           "the recommended values (Yes), then save.";
  }
  return {};
}

void SavePanelFile(PanelState& s, std::string& path) {
  std::string target = path;
  if (!ReplaceAll(target, ".huxt", ".kirv")) ReplaceAll(target, ".zemli", ".kirv");
  path = target;

  // The file has no line for a profile that no table or code gives (written
  // as the stiffener type of the row, it would open as another profile), nor
  // for a choice that is none or a cell with no number (it would hold a
  // choice or a value the row did not give), nor a buckling length that
  // awaits its value (any value would be typed).
  if (const std::string why = CaseFileCannotHoldText(s.panel); !why.empty()) {
    throw platform::NamedCause(ErrorCode::InvalidCall, why);
  }
  const Record r{s.panel, s.stiffener};
  platform::OutputFile out(target);
  out.WriteLine(std::to_string(kCurrentVersion));
  for (const FileLine& line : KirvLayout()) out.WriteLine(LineText(r, line.slot));
  out.Commit();

  SetCurrentFile(s, target);
}

void ReadPanelFile(PanelState& s, const std::string& path) {
  platform::InputFile in(path);
  Record r = StartRecord(s);

  size_t lineNumber = 1;
  const auto readLine = [&](auto read) {
    try {
      return read();
    } catch (const RunError& e) {
      shell::RethrowAt(e, "Line", lineNumber);
    }
  };
  const double version = readLine([&] { return ReadValueLine(in); });
  for (const FileLine& line : KirvLayout()) {
    if (!Present(line.since, version)) {
      StoreNumber(r, line.slot, 0.0);
      continue;  // a line this version lacks
    }
    ++lineNumber;
    if (auto text = std::get_if<std::string PanelCase::*>(&line.slot)) {
      r.c.*(*text) = readLine([&] { return in.ReadLine(); });  // commas and quotes stay
    } else {
      readLine([&] {
        StoreNumber(r, line.slot, ReadValueLine(in));
        return 0;
      });
    }
    // Before version 220 the pressure counted positive on the stiffener side.
    if (std::holds_alternative<double PanelCase::*>(line.slot) &&
        std::get<double PanelCase::*>(line.slot) == &PanelCase::p1 && version < kCurrentVersion) {
      r.c.p1 = -r.c.p1;
    }
  }
  if (!Present(Since::From150, version)) r.c.kpp = 1.0f;

  LookUpTableRow(s, r);
  CheckIndexes(s, r.c);
  TakeBuiltUpDimensions(r);
  RefuseWhatCannotBeSavedAgain(r);

  s.panel = r.c;
  s.stiffener = r.p;
  s.run.checkMode = Buckling;
  SetCurrentFile(s, path);
}

void ImportHuxtaneFile(PanelState& s, const std::string& path) {
  platform::InputFile in(path);
  Record r = StartRecord(s);
  ReadItems(in, r, HuxtaneItems(), kHuxtanePressureItem);
  CheckIndexes(s, r.c);

  // The buckling lengths are factors of the span in this format.
  r.c.lkc = platform::CheckFinite(r.c.l * r.c.lkc);
  r.c.lks = platform::CheckFinite(r.c.l * r.c.lks);
  r.c.gm = 1.0f;
  r.c.optimizeZstar = 0;
  r.c.safetyFormat = Lrfd;
  TakeBuiltUpDimensions(r);
  RefuseWhatCannotBeSavedAgain(r);

  s.panel = r.c;
  s.stiffener = r.p;
  s.run.checkMode = Buckling;
}

void ImportZemliFile(PanelState& s, const std::string& path) {
  platform::InputFile in(path);
  Record r = StartRecord(s);
  ReadItems(in, r, ZemliItems(), kZemliPressureItem);
  CheckIndexes(s, r.c);

  r.c.ufa = 1.0f;
  r.c.safetyFormat = Lrfd;
  TakeBuiltUpDimensions(r);
  RefuseWhatCannotBeSavedAgain(r);

  s.panel = r.c;
  s.stiffener = r.p;
  s.run.checkMode = Buckling;
  SetCurrentFile(s, path);
}

}  // namespace kiravel
