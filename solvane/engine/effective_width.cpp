// Design stresses and effective widths of the girder's plate flange after
// DNV-RP-C201 ch 8.4: Method 1 (stiffened plate effective against the
// transverse stress, ch 8.4.2), Method 2 (not effective, ch 8.4.3), and the
// shear-lag width of the yield checks.
//
// Axes of the girder program: x across the girder (along the stiffeners), y
// along it. Notation: fy = fyp, E, s stiffener spacing, t plate thickness,
// L1/L2 the plate fields beside the girder, Lg its span; λp, λc slenderness,
// κ column factor, σyR the resistance to Sigy (Eq 7.16), Ce the shear-lag
// factor. Compressive stresses negative; MPa and mm.

#include <cmath>

#include "platform/run_error.h"
#include "shell/check_causes.h"
#include "solvane/engine/girder_engine.h"
#include "solvane/engine/girder_equations.h"
#include "solvane/engine/girder_view.h"

namespace solvane {
namespace {

using platform::CheckedDiv;
using platform::CheckedSqrt;
using platform::ToSingle;

double Square(double x) { return x * x; }

// Plate widths between webs: sEff between the stiffener's webs, l1Eff and
// l2Eff the girder spacings less the girder's own flange.
void SetCommonWidths(GirderState& s) {
  const GirderCase& c = s.girder;
  EffectiveWidth& w = s.width;
  const StiffenerProfile& st = s.stiffener;
  switch (c.stiffenerType) {
    case section::Trapez: w.sEff = c.s1 - st.B - 2 * st.c; break;
    case section::Rhs:
    case section::IBuiltUp: w.sEff = c.s1 - st.B; break;
    default: w.sEff = c.s1; break;
  }
  w.lmean = platform::Mean(c.l1, c.l2);
  const GirderProfile& g = s.profile;
  const double narrowing = c.girderType == section::Trapez ? g.B + 2 * g.c
                           : c.girderType == section::Rhs  ? g.B
                                                           : 0;
  w.l1Eff = c.l1 - narrowing;
  w.l2Eff = c.l2 - narrowing;
}

// Le for buckling (Eq 8.18).
double EffectiveWidthEq818(const GirderCase& c, const EffectiveWidth& w) {
  return w.CxG * w.CtG * (w.CyG1 * c.l1 + w.CyG2 * c.l2) / 2;
}

// Reduction factor for shear; a shear stress above fy/sqrt(3) leaves it
// without a value, a named cause.
double ShearFactor(const GirderCase& c) {
  return shell::ShearReductionRoot(1 - 3 * Square(CheckedDiv(c.tau1, c.fyp)), c.tau1, c.fyp);
}

void WidthMethod1(GirderState& s) {
  const GirderCase& c = s.girder;
  EffectiveWidth& w = s.width;
  const double fy = c.fyp, E = c.e, t = c.t, sp = c.s1;

  SetCommonWidths(s);
  const double lambdaP = 0.525 * CheckedDiv(w.sEff, t) * CheckedSqrt(CheckedDiv(fy, E));
  const double Cx = PlateReductionFactor(lambdaP);
  const float cxfy = ToSingle(Cx * fy);
  w.CxG = CheckedSqrt(1 - Square(CheckedDiv(w.Sigxsd, cxfy)));

  if (w.Sigysd >= 0) {
    // The girder's Sigy taken as tension (Eq 8.21).
    w.CyG1 = 1;
    w.CyG2 = 1;
  } else {
    const double tOverS = CheckedDiv(t, sp);
    double ha = 0.05 * sp / t - 0.75;
    if (ha < 0) ha = 0;
    const double p = c.p1;
    double kp = 1;
    if (!(p == 0 || p <= 2 * fy * Square(tOverS))) {
      kp = 1 - ha * (p / fy - 2 * Square(tOverS));
      if (kp < 0) kp = 0;
    }
    const double kappa = ColumnKappa(1.1 * (sp / t) * CheckedSqrt(fy / E));
    const double cFactor = SpacingFactor(sp / t);
    // Eq 7.16 for the plate field on each side.
    auto sideFactor = [&](double li, const char* text) {
      const double slender = 1.3 * CheckedDiv(t, li) * CheckedSqrt(E / fy);
      const double sigyR = kp * fy * (slender + kappa * (1 - slender));
      // Cx fy as step 2 holds it, a 32-bit float.
      const double X = Square(CheckedDiv(w.Sigysd, sigyR)) -
                       CheckedDiv(cFactor * w.Sigxsd * w.Sigysd, static_cast<double>(cxfy) * sigyR);
      if (X >= 1) {
        // A negative root: the side carries nothing (never the factor X,
        // which would enlarge the width).
        s.run.calcError = text;
        return 0.0;
      }
      return std::sqrt(1 - X);
    };
    w.CyG1 = sideFactor(c.l1, "Cy neg root for plate: 1 , ref eq 7.16. Decrease Sigy-stress ");
    w.CyG2 = sideFactor(c.l2, "Cy neg root for plate: 2 , ref eq 7.16. Decrease Sigy-stress ");
  }
  w.CtG = ShearFactor(c);
  w.Le = EffectiveWidthEq818(c, w);
  w.LeBending = w.Le;
  const double limit = (c.supportCondition != Continuous ? 0.4 : 0.3) * c.lg;
  if (w.Le > limit) w.LeBending = limit;
}

}  // namespace

void ComputeGirderDesignStresses(GirderState& s) {
  const GirderCase& c = s.girder;
  EffectiveWidth& w = s.width;
  // Every resistance of the checks divides by gm: a material factor of 0
  // stops the calculation here, as the first of those divisions would.
  CheckedDiv(1, c.gm);
  // σx varies linearly along the girder; the design value is the more
  // compressive of those at 0.25 Lg and 0.75 Lg.
  const double sa = c.sigx1 + CheckedDiv((c.sigx3 - c.sigx1) * (0.25 * c.lg), c.lg);
  const float sb = ToSingle(c.sigx1 + CheckedDiv((c.sigx3 - c.sigx1) * (0.75 * c.lg), c.lg));
  w.Sigxsd = sa < sb ? sa : sb;
  if (w.Sigxsd >= 0) w.Sigxsd = 0;
  w.Sigysd = ToSingle(c.sigy1);
}

void ComputeGirderEffectiveWidthMethod1(GirderState& s) {
  EffectiveWidth& w = s.width;
  // A failure leaves the members not reached at 0, never at the values of
  // the previous case.
  w.sEff = w.lmean = w.l1Eff = w.l2Eff = 0;
  w.CxG = w.CyG1 = w.CyG2 = w.CtG = w.Le = w.LeBending = 0;
  try {
    WidthMethod1(s);
  } catch (const platform::RunError& e) {
    // A cause the method knows (a shear stress above the plate's shear
    // capacity) is named beside the error.
    const bool named = dynamic_cast<const platform::NamedCause*>(&e) != nullptr;
    s.run.calcFailure = named ? std::string(e.what()) : std::string(kErrorInCalculation);
    if (s.run.calcError.empty()) {
      s.run.calcError = named ? std::string(kErrorInCalculation) + ": " + e.what() : std::string(kErrorInCalculation);
    }
    s.view->ShowMessage(std::string(kErrorInCalculation), MessageIcon::None);
  }
}

void ComputeGirderEffectiveWidthMethod2(GirderState& s) {
  const GirderCase& c = s.girder;
  EffectiveWidth& w = s.width;
  const double fy = c.fyp, E = c.e, t = c.t;
  SetCommonWidths(s);
  w.CxG = CheckedSqrt(1 - Square(CheckedDiv(w.Sigxsd, fy)));
  const double root = CheckedSqrt(CheckedDiv(fy, E));
  const double lambda1 = 0.525 * CheckedDiv(w.l1Eff, t) * root;
  const float lambda2 = ToSingle(0.525 * CheckedDiv(w.l2Eff, t) * root);
  w.CyG1 = PlateReductionFactor(lambda1);
  // λ2 is a 32-bit value compared with the 32-bit 0.673.
  w.CyG2 = lambda2 > 0.673f ? PlateReductionFactor(lambda2) : 1;
  w.CtG = ShearFactor(c);
  w.Le = EffectiveWidthEq818(c, w);
  w.LeBending = w.Le;
}

void ComputeGirderShearLagWidth(GirderState& s) {
  const GirderCase& c = s.girder;
  const float l0 = ToSingle(c.supportCondition != Continuous ? c.lg : 0.6 * c.lg);
  double ce1 = ShearLagFactor(CheckedDiv(l0, c.l1));
  float ce2 = ToSingle(ShearLagFactor(CheckedDiv(l0, c.l2)));
  if (c.p1 == 0) {
    ce1 = 1;
    ce2 = 1;
  }
  s.width.leYield = (ce1 * c.l1 + ce2 * c.l2) / 2;
}

}  // namespace solvane
