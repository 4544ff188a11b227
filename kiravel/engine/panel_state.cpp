/*
 * Gives each new PanelState the same function-local PanelView, so its view pointer never starts
 * null.
 */
#include "kiravel/engine/panel_state.h"

#include "kiravel/engine/panel_view.h"

namespace kiravel {

PanelView& SilentPanelView() {
  // Built on the first call; every PanelState constructed afterwards points at this one object.
  static PanelView view;
  return view;
}

PanelState::PanelState() : view(&SilentPanelView()) {}

}  // namespace kiravel
