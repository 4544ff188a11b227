// The batch-line split and the quiet batch run shared by the database programs.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "shell/batch_lines.h"
#include "shell/batch_quiet_run.h"

namespace shell {
namespace {

using Fields = std::vector<std::string_view>;

TEST(BatchLines, TrimsBlanksButKeepsTabs) {
  EXPECT_EQ(TrimBlanks("  End  "), "End");
  EXPECT_EQ(TrimBlanks("\tEnd \t "), "\tEnd \t");
  EXPECT_EQ(TrimBlanks("   "), "");
  EXPECT_EQ(SplitAt(TrimBlanks(" a\t\tb "), '\t'), (Fields{"a", "", "b"}));
  EXPECT_EQ(SplitAt("a\t", '\t'), (Fields{"a", ""}));
  EXPECT_TRUE(SplitAt("", '\t').empty());
  EXPECT_EQ(SplitAt("250x90x10.5", 'x'), (Fields{"250", "90", "10.5"}));
}

TEST(BatchLines, EndRowInAnyLetterCase) {
  for (const char* end : {"End", "END", "end", "eNd"}) EXPECT_TRUE(IsEndRow(end)) << end;
  for (const char* other : {"Ending", "En", "End ", "", "%End"}) EXPECT_FALSE(IsEndRow(other)) << other;
}

struct View {
  int shown = 0;
};
struct State {
  View* view = nullptr;
  bool failShow = false;
};

void Show(State& s) {
  ++s.view->shown;
  if (s.failShow) throw std::runtime_error("refresh");
}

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
