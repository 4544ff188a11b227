#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "feskari/engine/outstand_engine.h"
#include "feskari/engine/outstand_view.h"
#include "outstand_fixture.h"
#include "platform/number_format.h"
#include "platform/run_error.h"

namespace feskari::testing {
namespace {

using platform::FormatNumber;

TEST_F(OutstandTest, NewFileDefaults) {
  EXPECT_EQ(s.run.currentFile, "New File");
  EXPECT_EQ(s.plate.proj, "Project");
  EXPECT_EQ(s.plate.ident, "Test");
  EXPECT_EQ(s.materials.matNames[2], "S355J2G3");
  EXPECT_EQ(s.materials.matLast, 17);
  EXPECT_EQ(s.plate.fyk, 355);
  EXPECT_EQ(s.plate.e, 210000);
  EXPECT_FLOAT_EQ(s.plate.gm, 1.15f);
  EXPECT_EQ(s.plate.a, 2000);
  EXPECT_EQ(s.plate.b, 400);
  EXPECT_EQ(s.plate.t, 10);
  EXPECT_EQ(s.plate.sigx1, -30);
  EXPECT_EQ(s.plate.sigx2, -30);
  EXPECT_EQ(s.run.brandColour, 0x005598u);
  EXPECT_EQ(s.run.printFontSize, 11);
  EXPECT_EQ(s.run.reportLineWidth, 4);
  EXPECT_EQ(s.run.bucklingCheck, 0);
}

TEST_F(OutstandTest, NewFileLeavesFyAndResults) {
  s.plate.fyk = 123;
  s.results.rho = 0.5f;
  NewOutstandFileDefaults(s);
  EXPECT_EQ(s.plate.fyk, 123);
  EXPECT_EQ(s.results.rho, 0.5f);
}

// The usage-factor line and the widths to the digits shown.
TEST_F(OutstandTest, NewFileCaseLine) {
  CheckOutstandPlate(s);
  const OutstandResults& r = s.results;
  EXPECT_EQ(r.stressCase, 1);
  EXPECT_EQ(FormatNumber(r.epsilon, "0.0000"), "0.8136");
  EXPECT_EQ(FormatNumber(r.lamdap, "0.000"), "2.640");
  EXPECT_EQ(FormatNumber(r.rho, "0.0000"), "0.3518");
  EXPECT_EQ(FormatNumber(r.SigxRd, "0.0"), "108.6");
  EXPECT_EQ(FormatNumber(r.UFbuck, "0.000"), "0.276");
  EXPECT_EQ(r.ufLine.text, "UF = Sigx/SigxRd = ");
  EXPECT_EQ(r.ufLine.valueText, "30.0/108.6 = ");
  EXPECT_EQ(r.ufLine.ratioText, "0.28");
  EXPECT_EQ(r.ufLine.reference, " < 1.00  (Ch 6.7)");
  EXPECT_EQ(r.ufLine.colour, shell::Green);
  EXPECT_EQ(FormatNumber(r.beff, "0.0"), "140.7");
  EXPECT_EQ(r.ineffFrom, r.beff);
  EXPECT_EQ(r.ineffTo, 400);
}

TEST_F(OutstandTest, LineUsesTheLocaleSeparator) {
  platform::SetDecimalSeparator(',');
  CheckOutstandPlate(s);
  EXPECT_EQ(s.results.ufLine.valueText, "30,0/108,6 = ");
  EXPECT_EQ(s.results.ufLine.reference, " < 1,00  (Ch 6.7)");
}

TEST_F(OutstandTest, ExceededKeepsTheLessThanSign) {
  TypeFy(235);
  s.plate.sigx1 = s.plate.sigx2 = -100;
  CheckOutstandPlate(s);
  const OutstandResults& r = s.results;
  EXPECT_EQ(FormatNumber(r.lamdap, "0.000"), "2.148");
  EXPECT_EQ(FormatNumber(r.rho, "0.0000"), "0.4248");
  EXPECT_EQ(FormatNumber(r.SigxRd, "0.0"), "86.8");
  EXPECT_EQ(FormatNumber(r.UFbuck, "0.000"), "1.152");
  EXPECT_EQ(r.ufLine.ratioText, "1.15");
  EXPECT_EQ(r.ufLine.colour, shell::Red);
  EXPECT_EQ(r.ufLine.reference.substr(0, 3), " < ");
}

// The stress cases of the two edges, psi, k_sigma (through lamdap) and the
// widths. Empty expectations are not looked at.
struct StressCaseRow {
  float sigxA, sigxB, b;
  int16_t stressCase;
  double kSigma;
  std::string lamdap, rho, bc, beff, ineffFrom, ineffTo;
};

class StressCases : public OutstandTest, public ::testing::WithParamInterface<StressCaseRow> {};

TEST_P(StressCases, CaseFactorAndWidths) {
  const StressCaseRow& row = GetParam();
  s.plate.sigx1 = row.sigxA;
  s.plate.sigx2 = row.sigxB;
  s.plate.b = row.b;
  CheckOutstandPlate(s);
  const OutstandResults& r = s.results;
  EXPECT_EQ(r.stressCase, row.stressCase);
  // lamdap = (s / t) / 28.4 / epsilon / sqrt(k_sigma): k_sigma read back.
  const double kSigma = std::pow(row.b / 10.0 / 28.4 / r.epsilon / r.lamdap, 2);
  EXPECT_NEAR(kSigma, row.kSigma, 2e-5 * row.kSigma);
  if (!row.lamdap.empty()) {
    EXPECT_EQ(FormatNumber(r.lamdap, "0.000"), row.lamdap);
  }
  if (!row.rho.empty()) {
    EXPECT_EQ(FormatNumber(r.rho, "0.0000"), row.rho);
  }
  if (!row.bc.empty()) {
    EXPECT_EQ(FormatNumber(r.bc, "0.0"), row.bc);
  }
  if (!row.beff.empty()) {
    EXPECT_EQ(FormatNumber(r.beff, "0.0"), row.beff);
  }
  if (!row.ineffFrom.empty()) {
    EXPECT_EQ(FormatNumber(r.ineffFrom, "0.0"), row.ineffFrom);
  }
  if (!row.ineffTo.empty()) {
    EXPECT_EQ(FormatNumber(r.ineffTo, "0.0"), row.ineffTo);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Outstand, StressCases,
    ::testing::Values(
        // Case 2: B compressed, A in tension, psi -0.5.
        StressCaseRow{50, -100, 400, 2, 0.6925, "", "", "266.7", "116.6", "249.9", "400.0"},
        // Case 4: A compressed, B in tension; stocky: rho 1, no strip.
        StressCaseRow{-100, 50, 400, 4, 8.475, "0.595", "1.0000", "266.7", "266.7", "266.7", "266.7"},
        // psi 0: the psi <= 0 branch with bc = s.
        StressCaseRow{0, -100, 400, 1, 0.57, "", "", "400.0", "", "", "400.0"},
        StressCaseRow{-100, 0, 400, 3, 1.7, "", "", "400.0", "", "", "400.0"},
        // psi -4 lies outside -3 < psi: k_sigma 1, not the formula.
        StressCaseRow{400, -100, 400, 2, 1.0, "", "", "80.0", "", "", "400.0"},
        // Case 3 with psi > 0 and case 1 with equal stresses.
        StressCaseRow{-100, -50, 400, 3, 0.578 / 0.84, "", "", "", "", "", "400.0"},
        // Case 4 on the wide plate of the figure.
        StressCaseRow{-100, 50, 1000, 4, 8.475, "", "", "666.7", "391.7", "391.7", "666.7"}));

TEST_F(OutstandTest, NoCompressionKeepsTheEarlierWidths) {
  CheckOutstandPlate(s);
  const OutstandResults before = s.results;
  for (const auto& [a, b] : {std::pair{0.0f, 0.0f}, std::pair{20.0f, 50.0f}, std::pair{50.0f, 0.0f}}) {
    s.plate.sigx1 = a;
    s.plate.sigx2 = b;
    CheckOutstandPlate(s);
    const OutstandResults& r = s.results;
    EXPECT_EQ(r.stressCase, 5);
    EXPECT_EQ(r.ufLine.text, "No Buckling ");
    EXPECT_EQ(r.ufLine.valueText, "");
    EXPECT_EQ(r.ufLine.ratioText, "");
    EXPECT_EQ(r.ufLine.reference, "");
    EXPECT_EQ(r.ufLine.colour, before.ufLine.colour);
    EXPECT_EQ(r.rho, before.rho);
    EXPECT_EQ(r.beff, before.beff);
    EXPECT_EQ(r.ineffFrom, before.ineffFrom);
    EXPECT_EQ(r.ineffTo, before.ineffTo);
  }
}

// The threshold is compared as a 32-bit float: a slenderness of exactly
// 0.749f is not reduced, the next float above is.
TEST_F(OutstandTest, ThresholdHeldAsSingle) {
  TypeFy(235);  // epsilon 1
  s.plate.t = 10;
  // k_sigma 0.43 with equal stresses: s = 0.749 * 28.4 * 10 * sqrt(0.43).
  const double s0 = 0.749 * 28.4 * 10 * std::sqrt(0.43);
  for (float b = static_cast<float>(s0) - 0.001f; b < s0 + 0.001; b = std::nextafter(b, 1e9f)) {
    s.plate.b = b;
    CheckOutstandPlate(s);
    if (s.results.lamdap == 0.749f) break;
  }
  ASSERT_EQ(s.results.lamdap, 0.749f);
  EXPECT_EQ(s.results.rho, 1);
  s.plate.b = std::nextafter(s.plate.b, 1e9f);
  while (s.results.lamdap == 0.749f) {
    CheckOutstandPlate(s);
    s.plate.b = std::nextafter(s.plate.b, 1e9f);
  }
  EXPECT_LT(s.results.rho, 1);
}

// Intermediate arithmetic is done in double; only the members are 32-bit.
// bc = s/(1 - psi) and k_sigma = 1.7 - 5 psi + 17.1 psi^2 with psi < 0 show it
// (a float 1 - psi or 5 psi moves them by a float step or two).
TEST_F(OutstandTest, IntermediatesInDouble) {
  s.plate.sigx1 = -150;
  s.plate.sigx2 = 20;
  s.plate.b = 400;
  CheckOutstandPlate(s);
  const double psi = static_cast<double>(20.0f) / -150.0;
  EXPECT_EQ(s.results.bc, static_cast<float>(400 / (1 - static_cast<double>(static_cast<float>(psi)))));

  TypeFy(1404);
  s.plate.t = 27.1f;
  s.plate.gm = 1.881f;
  s.plate.b = 1256.74f;
  s.plate.sigx1 = -246.613f;
  s.plate.sigx2 = 82.204333f;
  CheckOutstandPlate(s);
  EXPECT_EQ(s.results.stressCase, 4);
  EXPECT_EQ(s.results.lamdap, 1.73915982f);
}

// What the driver shows, in order.
class LoggingView : public OutstandView {
 public:
  std::string log;
  void ClearOutstandResults() override { log += "clear3 "; }
  void PrintOutstandResults() override { log += "print3 "; }
  void ClearOutstandFigure() override { log += "clear2 "; }
  void DrawOutstandFigure() override {
    log += "draw2 ";
    if (failFigure) throw platform::RunError(platform::ErrorCode::DivisionByZero);
  }
  void ShowCalculationFailure(const std::string& line) override { log += "error[" + line + "] "; }
  bool failFigure = false;
};

TEST_F(OutstandTest, RecalculateLooksUpFyThenShows) {
  LoggingView view;
  s.view = &view;
  s.plate.t = 50;  // a thicker plate falls in a lower band of S355
  EXPECT_TRUE(RecalculateOutstand(s));
  EXPECT_LT(s.plate.fyk, 355);
  EXPECT_EQ(view.log, "clear3 print3 clear2 draw2 ");
}

// Impossible inputs, as only a file or a refused field brings them. gm -1
// showed "-0.24" green, t -10 and s -400 a pass, gm 0 "Division by zero" and
// t 1E-45 "Overflow". An input the check cannot take stops it, named in the
// plate program's words: the case has no results, its failure line is shown
// and the figure stays empty. A resistance of zero (a plate of the smallest
// float thickness) gives no usage factor: the line names it, in red.
struct ImpossibleInput {
  const char* name;
  const char* input;  // "gm", "fy", "E", "s", "t"
  float value;
  std::string cause;
  bool lineFails = false;  // the check runs; its line names the cause
  float sigx = -30;
};

void SetInput(OutstandState& s, const std::string& input, float value) {
  OutstandCase& c = s.plate;
  if (input == "gm") c.gm = value;
  if (input == "E") c.e = static_cast<int32_t>(value);
  if (input == "s") c.b = value;
  if (input == "t") c.t = value;
  if (input == "fy") {
    c.fykMatIndex = s.materials.matLast;  // fy as typed
    c.fyk = static_cast<int16_t>(value);
  }
}

class ImpossibleInputs : public OutstandTest, public ::testing::WithParamInterface<ImpossibleInput> {};

TEST_P(ImpossibleInputs, NamedWithNoUsageFactor) {
  const ImpossibleInput& row = GetParam();
  LoggingView view;
  s.view = &view;
  SetInput(s, row.input, row.value);
  s.plate.sigx1 = s.plate.sigx2 = row.sigx;
  const shell::ResultLine& line = s.results.ufLine;
  if (row.lineFails) {
    // The check itself: the window's field refuses a thickness this thin.
    ASSERT_NO_THROW(CheckOutstandPlate(s));
    EXPECT_TRUE(line.failed);
    EXPECT_EQ(line.text, "UF = Sigx/SigxRd = ");
    EXPECT_EQ(line.valueText, row.cause);
    EXPECT_EQ(line.ratioText, " - ");
    EXPECT_EQ(line.reference, "  (Ch 6.7)");
    EXPECT_EQ(line.colour, shell::Red);
    EXPECT_EQ(s.run.lastCalculation.unmadeChecks(), std::vector<std::string>{row.cause});
  } else {
    EXPECT_FALSE(RecalculateOutstand(s));
    EXPECT_EQ(s.run.lastCalculation.FailureLine(), "Calculation failed, no results - " + row.cause);
    EXPECT_EQ(view.log, "clear3 clear3 clear2 error[Calculation failed, no results - " + row.cause + "] ");
    EXPECT_TRUE(line.ratioText.empty());
  }
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Outstand, ImpossibleInputs,
    ::testing::Values(
        ImpossibleInput{"gmZero", "gm", 0, "the material factor gm = 0.00 is zero or negative"},
        ImpossibleInput{"gmNegative", "gm", -1, "the material factor gm = -1.00 is zero or negative"},
        // A positive gm is no zero, however small ("gm = 0.00 is zero or
        // negative" stood for 1E-45): its field refuses it.
        ImpossibleInput{"gmSmallestFloat", "gm", 1E-45f, "Calc Error, input out of range: Materialfactor"},
        ImpossibleInput{"gmNegativeSmallestFloat", "gm", -1E-45f,
                        "the material factor gm = -1E-45 is zero or negative"},
        ImpossibleInput{"gmNaN", "gm", kNaN, "the material factor gm is not a number"},
        ImpossibleInput{"fyZero", "fy", 0, "the yield stress fy = 0 MPa is zero or negative"},
        ImpossibleInput{"fyNegative", "fy", -355, "the yield stress fy = -355 MPa is zero or negative"},
        ImpossibleInput{"EZero", "E", 0, "the E-modulus E = 0 MPa is zero or negative"},
        ImpossibleInput{"ENegative", "E", -210000, "the E-modulus E = -210000 MPa is zero or negative"},
        ImpossibleInput{"sZero", "s", 0, "the plate width s = 0 mm is zero or negative"},
        ImpossibleInput{"sNegative", "s", -400, "the plate width s = -400 mm is zero or negative"},
        ImpossibleInput{"sSmallestFloat", "s", 1E-45f, "Calc Error, input out of range: s"},
        ImpossibleInput{"sNegativeSmallestFloat", "s", -1E-45f, "the plate width s = -1E-45 mm is zero or negative"},
        ImpossibleInput{"sNaN", "s", kNaN, "the plate width s is not a number"},
        ImpossibleInput{"tZero", "t", 0, "the plate thickness t = 0.0 mm is zero or negative"},
        ImpossibleInput{"tNegative", "t", -10, "the plate thickness t = -10.0 mm is zero or negative"},
        ImpossibleInput{"tNaN", "t", kNaN, "the plate thickness t is not a number"},
        // A slenderness past the largest float: the resistance underflows.
        ImpossibleInput{"tSmallestFloat", "t", 1E-45f, "SigxRd = 0.0 MPa is zero or negative: no usage factor",
                        true},
        // A resistance so small that the usage factor would pass the largest
        // float is named as held, not as the 0.0 it shows ("SigxRd = 0.0 MPa
        // is zero or negative" stood for it).
        ImpossibleInput{"tBelowTheUsageFactorsRange", "t", 1E-37f,
                        "SigxRd = 1.169346E-36 MPa is too small: no usage factor", true, -1000},
        // The same within the fields' ranges: a plate of any width under any stress.
        ImpossibleInput{"sWideUnderAHugeStress", "s", 3E38f, "SigxRd = 1.559127E-34 MPa is too small: no usage factor",
                        true, -1E5f}),
    [](const ::testing::TestParamInfo<ImpossibleInput>& row) { return std::string(row.param.name); });

TEST_F(OutstandTest, FailedFigureShowsTheFailureLine) {
  LoggingView view;
  view.failFigure = true;
  s.view = &view;
  EXPECT_FALSE(RecalculateOutstand(s));
  EXPECT_EQ(view.log,
            "clear3 print3 clear2 draw2 clear3 clear2 "
            "error[Calculation failed, no results - Run-time error '11': Division by zero] ");
}

}  // namespace
}  // namespace feskari::testing
