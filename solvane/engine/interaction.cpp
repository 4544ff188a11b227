// The interaction equations of the girder as a beam-column (DNV-RP-C201
// Eq 7.50 to 7.64): every usage factor has the form
//
//   UF = NSd/Nk [- 2 NSd/NR] + Mz / (MR (1 - NSd/Ne))
//
// with Nk a buckling resistance, NR an axial resistance (bracketed term only
// where the equation has it), Mz the design moment with the eccentric axial
// force NSd z (z = z*, m, positive towards the plate) and MR a bending
// resistance. Point 1 the support, 2 the field; "g" the girder's free flange,
// "p" the plate. Forces kN, moments kNm.

#include <string>

#include "platform/number_format.h"
#include "platform/run_error.h"
#include "solvane/engine/girder_engine.h"
#include "solvane/engine/held_number.h"

namespace solvane {
namespace {

using platform::CheckedDiv;
using platform::FormatNumber;

std::string F(double x) { return FormatNumber(x, "0.0"); }
// NRd1, M2Sdmin, Mst2Rd and Mp2Rd are 32-bit members: shown from their digits.
std::string F(HeldNumber x) { return FormatHeld(x, "0.0"); }

// One equation: its resistances, the moment part and its texts.
struct Equation {
  const char* text;
  const char* number;  // "7.50"
  HeldNumber Nk;
  bool withNR;         // the term -2 NSd/NR is present
  HeldNumber NR;
  HeldNumber moment;   // the design moment
  int sign;            // +1: moment + NSd z, -1: moment - NSd z, 0: NSd z - moment
  HeldNumber MR;
  bool singleUsage = false;  // the usage factor is a 32-bit float (UF2g)
};

// Works out one usage factor and fills its line.
double Interaction(GirderState& s, ResultLine& line, const Equation& eq, bool writeLine) {
  const BucklingResults& b = s.buckling;
  const double NSd = b.NSd;
  const double z = b.zstar;
  const double nz = NSd * z;
  const double M = eq.moment.value;
  const double Mz = eq.sign > 0 ? M + nz : eq.sign < 0 ? M - nz : nz - M;
  // NSd = Ne or a zero resistance stops the check with the run-time error.
  double uf = CheckedDiv(NSd, eq.Nk.value);
  const bool bracket = eq.withNR;
  if (bracket) uf -= 2 * CheckedDiv(NSd, eq.NR.value);
  uf += CheckedDiv(Mz, eq.MR.value * (1 - CheckedDiv(NSd, b.Ne)));
  if (!writeLine) return uf;

  std::string momentPart;
  if (eq.sign == 0) {
    momentPart = F(NSd) + "*" + FormatNumber(z, "0.000") + "-" + F(eq.moment);
  } else {
    momentPart = F(eq.moment) + (eq.sign > 0 ? "+" : "-") + F(NSd) + "*" + FormatNumber(z, "0.000");
  }
  std::string value = F(NSd) + "/" + F(eq.Nk);
  if (bracket) value += "-2*" + F(NSd) + "/" + F(eq.NR);
  value += "+(" + momentPart + ")/(" + F(eq.MR) + "*(1-" + F(NSd) + "/" + F(b.Ne) + ")) = ";
  const std::string reference = std::string(" (Eq ") + eq.number + ")";
  if (eq.singleUsage) {
    shell::SetUsageLine(line, eq.text, value, platform::ToSingle(uf), s.girder.ufa,
                        shell::kRefLeadWide, reference);
  } else {
    shell::SetUsageLine(line, eq.text, value, uf, s.girder.ufa, shell::kRefLeadWide, reference);
  }
  return uf;
}

// Largest of the four factors of a continuous family, UF1g first.
float ContinuousResult(GirderState& s, bool writeLines) {
  BucklingResults& b = s.buckling;
  float result = static_cast<float>(b.UF1g);
  if (b.UF1p > result) result = static_cast<float>(b.UF1p);
  if (b.UF2g > result) result = b.UF2g;
  if (b.UF2p > result) result = static_cast<float>(b.UF2p);
  // Only point 2: the point-1 lines are not listed, but still count.
  if (writeLines && s.girder.onlyPoint2 != 0) {
    s.lines.uf1gLine.text.clear();
    s.lines.uf1pLine.text.clear();
  }
  return result;
}

float SnipedResult(const BucklingResults& b) {
  return b.UF2p > b.UF2g ? static_cast<float>(b.UF2p) : b.UF2g;
}

}  // namespace

float CheckGirderContinuousPlateSide(GirderState& s, bool writeLines) {
  BucklingResults& b = s.buckling;
  ResultLines& l = s.lines;
  b.UF1g = Interaction(s, l.uf1gLine,
                       {"UF1g=Nsd/NksRd+(M1Sd-NSd*z)/(Ms1Rd*(1-Nsd/Ne)) = ", "7.50", b.NksRd1, false, 0,
                        b.M1Sdmax, -1, b.Ms1Rd}, writeLines);
  b.UF1p = Interaction(s, l.uf1pLine,
                       {"UF1p=Nsd/NkpRd-2*NSd/NRd+(M1Sd-NSd*z)/(Mp1Rd*(1-Nsd/Ne)) = ", "7.51",
                        b.NkpRd1, true, b.NRd1, b.M1Sdmax, -1, b.Mp1Rd}, writeLines);
  b.UF2g = platform::ToSingle(
      Interaction(s, l.uf2gLine,
                  {"UF2g=Nsd/NksRd-2*NSd/NRd+(M2Sd+NSd*z)/(Mst2Rd*(1-Nsd/Ne)) = ", "7.52",
                   b.NksRd2, true, b.NRd2, b.M2Sdmax, 1, b.Mst2Rd, true}, writeLines));
  b.UF2p = Interaction(s, l.uf2pLine,
                       {"UF2p=Nsd/NkpRd+(M2Sd+NSd*z)/(Mp2Rd*(1-Nsd/Ne)) = ", "7.53", b.NkpRd2, false, 0,
                        b.M2Sdmax, 1, b.Mp2Rd}, writeLines);
  return ContinuousResult(s, writeLines);
}

float CheckGirderContinuousGirderSide(GirderState& s, bool writeLines) {
  BucklingResults& b = s.buckling;
  ResultLines& l = s.lines;
  b.UF1g = Interaction(s, l.uf1gLine,
                       {"UF1g=Nsd/NksRd-2*NSd/NRd+(M1Sd+NSd*z)/(Mst1Rd*(1-Nsd/Ne)) = ", "7.54",
                        b.NksRd1, true, b.NRd1, b.M1Sdmin, 1, b.Mst1Rd}, writeLines);
  b.UF1p = Interaction(s, l.uf1pLine,
                       {"UF1p=Nsd/NkpRd+(M1Sd+NSd*z)/(Mp1Rd*(1-Nsd/Ne))= ", "7.55", b.NkpRd1, false, 0,
                        b.M1Sdmin, 1, b.Mp1Rd}, writeLines);
  b.UF2g = platform::ToSingle(
      Interaction(s, l.uf2gLine,
                  {"UF2g=Nsd/NksRd+(M2Sd-NSd*z)/(Ms2Rd*(1-Nsd/Ne)) = ", "7.56", b.NksRd2, false, 0,
                   b.M2Sdmin, -1, b.Ms2Rd, true}, writeLines));
  b.UF2p = Interaction(s, l.uf2pLine,
                       {"UF2p=Nsd/NkpRd-2*NSd/NRd+(M2Sd-NSd*z)/(Mp2Rd*(1-Nsd/Ne)) = ", "7.57",
                        b.NkpRd2, true, b.NRd2, b.M2Sdmin, -1, b.Mp2Rd}, writeLines);
  return ContinuousResult(s, writeLines);
}

float CheckGirderSnipedPlateSide(GirderState& s, bool writeLines) {
  BucklingResults& b = s.buckling;
  ResultLines& l = s.lines;
  b.UF2g = platform::ToSingle(
      Interaction(s, l.uf2gLine,
                  {"UF2g=Nsd/NksRd-2*NSd/NRd+(MSd+NSd*z)/(MstRd*(1-Nsd/Ne)) = ", "7.59",
                   b.NksRd2, true, b.NRd2, b.M2Sdmax, 1, b.Mst2Rd, true}, writeLines));
  b.UF2p = Interaction(s, l.uf2pLine,
                       {"UF2p=Nsd/NkpRd+(MSd+NSd*z)/(MpRd*(1-Nsd/Ne))  = ", "7.60", b.NkpRd2, false, 0,
                        b.M2Sdmax, 1, b.Mp2Rd}, writeLines);
  return SnipedResult(b);
}

float CheckGirderSnipedGirderSide(GirderState& s, bool writeLines) {
  BucklingResults& b = s.buckling;
  ResultLines& l = s.lines;
  // The branch is chosen once, before any line is written.
  if (b.M2Sdmin >= b.NSd * b.zstar) {
    b.UF2g = platform::ToSingle(
        Interaction(s, l.uf2gLine,
                    {"UF2g=Nsd/NksRd+(MSd-NSd*z)/(Ms2Rd*(1-Nsd/Ne))  = ", "7.61", b.NksRd2, false, 0,
                     b.M2Sdmin, -1, b.Ms2Rd, true}, writeLines));
    b.UF2p = Interaction(s, l.uf2pLine,
                         {"UF2p=Nsd/NkpRd-2*NSd/NRd+(MSd-NSd*z)/(MpRd*(1-Nsd/Ne))  = ", "7.62",
                          b.NkpRd2, true, b.NRd2, b.M2Sdmin, -1, b.Mp2Rd}, writeLines);
  } else {
    b.UF2g = platform::ToSingle(
        Interaction(s, l.uf2gLine,
                    {"UF2g=Nsd/NksRd-2*NSd/NRd+(NSd*z-MSd)/(MstRd*(1-Nsd/Ne)) = ", "7.63",
                     b.NksRd2, true, b.NRd2, b.M2Sdmin, 0, b.Mst2Rd, true}, writeLines));
    b.UF2p = Interaction(s, l.uf2pLine,
                         {"UF2p=Nsd/NkpRd+(NSd*z-MSd)/(MpRd*(1-Nsd/Ne)) = ", "7.64", b.NkpRd2, false, 0,
                          b.M2Sdmin, 0, b.Mp2Rd}, writeLines);
  }
  return SnipedResult(b);
}

}  // namespace solvane
