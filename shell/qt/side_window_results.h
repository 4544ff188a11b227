#pragma once
// The side windows that show a program's results ("More Results", the
// usage-factor diagram) after each of its calculations.

class QWidget;

namespace shell {

// Called after each calculation of the owner's program, failed or not: an
// open grid or diagram shows a failure at once, and its results again at the
// first calculation that succeeds after one. Otherwise they refill as they
// always do: the grid on activation, the diagram after a buckling-view
// calculation.
void FollowLastCalculation(QWidget* owner);

}  // namespace shell
