// Input corrections made at the start of every calculation: at most one per call.

#include "kiravel/engine/panel_engine.h"
#include "kiravel/engine/panel_view.h"
#include "platform/number_format.h"
#include "platform/run_error.h"

namespace kiravel {

void CorrectPanelInput(PanelState& s) {
  PanelCase& c = s.panel;
  c.s1s2 = c.s1 + c.s2;
  PanelView& view = *s.view;
  if (c.s1 > c.l) {
    view.ShowMessage(" s1 <= l, Program corrects the value  ", MessageIcon::Exclamation);
    c.s1 = c.l;
    view.ShowText("is1", platform::FormatNumber(c.s1, "#00"));
    view.SetFocus("is1");
  } else if (c.s2 > c.l) {
    view.ShowMessage(" s2 <= l, Program corrects the value   ", MessageIcon::Exclamation);
    c.s2 = c.l;
    view.ShowText("is2", platform::FormatNumber(c.s2, "#00"));
    view.SetFocus("is2");
  } else if (c.lg < c.s1s2) {
    view.ShowMessage(" Lg >= (s1 + s2), Program corrects the value ", MessageIcon::Exclamation);
    // A sum beyond Lg's single precision stops the calculation before Lg
    // takes it: the case must stay one that can be saved.
    c.lg = platform::ToSingle(c.s1 + c.s2);
    view.ShowText("ilg", platform::FormatNumber(c.lg, "#00"));
    view.SetFocus("ilg");
  }
}

}  // namespace kiravel
