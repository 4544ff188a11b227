#pragma once
// Pure helpers for single equations of the girder checks (DNV-RP-C201), so
// that each can be tested on both sides of its limits.

namespace solvane {

// Reduction factor of a plate field for longitudinal stress (ch 7.3):
// (λp - 0.22)/λp² above λp = 0.673, else 1.
double PlateReductionFactor(double lambdaP);

// Column factor κ of the plate strip for transverse stress (Eq 7.16 family):
// 1 up to λc = 0.2, the Perry curve below 2, 1/(2 λc²) + 0.07 from 2 on.
double ColumnKappa(double lambdaC);

// Factor c of Eq 7.16: 1 - s/(120 t) up to s/t = 120, else 0.
double SpacingFactor(double sOverT);

// Shear-lag factor Ce for x = l0/L, piecewise linear through (0, 0),
// (1, 0.38), (2, 0.67), (3, 0.84), (4, 0.93), (5, 0.97), (6, 0.99),
// (7, 1), constant beyond.
double ShearLagFactor(double x);

// Characteristic torsional buckling strength (Eq 8.27) for fy and fET, with
// λT = sqrt(fy/fET): fy up to λT = 0.6.
double TorsionalStrength(double fy, double fET);

// Characteristic column buckling strength for a strength f, reduced
// slenderness λ > 0.2 and the distance z of the side's extreme fibre from the
// neutral axis (imperfection 0.34 + 0.08 z/iGe).
double ColumnStrength(double f, double lambda, double z, double iGe);

// Factor Q of Eq 8.4/8.5 from λG = sqrt(fy/fe) (a 32-bit value): λG - 0.2,
// kept between 0 and 1.
double FactorQ(float lambdaG);

// Factor C of Eq 8.4/8.5 for the shear stress τ (magnitude) over a plate
// field of width l: 0 unless τ > τcrg (compared as 32-bit values).
double FactorC(double Q, double s, double l, double tau, float tauCrg, double tauCrl);

// The length over which the girder's torsional strength is taken: lt, at
// most limit (0.4 Lg at the support, 0.8 Lg in the field), as a 32-bit value.
float TorsionalLength(double lt, double limit);

}  // namespace solvane
