// The outcome of a program's last calculation: what a failure leaves for the
// lists, side windows and reports, and how its line is printed.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/recording_canvas.h"
#include "platform/run_error.h"
#include "shell/calculation_outcome.h"

namespace shell {
namespace {

// A chain that an error ends leaves the outcome failed, naming the error as
// the run-time error boxes do; the next chain that runs through clears it.
TEST(CalculationOutcome, FollowsTheLastChain) {
  struct Case {
    const char* name;
    std::function<void()> fail;
    const char* line;
  };
  const Case cases[] = {
      {"run-time error", [] { throw platform::RunError(platform::ErrorCode::DivisionByZero); },
       "Calculation failed, no results - Run-time error '11': Division by zero"},
      {"other failure", [] { throw std::logic_error("no table row"); },
       "Calculation failed, no results - no table row"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CalculationOutcome outcome;
    EXPECT_THROW(RunCalculation(outcome, c.fail), std::exception) << "the error passes on";
    EXPECT_TRUE(outcome.failed());
    EXPECT_EQ(outcome.FailureLine(), c.line);
    bool ran = false;
    RunCalculation(outcome, [&] { ran = !outcome.failed(); });
    EXPECT_TRUE(ran) << "valid while the next chain runs";
    EXPECT_FALSE(outcome.failed());
    EXPECT_TRUE(outcome.FailureLine().empty());
  }
}

TEST(CalculationOutcome, LineIsPrintedInTheListsRed) {
  platform::RecordingCanvas canvas;
  canvas.SetBold(true);
  PrintCalculationFailure(canvas, 3, 4, "Calculation failed, no results - Overflow");
  const platform::RecordingCanvas::Primitive* text = canvas.FindText("Calculation failed, no results - Overflow");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->colour, platform::QbColor(4));
  EXPECT_FALSE(text->bold);
  EXPECT_EQ(text->x1, 3);
  EXPECT_EQ(text->y1, 4);
  EXPECT_EQ(canvas.foreColor(), platform::QbColor(0)) << "black for what follows";
}

// A calculation that runs to its end can still leave checks unmade or in
// doubt: its notices, conditions first, each once (a check run before and
// after the z* scan tells its cause once); a new chain and a failure clear
// them from the head of the results.
TEST(CalculationOutcome, NoticesHeadTheResultsUntilTheNextChain) {
  CalculationOutcome outcome;
  RunCalculation(outcome, [&] {
    outcome.AddUnmadeCheck("the axial force NSd = 792.0 kN reaches the Euler load Ne = 779.6 kN");
    outcome.AddUnmadeCheck("the axial force NSd = 792.0 kN reaches the Euler load Ne = 779.6 kN");
    outcome.AddCondition("Error: Cy neg root for plate: 2 , ref eq 7.16. Decrease Sigy-stress. ");
  });
  EXPECT_FALSE(outcome.failed());
  EXPECT_EQ(outcome.Notices(), (std::vector<std::string>{
                                   "Error: Cy neg root for plate: 2 , ref eq 7.16. Decrease Sigy-stress. ",
                                   "the axial force NSd = 792.0 kN reaches the Euler load Ne = 779.6 kN"}));

  platform::RecordingCanvas canvas;
  EXPECT_EQ(PrintCalculationNotices(canvas, 11, 47.2, outcome, 200), 49.2);
  const auto texts = canvas.Of(platform::RecordingCanvas::Kind::Text);
  ASSERT_EQ(texts.size(), 2u);
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].text, outcome.Notices()[i]);
    EXPECT_EQ(texts[i].colour, platform::QbColor(4));
    EXPECT_EQ(texts[i].x1, 11);
    EXPECT_DOUBLE_EQ(texts[i].y1, 47.2 + static_cast<double>(i));
  }
  EXPECT_EQ(canvas.foreColor(), platform::QbColor(0));

  RunCalculation(outcome, [] {});
  EXPECT_TRUE(outcome.Notices().empty());
  platform::RecordingCanvas none;
  EXPECT_EQ(PrintCalculationNotices(none, 11, 47.2, outcome, 200), 47.2);
  EXPECT_TRUE(none.log().empty());
}

}  // namespace
}  // namespace shell
