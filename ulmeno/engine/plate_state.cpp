/*
 * Gives each new PlateState one shared, static silent view, so view starts non-null.
 */
#include "ulmeno/engine/plate_state.h"

#include "ulmeno/engine/plate_view.h"

namespace ulmeno {

PlateView& SilentPlateView() {
  static PlateView view;
  return view;
}

PlateState::PlateState() : view(&SilentPlateView()) {}

}  // namespace ulmeno
