// The outcome of a program's last calculation: what a failure leaves for the
// lists, side windows and reports, and how its line is printed.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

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

}  // namespace
}  // namespace shell
