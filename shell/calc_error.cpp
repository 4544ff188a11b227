/*
 * Prints a failure text as given in red, size 10, not bold, at (1, 1), then sets black again.
 */
#include "shell/calc_error.h"

namespace shell {

void PrintCalcError(platform::Canvas& target, const std::string& text) {
  target.SetFontSize(10);
  target.SetBold(false);
  target.SetForeColor(platform::QbColor(4));
  target.SetCurrentPosition(1, 1);
  target.Print(text);
  target.SetForeColor(platform::QbColor(0));
}

}  // namespace shell
