// The recalculation driver: every committed input ends in RecalculatePanel,
// which runs all checks from scratch and shows the results for the check mode.

#include "kiravel/engine/panel_engine.h"
#include "platform/number_format.h"
#include "kiravel/engine/panel_view.h"
#include "shell/check_causes.h"
#include "shell/field_ranges.h"
#include "shell/refused_input.h"

namespace kiravel {
namespace {

void RunPanelChain(PanelState& s) {
  s.run.calcError.clear();
  // Nothing of the case is calculated with a stiffener it does not hold, nor
  // corrected or calculated while it holds cells of its batch row that no
  // control shows (a choice the row does not give, a cell with no number).
  // The held cells first, as the girder's chain names them: an L whose
  // dimension holds no number is in no table too, and is refused for the
  // cell as its batch row is.
  RequireNoHeldPanelCells(s.panel);
  RequireKnownStiffener(s.panel);
  CorrectPanelInput(s);
  // The sketch draws the case's input: it shows the case also when a check
  // below refuses it, never the loads of the case before.
  s.view->RedrawPanelSketch();
  SetCurrentPanelStiffener(s, s.panel.stiffenerType);
  LookUpFyp(s, s.panel.fypMatIndex);
  LookUpFys(s, s.panel.fysMatIndex);
  shell::RequireAcceptedInput(shell::RefusedTableYieldStrengths(s.panel, s.materials));
  RequirePositivePanelInputs(s.panel);
  // A value that the window's fields refuse, loaded from a file or a batch
  // row, is never calculated (one that no check can take is named above). A
  // buckling length that awaits its recommended value holds none to refuse.
  PanelCase checked = s.panel;
  if (checked.lkcAwaitsRecommended) checked.lkc = shell::kLkcField.low;
  shell::RequireAcceptedInput(shell::RefusedStiffenedCaseInput(checked));
  ComputePanelDesignStresses(s);
  ComputeStiffenerEffectiveWidths(s);
  SetYieldPlateWidth(s);
  CheckPlateBuckling(s);
  ComputeStiffenerEffectiveSection(s);
  CheckStiffenerBuckling(s);
  if (s.panel.supportCondition == Continuous && s.panel.optimizeZstar == 1) {
    OptimizeStiffenerZStar(s);
  }
  ShowRecommendedBucklingLength(s);
  if (s.panel.supportCondition == Sniped && s.panel.stiffnessControl == 1) {
    CheckWebStiffenerStiffness(s);
  }
  CheckPlateScantling(s);
  CheckStiffenerScantling(s);
  WithholdAfterCondition(s);

  switch (s.run.checkMode) {
    case Buckling:
      s.view->ListResults(Buckling);
      s.view->SetVisible("def_chbox", true);
      s.view->RefreshUsageFactorChart();
      break;
    case Yield:
      s.view->ListResults(Yield);
      s.view->SetVisible("def_chbox", false);
      break;
    default:
      s.view->ListResults(BucklingAndYield);
      break;
  }
}

}  // namespace

void RequireNoHeldPanelCells(const PanelCase& c) {
  shell::RequireNoHeldCells(c.heldCells, [&c] { return shell::RefusedStiffenedCaseInput(c); });
}

void RequirePositivePanelInputs(const PanelCase& c) {
  shell::RequirePositiveInputs({{"plate thickness t", c.t, "0.0", " mm"},
                                {"E-modulus E", c.e, "0", " MPa"},
                                {"yield stress of the plate fyp", c.fyp, "0", " MPa"},
                                {"yield stress of the stiffener fys", c.fys, "0", " MPa"},
                                {"material factor gm", c.gm, "0.00"}});
}

void ShowRecommendedBucklingLength(PanelState& s) {
  s.view->ShowText("olk", platform::FormatNumber(s.buckling.lkRec, "#00") + " mm");
}

void WithholdAfterCondition(PanelState& s) {
  if (s.run.calcError.empty()) return;
  s.run.lastCalculation.AddCondition(s.run.calcError);
  ResultLines& l = s.lines;
  shell::WithholdUsageFactors({&l.plateYieldLine, &l.plateLateralLine, &l.pl1BucklingLine, &l.pl2BucklingLine,
                               &l.uf1sLine, &l.uf2sLine, &l.uf1pLine, &l.uf2pLine, &l.shearLine, &l.stiffnessLine,
                               &l.plateThicknessLine, &l.yieldSLine, &l.yieldPLine, &l.modulusPLine,
                               &l.modulusSLine});
}

void RecalculatePanel(PanelState& s) {
  // A failure ends the chain with no results of the case; a case refused as
  // impossible input is not calculated, and the list shows its failure.
  if (!shell::RunCalculation(s.run.lastCalculation, CaseInputOf(s), [&s] { RunPanelChain(s); })) {
    s.view->ListResults(s.run.checkMode);
  }
}

void RecalculatePanelQuietly(PanelState& s) {
  RequireNoHeldPanelCells(s.panel);
  RequireKnownStiffener(s.panel);
  s.run.calcError.clear();
  s.run.lastCalculation.ClearNotices();
  CorrectPanelInput(s);
  SetCurrentPanelStiffener(s, s.panel.stiffenerType);
  LookUpFyp(s, s.panel.fypMatIndex);
  LookUpFys(s, s.panel.fysMatIndex);
  RequirePositivePanelInputs(s.panel);
  ComputePanelDesignStresses(s);
  const int16_t mode = s.run.checkMode;
  if (mode == Buckling || mode == BucklingAndYield) {
    ComputeStiffenerEffectiveWidths(s);
    ComputeStiffenerEffectiveSection(s);
    CheckPlateScantling(s);
    CheckPlateBuckling(s);
    CheckStiffenerBuckling(s);
    if (s.panel.supportCondition == Continuous && s.panel.optimizeZstar == 1) {
      OptimizeStiffenerZStar(s);
    }
    s.view->RedrawPanelSketch();
  }
  if (mode == Yield || mode == BucklingAndYield) {
    SetYieldPlateWidth(s);
    ComputeStiffenerEffectiveSection(s);
    CheckStiffenerScantling(s);
  }
}

}  // namespace kiravel
