// The causes the engines name in place of a run-time error.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/run_error.h"
#include "shell/check_causes.h"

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

}  // namespace
}  // namespace shell
