#include "kiravel/engine/panel_engine.h"
namespace kiravel {
void SetCurrentPanelStiffener(PanelState&, int16_t) {}
void LookUpFyp(PanelState&, double) {}
void LookUpFys(PanelState&, double) {}
}  // namespace kiravel
