// Scantling checks of the plating: yield (von Mises) at the corner points A-D,
// resistance of the plate fields to lateral pressure (DNV-RP-C201 ch 5,
// Eq 5.1-5.3) and the plate thickness requirement of DNV-OS-C101 sec 5 (LRFD)
// or DNV-OS-C201 sec 6 (WSD).
//
// Symbols: sigx, sigy, tau stresses (MPa, compression negative), sigj the von
// Mises stress, fy = fyp, fyd = fyp/gm, p = psd (MPa), b the free width of a
// plate field and s its spacing (mm). Points A (sigx1, sigy1) and C (sigx1,
// sigy3) lie on plate field PL1, B (sigx2, sigy1) and D (sigx2, sigy3) on PL2.

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "kiravel/engine/panel_engine.h"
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

// Messages of a lateral-pressure root that is not real, per plate field.
struct LateralField {
  const char* eq52Error;
  const char* eq53Error;
};

constexpr std::array<LateralField, 2> kLateralFields{{
    {"Error:  Neg root for plate 1 , ref eq 5.2 ", "Error:  Neg root for plate 1 , ref eq 5.3 "},
    {"Error:  Neg root for plate 2 , ref eq 5.2 ", "Error:  Neg root for plate 2 , ref eq 5.3 "},
}};

// A value that the check holds as a 32-bit float is shown from its own digits.
std::string Show(double value, bool single, std::string_view pattern) {
  return single ? FormatNumber(static_cast<float>(value), pattern) : FormatNumber(value, pattern);
}

// Plate fixation parameter kpp: clamped edges 1.0, simply supported 0.5.
float PlateFixationFactor(float plateFixation) { return plateFixation != 0 ? 0.5f : 1.0f; }

// Required thickness at one point, DNV-OS-C101 Eq 5.1 / DNV-OS-C201 Eq 6.1:
// t = 15.8 ka s sqrt(psd) / sqrt(sigpd1 kpp), s in m and psd in kN/m2. Where
// the equivalent stress equals f exactly, sigpd1 is 0 and the requirement has
// no value: a named cause.
double RequiredThickness(double f, double sigj, double s, double l, double p, float kpp, char point) {
  double sigpd1 = 1.3 * (f - sigj);
  if (sigpd1 == 0) {
    throw platform::NamedCause(platform::ErrorCode::DivisionByZero,
                               std::string("point ") + point + ": the equivalent stress Sigj = " +
                                   platform::FormatCauseValue(sigj, "0.0") + " MPa equals f = " +
                                   platform::FormatCauseValue(f, "0.0") +
                                   " MPa, no required thickness");
  }
  if (sigpd1 > f) {
    sigpd1 = f;
  } else if (sigpd1 < 0) {
    sigpd1 = 0.001;
  }
  const double root = 1.1 - 0.25 * CheckedDiv(s, l);
  double ka = root * root;
  if (ka > 1.0) {
    ka = 1.0;
  } else if (ka < 0.72) {
    ka = 0.72;
  }
  return CheckedDiv(15.8 * ka * (0.001 * s) * CheckedSqrt(1000 * std::fabs(p)),
                    CheckedSqrt(sigpd1 * kpp));
}

}  // namespace

void CheckPlateScantling(PanelState& s) {
  PanelCase& c = s.panel;
  ScantlingResults& r = s.scantling;
  ResultLines& lines = s.lines;
  const bool lrfd = c.safetyFormat == Lrfd;

  // 1. Reset.
  ClearResultLines({&lines.plateYieldLine, &lines.plateLateralLine, &lines.plateThicknessLine});
  lines.thicknessNote.clear();
  r.UFpyield = 0;
  r.UFplat = 0;
  r.UFlat1 = 0;
  r.UFlat2 = 0;
  r.UFt = 0;

  const float fyd = ToSingle(CheckedDiv(c.fyp, c.gm));
  const double tau = c.tau1;

  // 2. Plate yield at the four points; D is held in single precision.
  const std::array<char, 4> letter{'A', 'B', 'C', 'D'};
  const std::array<double, 4> spacing{c.s1, c.s2, c.s1, c.s2};
  std::array<double, 4> sigj{};
  sigj[0] = VonMises(c.sigx1, c.sigy1, tau);
  sigj[1] = VonMises(c.sigx2, c.sigy1, tau);
  sigj[2] = VonMises(c.sigx1, c.sigy3, tau);
  sigj[3] = ToSingle(VonMises(c.sigx2, c.sigy3, tau));
  int gov = 0;
  for (int i = 1; i < 4; ++i) {
    if (sigj[i] > sigj[gov]) gov = i;
  }
  r.UFpyield = CheckedDiv(sigj[gov], fyd);
  if (r.UFpyield != 0) {
    std::string text = "Yield, max in point: ";
    text += letter[gov];
    text += ":  ";
    text += lrfd ? "UF = Sigjd/fyd = " : "UF = Sigj/fy = ";
    const std::string value =
        Show(sigj[gov], gov == 3, "0.0") + "/" + FormatNumber(fyd, "0.0") + " = ";
    SetUsageLine(s.run.lastCalculation, lines.plateYieldLine, text, value, r.UFpyield,
                 {{lrfd ? "fyd" : "fy", fyd, "0.0", " MPa"}}, c.ufa, kRefLead);
  }

  // 3. Lateral pressure on PL1 and PL2 (Eq 5.1-5.3).
  if (c.p1 != 0) {
    const BucklingResults& b = s.buckling;
    const std::array<double, 2> sigxField{b.SigxAbsMax1, b.SigxAbsMax2};
    const std::array<double, 2> width{s.width.s1Eff, s.width.s2Eff};
    const double sigy = b.SigyAbsMax;
    const double fy = c.fyp;
    const float pressureFactor = ToSingle(CheckedDiv(4.0 * c.fyp, c.gm));
    // A factor whose root is not real keeps its previous value (0 for PL1,
    // PL1's value for PL2); the message in calcError marks the result invalid.
    double psi52 = 0;
    double psi53 = 0;
    std::array<double, 2> pRd{};
    std::array<double, 2> uf{};
    for (int k = 0; k < 2; ++k) {
      const float sigjp = ToSingle(VonMises(sigxField[k], sigy, tau));
      const double ratio = CheckedDiv(sigjp, fy);
      const double cFactor = 1 - ratio * ratio;
      const double rx = CheckedDiv(sigxField[k], fy);
      const double rt = CheckedDiv(tau, fy);
      const double ax = 0.75 * rx * rx + 3 * rt * rt;
      if (ax < 1) {
        psi52 = CheckedDiv(cFactor, CheckedSqrt(1 - ax));
      } else {
        s.run.calcError = kLateralFields[k].eq52Error;
      }
      const double ry = CheckedDiv(sigy, fy);
      const float ay = ToSingle(0.75 * ry * ry + 3 * rt * rt);
      if (1 > ay) {
        psi53 = CheckedDiv(cFactor, ToSingle(CheckedSqrt(1 - ay)));
      } else {
        s.run.calcError = kLateralFields[k].eq53Error;
      }
      const double bl = CheckedDiv(width[k], c.l);
      const double tb = CheckedDiv(c.t, width[k]);
      pRd[k] = (psi52 + bl * bl * psi53) * (tb * tb) * pressureFactor;
      if (k == 1) pRd[k] = ToSingle(pRd[k]);
      uf[k] = std::fabs(CheckedDiv(c.p1, pRd[k]));
      (k == 0 ? r.UFlat1 : r.UFlat2) = uf[k];
    }
    const int shown = r.UFlat2 > r.UFlat1 ? 1 : 0;
    std::string text = shown == 1 ? "Lateral: PL2 - UF = " : "Lateral: PL1 - UF = ";
    text += lrfd ? "p/pRd = " : "p/pR = ";
    const std::string value =
        FormatNumber(c.p1, "0.000") + "/" + Show(pRd[shown], shown == 1, "0.000") + " = ";
    // Both fields count in UFplat: each pRd is a capacity of the check.
    SetUsageLine(s.run.lastCalculation, lines.plateLateralLine, text, value, uf[shown],
                 {{lrfd ? "pRd (PL1)" : "pR (PL1)", pRd[0], "0.000", " MPa"},
                  {lrfd ? "pRd (PL2)" : "pR (PL2)", pRd[1], "0.000", " MPa"}},
                 c.ufa, kRefLead);
    r.UFplat = r.UFlat1 > r.UFlat2 ? r.UFlat1 : r.UFlat2;
  }

  // 4. Plate fixation.
  c.kpp = PlateFixationFactor(c.plateFixation);

  // 5. Plate thickness requirement; D is held in single precision.
  const float f = lrfd ? fyd : ToSingle(static_cast<double>(c.ufa) * c.fyp);
  std::array<double, 4> tReq{};
  for (int i = 0; i < 4; ++i) {
    tReq[i] = RequiredThickness(f, sigj[i], spacing[i], c.l, c.p1, c.kpp, letter[static_cast<size_t>(i)]);
  }
  tReq[3] = ToSingle(tReq[3]);
  int tGov = 0;
  for (int i = 1; i < 4; ++i) {
    if (tReq[i] > tReq[tGov]) tGov = i;
  }
  double tmin = tReq[tGov];
  if (c.p1 == 0) {
    // Minimum thickness of primary structure.
    tmin = lrfd ? CheckedDiv(100.1, CheckedSqrt(fyd)) : CheckedDiv(107.1, CheckedSqrt(c.fyp));
  }
  r.UFt = ToSingle(CheckedDiv(tmin, c.t));
  r.UFtCopy = r.UFt;
  lines.thicknessNote = "  Check in points A-D (see figure)";

  std::string text;
  if (c.p1 != 0) {
    text = "Point: ";
    text += letter[tGov];
    text += lrfd ? ":  Sigjd = " : ":  Sigj = ";
    text += Show(sigj[tGov], tGov == 3, "0.0") + " MPa  " + "UF = tmin/t = ";
  } else {
    text = "Primary structure: UF = tmin/t = ";
  }
  const bool singleTmin = c.p1 != 0 && tGov == 3;
  const std::string value =
      Show(tmin, singleTmin, "0.00") + "/" + FormatNumber(c.t, "0.00") + " = ";
  SetUsageLine(s.run.lastCalculation, lines.plateThicknessLine, text, value, r.UFt, {{"t", c.t, "0.00", " mm"}},
               lrfd ? c.ufa : 1.0f, kRefLead);
}

}  // namespace kiravel
