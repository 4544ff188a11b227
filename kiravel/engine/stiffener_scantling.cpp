// Scantling checks of the stiffener with its plate flange as a beam under the
// lateral pressure: yield of the plate side (von Mises) and the stiffener side
// (longitudinal stress), and the section-modulus requirement of DNV-OS-C101
// sec 5 (LRFD) or DNV-OS-C201 sec 6 (WSD).
//
// Points: 1 support at end A, 2 mid-span, 3 support at end C; a sniped
// stiffener is checked at point 2 only. Symbols: psd = p1 and stresses in MPa,
// s = smean and l in mm, km the moment factor, W a section modulus (mm3),
// Zs the required section modulus (mm3), sigpd2 the stress left for bending.

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "kiravel/engine/panel_engine.h"
#include "shell/check_causes.h"
#include "shell/result_text.h"
#include "kiravel/engine/von_mises.h"
#include "platform/number_format.h"
#include "platform/run_error.h"

namespace kiravel {
namespace {

using platform::CheckedDiv;
using platform::CheckedSqrt;
using platform::FormatNumber;
using platform::ToSingle;

// Smallest section modulus the rule accepts, mm3.
constexpr double kMinimumModulus = 15000;

// Bending stress psd s l^2 / (km W), in the order of operations of the check:
// ((psd s) l^2 / km) / W, with l^2 formed first.
double BendingStress(double psd, double s, double l, double km, double w) {
  return CheckedDiv(CheckedDiv(psd * s * (l * l), km), w);
}

// Required section modulus Zs = |psd| s l^2 / (km sigpd2 kps), DNV-OS-C101 Eq 5.3,
// formed as (((|psd| s l^2) / km) / sigpd2) / kps.
double RequiredModulus(double psd, double s, double l, double km, double sigpd2, double kps) {
  return CheckedDiv(CheckedDiv(CheckedDiv(std::fabs(psd) * s * (l * l), km), sigpd2), kps);
}

// A value that the check holds as a 32-bit float is shown from its own digits.
std::string Show(double value, bool single, std::string_view pattern) {
  return single ? FormatNumber(static_cast<float>(value), pattern) : FormatNumber(value, pattern);
}

std::string PointText(int point, const char* label) {
  return "Point " + std::to_string(point) + label;
}

}  // namespace

void CheckStiffenerScantling(PanelState& s) {
  const PanelCase& c = s.panel;
  const YieldSection& y = s.yield;
  ScantlingResults& r = s.scantling;
  ResultLines& lines = s.lines;
  const bool lrfd = c.safetyFormat == Lrfd;
  const bool continuous = c.supportCondition == Continuous;

  // 1. Reset.
  ClearResultLines(
      {&lines.yieldPLine, &lines.yieldSLine, &lines.modulusPLine, &lines.modulusSLine});
  r.UFys = -2;
  r.UFyp = -2;
  r.UFzp = -2;
  r.UFzs = -2;

  const double psd = c.p1;
  const double sm = s.buckling.smean;
  const double l = c.l;
  const double sigxsd = s.buckling.Sigxsd;
  const double tau = c.tau1;
  const double sigyMean = platform::Mean(c.sigy1, c.sigy3);

  // 2.-4. Yield of the plate side (sigj) and the stiffener side (sigs).
  int plateYieldPoint = 2;
  double sigjMax = 0;
  int stiffYieldPoint = 2;
  double sigsMax = 0;
  if (continuous) {
    const double sigxSupport = sigxsd + BendingStress(psd, sm, l, c.mcs, y.WypYield);
    const double sigj1 = VonMises(sigxSupport, c.sigy1, tau);
    const double sigj3 = VonMises(sigxSupport, c.sigy3, tau);
    const double sigxField = sigxsd - BendingStress(psd, sm, l, c.mcf, y.WypField);
    const double sigj2 = VonMises(sigxField, sigyMean, tau);
    plateYieldPoint = 1;
    sigjMax = sigj1;
    if (sigj2 > sigjMax) {
      plateYieldPoint = 2;
      sigjMax = sigj2;
    }
    if (sigj3 > sigjMax) {
      plateYieldPoint = 3;
      sigjMax = sigj3;
    }
    r.UFyp = CheckedDiv(sigjMax, c.fyp) * c.gm;
    const double sigs1 = std::fabs(sigxsd - BendingStress(psd, sm, l, c.mcs, y.WysYield));
    const float sigs2 = ToSingle(std::fabs(sigxsd + BendingStress(psd, sm, l, c.mcf, y.WysField)));
    stiffYieldPoint = 1;
    sigsMax = sigs1;
    if (sigs2 > sigsMax) {
      stiffYieldPoint = 2;
      sigsMax = sigs2;
    }
  } else {
    const double sigxField = sigxsd - BendingStress(psd, sm, l, c.msf, y.WypField);
    sigjMax = VonMises(sigxField, sigyMean, tau);
    r.UFyp = CheckedDiv(sigjMax, c.fyp) * c.gm;
    sigsMax = ToSingle(std::fabs(sigxsd + BendingStress(psd, sm, l, c.msf, y.WysField)));
  }
  r.UFys = CheckedDiv(sigsMax, c.fys) * c.gm;

  // 5. Yield lines.
  const float fydPlate = ToSingle(CheckedDiv(c.fyp, c.gm));
  const float fydStiff = ToSingle(CheckedDiv(c.fys, c.gm));
  shell::CalculationOutcome& outcome = s.run.lastCalculation;
  const char* fyd = lrfd ? "fyd" : "fy";
  SetUsageLine(outcome, lines.yieldPLine,
               PointText(plateYieldPoint, lrfd ? "p: UF = Sigjd/fyd  = " : "p: UF = Sigj/fy  = "),
               FormatNumber(sigjMax, "0.0") + "/" + FormatNumber(fydPlate, "0.0") + " = ", r.UFyp,
               {{fyd, fydPlate, "0.0", " MPa"}}, c.ufa, kRefLead);
  SetUsageLine(outcome, lines.yieldSLine,
               PointText(stiffYieldPoint, lrfd ? "s: UF = Sigx/fyd  = " : "s: UF = Sigx/fy  = "),
               Show(sigsMax, stiffYieldPoint == 2, "0.0") + "/" + FormatNumber(fydStiff, "0.0") + " = ", r.UFys,
               {{fyd, fydStiff, "0.0", " MPa"}}, c.ufa, kRefLead);

  // 6. Section-modulus requirement.
  const float kps = continuous ? 1.0f : 0.9f;
  const float fdStiff = lrfd ? fydStiff : ToSingle(static_cast<double>(c.ufa) * c.fys);
  const float fdPlate = lrfd ? fydPlate : ToSingle(static_cast<double>(c.ufa) * c.fyp);
  double sigpd2Stiff = fdStiff - std::fabs(sigxsd);
  if (sigpd2Stiff == 0) sigpd2Stiff = 0.01;
  // Von Mises stress without bending; sigpd2 of the plate side has no guard.
  auto sigj0 = [&](int point) {
    const double sigy = point == 1 ? c.sigy1 : point == 3 ? static_cast<double>(c.sigy3) : sigyMean;
    return VonMises(sigxsd, sigy, tau);
  };
  auto plateSigpd2 = [&](double sigj) { return static_cast<double>(ToSingle(fdPlate - sigj)); };
  // A stress that leaves no strength for bending under a pressure: no section
  // meets the rule (the minimum 15000 mm3 would pass a negative requirement).
  auto noSection = [psd](double sigpd2) { return psd != 0 && sigpd2 <= 0; };

  int platePoint = 2;
  double plateSigj0 = 0;
  double zsPlate = 0;
  bool zsPlateSingle = false;  // the mid-span requirement of a continuous stiffener
  bool plateNoSection = false;
  double wPlate = y.WypField;
  int stiffPoint = 2;
  double zsStiff = 0;
  const bool stiffNoSection = noSection(sigpd2Stiff);
  double wStiff = y.WysField;
  if (continuous) {
    const double sigj01 = sigj0(1);
    const double sigj03 = sigj0(3);
    const int supportPoint = sigj03 > sigj01 ? 3 : 1;
    const double sigj0Support = supportPoint == 3 ? sigj03 : sigj01;
    const double sigj02 = sigj0(2);
    // A point where no section meets the rule governs, the support first.
    if (noSection(plateSigpd2(sigj0Support))) {
      plateNoSection = true;
      platePoint = supportPoint;
      plateSigj0 = sigj0Support;
      wPlate = y.WypYield;
    } else if (noSection(plateSigpd2(sigj02))) {
      plateNoSection = true;
      plateSigj0 = sigj02;
    } else {
      const double zsSupport = RequiredModulus(psd, sm, l, c.mcs, plateSigpd2(sigj0Support), kps);
      const float zsMid = ToSingle(RequiredModulus(psd, sm, l, c.mcf, plateSigpd2(sigj02), kps));
      if (zsMid > zsSupport) {
        zsPlate = zsMid;
        zsPlateSingle = zsMid >= kMinimumModulus;
        plateSigj0 = sigj02;
      } else {
        platePoint = supportPoint;
        zsPlate = zsSupport;
        plateSigj0 = sigj0Support;
        wPlate = y.WypYield;
      }
      zsPlate = std::max(zsPlate, kMinimumModulus);
      r.UFzp = CheckedDiv(zsPlate, wPlate);
    }

    if (stiffNoSection) {
      // Both points share the strength left: the support governs a tie.
      stiffPoint = 1;
      wStiff = y.WysYield;
    } else {
      const double zsStiffSupport = RequiredModulus(psd, sm, l, c.mcs, sigpd2Stiff, kps);
      const double zsStiffMid = RequiredModulus(psd, sm, l, c.mcf, sigpd2Stiff, kps);
      if (zsStiffMid > zsStiffSupport) {
        zsStiff = zsStiffMid;
      } else {
        stiffPoint = 1;
        zsStiff = zsStiffSupport;
        wStiff = y.WysYield;
      }
      zsStiff = std::max(zsStiff, kMinimumModulus);
      r.UFzs = CheckedDiv(zsStiff, wStiff);
    }
  } else {
    plateSigj0 = sigj0(2);
    plateNoSection = noSection(plateSigpd2(plateSigj0));
    if (!plateNoSection) {
      zsPlate = std::max(RequiredModulus(psd, sm, l, c.msf, plateSigpd2(plateSigj0), kps), kMinimumModulus);
      r.UFzp = CheckedDiv(zsPlate, wPlate);
    }
    if (!stiffNoSection) {
      zsStiff = std::max(RequiredModulus(psd, sm, l, c.msf, sigpd2Stiff, kps), kMinimumModulus);
      r.UFzs = CheckedDiv(zsStiff, wStiff);
    }
  }

  // 7. Section-modulus lines; a side that no section meets names its cause
  // and keeps its usage factor at the reset value.
  const float limit = lrfd ? c.ufa : 1.0f;
  const char* fdName = lrfd ? "fyd" : "n0*fy";
  const std::string plateText =
      PointText(platePoint, "p: Sigjd = ") + FormatNumber(plateSigj0, "0.0") + " MPa" + "  UF = Zs/Wp  = ";
  if (plateNoSection) {
    shell::SetFailedLine(outcome, lines.modulusPLine, plateText,
                         shell::NoSectionCause("Sigjd", plateSigj0, fdName, fdPlate), "");
  } else {
    SetUsageLine(outcome, lines.modulusPLine, plateText,
                 Show(zsPlate, zsPlateSingle, "0.000E+0") + "/" + FormatNumber(wPlate, "0.000E+0") + " = ", r.UFzp,
                 {{"Wp", wPlate, "0.000E+0", " mm3"}}, limit, kRefLead);
  }
  const std::string stiffText =
      PointText(stiffPoint, "s: Sigxd = ") + FormatNumber(std::fabs(sigxsd), "0.0") + " MPa" + "  UF = Zs/Ws  = ";
  if (stiffNoSection) {
    shell::SetFailedLine(outcome, lines.modulusSLine, stiffText,
                         shell::NoSectionCause("Sigxd", std::fabs(sigxsd), fdName, fdStiff), "");
  } else {
    SetUsageLine(outcome, lines.modulusSLine, stiffText,
                 FormatNumber(zsStiff, "0.000E+0") + "/" + Show(wStiff, stiffPoint == 2, "0.000E+0") + " = ", r.UFzs,
                 {{"Ws", wStiff, "0.000E+0", " mm3"}}, limit, kRefLead);
  }

  // 8. The largest of the four usage factors.
  r.ufScantlingMax = r.UFzp;
  if (r.UFzs > r.ufScantlingMax) r.ufScantlingMax = r.UFzs;
  if (r.UFys > r.ufScantlingMax) r.ufScantlingMax = r.UFys;
  if (r.UFyp > r.ufScantlingMax) r.ufScantlingMax = r.UFyp;
}

}  // namespace kiravel
