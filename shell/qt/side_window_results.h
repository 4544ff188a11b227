#pragma once
// The side windows that show a program's results ("More Results", the
// usage-factor diagram) after each of its calculations.

class QWidget;

namespace shell {

// A side window of results that a program's window shows only beside the
// case it calculated (the girder's bracket guideline, the explanation window
// with the tripping-bracket distance): it shows each calculation's outcome at
// once, a failure too, never the results of the case before.
class FollowsCalculation {
 public:
  virtual void ShowLastCalculation() = 0;

 protected:
  ~FollowsCalculation() = default;
};

// Called after each calculation of the owner's program, failed or not: an
// open grid or diagram shows a failure or the calculation's notices at once,
// and its plain results again at the first calculation without either. Otherwise they refill as they
// always do: the grid on activation, the diagram after a buckling-view
// calculation. Every open window that FollowsCalculation shows it.
void FollowLastCalculation(QWidget* owner);

}  // namespace shell
