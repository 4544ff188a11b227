#pragma once
// A recalculation that failed, in a program's result panel.

#include <string>

#include "platform/canvas.h"

namespace shell {

// "Calc Error: " and the error's text (given whole) in red, size 10, at (1, 1).
void PrintCalcError(platform::Canvas& target, const std::string& text);

}  // namespace shell
