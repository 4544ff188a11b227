#pragma once
// The value labels of the girder dialogs: the girder alone, the girder with
// its effective plate flange and the section classes, each formatted as the
// dialogs show it. One routine for the nine dialogs; a row mask says which
// labels a dialog has.

#include <cstdint>
#include <string>
#include <vector>

#include "solvane/section/girder_profile.h"
#include "solvane/section/girder_section.h"

namespace solvane {

struct PropertyLabel {
  const char* control;  // "sta", "stg", ... "flangeclass1"
  std::string text;     // "10960 mm2", "Webclass: 4"
};

// Rows 1 to 16 in their order: sta, stg, stiy, stiz, ae, zp, ez, iy, wep1,
// wep2, weg1, weg2, webclass1, webclass2, webclassn, flangeclass1.
constexpr uint32_t PropertyRow(int row) { return 1u << row; }

// The rows the dialog of a girder type shows (L and T: all; the bulb flat
// without the point-1 moduli and the flange class, which it shows no more
// than the flat bars; flat bars also without Iz; RHS and trapezoid without
// Iz and the point-1 moduli).
uint32_t GirderPropertyRows(int16_t girderType);

// The labels of the rows in rowMask, in the order of the rows. For the bulb
// flat (girderType 6) the equivalent flange thickness "sttf" comes first.
std::vector<PropertyLabel> GirderPropertyLabels(int16_t girderType, uint32_t rowMask,
                                                const GirderProfile& g,
                                                const EffectiveSection& es,
                                                const SectionClasses& classes, double t);

}  // namespace solvane
