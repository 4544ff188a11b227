#pragma once
// Run-time errors of the programs. A failure carries the error number of the
// original runtime, so that callers can test it by number and show the same
// messages at the same places.

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

enum class ErrorCode : int32_t {
  InvalidCall = 5,         // invalid procedure call or argument (square root of a negative number)
  Overflow = 6,            // overflow (a number out of the range of its type, 0/0)
  IndexOutOfRange = 9,     // subscript out of range
  DivisionByZero = 11,     // division by zero
  TypeMismatch = 13,       // a text that is not a number
  FileNotFound = 53,       // file not found
  DeviceIOError = 57,      // a write or rename that failed
  DiskFull = 61,           // disk full
  InputPastEndOfFile = 62, // input past end of file
  PermissionDenied = 70,   // permission denied (a write-protected file or folder)
  PathFileAccessError = 75,  // path/file access error (a read-only file system)
  PathNotFound = 76,       // path not found (a folder that does not exist)
  DialogCancelled = 32755, // the user cancelled a common dialog
};

class RunError : public std::runtime_error {
 public:
  RunError(ErrorCode code, const std::string& what) : std::runtime_error(what), code_(code) {}
  explicit RunError(ErrorCode code) : RunError(code, DefaultMessage(code)) {}

  ErrorCode code() const { return code_; }
  int32_t number() const { return static_cast<int32_t>(code_); }

  static std::string DefaultMessage(ErrorCode code);

 private:
  ErrorCode code_;
};

// A calculation stopped by an input or a state that its engine recognises and
// names in the user's words ("the plate thickness t = 0.0 mm is zero or
// negative"): it keeps the code of the operation it spares (a division by
// zero, a root of a negative number), so that traps treat it as they treat
// that error, and it is told by its cause alone, without the number.
class NamedCause : public RunError {
 public:
  NamedCause(ErrorCode code, const std::string& cause) : RunError(code, cause) {}
};

// A failure as the programs name it: a run-time error as "Run-time error 'N':",
// the separator and its text ("Run-time error '11': Division by zero" with
// one blank); a named cause and anything else by its text.
std::string RunTimeErrorText(const std::exception& error, std::string_view separator);

// Checked arithmetic: the engines use these where a square root or a division
// can meet a value that would stop the original with a run-time error, so that
// no NaN or infinity ever reaches a result.
double CheckedSqrt(double x);                  // x < 0: InvalidCall
double CheckedDiv(double numerator, double denominator);  // b == 0: DivisionByZero, 0/0: Overflow
double CheckedLog(double x);                   // x <= 0: InvalidCall
double CheckedPow(double base, double exponent);  // negative base with a fractional exponent: InvalidCall
// The mean of two values, added in double precision: two stresses or spans
// held as 32-bit floats (3E38 and 3E38) add up beyond their own type, though
// their mean is in range.
inline double Mean(double a, double b) { return (a + b) / 2; }
// Raises Overflow when x is NaN or infinite; returns x otherwise.
double CheckFinite(double x);
// Stores a result in a 32-bit float; a value out of its range is an Overflow.
float ToSingle(double x);

}  // namespace platform
