// z* optimisation of a continuous stiffener: the working point of the axial
// force is moved in 1 mm steps across the depth of the section (z* positive
// towards the plate, held in metres so that NSd*z* is in kNm), and the z* with
// the smallest largest usage factor of Eq 7.50 - 7.53 or Eq 7.54 - 7.57 is kept.
//
// Scan step i (a 16-bit integer, from -ztInt to zpInt - 1) is z* = (i + 1) mm,
// its four usage factors stored as 32-bit floats at index i + 3000 of the
// curves. Of equal largest usage factors the first found (z* nearest the
// stiffener top) wins; a step whose largest usage factor is 2 or more never
// becomes z*.
//
// Speed: a scan evaluates the equations of the check with the same operations
// in the same order (stiffener_equations.h), without texts and without
// allocations; the divisors do not depend on z*, so the first step is
// evaluated with checked division and the others with plain division. The
// result lines are written by the check at the chosen z*.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "kiravel/engine/panel_engine.h"
#include "kiravel/engine/stiffener_equations.h"
#include "platform/number_format.h"
#include "platform/run_error.h"
#include "shell/check_causes.h"

namespace kiravel {
namespace {

using stiffener::Family;
using stiffener::InteractionTerm;

// Index of scan step 0 (z* = 1 mm) in the curves.
constexpr int kCurveOffset = ZStarScan::kOffset;
constexpr int kFirstStep = -kCurveOffset;                    // z* = -2999 mm
constexpr int kLastStep = ZStarScan::kSize - 1 - kCurveOffset;  // z* = 3001 mm
constexpr double kFloatMax = std::numeric_limits<float>::max();

[[noreturn]] void ThrowBeyondCurves(int step) {
  throw platform::RunError(
      platform::ErrorCode::IndexOutOfRange,
      "Subscript out of range: the z* scan reaches z* = " + std::to_string(step + 1) +
          " mm, beyond the usage-factor curves (" + std::to_string(kFirstStep + 1) + " mm to " +
          std::to_string(kLastStep + 1) + " mm); the section is too deep for the z* optimisation");
}

struct ScanCurves {
  float* curve[4];
};

// One scan step: the four usage factors at z* = (step + 1) mm, each stored in
// its curve as soon as it is known; then the running minimum. The first step
// also computes the axial parts N/Nk [- 2*N/NR], which do not depend on z*.
template <bool kFirst, class Div>
void ScanStep(BucklingResults& b, const InteractionTerm (&terms)[4], double (&axial)[4], double a,
              int step, const ScanCurves& out, Div div) {
  const float z = static_cast<float>(step * 0.001 + 0.001);
  const double zm = z;
  const double n = b.NSd;
  const double u = b.u;
  const auto k = static_cast<size_t>(step + kCurveOffset);
  float largest = 0;
  for (int j = 0; j < 4; ++j) {
    if constexpr (kFirst) axial[j] = stiffener::AxialPart(terms[j], n, div);
    const double usage = axial[j] + stiffener::MomentPart(terms[j], n, a, zm, div) + u;
    // Held as a 32-bit float: a value beyond its range (or not finite) is an overflow.
    if (!(std::fabs(usage) <= kFloatMax)) throw platform::RunError(platform::ErrorCode::Overflow);
    const float single = static_cast<float>(usage);
    out.curve[j][k] = single;
    if (j == 0 || single > largest) largest = single;
  }
  if (largest < b.ufInteractionMax) {
    b.ufInteractionMax = largest;
    b.zstar = z;
  }
}

double ScanFamily(PanelState& s, Family f) {
  BucklingResults& b = s.buckling;
  b.ufInteractionMax = 2;
  const int16_t end = platform::ToInt16(b.zpInt - 1);
  if (b.ztInt == std::numeric_limits<int16_t>::min()) {
    throw platform::RunError(platform::ErrorCode::Overflow);  // -ztInt is no 16-bit integer
  }
  const int first = -static_cast<int>(b.ztInt);
  ZStarScan& scan = s.zscan;
  if (end < first) {
    scan.firstStep = first;
    scan.lastStep = end;
    return b.ufInteractionMax;
  }
  if (first < kFirstStep || first > kLastStep) ThrowBeyondCurves(first);
  const int last = std::min<int>(end, kLastStep);
  scan.firstStep = first;
  scan.lastStep = last;

  const ScanCurves out{{scan.uf1sCurve.data(), scan.uf1pCurve.data(), scan.uf2sCurve.data(),
                        scan.uf2pCurve.data()}};
  InteractionTerm terms[4];
  for (int j = 0; j < 4; ++j) terms[j] = stiffener::EquationTerm(b, f, j, 0.0);

  // First step with checked arithmetic: a zero divisor fails here.
  const stiffener::CheckedDivision checked;
  const double a = stiffener::Amplification(b, checked);
  double axial[4] = {};
  ScanStep<true>(b, terms, axial, a, first, out, checked);

  const stiffener::PlainDivision plain;
  for (int step = first + 1; step <= last; ++step) {
    ScanStep<false>(b, terms, axial, a, step, out, plain);
  }
  if (end > last) ThrowBeyondCurves(last + 1);
  return b.ufInteractionMax;
}

}  // namespace

double ScanStiffenerZStarPlateSide(PanelState& s) {
  return ScanFamily(s, Family::ContinuousPlateSide);
}

double ScanStiffenerZStarStiffenerSide(PanelState& s) {
  return ScanFamily(s, Family::ContinuousStiffenerSide);
}

void OptimizeStiffenerZStar(PanelState& s) {
  CheckStiffenerBuckling(s);
  ChooseStiffenerZStar(s);
}

void ChooseStiffenerZStar(PanelState& s) {
  const BucklingResults& b = s.buckling;
  // A family whose usage factors cannot all be formed (the axial force at the
  // Euler load, a resistance of its equations of zero or less) leaves nothing
  // to optimise: the check's lines say why, z* stays where the section put
  // it, and the scans and their curves are left alone.
  const ResultLines& l = s.lines;
  if (l.uf1sLine.failed || l.uf1pLine.failed || l.uf2sLine.failed || l.uf2pLine.failed) return;
  const shell::BeamColumnForces forces{b.NSd,   b.Ne,    true,    b.NksRd1, b.NkpRd1, b.NRd1,  b.NksRd2,
                                       b.NkpRd2, b.NRd2, b.Ms1Rd, b.Ms2Rd,  b.Mst1Rd, b.Mst2Rd, b.Mp1Rd,
                                       b.Mp2Rd};
  const shell::ZStarScans scans = shell::PlanZStarScans(forces, b.pSdmax, b.pSdmin);
  if (!scans.cause.empty()) {
    s.run.lastCalculation.AddUnmadeCheck(scans.cause);
    return;
  }
  double a = 0;
  double bs = 0;
  Family lastScanned = Family::None;
  if (scans.plateSide) {
    a = ScanStiffenerZStarPlateSide(s);
    lastScanned = Family::ContinuousPlateSide;
  }
  if (scans.otherSide) {
    bs = ScanStiffenerZStarStiffenerSide(s);
    lastScanned = Family::ContinuousStiffenerSide;
  }
  // The governing family is scanned again, so that its curves, result and z*
  // stand, and checked at its z*. Scanning the family just scanned once more
  // would change nothing, so that scan is left out.
  if (shell::PlateSideGoverns(scans, forces, a, bs)) {
    if (lastScanned != Family::ContinuousPlateSide) ScanStiffenerZStarPlateSide(s);
    CheckStiffenerContinuousPlateSide(s);
  } else {
    if (lastScanned != Family::ContinuousStiffenerSide) ScanStiffenerZStarStiffenerSide(s);
    CheckStiffenerContinuousStiffenerSide(s);
  }
  s.buckling.ufStiffener = s.buckling.ufInteractionMax;
}

}  // namespace kiravel
