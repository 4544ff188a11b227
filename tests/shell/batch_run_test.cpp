// What the batch programs share when they run a batch file: failures that
// name their line and cause, the byte-order mark of a spreadsheet's file, the
// range check of impossible input, and the run that goes on past a failing row.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/number_format.h"
#include "platform/run_error.h"
#include "platform/text_file.h"
#include "shell/batch_lines.h"
#include "shell/batch_run.h"

namespace shell {
namespace {

using Fields = std::vector<std::string_view>;
using platform::ErrorCode;
using platform::RunError;

// A file of this process's own: ctest runs the tests of this program side by
// side, and two of them read "read.txt" (one read the other's bytes).
std::string TempPath(const std::string& name) {
  return ::testing::TempDir() + "/shell_batch_run_" + std::to_string(::getpid()) + "_" + name;
}

std::string Write(const std::string& name, const std::string& bytes) {
  const std::string path = TempPath(name);
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// What reading the bytes raises, "" when the read goes through.
std::string ReadFailure(const std::string& bytes, size_t maxIndex = 10000) {
  try {
    ReadBatchLines(Write("read.txt", bytes), maxIndex, [](size_t, BatchLineKind kind, const Fields& fields) {
      if (kind == BatchLineKind::Data && fields.size() > 2) throw RunError(ErrorCode::TypeMismatch);
    });
  } catch (const RunError& e) {
    return e.what();
  }
  return "";
}

// The start-up message said "Error in databasefile" and nothing more.
TEST(BatchRun, ReadFailuresNameTheLineAndTheCause) {
  const std::map<std::string, std::string> cases = {
      {"a\tb\r\n", "line 2: Input past end of file (no End row)"},
      {"", "line 1: Input past end of file (no End row)"},
      {"a\tb\r\n\r\nEnd\r\n", "line 2: Subscript out of range (an empty line)"},
      {"% c\r\nDeck\tL-7\t1\r\nEnd\r\n", "line 2, L-7: Type mismatch"},
      {"a\r\nb\r\nc\r\nEnd\r\n", "line 3: Subscript out of range (more than 1 lines before the End row)"},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(ReadFailure(bytes, 1), text) << bytes;
  EXPECT_EQ(ReadFailure("a\r\nEnd\r\n", 1), "");
}

// A spreadsheet saving UTF-8 text puts a byte-order mark before the first line.
TEST(BatchRun, ByteOrderMarkIsNoPartOfTheFirstLine) {
  for (const char* first : {"% deck", "End", "Deck\tP-1"}) {
    std::vector<std::string> seen;
    const size_t end = ReadBatchLines(Write("bom.txt", std::string("\xEF\xBB\xBF") + first + "\r\nEnd\r\n"), 10,
                                      [&](size_t, BatchLineKind kind, const Fields& fields) {
                                        seen.push_back(std::to_string(static_cast<int>(kind)) + std::string(fields[0]));
                                      });
    const std::string firstField(first, std::string_view(first).find('\t') == std::string_view::npos
                                            ? std::string_view(first).size()
                                            : std::string_view(first).find('\t'));
    const int kind = firstField == "End" ? 2 : firstField[0] == '%' ? 0 : 1;
    EXPECT_EQ(seen.front(), std::to_string(kind) + firstField) << first;
    EXPECT_EQ(end, kind == 2 ? 0u : 1u) << first;
  }
  // Only before the first line.
  EXPECT_EQ(ReadFailure("Deck\r\n\xEF\xBB\xBF" "End\r\n"), "line 3: Input past end of file (no End row)");
}

TEST(BatchRun, ImpossibleInputNamesItsColumns) {
  InputRangeCheck check;
  check.Positive(1, "L");
  check.Choice(0, "z*-optimize");
  check.Choice(1, "Design-method");
  EXPECT_EQ(check.Comment(), "");
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  check.Positive(0, "t");
  check.Positive(-1000, "Materialfactor");
  check.Positive(nan, "s");
  check.Positive(inf, "E-modulus");
  check.Choice(2, "Design-method");
  check.Choice(nan, "z*-optimize");
  EXPECT_EQ(check.Comment(),
            "Calc Error, input out of range: t, Materialfactor, s, E-modulus, Design-method, z*-optimize");
  EXPECT_EQ(BatchChoice(1.4f), 1);
  EXPECT_EQ(BatchChoice(2.5f), 2);
  EXPECT_EQ(BatchChoice(1e9f), -1);
  EXPECT_EQ(BatchChoice(std::nanf("")), -1);
}

// A plate row with t 0.05 was written "0.1" beside "input out of range: t",
// whose limit is 0.1: a refused column reads as out of range, as the row
// gives it where its format would round it into the range, in both locales.
TEST(BatchRun, RefusedColumnsReadAsOutOfRange) {
  struct Case {
    const char* name;
    std::function<void(InputRangeCheck&)> check;
    const char* column;
    std::string shown;  // in the column's format, with "." ("," in the other locale)
    std::string written;
  };
  const std::vector<Case> cases = {
      {"t 0.05 shown 0.1", [](InputRangeCheck& c) { c.Field(kPlateTField, 0.05f, "t"); }, "t", "0.1", "0.05"},
      {"t 0.04 shown 0.0", [](InputRangeCheck& c) { c.Field(kPlateTField, 0.04f, "t"); }, "t", "0.0", "0.0"},
      {"UF 1.504 shown 1.5", [](InputRangeCheck& c) { c.Field(kUfField, 1.504f, "UF"); }, "UF", "1.5", "1.504"},
      {"UF 1.6 shown 1.6", [](InputRangeCheck& c) { c.Field(kUfField, 1.6f, "UF"); }, "UF", "1.6", "1.6"},
      {"p -0.0004 shown -0.000", [](InputRangeCheck& c) { c.Field(kPlatePField, -0.0004f, "p"); }, "p", "-0.000",
       "-0.0004"},
      {"E 995 shown 9.95E+2", [](InputRangeCheck& c) { c.Field(kPlateEField, 995, "E"); }, "E", "9.95E+2", "9.95E+2"},
      {"Lk 49.6 shown 50", [](InputRangeCheck& c) { c.Field(kLkcField, 49.6f, "Lk"); }, "Lk", "50", "49.6"},
      {"fy -0.001 shown -0.", [](InputRangeCheck& c) { c.Positive(-0.001f, "fy"); }, "fy", "-0.", "-0."},
      {"s 0 shown 0", [](InputRangeCheck& c) { c.Positive(0, "s"); }, "s", "0", "0"},
      {"design method 2 shown WSD", [](InputRangeCheck& c) { c.Choice(2, "Design-method"); }, "Design-method", "WSD",
       "2"},
      {"another column", [](InputRangeCheck& c) { c.Field(kPlateTField, 0.05f, "t"); }, "s", "0.1", "0.1"},
      {"nothing refused", [](InputRangeCheck&) {}, "t", "0.1", "0.1"},
  };
  for (const char separator : {'.', ','}) {
    platform::SetDecimalSeparator(separator);
    const auto local = [separator](std::string text) {
      for (char& c : text) {
        if (c == '.') c = separator;
      }
      return text;
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " with \"" + separator + "\"");
      InputRangeCheck check;
      c.check(check);
      EXPECT_EQ(check.Written(c.column, local(c.shown)), local(c.written));
    }
  }
  platform::SetDecimalSeparator('.');
}

// Rows of a test run: "%..." comments, "ok...", "refused", "in part..."
// (calculated with a check it could not make), and anything else fails. A row whose name
// holds "corrected" has its input corrected first, one whose name holds
// "trapped" a failure of its engine's first step told in a box; notes, when
// given, keep those boxes as the quiet run does.
class FakeRows : public BatchRowRun {
 public:
  explicit FakeRows(std::vector<std::string> rows, BatchRunNotes* notes = nullptr)
      : rows_(std::move(rows)), notes_(notes) {}
  bool IsComment(size_t i) const override { return rows_[i][0] == '%'; }
  const std::string& CommentText(size_t i) const override { return rows_[i]; }
  const std::string& Ident(size_t i) const override { return rows_[i]; }
  CheckedRow CheckedLine(size_t i) override {
    const std::string& row = rows_[i];
    if (notes_ != nullptr && row.find("corrected") != std::string::npos) notes_->Add(" Lg >= 2*s, corrected ");
    if (notes_ != nullptr && row.find("trapped") != std::string::npos) notes_->Add("Step failed");
    if (row == "refused") throw BatchRowRefused("Calc Error, input out of range: t", "t is 0");
    const std::string line = "line of " + std::to_string(i + 1);
    if (row.rfind("ok", 0) == 0) return {line, {}};
    if (row.rfind("in part", 0) == 0) return {line + "\tCalc Error, Ne = 0.0 kN", "Calc Error, Ne = 0.0 kN"};
    throw RunError(ErrorCode::DivisionByZero);
  }
  bool ReportsAFailure(std::string_view message) const override { return message == "Step failed"; }
  std::string FailedLine(size_t i, const std::string& comment) override {
    return "input of " + std::to_string(i + 1) + "\t - \t" + comment;
  }
  std::string_view CommentColumn() const override { return "Comment"; }

 private:
  std::vector<std::string> rows_;
  BatchRunNotes* notes_;
};

// A row that failed ended the run and lost the rows after it (or all of them).
TEST(BatchRun, FailingRowsAreWrittenWithTheirCauseAndTheRunGoesOn) {
  FakeRows rows({"% deck", "ok", "G1 B", "refused", "ok"});
  const std::string path = TempPath("result.txt");
  BatchRunNotes notes;
  WriteBatchResults(path, "Head", 5, rows, notes);
  EXPECT_EQ(platform::ReadFileBytes(path),
            "Head\r\n% deck\r\nline of 2\r\ninput of 3\t - \tCalc Error, Division by zero\r\n"
            "input of 4\t - \tCalc Error, input out of range: t\r\nline of 5\r\n");
  EXPECT_EQ(notes.Text(), "line 3, G1 B: Calc Error, Division by zero\nline 4, refused: t is 0");
  std::filesystem::remove(path);
}

// A row whose first step failed (a box) and whose calculation then stopped
// was listed twice, and a row calculated with a check it could not make not
// at all. Each failing row is listed once, by its failure, with a correction
// of its input after it.
TEST(BatchRun, EachFailingRowIsListedOnceByItsFailure) {
  BatchRunNotes notes;
  FakeRows rows({"trapped", "in part trapped", "corrected trapped", "ok corrected", "in part", "ok"}, &notes);
  const std::string path = TempPath("once.txt");
  WriteBatchResults(path, "Head", 6, rows, notes);
  EXPECT_EQ(platform::ReadFileBytes(path),
            "Head\r\ninput of 1\t - \tCalc Error, Division by zero\r\nline of 2\tCalc Error, Ne = 0.0 kN\r\n"
            "input of 3\t - \tCalc Error, Division by zero\r\nline of 4\r\nline of 5\tCalc Error, Ne = 0.0 kN\r\n"
            "line of 6\r\n");
  EXPECT_EQ(notes.lines(), (std::vector<std::string>{"line 1, trapped: Calc Error, Division by zero",
                                                     "line 2, in part trapped: Calc Error, Ne = 0.0 kN",
                                                     "line 3, corrected trapped: Calc Error, Division by zero; "
                                                     "Lg >= 2*s, corrected",
                                                     "line 4, ok corrected: Lg >= 2*s, corrected",
                                                     "line 5, in part: Calc Error, Ne = 0.0 kN"}));
  std::filesystem::remove(path);
}

TEST(BatchRun, FailedWriteEndsTheRunAndKeepsTheFileThatWasThere) {
  FakeRows rows({"ok", "G1 B", "ok"});
  const std::string path = Write("kept.txt", "old results\r\n");
  BatchRunNotes notes;
  platform::FailOutputFilesAfter(12);
  EXPECT_THROW(WriteBatchResults(path, "Head", 3, rows, notes), RunError);
  platform::FailOutputFilesAfter(std::nullopt);
  EXPECT_EQ(platform::ReadFileBytes(path), "old results\r\n");
}

TEST(BatchRun, NotesKeepTheirRowAndLoseTheirOuterBlanks) {
  BatchRunNotes notes;
  EXPECT_TRUE(notes.empty());
  notes.Row(6, "G1 C");
  notes.Add(" Lp >= (L1+L2),Program corrects the value  ");
  notes.Row(9, "");
  notes.Add(" l >= s ");
  EXPECT_EQ(notes.lines(), (std::vector<std::string>{"line 7, G1 C: Lp >= (L1+L2),Program corrects the value",
                                                     "line 10: l >= s"}));
  EXPECT_EQ(StartupBatchFailureText(RunError(ErrorCode::FileNotFound, "File not found: /p/dummy.kirvi")),
            "Error in databasefile\nFile not found: /p/dummy.kirvi");
}

}  // namespace
}  // namespace shell
