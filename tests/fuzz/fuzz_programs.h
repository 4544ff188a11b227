#pragma once
// The four check programs as the fuzz targets drive them: each program's state
// after start-up with the shipped tables, and a view that does what the main
// window does with what a calculation shows (the figure drawn on a recording
// canvas, the results listed), checking every text and drawing on the way.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "feskari/engine/outstand_engine.h"
#include "feskari/engine/outstand_file.h"
#include "feskari/engine/outstand_view.h"
#include "feskari/report/outstand_drawings.h"
#include "fuzz_support.h"
#include "../shell/text_lines.h"
#include "kiravel/app/batch_database.h"
#include "kiravel/engine/panel_engine.h"
#include "kiravel/engine/panel_file.h"
#include "kiravel/engine/panel_view.h"
#include "kiravel/report/panel_sketch.h"
#include "platform/number_format.h"
#include "platform/recording_canvas.h"
#include "platform/text_file.h"
#include "section/material_table.h"
#include "shell/batch_database.h"
#include "solvane/app/girder_batch.h"
#include "solvane/app/girder_file.h"
#include "solvane/engine/girder_engine.h"
#include "solvane/engine/girder_result_texts.h"
#include "solvane/engine/girder_view.h"
#include "solvane/report/girder_sketch.h"
#include "ulmeno/engine/plate_database.h"
#include "ulmeno/engine/plate_engine.h"
#include "ulmeno/engine/plate_file.h"
#include "ulmeno/engine/plate_view.h"
#include "ulmeno/report/plate_drawings.h"

namespace fuzz {

// ----------------------------------------------------------------- panel

class PanelFuzzView : public kiravel::PanelView {
 public:
  kiravel::PanelState* state = nullptr;
  void ShowText(std::string_view control, const std::string& text) override {
    ExpectCleanText(text, control);
  }
  void ShowStiffenerProfile(const std::string& text, std::string_view) override {
    ExpectCleanText(text, "the panel's stiffener profile");
  }
  void ShowMessage(const std::string& text, kiravel::MessageIcon) override {
    ExpectCleanText(text, "a panel message", "\r\n");
  }
  void RedrawPanelSketch() override {
    CheckingCanvas canvas("the panel sketch");
    canvas.SetScale(0, 75, 100, 0);
    canvas.Clear();
    kiravel::DrawPanelSketch(canvas, state->panel, 0, 2);
  }
  void ListResults(int16_t) override {
    const kiravel::ResultLines& l = state->lines;
    for (const shell::ResultLine* line :
         {&l.plateYieldLine, &l.plateLateralLine, &l.pl1BucklingLine, &l.pl2BucklingLine, &l.uf1sLine, &l.uf2sLine,
          &l.uf1pLine, &l.uf2pLine, &l.shearLine, &l.stiffnessLine, &l.plateThicknessLine, &l.yieldSLine,
          &l.yieldPLine, &l.modulusPLine, &l.modulusSLine, &l.deformationLine}) {
      ExpectCleanLine(*line, "a panel result line");
    }
    ExpectCleanText(l.shearNote, "the panel's shear note");
    ExpectCleanText(l.thicknessNote, "the panel's thickness note");
    ExpectCleanText(state->run.calcError, "the panel's warning", "\r\n");
  }
};

// The New-file state after start-up with the shipped tables (or those of
// folder), showing through view.
inline void MakeStartedPanel(kiravel::PanelState& s, kiravel::PanelView& view,
                             const std::string& folder = SUITE_DATA_DIR) {
  platform::SetDecimalSeparator('.');
  s.view = &view;
  kiravel::NewFileDefaults(s);
  s.run.appPath = folder;
  s.run.lastDir = folder;
  kiravel::ReadPanelTables(s);
  kiravel::ResolveMaterialsAndStiffener(s);
}

// Made once per process; each input starts from a copy.
inline const kiravel::PanelState& StartedPanel() {
  static const kiravel::PanelState started = [] {
    kiravel::PanelState s;
    MakeStartedPanel(s, kiravel::SilentPanelView());
    return s;
  }();
  return started;
}

// ---------------------------------------------------------------- girder

class GirderFuzzView : public solvane::GirderView {
 public:
  solvane::GirderState* state = nullptr;
  void ShowText(std::string_view control, const std::string& text) override {
    ExpectCleanText(text, control);
  }
  void ShowGirderProfile(const std::string& text, std::string_view) override {
    ExpectCleanText(text, "the girder profile");
  }
  void ShowBracketGirder(const std::string& text) override { ExpectCleanText(text, "the bracket window's girder"); }
  void ShowStiffenerProfile(const std::string& text, std::string_view) override {
    ExpectCleanText(text, "the girder's stiffener profile");
  }
  void ShowMessage(const std::string& text, solvane::MessageIcon) override {
    ExpectCleanText(text, "a girder message", "\r\n");
  }
  void ListResults(int16_t) override {
    const solvane::GirderState& s = *state;
    const solvane::ResultLines& l = s.lines;
    for (const shell::ResultLine* line : {&l.uf1gLine, &l.uf2gLine, &l.uf1pLine, &l.uf2pLine, &l.shearLine,
                                          &l.trippingLine, &l.yieldGLine, &l.yieldPLine, &l.modulusPLine,
                                          &l.modulusGLine, &l.webAreaLine}) {
      ExpectCleanLine(*line, "a girder result line");
    }
    const solvane::GirderCase& c = s.girder;
    for (const std::string& text :
         {solvane::GirderBucklingLegend(c), solvane::GirderBucklingInfoLine(s), solvane::GirderYieldPoints(c),
          solvane::GirderYieldReference(c), solvane::GirderYieldWidth(s), solvane::GirderModulusHeading(c),
          solvane::GirderModulusPoints(c), solvane::GirderModulusRule(c), solvane::GirderWebAreaHeading(c),
          solvane::GirderShearSuffix(s), solvane::GirderTrippingRow(l)}) {
      ExpectCleanText(text, "the girder's result list");
    }
    ExpectCleanText(s.run.calcError, "the girder's error frame", "\r\n");
  }
  void RedrawGirderSketch() override {
    CheckingCanvas canvas("the girder sketch");
    solvane::DrawGirderSketchBox(canvas, *state);
  }
};

inline const solvane::GirderState& StartedGirder() {
  static const solvane::GirderState started = [] {
    platform::SetDecimalSeparator('.');
    solvane::GirderState s;
    solvane::NewGirderFileDefaults(s);
    s.run.appPath = SUITE_DATA_DIR;
    s.run.lastDir = SUITE_DATA_DIR;
    solvane::ReadGirderTables(s);
    solvane::SetUpGirderCase(s);
    solvane::RecalculateGirder(s);
    return s;
  }();
  return started;
}

// ----------------------------------------------------------------- plate

class PlateFuzzView : public ulmeno::PlateView {
 public:
  ulmeno::PlateState* state = nullptr;
  void ShowMessage(const std::string& text, ulmeno::MessageIcon) override {
    ExpectCleanText(text, "a plate message", "\r\n");
  }
  void ShowText(std::string_view control, const std::string& text) override {
    ExpectCleanText(text, control);
  }
  void PrintPlateResults() override {
    CheckingCanvas canvas("the plate's results");
    canvas.SetScale(0, 0, 110, 14);
    ulmeno::BucklingBoxPlace box{[](double, double, bool) {}, [] {}};
    double lineY = 1;
    ulmeno::PrintPlateResults(*state, canvas, lineY, 1, &box);
    ExpectFinite(lineY, "the plate's result line");
    const ulmeno::PlateResults& r = state->results;
    for (const shell::ResultLine* line : {&r.stressLine, &r.bucklingLine, &r.lateralLine}) {
      ExpectCleanLine(*line, "a plate result line");
    }
  }
  void DrawPlateFigure(int16_t& figureOffsetY) override {
    CheckingCanvas canvas("the plate figure");
    canvas.SetScale(0, 70, 100, 0);
    canvas.Clear();
    ulmeno::DrawPlateFigure(*state, canvas, 1, figureOffsetY);
  }
};

// The New-file state of a plate program after start-up, calculated once.
template <typename State>
State StartedPlateProgram(void (*newFile)(State&), void (*recalculate)(State&)) {
  platform::SetDecimalSeparator('.');
  State s;
  newFile(s);
  s.run.appPath = SUITE_DATA_DIR;
  s.run.lastDir = SUITE_DATA_DIR;
  section::ReadFykMaterialTable(s.materials, s.run.appPath);
  recalculate(s);
  return s;
}

inline const ulmeno::PlateState& StartedPlate() {
  static const ulmeno::PlateState started =
      StartedPlateProgram<ulmeno::PlateState>(ulmeno::NewPlateFileDefaults, ulmeno::RecalculatePlate);
  return started;
}

// -------------------------------------------------------------- outstand

class OutstandFuzzView : public feskari::OutstandView {
 public:
  feskari::OutstandState* state = nullptr;
  void PrintOutstandResults() override {
    CheckingCanvas canvas("the outstand's results");
    canvas.SetScale(0, 0, 110, 14);
    double lineY = 1;
    feskari::PrintOutstandResults(*state, canvas, lineY, 1, false);
    ExpectCleanLine(state->results.ufLine, "the outstand's result line");
  }
  void DrawOutstandFigure() override {
    CheckingCanvas canvas("the outstand figure");
    canvas.SetScale(0, 70, 100, 0);
    canvas.Clear();
    feskari::DrawOutstandFigure(*state, canvas, 2, 0);
  }
  void ShowCalculationFailure(const std::string& line) override { ExpectCleanText(line, "the outstand's failure"); }
};

inline void RecalculateOutstand(feskari::OutstandState& s) { feskari::RecalculateOutstand(s); }

inline const feskari::OutstandState& StartedOutstand() {
  static const feskari::OutstandState started =
      StartedPlateProgram<feskari::OutstandState>(feskari::NewOutstandFileDefaults, RecalculateOutstand);
  return started;
}

// ---------------------------------------------------- a case file's road

// A program's case files as File > Open and the window treat them.
template <typename State>
struct CaseFiles {
  const State& (*started)();
  // The names of the files written for the three formats, the own first.
  const char* names[3];
  // The readers of the own format and of the two imports; a RunError is the
  // reader's refusal.
  void (*read[3])(State&, const std::string&);
  // The set-up the command runs before it shows the case; a failure is shown
  // by the calculation, which runs the same set-up.
  void (*setUp)(State&);
  // The window's recalculation; a RunError is the calculation's failure,
  // which the window shows as such.
  void (*recalculate)(State&);
  void (*save)(State&, std::string&);
};

// One input in format `format` of a program whose fuzz view is View: read,
// set up, recalculated (the figure drawn and the results listed through the
// view), then saved and opened again. A case that reads but cannot be set up
// or calculated is sound when its calculation fails (the window shows that
// failure as its result): it must still save and open again.
template <typename View, typename State>
int RunCaseFile(const uint8_t* data, size_t size, const CaseFiles<State>& program, int format) {
  SetInput(data, size);
  const State& started = program.started();
  State s = started;
  View view;
  view.state = &s;
  s.view = &view;
  const std::string input = File(program.names[format]);
  WriteFile(input, data, size);
  try {
    program.read[format](s, input);
  } catch (const platform::RunError&) {
    return 0;  // refused: nothing else to check
  }
  std::string setUpFailure;
  try {
    program.setUp(s);
  } catch (const platform::RunError& e) {
    setUpFailure = e.what();
  }
  try {
    program.recalculate(s);
  } catch (const platform::RunError&) {
    // Shown as the calculation's failure; the case can still be saved.
  }
  // A case whose set-up failed must not show results of whatever the set-up
  // left behind.
  Expect(setUpFailure.empty() || s.run.lastCalculation.failed(),
         "a case that cannot be set up (" + setUpFailure + ") is calculated");
  const std::string own = program.names[0];
  ExpectSavedCaseReopens([&](std::string& path) { program.save(s, path); },
                         [&](const std::string& path) {
                           s = started;
                           s.view = &view;
                           try {
                             program.read[0](s, path);
                           } catch (const platform::RunError& e) {
                             Fault(std::string("a saved case cannot be opened again: ") + e.what());
                           }
                           // Set up as File > Open does (a failure is shown by
                           // the calculation, as after the first open). Not
                           // calculated: the calculation's input corrections
                           // change a case one rule at a time, with their
                           // message, which is no drift of the file.
                           try {
                             program.setUp(s);
                           } catch (const platform::RunError&) {
                           }
                         },
                         own.substr(own.find('.')), {2, 3});  // lines 2 and 3: project, identification
  return 0;
}

inline void LookUpPlateFyk(ulmeno::PlateState& s) { ulmeno::LookUpFyk(s, s.plate.fykMatIndex); }
inline void LookUpOutstandFyk(feskari::OutstandState& s) { feskari::LookUpFyk(s, s.plate.fykMatIndex); }

inline const CaseFiles<kiravel::PanelState> kPanelFiles{
    StartedPanel,
    {"case.kirv", "case.huxt", "case.zemli"},
    {kiravel::ReadPanelFile, kiravel::ImportHuxtaneFile, kiravel::ImportZemliFile},
    kiravel::SetUpPanelCase,
    kiravel::RecalculatePanel,
    kiravel::SavePanelFile};
inline const CaseFiles<solvane::GirderState> kGirderFiles{
    StartedGirder,
    {"case.solv", "case.wndl", "case.pakro"},
    {solvane::ReadGirderFile, solvane::ImportWendilFile, solvane::ImportPakroFile},
    solvane::SetUpGirderCase,
    solvane::RecalculateGirder,
    solvane::SaveGirderFile};
inline const CaseFiles<ulmeno::PlateState> kPlateFiles{
    StartedPlate,
    {"case.ulmo", "case.ravo", "case.jund"},
    {ulmeno::ReadPlateFile, ulmeno::ImportRavostFile, ulmeno::ImportJundraFile},
    LookUpPlateFyk,
    ulmeno::RecalculatePlate,
    ulmeno::SavePlateFile};
// The outstand's recalculation catches its own failure and shows the failure line.
inline const CaseFiles<feskari::OutstandState> kOutstandFiles{
    StartedOutstand,
    {"case.fesk", "case.tova", "case.bres"},
    {feskari::ReadOutstandFile, feskari::ImportTovalkFile, feskari::ImportBresimFile},
    LookUpOutstandFyk,
    RecalculateOutstand,
    feskari::SaveOutstandFile};

// ---------------------------------------------------------- a batch's road

// A program's batch files as the database window treats them: read, the
// first data row shown and calculated, every row run into the result file.
template <typename State, typename Database>
struct BatchFiles {
  const State& (*started)();
  const char* inputName;   // "case.kirvi"
  const char* outputName;  // "case.kirvo"
  void (*read)(State&, Database&, const std::string&);
  int (*firstDataRow)(const Database&);
  // Shows and calculates a row; what it gives is why a row is not calculated.
  std::string (*loadRow)(State&, const Database&, int16_t);
  // Writes the result file; what the run has to say goes into one box after
  // it, a RunError is a failure the window reports.
  shell::BatchRunNotes (*run)(State&, Database&, const std::string&);
};

// What one road of a batch file gave: whether the file was read, whether the
// run wrote its result file, the result file, and the data rows read.
struct BatchRoad {
  bool read = false;
  bool ran = false;
  std::string result;
  std::vector<int16_t> dataRows;
};

// The road of the database window for the file at input, where the locale
// writes decimals with separator: read into a database made afresh, its
// first data row shown and calculated (where showFirst), every row run into
// the result file at output.
template <typename View, typename State, typename Database>
BatchRoad RunBatchRoad(const BatchFiles<State, Database>& program, const std::string& input,
                       const std::string& output, char separator, bool showFirst) {
  BatchRoad road;
  State s = program.started();
  View view;
  view.state = &s;
  s.view = &view;
  platform::SetDecimalSeparator(separator);
  s.run.decimalProbe = separator == ',' ? 1 : 0;
  // Cheap to make: it holds only the rows read.
  Database db;
  try {
    program.read(s, db, input);
  } catch (const platform::RunError&) {
    return road;  // refused
  }
  road.read = true;
  for (int row = 0; row < db.dbRowCount; ++row) {
    if (shell::IsDataRow(db, row)) road.dataRows.push_back(static_cast<int16_t>(row));
  }
  if (showFirst && !road.dataRows.empty()) {
    try {
      ExpectCleanText(program.loadRow(s, db, road.dataRows.front()), "why a row is not calculated");
    } catch (const platform::RunError&) {
      // The row's failure, reported by the window.
    }
  }
  std::remove(output.c_str());
  road.ran = true;
  try {
    ExpectCleanText(program.run(s, db, output).Text(), "the run's notes", "\r\n");
  } catch (const platform::RunError&) {
    road.ran = false;
  }
  road.result = ReadFile(output);
  // Project and identification are the row's own texts.
  ExpectFiniteFields(DataLines(road.result), 2, {}, "the result file");
  if (road.ran) {
    // The header, then a line for every comment and data row.
    const auto lines = std::count(road.result.begin(), road.result.end(), '\n');
    Expect(lines == db.dbRowCount + 1, "a result file of " + std::to_string(lines) + " lines for " +
                                           std::to_string(db.dbRowCount) + " rows");
  }
  return road;
}

// The lines of the input as the batch reader splits them (CR LF, CR or LF,
// a byte-order mark before the first skipped), up to the last one read.
inline std::vector<std::string> InputLines(const std::string& path, size_t count) {
  std::vector<std::string> lines;
  platform::InputFile file(path);
  while (lines.size() < count) lines.push_back(file.ReadLine());
  return lines;
}

// Where two result lines part: the first column in which they differ, with
// its two texts.
inline std::string WhereTheyDiffer(const std::string& a, const std::string& b,
                                   bool (*same)(const std::string&, const std::string&)) {
  const std::vector<std::string> x = shell::testing::Columns(a);
  const std::vector<std::string> y = shell::testing::Columns(b);
  for (size_t k = 0; k < std::max(x.size(), y.size()); ++k) {
    const std::string p = k < x.size() ? x[k] : "(none)";
    const std::string q = k < y.size() ? y[k] : "(none)";
    if (!same(p, q)) return "column " + std::to_string(k + 1) + ": \"" + p + "\" and \"" + q + "\"";
  }
  return "the same columns";
}

inline bool Equal(const std::string& a, const std::string& b) { return a == b; }

// Equal but where the first holds "." and the second "," (a decimal separator).
inline bool SameButForTheSeparator(const std::string& point, const std::string& comma) {
  if (point.size() != comma.size()) return false;
  for (size_t i = 0; i < point.size(); ++i) {
    if (point[i] != comma[i] && !(point[i] == '.' && comma[i] == ',')) return false;
  }
  return true;
}

// The result files of the two locales are one file but for the decimal
// separator: where they differ, the "." locale's holds "." and the ","
// locale's ",". (A text copied from the input holds its own characters in
// both.)
inline void ExpectSameButForTheSeparator(const std::string& point, const std::string& comma) {
  if (SameButForTheSeparator(point, comma)) return;
  const std::vector<std::string> p = shell::testing::Lines(point);
  const std::vector<std::string> c = shell::testing::Lines(comma);
  for (size_t k = 0; k < std::max(p.size(), c.size()); ++k) {
    const std::string a = k < p.size() ? p[k] : "(none)";
    const std::string b = k < c.size() ? c[k] : "(none)";
    if (!SameButForTheSeparator(a, b)) {
      Fault("the result files of the two locales differ in more than the separator, line " + std::to_string(k + 1) +
            ", " + WhereTheyDiffer(a, b, SameButForTheSeparator));
    }
  }
  Fault("the result files of the two locales differ in more than the separator");
}

// One input, in a "." and in a "," locale, on the road of the database
// window. Each data row's result line is the line of the same row run alone
// (a file that holds that row only): nothing of the row before decides how a
// row is calculated or written. The two locales read the file alike, and
// their result files differ only by the decimal separator.
template <typename View, typename State, typename Database>
int RunBatchFile(const uint8_t* data, size_t size, const BatchFiles<State, Database>& program) {
  SetInput(data, size);
  const std::string input = File(program.inputName);
  const std::string output = File(program.outputName);
  const std::string alone = File(std::string("alone") + std::strchr(program.inputName, '.'));
  const std::string aloneOutput = File(std::string("alone") + std::strchr(program.outputName, '.'));
  WriteFile(input, data, size);
  BatchRoad roads[2];
  int locale = 0;
  for (const char separator : {'.', ','}) {
    BatchRoad& road = roads[locale++];
    road = RunBatchRoad<View>(program, input, output, separator, true);
    if (!road.ran) continue;
    const std::vector<std::string> lines = shell::testing::Lines(road.result);
    const std::vector<std::string> rows =
        InputLines(input, road.dataRows.empty() ? 0 : static_cast<size_t>(road.dataRows.back()) + 1);
    for (const int16_t row : road.dataRows) {
      const std::string& line = rows[static_cast<size_t>(row)];
      // A byte-order mark that begins a line other than the first is the
      // row's; at the start of a file the reader skips one.
      const bool mark = line.rfind("\xEF\xBB\xBF", 0) == 0;
      const std::string bytes = (mark ? "\xEF\xBB\xBF" : "") + line + "\r\nEnd\r\n";
      WriteFile(alone, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
      const BatchRoad itself = RunBatchRoad<View>(program, alone, aloneOutput, separator, false);
      Expect(itself.ran, "line " + std::to_string(row + 1) + " is read and run in its file but not alone");
      const std::vector<std::string> own = shell::testing::Lines(itself.result);
      const std::string& inFile = lines.at(static_cast<size_t>(row) + 1);
      if (own.size() != 2 || own[1] != inFile) {
        Fault(std::string("locale \"") + separator + "\", line " + std::to_string(row + 1) +
              ": its result line after the rows before it and alone differ, " +
              WhereTheyDiffer(inFile, own.size() == 2 ? own[1] : std::string("(none)"), Equal));
      }
    }
  }
  platform::SetDecimalSeparator('.');
  Expect(roads[0].read == roads[1].read, "the file is read in one locale only");
  Expect(roads[0].ran == roads[1].ran, "the file is run in one locale only");
  if (roads[0].ran) ExpectSameButForTheSeparator(roads[0].result, roads[1].result);
  return 0;
}

inline void ReadPanelDatabase(kiravel::PanelState& s, kiravel::BatchDatabase& db, const std::string& path) {
  kiravel::ReadPanelDatabase(s, db, path);
}
inline shell::BatchRunNotes SavePlateDatabaseResults(ulmeno::PlateState& s, ulmeno::BatchDatabase& db,
                                                     const std::string& path) {
  return ulmeno::SavePlateDatabaseResults(s, db, path);
}

inline const BatchFiles<kiravel::PanelState, kiravel::BatchDatabase> kPanelBatch{
    StartedPanel,           "case.kirvi",         "case.kirvo", ReadPanelDatabase, shell::FirstDataRow<kiravel::BatchDatabase>,
    kiravel::LoadPanelDatabaseRow, kiravel::SavePanelDatabaseResults};
inline const BatchFiles<solvane::GirderState, solvane::GirderBatchDatabase> kGirderBatch{
    StartedGirder,          "case.solvi",          "case.solvo", solvane::ReadGirderDatabase,
    shell::FirstDataRow<solvane::GirderBatchDatabase>, solvane::LoadGirderDatabaseRow, solvane::SaveGirderDatabaseResults};
inline const BatchFiles<ulmeno::PlateState, ulmeno::BatchDatabase> kPlateBatch{
    StartedPlate,           "case.ulmodi",        "case.ulmodo", ulmeno::ReadPlateDatabase,
    shell::FirstDataRow<ulmeno::BatchDatabase>, ulmeno::LoadPlateDatabaseRow, SavePlateDatabaseResults};

}  // namespace fuzz
