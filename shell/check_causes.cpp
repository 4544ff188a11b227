#include "shell/check_causes.h"

#include <cmath>

#include "platform/number_format.h"
#include "platform/run_error.h"

namespace shell {

using platform::ErrorCode;
using platform::NamedCause;

void RequirePositiveInputs(std::initializer_list<NamedInput> inputs) {
  for (const NamedInput& in : inputs) {
    if (in.value > 0) continue;
    std::string cause = "the ";
    cause += in.name;
    // A value that is no number has no digits to show; it is named all the same.
    if (std::isnan(in.value)) throw NamedCause(ErrorCode::Overflow, cause + " is not a number");
    cause += " = ";
    cause += platform::FormatNumber(in.value, in.pattern);
    cause += in.unit;
    cause += " is zero or negative";
    throw NamedCause(ErrorCode::DivisionByZero, cause);
  }
}

double ShearReductionRoot(double radicand, double tau, double fy) {
  if (radicand < 0) {
    throw NamedCause(ErrorCode::InvalidCall, "the shear stress Tau = " + platform::FormatNumber(tau, "0.0") +
                                                 " MPa is above the shear capacity fy/sqrt(3) = " +
                                                 platform::FormatNumber(fy / std::sqrt(3.0), "0.0") + " MPa");
  }
  return platform::CheckedSqrt(radicand);
}

bool ReachesEulerLoad(double nsd, double ne) { return !(1.0 - nsd / ne > 0); }

std::string EulerLoadCause(std::string_view nsd, std::string_view ne) {
  std::string cause = "the axial force NSd = ";
  cause += nsd;
  cause += " kN reaches the Euler load Ne = ";
  cause += ne;
  cause += " kN";
  return cause;
}

}  // namespace shell
