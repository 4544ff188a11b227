#pragma once
// The side windows that show a program's results ("More Results", the
// usage-factor diagram) after each of its calculations.

class QWidget;

namespace shell {

// Called after each calculation of the owner's program, failed or not: an
// open grid or diagram shows a failure or the calculation's notices at once,
// and its plain results again at the first calculation without either. Otherwise they refill as they
// always do: the grid on activation, the diagram after a buckling-view
// calculation.
void FollowLastCalculation(QWidget* owner);

}  // namespace shell
