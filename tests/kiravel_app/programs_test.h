#pragma once
// A test over the check programs' windows, one parameter a program: the one
// application, settings of its own, a program folder holding the tables of
// all four programs, and the "." decimal separator.

#include <gtest/gtest.h>

#include "kiravel_app/program_folder.h"
#include "kiravel_app/qt_test_support.h"
#include "platform/number_format.h"

namespace kiravel::testing {

template <typename Program>
class ProgramsTest : public ::testing::TestWithParam<Program> {
 protected:
  void SetUp() override {
    TestApplication();
    platform::SetDecimalSeparator('.');
  }
  TemporarySettings settings;
  ProgramFolder folder;  // the tables of all four programs
};

}  // namespace kiravel::testing
