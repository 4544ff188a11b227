#pragma once
// What the batch programs share when they run a batch database: the names of
// its lines, the notes of a run for the one box after it, the comments of the
// rows that could not be calculated, the run that writes the result file, and
// the start-up batch's files.
//
// A row that fails never ends a run: its line holds its input columns, " - "
// in the result columns and a comment that says why ("Calc Error, " and the
// error's text), and the run goes on with the next row.

#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/run_error.h"
#include "shell/batch_lines.h"
#include "shell/calculation_outcome.h"
#include "shell/field_ranges.h"

namespace shell {

// The texts that a result file holds besides numbers, as every program writes
// them: a column without a value, and the comment of a row.
inline constexpr std::string_view kNoValue = " - ";
inline constexpr std::string_view kCalcOk = "Calc OK";
// A row that could not be calculated: this lead and why.
inline constexpr std::string_view kCalcErrorLead = "Calc Error, ";
// A row whose input no calculation can take: this lead and the columns.
inline constexpr std::string_view kInputOutOfRangeLead = "Calc Error, input out of range: ";
// A row whose profile no table or code gives: its cause, its comment, and
// the lead of its note before the profile's fields ("Profile not found: BF
// 375x14").
inline constexpr std::string_view kProfileNotFound = "profile not found";
inline constexpr std::string_view kProfileNotFoundComment = "Calc Error, profile not found";
inline constexpr std::string_view kProfileNotFoundNote = "Profile not found: ";

// The note of a refused row for the box after the run: its comment, but
// where that names a profile in no table first, the profile as cells names it
// ("Profile not found: BF 375x14; input out of range: t").
std::string RefusedRowNote(const std::string& comment, const std::string& cells);
// A row calculated although a root of the effective-width or the
// lateral-pressure equations was not real.
inline constexpr std::string_view kSigyStressTooHigh = "Calc Error, Sigy-stress too high";

// "line 12, L-101" for entry 11 of a file: its line number and, when there is
// one, the row's identification (without NUL bytes, which would cut the text
// short wherever it is shown).
std::string LineName(size_t index, std::string_view ident);

// The file that holds a case loaded from a batch database, as the caption and
// the report's file line name it: the database file and the row's line name
// ("/ships/deck.kirvi, line 12, L-101").
std::string BatchRowFileName(std::string_view databaseFile, size_t index, std::string_view ident);

// A run-time error at a line of a batch file, its text led by the line's
// name ("line 12, L-101: Division by zero"); the code stays the cause's.
class BatchLineFailure : public platform::RunError {
 public:
  BatchLineFailure(const platform::RunError& cause, const std::string& line)
      : RunError(cause.code(), line + ": " + cause.what()) {}
};

// The comment of a row whose calculation failed: "Calc Error, " and the
// failure's text.
std::string CalcErrorComment(const std::exception& failure);

// A row whose calculation did not run (the outcome failed: its input was
// refused) has no results of its own, whatever the records hold: raises
// BatchRowRefused with the outcome's reason as its comment. Every writer
// calls it once a row is loaded, before it writes the row's values.
void RequireCalculated(const CalculationOutcome& outcome);

// The comment of a row whose calculation ran to its end but could not make
// every check: "Calc Error, " and the first such cause; empty when every
// check was made, or when a condition of the engine stands, whose own comment
// the row keeps. Such a row is written with every value its calculation
// formed, " - " for the usage factors of the checks not made (their lines
// failed), and is listed as a failing row (CheckedRow::failure).
std::string UnmadeCheckComment(const CalculationOutcome& outcome);

// A cell of a data row that holds no number where the row needs one (text
// without a leading number, a number beyond the range of a single): its
// column, named as the result file's header names it (without the colon), and
// its text.
struct BatchCell {
  std::string column;
  std::string text;
  bool operator==(const BatchCell&) const = default;
};

// The input columns of a row whose values no calculation can take, named as
// the result file's header names them (without the colon). A column is named
// once, for the first test that refuses it. A column refused for a cause of
// its own (a profile in no table, a section that cannot exist) is named by
// that cause, before the columns out of range: "Calc Error, profile not
// found; input out of range: t".
class InputRangeCheck {
 public:
  // A column refused for the cause given ("profile not found").
  void Cause(std::string_view column, std::string_view cause);
  // A column refused for what the calculation of a case that holds it names
  // itself (why a section cannot exist): a window shows a row refused for
  // such causes alone as it shows that case from a file (Shown).
  void SectionCause(std::string_view column, std::string_view cause);
  // Cells that hold no number: each column is refused, and written as the
  // cell's text.
  void NoNumbers(const std::vector<BatchCell>& cells);
  // Zero, negative or not a number at all.
  void Positive(double value, std::string_view column);
  // Each column of a list, in its order.
  void Positive(std::initializer_list<std::pair<double, std::string_view>> columns);
  // A choice other than 0 and 1.
  void Choice(double value, std::string_view column);
  // A value that the main window's field of this range refuses.
  void Field(const FieldRange& range, double value, std::string_view column);
  // A number that the case's whole-number member (Whole) cannot hold, rounded
  // halves to even as the case rounds it: a batch row's E of 2.1E11 for a
  // 32-bit E. Decided with the row's other tests, before the case changes.
  template <std::integral Whole>
  void WithinType(double value, std::string_view column) {
    Field(kWholeMember<Whole>, std::nearbyint(value), column);
  }
  // "Calc Error, " and the causes, then "input out of range: " and the
  // columns, each part after "; "; empty when all are in range.
  std::string Comment() const;
  // The refusal as a window shows its case: the comment, but where the row
  // is refused only for causes that a calculation names itself, those
  // causes, as the calculation of a case from a file names them.
  std::string Shown() const;
  // Whether a test refused the column.
  bool Refuses(std::string_view column) const;

  // An input column of the result line of a row that was not calculated:
  // shown, its value as the column writes it ("0.0", "Yes"), unless the check
  // refused the column and shown reads as a value that it takes (t 0.05
  // written "0.1" beside t >= 0.1; a design method 2 written "WSD"); then
  // the value as the row gives it, as text ("0.05", "2", "0.6" for a choice),
  // so that the column reads as out of range beside the comment that names
  // it; a cell that holds no number, as its text.
  std::string Written(std::string_view column, std::string shown) const;
  // The columns refused as a choice that is none or as a cell that holds no
  // number, in their order, each with its text as Written writes it.
  std::vector<BatchCell> ChoicesAndTextsRefused() const;

 private:
  enum class Test { Positive, Choice, Field, NoNumber, Cause, SectionCause };
  struct Refused {
    std::string column;
    Test test;
    double value;
    const FieldRange* range;  // for Field
    std::string text;         // for NoNumber, and the cause of a Cause or SectionCause
  };
  void Out(std::string_view column, Test test, double value, const FieldRange* range = nullptr,
           std::string_view text = {});
  // Whether the test passes value; whether shown reads as a value it passes.
  static bool Takes(const Refused& refused, float value);
  static bool ReadsAsTaken(const Refused& refused, const std::string& shown);
  std::string columns_;
  std::vector<Refused> refused_;
};

// A choice column (a design method, a yes or no) rounded to its 16-bit value,
// halves to the even neighbour; a value no choice can take becomes -1 rather
// than an overflow, so that copying a row into the case never fails (the
// range check refuses such a row).
int16_t BatchChoice(float value);

// The support condition of a row (0 continuous, 1 sniped) as the case takes
// it: continuous exactly when the column reads 0, as the readers decide which
// buckling values a row has; any other value is sniped, or the value no
// choice can take (BatchChoice), which the range check refuses.
int16_t BatchSupportCondition(float value);

// A data row that is not calculated: its comment for the result file as
// what(), and the note for the box after the run (the comment unless given).
class BatchRowRefused : public std::runtime_error {
 public:
  explicit BatchRowRefused(const std::string& comment, std::string note = {})
      : std::runtime_error(comment), note_(note.empty() ? comment : std::move(note)) {}
  const std::string& note() const { return note_; }

 private:
  std::string note_;
};

// Makes a data row refused as impossible input the case's outcome: the row is
// shown as it stands (show: the window's refresh and its results) and never
// calculated while the case holds its input, whatever the window's
// activations, side windows and printing do; the failure line names the
// row's own cause ("Calculation failed, no results - Calc Error, input out of
// range: t").
template <typename InputOf, typename Show>
void ShowRefusedRow(CalculationOutcome& outcome, const std::string& comment, InputOf inputOf, Show&& show) {
  outcome.SetRefused(BatchRowRefused(comment), inputOf());
  const ShowingCase showing(outcome, inputOf);
  show();
}

// A box lists at most this many notes, so that it fits the screen whatever
// the number of rows.
inline constexpr size_t kNotesInABox = 10;

// The text of a box of notes: the first kNotesInABox lines, then, when there
// are more, how many more ("... and 9990 more.") and where they are
// (whereTheRest, "" for nowhere).
std::string NotesForABox(const std::vector<std::string>& lines, std::string_view whereTheRest);

// What a run has to say about its rows, each note with the row's line and
// identification, for one box after the run.
class BatchRunNotes {
 public:
  // The result file the run writes and the name of its comment column.
  void WrittenTo(std::string path, std::string_view commentColumn) {
    path_ = std::move(path);
    commentColumn_ = commentColumn;
  }
  // The row that the notes added next belong to; ident must outlive the row's notes.
  void Row(size_t index, std::string_view ident) {
    index_ = index;
    ident_ = ident;
    rowStart_ = lines_.size();
  }
  // A note of the current row; blanks at its ends go.
  void Add(std::string_view text);
  // The note of the current row's failure, which lists the row once: the
  // notes it has so far join it, after "; ", but those that report a failure
  // (reportsAFailure of their text), which the failure says already.
  template <typename ReportsAFailure>
  void Failed(std::string_view note, ReportsAFailure reportsAFailure) {
    std::string text(TrimBlanks(note));
    const size_t lead = RowLead().size();
    for (size_t k = rowStart_; k < lines_.size(); ++k) {
      const std::string_view earlier = std::string_view(lines_[k]).substr(lead);
      if (!reportsAFailure(earlier)) text += "; " + std::string(earlier);
    }
    lines_.resize(rowStart_);
    Add(text);
  }
  bool empty() const { return lines_.empty(); }
  size_t size() const { return lines_.size(); }
  // "line 3, G1 B: Calc Error, Division by zero".
  const std::vector<std::string>& lines() const { return lines_; }
  // Where the notes that a box leaves out are written ("" before a run).
  std::string WhereTheRest() const;
  // The box's text: the first notes, one per line, then how many more and
  // where they are.
  std::string Text() const { return NotesForABox(lines_, WhereTheRest()); }

 private:
  // "line 3, G1 B: ", which every note of the current row starts with.
  std::string RowLead() const;

  size_t index_ = 0;
  std::string_view ident_;
  size_t rowStart_ = 0;  // the current row's first note
  std::vector<std::string> lines_;
  std::string path_;
  std::string_view commentColumn_;
};

// The line of a data row that was calculated. A row whose calculation ran to
// its end and still failed (a check it could not make, a step of its engine
// that failed and was passed over) says so in its comment, which failure
// holds as well: the row is then listed in the box after the run. failure is
// empty for a row that did not fail.
struct CheckedRow {
  std::string line;
  std::string failure;
};

// A program's batch rows as a run writes them.
class BatchRowRun {
 public:
  virtual ~BatchRowRun() = default;
  virtual bool IsComment(size_t i) const = 0;
  // A comment row's kept text.
  virtual const std::string& CommentText(size_t i) const = 0;
  virtual const std::string& Ident(size_t i) const = 0;
  // Loads data row i, calculates it and gives its result line. Raises
  // BatchRowRefused for a row whose input no calculation can take, anything
  // else when the calculation fails.
  virtual CheckedRow CheckedLine(size_t i) = 0;
  // Whether a message that a row showed while it was calculated (a box of
  // its engine, kept as a note) reports a failure of that calculation, which
  // the row's own failure note says already.
  virtual bool ReportsAFailure(std::string_view /*message*/) const { return false; }
  // The line of a data row that was not calculated: its input columns, " - "
  // in the result columns and the comment.
  virtual std::string FailedLine(size_t i, const std::string& comment) = 0;
  // The label of the column that holds the comment ("Comment").
  virtual std::string_view CommentColumn() const = 0;
};

// The rows of a program's batch database: dbRowKind 0 for a data row,
// dbProject (a comment row's text) and dbIdent.
template <typename Database>
class DatabaseRowRun : public BatchRowRun {
 public:
  explicit DatabaseRowRun(const Database& db) : db_(db) {}
  bool IsComment(size_t i) const override { return db_.dbRowKind[i] != 0; }
  const std::string& CommentText(size_t i) const override { return db_.dbProject[i]; }
  const std::string& Ident(size_t i) const override { return db_.dbIdent[i]; }

 protected:
  const Database& db_;
};

// Writes the result file of rows 0 to rowCount - 1 through a temporary file:
// the header, then a comment row's text or a data row's line, each ended by
// CR LF. A row refused or failed gets its failed line and a note, and the run
// goes on; the notes learn where the rows are written. A failed write raises
// and leaves the file that was there.
void WriteBatchResults(const std::string& path, std::string_view header, size_t rowCount, BatchRowRun& rows,
                       BatchRunNotes& notes);

// Before a start-up batch: the results of an earlier start never survive (a
// spreadsheet would take them for new ones), nor the temporary files of a
// start that was killed while it wrote them. A result file that is
// write-protected stays: raises the writer's refusal of it (PermissionDenied),
// and the start-up batch fails naming it.
void ClearStartupResults(const std::string& resultPath);

// "Error in databasefile", then on its own line where and why the start-up
// batch failed.
std::string StartupBatchFailureText(const std::exception& failure);

}  // namespace shell
