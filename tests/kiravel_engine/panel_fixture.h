#pragma once
// A panel state as the program holds it after start-up: the New-file case with
// the shipped tables read, the current stiffener set and the yield strengths
// looked up. Engine tests start from it and change what their case needs.

#include <gtest/gtest.h>

#include "kiravel/engine/panel_engine.h"
#include "platform/number_format.h"

namespace kiravel::testing {

// The New-file case after start-up with the shipped tables (no calculation run yet).
inline void MakeNewFileState(PanelState& s) {
  NewFileDefaults(s);
  s.run.appPath = SUITE_DATA_DIR;
  s.run.lastDir = SUITE_DATA_DIR;
  ReadPanelTables(s);
  ResolveMaterialsAndStiffener(s);
}

// A slender flat bar (120 x 11 on a 14 m span, 11 mm plate, s = 600 mm,
// no shear) whose axial force passes the Euler load at Sigx = -10 MPa
// already, checked for buckling.
inline void MakeEulerFlatBarCase(PanelState& s) {
  PanelCase& c = s.panel;
  c.stiffenerType = section::FlatbarBuiltUp;
  c.stiffenerFbDims.H = 120;
  c.stiffenerFbDims.tw = 11;
  c.l = c.lg = c.lt = 14000;
  c.t = 11;
  c.s1 = c.s2 = 600;
  c.tau1 = 0;
  s.run.checkMode = Buckling;
}

// Base fixture: a New-file state in a "." locale.
class PanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetDecimalSeparator('.');
    MakeNewFileState(s);
  }
  PanelState s;
};

}  // namespace kiravel::testing
