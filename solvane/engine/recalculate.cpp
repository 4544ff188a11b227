// The recalculate-and-show step: every committed input of the girder program
// ends in RecalculateGirder, which runs all checks from scratch in one fixed
// order and shows the view of the check mode.

#include "solvane/engine/girder_engine.h"
#include "solvane/engine/girder_view.h"
#include "shell/check_causes.h"
#include "shell/refused_input.h"

namespace solvane {
namespace {

// The buckling and the summary views show the calculation's error text in
// the red error frame.
void ShowCalculationError(GirderState& s) {
  if (s.run.calcError.empty()) return;
  s.view->ShowText("lab_err", s.run.calcError);
  s.view->SetVisible("fr_err", true);
}

void RunGirderChain(GirderState& s) {
  GirderCase& c = s.girder;
  s.run.calcError.clear();
  s.run.calcFailure.clear();
  s.view->SetVisible("fr_err", false);
  // Nothing of a case that holds cells of its batch row that no control
  // shows (a choice the row does not give, a cell with no number) is
  // corrected or calculated.
  shell::RequireNoHeldCells(c.heldCells, [&c] { return shell::RefusedStiffenedCaseInput(c); });
  CorrectGirderInput(s);
  LookUpFyp(s, c.fypMatIndex);
  LookUpFys(s, c.fysMatIndex);
  // What the window shows of the input comes before any check, so that a
  // case that a check refuses shows its own profiles, recommended values
  // and loads, never those of the case before it. The scantling check reads
  // the recommended moment factors: they are in the case from here on.
  ShowGirderCaseInput(s);
  MakeCurrentSections(s);
  RequirePositiveGirderInputs(c);
  shell::RequireAcceptedInput(shell::RefusedTableYieldStrengths(c, s.materials));
  // A value that the window's fields refuse, loaded from a file or a batch
  // row, is never calculated (one that no check can take is named above).
  shell::RequireAcceptedInput(shell::RefusedStiffenedCaseInput(c));
  ComputeGirderDesignStresses(s);
  if (c.widthMethod == Method1) {
    ComputeGirderEffectiveWidthMethod1(s);
  } else {
    ComputeGirderEffectiveWidthMethod2(s);
  }
  ComputeGirderShearLagWidth(s);
  ComputeGirderEffectiveSection(s);
  CheckGirderScantling(s);
  CheckGirderBuckling(s);
  if (c.supportCondition == Continuous && c.optimizeZstar == 1) OptimizeGirderZStar(s);
  WithholdAfterGirderCondition(s);

  switch (s.run.checkMode) {
    case Buckling:
      ShowCalculationError(s);
      s.view->ListResults(Buckling);
      s.view->RefreshUsageFactorChart();
      break;
    case Yield:
      s.view->ListResults(Yield);
      break;
    default:
      ShowCalculationError(s);
      s.view->ListResults(BucklingAndYield);
      break;
  }
}

}  // namespace

void RequirePositiveGirderInputs(const GirderCase& c) {
  shell::RequirePositiveInputs({{"plate thickness t", c.t, "0.0", " mm"},
                                {"E-modulus E", c.e, "0", " MPa"},
                                {"yield stress of the plate fyp", c.fyp, "0", " MPa"},
                                {"yield stress of the girder fys", c.fys, "0", " MPa"},
                                {"material factor gm", c.gm, "0.00"}});
}

void WithholdAfterGirderCondition(GirderState& s) {
  if (s.run.calcError.empty()) return;
  s.run.lastCalculation.AddCondition(s.run.calcError);
  ResultLines& l = s.lines;
  shell::WithholdUsageFactors({&l.uf1gLine, &l.uf2gLine, &l.uf1pLine, &l.uf2pLine, &l.shearLine, &l.yieldGLine,
                               &l.yieldPLine, &l.modulusPLine, &l.modulusGLine, &l.webAreaLine});
}

void RecalculateGirder(GirderState& s) {
  // A failure ends the chain with no results of the case; a case refused as
  // impossible input is not calculated, and the list shows its failure.
  if (!shell::RunCalculation(s.run.lastCalculation, CaseInputOf(s), [&s] { RunGirderChain(s); })) {
    s.view->SetVisible("fr_err", false);
    s.view->ListResults(s.run.checkMode);
  }
}

}  // namespace solvane
