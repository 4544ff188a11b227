#pragma once
// How a program's latest calculation ended. A calculation that fails leaves
// the engine's records half written, or holding an earlier case's results:
// while the outcome says so, no result list, side window or report shows
// them; each shows the failure line instead, in red:
//   "Calculation failed, no results - " and the error
//   ("Run-time error '11': Division by zero").

#include <exception>
#include <string>
#include <string_view>

#include "platform/canvas.h"

namespace shell {

inline constexpr std::string_view kCalculationFailedLead = "Calculation failed, no results - ";

class CalculationOutcome {
 public:
  bool failed() const { return failed_; }
  // The failure line; empty while the results are valid.
  std::string FailureLine() const;

  void SetFailed(const std::exception& error);
  void SetSucceeded();

 private:
  bool failed_ = false;
  std::string reason_;  // the error as a run-time error line
};

// Runs a recalculation chain. Its outcome is valid while it runs and failed
// when an error ends it; the error passes on to the caller's trap.
template <typename Chain>
void RunCalculation(CalculationOutcome& outcome, Chain&& chain) {
  outcome.SetSucceeded();
  try {
    chain();
  } catch (const std::exception& error) {
    outcome.SetFailed(error);
    throw;
  }
}

// A failure line at (x, y) of the target in its font and size as set, not
// bold, in red (palette colour 4, the result lists' red); black afterwards.
void PrintCalculationFailure(platform::Canvas& target, double x, double y, std::string_view line);

}  // namespace shell
