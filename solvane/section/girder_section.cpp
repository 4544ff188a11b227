// The girder with its effective plate flange (DNV-RP-C201 ch 8), its classes
// and class-4 reductions (EN 1993-1-1 Table 5.2 and 4.1), and the shear of
// its web (Ch 7.8).
//
// Notation: A, zc, Iy the girder alone; w a plate-strip width, t the plate
// thickness; zp and zt the elastic neutral axis above the plate's mid-plane
// and from it to the girder top; zpl the plastic neutral axis from the plate's
// outer face; eps = ε = sqrt(235/fys); bc the compressed depth of a class-4
// web, ψ its stress ratio, ρ its reduction factor; We* section moduli (p at
// the plate, g at the girder top; 1 support, 2 field).

#include "solvane/section/girder_section.h"

#include <cmath>

#include "platform/number_format.h"
#include "platform/run_error.h"

namespace solvane {
namespace {

using platform::CheckedDiv;
using platform::CheckedSqrt;
using platform::ToSingle;

double Square(double x) { return x * x; }
double Cube(double x) { return x * x * x; }

// The girder with a plate strip of width w.
struct StripSection {
  double At, zp, zt, I;
};

StripSection WithStrip(const GirderProfile& g, double t, double w) {
  StripSection s{};
  s.At = g.A + w * t;
  s.zp = CheckedDiv(g.A * (g.centroid + t / 2), s.At);
  s.zt = (g.H + t / 2) - s.zp;
  s.I = w * Cube(t) / 12 + g.Iy + g.A * Square(g.centroid + t / 2 - s.zp) + w * t * s.zp * s.zp;
  return s;
}

// Buckling factor kσ of the compressed part of a web for the stress ratio ψ
// (EN 1993-1-5 Table 4.1).
double BucklingFactor(double psi) {
  if (psi > 0) return 8.2 / (1.05 + psi);
  if (psi < -1) return 5.98 * Square(1 - psi);
  return 7.81 - 6.29 * psi + 9.78 * psi * psi;
}

}  // namespace

ReducedWebSection ComputeReducedWebSection(const GirderProfile& g, double Bf, double tf, double t,
                                           double LeBending, double Atot, double eps, double bc,
                                           double psi, bool compressedAtTop) {
  ReducedWebSection r;
  const double hw = g.hw, tw = g.tw, H = g.H;
  r.ksigma = BucklingFactor(psi);
  r.lambdaP = CheckedDiv(g.hwtw, 28.4 * eps * CheckedSqrt(r.ksigma));
  r.rho = r.lambdaP <= 0.673 ? 1 : CheckedDiv(r.lambdaP - 0.055 * (3 + psi), r.lambdaP * r.lambdaP);
  const double beff = r.rho * bc;
  const double be1 = 0.4 * beff;
  const double be2 = 0.6 * beff;
  const double ht = hw - bc;
  const double hole = (1 - r.rho) * bc;
  const double Ared = Atot - hole * tw;
  const double yh = compressedAtTop ? (hw - be1) + t / 2 - hole / 2 : be1 + t / 2 + hole / 2;
  const double S = Bf * tf * (H + t / 2 - tf / 2) + hw * tw * (hw / 2 + t / 2) - hole * tw * yh;
  r.z = CheckedDiv(S, Ared);
  const double z = r.z;
  const double y1 = compressedAtTop ? hw + t / 2 - be1 / 2 : t / 2 + be1 / 2;
  const double y2 = compressedAtTop ? (ht + be2) / 2 + t / 2 : be1 + hole + (ht + be2) / 2 + t / 2;
  r.Ired = (Bf * Cube(tf) + tw * Cube(be1) + tw * Cube(ht + be2)) / 12 + LeBending * Cube(t) / 12 +
           LeBending * t * z * z + Bf * tf * Square(hw + t / 2 + tf / 2 - z) +
           be1 * tw * Square(y1 - z) + (ht + be2) * tw * Square(y2 - z);
  const float zTop = ToSingle((H + t / 2) - z);
  r.Wep = CheckedDiv(r.Ired, z);
  r.Weg = CheckedDiv(r.Ired, zTop);
  return r;
}

void ComputeGirderSection(const GirderSectionInput& in, GirderProfile& g, EffectiveSection& es,
                          YieldSection& ys, SectionClasses& classes, WebShear& shear,
                          GirderOutline& outline) {
  CheckGirderType(in.girderType);
  const double t = in.t;
  const double eps = CheckedSqrt(CheckedDiv(235.0, in.fys));
  const bool continuous = in.supportCondition == 0;

  // 1. Yield section, width leYield.
  {
    const StripSection s = WithStrip(g, t, in.leYield);
    es.Atot = s.At;
    ys.AeYield = s.At;
    es.zp = s.zp;
    es.zt = s.zt;
    ys.IyYield = s.I;
    ys.WypField = CheckedDiv(s.I, s.zp);
    ys.WygField = ToSingle(CheckedDiv(s.I, s.zt));
    ys.WypYield = ys.WypField;
    ys.WygYield = ys.WygField;
  }

  // 2. Bending section, width LeBending.
  {
    const StripSection s = WithStrip(g, t, in.LeBending);
    es.Atot = s.At;
    es.Ae = s.At;
    es.zp = s.zp;
    es.zt = s.zt;
    es.Wep2 = CheckedDiv(s.I, s.zp);
    es.Weg2 = CheckedDiv(s.I, s.zt);
    es.Wep1 = es.Wep2;
    es.Weg1 = es.Weg2;
  }

  // 3. Buckling section, width Le; the z* scan runs between -ztInt and zpInt.
  {
    const StripSection s = WithStrip(g, t, in.Le);
    es.Atot = s.At;
    es.Ae = s.At;
    es.AeShear = ToSingle(es.Ae);
    es.zp = s.zp;
    if (continuous) {
      shear.zstar = 0;
      // Whole millimetres in 16 bits: a section too deep for them is an
      // overflow, never a wrapped bound.
      shear.zpInt = platform::ToInt16(std::floor(es.zp));
      shear.ztInt = platform::ToInt16(std::floor((g.H + t / 2) - es.zp));
    } else {
      shear.zstar = es.zp / 1000;
    }
    es.zt = s.zt;
    es.Ie = s.I;
  }

  // 4. Plastic neutral axis, the plate converted to girder steel.
  {
    const float q = ToSingle(CheckedDiv(in.fyp, in.fys));
    const double bp = q * in.Le;
    const double Ap = g.A + bp * t;
    const double half = Ap / 2;
    if (bp * t > half) {
      es.zpl = CheckedDiv(half, bp);
    } else if (in.girderType == section::Rhs) {
      if (bp * t + g.B * g.tw > half) {
        es.zpl = CheckedDiv(half - bp * t, g.B) + t;
      } else {
        es.zpl = CheckedDiv(half - bp * t - g.B * g.tw, 2 * g.tw) + t + g.tw;
      }
    } else if (in.girderType == section::Trapez) {
      es.zpl = CheckedDiv(half - bp * t, 2 * g.tw) + t;
    } else {
      es.zpl = CheckedDiv(half - bp * t, g.tw) + t;
    }
  }

  // 5. Section classes.
  ClassifyGirderSection(in.girderType, g, t, es.zp, es.zpl, eps, classes);

  const bool reduceClass4 = in.ignoreWebClass4 == 0;
  // 6. Class-4 web under axial force (kσ = 4).
  if (reduceClass4 && classes.webClassN == 4) {
    const double lambdaP = CheckedDiv(g.hwtw, 28.4 * eps * 2);
    const double rho = lambdaP > 0.673 ? (lambdaP - 0.22) / (lambdaP * lambdaP) : 1;
    es.Ae = es.Atot - (1 - rho) * g.tw * g.hw;
    es.AeShear = ToSingle(es.Ae);
  }

  // 7 and 8. Class-4 web in bending. The reduced section has one flange on one
  // web; a flat bar has no flange (B tf = 0), the RHS and the trapezoid their
  // own B with tf = tw.
  const bool flatBar =
      in.girderType == section::FlatbarTable || in.girderType == section::FlatbarBuiltUp;
  const double Bf = flatBar ? 0 : g.B;
  const double tf = flatBar ? 0 : g.tf;
  const double zEl = es.zp - t / 2;  // elastic axis above the web foot
  if (reduceClass4 && classes.webClass1 == 4) {
    const double bc = g.hw - zEl;
    const double psi = CheckedDiv(-zEl, bc);
    const ReducedWebSection w =
        ComputeReducedWebSection(g, Bf, tf, t, in.LeBending, es.Atot, eps, bc, psi, true);
    es.Wep1 = w.Wep;
    es.Weg1 = w.Weg;
  }
  if (reduceClass4 && classes.webClass2 == 4) {
    const double bc = zEl;
    const double psi = CheckedDiv(-(g.hw - bc), bc);
    const ReducedWebSection w =
        ComputeReducedWebSection(g, Bf, tf, t, in.LeBending, es.Atot, eps, bc, psi, false);
    es.Wep2 = w.Wep;
    es.Weg2 = w.Weg;
  }

  // 9. Shear force and resistance of the web; a continuous girder's support
  // section loses web for high shear (Vsd/Vrd > 0.5).
  shear.Vrd = ToSingle(g.Aw * in.fys / (std::sqrt(3.0) * in.gm * 1000));
  shear.Vsd = std::fabs(in.p1 * in.lmean * in.lg / 2 / 1000 + in.extraVSd);
  shear.UFlv = ToSingle(CheckedDiv(shear.Vsd, shear.Vrd));
  shear.webReduction = 0;
  if (shear.UFlv > 0.5f && in.considerShear == 1 && continuous) {
    const double rhoS = shear.UFlv <= 1 ? Square(2 * shear.Vsd / shear.Vrd - 1) : 1;
    const double dW = rhoS * g.tw * g.hw * g.hw / 6;
    es.Wep1 -= dW;
    es.Weg1 -= dW;
    ys.WypYield -= dW;
    ys.WygYield -= dW;
    es.AeShear = ToSingle(es.Ae - rhoS * g.tw * g.hw);
    shear.webReduction = ToSingle(100 * rhoS);
  }

  // 10. Figure outline, plate width Le; the L's root fillet has radius 2 tw.
  if (in.girderType == section::LTable) g.r = 2 * g.tw;
  const section::OutlineDims dims{g.H, g.B, g.tw, g.tf, g.a, g.c, g.r};
  section::SetProfileOutline(outline, in.girderType, dims, t, in.Le, es.zp);
}

}  // namespace solvane
