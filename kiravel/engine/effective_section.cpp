#include "kiravel/engine/panel_engine.h"
namespace kiravel {
void ComputeStiffenerEffectiveSection(PanelState&) {}
}  // namespace kiravel
