// Stiffener buckling of the panel (DNV-RP-C201 ch 7.2 - 7.8): the idealised
// stiffener with its plate fields PL1 and PL2 as a beam-column.
//
// Symbols: NSd axial force (kN, compression positive), p0 equivalent lateral
// pressure of the transverse stresses, pSdmax/pSdmin = psd +/- p0, M1 support
// and M2 mid-span moments (kNm), N..Rd axial and M..Rd bending resistances,
// point 1 with the web reduced for shear, point 2 without; u the shear term.
// Units: N and mm, MPa; forces stored in kN (N/1000), moments in kNm
// (N*mm/10^6). Members the records hold as 32-bit floats are stored as such
// and used as stored.

#include <cmath>
#include <string>
#include <string_view>

#include "kiravel/engine/panel_engine.h"
#include "kiravel/engine/panel_view.h"
#include "shell/result_text.h"
#include "kiravel/engine/stiffener_equations.h"
#include "platform/run_error.h"

namespace kiravel {
namespace stiffener {

using platform::CheckedDiv;
using platform::CheckedSqrt;
using platform::CheckFinite;
using platform::ToSingle;

float RecommendedBucklingLength(double l, double psd, float pf) {
  float lk = ToSingle(l * (1.0 - 0.5 * std::fabs(CheckedDiv(psd, pf))));
  if (lk < 0.5 * l) lk = ToSingle(0.5 * l);
  return lk;
}

// Eq 7.12.
double PlateFieldKc(double is, double t, double s) {
  return 2.0 * (1.0 + CheckedSqrt(1.0 + CheckedDiv(10.9 * is, std::pow(t, 3.0) * s)));
}

// Eq 7.9/7.10. The governing end stress is the more compressive one unless
// both are tensile, so the pressures never come out negative.
EquivalentPressure EquivalentLateralPressure(double sigmaGov, double sigmaOther, double c01,
                                             double c02, double s1, double s2, double smean) {
  EquivalentPressure p;
  if (sigmaGov != 0) {
    const double psi = sigmaOther / sigmaGov;
    if (!(psi <= -1.5)) {
      p.p01 = -(0.6 + 0.4 * psi) * c01 * sigmaGov;
      p.p02 = ToSingle(-(0.6 + 0.4 * psi) * c02 * sigmaGov);
    }
  }
  if (sigmaOther > 0 && sigmaGov > 0) {
    p.p01 = 0;
    p.p02 = 0;
  }
  p.p0 = CheckedDiv(s1 * p.p01 / 2 + s2 * static_cast<double>(p.p02) / 2, smean);
  return p;
}

double StiffenerDeflection(double psd, double smean, double l, float e, double iy, bool sniped) {
  const float e384 = ToSingle(384.0 * static_cast<double>(e));
  double y = CheckedDiv(std::fabs(psd) * smean * std::pow(l, 4.0), static_cast<double>(e384) * iy);
  if (sniped) y = CheckFinite(5 * y);
  return y;
}

namespace {

// Step 2: buckling length and the recommended lengths and moment factors,
// which go back into the case and its text boxes.
void SetBucklingLength(PanelState& s) {
  PanelCase& c = s.panel;
  BucklingResults& b = s.buckling;
  const EffectiveSection& sec = s.section;
  const double w = sec.Wep2 < sec.Wes2 ? sec.Wep2 : sec.Wes2;
  // Eq 7.75
  b.pf = ToSingle(CheckedDiv(12.0 * w * c.fys, b.smean * c.gm * (c.l * c.l)));
  b.lkRec = RecommendedBucklingLength(c.l, c.p1, b.pf);
  if (c.contUserValues == Recommended) {
    c.lkc = b.lkRec;
    c.mcf = 24.0f;
    c.mcs = 12;
    s.view->ShowText("ilkc", Formatted(c.lkc, "#00"));
    s.view->ShowText("imcf", Formatted(c.mcf, "#0.0"));
    s.view->ShowText("imcs", Formatted(c.mcs, "#0.0"));
  } else if (c.lkcAwaitsRecommended) {
    // Typed values chosen without results start from this recommended length.
    c.lkc = b.lkRec;
    s.view->ShowText("ilkc", Formatted(c.lkc, "#00"));
  }
  c.lkcAwaitsRecommended = false;
  if (c.snipedUserValues == Recommended) {
    c.lks = c.l;
    c.msf = 8.0f;
    s.view->ShowText("ilks", Formatted(c.lks, "#0"));
    s.view->ShowText("imsf", Formatted(c.msf, "#0.0"));
  }
  // Eq 7.74
  b.Lk = c.supportCondition != Continuous ? c.lks : c.lkc;
}

// Step 4: forces of the idealised stiffener (ch 7.2). Returns whether the
// plate carries a tension field (Eq 7.2).
bool ComputeStiffenerForces(PanelState& s) {
  const PanelCase& c = s.panel;
  BucklingResults& b = s.buckling;
  const bool continuous = c.supportCondition == Continuous;
  const double tau = std::fabs(static_cast<double>(c.tau1));
  const bool tensionField = tau > CheckedDiv(b.Taucrl, c.gm);
  b.Tautf = tensionField ? tau - static_cast<double>(b.Taucrg) : 0.0;  // Eq 7.2

  // Eq 7.1; a sniped stiffener's own area carries no part of the force.
  const double n0 = -(c.sigx1 / 4 + b.Sigxsd / 2 + static_cast<double>(c.sigx2) / 4) * b.smean * c.t;
  if (continuous) {
    b.NSd = CheckFinite((n0 - s.stiffener.As * b.Sigxsd + c.t * b.smean * b.Tautf) / 1000);
  } else {
    b.NSd = CheckFinite((n0 + c.t * b.smean * b.Tautf) / 1000);
  }

  // Eq 7.11, 7.12
  const double mc = continuous ? static_cast<double>(13.3f) : static_cast<double>(8.9f);
  const double is = s.stiffener.Is;
  const double wfm = s.section.Wes2 * static_cast<double>(c.fyp) * mc;
  const double e = c.e;
  const double t2 = c.t * c.t;
  b.kc1 = PlateFieldKc(is, c.t, c.s1);
  b.c01 = CheckedDiv(wfm, b.kc1 * e * t2 * c.s1);
  b.kc2 = PlateFieldKc(is, c.t, c.s2);
  b.c02 = ToSingle(CheckedDiv(wfm, b.kc2 * e * t2 * c.s2));

  // Eq 7.9/7.10
  b.p0 = EquivalentLateralPressure(b.SigyEndGov, b.SigyEndOther, b.c01, b.c02, c.s1, c.s2, b.smean).p0;
  b.pSdmax = c.p1 + b.p0;
  b.pSdmin = ToSingle(c.p1 - b.p0);

  // Support and mid-span moments (kNm).
  const double l2 = c.l * c.l;
  const double ms = c.mcs * 1e6;
  const double mf = (continuous ? static_cast<double>(c.mcf) : static_cast<double>(c.msf)) * 1e6;
  const double pMax = b.pSdmax * b.smean * l2;
  const double pMin = static_cast<double>(b.pSdmin) * b.smean * l2;
  b.M1Sdmax = std::fabs(CheckedDiv(pMax, ms));
  b.M1Sdmin = std::fabs(CheckedDiv(pMin, ms));
  b.M2Sdmax = std::fabs(CheckedDiv(pMax, mf));
  b.M2Sdmin = ToSingle(std::fabs(CheckedDiv(pMin, mf)));
  return tensionField;
}

// Step 5: resistances (ch 7.7.3) and the shear term u.
void ComputeStiffenerResistances(PanelState& s, bool tensionField) {
  const PanelCase& c = s.panel;
  BucklingResults& b = s.buckling;
  const EffectiveSection& sec = s.section;
  const double gm = c.gm;
  const double fys = c.fys;
  const double fyp = c.fyp;
  const double aeShear = sec.AeShear;
  const double plate = static_cast<double>(s.width.se) * c.t * fyp;
  // x / gm / 1000 (kN) and x / gm / 10^6 (kNm)
  const auto kN = [gm](double x) { return CheckedDiv(x, gm) / 1000; };
  const auto kNm = [gm](double x) { return CheckedDiv(x, gm) / 1e6; };

  b.NksRd2 = kN(sec.Ae * b.fks);
  b.NkpRd2 = kN(sec.Ae * b.fkp);
  b.NksRd1 = kN(aeShear * b.fks);
  b.NkpRd1 = kN(aeShear * b.fkp);
  b.NRd2 = kN(s.stiffener.As * fys + plate);
  b.NRd1 = ToSingle(kN(sec.AsShear * fys + plate));
  const double slenderness = CheckedDiv(b.Lk, sec.ieff);
  b.Ne = ToSingle(CheckedDiv(kPi * kPi * static_cast<double>(c.e) * sec.Ae,
                             slenderness * slenderness) / 1000);  // Eq 7.72
  b.Mst1Rd = kNm(sec.Wes1 * fys);
  b.Mst2Rd = kNm(sec.Wes2 * fys);
  b.Mp2Rd = kNm(sec.Wep2 * fyp);  // Eq 7.71
  b.Mp1Rd = kNm(sec.Wep1 * fyp);  // Eq 7.71
  b.Ms1Rd = kNm(sec.Wes1 * b.fT1);  // Eq 7.68
  b.Ms2Rd = kNm(sec.Wes2 * b.fT2);  // Eq 7.69

  if (tensionField) {
    b.u = 0;
  } else {
    const double ratio = CheckedDiv(c.tau1, b.TauRdMin);
    b.u = ToSingle(ratio * ratio);
  }
}

// Step 6: the interaction checks of the support condition. Each family that
// applies runs; the one with the larger largest usage factor (the stiffener
// side on a tie, or when neither applies) runs once more, so its values stand.
// The families run without texts and the lines are written once, for the
// family that stands; should a check fail, the lines that the checks would
// have written line by line up to the failure are written.
void RunInteractionChecks(PanelState& s) {
  const PanelCase& c = s.panel;
  Family plateSide;
  Family stiffenerSide;
  if (c.supportCondition == Continuous) {
    plateSide = Family::ContinuousPlateSide;
    stiffenerSide = Family::ContinuousStiffenerSide;
  } else if (c.supportCondition == Sniped) {
    plateSide = Family::SnipedPlateSide;
    stiffenerSide = Family::SnipedStiffenerSide;
  } else {
    return;
  }

  BucklingResults& b = s.buckling;
  Family running = Family::None;
  Family finished = Family::None;
  std::array<double, 4> finishedUsage{};
  int done = 0;
  const auto run = [&](Family f) {
    running = f;
    done = 0;
    const float largest = EvaluateFamily(s, f, done);
    finished = f;
    finishedUsage = FamilyUsages(b, f);
    running = Family::None;
    return largest;
  };

  Family shown = stiffenerSide;
  try {
    float a = 0;
    float bs = 0;
    if (b.pSdmax > 0) a = run(plateSide);
    if (b.pSdmin < 0) bs = run(stiffenerSide);
    shown = a > bs ? plateSide : stiffenerSide;
    // Running the family that ran last once more changes nothing.
    if (shown != finished) run(shown);
  } catch (...) {
    if (running != Family::None) {
      const float z = b.zstar;
      if (finished != Family::None && finished != running) {
        WriteInteractionLines(s, finished, done, FamilySize(finished), finishedUsage, z);
      }
      WriteInteractionLines(s, running, 0, done, FamilyUsages(b, running), z);
    }
    throw;
  }
  WriteInteractionLines(s, shown, 0, FamilySize(shown), FamilyUsages(b, shown), b.zstar);
}

// Step 7: shear check (ch 7.8), its web-area note and the deflection line.
void WriteShearAndDeformation(PanelState& s) {
  const PanelCase& c = s.panel;
  const BucklingResults& b = s.buckling;
  ResultLines& lines = s.lines;

  s.view->SetEnabled("shear_chbox", b.UFv > 0.5);
  if (b.UFv != 0) {
    ResultLine& line = lines.shearLine;
    std::string value;
    AppendFormatted(value, b.Vsd, "0.0");
    value += '/';
    AppendFormatted(value, b.Vrd, "0.0");
    value += " = ";
    // The allowable value is ufa itself (a 32-bit float) or 0.5 ufa (a 64-bit number).
    const std::string_view text = "Shear check:  Vsd/Vrd = ";
    const shell::Capacity vrd{"Vrd", b.Vrd, "0.0", " kN"};
    if (c.considerShear != 0) {
      SetUsageLine(s.run.lastCalculation, line, text, value, b.UFv, {vrd}, c.ufa, kRefLeadWide, "  (Ch 7.8)");
    } else {
      SetUsageLine(s.run.lastCalculation, line, text, value, b.UFv, {vrd}, 0.5 * static_cast<double>(c.ufa),
                   kRefLeadWide, "  (Ch 7.8)");
    }
  }
  if (c.considerShear == 1 && c.supportCondition == Continuous && b.UFv > 0.5) {
    lines.shearNote = " (Webarea reduced by ";
    AppendFormatted(lines.shearNote, s.section.webReduction, "0.0");
    lines.shearNote += " %)";
  }

  const bool sniped = c.supportCondition != Continuous;
  const double y = StiffenerDeflection(c.p1, b.smean, c.l, c.e, s.yield.IyYield, sniped);
  if (y != 0) {
    ResultLine& line = lines.deformationLine;
    line.text = sniped ? "Deformation y = 5*psd*(s1+s2)/2*l^4/(384*E*Iyeff) = "
                       : "Deformation y = psd*(s1+s2)/2*l^4/(384*E*Iyeff) = ";
    std::string& value = line.valueText;
    value = sniped ? "5*" : "";
    AppendFormatted(value, std::fabs(c.p1), "0.00");
    value += "*(";
    AppendFormatted(value, c.s1, "00");
    value += '+';
    AppendFormatted(value, c.s2, "00");
    value += ")/2*";
    AppendFormatted(value, c.l, "00");
    value += "^4/(384*E*";
    AppendFormatted(value, s.yield.IyYield, "00.0E+0");
    value += ") = ";
    line.ratioText.clear();
    AppendFormatted(line.ratioText, y, "0.0");
    line.ratioText += " mm ";
    line.reference = " ==> l/";
    AppendFormatted(line.reference, CheckedDiv(c.l, y), "00");
    line.colour = ResultColour::Black;
  }
}

}  // namespace
}  // namespace stiffener

void CheckStiffenerBuckling(PanelState& s) {
  BucklingResults& b = s.buckling;
  ResultLines& lines = s.lines;

  // Step 1: reset.
  ClearResultLines({&lines.uf1sLine, &lines.uf1pLine, &lines.uf2sLine, &lines.uf2pLine,
                    &lines.shearLine, &lines.deformationLine});
  lines.shearNote.clear();
  b.UF1s = -2;
  b.UF1p = -2;
  b.UF2s = -2;
  b.UF2p = -2;

  stiffener::SetBucklingLength(s);                                 // step 2
  ComputeStiffenerBucklingStrengths(s);                            // step 3
  const bool tensionField = stiffener::ComputeStiffenerForces(s);  // step 4
  stiffener::ComputeStiffenerResistances(s, tensionField);         // step 5
  stiffener::RunInteractionChecks(s);                              // step 6

  double largest = b.UF1s;
  if (b.UF1p > largest) largest = b.UF1p;
  if (b.UF2s > largest) largest = b.UF2s;
  if (b.UF2p > largest) largest = b.UF2p;
  b.ufInteractionMax = largest;
  b.ufStiffener = largest;

  stiffener::WriteShearAndDeformation(s);  // step 7
}

}  // namespace kiravel
