// Design stresses of the panel (DNV-RP-C201 ch 5 and 7.2).
//
// Notation: sigx1/sigx2 are the longitudinal stresses SigxA/SigxB at the outer
// edges of the plate fields PL1/PL2, sigy1/sigy3 the transverse stresses
// SigyA/SigyC at the ends of the span. MPa, compression negative; mm.

#include <cmath>

#include "kiravel/engine/panel_engine.h"
#include "platform/run_error.h"

namespace kiravel {
namespace {

// Design transverse stress of a plate field of width b whose stress varies
// linearly along the span l between the end values sigyA and sigyC: the stress
// at the distance h = min(b/2, l/4) from the more compressive end, but at
// least three quarters of that end value in compression; the mean of the two
// when both ends are in tension.
double VaryingTransverseStress(double b, double l, double sigyA, double sigyC) {
  float h = platform::ToSingle(0.5 * b);
  if (h > 0.25 * l) h = platform::ToSingle(0.25 * l);

  double result;
  if (sigyA == sigyC) {
    result = sigyA;
  } else {
    const double sigE = sigyA < sigyC ? sigyA : sigyC;
    const double sigO = sigyA < sigyC ? sigyC : sigyA;
    const float v = platform::ToSingle(sigE + platform::CheckedDiv((sigO - sigE) * h, l));
    result = v > 0.75 * sigE ? 0.75 * sigE : static_cast<double>(v);
  }
  if (sigyA > 0 && sigyC > 0) result = platform::Mean(sigyA, sigyC);
  return result;
}

}  // namespace

void ComputePanelDesignStresses(PanelState& s) {
  const PanelCase& p = s.panel;
  BucklingResults& r = s.buckling;
  const double sigy1 = p.sigy1;
  const double sigy3 = p.sigy3;
  const double sigx2 = p.sigx2;

  s.panel.s1s2 = p.s1 + p.s2;
  r.smean = platform::Mean(p.s1, p.s2);

  if (sigy1 > 0 && sigy3 > 0) {
    r.SigyEndGov = sigy1 > sigy3 ? sigy1 : sigy3;
    r.SigyEndOther = platform::ToSingle(sigy1 > sigy3 ? sigy3 : sigy1);
  } else {
    r.SigyEndGov = sigy1 < sigy3 ? sigy1 : sigy3;
    r.SigyEndOther = platform::ToSingle(sigy1 < sigy3 ? sigy3 : sigy1);
  }

  r.Sigxsd = p.sigx1 - platform::CheckedDiv(p.s1 * (p.sigx1 - sigx2), p.s1 + p.s2);

  r.SigxAbsMax1 = std::fabs(p.sigx1) > std::fabs(r.Sigxsd) ? p.sigx1 : r.Sigxsd;
  r.SigxAbsMax2 = std::fabs(sigx2) > std::fabs(r.Sigxsd) ? sigx2 : r.Sigxsd;
  r.SigyAbsMax = platform::ToSingle(std::fabs(sigy1) > std::fabs(sigy3) ? sigy1 : sigy3);

  r.Sigxsd1 = p.sigx1 < r.Sigxsd ? p.sigx1 : r.Sigxsd;
  r.Sigysd1 = VaryingTransverseStress(p.s1, p.l, sigy1, sigy3);
  r.Sigxsd2 = platform::ToSingle(sigx2 < r.Sigxsd ? sigx2 : r.Sigxsd);
  r.Sigysd2 = platform::ToSingle(VaryingTransverseStress(p.s2, p.l, sigy1, sigy3));
}

}  // namespace kiravel
