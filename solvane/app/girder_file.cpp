// The girder input file and the imports of the older girder programs' files.
//
// A .solv file is one value per line, the version first; numbers are written
// with "." whatever the locale and without the zero before the point of a
// number below 1 (".05"). Every reader works on a copy of the case and stores
// it only when the whole file has been read and its indexes checked. A reader
// refuses only what no member can hold and names the value and why (the line
// or item, "Girder type 15 out of range 0 to 8"); a case that reads but cannot
// be calculated (a web of 0) opens and its calculation shows the failure.

#include "solvane/app/girder_file.h"

#include <cstddef>

#include "platform/run_error.h"
#include "platform/text_file.h"
#include "section/stiffener_profile.h"
#include "shell/file_numbers.h"
#include "shell/held_cells.h"
#include "shell/refused_input.h"
#include "solvane/engine/girder_engine.h"

namespace solvane {
namespace {

using platform::RunError;

constexpr int16_t kCurrentVersion = 221;

// What a reader writes: the case and the saved profile dimensions.
struct Record {
  GirderCase c;
  double gH = 0, gB = 0, gTw = 0, gTf = 0, gA = 0;
  double sH = 0, sB = 0, sTw = 0, sTf = 0;
};

// Reading of a file whose failures name their place: a .solv file line by
// line ("Line 22: "), an older file item by item ("Item 5: ").
class Reader {
  template <typename Read>
  auto At(Read read) {
    ++place_;
    try {
      return read();
    } catch (const RunError& e) {
      shell::RethrowAt(e, byLines_ ? "Line" : "Item", place_);
    }
  }

 public:
  Reader(const std::string& path, bool byLines) : in_(path), byLines_(byLines) {}
  // A number for a double member, held as the file will hold it.
  double Number() {
    return At([this] { return shell::FileDouble(byLines_ ? shell::ReadValueLine(in_) : in_.ReadNumber()); });
  }
  int16_t Integer() {
    return At([this] { return shell::FileInt16(byLines_ ? shell::ReadValueLine(in_) : in_.ReadNumber()); });
  }
  float Single() {
    return At([this] { return shell::FileSingle(byLines_ ? shell::ReadValueLine(in_) : in_.ReadNumber()); });
  }
  std::string Text() {
    return At([this] { return byLines_ ? in_.ReadLine() : in_.ReadText(); });
  }

 private:
  platform::InputFile in_;
  bool byLines_;
  size_t place_ = 0;
};

struct Lines : Reader {
  explicit Lines(const std::string& path) : Reader(path, true) {}
};
struct Items : Reader {
  explicit Items(const std::string& path) : Reader(path, false) {}
};

using shell::RequireFileIndex;

// Every index a file brings is checked before a list, a table or a switch
// over the type uses it.
void CheckIndexes(const GirderState& s, const GirderCase& c) {
  const ProfileTables& t = s.tables;
  RequireFileIndex("Plate material row", c.fypMatIndex, 0, s.materials.matLast[0]);
  RequireFileIndex("Girder material row", c.fysMatIndex, 0, s.materials.matLast[1]);
  RequireFileIndex("Support condition", c.supportCondition, Continuous, Sniped);
  RequireFileIndex("Girder type", c.girderType, 0, section::Trapez);
  RequireFileIndex("Stiffener type", c.stiffenerType, 0, section::IBuiltUp);
  RequireFileIndex("Girder angle table row", c.girderLRow, 0, t.lprofLast);
  RequireFileIndex("Stiffener angle table row", c.stiffenerLRow, 0, t.lprofLast);
  RequireFileIndex("Girder tee table row", c.girderTRow, 0, t.tprofLast);
  RequireFileIndex("Stiffener tee table row", c.stiffenerTRow, 0, t.tprofLast);
  RequireFileIndex("Girder flat-bar table row", c.girderFbRow, 0, t.fprofLast);
  RequireFileIndex("Stiffener flat-bar table row", c.stiffenerFbRow, 0, t.fprofLast);
  RequireFileIndex("Girder bulb-flat table row", c.girderBfRow, 0, t.bfprofLast);
  RequireFileIndex("Stiffener bulb-flat table row", c.stiffenerBfRow, 0, t.bfprofLast);
}

// A table value equals a saved dimension when the dimension in single
// precision, as the table holds its values, is that value.
bool Same(float tableValue, double saved) { return static_cast<float>(saved) == tableValue; }

void SetDims(BuiltUpDims& d, double H, double B, double tw, double tf, double a) {
  d.H = H;
  d.B = B;
  d.tw = tw;
  d.tf = tf;
  d.a = a;
}

// Finds the table row of a table type again by the saved dimensions (the last
// equal row wins; without one the saved row stays) or gives a built-up type
// its saved dimensions.
struct ProfileSlots {
  int16_t& lRow;
  int16_t& tRow;
  int16_t& fbRow;
  int16_t& bfRow;
  BuiltUpDims &lb, &tb, &fb, &rhs, &usp;
  BuiltUpDims* ib;
};

void ApplyProfile(const GirderState& s, int16_t type, const ProfileSlots& p, double H, double B, double tw,
                  double tf, double a, bool lookUpRows) {
  const ProfileTables& t = s.tables;
  switch (type) {
    case section::LTable:
      if (!lookUpRows) break;
      for (int16_t i = 0; i <= t.lprofLast; ++i) {
        const auto& row = t.lprof[static_cast<size_t>(i)];
        if (Same(row.h, H) && Same(row.b, B) && Same(row.tw, tw)) p.lRow = i;
      }
      break;
    case section::LBuiltUp: SetDims(p.lb, H, B, tw, tf, a); break;
    case section::TTable:
      if (!lookUpRows) break;
      for (int16_t i = 0; i <= t.tprofLast; ++i) {
        const auto& row = t.tprof[static_cast<size_t>(i)];
        if (Same(row.h, H) && Same(row.b, B) && Same(row.tw, tw) && Same(row.tf, tf)) p.tRow = i;
      }
      break;
    case section::TBuiltUp: SetDims(p.tb, H, B, tw, tf, p.tb.a); break;
    case section::FlatbarTable:
      if (!lookUpRows) break;
      for (int16_t i = 0; i <= t.fprofLast; ++i) {
        const auto& row = t.fprof[static_cast<size_t>(i)];
        if (Same(row.h, H) && Same(row.t, tw)) p.fbRow = i;
      }
      break;
    case section::FlatbarBuiltUp: SetDims(p.fb, H, p.fb.B, tw, p.fb.tf, p.fb.a); break;
    case section::BulbFlat:
      if (!lookUpRows) break;
      for (int16_t i = 0; i <= t.bfprofLast; ++i) {
        const auto& row = t.bfprof[static_cast<size_t>(i)];
        if (Same(row.h, H) && Same(row.tw, tw)) p.bfRow = i;
      }
      break;
    case section::Rhs: SetDims(p.rhs, H, B, tw, p.rhs.tf, p.rhs.a); break;
    case section::Trapez: SetDims(p.usp, H, B, tw, p.usp.tf, p.usp.a); break;
    default:
      if (p.ib != nullptr) SetDims(*p.ib, H, B, tw, tf, p.ib->a);
      break;
  }
}

void ApplyProfiles(const GirderState& s, Record& r, bool lookUpRows) {
  GirderCase& c = r.c;
  ApplyProfile(s, c.girderType,
               {c.girderLRow, c.girderTRow, c.girderFbRow, c.girderBfRow, c.girderLbDims, c.girderTbDims,
                c.girderFbDims, c.girderRhsDims, c.girderUspDims, nullptr},
               r.gH, r.gB, r.gTw, r.gTf, r.gA, lookUpRows);
  ApplyProfile(s, c.stiffenerType,
               {c.stiffenerLRow, c.stiffenerTRow, c.stiffenerFbRow, c.stiffenerBfRow, c.stiffenerLbDims,
                c.stiffenerTbDims, c.stiffenerFbDims, c.stiffenerRhsDims, c.stiffenerUspDims, &c.stiffenerIbDims},
               r.sH, r.sB, r.sTw, r.sTf, 0, lookUpRows);
}

// Puts a record read in full into the case: the case, the current profiles'
// dimensions and the check mode.
void Apply(GirderState& s, const Record& r) {
  s.girder = r.c;
  // A file holds profiles of a table or built-up ones alone.
  s.girder.girderNotFound.clear();
  s.girder.stiffenerNotFound.clear();
  s.profile.H = r.gH;
  s.profile.B = r.gB;
  s.profile.tw = r.gTw;
  s.profile.tf = r.gTf;
  s.profile.a = r.gA;
  s.stiffener.H = r.sH;
  s.stiffener.B = r.sB;
  s.stiffener.tw = r.sTw;
  s.stiffener.tf = r.sTf;
  s.run.checkMode = Buckling;
}

// Stores a record that was read in full and names the file as the current
// one.
void Store(GirderState& s, const Record& r, const std::string& path) {
  Apply(s, r);
  s.run.currentFile = path;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string Number(double value) { return shell::FormatFileDouble(value, false); }
std::string Single(float value) { return shell::FormatFileSingle(value, false); }

}  // namespace

std::string CaseFileCannotHoldText(const GirderCase& c) {
  // The held cells first, as the calculation names them: an L whose
  // dimension holds no number is in no table too.
  if (const std::string cells = shell::CaseFileCannotHoldCells(c.heldCells); !cells.empty()) return cells;
  if (!c.girderNotFound.empty()) return shell::CaseFileCannotHoldProfile("girder", c.girderNotFound);
  if (!c.stiffenerNotFound.empty()) return shell::CaseFileCannotHoldProfile("stiffener", c.stiffenerNotFound);
  return {};
}

void SaveGirderFile(GirderState& s, std::string& path) {
  for (const char* old : {".wndl", ".pakro"}) {
    if (EndsWith(path, old)) {
      path = path.substr(0, path.size() - std::string(old).size()) + ".solv";
      break;
    }
  }
  const GirderCase& c = s.girder;
  // The file has no line for a profile that no table or code gives (written
  // as the type of the row, it would open as another profile), nor for a
  // choice that is none or a cell with no number (it would hold a choice or a
  // value the row did not give).
  if (const std::string why = CaseFileCannotHoldText(c); !why.empty()) {
    throw platform::NamedCause(platform::ErrorCode::InvalidCall, why);
  }
  platform::OutputFile out(path);
  const auto line = [&](const std::string& text) { out.WriteLine(text); };
  const auto integer = [&](int16_t value) { line(std::to_string(value)); };
  integer(kCurrentVersion);
  line(c.proj);
  line(c.ident);
  for (int16_t v : {c.fypMatIndex, c.fysMatIndex, c.supportCondition, c.contUserValues, c.snipedUserValues,
                    c.stiffContinuous, c.spareFlag, c.optimizeZstar, c.ignoreWebClass4, c.widthMethod, c.girderType,
                    c.girderBfRow, c.girderLRow, c.girderTRow, c.girderFbRow, c.stiffenerType, c.stiffenerBfRow,
                    c.stiffenerLRow, c.stiffenerTRow, c.stiffenerFbRow}) {
    integer(v);
  }
  line(Single(c.gm));
  line(Number(c.ufa));
  line(Single(c.fyp));
  line(Single(c.fys));
  line(Single(c.e));
  for (double v : {c.s1, c.l1, c.l2, c.lks, c.lkc, c.lt, c.lg, c.lpp, c.t, c.sigx1}) line(Number(v));
  line(Single(c.sigx3));
  line(Number(c.sigy1));
  line(Single(c.tau1));
  line(Number(c.p1));
  const GirderProfile& g = s.profile;
  const StiffenerProfile& st = s.stiffener;
  for (double v : {g.H, g.B, g.tw, g.tf, g.a, st.H, st.B, st.tw, st.tf, c.mcs}) line(Number(v));
  line(Single(c.msf));
  line(Single(c.mcf));
  integer(c.safetyFormat);
  integer(c.considerShear);
  integer(c.onlyPoint2);
  out.Commit();
  s.run.currentFile = path;
}

void ReadGirderFile(GirderState& s, const std::string& path) {
  Lines in(path);
  Record r{s.girder};
  r.c.heldCells.Clear();
  GirderCase& c = r.c;
  // Any version opens: a number above the current one reads as the current
  // layout, zero and below as the oldest.
  const int16_t v = in.Integer();
  c.proj = in.Text();  // commas and quotes stay
  c.ident = in.Text();
  for (int16_t* m : {&c.fypMatIndex, &c.fysMatIndex, &c.supportCondition, &c.contUserValues, &c.snipedUserValues,
                     &c.stiffContinuous, &c.spareFlag, &c.optimizeZstar, &c.ignoreWebClass4, &c.widthMethod,
                     &c.girderType, &c.girderBfRow, &c.girderLRow, &c.girderTRow, &c.girderFbRow, &c.stiffenerType,
                     &c.stiffenerBfRow, &c.stiffenerLRow, &c.stiffenerTRow, &c.stiffenerFbRow}) {
    *m = in.Integer();
  }
  c.gm = in.Single();
  c.ufa = in.Number();
  c.fyp = in.Single();
  c.fys = in.Single();
  c.e = in.Single();
  for (double* m : {&c.s1, &c.l1, &c.l2, &c.lks, &c.lkc, &c.lt, &c.lg, &c.lpp, &c.t, &c.sigx1}) *m = in.Number();
  c.sigx3 = in.Single();
  c.sigy1 = in.Number();
  c.tau1 = in.Single();
  c.p1 = in.Number();
  if (v < 220) {
    // Older files count the pressure positive on the girder side; their
    // extra loads are read and dropped.
    c.p1 = -c.p1;
    in.Number();
    in.Number();
    in.Single();
  }
  r.gH = in.Number();
  r.gB = in.Number();
  r.gTw = in.Number();
  r.gTf = in.Number();
  r.gA = v <= 190 ? 0 : in.Number();
  r.sH = in.Number();
  r.sB = in.Number();
  r.sTw = in.Number();
  r.sTf = in.Number();
  c.mcs = in.Number();
  c.msf = in.Single();
  c.mcf = in.Single();
  c.safetyFormat = v >= 160 ? in.Integer() : int16_t{0};
  c.considerShear = v >= 170 ? in.Integer() : int16_t{0};
  c.onlyPoint2 = v >= 196 ? in.Integer() : int16_t{0};
  CheckIndexes(s, c);
  ApplyProfiles(s, r, true);
  c.extraM1Sd = 0;
  c.extraM2Sd = 0;
  c.extraVSd = 0;
  Store(s, r, path);
}

void ImportPakroFile(GirderState& s, const std::string& path) {
  Items in(path);
  Record r{s.girder};
  r.c.heldCells.Clear();
  GirderCase& c = r.c;
  c.proj = in.Text();
  c.ident = in.Text();
  for (int16_t* m : {&c.fypMatIndex, &c.fysMatIndex, &c.supportCondition, &c.contUserValues, &c.snipedUserValues,
                     &c.optimizeZstar, &c.ignoreWebClass4, &c.widthMethod, &c.girderType, &c.girderBfRow,
                     &c.girderLRow, &c.girderTRow, &c.girderFbRow, &c.stiffenerType, &c.stiffenerBfRow,
                     &c.stiffenerLRow, &c.stiffenerTRow, &c.stiffenerFbRow}) {
    *m = in.Integer();
  }
  c.gm = in.Single();
  c.fyp = in.Single();
  c.fys = in.Single();
  c.e = in.Single();
  for (double* m : {&c.s1, &c.l1, &c.l2, &c.lks, &c.lkc, &c.lt, &c.lg, &c.lpp, &c.t, &c.sigx1}) *m = in.Number();
  c.sigx3 = in.Single();
  c.sigy1 = in.Number();
  c.tau1 = in.Single();
  // The older program counts the pressure positive on the girder side.
  c.p1 = -in.Number();
  c.extraM1Sd = in.Number();
  c.extraM2Sd = in.Number();
  c.extraVSd = in.Single();
  r.gH = in.Number();
  r.gB = in.Number();
  r.gTw = in.Number();
  r.gTf = in.Number();
  r.gA = s.profile.a;
  r.sH = in.Number();
  r.sB = in.Number();
  r.sTw = in.Number();
  r.sTf = in.Number();
  c.mcs = in.Number();
  c.msf = in.Single();
  c.mcf = in.Single();
  CheckIndexes(s, c);
  // The rows are the file's; a built-up girder or stiffener takes the file's
  // dimensions, so that they are the ones calculated with.
  ApplyProfiles(s, r, false);
  c.stiffContinuous = 0;
  c.safetyFormat = Lrfd;
  c.ufa = 1;
  Store(s, r, path);
}

void ImportWendilFile(GirderState& s, const std::string& path) {
  Items in(path);
  Record r{s.girder};
  r.c.heldCells.Clear();
  GirderCase& c = r.c;
  c.proj = in.Text();
  c.ident = in.Text();
  for (int16_t* m : {&c.fypMatIndex, &c.fysMatIndex, &c.stiffenerType, &c.stiffenerBfRow, &c.stiffenerLRow,
                     &c.stiffenerTRow, &c.stiffenerFbRow, &c.supportCondition, &c.contUserValues,
                     &c.snipedUserValues}) {
    *m = in.Integer();
  }
  c.ufa = in.Number();
  c.fyp = in.Single();
  c.fys = in.Single();
  c.e = in.Single();
  for (double* m : {&c.l1, &c.l2, &c.lg, &c.lt, &c.s1, &c.t}) *m = in.Number();
  in.Number();  // the stiffener area of the older program
  c.sigx1 = in.Number();
  c.sigx3 = in.Single();
  c.sigy1 = in.Number();
  // The older program counts the pressure positive on the girder side.
  c.p1 = -in.Number();
  // The older program's girder description: nine numbers and two texts.
  for (int k = 0; k < 5; ++k) in.Number();
  in.Number();
  in.Text();
  in.Text();
  for (int k = 0; k < 4; ++k) in.Number();
  c.lkc = in.Number();
  in.Text();
  c.mcf = in.Single();
  c.mcs = in.Number();
  c.msf = in.Single();
  c.lks = in.Number();
  CheckIndexes(s, c);
  c.stiffContinuous = 0;
  c.safetyFormat = Lrfd;
  c.gm = 1.0f;
  // Extra loads belong to the Pakro file that gave them, never to the next case.
  c.extraM1Sd = 0;
  c.extraM2Sd = 0;
  c.extraVSd = 0;
  // The girder keeps the profile of the case shown before.
  r.gH = s.profile.H;
  r.gB = s.profile.B;
  r.gTw = s.profile.tw;
  r.gTf = s.profile.tf;
  r.gA = s.profile.a;
  r.sH = s.stiffener.H;
  r.sB = s.stiffener.B;
  r.sTw = s.stiffener.tw;
  r.sTf = s.stiffener.tf;
  Store(s, r, path);
}

}  // namespace solvane
