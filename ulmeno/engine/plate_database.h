#pragma once
// The batch database of the plate program: a tab-separated .ulmodi file of
// plate fields, checked row by row, with the results written to a .ulmodo
// file that spreadsheets read.
//
// Batch paths are kept in BatchDatabase (dbFile), never in RunState's
// currentFile, so that File > Save can never write a case over a batch file.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/batch_column.h"
#include "shell/batch_run.h"
#include "ulmeno/engine/plate_state.h"

namespace ulmeno {

enum BatchRowKind : int16_t { BatchData = 0, BatchComment = -1 };

// The last column of a checked row: every usage factor within the allowable
// one, or not (also where the plate has no lateral capacity). The comment of
// a row not checked stands there after the same blank.
inline constexpr std::string_view kPlateOk = " OK";
inline constexpr std::string_view kPlateNotOk = " NOK";

// The loaded batch file as parallel tables, one entry per line of the file in
// file order (comment rows included), indexes 0 to kMaxIndex. A read replaces
// only the entries of the lines it reads; the entries behind them keep what an
// earlier file left there.
struct BatchDatabase {
  static constexpr int kMaxIndex = static_cast<int>(shell::BatchColumn<int16_t>::kMaxIndex);

  shell::BatchColumn<int16_t> dbRowKind;
  shell::BatchColumn<std::string> dbProject;  // comment rows: the "%" text
  shell::BatchColumn<std::string> dbIdent;
  // The number columns as ParseNumber returns them.
  shell::BatchColumn<float> dbUf;
  shell::BatchColumn<float> dbFyk;
  shell::BatchColumn<float> dbE;
  shell::BatchColumn<float> dbGm;
  shell::BatchColumn<float> dbA;
  shell::BatchColumn<float> dbB;
  shell::BatchColumn<float> dbT;
  shell::BatchColumn<float> dbSigx1;
  shell::BatchColumn<float> dbSigx2;
  shell::BatchColumn<float> dbSigy1;
  shell::BatchColumn<float> dbSigy3;
  shell::BatchColumn<float> dbTau;
  shell::BatchColumn<float> dbP;
  // The cells of each data row that hold no number where it needs one.
  shell::BatchColumn<std::vector<shell::BatchCell>> dbNoNumbers;

  // Lines before the "End" row of the file read last (the End row's index).
  int16_t dbRowCount = 0;
  // The batch file the rows came from; empty until a batch file was read.
  std::string dbFile;
};

// Reads a batch file into db. A failure raises platform::RunError
// (FileNotFound for a missing file) and leaves db as it was: no End row, an
// empty line or a data row of fewer than 15 fields, more than 10 000 lines
// before the End row. A cell that holds no number, in every locale, refuses
// its row (dbNoNumbers) and the reading goes on.
void ReadPlateDatabase(PlateState& s, BatchDatabase& db, const std::string& path);

// Why data row i cannot be checked: "Calc Error, input out of range: " with
// the names of the columns whose cells hold no number and whose values the
// main window refuses (the usage factor, fy, E, the material factor, L, s, t,
// p); empty for a row that can be.
std::string PlateRowInputError(const BatchDatabase& db, int16_t i);

// Makes data row i the case (the user-defined material, so that the row's fy
// stays) and checks it, s kept within L as every check keeps it; shows the
// case through s.view. A row that PlateRowInputError refuses is shown but not
// checked; the result is that text (empty for a checked row).
std::string LoadPlateDatabaseRow(PlateState& s, const BatchDatabase& db, int16_t i);

// Checks every data row of db in file order with a silent view that keeps
// what the checks would show as notes, and writes the result file through a
// temporary file; the view is shown (and draws) the case once at the end,
// after the file is written. A row that is refused or fails gets " Calc
// Error, " and why, and a note, and the run goes on. Raises only when the
// file cannot be written.
shell::BatchRunNotes SavePlateDatabaseResults(PlateState& s, const BatchDatabase& db, const std::string& path);

// The header line of a result file (without line end).
std::string PlateResultHeader();

// Name of the result file of a batch file: a final ".ulmodi" becomes
// ".ulmodo", any other name gets ".ulmodo" appended.
std::string PlateResultFileName(const std::string& batchFile);

// The start-up batch: dummy.ulmodi in lastDir is read, every data row checked
// and dummy.ulmodo written, unattended: nothing is shown or drawn before the
// file is written, and the caption stays as it is (the current file). Raises
// on failure; the result file of an earlier start never survives one.
// Returns the notes of the run for one box after it.
shell::BatchRunNotes DummyBatchFiles(PlateState& s, BatchDatabase& db);

}  // namespace ulmeno
