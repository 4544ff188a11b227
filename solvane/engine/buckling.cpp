// The girder as a beam-column after DNV-RP-C201 ch 8, with the stiffener
// formulas of ch 7 applied to the girder: buckling lengths, torsional
// buckling (Eq 8.27, 8.30), tripping brackets (Eq 8.31), column buckling of
// the girder side and the plate side, the critical shear stresses and the
// equivalent lateral pressure p0 (Eq 8.3 to 8.5), design moments, axial
// force, resistances, the shear term u, the interaction families, the shear
// line (Ch 7.8) and the tripping line.
//
// Notation: iGe radius of gyration (Eq 8.17); fET, fT elastic and
// characteristic torsional strength; λ reduced slenderness; fk buckling
// strength ("s" girder side, "p" plate side); fep equivalent yield stress;
// τcr critical shear stresses; Q, C the factors of Eq 8.4/8.5. Forces kN
// (N/1000), moments kNm (N mm/10^6), stresses MPa, lengths mm.

#include <cmath>

#include "platform/number_format.h"
#include "platform/run_error.h"
#include "solvane/engine/girder_engine.h"
#include "solvane/engine/girder_equations.h"
#include "solvane/engine/girder_view.h"

namespace solvane {
namespace {

using platform::CheckedDiv;
using platform::CheckedPow;
using platform::CheckedSqrt;
using platform::FormatNumber;
using platform::ToSingle;

constexpr double kPi = 3.141593f;  // π as the original's 32-bit constant

double Square(double x) { return x * x; }

bool HasOutstandFlange(int16_t type) {
  return type == section::LTable || type == section::LBuiltUp || type == section::TTable ||
         type == section::TBuiltUp || type == section::BulbFlat;
}

// Elastic torsional buckling strength over a length l (Eq 8.30): a flanged
// girder from its flange, a flat bar, box or trapezoid from its web.
double ElasticTorsional(const GirderState& s, double l) {
  const GirderProfile& g = s.profile;
  const double E = s.girder.e;
  if (HasOutstandFlange(s.girder.girderType)) {
    return CheckedDiv(kPi * kPi * E * g.Iz, (g.Af + g.Aw / 3) * l * l);
  }
  const double G = E / 2.6;
  return G * (1 + 2 * Square(CheckedDiv(g.H, l))) * Square(CheckedDiv(g.tw, g.H));
}

// Characteristic torsional buckling strength from fET (Eq 8.27); a box or
// trapezoid does not buckle torsionally.
double Torsional(const GirderState& s, double fET) {
  const int16_t type = s.girder.girderType;
  if (type == section::Rhs || type == section::Trapez) return s.girder.fys;
  return TorsionalStrength(s.girder.fys, fET);
}

// Critical shear stress for an elastic value τel: 0.6 fy when λ < 1.
double CriticalShear(double fy, double tauEl) {
  const double lambda = CheckedSqrt(CheckedDiv(0.6 * fy, tauEl));
  return lambda < 1 ? 0.6 * fy : 0.6 * fy / Square(lambda);
}

}  // namespace

void SetRecommendedGirderValues(GirderCase& c, int16_t support) {
  const double lg = c.lg;
  if (support == Continuous) {
    c.lkc = lg;
    c.mcs = 12;
    c.mcf = 24;
  } else {
    c.lks = lg;
    c.msf = 8;
  }
}

void ApplyRecommendedGirderValues(GirderState& s) {
  GirderCase& c = s.girder;
  const double lg = c.lg;
  if (c.contUserValues == Recommended) {
    SetRecommendedGirderValues(c, Continuous);
    s.view->ShowText("ilkc", FormatNumber(c.lkc, "#00"));
    s.view->ShowText("imcs", FormatNumber(c.mcs, "#0.0"));
    s.view->ShowText("imcf", FormatNumber(c.mcf, "#0.0"));
  }
  if (c.snipedUserValues == Recommended) {
    SetRecommendedGirderValues(c, Sniped);
    s.view->ShowText("ilks", FormatNumber(c.lks, "#0"));
    s.view->ShowText("imsf", FormatNumber(c.msf, "#0.0"));
  }
  // The recommended length beside "Recommended values: Lk = ", whichever
  // values the continuous girder uses.
  s.view->ShowText("olk", FormatNumber(lg, "#00") + " mm");
}

void CheckGirderBuckling(GirderState& s, bool writeFamilyLines) {
  GirderCase& c = s.girder;
  const GirderProfile& g = s.profile;
  const StiffenerProfile& st = s.stiffener;
  const EffectiveWidth& w = s.width;
  const EffectiveSection& es = s.section;
  BucklingResults& b = s.buckling;
  ResultLines& l = s.lines;
  const double E = c.e, gm = c.gm, fyp = c.fyp, fys = c.fys, t = c.t, sp = c.s1, lg = c.lg;
  const bool continuous = c.supportCondition == Continuous;

  // 1. Reset.
  shell::ClearResultLines({&l.uf1gLine, &l.uf1pLine, &l.uf2gLine, &l.uf2pLine, &l.shearLine});
  l.shearNote.clear();
  b.UF1g = -2;
  b.UF1p = -2;
  b.UF2p = -2;
  b.UF2g = -2.0f;

  // 2. The recommended buckling lengths and moment factors are in the case:
  // RecalculateGirder sets them before the scantling check, which reads them too.
  b.Lk = continuous ? c.lkc : c.lks;

  // 3. Radius of gyration (Eq 8.17).
  b.iGe = CheckedSqrt(CheckedDiv(es.Ie, es.Atot));

  // 4. Elastic torsional buckling over lt (Eq 8.30).
  b.fETG = ToSingle(ElasticTorsional(s, c.lt));

  // 5. Tripping brackets (Eq 8.31). Flat bars, boxes and trapezoids have no
  // value: the line then shows " - ", never the value of an earlier girder.
  const int16_t type = c.girderType;
  if (HasOutstandFlange(type)) {
    const double beta = (type == section::TTable || type == section::TBuiltUp) ? 0.55 : 1.1;
    b.Lgt0 = beta * g.B * CheckedSqrt(CheckedDiv(E * g.Af, fys * (g.Af + g.Aw / 3)));
    l.trippingLine.valueText = FormatNumber(b.Lgt0, "#0") + " mm";
  } else {
    l.trippingLine.valueText = " - ";
  }
  l.trippingLine.text =
      "Recommended maximum distance between tripping brackets to avoid lateral torsional buckling";
  l.trippingLine.reference = "  (Eq 8.31)";

  // 6. Torsional buckling strength (Eq 8.27).
  b.fTG = Torsional(s, b.fETG);

  // 7. Column buckling, girder side.
  b.fe = CheckedDiv(kPi * kPi * E * Square(b.iGe), Square(b.Lk));
  b.lamdast = CheckedSqrt(CheckedDiv(b.fTG, b.fe));
  b.fks = b.lamdast > 0.2 ? ColumnStrength(b.fTG, b.lamdast, es.zt, b.iGe) : b.fTG;
  const float lT1 = TorsionalLength(c.lt, 0.4 * lg);
  const float lT2 = TorsionalLength(c.lt, 0.8 * lg);
  const double fT1 = Torsional(s, ElasticTorsional(s, lT1));
  const double fT2 = Torsional(s, ElasticTorsional(s, lT2));

  // 8. Column buckling, plate side. At lamdapl <= 0.2 the strength is fyp,
  // not fep, as the method gives it.
  const double Le = w.Le;
  const double fep = CheckedDiv(fyp * t * Le + fys * g.A, t * Le + g.A);
  b.lamdapl = ToSingle(CheckedSqrt(CheckedDiv(fep, b.fe)));
  b.fkp = ToSingle(b.lamdapl > 0.2f ? ColumnStrength(fep, b.lamdapl, es.zp, b.iGe) : fyp);

  // 9. Shear buckling and equivalent lateral pressure (Eq 8.3 to 8.5), per
  // plate field. A plate width between the stiffener's webs of zero or less
  // has no shear buckling strength: a run-time error.
  const double tau = std::fabs(c.tau1);
  if (w.sEff <= 0) throw platform::RunError(platform::ErrorCode::InvalidCall);
  const double stiffness = CheckedPow(CheckedDiv(t * st.Is, w.sEff), 0.75);
  const float lambdaG = ToSingle(CheckedSqrt(CheckedDiv(fyp, b.fe)));
  b.Q = FactorQ(lambdaG);
  auto fieldPressure = [&](double li, double liEff) {
    const double tauEl = CheckedDiv(18 * E, t * Square(liEff)) * stiffness;
    const double tauLp = CheckedDiv(18 * E, t * Square(c.lpp)) * stiffness;
    b.Taucrg = ToSingle(CriticalShear(fyp, tauLp));
    if (c.stiffContinuous == 0) b.Taucrg = 0;
    b.Taucrl = CriticalShear(fyp, tauEl);
    b.C = FactorC(b.Q, sp, li, tau, b.Taucrg, b.Taucrl);
    const double load = std::fabs(w.Sigxsd) + b.C * tau;
    const double area = t + st.As / sp;
    double p0 = CheckedDiv(0.4 * area * fyp, g.hw * (1 - sp / lg) * E) * Square(CheckedDiv(lg, li)) *
                load;
    const double minimum = 0.02 * area / li * load;
    if (p0 < minimum) p0 = minimum;
    return p0;
  };
  b.p0L1 = fieldPressure(c.l1, w.l1Eff);
  b.p0L2 = fieldPressure(c.l2, w.l2Eff);

  // 10. Equivalent pressure of the girder and the two pressure cases.
  b.p0 = CheckedDiv(b.p0L1 * c.l1 / 2 + b.p0L2 * c.l2 / 2, w.lmean);
  b.psdMax = c.p1 + b.p0;
  b.psdMin = ToSingle(c.p1 - b.p0);

  // 11. Design moments.
  auto moment = [&](double p, double km) {
    return std::fabs(CheckedDiv(p * w.lmean * lg * lg, km) / 1e6);
  };
  const double km2 = continuous ? static_cast<double>(c.mcf) : c.msf;
  b.M1Sdmax = moment(b.psdMax, c.mcs);
  b.M1Sdmin = moment(b.psdMin, c.mcs);
  b.M2Sdmax = moment(b.psdMax, km2);
  b.M2Sdmin = ToSingle(moment(b.psdMin, km2));

  // 12. Axial force, compression positive.
  b.NSd = continuous ? -c.sigy1 * (w.lmean * t + g.Acopy) / 1000 : -c.sigy1 * w.lmean * t / 1000;

  // 13. Resistances. Ms2Rd is taken with Weg1, as the method gives it.
  b.NksRd2 = es.Ae * b.fks / gm / 1000;
  b.NkpRd2 = es.Ae * b.fkp / gm / 1000;
  b.NksRd1 = es.AeShear * b.fks / gm / 1000;
  // AeShear and fkp are both 32-bit: their product is taken in double, as every
  // intermediate of the method is.
  b.NkpRd1 = static_cast<double>(es.AeShear) * b.fkp / gm / 1000;
  b.NRd2 = (fys * (g.A + es.Ae - es.Atot) + fyp * t * Le) / gm / 1000;
  b.NRd1 = ToSingle((fys * (g.A + es.AeShear - es.Atot) + fyp * t * Le) / gm / 1000);
  b.Ne = CheckedDiv(kPi * kPi * E * es.Atot, Square(CheckedDiv(b.Lk, b.iGe))) / 1000;
  b.Ms1Rd = es.Weg1 * fT1 / gm / 1e6;
  b.Ms2Rd = es.Weg1 * fT2 / gm / 1e6;
  b.Mst1Rd = es.Weg1 * fys / gm / 1e6;
  b.Mst2Rd = ToSingle(es.Weg2 * fys / gm / 1e6);
  b.Mp1Rd = es.Wep1 * fyp / gm / 1e6;
  b.Mp2Rd = ToSingle(es.Wep2 * fyp / gm / 1e6);

  // 14. Shear term (read only by the batch output).
  const float Ip = ToSingle(t * t * t * sp / 10.9);
  const double tauCrs = CheckedDiv(36 * E, sp * t * Square(w.lmean)) * CheckedPow(Ip * Square(st.Is) * st.Is, 0.25);
  float tauRd = ToSingle(fyp / std::sqrt(3.0) / gm);
  if (tauRd > b.Taucrl / gm) tauRd = ToSingle(b.Taucrl / gm);
  if (tauRd > tauCrs / gm) tauRd = ToSingle(tauCrs / gm);
  b.u = tau > b.Taucrl / gm ? 0.0f : ToSingle(Square(CheckedDiv(tau, tauRd)));

  // 15. Interaction families; the governing one runs last and writes the
  // lines (the first runs' lines would be overwritten by it).
  double rP = 0, rG = 0;
  if (continuous) {
    if (b.psdMax > 0) rP = CheckGirderContinuousPlateSide(s, false);
    if (b.psdMin < 0) rG = CheckGirderContinuousGirderSide(s, false);
    if (rP > rG) {
      CheckGirderContinuousPlateSide(s, writeFamilyLines);
    } else {
      CheckGirderContinuousGirderSide(s, writeFamilyLines);
    }
  } else {
    if (b.psdMax > 0) rP = CheckGirderSnipedPlateSide(s, false);
    if (b.psdMin < 0) rG = CheckGirderSnipedGirderSide(s, false);
    if (rP > rG) {
      CheckGirderSnipedPlateSide(s, writeFamilyLines);
    } else {
      CheckGirderSnipedGirderSide(s, writeFamilyLines);
    }
  }

  // 16. Shear line (Ch 7.8).
  if (b.UFlv != 0) {
    const double k = c.considerShear == 0 ? 0.5 : 1;
    shell::SetUsageLine(s.run.lastCalculation, l.shearLine, "Shear control  Vsd/Vrd = ",
                        FormatNumber(b.Vsd, "0.0") + "/" + FormatNumber(b.Vrd, "0.0") + " = ", b.UFlv,
                        {{"Vrd", b.Vrd, "0.0", " kN"}}, k * c.ufa, shell::kRefLeadWide, "  (Ch 7.8)");
  }
  // 17. The note of the web reduced for shear.
  if (b.UFlv > 0.5f && c.considerShear == 1 && continuous) {
    l.shearNote = " (Webarea reduced by " + FormatNumber(b.webReduction, "0.0") + " %)";
  }
  // 18. Only point 2: no shear line, and UFlv becomes 0 as the method gives
  // it (the batch output then reads 0 for the web's shear).
  if (c.onlyPoint2 != 0) {
    l.shearLine.text.clear();
    b.UFlv = 0;
  }
  // 19.
  s.view->SetEnabled("shear_chbox", b.UFlv > 0.5f);
}

}  // namespace solvane
