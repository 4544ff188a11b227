#pragma once
// A plate state as the program holds it after start-up: the New-file case with
// the shipped material table read and fy looked up, in a "." locale.

#include <gtest/gtest.h>

#include "platform/number_format.h"
#include "section/material_table.h"
#include "ulmeno/engine/plate_engine.h"

namespace ulmeno::testing {

inline void MakeNewPlateState(PlateState& s) {
  NewPlateFileDefaults(s);
  s.run.appPath = SUITE_DATA_DIR;
  s.run.lastDir = SUITE_DATA_DIR;
  section::ReadFykMaterialTable(s.materials, SUITE_DATA_DIR);
  LookUpFyk(s, s.plate.fykMatIndex);
}

class PlateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetDecimalSeparator('.');
    MakeNewPlateState(s);
  }
  PlateState s;
};

}  // namespace ulmeno::testing
