#pragma once
// How a program's latest calculation ended. A calculation that fails leaves
// the engine's records half written, or holding an earlier case's results:
// while the outcome says so, no result list, side window or report shows
// them; each shows the failure line instead, in red:
//   "Calculation failed, no results - " and the error
//   ("Run-time error '11': Division by zero").
// A calculation that runs to its end may still leave checks unmade or in
// doubt: its notices say why, and every list, side window and report shows
// them in red at the head of the results.

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

namespace shell {

inline constexpr std::string_view kCalculationFailedLead = "Calculation failed, no results - ";

class CalculationOutcome {
 public:
  bool failed() const { return failed_; }
  // The failure line; empty while the results are valid.
  std::string FailureLine() const;

  void SetFailed(const std::exception& error);
  // A calculation starts: valid, without notices.
  void SetSucceeded();

  // A check that the calculation could not make, by its cause (the axial
  // force at the Euler load): its lines say why in place of a usage factor,
  // the other results stand, and a batch row with one is a failing row.
  void AddUnmadeCheck(const std::string& cause);
  const std::vector<std::string>& unmadeChecks() const { return unmadeChecks_; }
  // A condition of the engine that leaves every usage factor of the
  // calculation in doubt (no positive root of Eq 7.16): while one is set no
  // usage factor is shown.
  void AddCondition(const std::string& text);
  const std::vector<std::string>& conditions() const { return conditions_; }
  // The texts to show at the head of the results, conditions first; empty
  // after a failure, which its failure line tells.
  std::vector<std::string> Notices() const;
  // For a chain that recalculates without a new outcome (the points of a
  // capacity curve): the notices of the points before go.
  void ClearNotices();

 private:
  bool failed_ = false;
  std::string reason_;  // the error as a run-time error line
  std::vector<std::string> unmadeChecks_;
  std::vector<std::string> conditions_;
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

// The notices of the outcome at the head of a report's results: one row each
// from row y down, in the font and size as set, not bold, in red, each ending
// by the column rightEdge (shell::PrintWithin); black afterwards. Returns the
// row below the last (y when there is none).
double PrintCalculationNotices(platform::Canvas& target, double x, double y, const CalculationOutcome& outcome,
                               double rightEdge);

}  // namespace shell
