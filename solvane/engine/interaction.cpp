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

#include <limits>
#include <string>
#include <string_view>

#include "platform/number_format.h"
#include "platform/run_error.h"
#include "solvane/engine/girder_engine.h"
#include "solvane/engine/held_number.h"
#include "shell/check_causes.h"
#include "shell/result_text.h"

namespace solvane {
namespace {

using platform::CheckedDiv;
using platform::FormatNumber;

std::string F(double x) { return FormatNumber(x, "0.0"); }
// NRd1, M2Sdmin, Mst2Rd and Mp2Rd are 32-bit members: shown from their digits.
std::string F(HeldNumber x) { return FormatHeld(x, "0.0"); }

// The resistances of an equation by their names, by its number.
struct Names {
  const char* number;
  const char* Nk;
  const char* NR;
  const char* MR;
};
constexpr Names kNames[] = {
    {"7.50", "NksRd1", "", "Ms1Rd"},       {"7.51", "NkpRd1", "NRd1", "Mp1Rd"}, {"7.52", "NksRd2", "NRd2", "Mst2Rd"},
    {"7.53", "NkpRd2", "", "Mp2Rd"},       {"7.54", "NksRd1", "NRd1", "Mst1Rd"}, {"7.55", "NkpRd1", "", "Mp1Rd"},
    {"7.56", "NksRd2", "", "Ms2Rd"},       {"7.57", "NkpRd2", "NRd2", "Mp2Rd"}, {"7.59", "NksRd2", "NRd2", "Mst2Rd"},
    {"7.60", "NkpRd2", "", "Mp2Rd"},       {"7.61", "NksRd2", "", "Ms2Rd"},      {"7.62", "NkpRd2", "NRd2", "Mp2Rd"},
    {"7.63", "NksRd2", "NRd2", "Mst2Rd"}, {"7.64", "NkpRd2", "", "Mp2Rd"},
};

const Names& NamesOf(std::string_view number) {
  for (const Names& n : kNames) {
    if (number == n.number) return n;
  }
  throw platform::RunError(platform::ErrorCode::InvalidCall);
}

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

// Why an equation has no usage factor: the Euler force or one of its
// resistances is zero or negative, or the axial force reaches the Euler load;
// empty when it has one.
std::string EquationCause(const BucklingResults& b, const Equation& eq) {
  std::string cause = shell::CapacityCause({{"Ne", b.Ne, "0.0", " kN"}});
  if (!cause.empty()) return cause;
  if (shell::ReachesEulerLoad(b.NSd, b.Ne)) {
    return shell::EulerLoadCause(platform::FormatCauseValue(b.NSd, "0.0"), platform::FormatCauseValue(b.Ne, "0.0"));
  }
  const Names& n = NamesOf(eq.number);
  if (eq.withNR) {
    return shell::CapacityCause(
        {{n.Nk, eq.Nk.value, "0.0", " kN"}, {n.NR, eq.NR.value, "0.0", " kN"}, {n.MR, eq.MR.value, "0.0", " kNm"}});
  }
  return shell::CapacityCause({{n.Nk, eq.Nk.value, "0.0", " kN"}, {n.MR, eq.MR.value, "0.0", " kNm"}});
}

// A family's run: whether one of its equations had no usage factor.
struct FamilyRun {
  GirderState& s;
  bool writeLines;
  bool unmade = false;
};

// Works out one usage factor and fills its line; an equation without one
// keeps -2 and its line says why.
double Interaction(FamilyRun& run, ResultLine& line, const Equation& eq) {
  GirderState& s = run.s;
  const bool writeLine = run.writeLines;
  const BucklingResults& b = s.buckling;
  if (const std::string cause = EquationCause(b, eq); !cause.empty()) {
    run.unmade = true;
    if (writeLine) shell::SetFailedLine(s.run.lastCalculation, line, eq.text, cause, std::string(" (Eq ") + eq.number + ")");
    return -2;
  }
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
  const Names& n = NamesOf(eq.number);
  const shell::Capacity Nk{n.Nk, eq.Nk.value, "0.0", " kN"};
  const shell::Capacity MR{n.MR, eq.MR.value, "0.0", " kNm"};
  const auto write = [&](auto usage) {
    if (bracket) {
      shell::SetUsageLine(s.run.lastCalculation, line, eq.text, value, usage, {Nk, {n.NR, eq.NR.value, "0.0", " kN"}, MR},
                          s.girder.ufa, shell::kRefLeadWide, reference);
    } else {
      shell::SetUsageLine(s.run.lastCalculation, line, eq.text, value, usage, {Nk, MR}, s.girder.ufa,
                          shell::kRefLeadWide, reference);
    }
  };
  if (eq.singleUsage) {
    write(platform::ToSingle(uf));
  } else {
    write(uf);
  }
  return uf;
}

// Largest of the four factors of a continuous family, UF1g first; infinity
// when one has none, so that such a family is the one shown.
float ContinuousResult(GirderState& s, const FamilyRun& run) {
  BucklingResults& b = s.buckling;
  float result = static_cast<float>(b.UF1g);
  if (b.UF1p > result) result = static_cast<float>(b.UF1p);
  if (b.UF2g > result) result = b.UF2g;
  if (b.UF2p > result) result = static_cast<float>(b.UF2p);
  // Only point 2: the point-1 lines are not listed, but still count.
  if (run.writeLines && s.girder.onlyPoint2 != 0) {
    s.lines.uf1gLine.text.clear();
    s.lines.uf1pLine.text.clear();
  }
  return run.unmade ? std::numeric_limits<float>::infinity() : result;
}

float SnipedResult(const BucklingResults& b, const FamilyRun& run) {
  if (run.unmade) return std::numeric_limits<float>::infinity();
  return b.UF2p > b.UF2g ? static_cast<float>(b.UF2p) : b.UF2g;
}

}  // namespace

float CheckGirderContinuousPlateSide(GirderState& s, bool writeLines) {
  BucklingResults& b = s.buckling;
  ResultLines& l = s.lines;
  FamilyRun run{s, writeLines};
  b.UF1g = Interaction(run, l.uf1gLine,
                       {"UF1g=Nsd/NksRd+(M1Sd-NSd*z)/(Ms1Rd*(1-Nsd/Ne)) = ", "7.50", b.NksRd1, false, 0,
                        b.M1Sdmax, -1, b.Ms1Rd});
  b.UF1p = Interaction(run, l.uf1pLine,
                       {"UF1p=Nsd/NkpRd-2*NSd/NRd+(M1Sd-NSd*z)/(Mp1Rd*(1-Nsd/Ne)) = ", "7.51",
                        b.NkpRd1, true, b.NRd1, b.M1Sdmax, -1, b.Mp1Rd});
  b.UF2g = platform::ToSingle(
      Interaction(run, l.uf2gLine,
                  {"UF2g=Nsd/NksRd-2*NSd/NRd+(M2Sd+NSd*z)/(Mst2Rd*(1-Nsd/Ne)) = ", "7.52",
                   b.NksRd2, true, b.NRd2, b.M2Sdmax, 1, b.Mst2Rd, true}));
  b.UF2p = Interaction(run, l.uf2pLine,
                       {"UF2p=Nsd/NkpRd+(M2Sd+NSd*z)/(Mp2Rd*(1-Nsd/Ne)) = ", "7.53", b.NkpRd2, false, 0,
                        b.M2Sdmax, 1, b.Mp2Rd});
  return ContinuousResult(s, run);
}

float CheckGirderContinuousGirderSide(GirderState& s, bool writeLines) {
  BucklingResults& b = s.buckling;
  ResultLines& l = s.lines;
  FamilyRun run{s, writeLines};
  b.UF1g = Interaction(run, l.uf1gLine,
                       {"UF1g=Nsd/NksRd-2*NSd/NRd+(M1Sd+NSd*z)/(Mst1Rd*(1-Nsd/Ne)) = ", "7.54",
                        b.NksRd1, true, b.NRd1, b.M1Sdmin, 1, b.Mst1Rd});
  b.UF1p = Interaction(run, l.uf1pLine,
                       {"UF1p=Nsd/NkpRd+(M1Sd+NSd*z)/(Mp1Rd*(1-Nsd/Ne))= ", "7.55", b.NkpRd1, false, 0,
                        b.M1Sdmin, 1, b.Mp1Rd});
  b.UF2g = platform::ToSingle(
      Interaction(run, l.uf2gLine,
                  {"UF2g=Nsd/NksRd+(M2Sd-NSd*z)/(Ms2Rd*(1-Nsd/Ne)) = ", "7.56", b.NksRd2, false, 0,
                   b.M2Sdmin, -1, b.Ms2Rd, true}));
  b.UF2p = Interaction(run, l.uf2pLine,
                       {"UF2p=Nsd/NkpRd-2*NSd/NRd+(M2Sd-NSd*z)/(Mp2Rd*(1-Nsd/Ne)) = ", "7.57",
                        b.NkpRd2, true, b.NRd2, b.M2Sdmin, -1, b.Mp2Rd});
  return ContinuousResult(s, run);
}

float CheckGirderSnipedPlateSide(GirderState& s, bool writeLines) {
  BucklingResults& b = s.buckling;
  ResultLines& l = s.lines;
  FamilyRun run{s, writeLines};
  b.UF2g = platform::ToSingle(
      Interaction(run, l.uf2gLine,
                  {"UF2g=Nsd/NksRd-2*NSd/NRd+(MSd+NSd*z)/(MstRd*(1-Nsd/Ne)) = ", "7.59",
                   b.NksRd2, true, b.NRd2, b.M2Sdmax, 1, b.Mst2Rd, true}));
  b.UF2p = Interaction(run, l.uf2pLine,
                       {"UF2p=Nsd/NkpRd+(MSd+NSd*z)/(MpRd*(1-Nsd/Ne))  = ", "7.60", b.NkpRd2, false, 0,
                        b.M2Sdmax, 1, b.Mp2Rd});
  return SnipedResult(b, run);
}

float CheckGirderSnipedGirderSide(GirderState& s, bool writeLines) {
  BucklingResults& b = s.buckling;
  ResultLines& l = s.lines;
  FamilyRun run{s, writeLines};
  // The branch is chosen once, before any line is written.
  if (b.M2Sdmin >= b.NSd * b.zstar) {
    b.UF2g = platform::ToSingle(
        Interaction(run, l.uf2gLine,
                    {"UF2g=Nsd/NksRd+(MSd-NSd*z)/(Ms2Rd*(1-Nsd/Ne))  = ", "7.61", b.NksRd2, false, 0,
                     b.M2Sdmin, -1, b.Ms2Rd, true}));
    b.UF2p = Interaction(run, l.uf2pLine,
                         {"UF2p=Nsd/NkpRd-2*NSd/NRd+(MSd-NSd*z)/(MpRd*(1-Nsd/Ne))  = ", "7.62",
                          b.NkpRd2, true, b.NRd2, b.M2Sdmin, -1, b.Mp2Rd});
  } else {
    b.UF2g = platform::ToSingle(
        Interaction(run, l.uf2gLine,
                    {"UF2g=Nsd/NksRd-2*NSd/NRd+(NSd*z-MSd)/(MstRd*(1-Nsd/Ne)) = ", "7.63",
                     b.NksRd2, true, b.NRd2, b.M2Sdmin, 0, b.Mst2Rd, true}));
    b.UF2p = Interaction(run, l.uf2pLine,
                         {"UF2p=Nsd/NkpRd+(NSd*z-MSd)/(MpRd*(1-Nsd/Ne)) = ", "7.64", b.NkpRd2, false, 0,
                          b.M2Sdmin, 0, b.Mp2Rd});
  }
  return SnipedResult(b, run);
}

}  // namespace solvane
