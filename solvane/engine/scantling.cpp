// Scantling checks of the girder for lateral pressure with the global
// stresses: yield of plate and girder flange (DNV-OS-C101 sec 5 G400 / DNV-OS-C201
// sec 6 C400), the required section modulus (G 600 / C 600) and the web area
// at the support (G 603 / C 603).
//
// Check points: 1 the support at girder end 1, 2 the field, 3 the support at
// end 3; "p" the plate, "g" the girder flange. Notation: km1 = mcs, km2 = mcf
// (msf sniped); M(k) = p lmean Lg²/k in N mm; σj the equivalent stress;
// fyd = fy/γM (LRFD) or n0 fy (WSD); Ag = fygd - |Sigy| the flange's share
// left for bending. MPa, mm, N.

#include <cmath>
#include <string>

#include "platform/number_format.h"
#include "platform/run_error.h"
#include "shell/check_causes.h"
#include "solvane/engine/girder_engine.h"
#include "solvane/engine/held_number.h"

namespace solvane {
namespace {

using platform::CheckedDiv;
using platform::CheckedSqrt;
using platform::FormatNumber;
using platform::ToSingle;

// The usage factor held where no section can meet the modulus rule: above any
// allowable one. Its line shows the cause and no usage factor.
constexpr double kNoSectionUsage = 99.99;

// Equivalent stress of σ, σx and the case's τ.
double EquivalentStress(double sigma, double sigx, double tau) {
  return CheckedSqrt(sigma * sigma + sigx * sigx - sigma * sigx + 3 * tau * tau);
}

std::string PointText(int point) { return "Point " + std::to_string(point); }

// A required section modulus M/strength; a strength of zero or less means
// that no section meets the rule, unless no moment acts (p = 0): then no
// modulus is required at all.
struct Required {
  HeldNumber Z = 0.0;  // Zp,f of the plate in the field is held as a 32-bit float
  bool impossible = false;
};

Required RequiredModulus(double moment, double strength) {
  if (moment == 0) return {0.0, false};
  if (strength <= 0) return {0.0, true};
  return {moment / strength, false};
}

}  // namespace

void CheckGirderScantling(GirderState& s) {
  const GirderCase& c = s.girder;
  const YieldSection& ys = s.yield;
  ScantlingResults& r = s.scantling;
  ResultLines& l = s.lines;
  const bool continuous = c.supportCondition == Continuous;
  const bool lrfd = c.safetyFormat == Lrfd;
  const double p = c.p1;
  const double tau = c.tau1;
  const double sigy = c.sigy1;
  const double fy = c.fyp, fyg = c.fys, gm = c.gm;
  const double lmean = s.width.lmean, lg = c.lg;
  const double dM1 = c.extraM1Sd * 1e6, dM2 = c.extraM2Sd * 1e6;
  const double sigx2 = platform::Mean(c.sigx1, c.sigx3);
  const bool point2Only = c.onlyPoint2 == 1;
  auto M = [&](double km) { return CheckedDiv(p * lmean * lg * lg, km); };
  auto absM = [&](double km) { return CheckedDiv(std::fabs(p) * lmean * lg * lg, km); };

  // 0. The five lines start empty; their colours stay.
  shell::ClearResultLines({&l.yieldPLine, &l.yieldGLine, &l.modulusPLine, &l.modulusGLine,
                           &l.webAreaLine});

  // 1. Yield stresses at the points.
  int pointP = 2, pointG = 2;
  double sigj;
  HeldNumber sigg = 0.0;  // σg2 of a continuous girder is a 32-bit float
  if (continuous) {
    double sigj1 = EquivalentStress(sigy + CheckedDiv(M(c.mcs) + dM1, ys.WypYield), c.sigx1, tau);
    if (point2Only) sigj1 = 0;
    const double sigj2 = EquivalentStress(sigy + CheckedDiv(-M(c.mcf) + dM2, ys.WypField), sigx2, tau);
    pointP = sigj2 > sigj1 ? 2 : 1;
    sigj = pointP == 2 ? sigj2 : sigj1;
    double sigg1 = std::fabs(sigy + CheckedDiv(-M(c.mcs) - dM1, ys.WygYield));
    if (point2Only) sigg1 = 0;
    const float sigg2 = ToSingle(std::fabs(sigy + CheckedDiv(M(c.mcf) - dM2, ys.WygField)));
    pointG = sigg2 > sigg1 ? 2 : 1;
    sigg = pointG == 2 ? HeldNumber(sigg2) : HeldNumber(sigg1);
  } else {
    sigj = EquivalentStress(sigy + CheckedDiv(-M(c.msf) + dM2, ys.WypField), sigx2, tau);
    sigg = std::fabs(sigy + CheckedDiv(M(c.msf) - dM2, ys.WygField));
  }
  r.UFyp = CheckedDiv(sigj * gm, fy);
  r.UFyg = CheckedDiv(sigg.value * gm, fyg);

  // 2. Yield lines.
  const float fyOverGm = ToSingle(CheckedDiv(fy, gm));
  const float fygOverGm = ToSingle(CheckedDiv(fyg, gm));
  shell::CalculationOutcome& outcome = s.run.lastCalculation;
  const char* fydName = lrfd ? "fyd" : "fy";
  shell::SetUsageLine(outcome, l.yieldPLine,
                      PointText(pointP) + (lrfd ? "p: UF = Sigjd/fyd  = " : "p: UF = Sigj/fy  = "),
                      FormatNumber(sigj, "0.0") + "/" + FormatNumber(fyOverGm, "0.0") + " = ", r.UFyp,
                      {{fydName, fyOverGm, "0.0", " MPa"}}, c.ufa, shell::kRefLead);
  shell::SetUsageLine(outcome, l.yieldGLine,
                      PointText(pointG) + (lrfd ? "g: UF = Sigy/fyd  = " : "g: UF = Sigy/fy  = "),
                      FormatHeld(sigg, "0.0") + "/" + FormatNumber(fygOverGm, "0.0") + " = ", r.UFyg,
                      {{fydName, fygOverGm, "0.0", " MPa"}}, c.ufa, shell::kRefLead);

  // 3. Required section modulus. Where the global stresses leave no strength
  // (fyd - σj' or Ag zero or negative) no section meets the rule: that point
  // governs, and its line names the cause in place of a usage factor (a
  // quotient Zs/W with no Zs would not be one).
  const double fyd = lrfd ? fy / gm : c.ufa * fy;
  const double fygd = lrfd ? fyg / gm : c.ufa * fyg;
  const double Ag = fygd - std::fabs(sigy);
  int pointZp, pointZg;
  Required zp, zg;
  double sigjPrime, Wp;
  HeldNumber Ws = 0.0;  // WygField is a 32-bit float
  if (continuous) {
    const double sigj1 = EquivalentStress(sigy, c.sigx1, tau);
    const double sigj3 = EquivalentStress(sigy, c.sigx3, tau);
    const int supportPoint = sigj3 > sigj1 ? 3 : 1;
    const double sigjSupport = supportPoint == 3 ? sigj3 : sigj1;
    Required zpSupport = RequiredModulus(absM(c.mcs), ToSingle(fyd - sigjSupport));
    if (point2Only) zpSupport = {};
    const double sigj2 = EquivalentStress(sigy, sigx2, tau);
    Required zpField = RequiredModulus(absM(c.mcf), ToSingle(fyd - sigj2));
    zpField.Z = ToSingle(zpField.Z.value);
    const bool field = zpSupport.impossible ? false
                       : zpField.impossible ? true
                                            : zpField.Z.value > zpSupport.Z.value;
    pointZp = field ? 2 : supportPoint;
    zp = field ? zpField : zpSupport;
    sigjPrime = field ? sigj2 : sigjSupport;
    Wp = field ? ys.WypField : ys.WypYield;

    Required zgSupport = RequiredModulus(absM(c.mcs), Ag);
    if (point2Only) zgSupport = {};
    const Required zgField = RequiredModulus(absM(c.mcf), Ag);
    const bool gField = zgSupport.impossible ? false
                        : zgField.impossible ? true
                                             : zgField.Z.value > zgSupport.Z.value;
    pointZg = gField ? 2 : 1;
    zg = gField ? zgField : zgSupport;
    Ws = gField ? HeldNumber(ys.WygField) : HeldNumber(ys.WygYield);
  } else {
    sigjPrime = EquivalentStress(sigy, sigx2, tau);
    pointZp = 2;
    pointZg = 2;
    zp = RequiredModulus(absM(c.msf), ToSingle(fyd - sigjPrime));
    Wp = ys.WypField;
    zg = RequiredModulus(absM(c.msf), Ag);
    Ws = ys.WygField;
  }
  r.UFzp = zp.impossible ? kNoSectionUsage : CheckedDiv(zp.Z.value, Wp);
  r.UFzg = zg.impossible ? kNoSectionUsage : CheckedDiv(zg.Z.value, Ws.value);

  // 4. Section-modulus lines: WSD against 1, LRFD against the allowable factor.
  const double allowable = lrfd ? c.ufa : 1.0;
  const char* fdName = lrfd ? "fyd" : "n0*fy";
  const std::string textP =
      PointText(pointZp) + "p: Sigjd = " + FormatNumber(sigjPrime, "0.0") + " MPa" + "  UF = Zs/Wp  = ";
  if (zp.impossible) {
    shell::SetFailedLine(outcome, l.modulusPLine, textP, shell::NoSectionCause("Sigjd", sigjPrime, fdName, fyd), "");
  } else {
    shell::SetUsageLine(outcome, l.modulusPLine, textP,
                        FormatHeld(zp.Z, "0.000E+0") + "/" + FormatNumber(Wp, "0.000E+0") + " = ", r.UFzp,
                        {{"Wp", Wp, "0.000E+0", " mm3"}}, allowable, shell::kRefLead);
  }
  const std::string textG = PointText(pointZg) + "g: Sigyd = " + FormatNumber(std::fabs(sigy), "0.0") + " MPa" +
                            "  UF = Zs/Ws  = ";
  if (zg.impossible) {
    shell::SetFailedLine(outcome, l.modulusGLine, textG,
                         shell::NoSectionCause("Sigyd", std::fabs(sigy), fdName, fygd), "");
  } else {
    shell::SetUsageLine(outcome, l.modulusGLine, textG,
                        FormatHeld(zg.Z, "0.000E+0") + "/" + FormatHeld(Ws, "0.000E+0") + " = ", r.UFzg,
                        {{"Ws", Ws.value, "0.000E+0", " mm3"}}, allowable, shell::kRefLead);
  }

  // 5. Web area at the support.
  float tauLim;
  if (lrfd) {
    tauLim = ToSingle(0.5 * fyg / gm);
  } else if (c.ufa < 0.7) {
    tauLim = ToSingle(0.39 * fyg);
  } else if (c.ufa < 0.9) {
    tauLim = ToSingle(0.46 * fyg);
  } else {
    tauLim = ToSingle(0.5 * fyg);
  }
  const double V = std::fabs(p) * lmean * 0.5 * lg;
  const double twReq = CheckedDiv(CheckedDiv(V, tauLim), s.profile.hw);
  r.UFaw = ToSingle(CheckedDiv(twReq, s.profile.tw));
  shell::SetUsageLine(outcome, l.webAreaLine, "Web area at support: tw/t = ",
                      FormatNumber(twReq, "0.00") + "/" + FormatNumber(s.profile.tw, "0.0") + " = ", r.UFaw,
                      {{"tw", s.profile.tw, "0.0", " mm"}, {"hw", s.profile.hw, "0.0", " mm"}}, 1.0,
                      shell::kRefLead);

  // 6. The required modulus of the girder, never negative.
  r.Zs = ToSingle(zg.Z.value);
  if (zp.Z.value > zg.Z.value) r.Zs = ToSingle(zp.Z.value);

  // 7. Only point 2: no web-area line.
  if (point2Only) l.webAreaLine.text.clear();
}

}  // namespace solvane
