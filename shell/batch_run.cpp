/*
 * Supports a batch run. It names rows, builds failure comments, collects input refusals per
 * column, gathers notes for one message box and writes the result file. InputRangeCheck keeps the
 * first refusal of each column. It turns all refusals into one comment, and Written rewrites a
 * refused column's cell so that it shows why the column was refused. WriteBatchResults drives the
 * run: header first, then each row as a comment line, a checked line or a failed line. It calls
 * notes.Row before each data row, so that notes added during that row carry its name. The file is
 * committed only after every row.
 */
#include "shell/batch_run.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/number_format.h"
#include "platform/text_file.h"
#include "shell/batch_lines.h"
#include "shell/file_numbers.h"
#include "shell/number_parsing.h"

namespace shell {

std::string LineName(size_t index, std::string_view ident) {
  std::string name = "line " + std::to_string(index + 1);
  // A NUL byte would end the text wherever it is shown.
  std::string shown;
  for (const char c : ident) {
    if (c != '\0') shown += c;
  }
  if (!shown.empty()) name += ", " + shown;
  return name;
}

std::string BatchRowFileName(std::string_view databaseFile, size_t index, std::string_view ident) {
  return std::string(databaseFile) + ", " + LineName(index, ident);
}

std::string CalcErrorComment(const std::exception& failure) { return std::string(kCalcErrorLead) + failure.what(); }

std::string RefusedRowNote(const std::string& comment, const std::string& cells) {
  // Only a comment that starts with kProfileNotFoundComment, and only when cells are given, has
  // that lead replaced by kProfileNotFoundNote and the cells. The rest of the comment is kept.
  if (cells.empty() || comment.rfind(kProfileNotFoundComment, 0) != 0) return comment;
  return std::string(kProfileNotFoundNote) + cells + comment.substr(kProfileNotFoundComment.size());
}

void RequireCalculated(const CalculationOutcome& outcome) {
  if (!outcome.failed()) return;
  const std::string& why = outcome.reason();
  // The lead is added only when the reason does not already start with it, so it never appears
  // twice.
  throw BatchRowRefused(why.rfind(kCalcErrorLead, 0) == 0 ? why : std::string(kCalcErrorLead) + why);
}

std::string UnmadeCheckComment(const CalculationOutcome& outcome) {
  // Returns nothing while any condition is listed or no check was left unmade. Otherwise only the
  // first unmade check is named.
  if (outcome.unmadeChecks().empty() || !outcome.conditions().empty()) return {};
  return std::string(kCalcErrorLead) + outcome.unmadeChecks().front();
}

int16_t BatchChoice(float value) {
  // Values that cannot fit an int16, and NaN (both comparisons fail), give -1, which no choice
  // test accepts.
  return value > -32768.5f && value < 32767.5f ? platform::ToInt16(value) : int16_t{-1};
}

int16_t BatchSupportCondition(float value) {
  // Only an exact 0 is 0. A nonzero value that BatchChoice turns into 0 gives 1, and an
  // out-of-range value gives -1.
  if (value == 0) return 0;
  const int16_t rounded = BatchChoice(value);
  return rounded == 0 ? int16_t{1} : rounded;
}

void InputRangeCheck::Out(std::string_view column, Test test, double value, const FieldRange* range,
                          std::string_view text) {
  // The first refusal of a column wins. Later tests on the same column add nothing.
  if (Refuses(column)) return;
  // Causes are not listed among the out-of-range columns, because Comment names them by their own
  // text.
  if (test != Test::Cause && test != Test::SectionCause) {
    if (!columns_.empty()) columns_ += ", ";
    columns_ += column;
  }
  refused_.push_back({std::string(column), test, value, range, std::string(text)});
}

void InputRangeCheck::Cause(std::string_view column, std::string_view cause) {
  Out(column, Test::Cause, 0, nullptr, cause);
}

void InputRangeCheck::SectionCause(std::string_view column, std::string_view cause) {
  Out(column, Test::SectionCause, 0, nullptr, cause);
}

bool InputRangeCheck::Refuses(std::string_view column) const {
  for (const Refused& refused : refused_) {
    if (refused.column == column) return true;
  }
  return false;
}

void InputRangeCheck::NoNumbers(const std::vector<BatchCell>& cells) {
  // Each cell is refused under its column with its text kept, so Written can give that text back.
  for (const BatchCell& cell : cells) Out(cell.column, Test::NoNumber, 0, nullptr, cell.text);
}

void InputRangeCheck::Positive(double value, std::string_view column) {
  // The negated test also refuses NaN, zero and negative values; infinity is refused as well.
  if (!(value > 0) || std::isinf(value)) Out(column, Test::Positive, value);
}

void InputRangeCheck::Positive(std::initializer_list<std::pair<double, std::string_view>> columns) {
  for (const auto& [value, column] : columns) Positive(value, column);
}

void InputRangeCheck::Choice(double value, std::string_view column) {
  // Exactly 0 or 1 passes. A value like 1.4, or NaN, is refused.
  if (value != 0 && value != 1) Out(column, Test::Choice, value);
}

void InputRangeCheck::Field(const FieldRange& range, double value, std::string_view column) {
  if (FieldRefuses(range, value)) Out(column, Test::Field, value, &range);
}

namespace {

// The parts joined by "; ", each once: two profiles in no table are one
// "profile not found".
std::string JoinedOnce(const std::vector<std::string>& parts) {
  std::vector<std::string> once;
  for (const std::string& part : parts) {
    if (std::find(once.begin(), once.end(), part) == once.end()) once.push_back(part);
  }
  std::string text;
  for (const std::string& part : once) text += (text.empty() ? "" : "; ") + part;
  return text;
}

}  // namespace

std::string InputRangeCheck::Comment() const {
  std::vector<std::string> parts;
  for (const Refused& refused : refused_) {
    if (refused.test == Test::Cause || refused.test == Test::SectionCause) parts.push_back(refused.text);
  }
  // The part of kInputOutOfRangeLead after kCalcErrorLead is used, because kCalcErrorLead is added
  // once for the whole comment.
  if (!columns_.empty()) parts.push_back(std::string(kInputOutOfRangeLead.substr(kCalcErrorLead.size())) + columns_);
  // Causes come first in refusal order, then the out-of-range list. With no refusals the comment
  // is empty.
  return parts.empty() ? std::string() : std::string(kCalcErrorLead) + JoinedOnce(parts);
}

std::string InputRangeCheck::Shown() const {
  std::vector<std::string> causes;
  for (const Refused& refused : refused_) {
    // A single refusal that is not a section cause gives the full Comment. Only when every refusal
    // is a section cause are the causes shown alone, without the lead.
    if (refused.test != Test::SectionCause) return Comment();
    causes.push_back(refused.text);
  }
  return JoinedOnce(causes);
}

bool InputRangeCheck::Takes(const Refused& refused, float value) {
  switch (refused.test) {
    // Whether a value would pass the refusal's own test. A cell with no number or with a cause
    // never does.
    case Test::Positive: return value > 0 && !std::isinf(value);
    case Test::Choice: return value == 0 || value == 1;
    case Test::Field: return !FieldRefuses(*refused.range, value);
    case Test::NoNumber:
    case Test::Cause:
    case Test::SectionCause: break;
  }
  return false;
}

bool InputRangeCheck::ReadsAsTaken(const Refused& refused, const std::string& shown) {
  // A choice column shows the word of a choice, never the number.
  if (refused.test == Test::Choice) return true;
  try {
    std::string text = shown;
    // Parses the shown text as the file would read it, with the probed decimal separator.
    return Takes(refused, ParseNumber(text, ProbeDecimalSeparator()));
  } catch (const platform::RunError&) {
    return false;  // no number at all
  }
}

std::string InputRangeCheck::Written(std::string_view column, std::string shown) const {
  for (const Refused& refused : refused_) {
    if (refused.column != column) continue;
    if (refused.test == Test::NoNumber) return refused.text;
    // Refused for a cause: the column as it is written (a profile's text).
    if (refused.test == Test::Cause || refused.test == Test::SectionCause) return shown;
    const double given = refused.value;
    const bool writable = std::isfinite(given) && std::fabs(given) <= std::numeric_limits<float>::max();
    // A value beyond a float, or text that already reads as refused, is written as shown. Only
    // text that would read as an accepted value is replaced.
    if (!writable || !ReadsAsTaken(refused, shown)) return shown;
    const auto single = static_cast<float>(given);
    // For example, a usage factor just outside its range whose "0.##" text rounds inside it is
    // written with the float's seven digits instead.
    std::string text = platform::FormatSingle(single);
    // Seven digits that read as a value the column takes (a choice of
    // 1.0000001 as "1") get the digits that tell the value apart.
    std::string read = text;
    if (Takes(refused, ParseNumber(read, ProbeDecimalSeparator()))) {
      text = FormatFileSingle(single);
      // The file digits use '.', so it is swapped for the platform's separator before writing.
      std::replace(text.begin(), text.end(), '.', platform::DecimalSeparator());
    }
    return text;
  }
  return shown;
}

std::vector<BatchCell> InputRangeCheck::ChoicesAndTextsRefused() const {
  std::vector<BatchCell> cells;
  for (const Refused& refused : refused_) {
    if (refused.test == Test::Choice || refused.test == Test::NoNumber) {
      // With empty shown text, a choice that cannot be written as a float comes out as an empty
      // cell.
      cells.push_back({refused.column, Written(refused.column, {})});
    }
  }
  return cells;
}

std::string BatchRunNotes::RowLead() const { return LineName(index_, ident_) + ": "; }

// Blanks are trimmed and the row set by the last Row call is prefixed, so Row must come before any
// note of that row.
void BatchRunNotes::Add(std::string_view text) { lines_.push_back(RowLead() + std::string(TrimBlanks(text))); }

std::string NotesForABox(const std::vector<std::string>& lines, std::string_view whereTheRest) {
  std::string text;
  // At most kNotesInABox lines are shown; the rest are only counted.
  for (size_t k = 0; k < lines.size() && k < kNotesInABox; ++k) {
    if (!text.empty()) text += '\n';
    text += lines[k];
  }
  if (lines.size() > kNotesInABox) {
    text += "\n... and " + std::to_string(lines.size() - kNotesInABox) + " more.";
    // The hint about the file is added only when lines were cut.
    if (!whereTheRest.empty()) text += "\n" + std::string(whereTheRest);
  }
  return text;
}

std::string BatchRunNotes::WhereTheRest() const {
  // Stays empty until WrittenTo gives a path, so no hint names a file that was not opened.
  if (path_.empty()) return {};
  return "Every row is in " + path_ + ",\na row not calculated with its cause in the column " +
         std::string(commentColumn_) + ".";
}

void WriteBatchResults(const std::string& path, std::string_view header, size_t rowCount, BatchRowRun& rows,
                       BatchRunNotes& notes) {
  platform::OutputFile file(path);
  // Set before any row runs, so that every note can point to this file.
  notes.WrittenTo(path, rows.CommentColumn());
  file.WriteLine(header);
  for (size_t i = 0; i < rowCount; ++i) {
    // Comment rows are copied as they stand and add no notes.
    if (rows.IsComment(i)) {
      file.WriteLine(rows.CommentText(i));
      continue;
    }
    notes.Row(i, rows.Ident(i));
    // A failing row is listed once: its failure says what the boxes of its
    // engine's failures said.
    const auto reportsAFailure = [&rows](std::string_view message) { return rows.ReportsAFailure(message); };
    std::string comment;
    try {
      const CheckedRow row = rows.CheckedLine(i);
      file.WriteLine(row.line);
      // A row whose check reported a failure still has its line written; only the note records the
      // failure.
      if (!row.failure.empty()) notes.Failed(row.failure, reportsAFailure);
      continue;
    } catch (const platform::RunError& error) {
      // The file's own failures end the run; a row's end only the row.
      if (file.Failed()) throw;
      comment = CalcErrorComment(error);
    } catch (const BatchRowRefused& refused) {
      comment = refused.what();
      // The note for the box and the comment for the file come separately from the refusal.
      notes.Failed(refused.note(), reportsAFailure);
      file.WriteLine(rows.FailedLine(i, comment));
      continue;
    } catch (const std::exception& error) {
      comment = CalcErrorComment(error);
    }
    notes.Failed(comment, reportsAFailure);
    // Other errors of the row are written as a failed line, and the run goes on to the next row.
    file.WriteLine(rows.FailedLine(i, comment));
  }
  // Reached only when no failure of the file ended the loop.
  file.Commit();
}

void ClearStartupResults(const std::string& resultPath) {
  platform::RemoveStaleTemporaryFiles(resultPath);
  // A result file that the user write-protected is kept: the start fails as
  // the result writer would refuse it, before anything is read or written.
  platform::RefuseWriteProtectedFile(resultPath);
  // The file is removed only after the write-protection test has passed.
  platform::RemoveFile(resultPath);
}

std::string StartupBatchFailureText(const std::exception& failure) {
  return std::string("Error in databasefile") + "\n" + failure.what();
}

}  // namespace shell
