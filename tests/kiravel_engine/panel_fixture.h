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
