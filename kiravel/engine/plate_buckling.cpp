#include "kiravel/engine/panel_engine.h"
namespace kiravel {
void CheckPlateBuckling(PanelState&) {}
}  // namespace kiravel
