/*
 * Defines these panel checks as functions that take a panel state and do nothing.
 */
#include "kiravel/engine/panel_engine.h"
namespace kiravel {
void CheckWebStiffenerStiffness(PanelState&) {}
void CheckPlateScantling(PanelState&) {}
void CheckStiffenerScantling(PanelState&) {}
void ComputeStiffenerCapacityCurve(PanelState&) {}
void ComputePlateCapacityCurve(PanelState&) {}
}  // namespace kiravel
