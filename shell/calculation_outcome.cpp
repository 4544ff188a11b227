#include "shell/calculation_outcome.h"

#include "platform/run_error.h"

namespace shell {

std::string CalculationOutcome::FailureLine() const {
  return failed_ ? std::string(kCalculationFailedLead) + reason_ : std::string();
}

void CalculationOutcome::SetFailed(const std::exception& error) {
  failed_ = true;
  reason_ = platform::RunTimeErrorText(error, " ");
}

void CalculationOutcome::SetSucceeded() {
  failed_ = false;
  reason_.clear();
}

void PrintCalculationFailure(platform::Canvas& target, double x, double y, std::string_view line) {
  target.SetBold(false);
  target.SetForeColor(platform::QbColor(4));
  target.SetCurrentPosition(x, y);
  target.Print(line);
  target.SetForeColor(platform::QbColor(0));
}

}  // namespace shell
