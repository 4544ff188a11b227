// Interaction of a continuous stiffener (DNV-RP-C201 ch 7.7.1): beam-column
// checks at the support (point 1) and at mid-span (point 2), failure on the
// stiffener side (s) and on the plate side (p).
//   plate side      lateral pressure on the plate, moments of pSdmax, Eq 7.50 - 7.53
//   stiffener side  lateral pressure on the stiffener, moments of pSdmin, Eq 7.54 - 7.57
// The stiffener-side resistance is Ms (torsional buckling strength) in
// Eq 7.50 and 7.56 and Mst (yield strength) in Eq 7.52 and 7.54.

#include "kiravel/engine/panel_engine.h"
#include "kiravel/engine/stiffener_equations.h"

namespace kiravel {
namespace stiffener {

InteractionTerm ContinuousEquationTerm(const BucklingResults& b, bool plateSide, int j) {
  InteractionTerm t;
  const double nRd1 = b.NRd1;
  const double m2Min = b.M2Sdmin;
  if (plateSide) {
    switch (j) {
      case 0:  // Eq 7.50
        t = {b.NksRd1, 0, false, b.M1Sdmax, MomentForm::MinusNz, b.Ms1Rd,
             "UF1s=Nsd/Nks1Rd+(M1Sd-NSd*z)/(Ms1Rd*(1-Nsd/Ne))+u = ", " (Eq 7.50)", "NksRd1", "", "Ms1Rd"};
        break;
      case 1:  // Eq 7.51; its label reads "Nsd*z*"
        t = {b.NkpRd1, nRd1, true, b.M1Sdmax, MomentForm::MinusNz, b.Mp1Rd,
             "UF1p=Nsd/Nkp1Rd-2*NSd/N1Rd+(M1Sd-Nsd*z*)/(Mp1Rd*(1-Nsd/Ne))+u = ", " (Eq 7.51)", "NkpRd1", "NRd1", "Mp1Rd"};
        break;
      case 2:  // Eq 7.52
        t = {b.NksRd2, b.NRd2, true, b.M2Sdmax, MomentForm::PlusNz, b.Mst2Rd,
             "UF2s=Nsd/Nks2Rd-2*NSd/NRd+(M2Sd+NSd*z)/(Mst2Rd*(1-Nsd/Ne))+u = ", " (Eq 7.52)", "NksRd2", "NRd2", "Mst2Rd"};
        break;
      default:  // Eq 7.53
        t = {b.NkpRd2, 0, false, b.M2Sdmax, MomentForm::PlusNz, b.Mp2Rd,
             "UF2p=Nsd/Nkp2Rd+(M2Sd+NSd*z)/(Mp2Rd*(1-Nsd/Ne))+u = ", " (Eq 7.53)", "NkpRd2", "", "Mp2Rd"};
        break;
    }
  } else {
    switch (j) {
      case 0:  // Eq 7.54
        t = {b.NksRd1, nRd1, true, b.M1Sdmin, MomentForm::PlusNz, b.Mst1Rd,
             "UF1s=Nsd/Nks1Rd-2*NSd/N1Rd+(M1Sd+NSd*z)/(Mst1Rd*(1-Nsd/Ne))+u = ", " (Eq 7.54)", "NksRd1", "NRd1", "Mst1Rd"};
        break;
      case 1:  // Eq 7.55
        t = {b.NkpRd1, 0, false, b.M1Sdmin, MomentForm::PlusNz, b.Mp1Rd,
             "UF1p=Nsd/Nkp1Rd+(M1Sd+NSd*z)/(Mp1Rd*(1-Nsd/Ne))+u = ", " (Eq 7.55)", "NkpRd1", "", "Mp1Rd"};
        break;
      case 2:  // Eq 7.56
        t = {b.NksRd2, 0, false, m2Min, MomentForm::MinusNz, b.Ms2Rd,
             "UF2s=Nsd/Nks2Rd+(M2Sd-NSd*z)/(Ms2Rd*(1-Nsd/Ne))+u = ", " (Eq 7.56)", "NksRd2", "", "Ms2Rd"};
        break;
      default:  // Eq 7.57
        t = {b.NkpRd2, b.NRd2, true, m2Min, MomentForm::MinusNz, b.Mp2Rd,
             "UF2p=Nsd/Nkp2Rd-2*NSd/NRd+(M2Sd-NSd*z)/(Mp2Rd*(1-Nsd/Ne))+u = ", " (Eq 7.57)", "NkpRd2", "NRd2", "Mp2Rd"};
        break;
    }
  }
  // NRd1 (point 1) and M2Sdmin are 32-bit floats.
  t.nrSingle = t.withNr && j < 2;
  t.mSingle = !plateSide && j >= 2;
  return t;
}

}  // namespace stiffener

float CheckStiffenerContinuousPlateSide(PanelState& s) {
  return stiffener::RunInteractionCheck(s, stiffener::Family::ContinuousPlateSide);
}

float CheckStiffenerContinuousStiffenerSide(PanelState& s) {
  return stiffener::RunInteractionCheck(s, stiffener::Family::ContinuousStiffenerSide);
}

}  // namespace kiravel
