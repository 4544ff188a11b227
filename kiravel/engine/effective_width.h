#pragma once
// Reduction factors of a plate field for its effective width (Ch 7.3), used by
// ComputeStiffenerEffectiveWidths.

namespace kiravel {

// Longitudinal reduction factor Cx of a plate field of slenderness
// lamp = 0.525 (b/t) sqrt(fy/E): (lamp - 0.22)/lamp^2 above 0.673, else 1.
double ReductionFactorCx(double lamp);

// Reduction factor kappa of the transverse resistance for the slenderness
// lamc = 1.1 (b/t) sqrt(fy/E), with mu = 0.21 (lamc - 0.2) held as a 32-bit
// float: 1 up to 0.2, the column curve below 2, 1/(2 lamc^2) + 0.07 from 2 on.
double ReductionFactorKappa(double lamc);

}  // namespace kiravel
