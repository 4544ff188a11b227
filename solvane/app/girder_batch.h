#pragma once
// The girder program's batch database: a tab-separated .solvi file of girder
// cases, checked row by row, with the results written to a .solvo file that a
// spreadsheet reads (its bytes matter).
//
// The reader fills GirderBatchDatabase, the row loader makes one data row the
// case and calculates it, the result writer runs every row and writes the
// result file, and the start-up batch does all three on dummy.solvi in the
// program folder. Batch paths are kept in RunState::batchFile, never in
// currentFile.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/batch_column.h"
#include "shell/batch_run.h"
#include "shell/refused_input.h"
#include "solvane/engine/girder_state.h"
#include "solvane/engine/girder_view.h"

namespace solvane {

enum GirderBatchRowKind : int16_t { GirderBatchData = 0, GirderBatchComment = -1 };

// The loaded batch file as parallel tables, one entry per line in file order
// (comment rows included), indexes 0 to kMaxIndex. A read fills a fresh record
// and replaces the loaded one only when it reached the End row.
struct GirderBatchDatabase {
  static constexpr int kMaxIndex = static_cast<int>(shell::BatchColumn<int16_t>::kMaxIndex);
  template <typename T>
  using Column = shell::BatchColumn<T>;

  Column<int16_t> dbRowKind;
  Column<std::string> dbProject;
  Column<std::string> dbIdent;
  // The choice columns hold the numbers as the row gives them: a value that
  // is no choice (0.6, 2) refuses the row, whatever it would round to. The
  // design method of each data row (column 2 applies per row).
  Column<float> dbDesignMethod;
  Column<float> dbUfa, dbFyp, dbFys, dbE, dbGm, dbOptimizeZstar, dbWidthMethod;
  // Column 10: continuous exactly when it reads 0 (shell::BatchSupportCondition).
  Column<float> dbSupportCondition;
  Column<float> dbContUserValues;
  Column<float> dbSnipedUserValues;
  Column<float> dbLk, dbMcf, dbMcs, dbMsf;
  Column<float> dbStiffContinuous, dbConsiderShear, dbOnlyPoint2;
  Column<int16_t> dbGirderType;
  Column<float> dbGirderH, dbGirderB, dbGirderA, dbGirderTw, dbGirderTf, dbGirderEcc;
  Column<int16_t> dbGirderLRow, dbGirderBfRow;
  Column<float> dbIgnoreWebClass4;
  Column<int16_t> dbStiffenerType;
  Column<float> dbStiffenerH, dbStiffenerB, dbStiffenerA, dbStiffenerTw, dbStiffenerTf;
  Column<int16_t> dbStiffenerLRow, dbStiffenerBfRow;
  Column<float> dbL1, dbL2, dbLg, dbLpp, dbLt, dbS1, dbT, dbSigx1, dbSigx3, dbSigy1, dbTau1, dbP1;
  // The girder and the stiffener of a row that no table or code gives (or
  // an LR or BF whose dimensions hold no number, looked up in no table): the
  // text of its profile columns ("BF 375x14"); empty for a profile found.
  Column<std::string> dbGirderNotFound, dbStiffenerNotFound;
  // The text of a profile's two columns as typed where its code gives no
  // profile (or it was not read), for the result line of a row that could
  // not be loaded; nothing for a profile read.
  Column<std::optional<std::string>> dbGirderText, dbStiffenerText;
  // The cells of each data row that hold no number where it needs one.
  Column<std::vector<shell::BatchCell>> dbNoNumbers;

  std::string dbInputFile;  // the batch file read, never overwritten by its results
  int16_t dbRowCount = 0;  // lines before the End row
  int16_t dbSelected = 0;  // row chosen in the database window
};

// Reads a batch file. Raises platform::RunError (FileNotFound for a missing
// file) and leaves db and batchFile as they were; on success db is replaced
// and batchFile names the file.
void ReadGirderDatabase(GirderState& s, GirderBatchDatabase& db, const std::string& path);

// The girder bulb-flat search (section::FindBulbFlatRow of the state's tables).
std::optional<int16_t> FindBulbFlatRow(const GirderState& s, float h, float tw);

// The text of a result line of its own: the mark between the buckling and
// the yield usage factors.
inline constexpr std::string_view kGirderYieldMark = " Yield";

// Why data row i cannot be calculated, every refused column named: "Calc
// Error, " and "profile not found" for a profile in no table, why a built-up
// section cannot exist, then "input out of range: " with the names of the
// columns for cells that hold no number, for impossible values (a length,
// spacing, thickness, profile dimension, E or yield strength that is zero or
// negative, a value that the main window refuses: the usage factor, the
// material factor, a typed buckling length or moment factor out of its range;
// a choice other than 0 or 1: the design method, z*, the width method, the
// support, the choice of buckling length and moment factors, the stiffeners
// continuous, the web reduction, only point 2 and, for a girder with a
// flange, column 20 as "Web class 4"); empty for a row that can be
// calculated.
std::string GirderRowInputError(const GirderBatchDatabase& db, int16_t i);
// The columns of data row i that the range check refuses, the typed buckling
// values named as names says.
shell::InputRangeCheck GirderRowInputCheck(const GirderBatchDatabase& db, int16_t i,
                                           const shell::BucklingValueNames& names = shell::kBucklingColumns);

// Makes data row i the case and calculates it (showing the case through
// s.view), its lengths corrected as every calculation corrects them. A row
// of impossible input is shown but not calculated, a profile in no table as
// typed (girderNotFound, stiffenerNotFound). The result is the refusal's
// comment (empty for a calculated row).
std::string LoadGirderDatabaseRow(GirderState& s, const GirderBatchDatabase& db, int16_t i);

// Runs every row of db in file order and writes the result file through a
// temporary file. The rows run with a view that shows nothing and keeps the
// calculation's messages as notes of their rows; the state's view is given
// the case once at the end, after the file is written. A row that is refused
// or fails gets its line (input columns, " - ", the comment) and a note, and
// the run goes on; a row calculated in part keeps the values formed. A result path equal to the batch file is refused
// (InvalidCall); a failed write raises and leaves the old file.
shell::BatchRunNotes SaveGirderDatabaseResults(GirderState& s, GirderBatchDatabase& db, const std::string& path);

// The header line and the result line of the loaded, calculated row.
std::string GirderBatchResultHeader();
std::string FormatGirderResultLine(const GirderState& s);
// The comment of a calculated row that failed all the same: "Calc Error, "
// and the cause of a failed first effective-width method (the cause it names,
// such as a shear stress above fy/sqrt(3), or "Error in calculation"), or of
// the first check it could not make; empty for a row that did not fail.
std::string GirderRowFailure(const GirderState& s);
// The result line of a row that was not calculated: its input columns as the
// row gives them, " - " in the result columns and the comment.
std::string FormatGirderFailedLine(const GirderBatchDatabase& db, int16_t i, const std::string& comment);
// The profile texts of the result line (columns 19 and 20).
std::string GirderBatchProfileText(const GirderState& s);
std::string StiffenerBatchProfileText(const GirderState& s);

// The result file of a batch file: its last five characters replaced by "solvo".
std::string GirderResultFileName(const std::string& batchFile);

// The start-up batch: dummy.solvi in lastDir is read, every data row checked
// and dummy.solvo written, unattended: nothing is shown before the file is
// written. Raises on failure; the result file of an earlier start never
// survives one. Returns the notes of the run for one box after it.
shell::BatchRunNotes DummyBatchFiles(GirderState& s, GirderBatchDatabase& db);

}  // namespace solvane
