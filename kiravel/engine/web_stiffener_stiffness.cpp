// Stiffness of a sniped stiffener taken as a web stiffener (DNV-RP-C201 sec 9):
// its moment of inertia with the full plate width, Is, must reach IsR of
// Eq 9.3 (transverse web stiffener) or Eq 9.4 (longitudinal web stiffener).
//
// Symbols: s = smean (mm), l span (mm), tw web thickness (mm), As stiffener
// area (mm2), fy = fys and E (MPa); moments of inertia in mm4.

#include "kiravel/engine/panel_engine.h"
#include "shell/result_text.h"
#include "platform/number_format.h"
#include "platform/run_error.h"

namespace kiravel {
namespace {

using platform::CheckedDiv;

// Moment of inertia of the stiffener with the plate width s about their common
// neutral axis; the neutral axis above the plate's mid-plane is held in single
// precision, as the plate buckling check holds it.
double FullWidthInertia(double iy, double as, double ez, double t, double s) {
  const float zna = platform::ToSingle(CheckedDiv(as * (ez + t / 2), as + s * t));
  const double arm = ez + t / 2 - zna;
  return iy + s * t * t * t / 12 + as * arm * arm + s * t * zna * zna;
}

// Required moment of inertia of a transverse web stiffener, Eq 9.3.
double TransverseRequiredInertia(double l, double s, double tw, double fy, double e) {
  return CheckedDiv(0.3 * l * s * s * tw * (2.5 * CheckedDiv(l, s) - 2 * CheckedDiv(s, l)) * fy, e);
}

// Required moment of inertia of a longitudinal web stiffener, Eq 9.4.
double LongitudinalRequiredInertia(double l, double s, double tw, double as, double fy, double e) {
  return CheckedDiv(0.25 * l * l * (as + s * tw) * fy, e);
}

}  // namespace

void CheckWebStiffenerStiffness(PanelState& s) {
  const PanelCase& c = s.panel;
  const StiffenerProfile& p = s.stiffener;
  ResultLine& line = s.lines.stiffnessLine;
  line.Clear();

  const double sm = s.buckling.smean;
  const double is = FullWidthInertia(p.Iy, p.As, p.centroid, c.t, sm);

  // Any direction other than transverse is taken as longitudinal.
  const bool transverse = c.webStiffenerDirection == Transverse;
  const float isr =
      platform::ToSingle(transverse ? TransverseRequiredInertia(c.l, sm, p.tw, c.fys, c.e)
                                    : LongitudinalRequiredInertia(c.l, sm, p.tw, p.As, c.fys, c.e));
  const float uf = platform::ToSingle(CheckedDiv(isr, is));

  // The usage factor and ufa are 32-bit floats: shown from their own digits.
  const char* clause = transverse ? "  (Eq 9.3)" : "  (Eq 9.4)";
  SetUsageLine(s.run.lastCalculation, line, "IsR/Is = ",
               platform::FormatNumber(isr, "0.000E+0") + "/" + platform::FormatNumber(is, "0.000E+0") + " = ", uf,
               {{"Is", is, "0.000E+0", " mm4"}}, c.ufa, kRefLead, clause);
}

}  // namespace kiravel
