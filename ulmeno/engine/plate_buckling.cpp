// Plate buckling of an unstiffened field, DNV-RP-C201 ch 6: steps 9 to 11 of
// CheckPlate (stress case, its check, effective widths for the figure).
//
// Notation as plate_check.cpp; lamdaP = λp, lamdaC = λc, lamdaW = λw,
// ksig = kσ, ktau = kτ, halpha = hα, kp the pressure reduction, mu = μ,
// kappa = κ, ci the interaction coefficient. Rd = design resistance (with γM).
// Units: N, mm, MPa. Compression negative until the interaction turns it.

#include "ulmeno/engine/plate_buckling.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "shell/result_text.h"
#include "platform/number_format.h"
#include "platform/run_error.h"
#include "ulmeno/engine/plate_engine.h"

namespace ulmeno {

// Three ranges of psi. For example, psi = 1 gives 8.2/2.05 = 4.0, psi = 0 gives 7.81, and psi = -1
// gives 5.98·4 = 23.92.
double SigmaBucklingCoefficient(double psi) {
  if (psi > 0) return 8.2 / (psi + 1.05);
  if (psi <= -1) return 5.98 * (1 - psi) * (1 - psi);
  return 7.81 - 6.29 * psi + 9.78 * psi * psi;
}

double ReductionCxUniform(double lamdaP) {
  // The clamp below matters just above the limit: lamdaP = 0.674 gives (0.674-0.22)/0.454 ≈ 1.0,
  // and a value a hair over 1 becomes 1. At lamdaP = 1 the result is 0.78.
  const double cx = lamdaP <= 0.673 ? 1.0 : (lamdaP - 0.22) / (lamdaP * lamdaP);
  return cx > 1 ? 1.0 : cx;
}

double ReductionCxVarying(double lamdaP, double psi) {
  // At psi = 1 the term 0.055·4 = 0.22 matches the uniform formula.
  const double cx = lamdaP <= 0.673 ? 1.0 : (lamdaP - 0.055 * (3 + psi)) / (lamdaP * lamdaP);
  return cx > 1 ? 1.0 : cx;
}

double ReductionKappa(double lamdaC) {
  if (lamdaC <= 0.2) return 1.0;
  // Worked example: lamdaC = 1 gives mu = 0.168 and (2.168 - √0.700)/2 ≈ 0.666. lamdaC = 2.26
  // takes this branch, giving 0.5/5.11 + 0.07 ≈ 0.168.
  if (lamdaC >= 2) return 0.5 / (lamdaC * lamdaC) + 0.07;
  const double mu = 0.21 * (lamdaC - 0.2);
  const double l2 = lamdaC * lamdaC;
  return (1 + mu + l2 - std::sqrt((1 + mu + l2) * (1 + mu + l2) - 4 * l2)) / (2 * l2);
}

double ReductionCtau(double lamdaW, bool compressedY) {
  if (lamdaW <= 0.8) return 1.0;
  // At lamdaW = 1, compressed Sigy gives 0.84 and the other branch gives 0.875.
  if (compressedY) return lamdaW <= 1.2 ? 1 - 0.8 * (lamdaW - 0.8) : 1 / (lamdaW * lamdaW);
  return lamdaW <= 1.2 ? 1 - 0.625 * (lamdaW - 0.8) : 0.9 / lamdaW;
}

double InteractionCi(double sigx, double sigy, double sOverT) {
  // Only when both stresses are compressive is ci below 1. For example, s/t = 60 gives 0.5, and
  // s/t above 120 gives 0.
  if (sigx >= 0 || sigy >= 0) return 1.0;
  return sOverT > 120 ? 0.0 : 1 - sOverT / 120;
}

namespace {

using platform::CheckedDiv;
using platform::FormatNumber;

// stFactor is copied into the results. reference is appended to the buckling line.
struct CaseRule {
  float stFactor;
  std::string_view reference;
};

// Stress cases 1 to 7: the factor of the s/t limit and the chapter.
constexpr CaseRule kCases[8] = {
    {0, ""},      {42, "  (Ch 6.2)"}, {5.4f, "  (Ch 6.3)"}, {70, "  (Ch 6.4)"},
    {5.4f, "  (Ch 6.5)"}, {42, "  (Ch 6.6)"}, {5.4f, "  (Ch 6.3/6.8)"}, {5.4f, "  (Ch 6.5)"},
};

// Step 9: the first rule that holds selects the case.
int16_t StressCase(const PlateCase& c) {
  // Rules are tried in order. With every stress zero, none of the first three holds and the plate
  // falls to case 4. Pure longitudinal tension falls to 4 or 7.
  if (c.tau == 0 && c.sigy3 == 0 && c.sigy1 == 0 && (c.sigx1 < 0 || c.sigx2 < 0)) return c.sigx1 == c.sigx2 ? 1 : 5;
  if (c.tau == 0 && c.sigx2 == 0 && c.sigx1 == 0 && (c.sigy1 < 0 || c.sigy3 < 0)) return c.sigy1 == c.sigy3 ? 2 : 6;
  if (c.tau != 0 && c.sigx1 == 0 && c.sigx2 == 0 && c.sigy1 == 0 && c.sigy3 == 0) return 3;
  if (c.sigx1 == c.sigx2 && c.sigy1 == c.sigy3) return 4;
  return 7;
}

std::string F(double x) { return FormatNumber(x, "0.0"); }
std::string F(float x) { return FormatNumber(x, "0.0"); }

// A stress turned to its magnitude or negative; never a negative zero.
float Turned(float x) { return x + 0.0f; }

// Each method writes its slenderness into r_.lamda. In cases 4 and 7, Shear runs last, so its
// lamdaW is the one kept.
class CaseCheck {
 public:
  CaseCheck(const PlateCase& c, PlateResults& r)
      : c_(c), r_(r), fy_(c.fyk), E_(c.e), gm_(c.gm), sOverT_(static_cast<double>(c.b) / c.t) {}

  // (a) Longitudinal resistance, uniform stress (ch 6.2).
  void LongitudinalUniform(bool interaction) {
    // Example: s/t = 50, fy = 355 and E = 210000 give 0.525·50·0.0411 ≈ 1.08, and Cx ≈
    // (1.08-0.22)/1.165 ≈ 0.74.
    const double lamdaP = 0.525 * sOverT_ * std::sqrt(fy_ / E_);
    r_.lamda = static_cast<float>(lamdaP);
    r_.Cx = static_cast<float>(ReductionCxUniform(lamdaP));
    // In the interaction, a tensile or zero design Sigx keeps the full resistance.
    if (interaction && r_.Sigx >= 0) r_.Cx = 1;
    r_.SigxRd = r_.Cx * fy_ / gm_;
  }

  // (b) Longitudinal resistance, varying stress (ch 6.6).
  void LongitudinalVarying(bool interaction) {
    const double psi = r_.psi;
    const double ksig = SigmaBucklingCoefficient(psi);
    // epsilon = √(235/fy) has to be set in the results before this runs.
    const double lamdaP = sOverT_ / (28.4 * r_.epsilon * std::sqrt(ksig));
    r_.lamda = static_cast<float>(lamdaP);
    r_.Cx = static_cast<float>(ReductionCxVarying(lamdaP, psi));
    if (interaction && c_.sigx1 >= 0 && c_.sigx2 >= 0) r_.Cx = 1;
    r_.SigxRd = r_.Cx * fy_ / gm_;
  }

  // (c) Transverse resistance (ch 6.3), reduced by lateral pressure.
  void Transverse() {
    const double ts = 1 / sOverT_;
    // Clamped at zero. s/t up to 15 gives no pressure reduction, and s/t = 50 gives 1.75.
    double halpha = 0.05 * sOverT_ - 0.75;
    if (halpha < 0) halpha = 0;
    double kp = 1;
    // kp falls only when p exceeds 2(t/s)²fy. At s/t = 50 and fy = 355 that threshold is 0.284
    // MPa. kp never goes below 0.
    if (!(c_.p == 0 || c_.p <= 2 * ts * ts * fy_)) {
      kp = 1 - halpha * (c_.p / fy_ - 2 * ts * ts);
      if (kp < 0) kp = 0;
    }
    const double lamdaC = 1.1 * sOverT_ * std::sqrt(fy_ / E_);
    r_.lamda = static_cast<float>(lamdaC);
    const double kappa = ReductionKappa(lamdaC);
    // rr grows with t/L.
    const double rr = 1.3 * (c_.t / static_cast<double>(c_.a)) * std::sqrt(E_ / fy_);
    r_.SigyRd = kp * fy_ * (rr + kappa * (1 - rr)) / gm_;
  }

  // (d) Shear resistance (ch 6.4).
  void Shear(bool compressedY) {
    const double sl = static_cast<double>(c_.b) / c_.a;
    // For example, s/L = 0.5 gives ktau = 6.34.
    const double ktau = 4 * sl * sl + 5.34;
    const double lamdaW = 0.795 * sOverT_ * std::sqrt(fy_ / (E_ * ktau));
    r_.lamda = static_cast<float>(lamdaW);
    r_.Ctau = static_cast<float>(ReductionCtau(lamdaW, compressedY));
    r_.TauRd = static_cast<float>(r_.Ctau * fy_ / gm_ / std::sqrt(3.0));
  }

  // (e) Interaction of cases 4 and 7, after the three resistances.
  void Interaction(std::string& valueText) {
    const double ci = InteractionCi(r_.Sigx, r_.Sigy, sOverT_);
    // From here on, compression is positive for the ratios. ci was taken before this, from
    // compression-negative values.
    r_.Sigx = Turned(-r_.Sigx);
    r_.Sigy = Turned(-r_.Sigy);
    // SigxRd is above zero here, because formed() has passed.
    const double ux = r_.Sigx / r_.SigxRd;
    const double uy = CheckedDiv(r_.Sigy, r_.SigyRd);
    const double ut = CheckedDiv(c_.tau, r_.TauRd);
    r_.UFbuck = ux * ux + uy * uy - ci * ux * uy + ut * ut;
    const std::string x = F(r_.Sigx) + "/" + F(r_.SigxRd);
    const std::string y = F(r_.Sigy) + "/" + F(r_.SigyRd);
    valueText = "(" + x + ")^2" + "+(" + y + ")^2" + "-" + FormatNumber(ci, "0.00") + "(" + x + ")" + "(" + y + ")" +
                "+(" + F(c_.tau) + "/" + F(r_.TauRd) + ")^2 = ";
  }

  // Read when a tensile Sigy takes the full yield resistance.
  double fy() const { return fy_; }
  double gm() const { return gm_; }

 private:
  const PlateCase& c_;
  PlateResults& r_;
  const double fy_, E_, gm_, sOverT_;
};

// Step 11: where the plate carries longitudinal compression, for the figure.
void EffectiveWidths(const PlateCase& c, PlateResults& r) {
  // Without longitudinal compression there is no ineffective band. Only Cx is set, to 1.
  if (c.sigx1 >= 0 && c.sigx2 >= 0) {
    r.Cx = 1;
    return;
  }
  const float psi = r.psi;
  const float s = c.b;
  // Example: s = 1000, Cx = 0.74 and psi = 1 give beff = 740 and be1 = be2 = 370. The ineffective
  // band then runs from 370 to 630.
  if (psi >= 0) {
    r.beff = r.Cx * s;
    r.bt = 0;
    r.be1 = static_cast<float>(2.0 / (5.0 - psi) * r.beff);
    r.be2 = r.beff - r.be1;
    r.bc = s;
    // sigx1 more compressive: be1 lies at the start of the width and be2 at its end, with the band
    // between them.
    if (c.sigx1 < c.sigx2) {
      r.ineffFrom = r.be1;
      r.ineffTo = s - r.be2;
    } else {
      r.ineffFrom = r.be2;
      r.ineffTo = s - r.be1;
    }
  } else {
    // Example: psi = -1 gives bc = s/2 compressed and bt = s/2 in tension. The effective parts
    // split 0.4/0.6 of Cx·bc.
    r.bc = s / (1.0f - psi);
    r.beff = r.Cx * r.bc;
    r.be1 = 0.4f * r.beff;
    r.be2 = 0.6f * r.beff;
    r.bt = s - r.bc;
    if (c.sigx1 < c.sigx2) {
      r.ineffFrom = r.be1;
      r.ineffTo = r.bc - r.be2;
    } else {
      r.ineffFrom = r.bt + r.be2;
      r.ineffTo = s - r.be1;
    }
  }
}

}  // namespace

// This reads Sigx, Sigy, psi and epsilon, which CheckPlate's steps 5 and 6 store first, so it must
// run after them.
void CheckPlateBuckling(PlateState& s) {
  const PlateCase& c = s.plate;
  PlateResults& r = s.results;
  r.stressCase = StressCase(c);
  // kCases is indexed by the case number 1 to 7; entry 0 is never chosen.
  const CaseRule& rule = kCases[r.stressCase];
  r.stFactor = rule.stFactor;

  CaseCheck check(c, r);
  std::string text;
  std::string valueText;
  // The resistances the stress case's usage factor is taken against: one of
  // zero or less (a plate too thin for its buckling resistance to be held)
  // gives no usage factor, and nothing is divided by it.
  const auto formed = [&](std::initializer_list<shell::Capacity> resistances) {
    const std::string cause = shell::CapacityCause(resistances);
    if (cause.empty()) return true;
    shell::SetFailedLine(s.run.lastCalculation, r.bucklingLine, text, cause, rule.reference);
    r.UFbuck = 0;
    return false;
  };
  // These lambdas read r when called, so each Capacity carries the resistance as it stands after
  // the check methods.
  const auto sigxRd = [&r] { return shell::Capacity{"SigxRd", r.SigxRd, "0.0", " MPa"}; };
  const auto sigyRd = [&r] { return shell::Capacity{"SigyRd", r.SigyRd, "0.0", " MPa"}; };
  const auto tauRd = [&r] { return shell::Capacity{"TauRd", r.TauRd, "0.0", " MPa"}; };
  switch (r.stressCase) {
    case 1:
    case 5:
      if (r.stressCase == 1) {
        check.LongitudinalUniform(false);
      } else {
        check.LongitudinalVarying(false);
      }
      text = "UF = Sigx/SigxRd = ";
      if (!formed({sigxRd()})) break;
      // The magnitude is kept, so the usage factor is positive for compression.
      r.Sigx = std::fabs(r.Sigx);
      r.UFbuck = r.Sigx / r.SigxRd;
      valueText = F(r.Sigx) + "/" + F(r.SigxRd) + " = ";
      shell::SetUsageLine(s.run.lastCalculation, r.bucklingLine, text, valueText, r.UFbuck, {sigxRd()}, c.uf,
                          shell::kRefLead, rule.reference);
      break;
    case 2:
    case 6:
      check.Transverse();
      text = r.stressCase == 2 ? "UF = Sigy/SigyRd = " : "UF = SigySd/SigyRd = ";
      if (!formed({sigyRd()})) break;
      r.Sigy = std::fabs(r.Sigy);
      r.UFbuck = platform::CheckedDiv(r.Sigy, r.SigyRd);
      valueText = F(r.Sigy) + "/" + F(r.SigyRd) + " = ";
      shell::SetUsageLine(s.run.lastCalculation, r.bucklingLine, text, valueText, r.UFbuck, {sigyRd()}, c.uf,
                          shell::kRefLead, rule.reference);
      break;
    case 3:
      check.Shear(false);
      text = "UF = Tau/TauRd = ";
      if (!formed({tauRd()})) break;
      r.UFbuck = CheckedDiv(std::fabs(static_cast<double>(c.tau)), r.TauRd);  // in double, as every case
      valueText = F(std::fabs(c.tau)) + "/" + F(r.TauRd) + " = ";
      shell::SetUsageLine(s.run.lastCalculation, r.bucklingLine, text, valueText, r.UFbuck, {tauRd()}, c.uf,
                          shell::kRefLead, rule.reference);
      break;
    default: {
      const bool uniform = r.stressCase == 4;
      if (uniform) {
        check.LongitudinalUniform(true);
      } else {
        check.LongitudinalVarying(true);
      }
      check.Transverse();
      // For case 4 the design Sigy decides. For case 7, both end stresses must be non-negative,
      // and then SigyRd becomes fy/gm.
      const bool tensileY = uniform ? r.Sigy >= 0 : c.sigy1 >= 0 && c.sigy3 >= 0;
      if (tensileY) r.SigyRd = check.fy() / check.gm();
      check.Shear(r.Sigy < 0);
      text = "UF = (Sigx/SigxRd)^2+(Sigy/SigyRd)^2-ci(Sigx/SigxRd)(Sigy/SigyRd)+(Tau/TauRd)^2 = ";
      if (!formed({sigxRd(), sigyRd(), tauRd()})) break;
      check.Interaction(valueText);
      shell::SetUsageLine(s.run.lastCalculation, r.bucklingLine, text, valueText, r.UFbuck,
                          {sigxRd(), sigyRd(), tauRd()}, c.uf, shell::kRefLead, rule.reference);
      break;
    }
  }
  // This runs even when the buckling line failed. Cases 2, 3 and 6 have zero longitudinal
  // stresses, so there it only sets Cx to 1.
  EffectiveWidths(c, r);
}

}  // namespace ulmeno
