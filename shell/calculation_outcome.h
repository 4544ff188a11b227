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
//
// The outcome also knows the input of the case as its latest calculation met
// it, so that what only repeats that calculation (an activation of a window,
// a side window, a refresh) neither calculates away a case refused as
// impossible input nor tells again what it told. An input is "the same" while
// the program's case record compares equal to the one the calculation left.

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/canvas.h"

namespace shell {

inline constexpr std::string_view kCalculationFailedLead = "Calculation failed, no results - ";

// A case holding input that the program's window refuses (a value loaded from
// a file or a batch row outside the range of its field): what() is the
// refusal as a batch writes it ("Calc Error, input out of range: gm").
class InputRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Raises InputRefused with comment, unless it is empty (every input accepted).
void RequireAcceptedInput(const std::string& comment);

// The input of a case as a calculation met it: a copy of the case record (or
// a tuple of copies), compared later with the input as it is then. It holds
// values only, so that a state copied with its outcome stays sound.
class InputSnapshot {
 public:
  InputSnapshot() = default;
  template <typename Input>
  explicit InputSnapshot(Input input)
      : same_([taken = std::move(input)](const void* other, const std::type_info& type) {
          return type == typeid(Input) && *static_cast<const Input*>(other) == taken;
        }) {}

  // Whether input is the one taken; never for an empty snapshot.
  template <typename Input>
  bool Holds(const Input& input) const {
    return same_ && same_(&input, typeid(Input));
  }

 private:
  std::function<bool(const void*, const std::type_info&)> same_;
};

class CalculationOutcome {
 public:
  bool failed() const { return failed_; }
  // The failure line; empty while the results are valid.
  std::string FailureLine() const;
  // The error as a run-time error line, without the lead; empty while valid.
  const std::string& reason() const { return reason_; }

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

  // A case whose input no calculation can take (a batch row refused as
  // impossible input): the failure, with the error's text as its cause. It
  // stands while the case holds that input, and while a ShowingCase lives;
  // no calculation of the case runs meanwhile.
  template <typename Input>
  void SetRefused(const std::exception& error, Input input) {
    SetFailed(error);
    refused_ = true;
    refusal_ = reason_;
    refusedInput_ = InputSnapshot(std::move(input));
  }
  // Whether a refusal stands for the case whose input is input; the outcome
  // is then its failure. A refusal whose input the case no longer holds is
  // dropped: the case is calculated from now on.
  template <typename Input>
  bool Refuses(const Input& input) {
    return KeepRefusal(shown_ > 0 || refusedInput_.Holds(input));
  }
  // Whether a refusal is in force (while the window shows the case).
  bool refused() const { return refused_; }

  // Another case takes the program's case record (a batch row loaded, a file
  // opened, File > New): nothing of the case before (its failure, notices,
  // refusal, the input its calculation met, what was told for it) decides
  // whether or how the new one is calculated, or what is told of it.
  void NewCase();

  // The steps of a calculation (RunCalculation runs them) whose case holds
  // input.
  template <typename Input>
  void BeginCalculation(const Input& input) {
    Begin(lastInput_.Holds(input));
  }
  template <typename Input>
  void EndCalculation(Input input) {
    if (End()) lastInput_ = InputSnapshot(std::move(input));
  }
  // Whether a message of the program for a box is to be shown: not when a
  // running calculation only repeats the one before it (the case holds the
  // input that one left) and the message was told for this input already.
  // Outside a calculation every message is shown, and counts as told.
  bool Tells(const std::string& text);
  // Whether the failure of the calculation that has just failed is to be
  // told in a box: not when that calculation only repeated the one before it
  // and the same failure was told for this input already.
  bool TellsFailure();

 private:
  friend class ShowingCase;
  bool KeepRefusal(bool sameInput);
  void Begin(bool sameInput);
  bool End();  // true when the outermost calculation ends

  bool failed_ = false;
  std::string reason_;  // the error as a run-time error line
  std::vector<std::string> unmadeChecks_;
  std::vector<std::string> conditions_;

  bool refused_ = false;
  std::string refusal_;  // the refusal's reason
  InputSnapshot refusedInput_;
  int shown_ = 0;        // ShowingCase scopes alive

  int running_ = 0;       // calculations running (nested ones count)
  bool repeat_ = false;   // the running calculation meets the input the one before left
  InputSnapshot lastInput_;  // the input as the latest calculation left it
  std::vector<std::string> told_;  // what was told for that input
};

// While the window shows a case (a refresh whose handlers may set members of
// the case on their way, then put them back), a refusal in force stands
// whatever the case holds; afterwards it stands while the case holds the
// input as shown. inputOf gives the input (see RunCalculation).
class ShowingCase {
 public:
  template <typename InputOf>
  ShowingCase(CalculationOutcome& outcome, InputOf inputOf)
      : outcome_(outcome),
        refused_(outcome.Refuses(inputOf())),
        inputAsShown_([inputOf] { return InputSnapshot(inputOf()); }) {
    if (refused_) ++outcome_.shown_;
  }
  ShowingCase(const ShowingCase&) = delete;
  ShowingCase& operator=(const ShowingCase&) = delete;
  ~ShowingCase();

 private:
  CalculationOutcome& outcome_;
  bool refused_;
  std::function<InputSnapshot()> inputAsShown_;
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

// Runs the recalculation chain of a case whose input inputOf gives by value
// (a copy of the case record, or a tuple of copies, comparable with ==). A
// case refused as impossible input is not calculated while it holds that
// input, nor one whose chain refuses its input (InputRefused): the outcome is
// the refusal and the result is false; the caller shows the failure, and no
// box tells it (the list's red line is the message).
template <typename InputOf, typename Chain>
bool RunCalculation(CalculationOutcome& outcome, InputOf inputOf, Chain&& chain) {
  if (outcome.Refuses(inputOf())) return false;
  outcome.BeginCalculation(inputOf());
  struct End {
    CalculationOutcome& outcome;
    InputOf& inputOf;
    ~End() { outcome.EndCalculation(inputOf()); }
  } end{outcome, inputOf};
  try {
    RunCalculation(outcome, std::forward<Chain>(chain));
  } catch (const InputRefused&) {
    return false;
  }
  return true;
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
