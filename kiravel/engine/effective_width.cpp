// Effective plate widths of the stiffener, DNV-RP-C201 ch 7.3.
//
// Notation: fy = fyp, E = e, psd = p1 (lateral pressure, MPa); b the free
// width of a plate field, t the plate thickness, l the span (mm). lamp = λp,
// lamc = λc, mu = μ, kappa = κ; SigyR = σyR, the characteristic resistance to
// transverse compression (no material factor). Stresses MPa, compression
// negative.

#include <cmath>
#include <string_view>

#include "kiravel/engine/effective_width.h"

#include "kiravel/engine/panel_engine.h"
#include "platform/run_error.h"

namespace kiravel {
namespace {

using platform::CheckedDiv;
using platform::CheckedSqrt;

// Messages for a plate field without a positive root of Eq 7.16 (the two
// texts differ in the blanks after "Error:").
constexpr std::string_view kCyErrorPlate1 =
    "Error:  Cy neg root for plate: 1 , ref eq 7.16. Decrease Sigy-stress. ";
constexpr std::string_view kCyErrorPlate2 =
    "Error: Cy neg root for plate: 2 , ref eq 7.16. Decrease Sigy-stress. ";

struct FieldReduction {
  double Cx = 1, Cy = 1;
  double SigyR = 0;
  double width = 0;  // Cx * Cy * b
};

// Reduction of one plate field of width b under sigx and sigy. SigyR is
// rounded as its member stores it (a 32-bit float for the plate inside a
// trapezoid); Cy is computed with the stored value.
FieldReduction ReducePlateField(PanelState& s, double b, double sigx, double sigy, bool singleSigyR,
                                std::string_view cyError) {
  const double t = s.panel.t;
  const double l = s.panel.l;
  const double fy = s.panel.fyp;
  const double E = s.panel.e;
  const double psd = s.panel.p1;
  const double bt = CheckedDiv(b, t);
  const double rootFyE = CheckedSqrt(CheckedDiv(fy, E));
  FieldReduction f;

  f.Cx = ReductionFactorCx(0.525 * bt * rootFyE);

  // Pressure factor kp of Eq 7.16.
  double h = 0.05 * bt - 0.75;
  if (h < 0) h = 0;
  double kp = 1;
  if (psd != 0) {
    const double tb = CheckedDiv(t, b);
    const double limit = 2 * tb * tb * fy;
    if (psd > limit) {
      kp = 1 - h * (CheckedDiv(psd, fy) - 2 * tb * tb);
      if (kp < 0) kp = 0;
    }
  }

  const double kappa = ReductionFactorKappa(1.1 * bt * rootFyE);

  // SigyR, Eq 7.16.
  const double tl = 1.3 * CheckedDiv(t, l) * CheckedSqrt(CheckedDiv(E, fy));
  const double sigyR = (tl + kappa * (1 - tl)) * fy * kp;
  f.SigyR = singleSigyR ? platform::ToSingle(sigyR) : platform::CheckFinite(sigyR);

  // Cy, Eq 7.16 (compression) and the tension form.
  if (sigy > 0) {
    const double r = CheckedDiv(sigy, fy);
    f.Cy = 0.5 * (CheckedSqrt(4 - 3 * r * r) - r);
  } else {
    const double c = bt <= 120 ? 1 - CheckedDiv(b, 120 * t) : 0;
    const double ry = CheckedDiv(sigy, f.SigyR);
    const double q = ry * ry - CheckedDiv(c * sigx * sigy, f.Cx * fy * f.SigyR);
    if (q >= 1) {
      s.run.calcError.assign(cyError);
      f.Cy = 1;
    } else {
      f.Cy = std::sqrt(1 - q);
      if (f.Cy > 1) f.Cy = 1;
    }
  }

  f.width = f.Cx * f.Cy * b;
  return f;
}

}  // namespace

double ReductionFactorCx(double lamp) {
  return lamp > 0.673 ? (lamp - 0.22) / (lamp * lamp) : 1.0;
}

double ReductionFactorKappa(double lamc) {
  if (lamc <= 0.2) return 1;
  if (lamc < 2) {
    const float mu = platform::ToSingle(0.21 * (lamc - 0.2));
    const double lam2 = lamc * lamc;
    const double k = 1.0 + static_cast<double>(mu) + lam2;
    return (k - CheckedSqrt(k * k - 4 * lam2)) / (2 * lam2);
  }
  return 1 / (2 * lamc * lamc) + 0.07;
}

void ComputeStiffenerEffectiveWidths(PanelState& s) {
  const PanelCase& p = s.panel;
  const BucklingResults& r = s.buckling;
  EffectiveWidth& w = s.width;
  const double B = s.stiffener.B;
  const double a = s.stiffener.c;
  const int16_t type = p.stiffenerType;
  const bool trapezoid = type == section::Trapez;
  const bool footprint = type == section::Rhs || type == section::IBuiltUp;

  if (trapezoid) {
    w.s1Eff = p.s1 - B - 2 * a;
    w.s2Eff = p.s2 - B - 2 * a;
    w.s3Eff = B + 2 * a;
  } else if (footprint) {
    w.s1Eff = p.s1 - B;
    w.s2Eff = p.s2 - B;
  } else {
    w.s1Eff = p.s1;
    w.s2Eff = p.s2;
  }
  if (trapezoid || footprint) {
    if (w.s1Eff < 1) w.s1Eff = 1;
    if (w.s2Eff < 1) w.s2Eff = 1;
  }
  w.sEffMean = platform::ToSingle((w.s1Eff + w.s2Eff) / 2);

  const FieldReduction f1 = ReducePlateField(s, w.s1Eff, r.Sigxsd1, r.Sigysd1, false, kCyErrorPlate1);
  w.Cx1 = f1.Cx;
  w.Cy1 = f1.Cy;
  w.SigyR1 = f1.SigyR;

  const FieldReduction f2 = ReducePlateField(s, w.s2Eff, r.Sigxsd2, r.Sigysd2, false, kCyErrorPlate2);
  w.Cx2 = f2.Cx;
  w.Cy2 = f2.Cy;
  w.SigyR2 = f2.SigyR;

  double se = (f1.width + f2.width) / 2;
  if (trapezoid) {
    // The plate inside the trapezoid, under the stresses of PL1.
    const FieldReduction f3 = ReducePlateField(s, w.s3Eff, r.Sigxsd1, r.Sigysd1, true, kCyErrorPlate1);
    w.SigyR3 = static_cast<float>(f3.SigyR);
    se += f3.width;
  } else if (footprint) {
    se += B;
  }
  w.se = platform::ToSingle(se);
}

void SetYieldPlateWidth(PanelState& s) { s.yield.leYield = s.buckling.smean; }

}  // namespace kiravel
