/*
 * Gives the run-time errors their default messages and message text, and guards arithmetic by
 * turning invalid arguments and non-finite results into RunError. Each Checked function first
 * rejects arguments by their own rule, then passes the result through CheckFinite, so infinities
 * and NaN from the library surface as Overflow.
 */
#include "platform/run_error.h"

#include <cmath>
#include <limits>

namespace platform {

std::string RunError::DefaultMessage(ErrorCode code) {
  switch (code) {
    case ErrorCode::InvalidCall: return "Invalid procedure call or argument";
    case ErrorCode::Overflow: return "Overflow";
    case ErrorCode::IndexOutOfRange: return "Subscript out of range";
    case ErrorCode::DivisionByZero: return "Division by zero";
    case ErrorCode::TypeMismatch: return "Type mismatch";
    case ErrorCode::FileNotFound: return "File not found";
    case ErrorCode::DeviceIOError: return "Device I/O error";
    case ErrorCode::DiskFull: return "Disk full";
    case ErrorCode::InputPastEndOfFile: return "Input past end of file";
    case ErrorCode::PermissionDenied: return "Permission denied";
    case ErrorCode::PathFileAccessError: return "Path/File access error";
    case ErrorCode::PathNotFound: return "Path not found";
    case ErrorCode::DialogCancelled: return "Cancel was selected.";
  }
  // Reached only by a code value outside the listed enumerators.
  return "Application-defined or object-defined error";
}

std::string RunTimeErrorText(const std::exception& error, std::string_view separator) {
  std::string text = error.what();
  // A NamedCause keeps its own text with no prefix.
  if (dynamic_cast<const NamedCause*>(&error) != nullptr) return text;
  if (const auto* runError = dynamic_cast<const RunError*>(&error)) {
    // A RunError with number n and separator "\n" gives "Run-time error 'n':\n" followed by its
    // message; any other exception keeps its bare what() text.
    text = "Run-time error '" + std::to_string(runError->number()) + "':" + std::string(separator) + text;
  }
  return text;
}

double CheckedSqrt(double x) {
  // NaN is tested on its own because NaN < 0 is false.
  if (std::isnan(x) || x < 0.0) throw RunError(ErrorCode::InvalidCall);
  return CheckFinite(std::sqrt(x));
}

double CheckedDiv(double numerator, double denominator) {
  if (denominator == 0.0) {
    // 0 / 0 raises Overflow; any other value divided by zero raises DivisionByZero.
    throw RunError(numerator == 0.0 ? ErrorCode::Overflow : ErrorCode::DivisionByZero);
  }
  return CheckFinite(numerator / denominator);
}

double CheckedLog(double x) {
  if (std::isnan(x) || x <= 0.0) throw RunError(ErrorCode::InvalidCall);
  return CheckFinite(std::log(x));
}

double CheckedPow(double base, double exponent) {
  // A negative base takes only whole exponents: (-8)^(1/3) raises InvalidCall, (-8)^2 gives 64.
  if (base < 0.0 && exponent != std::floor(exponent)) throw RunError(ErrorCode::InvalidCall);
  // pow(10, 400) passes both checks, comes back infinite and ends as Overflow.
  if (base == 0.0 && exponent < 0.0) throw RunError(ErrorCode::DivisionByZero);
  return CheckFinite(std::pow(base, exponent));
}

double CheckFinite(double x) {
  if (!std::isfinite(x)) throw RunError(ErrorCode::Overflow);
  return x;
}

float ToSingle(double x) {
  CheckFinite(x);
  // A finite value beyond the largest float, such as 1e39, raises Overflow instead of becoming
  // infinite; values in range may still be rounded by the cast.
  if (std::fabs(x) > static_cast<double>(std::numeric_limits<float>::max())) {
    throw RunError(ErrorCode::Overflow);
  }
  return static_cast<float>(x);
}

}  // namespace platform
