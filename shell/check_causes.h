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
// negative: "the plate thickness t = 0.0 mm is zero or negative"; one that
// is not a number (Overflow): "the plate thickness t is not a number".
void RequirePositiveInputs(std::initializer_list<NamedInput> inputs);

// The root of a shear reduction sqrt(1 - 3 (tau/fy)^2) (ksp of the panel's
// plate fields, CtG of the girder's plate flange), each program forming its
// radicand in its own order of operations. A negative radicand (|tau| above
// fy/sqrt(3)) raises a NamedCause (InvalidCall): "the shear stress Tau =
// 300.0 MPa is above the shear capacity fy/sqrt(3) = 205.0 MPa".
double ShearReductionRoot(double radicand, double tau, double fy);

// The beam-column checks of the panel and the girder: their amplification
// 1 - NSd/Ne (Ne > 0) is not positive at or beyond the Euler load, where no
// interaction usage factor is formed.
bool ReachesEulerLoad(double nsd, double ne);
// The cause of their lines there, NSd and Ne as the lines show them:
// "the axial force NSd = 792.0 kN reaches the Euler load Ne = 779.6 kN".
std::string EulerLoadCause(std::string_view nsd, std::string_view ne);

}  // namespace shell
