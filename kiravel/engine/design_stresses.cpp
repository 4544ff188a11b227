#include "kiravel/engine/panel_engine.h"
namespace kiravel {
void ComputePanelDesignStresses(PanelState&) {}
}  // namespace kiravel
