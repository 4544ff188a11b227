#pragma once
// Characteristic buckling strengths of the stiffener with its effective plate,
// DNV-RP-C201 ch 7.5 (column buckling) and 7.5.2 (torsional buckling).
//
// ComputeStiffenerBucklingStrengths (declared in panel_engine.h) is a step of
// CheckStiffenerBuckling and must run there AFTER the buckling length Lk
// (s.buckling.Lk) has been set for the current support condition; Lk is the
// only value of that check it reads. From the earlier steps of the calculation
// it reads smean, eta1, eta2 (BucklingResults), se (EffectiveWidth), ieff, zp,
// zt (EffectiveSection), H, tw, tf, Aw, Af, As, Iz of StiffenerProfile, and
// e, fyp, fys, t, l, lt and stiffenerType of the case. It writes eta12, Ctors,
// Beta, fe, fT, fET, lamdast, fks, fT1, fT2, lamdapl and fkp of
// BucklingResults.
//
// fET and fT read Beta: call them only after ComputeStiffenerBucklingStrengths.
//
// Symbols: G = E/2.6 shear modulus; lT torsional buckling length; lamda = λ,
// mu = μ; π is the 32-bit float 3.141593 squared in double precision. MPa, mm.
// A failing root or a zero divisor (lt = 0, Lk = 0, tw = 0, smean = 0,
// ieff = 0, a negative fET) raises platform::RunError.

#include "kiravel/engine/panel_state.h"

namespace kiravel {

// Elastic torsional buckling strength fET(lT) (Eq 7.31, 7.32, 7.34) of the
// current stiffener type; 0 for the hollow section and the trapezoid, which
// have no torsional buckling check. Uses s.buckling.Beta.
double fET(const PanelState& s, double lT);

// Torsional buckling strength fT(lT) (Eq 7.27, 7.28) from fET(lT); fys for
// the hollow section and the trapezoid and for lamdaT <= 0.6.
double fT(const PanelState& s, double lT);

// Characteristic buckling strength
// fk = fr (1 + mu + lamda^2 - sqrt((1 + mu + lamda^2)^2 - 4 lamda^2)) / (2 lamda^2).
double fk(double fr, double lamda, double mu);

}  // namespace kiravel
