// Where no check could be made, no usage factor reads as a pass: the main
// window's result list, "More Results", the diagram of usage factors (for a
// z*-optimised stiffener) and the printed report of the panel program, for a
// stiffener at, just below and beyond its Euler load, a condition of the
// engine (no positive root of Eq 7.16) and a built-up section that cannot
// exist. Usage factors of -31.93 and 0.36 were listed green and printed
// "< 1.00" for such members; the condition stood only in a box.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "kiravel/app/main_window.h"
#include "platform/number_format.h"
#include "platform/qt/message_box.h"
#include "program_folder.h"
#include "qt_test_support.h"
#include "shell_qt/no_check_made_case.h"

namespace kiravel {
namespace {

// A flat bar 120 x 11 over 4000 mm with 600 mm plate fields on both sides,
// 11 mm plate, Sigy -20 and Tau 20: NSd 792.0 kN above Ne 779.6 kN at Sigx
// -100, below it at Sigx -95.
void EulerStiffener(PanelCase &c, double sigx) {
  c.stiffenerType = section::FlatbarBuiltUp;
  c.stiffenerFbDims.H = 120;
  c.stiffenerFbDims.tw = 11;
  c.l = 4000;
  c.lg = 4000;
  c.lt = 4000;
  c.t = 11;
  c.s1 = 600;
  c.s2 = 600;
  c.sigx1 = sigx;
  c.sigx2 = static_cast<float>(sigx);
  c.sigy1 = -20;
  c.sigy3 = -20;
  c.tau1 = 20;
  c.p1 = 0;
}

// 12 mm plate fields of 800 mm under Sigy -300 with Sigx -250: Eq 7.16 has
// no positive root for the plate field.
void NoRootOfEq716(PanelCase &c) {
  c.t = 12;
  c.s1 = 800;
  c.s2 = 800;
  c.sigx1 = -250;
  c.sigx2 = -250;
  c.sigy1 = -300;
  c.sigy3 = -300;
  c.tau1 = 20;
}

const std::string kEuler =
    "the axial force NSd = 792.0 kN reaches the Euler load Ne = 779.6 kN";
const std::string kCyRoot =
    "Error: Cy neg root for plate: 2 , ref eq 7.16. Decrease Sigy-stress. ";

const shell::testing::NoCheckCase<PanelCase> kCases[] = {
    {"beyond the Euler load", [](PanelCase &c) { EulerStiffener(c, -100); },
     kEuler, kEuler, false, ""},
    {"beyond the Euler load, z* optimised",
     [](PanelCase &c) {
       EulerStiffener(c, -100);
       c.optimizeZstar = 1;
     },
     kEuler, kEuler, false, ""},
    {"just below the Euler load", [](PanelCase &c) { EulerStiffener(c, -95); },
     "", "", false, ""},
    {"just below the Euler load, z* optimised",
     [](PanelCase &c) {
       EulerStiffener(c, -95);
       c.optimizeZstar = 1;
     },
     "", "", false, ""},
    {"no positive root of Eq 7.16", NoRootOfEq716,
     kCyRoot, "", true, ""},
    {"no positive root of Eq 7.16, z* optimised",
     [](PanelCase &c) {
       NoRootOfEq716(c);
       c.optimizeZstar = 1;
     },
     kCyRoot, "", true, ""},
    {"built-up T lower than its flange",
     [](PanelCase &c) {
       c.stiffenerType = section::TBuiltUp;
       c.stiffenerTbDims = {10, 90, 14, 20, 0};
     },
     "", "", false,
     "Calculation failed, no results - built-up T: web height H - tf = -10.0 "
     "mm is zero or negative"},
};

class NoCheckMadeTest
    : public ::testing::TestWithParam<shell::testing::NoCheckCase<PanelCase>> {
protected:
  void SetUp() override {
    window = testing::StartPanelOn(folder);
    ASSERT_NE(window, nullptr);
  }
  void TearDown() override { window.reset(); }

  testing::TemporarySettings settings;
  platform::MessageLog messages;
  testing::ProgramFolder folder;
  std::unique_ptr<kiravel> window;
};

TEST_P(NoCheckMadeTest, NoUsageFactorReadsAsAPassInTheListTheSideWindowsOrOnThePage) {
  shell::testing::ExpectNoPassShownOrPrinted(
      *window, window->state().panel, GetParam(),
      {Buckling, BucklingAndYield, Yield}, window->mnuprintbucklingscantling,
      window->Command5,
      "STIFFENERBUCKLINGCHECK", "kiravel");
}

INSTANTIATE_TEST_SUITE_P(Cases, NoCheckMadeTest, ::testing::ValuesIn(kCases),
                         shell::testing::TestName<PanelCase>);

} // namespace
} // namespace kiravel
