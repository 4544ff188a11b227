// The recalculation driver: every committed input, File > New and Open, each
// activation of the main window and every batch row end in RecalculatePlate.

#include "platform/number_format.h"
#include "shell/refused_input.h"
#include "ulmeno/engine/plate_engine.h"
#include "ulmeno/engine/plate_view.h"

namespace ulmeno {
namespace {

void RunPlateChain(PlateState& s) {
  PlateView& view = *s.view;
  view.ClearPlateResults();
  // Nothing of a case that holds cells of its batch row with no number is
  // looked up or calculated.
  shell::RequireNoHeldCells(s.plate.heldCells,
                            [&s] { return shell::RefusedPlateCaseInput(s, s.plate.a, s.plate.p); });
  LookUpFyk(s, s.plate.fykMatIndex);
  // A value that the window's fields refuse, loaded from a file or a batch
  // row, is never calculated (one that no check can take is named first).
  StartPlateCheck(s);
  shell::RequireAcceptedInput(shell::RefusedPlateCaseInput(s, s.plate.a, s.plate.p));
  if (s.plate.b > s.plate.a) {
    // The plate field is never wider than it is long.
    view.ShowMessage(" l >= s ", MessageIcon::Exclamation);
    s.plate.b = s.plate.a;
    view.ShowText("ib", platform::FormatNumber(s.plate.b, "#00"));
    view.SetFocus("ib");
    view.SetBackColour("ib", 0x00FF00);
  }
  CheckPlate(s);
  view.PrintPlateResults();
  const PlateCase& c = s.plate;
  const bool transverse = c.sigy3 != 0 || c.sigy1 != 0;
  s.run.figureOffsetY = transverse || 0.65 * c.a < c.b ? -6 : 0;
  view.DrawPlateFigure(s.run.figureOffsetY);
}

}  // namespace

void RecalculatePlate(PlateState& s) {
  // A failure ends the chain with no results of the case; a case refused as
  // impossible input is not calculated, and "Output" shows its failure.
  if (!shell::RunCalculation(s.run.lastCalculation, CaseInputOf(s), [&s] { RunPlateChain(s); })) {
    s.view->PrintPlateResults();
  }
}

}  // namespace ulmeno
