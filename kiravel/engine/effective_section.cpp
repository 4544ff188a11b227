// Section of the stiffener with its effective plate (DNV-RP-C201 ch 7.5 to
// 7.8, Eq 7.68 to 7.73), its yield section, the shear of its web, the
// proportion checks of sec 9 (Eq 9.1, 9.2) and the data of its section figure.
//
// Notation: heights z from the plate's mid-plane towards the stiffener; ez the
// stiffener's centroid above its plate-side edge; zp/zt the neutral axis to the
// plate/stiffener top; We* section moduli (p plate side, s stiffener side,
// 1 support, 2 field); eps = ε = sqrt(235/fys). Lengths mm, areas mm2, moduli
// mm3, inertias mm4, forces kN, stresses MPa; zstar in m.

#include <cmath>
#include <string>

#include "kiravel/engine/panel_engine.h"
#include "platform/number_format.h"
#include "platform/run_error.h"
#include "section/profile_outline.h"

namespace kiravel {
namespace {

using platform::CheckedDiv;
using platform::CheckedSqrt;
using platform::ToSingle;

// Outline of the section figure (the layout is shared with the girder
// program's figure).
void SetSectionFigure(PanelState& s) {
  StiffenerProfile& st = s.stiffener;
  if (s.panel.stiffenerType == section::LTable) st.r = 2 * st.tw;
  const section::OutlineDims dims{st.H, st.B, st.tw, st.tf, st.a, st.c, st.r};
  section::SetProfileOutline(s.outline, s.panel.stiffenerType, dims, s.panel.t, s.width.se,
                             s.section.zp);
}

// Proportion checks of web (Eq 9.2) and flange (Eq 9.1); the texts state the
// values only, the reader shows the comparison.
void SetProportionChecks(PanelState& s) {
  const StiffenerProfile& st = s.stiffener;
  ProportionChecks& pc = s.proportions;
  const int16_t type = s.panel.stiffenerType;
  const double eps = CheckedSqrt(CheckedDiv(235.0, s.panel.fys));

  pc.webCheckText = " ";
  pc.flangeCheckText = " ";

  if (type != section::FlatbarTable && type != section::FlatbarBuiltUp) {
    pc.webCheckValue = st.hw;
    pc.webCheckLimit = 42 * st.tw * eps;
    pc.webCheckText = "Web: hw = " + platform::FormatNumber(pc.webCheckValue, "0.0") + " <= " +
                      platform::FormatNumber(pc.webCheckLimit, "0.0");
  }

  double outstand;
  double limit;
  switch (type) {
    case section::LTable:
      outstand = st.B - st.tw;
      limit = 15 * st.tf * eps;
      break;
    case section::LBuiltUp:
      outstand = st.B - st.tw;
      limit = 14 * st.tf * eps;
      break;
    case section::TTable:
    case section::TBuiltUp:
    case section::IBuiltUp:
      outstand = (st.B - st.tw) / 2;
      limit = 14 * st.tf * eps;
      break;
    default:
      return;
  }
  pc.flangeCheckValue = outstand;
  pc.flangeCheckLimit = ToSingle(limit);
  pc.flangeCheckText = "Flange: c = " + platform::FormatNumber(pc.flangeCheckValue, "0.0") + " <= " +
                       platform::FormatNumber(pc.flangeCheckLimit, "0.0");
}

}  // namespace

void ComputeStiffenerEffectiveSection(PanelState& s) {
  const PanelCase& p = s.panel;
  const StiffenerProfile& st = s.stiffener;
  EffectiveSection& es = s.section;
  YieldSection& ys = s.yield;
  BucklingResults& r = s.buckling;
  const double t = p.t;
  const double H = st.H;
  const double As = st.As;
  const double ez = st.centroid;
  const double arm0 = ez + t / 2;  // stiffener centroid above the plate's mid-plane

  // Yield section, plate width leYield.
  {
    const double b = ys.leYield;
    const double zna = CheckedDiv(As * arm0, As + t * b);
    const double ztY = H + t / 2 - zna;
    const double arm = arm0 - zna;
    ys.IyYield = st.Iy + b * t * t * t / 12 + As * arm * arm + b * t * zna * zna;
    ys.WypField = CheckedDiv(ys.IyYield, zna);
    ys.WysField = ToSingle(CheckedDiv(ys.IyYield, ztY));
    ys.WypYield = ys.WypField;
    ys.WysYield = ys.WysField;
  }

  // Effective section, plate width se.
  const double se = s.width.se;
  es.Ae = As + t * se;
  es.zp = CheckedDiv(As * arm0, es.Ae);

  // Start of z* and the range of its scan.
  if (p.supportCondition == Continuous) {
    r.zstar = 0;
    r.zpInt = std::floor(es.zp);
    r.ztInt = platform::ToInt16(std::floor(H + t / 2 - es.zp));
  } else {
    r.zstar = ToSingle(es.zp / 1000);
  }

  es.zt = H + t / 2 - es.zp;
  const double arm = arm0 - es.zp;
  es.Ie = st.Iy + se * t * t * t / 12 + As * arm * arm + t * se * es.zp * es.zp;
  es.ieff = CheckedSqrt(CheckedDiv(es.Ie, es.Ae));  // Eq 7.73
  es.Wep2 = CheckedDiv(es.Ie, es.zp);
  es.Wes2 = CheckedDiv(es.Ie, es.zt);
  es.Wep1 = es.Wep2;
  es.Wes1 = es.Wes2;
  es.AeShear = ToSingle(es.Ae);

  // Shear of the web (Ch 7.8).
  r.Vrd = ToSingle(CheckedDiv(CheckedDiv(p.fys * st.Aw, std::sqrt(3.0)), p.gm) / 1000);
  r.Vsd = std::fabs(p.p1 * r.smean * p.l / 2 / 1000);
  r.UFv = CheckedDiv(r.Vsd, r.Vrd);
  const double nw = p.stiffenerType == section::Trapez ? 2 : 1;
  es.AsShear = As;

  // Web reduced for shear at the support of a continuous stiffener.
  double rho = 0;
  if (r.UFv > 0.5 && p.considerShear == 1 && p.supportCondition == Continuous) {
    if (r.UFv <= 1) {
      const double k = 2 * r.Vsd / r.Vrd - 1;
      rho = k * k;
    } else {
      rho = 1;
    }
    const double hw = st.hw;
    const double dW = rho * nw * st.tw * hw * hw / 6;
    const double dA = rho * nw * st.tw * hw;
    es.Wep1 -= dW;
    es.Wes1 -= dW;
    ys.WypYield -= dW;
    ys.WysYield -= dW;
    es.AeShear = ToSingle(es.AeShear - dA);
    es.AsShear -= dA;
  }
  es.webReduction = ToSingle(100 * rho);

  SetProportionChecks(s);
  SetSectionFigure(s);
}

}  // namespace kiravel
