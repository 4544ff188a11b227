// The current stiffener of the panel program and the yield strengths of plate
// and stiffener: the case's profile choice and material rows turned into
// StiffenerProfile, fyp and fys, shown in the main window.

#include <cstddef>

#include "kiravel/engine/panel_engine.h"
#include "kiravel/engine/panel_view.h"
#include "platform/number_format.h"
#include "platform/run_error.h"

namespace kiravel {
namespace {

// Looks up the yield strength of material row materialRow of a list for a
// thickness; the list's last row (the user-defined material) and anything
// beyond it leave value as typed. Shows the value in control.
void LookUpYieldStrength(PanelState& s, double materialRow, int16_t last,
                         const std::array<std::array<float, 13>, MaterialTable::kMaxRows>& data,
                         double thickness, float& value, const char* control) {
  const int16_t k = platform::ToInt16(materialRow);
  if (k < last) {
    // Only a damaged input or batch file brings a negative row.
    if (k < 0) throw platform::RunError(platform::ErrorCode::IndexOutOfRange);
    value = section::YieldStrength(data[static_cast<std::size_t>(k)], thickness);
  }
  s.view->ShowText(control, platform::FormatNumber(value, "#000"));
}

}  // namespace

section::StiffenerSource StiffenerSourceOf(const PanelCase& c) {
  return {c.stiffenerLRow,   c.stiffenerTRow,   c.stiffenerFbRow,   c.stiffenerBfRow,   c.stiffenerLbDims,
          c.stiffenerTbDims, c.stiffenerFbDims, c.stiffenerRhsDims, c.stiffenerUspDims, c.stiffenerIbDims};
}

void SetCurrentPanelStiffener(PanelState& s, int16_t typeCode) {
  const PanelCase& c = s.panel;
  section::SetStiffenerDimensions(s.stiffener, typeCode, s.tables, StiffenerSourceOf(c));
  s.view->ShowStiffenerProfile(section::StiffenerProfileText(s.stiffener, typeCode),
                               section::StiffenerPictureName(typeCode));
  section::ComputeStiffenerSectionProperties(s.stiffener, typeCode);
  // fys follows the new governing thickness.
  LookUpFys(s, c.fysMatIndex);
}

void LookUpFyp(PanelState& s, double materialRow) {
  LookUpYieldStrength(s, materialRow, s.materials.matLast[0], s.materials.matData, s.panel.t,
                      s.panel.fyp, "ifyp");
}

void LookUpFys(PanelState& s, double materialRow) {
  LookUpYieldStrength(s, materialRow, s.materials.matLast[1], s.materials.matData2,
                      s.stiffener.tGov, s.panel.fys, "ifys");
}

}  // namespace kiravel
