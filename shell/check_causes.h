#pragma once
// Causes that the engines of the panel and the girder recognise and name in
// the user's words, where the arithmetic would only say "Division by zero" or
// "Invalid procedure call or argument": an input that every check divides by,
// a shear stress beyond the plate's shear capacity, an axial force at the
// Euler load. A calculation that meets one stops with a platform::NamedCause
// (InputCause, ShearReductionRoot) or, for a check that cannot be made, gives
// a failed line (EulerLoadCause).

#include <initializer_list>
#include <string>
#include <string_view>

namespace shell {

// An input of a case by its name as the user knows it ("plate thickness t"),
// its value and how the value is shown.
struct NamedInput {
  std::string_view name;
  double value = 0;
  std::string_view pattern = "0.0";
  std::string_view unit = {};
};

// Raises a NamedCause (DivisionByZero) for the first input that is zero or
// negative: "the plate thickness t = 0.0 mm is zero or negative", a value
// that its pattern would show as zero in its own digits ("t = -0.04 mm");
// one that is not a number (Overflow): "the plate thickness t is not a
// number". A positive value, however small, is left to the fields' ranges.
void RequirePositiveInputs(std::initializer_list<NamedInput> inputs);

// The root of a shear reduction sqrt(1 - 3 (tau/fy)^2) (ksp of the panel's
// plate fields, CtG of the girder's plate flange), each program forming its
// radicand in its own order of operations. A negative radicand (|tau| above
// fy/sqrt(3)) raises a NamedCause (InvalidCall): "the shear stress Tau =
// 300.0 MPa is above the shear capacity fy/sqrt(3) = 205.0 MPa", a negative
// shear stress by its magnitude ("|Tau| = 300.0 MPa").
double ShearReductionRoot(double radicand, double tau, double fy);

// The beam-column checks of the panel and the girder: their amplification
// 1 - NSd/Ne (Ne > 0) is not positive at or beyond the Euler load, where no
// interaction usage factor is formed.
bool ReachesEulerLoad(double nsd, double ne);
// The cause of their lines there, NSd and Ne as the lines show them:
// "the axial force NSd = 792.0 kN reaches the Euler load Ne = 779.6 kN".
std::string EulerLoadCause(std::string_view nsd, std::string_view ne);

// The section-modulus rule of the panel's and the girder's scantling checks
// divides the moment by the design strength left for bending (fd less the
// stress the member carries already). Where the stress reaches fd no section
// meets the rule and no usage factor is formed; the cause names the stress
// and the design strength as their lines show them: "the stress Sigjd = 400.0
// MPa reaches fyd = 308.7 MPa: no section meets the rule".
std::string NoSectionCause(std::string_view stress, double stressValue, std::string_view strength,
                           double strengthValue);

// The forces and resistances of the continuous beam-column checks of the
// panel and the girder (kN, kNm), named as their result lines name them.
// Eq 7.50 - 7.53 (lateral pressure on the plate side) take NksRd1 / Ms1Rd,
// NkpRd1 / NRd1 / Mp1Rd, NksRd2 / NRd2 / Mst2Rd and NkpRd2 / Mp2Rd; Eq 7.54 -
// 7.57 (on the stiffener or girder side) NksRd1 / NRd1 / Mst1Rd, NkpRd1 /
// Mp1Rd, NksRd2 / Ms2Rd and NkpRd2 / NRd2 / Mp2Rd.
struct BeamColumnForces {
  double NSd = 0;
  double Ne = 0;
  bool neSingle = false;  // Ne is a 32-bit number, shown from its own digits
  double NksRd1 = 0, NkpRd1 = 0, NRd1 = 0, NksRd2 = 0, NkpRd2 = 0, NRd2 = 0;
  double Ms1Rd = 0, Ms2Rd = 0, Mst1Rd = 0, Mst2Rd = 0, Mp1Rd = 0, Mp2Rd = 0;
};

// Why the z* of a continuous family cannot be optimised: Ne zero or less, the
// axial force at the Euler load, or the first resistance of the family's own
// equations that is zero or less, in the words of its line; empty when every
// usage factor of the family can be formed at any z*. A resistance only the
// other family takes does not count.
std::string ZStarFamilyCause(const BeamColumnForces& f, bool plateSide);

// The families a z* optimisation scans and whether it can run: the plate
// side when psdMax >= 0, the other side when psdMin <= 0 (both at 0), and
// the cause of the first scanned family that cannot be optimised (empty: the
// scans run).
struct ZStarScans {
  bool plateSide = false;
  bool otherSide = false;
  std::string cause;
};
ZStarScans PlanZStarScans(const BeamColumnForces& f, double psdMax, double psdMin);

// Whether the plate side governs after the scans, given the smallest largest
// usage factor of each (0 for a family not scanned): the plate side when it
// is the larger, else the other side, ties included. A family not scanned
// governs (and is scanned then) only where it can be optimised.
bool PlateSideGoverns(const ZStarScans& scans, const BeamColumnForces& f, double plateSide, double otherSide);

}  // namespace shell
