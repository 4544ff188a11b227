// The recalculate-and-show step: every committed input of the girder program
// ends in RecalculateGirder, which runs all checks from scratch in one fixed
// order and shows the view of the check mode.

#include "solvane/engine/girder_engine.h"
#include "solvane/engine/girder_view.h"

namespace solvane {

void RecalculateGirder(GirderState& s) {
  GirderCase& c = s.girder;
  s.run.calcError.clear();
  s.view->SetVisible("fr_err", false);
  // [CorrectGirderInput]
  LookUpFyp(s, c.fypMatIndex);
  LookUpFys(s, c.fysMatIndex);
  SetCurrentGirder(s, c.girderType);
  SetCurrentStiffener(s, c.stiffenerType);
  // [ComputeGirderDesignStresses]
  // [ComputeGirderEffectiveWidthMethod1 when widthMethod = 0, else Method2]
  // [ComputeGirderShearLagWidth]
  ComputeGirderEffectiveSection(s);
  // [CheckGirderScantling]
  // [CheckGirderBuckling]
  // [OptimizeGirderZStar for a continuous girder with optimizeZstar = 1]

  switch (s.run.checkMode) {
    case Buckling:
      s.view->ListResults(Buckling);
      s.view->RedrawGirderSketch();
      s.view->RefreshUsageFactorChart();
      break;
    case Yield:
      s.view->ListResults(Yield);
      break;
    default:
      s.view->ListResults(BucklingAndYield);
      break;
  }
}

}  // namespace solvane
