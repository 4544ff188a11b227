/*
 * Supplies the silent view that every new state points at, and grows the z* scan store while
 * keeping the values already scanned.
 */
#include "solvane/engine/girder_state.h"

#include <algorithm>

#include "solvane/engine/girder_view.h"

namespace solvane {

GirderView& SilentGirderView() {
  static GirderView view;
  return view;
}

// Cover(-3500, 100) on the initial store gives first -3500, last 3000, 6501 slots, and the old
// values shifted up by 500.
void ZStarScan::Cover(int32_t lo, int32_t hi) {
  if (lo >= iFirst && hi <= iLast()) return;
  const int32_t first = lo < iFirst ? lo : iFirst;
  const int32_t last = hi > iLast() ? hi : iLast();
  const auto size = static_cast<std::size_t>(last - first + 1);
  const auto shift = static_cast<std::size_t>(iFirst - first);
  for (std::vector<float>* curve : {&uf1gCurve, &uf1pCurve, &uf2gCurve, &uf2pCurve}) {
    std::vector<float> grown(size);
    std::copy(curve->begin(), curve->end(), grown.begin() + static_cast<std::ptrdiff_t>(shift));
    curve->swap(grown);
  }
  iFirst = first;
}

GirderState::GirderState() : view(&SilentGirderView()) {}

}  // namespace solvane
