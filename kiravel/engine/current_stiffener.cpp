// The current stiffener of the panel program and the yield strengths of plate
// and stiffener: the case's profile choice and material rows turned into
// StiffenerProfile, fyp and fys, shown in the main window.

#include <cstddef>

#include "kiravel/engine/panel_engine.h"
#include "kiravel/engine/panel_view.h"
#include "platform/number_format.h"
#include "platform/run_error.h"
#include "shell/batch_run.h"
#include "shell/calculation_outcome.h"

namespace kiravel {
namespace {

// Looks up the yield strength of material row materialRow of a list for a
// thickness (the user-defined last row keeps the typed value) and shows it.
void LookUpYieldStrength(PanelState& s, int list, double materialRow, double thickness,
                         float& value, const char* control) {
  section::LookUpYieldStrength(s.materials, list, materialRow, thickness, value);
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
  section::ComputeStiffenerSection(s.stiffener, typeCode, StiffenerSourceOf(c));
  // fys follows the new governing thickness.
  LookUpFys(s, c.fysMatIndex);
}

void RequireKnownStiffener(const PanelCase& c) {
  if (!c.stiffenerNotFound.empty()) throw shell::InputRefused(std::string(shell::kProfileNotFoundComment));
}

std::string PanelStiffenerText(const PanelCase& c, const StiffenerProfile& p, bool asHeld) {
  if (!c.stiffenerNotFound.empty()) return c.stiffenerNotFound;
  // A dimension with no number: the profile as its row gives it.
  if (const std::string* cell = c.heldCells.Text(kProfileColumn)) return *cell;
  return section::StiffenerProfileText(p, c.stiffenerType, asHeld);
}

void LookUpFyp(PanelState& s, double materialRow) {
  LookUpYieldStrength(s, 0, materialRow, s.panel.t, s.panel.fyp, "ifyp");
}

void LookUpFys(PanelState& s, double materialRow) {
  LookUpYieldStrength(s, 1, materialRow, s.stiffener.tGov, s.panel.fys, "ifys");
}

}  // namespace kiravel
