#pragma once
// The formulas of the plate buckling check (DNV-RP-C201 ch 6), one function a
// rule, so that every branch limit can be met exactly. Slenderness values are
// doubles; the caller keeps the 32-bit copies the record holds.

namespace ulmeno {

// Buckling coefficient of a linearly varying longitudinal stress, ch 6.6.
double SigmaBucklingCoefficient(double psi);

// Reduction factor Cx for uniform compression, ch 6.2 (at most 1).
double ReductionCxUniform(double lamdaP);
// Reduction factor Cx for varying compression, ch 6.6 (at most 1).
double ReductionCxVarying(double lamdaP, double psi);

// Column buckling reduction kappa of transverse compression, ch 6.3.
double ReductionKappa(double lamdaC);

// Shear reduction Ctau, ch 6.4; `compressedY` for cases with a compressive Sigy.
double ReductionCtau(double lamdaW, bool compressedY);

// Interaction coefficient ci of ch 6.5 (Sigx and Sigy compression negative).
double InteractionCi(double sigx, double sigy, double sOverT);

}  // namespace ulmeno
