// The causes the engines name in place of a run-time error.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/run_error.h"
#include "shell/check_causes.h"
#include "shell/result_text.h"

namespace shell {
namespace {

// The first input that is zero, negative or no number is named, in the
// user's words; a NaN, which has no digits to show, used to stop with
// "Overflow".
TEST(CheckCauses, TheFirstInputOfNoPositiveValueIsNamed) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double t, gm;
    std::string cause;  // empty: all positive
    platform::ErrorCode code = platform::ErrorCode::DivisionByZero;
  } cases[] = {
      {10, 1.15, ""},
      {0, 1.15, "the plate thickness t = 0.0 mm is zero or negative"},
      {-10, -1, "the plate thickness t = -10.0 mm is zero or negative"},
      {10, -1, "the material factor gm = -1.00 is zero or negative"},
      {nan, 1.15, "the plate thickness t is not a number", platform::ErrorCode::Overflow},
      {10, nan, "the material factor gm is not a number", platform::ErrorCode::Overflow},
      // Shown as its pattern shows it, "-0.0" and "0.00", the value read as zero.
      {-0.04, 1.15, "the plate thickness t = -0.04 mm is zero or negative"},
      {10, -1E-45, "the material factor gm = -1E-45 is zero or negative"},
      // A positive value, however small, is no zero (its field's range refuses it).
      {1E-45, static_cast<double>(1E-45f), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cause);
    const auto require = [&] {
      RequirePositiveInputs({{"plate thickness t", c.t, "0.0", " mm"}, {"material factor gm", c.gm, "0.00"}});
    };
    if (c.cause.empty()) {
      EXPECT_NO_THROW(require());
      continue;
    }
    try {
      require();
      ADD_FAILURE() << "no cause named";
    } catch (const platform::NamedCause& e) {
      EXPECT_EQ(e.what(), c.cause);
      EXPECT_EQ(e.code(), c.code);
    }
  }
}

// Every cause names the value the case holds: "gm = 0.00 ... is zero or
// negative" stood for a gm of 1E-45, "Tau = -337.7 MPa is above the shear
// capacity" for a shear stress whose magnitude is what lies above it.
TEST(CheckCauses, NameTheValueAsHeld) {
  const auto thrown = [](auto&& cause) -> std::string {
    try {
      cause();
    } catch (const platform::NamedCause& e) {
      return e.what();
    }
    return "no cause";
  };
  BeamColumnForces nearZero;
  nearZero.NSd = 0.02;
  nearZero.Ne = 0.01;
  const struct {
    const char* name;
    std::string cause;
    std::string expected;
  } cases[] = {
      {"input", thrown([] { RequirePositiveInputs({{"material factor gm", -1E-45, "0.00"}}); }),
       "the material factor gm = -1E-45 is zero or negative"},
      {"input held as a 32-bit float",
       thrown([] { RequirePositiveInputs({{"plate width s", static_cast<double>(-1E-45f), "0", " mm"}}); }),
       "the plate width s = -1E-45 mm is zero or negative"},
      {"capacity", CapacityCause({{"Vrd", -0.01, "0.0", " kN"}}),
       "Vrd = -0.01 kN is zero or negative: no usage factor"},
      {"capacity too small", TooSmallCapacityCause({"SigxRd", 1.5E-34f, "0.0", " MPa"}),
       "SigxRd = 1.5E-34 MPa is too small: no usage factor"},
      {"positive shear stress", thrown([] { ShearReductionRoot(-1, 300, 355); }),
       "the shear stress Tau = 300.0 MPa is above the shear capacity fy/sqrt(3) = 205.0 MPa"},
      {"negative shear stress", thrown([] { ShearReductionRoot(-1, -337.7, 390); }),
       "the shear stress |Tau| = 337.7 MPa is above the shear capacity fy/sqrt(3) = 225.2 MPa"},
      {"Euler load", ZStarFamilyCause(nearZero, true),
       "the axial force NSd = 0.02 kN reaches the Euler load Ne = 0.01 kN"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.cause, c.expected);
  }
}

}  // namespace
}  // namespace shell
