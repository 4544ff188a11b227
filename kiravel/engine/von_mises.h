#pragma once
// The equivalent (von Mises) stress of a plane stress state, MPa.

#include "platform/run_error.h"

namespace kiravel {

inline double VonMises(double sigx, double sigy, double tau) {
  return platform::CheckedSqrt(sigx * sigx + sigy * sigy - sigx * sigy + 3 * tau * tau);
}

}  // namespace kiravel
