#pragma once
// Equations of the stiffener buckling check (DNV-RP-C201 ch 7.2, 7.7, 7.8),
// shared by the stiffener check, the interaction checks and the z* scans.
//
// Notation: N = NSd (kN, compression positive), z = z* (m, positive towards
// the plate), M = design moment (kNm), Nk = axial buckling resistance,
// NR = axial resistance, MR = bending resistance, A = 1 - NSd/Ne, u = the
// shear term. Stresses in MPa, lengths in mm, forces kN, moments kNm.
//
// Every interaction equation has the one form
//     UF = N/Nk [- 2*N/NR] + (M -/+ N*z or N*z - M)/MR/A + u
// evaluated left to right, the moment term as (moment / MR) / A. The scans
// evaluate the very same expression (same operations in the same order), so a
// usage factor on a curve is bit for bit the one the check shows at that z*.

#include <concepts>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "kiravel/engine/panel_state.h"
#include "platform/run_error.h"

namespace kiravel::stiffener {

// pi as the 32-bit float the strengths and the Euler force use.
inline constexpr double kPi = static_cast<double>(3.141593f);

// Division that raises the run-time error of the original on a zero divisor.
struct CheckedDivision {
  double operator()(double n, double d) const { return platform::CheckedDiv(n, d); }
};
// Plain division, for divisors already known to be non-zero.
struct PlainDivision {
  double operator()(double n, double d) const { return n / d; }
};

// How the moment and the axial force's eccentricity combine in an equation.
enum class MomentForm : int16_t {
  MinusNz,  // (M - N*z)
  PlusNz,   // (M + N*z)
  NzMinusM, // (N*z - M)
};

// One interaction equation with the values of the current calculation.
struct InteractionTerm {
  double nk = 0;        // axial buckling resistance
  double nr = 0;        // axial resistance of the -2*N/NR term (when withNr)
  bool withNr = false;
  double m = 0;         // design moment
  MomentForm form = MomentForm::MinusNz;
  double mr = 0;        // bending resistance
  const char* text = "";    // the formula in symbols
  const char* clause = "";  // " (Eq 7.50)"
  // The resistances by their names, for the cause of a line without a usage factor.
  const char* nkName = "";
  const char* nrName = "";
  const char* mrName = "";
  // nr or m is a 32-bit float member (NRd1, M2Sdmin), shown from its own digits.
  bool nrSingle = false;
  bool mSingle = false;
};

// Base of an equation: N/Nk [- 2*N/NR].
template <class Div>
double AxialPart(const InteractionTerm& t, double n, Div div) {
  double sum = div(n, t.nk);
  if (t.withNr) sum = sum - div(2.0 * n, t.nr);
  return sum;
}

// Moment term (moment / MR) / A.
template <class Div>
double MomentPart(const InteractionTerm& t, double n, double a, double z, Div div) {
  double moment;
  switch (t.form) {
    case MomentForm::MinusNz: moment = t.m - n * z; break;
    case MomentForm::PlusNz: moment = t.m + n * z; break;
    default: moment = n * z - t.m; break;
  }
  return div(div(moment, t.mr), a);
}

// The usage factor of one equation at z.
template <class Div>
double Usage(const InteractionTerm& t, double n, double a, double z, double u, Div div) {
  return AxialPart(t, n, div) + MomentPart(t, n, a, z, div) + u;
}

// The common factor A = 1 - NSd/Ne.
template <class Div>
double Amplification(const BucklingResults& b, Div div) {
  return 1.0 - div(b.NSd, static_cast<double>(b.Ne));
}

// The four families of interaction equations.
enum class Family : int16_t {
  None,
  ContinuousPlateSide,      // Eq 7.50 - 7.53
  ContinuousStiffenerSide,  // Eq 7.54 - 7.57
  SnipedPlateSide,          // Eq 7.59, 7.60
  SnipedStiffenerSide,      // Eq 7.61, 7.62 or Eq 7.63, 7.64
};

// The equations of a continuous stiffener (Eq 7.50 - 7.57) and of a sniped
// one (Eq 7.59 - 7.64); j as for EquationTerm below.
InteractionTerm ContinuousEquationTerm(const BucklingResults& b, bool plateSide, int j);
InteractionTerm SnipedEquationTerm(const BucklingResults& b, bool plateSide, int j, double z);

// Number of usage factors (and result lines) of a family: 4 continuous, 2 sniped.
int FamilySize(Family f);

// Why an equation has no usage factor: the Euler force or one of the
// equation's resistances is zero or negative, or the axial force reaches the
// Euler force (1 - NSd/Ne is not positive); empty when it has one.
std::string EquationCause(const BucklingResults& b, const InteractionTerm& t);

// The equation j of a family (0 = UF1s, 1 = UF1p, 2 = UF2s, 3 = UF2p for a
// continuous stiffener; 0 = UF2s, 1 = UF2p for a sniped one) with the values
// of b. The sniped stiffener-side equations depend on z (the branch
// M2Sdmin >= NSd*z).
InteractionTerm EquationTerm(const BucklingResults& b, Family f, int j, double z);

// The usage-factor member that equation j of a family writes.
double& UsageField(BucklingResults& b, Family f, int j);

// Computes the usage factors of a family at z* = b.zstar, storing each in its
// member before the next one is computed; `done` counts the members written
// (so that a failure leaves the earlier ones). An equation without a usage
// factor (EquationCause) keeps -2. Returns the largest, each compared as a
// 32-bit float, the first winning ties; infinity when an equation has none,
// so that such a family is the one shown.
float EvaluateFamily(PanelState& s, Family f, int& done);

// Writes the result lines [from, to) of a family for the given usage factors
// at z (m); `usage` is indexed like the equations. The line of an equation
// without a usage factor says why (a failed line, its cause kept by the
// calculation's outcome).
void WriteInteractionLines(PanelState& s, Family f, int from, int to,
                           const std::array<double, 4>& usage, float z);

// A family's usage factors as they stand in b.
std::array<double, 4> FamilyUsages(BucklingResults& b, Family f);

// Runs the interaction check of a family: its usage factors and result lines
// (on a failure, the lines of the usage factors found before it).
float RunInteractionCheck(PanelState& s, Family f);

// ---- Texts ----

// Appends FormatNumber(value, pattern). A 32-bit float is shown from its own
// digits, as the float overload of FormatNumber does.
void AppendFormatted(std::string& out, double value, const char* pattern);
void AppendFormatted(std::string& out, float value, const char* pattern);
std::string Formatted(double value, const char* pattern);
std::string Formatted(float value, const char* pattern);


// ---- Pure helpers of the stiffener check, Ch 7.2 and 7.7 ----

// Recommended buckling length of a continuous stiffener, 32-bit float:
// l*(1 - 0.5*|psd/pf|), at least 0.5*l.
float RecommendedBucklingLength(double l, double psd, float pf);

// Factor kc of a plate field, Eq 7.12.
double PlateFieldKc(double is, double t, double s);

// Equivalent lateral pressure of the transverse stresses, Eq 7.9/7.10.
struct EquivalentPressure {
  double p01 = 0;
  float p02 = 0;
  double p0 = 0;
};
EquivalentPressure EquivalentLateralPressure(double sigmaGov, double sigmaOther, double c01,
                                             double c02, double s1, double s2, double smean);

// Deflection of the stiffener at mid-span under psd (mm): continuous
// psd*s*l^4/(384*E*I), sniped five times that; 384*E held as a 32-bit float.
double StiffenerDeflection(double psd, double smean, double l, float e, double iy, bool sniped);

}  // namespace kiravel::stiffener
