#include "kiravel/engine/panel_engine.h"
namespace kiravel {
void CheckStiffenerBuckling(PanelState&) {}
float CheckStiffenerContinuousPlateSide(PanelState&) { return 0; }
float CheckStiffenerContinuousStiffenerSide(PanelState&) { return 0; }
float CheckStiffenerSnipedPlateSide(PanelState&) { return 0; }
float CheckStiffenerSnipedStiffenerSide(PanelState&) { return 0; }
void OptimizeStiffenerZStar(PanelState&) {}
double ScanStiffenerZStarPlateSide(PanelState&) { return 0; }
double ScanStiffenerZStarStiffenerSide(PanelState&) { return 0; }
}  // namespace kiravel
