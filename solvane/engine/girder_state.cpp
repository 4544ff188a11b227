#include "solvane/engine/girder_state.h"

#include "solvane/engine/girder_view.h"

namespace solvane {

GirderView& SilentGirderView() {
  static GirderView view;
  return view;
}

GirderState::GirderState() : view(&SilentGirderView()) {}

}  // namespace solvane
