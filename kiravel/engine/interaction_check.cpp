// The machinery the interaction checks share: evaluating a family of
// equations into the usage-factor members and writing its result lines.
// Line layout (Ch 7.7):
//   text       the equation in symbols
//   valueText  N/Nk[-2*N/NR]+(moment)/(MR*(1-N/Ne))+u =   (forces, moments "0.0",
//              z and u "0.000")
//   ratioText  the usage factor, "0.00"
//   reference  "  < " + ufa "0.00" + " (Eq 7.xx)"; red only above ufa

#include <cstdint>
#include <limits>
#include <string>

#include "shell/check_causes.h"
#include "shell/result_text.h"
#include "kiravel/engine/stiffener_equations.h"
#include "platform/number_format.h"

namespace kiravel::stiffener {
namespace {

// Continuous families hold four equations (support point 1 and mid-span point 2, stiffener and
// plate side); the sniped families hold two, so the index j ranges over 0..3 or 0..1.
bool IsContinuous(Family f) {
  return f == Family::ContinuousPlateSide || f == Family::ContinuousStiffenerSide;
}

bool IsPlateSide(Family f) {
  return f == Family::ContinuousPlateSide || f == Family::SnipedPlateSide;
}

ResultLine& InteractionLine(ResultLines& lines, Family f, int j) {
  if (!IsContinuous(f)) return j == 0 ? lines.uf2sLine : lines.uf2pLine;
  switch (j) {
    case 0: return lines.uf1sLine;
    case 1: return lines.uf1pLine;
    case 2: return lines.uf2sLine;
    default: return lines.uf2pLine;
  }
}

// A force or moment of an equation, "0.0", from the digits of its own width.
void AppendValue(std::string& out, double value, bool single) {
  // Narrowing first makes the shown digits those of a 32-bit member; ContinuousEquationTerm sets
  // the flags for NRd1 at point 1 and for M2Sdmin.
  if (single) {
    out += platform::FormatNumber(static_cast<float>(value), "0.0");
  } else {
    out += platform::FormatNumber(value, "0.0");
  }
}

}  // namespace

void AppendFormatted(std::string& out, double value, const char* pattern) {
  out += platform::FormatNumber(value, pattern);
}

void AppendFormatted(std::string& out, float value, const char* pattern) {
  out += platform::FormatNumber(value, pattern);
}

std::string Formatted(double value, const char* pattern) {
  std::string out;
  AppendFormatted(out, value, pattern);
  return out;
}

std::string Formatted(float value, const char* pattern) {
  std::string out;
  AppendFormatted(out, value, pattern);
  return out;
}

// None gives zero, so every loop bounded by FamilySize does nothing for it.
int FamilySize(Family f) {
  if (f == Family::None) return 0;
  return IsContinuous(f) ? 4 : 2;
}

// An empty result means the equation can be evaluated; otherwise the first reason found wins,
// checked in order: Ne itself, NSd reaching Ne, then the term's own resistances, including NR only
// when the equation has the -2*N/NR part.
std::string EquationCause(const BucklingResults& b, const InteractionTerm& t) {
  std::string cause = shell::CapacityCause({{"Ne", b.Ne, "0.0", " kN"}});
  if (!cause.empty()) return cause;
  if (shell::ReachesEulerLoad(b.NSd, b.Ne)) {
    return shell::EulerLoadCause(platform::FormatCauseValue(b.NSd, "0.0"), platform::FormatCauseValue(b.Ne, "0.0"));
  }
  if (t.withNr) {
    return shell::CapacityCause(
        {{t.nkName, t.nk, "0.0", " kN"}, {t.nrName, t.nr, "0.0", " kN"}, {t.mrName, t.mr, "0.0", " kNm"}});
  }
  return shell::CapacityCause({{t.nkName, t.nk, "0.0", " kN"}, {t.mrName, t.mr, "0.0", " kNm"}});
}

// Only the sniped equations take z; the continuous terms ignore it.
InteractionTerm EquationTerm(const BucklingResults& b, Family f, int j, double z) {
  if (IsContinuous(f)) return ContinuousEquationTerm(b, IsPlateSide(f), j);
  return SnipedEquationTerm(b, IsPlateSide(f), j, z);
}

// Returns a reference, so EvaluateFamily writes and FamilyUsages reads the very members the rest
// of the program sees.
double& UsageField(BucklingResults& b, Family f, int j) {
  if (!IsContinuous(f)) return j == 0 ? b.UF2s : b.UF2p;
  switch (j) {
    case 0: return b.UF1s;
    case 1: return b.UF1p;
    case 2: return b.UF2s;
    default: return b.UF2p;
  }
}

// Entries past FamilySize stay zero.
std::array<double, 4> FamilyUsages(BucklingResults& b, Family f) {
  std::array<double, 4> usage{};
  for (int j = 0; j < FamilySize(f); ++j) usage[static_cast<size_t>(j)] = UsageField(b, f, j);
  return usage;
}

// done counts equations whose usage member has been written, so after an exception the caller
// knows how many lines can still be written.
float EvaluateFamily(PanelState& s, Family f, int& done) {
  BucklingResults& b = s.buckling;
  const CheckedDivision div;
  const double z = b.zstar;
  // At or beyond the Euler load (or with Ne of zero or less) the equations
  // have no amplification: EquationCause tells so, and nothing is divided by it.
  const double a = b.Ne > 0 ? Amplification(b, div) : 0.0;
  const int count = FamilySize(f);
  bool unmade = false;
  for (int j = 0; j < count; ++j) {
    const InteractionTerm t = EquationTerm(b, f, j, z);
    if (!EquationCause(b, t).empty()) {
      // -2 marks an equation that could not be evaluated; the family then returns infinity instead
      // of a largest usage.
      UsageField(b, f, j) = -2;
      unmade = true;
    } else {
      UsageField(b, f, j) = platform::CheckFinite(Usage(t, b.NSd, a, z, b.u, div));
    }
    ++done;
  }
  if (unmade) return std::numeric_limits<float>::infinity();
  // The largest, each compared as a 32-bit float; the first wins ties.
  float largest = 0;
  // For example usages 0.71, 0.93, 0.88, 0.40 give 0.93; j == 0 seeds largest, so a family of only
  // negative values returns its first.
  for (int j = 0; j < count; ++j) {
    const float value = platform::ToSingle(UsageField(b, f, j));
    if (j == 0 || value > largest) largest = value;
  }
  return largest;
}

void WriteInteractionLines(PanelState& s, Family f, int from, int to,
                           const std::array<double, 4>& usage, float z) {
  if (from >= to) return;
  const BucklingResults& b = s.buckling;
  // The force text, N*z and the amplification tail are built once and shared by every line; for
  // NSd 512.3, z 0.045, Ne 2100, u 0.002 the tail reads "*(1-512.3/2100.0))+0.002 = ".
  const std::string n = Formatted(b.NSd, "0.0");
  std::string nz = n;
  nz += '*';
  AppendFormatted(nz, z, "0.000");
  std::string tail = "*(1-";
  tail += n;
  tail += '/';
  AppendFormatted(tail, b.Ne, "0.0");
  tail += "))+";
  AppendFormatted(tail, b.u, "0.000");
  tail += " = ";
  for (int j = from; j < to; ++j) {
    const InteractionTerm t = EquationTerm(b, f, j, z);
    ResultLine& line = InteractionLine(s.lines, f, j);
    // A line with a cause shows the equation and the reason in place of numbers, and no usage
    // factor is written for it.
    if (const std::string cause = EquationCause(b, t); !cause.empty()) {
      shell::SetFailedLine(s.run.lastCalculation, line, t.text, cause, t.clause);
      continue;
    }
    std::string value;
    value += n;
    value += '/';
    AppendFormatted(value, t.nk, "0.0");
    if (t.withNr) {
      value += "-2*";
      value += n;
      value += '/';
      AppendValue(value, t.nr, t.nrSingle);
    }
    value += "+(";
    // The moment part follows the term's sign form, e.g. MinusNz for M1Sdmax 85.2 gives
    // "(85.2-512.3*0.045)".
    switch (t.form) {
      case MomentForm::MinusNz:
        AppendValue(value, t.m, t.mSingle);
        value += '-';
        value += nz;
        break;
      case MomentForm::PlusNz:
        AppendValue(value, t.m, t.mSingle);
        value += '+';
        value += nz;
        break;
      case MomentForm::NzMinusM:
        value += nz;
        value += '-';
        AppendValue(value, t.m, t.mSingle);
        break;
    }
    value += ")/(";
    AppendFormatted(value, t.mr, "0.0");
    value += tail;
    // The usage comes from the snapshot passed in, not from the members, so a partial write after
    // a failure uses the values found up to then.
    const double uf = usage[static_cast<size_t>(j)];
    const shell::Capacity nk{t.nkName, t.nk, "0.0", " kN"};
    const shell::Capacity mr{t.mrName, t.mr, "0.0", " kNm"};
    if (t.withNr) {
      SetUsageLine(s.run.lastCalculation, line, t.text, value, uf, {nk, {t.nrName, t.nr, "0.0", " kN"}, mr},
                   s.panel.ufa, kRefLeadWide, t.clause);
    } else {
      SetUsageLine(s.run.lastCalculation, line, t.text, value, uf, {nk, mr}, s.panel.ufa, kRefLeadWide,
                   t.clause);
    }
  }
}

// Returns the largest usage of the family (infinity if any equation had a cause) after writing all
// its lines; on an exception only the first done lines are written before it is rethrown.
float RunInteractionCheck(PanelState& s, Family f) {
  int done = 0;
  float largest = 0;
  try {
    largest = EvaluateFamily(s, f, done);
  } catch (...) {
    // Each line is completed before the next usage factor is computed: the
    // lines of the usage factors found before the failure stand.
    WriteInteractionLines(s, f, 0, done, FamilyUsages(s.buckling, f), s.buckling.zstar);
    throw;
  }
  WriteInteractionLines(s, f, 0, FamilySize(f), FamilyUsages(s.buckling, f), s.buckling.zstar);
  return largest;
}

}  // namespace kiravel::stiffener
