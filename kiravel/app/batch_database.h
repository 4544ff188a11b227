#pragma once
// The batch database of the panel program: a tab-separated .kirvi file of cases,
// checked row by row, with the results written to a .kirvo file.
//
// The reader fills BatchDatabase, the row loader makes one data row the case and
// runs the checks, the result writer runs every row and writes the result file,
// and the start-up batch does all three on dummy.kirvi in the program folder.
//
// Batch paths are kept in BatchDatabase (dbFile), never in RunState::currentFile,
// so that File > Save can never write an input file over a batch file.

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/batch_column.h"

#include "kiravel/engine/panel_state.h"
#include "platform/run_error.h"
#include "shell/batch_run.h"
#include "shell/refused_input.h"

namespace kiravel {

enum BatchRowKind : int16_t { BatchData = 0, BatchComment = -1 };

// Profile type of a row whose profile code is none of the batch codes (and of
// the case it loads): such a row is not calculated.
constexpr int16_t kUnknownProfile = -1;

// Design method column of a batch row (the safety format).
enum BatchDesignMethod : int16_t { BatchLrfd = 0, BatchWsd = 1 };

// The loaded batch file as parallel tables, one entry per line of the file in
// file order (comment rows included), indexes 0 to kMaxIndex. A read overwrites
// only the entries of the lines it reads and only the members those lines set;
// everything else keeps the values of an earlier file or its start value.
struct BatchDatabase {
  static constexpr int kMaxIndex = static_cast<int>(shell::BatchColumn<int16_t>::kMaxIndex);

  shell::BatchColumn<int16_t> dbRowKind;
  shell::BatchColumn<std::string> dbProject;  // comment rows: the "%" text
  shell::BatchColumn<std::string> dbIdent;
  shell::BatchColumn<float> dbDesignMethod;
  shell::BatchColumn<float> dbUfa;
  shell::BatchColumn<float> dbFyp;
  shell::BatchColumn<float> dbFys;
  shell::BatchColumn<float> dbE;
  shell::BatchColumn<float> dbGm;
  shell::BatchColumn<float> dbOptimizeZstar;
  // The choice columns hold the numbers as the row gives them: a value that
  // is no choice (0.6, 2) refuses the row, whatever it would round to.
  shell::BatchColumn<float> dbSupportCondition;    // continuous exactly when 0
  shell::BatchColumn<float> dbContUserValues;      // continuous rows only
  shell::BatchColumn<float> dbSnipedUserValues;    // sniped rows only
  shell::BatchColumn<float> dbLk;
  shell::BatchColumn<float> dbMcf;
  shell::BatchColumn<float> dbMcs;
  shell::BatchColumn<float> dbMsf;
  shell::BatchColumn<float> dbPlateFixation;
  shell::BatchColumn<float> dbConsiderShear;
  shell::BatchColumn<int16_t> dbStiffenerType;
  shell::BatchColumn<int16_t> dbStiffenerLRow;
  shell::BatchColumn<int16_t> dbStiffenerBfRow;
  shell::BatchColumn<float> dbStiffenerH;
  shell::BatchColumn<float> dbStiffenerB;
  shell::BatchColumn<float> dbStiffenerA;    // a of the trapezoid
  shell::BatchColumn<float> dbStiffenerTw;   // also t of FB, RHS, TPZ
  shell::BatchColumn<float> dbStiffenerTf;
  shell::BatchColumn<float> dbStiffenerEcc;  // flange offset of LW
  // A row whose profile no table or code gives (an unknown code, an LR or BF
  // whose dimensions no row of its table has): its two profile fields as a
  // note names them ("ZZ 400x30"); empty for a row whose profile was found.
  shell::BatchColumn<std::string> dbProfileNotFound;
  // The two fields as typed ("ZZ400x30"), the profile column of a row whose
  // code gives no profile; empty for every other row.
  shell::BatchColumn<std::string> dbStiffenerText;
  shell::BatchColumn<float> dbL;
  shell::BatchColumn<float> dbLg;
  shell::BatchColumn<float> dbT;
  shell::BatchColumn<float> dbS1;
  shell::BatchColumn<float> dbS2;
  shell::BatchColumn<float> dbLt;
  shell::BatchColumn<float> dbSigx1;
  shell::BatchColumn<float> dbSigx2;
  shell::BatchColumn<float> dbSigy1;
  shell::BatchColumn<float> dbSigy3;
  shell::BatchColumn<float> dbTau1;
  shell::BatchColumn<float> dbP1;
  // The cells of each data row that hold no number where it needs one.
  shell::BatchColumn<std::vector<shell::BatchCell>> dbNoNumbers;

  // Lines before the "End" row of the file read last.
  int16_t dbRowCount = 0;
  // Row last chosen in the database window's list.
  int16_t dbSelected = 0;
  // The batch file the rows came from, or the result file written last for
  // them: the database window forms its result name from it. Empty until a
  // batch file has been read.
  std::string dbFile;
};

// The mark of a result line between its buckling and its yield usage factors.
inline constexpr std::string_view kBatchYieldMark = "Yield";

// Reads a batch file into db. A failure raises platform::RunError with its
// kind (FileNotFound for a missing file; a shell::BatchLineFailure naming the line
// for a failure within the file) and leaves db as it was.
void ReadPanelDatabase(PanelState& s, BatchDatabase& db, const std::string& path);

// Index of the last L table row whose h, b and tw equal the given values
// exactly; nothing when none does.
std::optional<int16_t> FindAngleRow(const PanelState& s, float h, float b, float tw);
// Index of the last bulb-flat table row whose h and tw equal the given values
// exactly; nothing when none does.
std::optional<int16_t> FindBulbFlatRow(const PanelState& s, float h, float tw);

// Why data row i cannot be calculated, every refused column named: "Calc
// Error, " and "profile not found" for a profile that no table or code gives,
// why a built-up section cannot exist, then "input out of range: " with the
// names of the fields for cells that hold no number, for impossible values (a
// length, spacing, thickness, profile dimension, E or yield strength that is
// zero or negative, a choice other than 0 or 1: the design method, z*, the
// support, the choice of buckling length and moment factors, kpp and the web
// reduction) and for values that the main window refuses (the usage factor,
// the material factor, a typed buckling length or moment factor out of its
// range); empty for a row that can be calculated.
std::string BatchRowInputError(const BatchDatabase& db, size_t i);
// The columns of data row i that the range check refuses, the typed buckling
// values named as names says.
shell::InputRangeCheck BatchRowInputCheck(const BatchDatabase& db, size_t i,
                                          const shell::BucklingValueNames& names = shell::kBucklingColumns);

// Copies the case members of data row i into c (the profile members stay),
// with the cells that no control shows as the row gives them (heldCells);
// never fails, also for a row that BatchRowInputError refuses.
void CopyBatchRowToCase(PanelCase& c, const MaterialTable& materials, const BatchDatabase& db, size_t i);

// Makes data row i the case and runs the checks, so that every result the
// writer reads belongs to that row. Shows the case through s.view. A row that
// BatchRowInputError refuses is shown but not calculated; the result is that
// text (empty for a calculated row). A row whose profile was not found is the
// case with that profile as typed (stiffenerNotFound). Like every calculation of the window, a
// row goes through the input corrections (each shown through s.view), however
// the row before it was.
std::string LoadPanelDatabaseRow(PanelState& s, const BatchDatabase& db, int16_t i);

// Runs every row of db in file order and writes the result file. The rows run
// with a silent view that keeps what they would show as notes; the view of
// the state is refreshed once at the end, after the file is written, with the
// row the case then holds. A row that is refused or fails gets its line
// (input columns, " - ", the comment) and a note, and the run goes on. A
// failed write raises and leaves the old file as it was.
shell::BatchRunNotes SavePanelDatabaseResults(PanelState& s, BatchDatabase& db, const std::string& path);

// The header line of a result file and the result line of the data row that
// the state holds (without line ends).
std::string BatchResultHeader();
std::string FormatBatchResultLine(const PanelState& s);
// The result line of data row i when it is not calculated: its input columns
// as the row gives them (a profile whose code gives none as typed), " - " in
// the result columns and the comment.
std::string FormatRefusedBatchLine(const PanelState& s, const BatchDatabase& db, size_t i,
                                   const std::string& comment);
// The profile column: the code and the current stiffener's dimensions.
std::string BatchProfileText(const PanelState& s);

// Name of the result file of a batch file: its last five characters
// ("kirvi") replaced by "kirvo".
std::string BatchResultFileName(const std::string& batchFile);

// Shows the case in the state's view after a batch run: the controls, the
// profile, the sketch and the outcome of the last row.
void ShowBatchCase(PanelState& s);
// What the window shows of a case's input as a batch row gives it, also for a
// row that is never calculated: the sketch of its loads and the stiffener
// profile label. The current stiffener takes the row's section (its
// dimensions, and the properties of a section that can exist), so that the
// label, a saved file and the page name it; a profile that no table or code
// gives is named as the row names it.
void ShowRowInput(PanelState& s);

// The start-up batch: dummy.kirvi in lastDir is read, every data row checked and
// dummy.kirvo written, unattended: nothing is shown before the file is
// written. Raises on failure; the result file of an earlier start never
// survives one. Returns what the run has to say for one box after it (empty
// for nothing): the notes of the rows.
std::string DummyBatchFiles(PanelState& s, BatchDatabase& db);

}  // namespace kiravel
