#include "kiravel/engine/panel_engine.h"
namespace kiravel {
void ComputeStiffenerEffectiveWidths(PanelState&) {}
void SetYieldPlateWidth(PanelState&) {}
}  // namespace kiravel
