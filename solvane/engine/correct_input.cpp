// Corrections of inconsistent spans at the start of every calculation. A
// corrected span that no number holds stops the calculation before the case
// takes it, so that the case can still be saved.

#include "platform/number_format.h"
#include "platform/run_error.h"
#include "solvane/engine/girder_engine.h"
#include "solvane/engine/girder_view.h"

namespace solvane {

void CorrectGirderInput(GirderState& s) {
  GirderCase& c = s.girder;
  if (c.lpp < c.l1 + c.l2) {
    s.view->ShowMessage(" Lp >= (L1+L2),Program corrects the value  ", MessageIcon::Exclamation);
    c.lpp = platform::CheckFinite(c.l1 + c.l2);
    s.view->ShowText("ilpp", platform::FormatNumber(c.lpp, "#00"));
    s.view->SetFocus("ilpp");
  }
  // Both rules are corrected in the same run, so that no check ever runs
  // with Lg below 2 s (1 - s/Lg of Eq 8.3 stays at 0.5 or more).
  if (c.lg < 2 * c.s1) {
    s.view->ShowMessage(" Lg >= 2*s, Program corrects the value  ", MessageIcon::Exclamation);
    c.lg = platform::CheckFinite(2 * c.s1);
    s.view->ShowText("ilg", platform::FormatNumber(c.lg, "#00"));
    s.view->SetFocus("ilg");
  }
}

}  // namespace solvane
