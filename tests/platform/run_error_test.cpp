/*
 * Checks the checked-arithmetic helpers and RunError. Each faulting call must throw a RunError
 * whose number and message match its code's defaults, and sound inputs must return the plain
 * result. Each ErrorCode maps to a fixed number and English text, which a custom message given at
 * construction replaces while the number stays.
 */
#include "platform/run_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

using platform::ErrorCode;
using platform::RunError;

// Fed to the helpers as NaN and infinite operands.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(CheckedArithmetic, FaultsRaiseTheRuntimeNumbers) {
  struct Case {
    const char* name;
    std::function<void()> call;
    int32_t number;
  };
  // Per the code table below, 5 is InvalidCall, 6 Overflow and 11 DivisionByZero. A nonzero value
  // divided by either signed zero gives 11. Division gives 6 when the result or an operand is NaN
  // or infinite: 0/0, NaN/1, inf/1, and 1e308/1e-10, whose quotient exceeds the double range.
  // log(0) gives 5, not 11, and sqrt(inf) gives 6, not 5.
  const Case cases[] = {
      {"sqrt(-1)", [] { platform::CheckedSqrt(-1.0); }, 5},
      {"sqrt(NaN)", [] { platform::CheckedSqrt(kNaN); }, 5},
      {"sqrt(inf)", [] { platform::CheckedSqrt(kInf); }, 6},
      {"1/0", [] { platform::CheckedDiv(1.0, 0.0); }, 11},
      {"-1/-0", [] { platform::CheckedDiv(-1.0, -0.0); }, 11},
      {"0/0", [] { platform::CheckedDiv(0.0, 0.0); }, 6},
      {"NaN/1", [] { platform::CheckedDiv(kNaN, 1.0); }, 6},
      {"inf/1", [] { platform::CheckedDiv(kInf, 1.0); }, 6},
      {"1e308/1e-10", [] { platform::CheckedDiv(1e308, 1e-10); }, 6},
      {"log(0)", [] { platform::CheckedLog(0.0); }, 5},
      {"log(-2)", [] { platform::CheckedLog(-2.0); }, 5},
      {"(-8)^0.5", [] { platform::CheckedPow(-8.0, 0.5); }, 5},
      {"0^-1", [] { platform::CheckedPow(0.0, -1.0); }, 11},
      {"10^400", [] { platform::CheckedPow(10.0, 400.0); }, 6},
      {"finite(NaN)", [] { platform::CheckFinite(kNaN); }, 6},
      {"finite(-inf)", [] { platform::CheckFinite(-kInf); }, 6},
      {"single(1e39)", [] { platform::ToSingle(1e39); }, 6},
      {"single(-1e39)", [] { platform::ToSingle(-1e39); }, 6},
      {"single(NaN)", [] { platform::ToSingle(kNaN); }, 6},
  };
  // A call that returns normally reaches ADD_FAILURE and fails its case. An exception that is not
  // a RunError escapes the loop.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.call();
      ADD_FAILURE() << "no run-time error";
    } catch (const RunError& e) {
      EXPECT_EQ(e.number(), c.number);
      // what() must equal the code's default text, so these helpers raise without a custom
      // message.
      EXPECT_EQ(e.what(), RunError::DefaultMessage(e.code()));
    }
  }
}

TEST(CheckedArithmetic, SoundValuesPassThrough) {
  EXPECT_EQ(platform::CheckedSqrt(0.0), 0.0);
  EXPECT_EQ(platform::CheckedSqrt(2.25), 1.5);
  EXPECT_EQ(platform::CheckedDiv(0.0, 4.0), 0.0);
  EXPECT_EQ(platform::CheckedDiv(-3.0, 4.0), -0.75);
  EXPECT_DOUBLE_EQ(platform::CheckedLog(std::exp(2.0)), 2.0);
  EXPECT_EQ(platform::CheckedPow(-2.0, 3.0), -8.0);
  // 0^0 is allowed and gives 1, unlike 0^-1 above, which raises 11.
  EXPECT_EQ(platform::CheckedPow(0.0, 0.0), 1.0);
  EXPECT_EQ(platform::CheckFinite(-1e308), -1e308);
  EXPECT_EQ(platform::ToSingle(0.03), 0.03f);
  // 3.4e38 lies just below the float maximum of about 3.4028e38, so it converts, whereas 1e39
  // above overflows.
  EXPECT_EQ(platform::ToSingle(3.4e38), 3.4e38f);
}

TEST(RunErrorCodes, NumbersAndMessages) {
  struct Case {
    ErrorCode code;
    int32_t number;
    const char* message;
  };
  const Case cases[] = {
      {ErrorCode::InvalidCall, 5, "Invalid procedure call or argument"},
      {ErrorCode::Overflow, 6, "Overflow"},
      {ErrorCode::IndexOutOfRange, 9, "Subscript out of range"},
      {ErrorCode::DivisionByZero, 11, "Division by zero"},
      {ErrorCode::TypeMismatch, 13, "Type mismatch"},
      {ErrorCode::FileNotFound, 53, "File not found"},
      {ErrorCode::DeviceIOError, 57, "Device I/O error"},
      {ErrorCode::DiskFull, 61, "Disk full"},
      {ErrorCode::InputPastEndOfFile, 62, "Input past end of file"},
      {ErrorCode::PermissionDenied, 70, "Permission denied"},
      {ErrorCode::PathFileAccessError, 75, "Path/File access error"},
      {ErrorCode::PathNotFound, 76, "Path not found"},
      {ErrorCode::DialogCancelled, 32755, "Cancel was selected."},
  };
  for (const Case& c : cases) {
    const RunError error(c.code);
    EXPECT_EQ(error.number(), c.number);
    EXPECT_EQ(std::string(error.what()), c.message);
  }
  // The custom text replaces the default message, yet the number stays 53, the number of
  // FileNotFound.
  const RunError custom(ErrorCode::FileNotFound, "can't find file - x.kirv");
  EXPECT_EQ(custom.number(), 53);
  EXPECT_EQ(std::string(custom.what()), "can't find file - x.kirv");
}

}  // namespace
