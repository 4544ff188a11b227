#pragma once
// A panel state as the program holds it after start-up: the New-file case with
// the shipped tables read, the current stiffener set and the yield strengths
// looked up. Engine tests start from it and change what their case needs.

#include <gtest/gtest.h>

#include "kiravel/engine/panel_engine.h"
#include "platform/number_format.h"
#include "section/material_table.h"
#include "section/profile_tables.h"

namespace kiravel::testing {

inline void LoadShippedTables(PanelState& s) {
  const std::string folder = SUITE_DATA_DIR;
  s.run.appPath = folder;
  s.run.lastDir = folder;
  section::ReadBulbFlatTable(s.tables, folder);
  section::ReadAngleTable(s.tables, folder);
  section::ReadTeeTable(s.tables, folder);
  section::ReadFlatBarTable(s.tables, folder);
  section::ReadMaterialTable(s.materials, folder);
}

// The New-file case after start-up (no calculation run yet).
inline void MakeNewFileState(PanelState& s) {
  NewFileDefaults(s);
  LoadShippedTables(s);
  LookUpFyp(s, s.panel.fypMatIndex);
  SetCurrentPanelStiffener(s, s.panel.stiffenerType);
  LookUpFys(s, s.panel.fysMatIndex);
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
