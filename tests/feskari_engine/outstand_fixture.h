#pragma once
// An outstand state as the program holds it after start-up: the New-file case
// with the shipped material table read and fy looked up, in a "." locale.

#include <gtest/gtest.h>

#include "feskari/engine/outstand_engine.h"
#include "platform/number_format.h"
#include "section/material_table.h"

namespace feskari::testing {

inline void MakeNewOutstandState(OutstandState& s) {
  NewOutstandFileDefaults(s);
  s.run.appPath = SUITE_DATA_DIR;
  s.run.lastDir = SUITE_DATA_DIR;
  section::ReadFykMaterialTable(s.materials, SUITE_DATA_DIR);
  LookUpFyk(s, s.plate.fykMatIndex);
}

class OutstandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetDecimalSeparator('.');
    MakeNewOutstandState(s);
  }
  void TearDown() override { platform::SetDecimalSeparator('.'); }
  // The last row of the shipped list: fy as typed.
  void TypeFy(int16_t fy) {
    s.plate.fykMatIndex = s.materials.matLast;
    s.plate.fyk = fy;
  }
  OutstandState s;
};

}  // namespace feskari::testing
