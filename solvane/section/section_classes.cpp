// Cross-section classes of the girder's web and flange after EN 1993-1-1
// Table 5.2, with the girder's effective plate flange.
//
// α is the compressed fraction of the web in the plastic stress distribution,
// ψ the ratio of the elastic stresses at the web's two ends, ct = c/tw, eps =
// ε = sqrt(235/fy). The flat bar's web is an outstand with its own limits.

#include <cmath>

#include "platform/run_error.h"
#include "solvane/section/girder_section.h"

namespace solvane {
namespace {

using platform::CheckedDiv;
using platform::CheckedSqrt;

int16_t ByLimits(double ratio, double limit1, double limit2, double limit3) {
  if (ratio <= limit1) return 1;
  if (ratio <= limit2) return 2;
  if (ratio <= limit3) return 3;
  return 4;
}

bool IsFlatBar(int16_t type) {
  return type == section::FlatbarTable || type == section::FlatbarBuiltUp;
}

}  // namespace

int16_t GetWebClass(double dT, double dTpl, double c, double tw, double eps) {
  const float ct = platform::ToSingle(CheckedDiv(c, tw));
  float alpha = platform::ToSingle(CheckedDiv(c - dTpl, c));
  const float psi = platform::ToSingle(CheckedDiv(-dT, c - dT));
  if (alpha > 1) alpha = 1;
  // The whole web in tension, and α exactly 0 (the plastic axis at the end of
  // the compressed side, where the limits below are infinite): class 1.
  if (alpha <= 0) return 1;
  if (alpha > 0.5f) {
    const float k = 13 * alpha - 1;
    if (ct <= 396 * eps / k) return 1;
    if (ct <= 456 * eps / k) return 2;
  } else {
    if (ct <= 36 * eps / alpha) return 1;
    if (ct <= 41.5 * eps / alpha) return 2;
  }
  if (psi > -1) return ct <= 42 * eps / (0.67 + 0.33 * psi) ? 3 : 4;
  return ct <= 62 * eps * (1 - psi) * std::sqrt(-static_cast<double>(psi)) ? 3 : 4;
}

void ClassifyGirderSection(int16_t girderType, const GirderProfile& g, double t, double zp,
                           double zpl, double eps, SectionClasses& classes) {
  CheckGirderType(girderType);
  const double hw = g.hw;
  const double tw = g.tw;
  const double zEl = zp - t / 2;   // elastic axis above the web foot
  const double zPl = zpl - t;      // plastic axis above the web foot

  if (IsFlatBar(girderType)) {
    // Plate in compression: the foot compressed, the free edge in tension.
    double alpha = CheckedDiv(zPl, hw);
    if (alpha <= 0) alpha = 0.001;
    const double root = alpha * std::sqrt(alpha);
    classes.webClass2 = ByLimits(g.hwtw, 10 * eps / root, 11 * eps / root, 23 * eps * std::sqrt(23.8));
    // Plate in tension: the free edge compressed.
    alpha = CheckedDiv(hw - zPl, hw);
    if (alpha > 1) alpha = 1;
    const double psi = CheckedDiv(-zEl, hw - zEl);
    const double ksigma = 0.57 - 0.21 * psi + 0.07 * psi * psi;
    classes.webClass1 = ByLimits(g.hwtw, CheckedDiv(10 * eps, alpha), CheckedDiv(11 * eps, alpha),
                                 23 * eps * CheckedSqrt(ksigma));
    classes.webClassN = ByLimits(g.hwtw, 10 * eps, 11 * eps, 15 * eps);
    classes.flangeClass = 1;
    return;
  }

  classes.webClass2 = GetWebClass(hw - zEl, hw - zPl, hw, tw, eps);
  classes.webClass1 = GetWebClass(zEl, zPl, hw, tw, eps);
  classes.webClassN = ByLimits(g.hwtw, 33 * eps, 38 * eps, 42 * eps);
  const double bt = g.bftf;
  if (girderType == section::Rhs || girderType == section::Trapez) {
    classes.flangeClass = ByLimits(bt, 33 * eps, 38 * eps, 42 * eps);  // internal flange
  } else {
    classes.flangeClass = ByLimits(bt, 9 * eps, 10 * eps, 14 * eps);   // outstand flange
  }
}

}  // namespace solvane
