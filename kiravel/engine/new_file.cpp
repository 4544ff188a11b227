#include "kiravel/engine/panel_engine.h"
namespace kiravel {
void NewFileDefaults(PanelState&) {}
}  // namespace kiravel
