#include "kiravel/engine/panel_engine.h"
namespace kiravel {
void ComputeStiffenerBucklingStrengths(PanelState&) {}
}  // namespace kiravel
