// Plate buckling between stiffeners, DNV-RP-C201 ch 7.
//
// Notation: fy = fyp, E = e, gm = γM, tau = τ (tau1); b the width of a plate
// field, t the plate thickness, l the span, lg the girder length (mm).
// sigj = σj, fEpx/fEpy/fEptau the elastic buckling stresses, lamdae = λe,
// fep and eta of Eq 7.38 to 7.40; ksp the shear reduction of Ch 7.4;
// Rd = design resistance (with gm). Stresses MPa, compression negative.

#include <cmath>
#include <string>
#include <string_view>

#include "kiravel/engine/panel_engine.h"
#include "kiravel/engine/von_mises.h"
#include "shell/check_causes.h"
#include "shell/result_text.h"
#include "platform/number_format.h"
#include "platform/run_error.h"

namespace kiravel {
namespace {

using platform::CheckedDiv;
using platform::CheckedPow;
using platform::CheckedSqrt;
using platform::ToSingle;

struct PlateField {
  double lamdae = 0;
  float fep = 0;
  float eta = 0;
  double ksp = 0;
};

// Compressive magnitude of a stress: 0 for tension.
double Compressive(double sig) { return sig <= 0 ? -sig : 0.0; }

// Torsional-buckling quantities of one plate field (Eq 7.38 to 7.40) and ksp.
PlateField BucklePlateField(const PanelCase& p, double b, double sigxSd, double sigySd) {
  const double fy = p.fyp;
  const double E = p.e;
  const double tau = p.tau1;
  const double t = p.t;
  const double sigx = Compressive(sigxSd);
  const double sigy = Compressive(sigySd);
  PlateField f;

  const float sigj = ToSingle(VonMises(sigx, sigy, tau));

  const double tb = CheckedDiv(t, b);
  const double fEpx = 3.62 * E * tb * tb;
  const double fEpy = 0.9 * E * tb * tb;
  const double fEptau = 5.0 * E * tb * tb;

  double c = 2 - CheckedDiv(b, p.l);
  if (c <= 0) c = 0.01;

  const double etaSum = CheckedPow(CheckedDiv(sigx, fEpx), c) + CheckedPow(CheckedDiv(sigy, fEpy), c) +
                        CheckedPow(CheckedDiv(std::fabs(tau), fEptau), c);

  // Eq 7.40.
  f.lamdae = sigj != 0 ? CheckedSqrt(CheckedDiv(fy, sigj) * CheckedPow(etaSum, 1 / c)) : 0.0;
  // Eq 7.39 and 7.38.
  const double lam2 = f.lamdae * f.lamdae;
  f.fep = ToSingle(CheckedDiv(fy, std::sqrt(1 + lam2 * lam2)));
  f.eta = ToSingle(CheckedDiv(sigj, f.fep));

  const double rt = CheckedDiv(std::fabs(tau), fy);
  f.ksp = shell::ShearReductionRoot(1 - 3 * rt * rt, tau, fy);
  return f;
}

// Usage factor of Ch 7.4: 0 under transverse tension.
double PlateBucklingUsage(double sigySd, double ksp, double sigyRd) {
  if (sigySd > 0) return 0;
  const double uf = CheckedDiv(-sigySd, ksp * sigyRd);
  return uf == 0 ? 0.0 : uf;  // no transverse stress: +0, never -0
}

void WritePlateBucklingLine(shell::CalculationOutcome& outcome, ResultLine& line, std::string_view text,
                            double sigySd, double ksp, double sigyRd, double uf, float ufa) {
  std::string value = platform::FormatNumber(sigySd, "0.0");
  value += "/(";
  value += platform::FormatNumber(ksp, "0.00");
  value += "*";
  value += platform::FormatNumber(sigyRd, "0.0");
  value += ") = ";
  SetUsageLine(outcome, line, text, value, uf, {{"ksp", ksp, "0.00"}, {"SigyRd", sigyRd, "0.0", " MPa"}}, ufa,
               kRefLead, "  (Ch 7.4)");
}

}  // namespace

void CheckPlateBuckling(PanelState& s) {
  const PanelCase& p = s.panel;
  const EffectiveWidth& w = s.width;
  BucklingResults& r = s.buckling;
  const double gm = p.gm;
  const float ufa = p.ufa;
  const double E = p.e;
  const double t = p.t;
  const double l = p.l;

  ClearResultLines({&s.lines.pl1BucklingLine, &s.lines.pl2BucklingLine});
  r.UFp1 = 0;
  r.UFp2 = 0;

  // Plate field PL1.
  const PlateField f1 = BucklePlateField(p, w.s1Eff, r.Sigxsd1, r.Sigysd1);
  r.lamdae1 = f1.lamdae;
  r.fep1 = f1.fep;
  r.eta1 = f1.eta;
  r.SigyRd1 = CheckedDiv(w.SigyR1, gm);
  r.UFp1 = PlateBucklingUsage(r.Sigysd1, f1.ksp, r.SigyRd1);
  if (r.UFp1 != 0) {
    const std::string_view text = p.s1 != p.s2 ? "PL1: Buckling - UF = Sigy/(ksp*SigyRd) = "
                                               : "PL1/PL2: Buckling - UF = Sigy/(ksp*SigyRd) = ";
    WritePlateBucklingLine(s.run.lastCalculation, s.lines.pl1BucklingLine, text, r.Sigysd1, f1.ksp, r.SigyRd1, r.UFp1, ufa);
  }

  // Plate field PL2; with equal spacings the PL1/PL2 line stands for both.
  const PlateField f2 = BucklePlateField(p, w.s2Eff, r.Sigxsd2, r.Sigysd2);
  r.lamdae2 = f2.lamdae;
  r.fep2 = f2.fep;
  r.eta2 = f2.eta;
  r.SigyRd2 = ToSingle(CheckedDiv(w.SigyR2, gm));
  r.UFp2 = PlateBucklingUsage(r.Sigysd2, f2.ksp, r.SigyRd2);
  if (r.UFp2 != 0 && p.s1 != p.s2) {
    WritePlateBucklingLine(s.run.lastCalculation, s.lines.pl2BucklingLine, "PL2: Buckling - UF = Sigy/(ksp*SigyRd) = ", r.Sigysd2,
                           f2.ksp, r.SigyRd2, r.UFp2, ufa);
  }

  // Shear buckling of the panel between girders (Eq 7.4, 7.5) and of the plate
  // field (Eq 7.6, 7.7).
  const double lLg = CheckedDiv(l, p.lg);
  r.kg = l > p.lg ? 5.34 * lLg * lLg + 4 : 5.34 + 4 * lLg * lLg;
  const double tl = CheckedDiv(t, l);
  r.Taucrg = ToSingle(0.904 * E * r.kg * tl * tl);
  const double sm = w.sEffMean;
  const double sl = CheckedDiv(sm, l);
  r.kl = l < sm ? 5.34 * sl * sl + 4 : 5.34 + 4 * sl * sl;
  const double ts = CheckedDiv(t, sm);
  r.Taucrl = 0.904 * E * r.kl * ts * ts;
  r.TauRd = CheckedDiv(CheckedDiv(p.fyp, std::sqrt(3.0)), gm);

  // Stiffener with the full plate width smean.
  const double smean = r.smean;
  const double A = s.stiffener.As;
  const double ez = s.stiffener.centroid;
  const float zna = ToSingle(CheckedDiv(A * (ez + t / 2), A + smean * t));
  const double arm = ez + t / 2 - zna;
  s.stiffener.Is = ToSingle(s.stiffener.Iy + smean * t * t * t / 12 + A * arm * arm + smean * t * zna * zna);

  // Critical shear stress of the stiffened panel.
  const double Ip = smean * t * t * t / 10.9;
  const double Is = s.stiffener.Is;
  const double taucrs = CheckedDiv(36 * E, smean * t * l * l) * CheckedPow(Ip * Is * Is * Is, 0.25);

  r.TauRdMin = r.TauRd;
  const double taucrlRd = CheckedDiv(r.Taucrl, gm);
  if (taucrlRd < r.TauRdMin) r.TauRdMin = taucrlRd;
  const double taucrsRd = CheckedDiv(taucrs, gm);
  if (taucrsRd < r.TauRdMin) r.TauRdMin = taucrsRd;
}

}  // namespace kiravel
