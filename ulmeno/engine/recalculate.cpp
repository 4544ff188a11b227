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
  // A value that the window's fields refuse, loaded from a file or a batch
  // row, is never calculated.
  shell::RequireAcceptedInput(RefusedPlateInput(s));
  if (s.plate.b > s.plate.a) {
    // The plate field is never wider than it is long.
    view.ShowMessage(" l >= s ", MessageIcon::Exclamation);
    s.plate.b = s.plate.a;
    view.ShowText("ib", platform::FormatNumber(s.plate.b, "#00"));
    view.SetFocus("ib");
    view.SetBackColour("ib", 0x00FF00);
  }
  LookUpFyk(s, s.plate.fykMatIndex);
  CheckPlate(s);
  view.PrintPlateResults();
  const PlateCase& c = s.plate;
  const bool transverse = c.sigy3 != 0 || c.sigy1 != 0;
  s.run.figureOffsetY = transverse || 0.65 * c.a < c.b ? -6 : 0;
  view.DrawPlateFigure(s.run.figureOffsetY);
}

}  // namespace

std::string RefusedPlateInput(const PlateState& s) {
  const PlateCase& c = s.plate;
  shell::InputRangeCheck check;
  const bool typedFy = c.fykMatIndex >= s.materials.matLast;
  shell::CheckPlateFields(check, c.uf, typedFy ? std::optional<double>(c.fyk) : std::nullopt, c.e, c.gm, c.a, c.b,
                          c.t, c.p);
  return check.Comment();
}

void RecalculatePlate(PlateState& s) {
  // A failure ends the chain with no results of the case; a case refused as
  // impossible input is not calculated, and "Output" shows its failure.
  if (!shell::RunCalculation(s.run.lastCalculation, CaseInputOf(s), [&s] { RunPlateChain(s); })) {
    s.view->PrintPlateResults();
  }
}

}  // namespace ulmeno
