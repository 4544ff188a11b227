// z* optimisation of a continuous girder: the position of the axial force
// relative to the neutral axis (m, positive towards the plate) at which the
// largest of the four interaction usage factors is smallest, once with the
// pressure on the plate side (Eq 7.50 to 7.53) and once on the girder side
// (Eq 7.54 to 7.57). The usage factors against z stay in ZStarScan for the
// usage-factor chart.

#include "platform/run_error.h"
#include "solvane/engine/girder_engine.h"

namespace solvane {
namespace {

using platform::CheckedDiv;

struct Factors {
  double uf1g, uf1p, uf2g, uf2p;
};

// The smallest maximum starts at 2, as the method gives it: a case whose
// factors all stay at 2 or above keeps its z*.
template <typename Family>
double Scan(GirderState& s, Family family) {
  BucklingResults& b = s.buckling;
  ZStarScan& scan = s.zscan;
  // The scan covers -ztInt to zpInt - 1 whatever the depth; the store grows
  // to that range.
  const int32_t first = -static_cast<int32_t>(b.ztInt);
  const int32_t last = static_cast<int32_t>(b.zpInt) - 1;
  if (first <= last) scan.Cover(first, last);
  double smallest = 2;
  for (int32_t i = first; i <= last; ++i) {
    const float z = static_cast<float>(i * 0.001 + 0.001);
    const Factors f = family(b, static_cast<double>(z));
    const std::size_t k = scan.Index(i);
    scan.uf1gCurve[k] = platform::ToSingle(f.uf1g);
    scan.uf1pCurve[k] = platform::ToSingle(f.uf1p);
    scan.uf2gCurve[k] = platform::ToSingle(f.uf2g);
    scan.uf2pCurve[k] = platform::ToSingle(f.uf2p);
    float maximum = static_cast<float>(f.uf1g);
    if (f.uf1p > maximum) maximum = static_cast<float>(f.uf1p);
    if (f.uf2g > maximum) maximum = static_cast<float>(f.uf2g);
    if (f.uf2p > maximum) maximum = static_cast<float>(f.uf2p);
    if (maximum < smallest) {
      smallest = maximum;
      b.zstar = z;
    }
  }
  return smallest;
}

}  // namespace

double ScanGirderZStarPlateSide(GirderState& s) {
  return Scan(s, [](const BucklingResults& b, double z) {
    const double F = 1 - CheckedDiv(b.NSd, b.Ne);
    const double N = b.NSd;
    return Factors{
        CheckedDiv(N, b.NksRd1) + CheckedDiv(b.M1Sdmax - N * z, b.Ms1Rd * F),
        CheckedDiv(N, b.NkpRd1) - 2 * CheckedDiv(N, b.NRd1) + CheckedDiv(b.M1Sdmax - N * z, b.Mp1Rd * F),
        CheckedDiv(N, b.NksRd2) - 2 * CheckedDiv(N, b.NRd2) + CheckedDiv(b.M2Sdmax + N * z, b.Mst2Rd * F),
        CheckedDiv(N, b.NkpRd2) + CheckedDiv(b.M2Sdmax + N * z, b.Mp2Rd * F)};
  });
}

double ScanGirderZStarGirderSide(GirderState& s) {
  return Scan(s, [](const BucklingResults& b, double z) {
    const double F = 1 - CheckedDiv(b.NSd, b.Ne);
    const double N = b.NSd;
    return Factors{
        CheckedDiv(N, b.NksRd1) - 2 * CheckedDiv(N, b.NRd1) + CheckedDiv(b.M1Sdmin + N * z, b.Mst1Rd * F),
        CheckedDiv(N, b.NkpRd1) + CheckedDiv(b.M1Sdmin + N * z, b.Mp1Rd * F),
        CheckedDiv(N, b.NksRd2) + CheckedDiv(b.M2Sdmin - N * z, b.Ms2Rd * F),
        CheckedDiv(N, b.NkpRd2) - 2 * CheckedDiv(N, b.NRd2) + CheckedDiv(b.M2Sdmin - N * z, b.Mp2Rd * F)};
  });
}

void OptimizeGirderZStar(GirderState& s) {
  CheckGirderBuckling(s);
  const BucklingResults& b = s.buckling;
  double a = 0, c = 0;
  if (b.psdMax >= 0) a = ScanGirderZStarPlateSide(s);
  if (b.psdMin <= 0) c = ScanGirderZStarGirderSide(s);
  if (a > c) {
    ScanGirderZStarPlateSide(s);
    CheckGirderContinuousPlateSide(s);
  } else {
    ScanGirderZStarGirderSide(s);
    CheckGirderContinuousGirderSide(s);
  }
}

}  // namespace solvane
