/*
 * Evaluates single buckling equations as plain functions of their inputs, touching no girder
 * state, with divisions and roots routed through CheckedDiv and CheckedSqrt. Each picks its branch
 * by comparing its argument with fixed limits, so either side of a limit can be reached directly.
 */
#include "solvane/engine/girder_equations.h"

#include <cmath>
#include <cstddef>

#include "platform/run_error.h"

namespace solvane {
namespace {

using platform::CheckedDiv;
using platform::CheckedSqrt;

double Square(double x) { return x * x; }

}  // namespace

double PlateReductionFactor(double lambdaP) {
  return lambdaP > 0.673 ? (lambdaP - 0.22) / Square(lambdaP) : 1;
}

double ColumnKappa(double lambdaC) {
  if (lambdaC <= 0.2) return 1;
  // From λc = 2 on, the closed form replaces the Perry curve; between 0.2 and 2, e.g. λc = 1 gives
  // μ = 0.168, a = 2.168 and κ = (2.168 - sqrt(0.700)) / 2 ≈ 0.666.
  if (lambdaC >= 2) return 1 / (2 * Square(lambdaC)) + 0.07;
  const double mu = 0.21 * (lambdaC - 0.2);
  const double a = 1 + mu + Square(lambdaC);
  return (a - CheckedSqrt(Square(a) - 4 * Square(lambdaC))) / (2 * Square(lambdaC));
}

double SpacingFactor(double sOverT) { return sOverT <= 120 ? 1 - sOverT / 120 : 0; }

double ShearLagFactor(double x) {
  static const double start[] = {0, 0.38, 0.67, 0.84, 0.93, 0.97, 0.99};
  static const double slope[] = {0.38, 0.29, 0.17, 0.09, 0.04, 0.02, 0.01};
  if (x >= 7) return 1.0;
  if (x < 1) return 0.38 * x;
  // Segment k starts at start[k] and rises by slope[k] per unit of x; x = 2.5 gives k = 2 and 0.67
  // + 0.17 × 0.5 = 0.755.
  const auto k = static_cast<std::size_t>(std::floor(x));
  return start[k] + slope[k] * (x - static_cast<double>(k));
}

double TorsionalStrength(double fy, double fET) {
  const double lambdaT = CheckedSqrt(CheckedDiv(fy, fET));
  if (lambdaT <= 0.6) return fy;
  const double mu = 0.35 * (lambdaT - 0.6);
  const double phi = 1 + mu + Square(lambdaT);
  return fy * (phi - CheckedSqrt(Square(phi) - 4 * Square(lambdaT))) / (2 * Square(lambdaT));
}

double ColumnStrength(double f, double lambda, double z, double iGe) {
  const double mu = (0.34 + 0.08 * CheckedDiv(z, iGe)) * (lambda - 0.2);
  const double phi = 1 + mu + Square(lambda);
  return f * (phi - CheckedSqrt(Square(phi) - 4 * Square(lambda))) / (2 * Square(lambda));
}

double FactorQ(float lambdaG) {
  double q = lambdaG - 0.2;
  if (q > 1) q = 1;
  if (q < 0) q = 0;
  return q;
}

double FactorC(double Q, double s, double l, double tau, float tauCrg, double tauCrl) {
  // τ is rounded to single precision before the comparison, so a τ that rounds to τcrg gives 0.
  if (!(static_cast<float>(tau) > tauCrg)) return 0;
  return Q * (7 - 5 * Square(CheckedDiv(s, l))) * Square(CheckedDiv(tau - tauCrg, tauCrl));
}

float TorsionalLength(double lt, double limit) {
  return platform::ToSingle(lt < limit ? lt : limit);
}

}  // namespace solvane
