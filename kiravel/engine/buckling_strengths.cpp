// Torsional and column buckling strengths of the stiffener, DNV-RP-C201
// ch 7.5 (Eq 7.23, 7.24, 7.27 to 7.38). See buckling_strengths.h for what it
// reads and when it runs.

#include "kiravel/engine/buckling_strengths.h"

#include "kiravel/engine/panel_engine.h"
#include "platform/run_error.h"

namespace kiravel {
namespace {

using platform::CheckedDiv;
using platform::CheckedSqrt;
using platform::ToSingle;

// π is the 32-bit float 3.141593, squared in double precision.
constexpr double kPi = static_cast<double>(3.141593f);
constexpr double kPi2 = kPi * kPi;

bool HasTorsionalCheck(int16_t type) { return type != section::Rhs && type != section::Trapez; }

}  // namespace

double fk(double fr, double lamda, double mu) {
  const double lam2 = lamda * lamda;
  const double k = 1 + mu + lam2;
  return CheckedDiv(fr * (k - CheckedSqrt(k * k - 4 * lam2)), 2 * lam2);
}

double fET(const PanelState& s, double lT) {
  const StiffenerProfile& st = s.stiffener;
  const double E = s.panel.e;
  const double G = E / 2.6;
  const double beta = s.buckling.Beta;
  switch (s.panel.stiffenerType) {
    case section::FlatbarTable:
    case section::FlatbarBuiltUp: {  // Eq 7.34
      const double twH = CheckedDiv(st.tw, st.H);
      const double HlT = CheckedDiv(st.H, lT);
      return G * twH * twH * (beta + 2 * HlT * HlT);
    }
    case section::Rhs:
    case section::Trapez:
      return 0;
    default: {  // angles, tees, bulb flat (Eq 7.31, 7.32); the I with both flanges off its web
      const double hw = s.panel.stiffenerType == section::IBuiltUp ? st.H - 2 * st.tf : st.H - st.tf;
      const double twHw = CheckedDiv(st.tw, hw);
      const double tfTw = CheckedDiv(st.tf, st.tw);
      const double restraint =
          CheckedDiv(beta * G * twHw * twHw * (st.Aw + st.Af * tfTw * tfTw), st.Aw + 3 * st.Af);
      return restraint + CheckedDiv(kPi2 * E * st.Iz, (st.Aw / 3 + st.Af) * lT * lT);
    }
  }
}

double fT(const PanelState& s, double lT) {
  const double fys = s.panel.fys;
  if (!HasTorsionalCheck(s.panel.stiffenerType)) return fys;
  const double lamT = CheckedSqrt(CheckedDiv(fys, fET(s, lT)));
  const double mu = 0.35 * (lamT - 0.6);
  return lamT > 0.6 ? fk(fys, lamT, mu) : fys;
}

void ComputeStiffenerBucklingStrengths(PanelState& s) {
  const PanelCase& p = s.panel;
  const StiffenerProfile& st = s.stiffener;
  const EffectiveSection& es = s.section;
  BucklingResults& r = s.buckling;
  const double E = p.e;
  const double t = p.t;

  // Eq 7.38, plates 1 + 2.
  r.eta12 = (r.eta1 + r.eta2) / 2;
  if (r.eta12 > 1) r.eta12 = 1;

  // Torsional restraint by the plate, Eq 7.36 and 7.35.
  const bool flatBar = p.stiffenerType == section::FlatbarTable || p.stiffenerType == section::FlatbarBuiltUp;
  const double tfC = flatBar ? 0.0 : st.tf;
  if (r.eta12 < 1) {
    const double ttw = CheckedDiv(t, st.tw);
    r.Ctors = CheckedDiv(st.H - tfC, r.smean) * ttw * ttw * ttw * CheckedSqrt(1 - r.eta12);
  } else {
    r.Ctors = 0;
  }
  r.Beta = CheckedDiv(3 * r.Ctors + 0.2, r.Ctors + 0.2);

  // Elastic column buckling strength, Eq 7.24.
  r.fe = CheckedDiv(kPi2 * E * es.ieff * es.ieff, r.Lk * r.Lk);

  // Torsional buckling at Lt.
  const double lt = p.lt;
  r.fT = fT(s, lt);
  r.fET = ToSingle(fET(s, lt));

  // Stiffener side, Eq 7.23.
  r.lamdast = CheckedSqrt(CheckedDiv(r.fT, r.fe));
  const double muS = (0.34 + 0.08 * CheckedDiv(es.zt, es.ieff)) * (r.lamdast - 0.2);
  r.fks = r.lamdast > 0.2 ? fk(r.fT, r.lamdast, muS) : r.fT;

  // Torsional lengths limited to 0.4 l (support) and 0.8 l (field).
  const float lT1 = ToSingle(lt < 0.4 * p.l ? lt : 0.4 * p.l);
  const float lT2 = ToSingle(lt < 0.8 * p.l ? lt : 0.8 * p.l);
  r.fT1 = fT(s, lT1);
  r.fT2 = fT(s, lT2);

  // Plate side, Eq 7.23 with the yield strength of stiffener and plate.
  const double set = s.width.se * t;
  const float fyEff = ToSingle(CheckedDiv(st.As * p.fys + set * p.fyp, st.As + set));
  r.lamdapl = ToSingle(CheckedSqrt(CheckedDiv(fyEff, r.fe)));
  const double muP = (r.lamdapl - 0.2) * (0.34 + 0.08 * CheckedDiv(es.zp, es.ieff));
  r.fkp = r.lamdapl > 0.2f ? fk(fyEff, r.lamdapl, muP) : static_cast<double>(p.fyp);
}

}  // namespace kiravel
