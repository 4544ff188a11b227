// The batch database reader, the row loader, the result writer and the
// start-up batch of the plate program.
//
// A batch line has its blanks (not tabs) trimmed at both ends and is split at
// every tab. Its first field decides the kind: "End" in any letter case closes
// the database, a leading "%" makes a comment row, anything else is a data row
// of at least 15 fields (more are ignored). Numbers are read alike in every
// locale, with "." or "," as decimal separator; a cell that holds none
// refuses its row, and the reading goes on.

#include "ulmeno/engine/plate_database.h"

#include <cmath>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/number_format.h"
#include "platform/run_error.h"
#include "platform/text_file.h"
#include "shell/batch_database.h"
#include "shell/batch_lines.h"
#include "shell/batch_quiet_run.h"
#include "shell/batch_row.h"
#include "shell/batch_run.h"
#include "shell/held_cells.h"
#include "shell/refused_input.h"
#include "ulmeno/engine/plate_engine.h"
#include "ulmeno/engine/plate_view.h"

namespace ulmeno {
namespace {

using platform::ErrorCode;
using platform::FormatNumber;
using platform::RunError;

// The 15 fields of a data row, named as the result file's header names their
// columns.
constexpr std::string_view kFieldColumns[] = {"Project", "Identification", "Allow/Basic Usage Factor", "Material",
                                              "E-modulus", "Materialfactor", "L", "s", "t", "SigxA", "SigxB",
                                              "SigyA", "SigyC", "Tau", "p"};

void ReadDataRow(BatchDatabase& db, size_t n, shell::BatchRowFields& row) {
  db.dbRowKind[n] = BatchData;
  db.dbProject[n].assign(row.Text(0));
  db.dbIdent[n].assign(row.Text(1));
  db.dbUf[n] = row.Number(2);
  db.dbFyk[n] = row.Number(3);
  db.dbE[n] = row.Number(4);
  db.dbGm[n] = row.Number(5);
  db.dbA[n] = row.Number(6);
  db.dbB[n] = row.Number(7);
  db.dbT[n] = row.Number(8);
  db.dbSigx1[n] = row.Number(9);
  db.dbSigx2[n] = row.Number(10);
  db.dbSigy1[n] = row.Number(11);
  db.dbSigy3[n] = row.Number(12);
  db.dbTau[n] = row.Number(13);
  db.dbP[n] = row.Number(14);
}

// value rounded to the nearest Integer, the type's end beyond it.
template <typename Integer>
Integer Saturated(float value) {
  const double low = std::numeric_limits<Integer>::min(), high = std::numeric_limits<Integer>::max();
  const double rounded = std::nearbyint(value);
  return static_cast<Integer>(rounded < low ? low : (rounded > high ? high : rounded));
}

// Shows the case once after the rows ran silently. A last row that was
// refused or failed is shown with its failure, not calculated again: its
// result line says so already.
void ShowBatchCase(PlateState& s) {
  const bool failed = s.run.lastCalculation.failed();
  const shell::ShowingCase showing(s.run.lastCalculation, CaseInputOf(s));
  s.view->RefreshPlateMainForm();
  if (failed) {
    s.view->PrintPlateResults();
  } else {
    RecalculatePlate(s);
  }
}

// Columns 1 to 15 of a result line.
struct InputColumns {
  const std::string& proj;
  const std::string& ident;
  float uf;
  double fyk, e;
  float gm, a, b, t, sigx1, sigx2, sigy1, sigy3, tau, p;
};

// A row that was not calculated writes the columns that refused it as they
// read out of range (refused).
void AppendInputColumns(std::string& line, const InputColumns& c,
                        const shell::InputRangeCheck& refused = shell::InputRangeCheck()) {
  const auto column = [&line](const std::string& text) {
    line += text;
    line += '\t';
  };
  const auto checked = [&](std::string_view name, std::string text) { column(refused.Written(name, std::move(text))); };
  column(c.proj);
  column(c.ident);
  checked("Allow/Basic Usage Factor", FormatNumber(c.uf, "0.00"));
  checked("Material", FormatNumber(c.fyk, "0.##"));
  checked("E-modulus", FormatNumber(c.e, "0.00E+0"));
  checked("Materialfactor", FormatNumber(c.gm, "0.00"));
  checked("L", FormatNumber(c.a, "00"));
  checked("s", FormatNumber(c.b, "00"));
  checked("t", FormatNumber(c.t, "0.0"));
  const std::pair<std::string_view, float> stresses[] = {
      {"SigxA", c.sigx1}, {"SigxB", c.sigx2}, {"SigyA", c.sigy1}, {"SigyC", c.sigy3}, {"Tau", c.tau}};
  for (const auto& [name, stress] : stresses) checked(name, FormatNumber(stress, "0.0"));
  checked("p", FormatNumber(c.p, "0.000"));
}

// The result line of a row that was loaded and checked: columns 3 to 6 from
// the case, the others from the row, but s as the check used it. A check
// that could not be made (its line failed: a resistance of zero or less)
// writes " - " for its usage factor, the checks made keep theirs, and the
// last column holds failure, the row's comment, after its blank.
std::string CheckedRowLine(const PlateState& s, const BatchDatabase& db, size_t n, const std::string& failure) {
  const PlateCase& c = s.plate;
  const PlateResults& r = s.results;
  std::string line;
  AppendInputColumns(line, {c.proj, c.ident, c.uf, static_cast<double>(c.fyk), static_cast<double>(c.e), c.gm,
                            db.dbA[n], c.b, db.dbT[n], db.dbSigx1[n], db.dbSigx2[n], db.dbSigy1[n],
                            db.dbSigy3[n], db.dbTau[n], db.dbP[n]});
  const auto usage = [&line](bool made, double value) {
    line += (made ? FormatNumber(value, "0.00") : std::string(shell::kNoValue)) + '\t';
  };
  usage(!r.stressLine.failed, r.UFyield);
  usage(!r.bucklingLine.failed, r.UFbuck);
  usage(!r.lateralNoCapacity && !r.lateralLine.failed, r.UFlat);
  if (!failure.empty()) {
    line += ' ';
    line += failure;
    return line;
  }
  const double uf = c.uf;
  const bool ok = !r.lateralNoCapacity && r.UFyield <= uf && r.UFbuck <= uf && r.UFlat <= uf;
  line += ok ? kPlateOk : kPlateNotOk;
  return line;
}

// The columns of data row n that no calculation can take (none for a row that
// can be calculated), a typed fy named as fyName says.
shell::InputRangeCheck PlateRowInputCheck(const BatchDatabase& db, size_t n,
                                          std::string_view fyName = shell::kPlateFyColumn) {
  shell::InputRangeCheck check;
  // A cell of fy with no number is named as fy is named below.
  check.NoNumbers(shell::CellsRenamed(db.dbNoNumbers[n], {{shell::kPlateFyColumn, fyName}}));
  // The window's ranges; fy and E as the case holds them, whole numbers.
  shell::CheckPlateFields(check, fyName, db.dbUf[n], std::nearbyint(db.dbFyk[n]), std::nearbyint(db.dbE[n]), db.dbGm[n],
                          db.dbA[n], db.dbB[n], db.dbT[n], db.dbP[n]);
  return check;
}

// The result line of a row that was not calculated: its input as read
// (whole numbers rounded as the load rounds them, s no more than an L that
// the row may have), and in the last column, after its blank, the comment.
std::string FailedRowLine(const BatchDatabase& db, size_t n, const std::string& comment) {
  std::string line;
  const shell::InputRangeCheck refused = PlateRowInputCheck(db, n);
  // A refused L corrects nothing: s stays the row's own.
  const float s = !refused.Refuses("L") && db.dbB[n] > db.dbA[n] ? db.dbA[n] : db.dbB[n];
  AppendInputColumns(line,
                     {db.dbProject[n], db.dbIdent[n], db.dbUf[n], std::nearbyint(db.dbFyk[n]),
                      std::nearbyint(db.dbE[n]), db.dbGm[n], db.dbA[n], s, db.dbT[n], db.dbSigx1[n], db.dbSigx2[n],
                      db.dbSigy1[n], db.dbSigy3[n], db.dbTau[n], db.dbP[n]},
                     refused);
  for (int k = 0; k < 3; ++k) {
    line += shell::kNoValue;
    line += '\t';
  }
  line += ' ';
  line += comment;
  return line;
}

// The plate rows as the shared run writes them.
class PlateRowRun : public shell::DatabaseRowRun<BatchDatabase> {
 public:
  PlateRowRun(PlateState& s, const BatchDatabase& db) : DatabaseRowRun(db), s_(s) {}
  shell::CheckedRow CheckedLine(size_t i) override {
    const std::string refused = LoadPlateDatabaseRow(s_, db_, static_cast<int16_t>(i));
    if (!refused.empty()) throw shell::BatchRowRefused(refused);
    shell::RequireCalculated(s_.run.lastCalculation);
    // A check not made fails the row; the checks made keep their usage factors.
    const std::string failure = shell::UnmadeCheckComment(s_.run.lastCalculation);
    return {CheckedRowLine(s_, db_, i, failure), failure};
  }
  std::string FailedLine(size_t i, const std::string& comment) override { return FailedRowLine(db_, i, comment); }
  std::string_view CommentColumn() const override { return "Calc"; }

 private:
  PlateState& s_;
};

}  // namespace

// The state's locale takes no part: a batch file reads alike in every locale.
void ReadPlateDatabase(PlateState& /*s*/, BatchDatabase& db, const std::string& path) {
  // The rows go into a copy that replaces db only when the "End" row is
  // reached: a failed read leaves the earlier file's rows as they were.
  BatchDatabase read = db;
  const size_t end = shell::ReadBatchDatabaseLines(
      path, read, kFieldColumns, BatchComment, [&](size_t n, shell::BatchRowFields& row) { ReadDataRow(read, n, row); });
  read.dbRowCount = static_cast<int16_t>(end);
  read.dbFile = path;
  db = std::move(read);
}

std::string PlateRowInputError(const BatchDatabase& db, int16_t i) {
  return PlateRowInputCheck(db, static_cast<size_t>(i)).Comment();
}

std::string LoadPlateDatabaseRow(PlateState& s, const BatchDatabase& db, int16_t i) {
  const size_t n = static_cast<size_t>(i);
  // Everything that refuses the row is decided before the case changes: the
  // row becomes the case whole, calculated or held, never part of it.
  const shell::InputRangeCheck check = PlateRowInputCheck(db, n);
  const std::string refused = check.Comment();
  PlateCase c = s.plate;
  c.proj = db.dbProject[n];
  c.ident = db.dbIdent[n];
  c.uf = db.dbUf[n];
  // A refused fy or E may lie beyond its whole number: the case holds it as a
  // cell below, never calculated; the member holds the nearest end.
  c.fyk = Saturated<int16_t>(db.dbFyk[n]);
  c.e = Saturated<int32_t>(db.dbE[n]);
  c.gm = db.dbGm[n];
  c.a = db.dbA[n];
  c.b = db.dbB[n];
  c.t = db.dbT[n];
  c.sigx1 = db.dbSigx1[n];
  c.sigx2 = db.dbSigx2[n];
  c.sigy1 = db.dbSigy1[n];
  c.sigy3 = db.dbSigy3[n];
  c.tau = db.dbTau[n];
  c.fykMatIndex = s.materials.matLast;
  c.p = db.dbP[n];
  // A cell with no number, or a number that its member cannot hold, stays the
  // row's: no 0 or other number stands for it.
  std::vector<shell::BatchCell> held = check.ChoicesAndTextsRefused();
  shell::HoldNumberBeyondType<int16_t>(held, shell::kPlateFykField, db.dbFyk[n], shell::kPlateFyColumn);
  shell::HoldNumberBeyondType<int32_t>(held, shell::kPlateEField, db.dbE[n], "E-modulus");
  c.heldCells = shell::HeldCells(std::move(held));
  // A row is a case of its own: nothing of the row before (a refusal, an
  // outcome, what was told) decides whether or how it is calculated.
  s.run.lastCalculation.NewCase();
  s.plate = std::move(c);
  s.run.caseFromBatch = true;
  if (!refused.empty()) {
    // The window names fy as its field does; the result file, by its column.
    const std::string shown = PlateRowInputCheck(db, n, shell::kPlateFyField).Comment();
    shell::ShowRefusedRow(s.run.lastCalculation, shown, CaseInputOf(s), [&s] {
      s.view->RefreshPlateMainForm();
      s.view->PrintPlateResults();
    });
    return refused;
  }
  s.view->RefreshPlateMainForm();
  RecalculatePlate(s);
  return refused;
}

std::string PlateResultHeader() {
  return "Project:\tIdentification:\tAllow/Basic Usage Factor\tMaterial:\tE-modulus:\tMaterialfactor:\tL\ts\tt\t"
         "SigxA\tSigxB\tSigyA\tSigyC\tTau\tp\tUFyield\tUFbuck\tUFlat\tCalc";
}

shell::BatchRunNotes SavePlateDatabaseResults(PlateState& s, const BatchDatabase& db, const std::string& path) {
  // The window shows and draws the last row only once the file is written.
  PlateRowRun rows(s, db);
  return shell::RunBatchQuietly<PlateView, MessageIcon>(s, ShowBatchCase, path, PlateResultHeader(),
                                                        static_cast<size_t>(db.dbRowCount), rows);
}

std::string PlateResultFileName(const std::string& batchFile) {
  constexpr std::string_view kInput = ".ulmodi";
  const std::string_view name(batchFile);
  if (name.size() >= kInput.size() && name.substr(name.size() - kInput.size()) == kInput) {
    return batchFile.substr(0, batchFile.size() - kInput.size()) + ".ulmodo";
  }
  return batchFile + ".ulmodo";
}

shell::BatchRunNotes DummyBatchFiles(PlateState& s, BatchDatabase& db) {
  std::string folder = s.run.lastDir;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  const std::string result = folder + "dummy.ulmodo";
  shell::ClearStartupResults(result);
  ReadPlateDatabase(s, db, folder + "dummy.ulmodi");
  // Every data row is loaded and checked by the result writer, which leaves
  // the window on the last one; a file without data rows loads nothing.
  return SavePlateDatabaseResults(s, db, result);
}

}  // namespace ulmeno
