// Interaction of a sniped stiffener (DNV-RP-C201 ch 7.7.2): no support moment,
// so only mid-span (point 2) is checked, stiffener side (UF2s) and plate side
// (UF2p).
//   plate side      lateral pressure on the plate, M = M2Sdmax, Eq 7.59, 7.60
//   stiffener side  lateral pressure on the stiffener, M = M2Sdmin:
//                   Eq 7.61, 7.62 when M2Sdmin >= NSd*z*, else Eq 7.63, 7.64

#include "kiravel/engine/panel_engine.h"
#include "kiravel/engine/stiffener_equations.h"

namespace kiravel {
namespace stiffener {

InteractionTerm SnipedEquationTerm(const BucklingResults& b, bool plateSide, int j, double z) {
  InteractionTerm t;
  const double m2Min = b.M2Sdmin;
  if (plateSide) {
    if (j == 0) {  // Eq 7.59
      t = {b.NksRd2, b.NRd2, true, b.M2Sdmax, MomentForm::PlusNz, b.Mst2Rd,
           "UF2s=Nsd/NksRd-2*NSd/NRd+(MSd+NSd*z)/(MstRd*(1-Nsd/Ne))+u = ", " (Eq 7.59)", "NksRd2", "NRd2", "Mst2Rd"};
    } else {  // Eq 7.60
      t = {b.NkpRd2, 0, false, b.M2Sdmax, MomentForm::PlusNz, b.Mp2Rd,
           "UF2p=Nsd/NkpRd+(MSd+NSd*z)/(MpRd*(1-Nsd/Ne))+u = ", " (Eq 7.60)", "NkpRd2", "", "Mp2Rd"};
    }
  } else if (m2Min >= b.NSd * z) {
    if (j == 0) {  // Eq 7.61
      t = {b.NksRd2, 0, false, m2Min, MomentForm::MinusNz, b.Ms2Rd,
           "UF2s=Nsd/NksRd+(MSd-NSd*z)/(Ms2Rd*(1-Nsd/Ne))+u = ", " (Eq 7.61)", "NksRd2", "", "Ms2Rd"};
    } else {  // Eq 7.62
      t = {b.NkpRd2, b.NRd2, true, m2Min, MomentForm::MinusNz, b.Mp2Rd,
           "UF2p=Nsd/NkpRd-2*NSd/NRd+(MSd-NSd*z)/(MpRd*(1-Nsd/Ne))+u = ", " (Eq 7.62)", "NkpRd2", "NRd2", "Mp2Rd"};
    }
  } else {
    if (j == 0) {  // Eq 7.63
      t = {b.NksRd2, b.NRd2, true, m2Min, MomentForm::NzMinusM, b.Mst2Rd,
           "UF2s=Nsd/NksRd-2*NSd/NRd+(NSd*z-MSd)/(MstRd*(1-Nsd/Ne))+u = ", " (Eq 7.63)", "NksRd2", "NRd2", "Mst2Rd"};
    } else {  // Eq 7.64
      t = {b.NkpRd2, 0, false, m2Min, MomentForm::NzMinusM, b.Mp2Rd,
           "UF2p=Nsd/NkpRd+(NSd*z-MSd)/(MpRd*(1-Nsd/Ne))+u = ", " (Eq 7.64)", "NkpRd2", "", "Mp2Rd"};
    }
  }
  t.mSingle = !plateSide;  // M2Sdmin is a 32-bit float
  return t;
}

}  // namespace stiffener

float CheckStiffenerSnipedPlateSide(PanelState& s) {
  return stiffener::RunInteractionCheck(s, stiffener::Family::SnipedPlateSide);
}

float CheckStiffenerSnipedStiffenerSide(PanelState& s) {
  return stiffener::RunInteractionCheck(s, stiffener::Family::SnipedStiffenerSide);
}

}  // namespace kiravel
