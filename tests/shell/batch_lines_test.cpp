// The batch-line split and the quiet batch run shared by the database programs.

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/run_error.h"
#include "shell/batch_column.h"
#include "shell/batch_lines.h"
#include "shell/batch_quiet_run.h"

namespace shell {
namespace {

using Fields = std::vector<std::string_view>;

// TrimBlanks removes spaces only, so tabs at either end stay; SplitAt keeps empty fields, two tabs
// giving three fields, and gives no field at all for an empty string.
TEST(BatchLines, TrimsBlanksButKeepsTabs) {
  EXPECT_EQ(TrimBlanks("  End  "), "End");
  EXPECT_EQ(TrimBlanks("\tEnd \t "), "\tEnd \t");
  EXPECT_EQ(TrimBlanks("   "), "");
  EXPECT_EQ(SplitAt(TrimBlanks(" a\t\tb "), '\t'), (Fields{"a", "", "b"}));
  EXPECT_EQ(SplitAt("a\t", '\t'), (Fields{"a", ""}));
  EXPECT_TRUE(SplitAt("", '\t').empty());
  EXPECT_EQ(SplitAt("250x90x10.5", 'x'), (Fields{"250", "90", "10.5"}));
}

// A column reads as a table of 10 001 fresh entries: what nothing wrote is
// the start value, an index past the table is out of range, and a copy keeps
// what was written.
TEST(BatchColumn, ReadsAsAFullTableOfFreshEntries) {
  BatchColumn<float> column;
  const BatchColumn<float>& unwritten = column;
  EXPECT_EQ(unwritten[10000], 0.0f);
  column[3] = 2.5f;
  // The copy is taken before the second write, so it keeps 2.5.
  const BatchColumn<float> copy = column;
  column[3] = 1.0f;
  EXPECT_EQ(copy[3], 2.5f);
  EXPECT_EQ(copy[2], 0.0f);
  EXPECT_EQ(copy[9999], 0.0f);
  BatchColumn<std::string> texts;
  EXPECT_EQ(texts[10000], "");
  // Both one past the last index and the largest size_t raise IndexOutOfRange.
  for (const size_t past : {size_t{10001}, static_cast<size_t>(-1)}) {
    try {
      texts[past] = "x";
      ADD_FAILURE() << past;
    } catch (const platform::RunError& e) {
      EXPECT_EQ(e.code(), platform::ErrorCode::IndexOutOfRange);
    }
  }
}

// Only "End" itself matches, in any letter case; a trailing blank, a prefix or a longer word does
// not.
TEST(BatchLines, EndRowInAnyLetterCase) {
  for (const char* end : {"End", "END", "end", "eNd"}) EXPECT_TRUE(IsEndRow(end)) << end;
  for (const char* other : {"Ending", "En", "End ", "", "%End"}) EXPECT_FALSE(IsEndRow(other)) << other;
}

TEST(BatchLines, ReadsUpToTheEndRowWithEveryLineEnding) {
  const std::string path = ::testing::TempDir() + "/shell_batch_lines.txt";
  {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    // Mixed line ends: a comment row, a data row, an End row with outer blanks and a second field,
    // then lines that must not be read.
    const std::string bytes = "% c\tx\r\na\tb\n  END\tz \r\nnot read\r\n\r\n";
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  std::vector<std::string> seen;
  // The kind prints as 0 for a comment, 1 for data and 2 for the End row, and the result is the
  // End row's index.
  const size_t end = ReadBatchLines(path, 10, [&](size_t n, BatchLineKind kind, const Fields& fields) {
    seen.push_back(std::to_string(n) + ":" + std::to_string(static_cast<int>(kind)) + ":" + std::string(fields[0]) +
                   ":" + std::to_string(fields.size()));
  });
  EXPECT_EQ(end, 2u);
  EXPECT_EQ(seen, (std::vector<std::string>{"0:0:% c:2", "1:1:a:2", "2:2:END:2"}));
  // Two lines before the End row are one too many for a limit of index 1.
  EXPECT_THROW(ReadBatchLines(path, 1, [](size_t, BatchLineKind, const Fields&) {}), platform::RunError);
  std::remove(path.c_str());
}

struct View {
  int shown = 0;
};
struct State {
  View* view = nullptr;
  bool failShow = false;
};

// The view is counted before the throw, so a failing show still counts once.
void Show(State& s) {
  ++s.view->shown;
  if (s.failShow) throw std::runtime_error("refresh");
}

// While the run lives, the state points at the silent view; Finish restores the window and shows
// it once, and the destructor does not show again.
TEST(QuietBatchRun, SilentWhileRunningShownOnceAtTheEnd) {
  View window, silent;
  State s{&window};
  {
    QuietBatchRun<State, View> quiet(s, silent, Show);
    EXPECT_EQ(s.view, &silent);
    quiet.Finish();
    EXPECT_EQ(s.view, &window);
  }
  EXPECT_EQ(window.shown, 1);
  EXPECT_EQ(silent.shown, 0);
}

// Finish passes on the exception from Show; a run ended without Finish shows once, drops the
// exception and still restores the window.
TEST(QuietBatchRun, FinishPassesAFailureOnTheDestructorSwallowsIt) {
  View window, silent;
  State s{&window, true};
  {
    QuietBatchRun<State, View> quiet(s, silent, Show);
    EXPECT_THROW(quiet.Finish(), std::runtime_error);
  }
  EXPECT_EQ(window.shown, 1);
  { QuietBatchRun<State, View> quiet(s, silent, Show); }
  EXPECT_EQ(window.shown, 2);
  EXPECT_EQ(s.view, &window);
}

}  // namespace
}  // namespace shell
