// Where no check could be made, no usage factor reads as a pass: the girder
// main window's result list, "More Results", the diagram of usage factors
// (for a z*-optimised girder) and its printed report, for a girder beyond its
// Euler load, a failed first effective-width method, no positive root of Eq
// 7.16 and a built-up girder that cannot exist. Where no positive root left
// an axial force beyond the Euler load as well, the diagram named the Euler
// load while the results were headed by the condition. A sniped T 400 x 150 beyond its
// Euler load was listed and printed "UF2g ... = 0.94 < 1.00" in green; after a
// failed width step UF2g -337.91 was green with the error at the foot of the
// page.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "kiravel_app/qt_test_support.h"
#include "platform/number_format.h"
#include "platform/qt/message_box.h"
#include "shell_qt/no_check_made_case.h"
#include "solvane/app/girder_main_window.h"
#include "solvane_app/girder_test_support.h"

namespace solvane {
namespace {

// A sniped built-up T 400 x 150 x 10 x 15 with typed Lk 14000 and km2 8,
// Sigy -130 on 3000 mm plate fields of 15 mm: NSd 5850 kN beyond its Euler
// load.
void EulerGirder(GirderCase &c) {
  c.girderType = section::TBuiltUp;
  c.girderTbDims = {400, 150, 10, 15, 0};
  c.supportCondition = Sniped;
  c.snipedUserValues = UserValues;
  c.lks = 14000;
  c.msf = 8;
  c.l1 = 3000;
  c.l2 = 3000;
  c.lg = 6000;
  c.t = 15;
  c.s1 = 600;
  c.sigx1 = -80;
  c.sigx3 = -80;
  c.sigy1 = -130;
  c.tau1 = 10;
  c.p1 = 0.05;
}

const std::string kEuler =
    "the axial force NSd = 5850.0 kN reaches the Euler load Ne = ";

// The same girder continuous, its buckling length typed as before.
const std::string kContinuousEuler =
    "the axial force NSd = 6643.0 kN reaches the Euler load Ne = ";

const shell::testing::NoCheckCase<GirderCase> kCases[] = {
    {"beyond the Euler load", EulerGirder, kEuler, kEuler, false, ""},
    {"just below the Euler load",
     [](GirderCase &c) {
       EulerGirder(c);
       c.lks = 12000;
     },
     "", "", false, ""},
    {"failed first width method", [](GirderCase &c) { c.e = 999.9f; },
     "Error in calculation", "", true, ""},
    {"failed first width method, z* optimised",
     [](GirderCase &c) {
       c.e = 999.9f;
       c.optimizeZstar = 1;
     },
     "Error in calculation", "", true, ""},
    {"beyond the Euler load, continuous, z* optimised",
     [](GirderCase &c) {
       EulerGirder(c);
       c.supportCondition = Continuous;
       c.contUserValues = UserValues;
       c.lkc = 14000;
       c.optimizeZstar = 1;
     },
     kContinuousEuler, kContinuousEuler, false, ""},
    {"no positive root of Eq 7.16", [](GirderCase &c) { c.sigy1 = -20250; },
     "Cy neg root for plate: 2 , ref eq 7.16. Decrease Sigy-stress ", "", true,
     ""},
    {"no positive root of Eq 7.16, z* optimised",
     [](GirderCase &c) {
       c.sigy1 = -20250;
       c.optimizeZstar = 1;
     },
     "Cy neg root for plate: 2 , ref eq 7.16. Decrease Sigy-stress ", "", true,
     ""},
    {"built-up T girder lower than its flange",
     [](GirderCase &c) {
       c.girderTbDims = {10, 300, 12, 15, 0};
     },
     "", "", false,
     "Calculation failed, no results - built-up T: web height H - tf = -5.0 mm "
     "is zero or negative"},
};

class GirderNoCheckMadeTest
    : public ::testing::TestWithParam<shell::testing::NoCheckCase<GirderCase>> {
protected:
  void SetUp() override {
    kiravel::testing::TestApplication();
    platform::SetDecimalSeparator('.');
    window = StartGirderProgram(folder.path());
    ASSERT_NE(window, nullptr);
  }
  void TearDown() override { window.reset(); }

  kiravel::testing::TemporarySettings settings;
  platform::MessageLog messages;
  testing::GirderProgramFolder folder;
  std::unique_ptr<GirderMainWindow> window;
};

TEST_P(GirderNoCheckMadeTest, NoUsageFactorReadsAsAPassInTheListTheSideWindowsOrOnThePage) {
  shell::testing::ExpectNoPassShownOrPrinted(
      *window, window->state().girder, GetParam(),
      {Buckling, BucklingAndYield, Yield}, window->mnuprintbucklingyield,
      window->CmdResult,
      "GIRDERBUCKLINGCONTROL", "solvane");
}

INSTANTIATE_TEST_SUITE_P(Cases, GirderNoCheckMadeTest,
                         ::testing::ValuesIn(kCases),
                         shell::testing::TestName<GirderCase>);

} // namespace
} // namespace solvane
