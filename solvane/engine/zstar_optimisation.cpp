// z* optimisation of a continuous girder: the position of the axial force
// relative to the neutral axis (m, positive towards the plate) at which the
// largest of the four interaction usage factors is smallest, once with the
// pressure on the plate side (Eq 7.50 to 7.53) and once on the girder side
// (Eq 7.54 to 7.57). The usage factors against z stay in ZStarScan for the
// usage-factor chart.

#include <cmath>
#include <limits>

#include "platform/run_error.h"
#include "shell/check_causes.h"
#include "solvane/engine/girder_engine.h"

namespace solvane {
namespace {

using platform::CheckedDiv;

// The 32-bit store of a usage factor; one out of its range is an overflow.
inline float ToSingle(double x) {
  if (!(std::fabs(x) <= static_cast<double>(std::numeric_limits<float>::max()))) {
    throw platform::RunError(platform::ErrorCode::Overflow);
  }
  return static_cast<float>(x);
}

// One usage factor against z: constant + (moment + zSign NSd z) / (MR F).
// The constant and the divisor do not depend on z and are checked once.
struct Line {
  double constant;
  double moment;
  double zSign;
  double divisor;  // MR F, not zero

  double At(double nz) const { return constant + (moment + zSign * nz) / divisor; }
};

// withNR: the equation has the term -2 NSd/NR.
Line MakeLine(const BucklingResults& b, double Nk, bool withNR, double NR, double moment,
              double zSign, double MR) {
  const double F = 1 - CheckedDiv(b.NSd, b.Ne);
  double constant = CheckedDiv(b.NSd, Nk);
  if (withNR) constant -= 2 * CheckedDiv(b.NSd, NR);
  const double divisor = MR * F;
  if (divisor == 0) throw platform::RunError(platform::ErrorCode::DivisionByZero);
  return {constant, moment, zSign, divisor};
}

// The four usage factors of a family against z, stored in ZStarScan; the
// smallest maximum starts at 2, as the method gives it, so a case whose
// factors all stay at 2 or above keeps its z*.
double Scan(GirderState& s, const Line (&lines)[4]) {
  BucklingResults& b = s.buckling;
  ZStarScan& scan = s.zscan;
  // The scan covers -ztInt to zpInt - 1 whatever the depth; the store grows
  // to that range.
  const int32_t first = -static_cast<int32_t>(b.ztInt);
  const int32_t last = static_cast<int32_t>(b.zpInt) - 1;
  if (first > last) return 2;
  scan.Cover(first, last);
  float* curves[4] = {scan.uf1gCurve.data(), scan.uf1pCurve.data(), scan.uf2gCurve.data(),
                      scan.uf2pCurve.data()};
  double smallest = 2;
  for (int32_t i = first; i <= last; ++i) {
    const float z = static_cast<float>(i * 0.001 + 0.001);
    const double nz = b.NSd * static_cast<double>(z);
    const std::size_t k = scan.Index(i);
    float maximum = 0;
    for (int j = 0; j < 4; ++j) {
      const double uf = lines[j].At(nz);
      curves[j][k] = ToSingle(uf);
      if (j == 0 || uf > maximum) maximum = static_cast<float>(uf);
    }
    if (maximum < smallest) {
      smallest = maximum;
      b.zstar = z;
    }
  }
  return smallest;
}

}  // namespace

// Eq 7.50 to 7.53.
double ScanGirderZStarPlateSide(GirderState& s) {
  const BucklingResults& b = s.buckling;
  const Line lines[4] = {MakeLine(b, b.NksRd1, false, 0, b.M1Sdmax, -1, b.Ms1Rd),
                         MakeLine(b, b.NkpRd1, true, b.NRd1, b.M1Sdmax, -1, b.Mp1Rd),
                         MakeLine(b, b.NksRd2, true, b.NRd2, b.M2Sdmax, 1, b.Mst2Rd),
                         MakeLine(b, b.NkpRd2, false, 0, b.M2Sdmax, 1, b.Mp2Rd)};
  return Scan(s, lines);
}

// Eq 7.54 to 7.57.
double ScanGirderZStarGirderSide(GirderState& s) {
  const BucklingResults& b = s.buckling;
  const Line lines[4] = {MakeLine(b, b.NksRd1, true, b.NRd1, b.M1Sdmin, 1, b.Mst1Rd),
                         MakeLine(b, b.NkpRd1, false, 0, b.M1Sdmin, 1, b.Mp1Rd),
                         MakeLine(b, b.NksRd2, false, 0, b.M2Sdmin, -1, b.Ms2Rd),
                         MakeLine(b, b.NkpRd2, true, b.NRd2, b.M2Sdmin, -1, b.Mp2Rd)};
  return Scan(s, lines);
}

void OptimizeGirderZStar(GirderState& s) {
  // The governing family's run at the end writes the interaction lines.
  CheckGirderBuckling(s, false);
  ChooseGirderZStar(s);
}

void ChooseGirderZStar(GirderState& s) {
  const BucklingResults& b = s.buckling;
  const shell::BeamColumnForces forces{b.NSd,   b.Ne,    false,   b.NksRd1, b.NkpRd1, b.NRd1,  b.NksRd2,
                                       b.NkpRd2, b.NRd2, b.Ms1Rd, b.Ms2Rd,  b.Mst1Rd, b.Mst2Rd, b.Mp1Rd,
                                       b.Mp2Rd};
  const shell::ZStarScans scans = shell::PlanZStarScans(forces, b.psdMax, b.psdMin);
  if (!scans.cause.empty()) {
    // A family whose usage factors cannot all be formed (the axial force at
    // the Euler load, a resistance of its equations of zero or less) leaves
    // nothing to optimise: each family that would be scanned writes its
    // lines once, so that its cause is kept, then the check writes its own
    // at z* as the section put it, and the curves are left alone.
    if (scans.plateSide) CheckGirderContinuousPlateSide(s);
    if (scans.otherSide) CheckGirderContinuousGirderSide(s);
    CheckGirderBuckling(s);
    return;
  }
  double a = 0, c = 0;
  if (scans.plateSide) a = ScanGirderZStarPlateSide(s);
  if (scans.otherSide) c = ScanGirderZStarGirderSide(s);
  if (shell::PlateSideGoverns(scans, forces, a, c)) {
    ScanGirderZStarPlateSide(s);
    CheckGirderContinuousPlateSide(s);
  } else {
    // A rerun of the girder side right after its own scan would write the
    // same z* and curves again.
    if (!scans.otherSide) ScanGirderZStarGirderSide(s);
    CheckGirderContinuousGirderSide(s);
  }
}

}  // namespace solvane
