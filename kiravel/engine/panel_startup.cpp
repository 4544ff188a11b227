// What the program does with its tables at start-up, and with a case read
// from a file, shared by the main window, the readers, the tests and the
// benchmarks.

#include "kiravel/engine/panel_engine.h"
#include "platform/run_error.h"
#include "section/profile_tables.h"

namespace kiravel {

void ReadPanelTables(PanelState& s) { section::ReadStiffenerTables(s.tables, s.materials, s.run.appPath); }

void ResolveMaterialsAndStiffener(PanelState& s) {
  // The stiffener's governing thickness must be known before fys is looked up.
  LookUpFyp(s, s.panel.fypMatIndex);
  section::SetUpProfileNamingItsTable(s.run.appPath, s.panel.stiffenerType,
                                      [&s] { SetCurrentPanelStiffener(s, s.panel.stiffenerType); });
  LookUpFys(s, s.panel.fysMatIndex);
}

void SetUpPanelCase(PanelState& s) {
  s.panel.s1s2 = platform::CheckFinite(s.panel.s1 + s.panel.s2);
  ResolveMaterialsAndStiffener(s);
}

}  // namespace kiravel
