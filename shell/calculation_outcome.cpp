/*
 * Keeps the state of a program's latest calculation: whether it failed and why, its notices, a
 * refusal tied to an input snapshot, and the nesting and told-message record that keeps a repeat
 * of the same input from telling a message twice. The print helpers draw a failure line or the
 * notices in red on a canvas and set black afterwards.
 */
#include "shell/calculation_outcome.h"

#include <algorithm>
#include <utility>

#include "platform/run_error.h"
#include "shell/report_layout.h"

namespace shell {
namespace {

// Each text once, in the order set: a check that runs twice in a
// calculation (before and after the z* scan) tells its cause once.
void AddNotice(std::vector<std::string>& notices, const std::string& text) {
  for (const std::string& known : notices) {
    if (known == text) return;
  }
  notices.push_back(text);
}

}  // namespace

std::string CalculationOutcome::FailureLine() const {
  // Empty rather than the lead alone while valid, so callers can test the line with empty().
  return failed_ ? std::string(kCalculationFailedLead) + reason_ : std::string();
}

void CalculationOutcome::SetFailed(const std::exception& error) {
  failed_ = true;
  // reason_ is what SetRefused copies into refusal_ and what TellsFailure looks for among the told
  // texts.
  reason_ = platform::RunTimeErrorText(error, " ");
}

void CalculationOutcome::SetSucceeded() {
  failed_ = false;
  reason_.clear();
  ClearNotices();
}

void RequireAcceptedInput(const std::string& comment) {
  // An empty comment means every input was accepted; the RunCalculation overload taking inputOf
  // catches InputRefused and returns false.
  if (!comment.empty()) throw InputRefused(comment);
}

void CalculationOutcome::NewCase() {
  SetSucceeded();
  refused_ = false;
  refusal_.clear();
  // Empty snapshots hold no input, so the next calculation neither counts as a repeat nor keeps a
  // refusal.
  refusedInput_ = InputSnapshot();
  repeat_ = false;
  lastInput_ = InputSnapshot();
  told_.clear();
}

void CalculationOutcome::AddUnmadeCheck(const std::string& cause) { AddNotice(unmadeChecks_, cause); }

void CalculationOutcome::AddCondition(const std::string& text) { AddNotice(conditions_, text); }

std::vector<std::string> CalculationOutcome::Notices() const {
  // After a failure the notices are hidden, since the failure line speaks; otherwise conditions
  // come first, then unmade checks not already among them.
  if (failed_) return {};
  std::vector<std::string> notices = conditions_;
  for (const std::string& cause : unmadeChecks_) AddNotice(notices, cause);
  return notices;
}

void CalculationOutcome::ClearNotices() {
  unmadeChecks_.clear();
  conditions_.clear();
}

bool CalculationOutcome::KeepRefusal(bool sameInput) {
  // A standing refusal with the same input keeps the case failed; with other input it is dropped
  // and the case is calculated.
  if (!refused_) return false;
  if (!sameInput) {
    refused_ = false;
    refusal_.clear();
    refusedInput_ = InputSnapshot();
    return false;
  }
  // Restores the failure from refusal_, since a SetSucceeded or SetFailed since the refusal may
  // have replaced reason_.
  failed_ = true;
  reason_ = refusal_;
  return true;
}

void CalculationOutcome::Begin(bool sameInput) {
  // Post-increment: only the outermost call, raising running_ from 0 to 1, sets repeat_ and clears
  // told_.
  if (running_++ > 0) return;  // a nested calculation belongs to the outer one
  repeat_ = sameInput;
  if (!repeat_) told_.clear();
}

bool CalculationOutcome::End() { return --running_ == 0; }

bool CalculationOutcome::Tells(const std::string& text) {
  const bool toldBefore = std::find(told_.begin(), told_.end(), text) != told_.end();
  // Outside a calculation running_ is 0, so every text is shown.
  if (running_ > 0 && repeat_ && toldBefore) return false;
  // What a step around the calculation shows (the list after a batch row's
  // checks) counts as told for its input too.
  if (!toldBefore) told_.push_back(text);
  return true;
}

bool CalculationOutcome::TellsFailure() {
  // Unlike Tells it ignores running_: repeat_ keeps the latest outermost calculation's value after
  // End.
  const bool toldBefore = std::find(told_.begin(), told_.end(), reason_) != told_.end();
  if (repeat_ && toldBefore) return false;
  if (!toldBefore) told_.push_back(reason_);
  return true;
}

ShowingCase::~ShowingCase() {
  if (!refused_) return;
  // When the last counting scope ends and the refusal still stands, the refused input becomes the
  // case's input as now shown.
  if (--outcome_.shown_ == 0 && outcome_.refused_) outcome_.refusedInput_ = inputAsShown_();
}

void PrintCalculationFailure(platform::Canvas& target, double x, double y, std::string_view line) {
  target.SetBold(false);
  target.SetForeColor(platform::QbColor(4));
  target.SetCurrentPosition(x, y);
  target.Print(line);
  target.SetForeColor(platform::QbColor(0));
}

double PrintCalculationNotices(platform::Canvas& target, double x, double y, const CalculationOutcome& outcome,
                               double rightEdge) {
  const std::vector<std::string> notices = outcome.Notices();
  // Returns y without touching the colours when there is nothing to print.
  if (notices.empty()) return y;
  target.SetBold(false);
  target.SetForeColor(platform::QbColor(4));
  for (const std::string& notice : notices) {
    PrintWithin(target, x, y, notice, rightEdge);
    y += 1;
  }
  target.SetForeColor(platform::QbColor(0));
  return y;
}

}  // namespace shell
