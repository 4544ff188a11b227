// The bracket guideline. Notation: tb bracket thickness, Zs the girder's
// required section modulus (mm3; Zs/1000 in cm3), H the girder height, a the
// bracket arm length, k = sqrt(E/fy), d0, d1, d2 the free-edge limits.

#include "solvane/engine/bracket_guideline.h"

#include <cmath>

#include "platform/number_format.h"
#include "platform/run_error.h"

namespace solvane {
namespace {

using platform::CheckedDiv;
using platform::CheckedSqrt;
using platform::FormatNumber;
using platform::ToSingle;

void Mark(std::string& text, int16_t& colour, bool ok) {
  text = ok ? " OK" : " NOK";
  colour = ok ? shell::Green : shell::Red;
}

// Why the latest calculation gave no required section modulus to take the arm
// length from: a condition that leaves its results in doubt, or a side of the
// modulus rule that no section meets (Zs is then the other side's, or 0).
std::string NoArmLengthCause(const GirderState& s) {
  const shell::CalculationOutcome& outcome = s.run.lastCalculation;
  if (!outcome.conditions().empty()) return outcome.conditions().front();
  for (const shell::ResultLine* line : {&s.lines.modulusPLine, &s.lines.modulusGLine}) {
    if (line->failed) return line->valueText;
  }
  return {};
}

}  // namespace

BracketGuideline ComputeBracketGuideline(const GirderState& s) {
  const BracketInput& in = s.bracket;
  const GirderProfile& g = s.profile;
  BracketGuideline out;
  out.bracketType = in.bracketType;
  const shell::CalculationOutcome& outcome = s.run.lastCalculation;
  if (outcome.failed()) {
    // A case without results: its girder and required modulus may be those
    // of the case before.
    out.cause = outcome.FailureLine();
    return out;
  }
  out.cause = NoArmLengthCause(s);
  const bool armLength = out.cause.empty();
  const double tb = in.tb;
  if (!(tb > 0)) {
    // No guideline for a thickness of zero or less.
    Mark(out.c1, out.c1Colour, false);
    if (armLength) Mark(out.c2, out.c2Colour, false);
    return out;
  }

  // 1. Arm length after the ship rules.
  const double trec = g.tw;
  const double c = in.otherGirder != 0 ? 88 : 63;
  out.a = ToSingle(c * CheckedSqrt(static_cast<double>(s.scantling.Zs) / tb / 1000) - g.H);
  const double d = out.a / std::sqrt(2.0);

  // 2.
  out.txtRec1 = "Recommended bracket thickness tb = " + FormatNumber(trec, "0.0") +
                " mm (= girder web thickness)";

  // 3. Free-edge limits by type.
  const double k = CheckedSqrt(CheckedDiv(s.girder.e, s.girder.fyp));
  const std::string aText = FormatNumber(out.a, "0");
  switch (in.bracketType) {
    case 1:
      out.txtRec3 = "Bracket length a >= " + aText + " ==> d0 >= " + FormatNumber(d, "0") +
                    " (Ref C303)";
      out.d0 = 0.7 * tb * k;
      out.limit = out.d0;
      out.od01 = "d0 <= " + FormatNumber(out.d0, "0") + " mm";
      break;
    case 2:
      out.txtRec3 = "Bracket length a >= " + aText + " ==> d >= " + FormatNumber(d, "0") +
                    " (Ref C303)";
      out.d1 = 1.65 * tb * k;
      out.limit = out.d1;
      out.od01 = "d1 <= " + FormatNumber(out.d1, "0") + " mm";
      out.osaVisible = true;
      out.os1 = "A = " + FormatNumber(tb * (2 * out.d1 - 100) / 10, "0.0") + " mm2 ";
      break;
    default:
      out.txtRec3 = "Bracket length a >= " + FormatNumber(out.a, "0.0") + " ==> d >= " +
                    FormatNumber(d, "0") + " (Ref C303)";
      out.d1 = 1.65 * tb * k;
      out.d2 = ToSingle(1.35 * tb * k);
      out.limit = out.d1 + out.d2 + 25;
      out.od01 = "d1 <= " + FormatNumber(out.d1, "0") + " mm";
      out.od02 = "d2 <= " + FormatNumber(out.d2, "0") + " mm";
      out.od03 = "==> d <= " + FormatNumber(out.limit, "0") + " mm";
      out.osaVisible = true;
      out.osbVisible = true;
      out.os1 = "A = " + FormatNumber(tb * (2 * out.d1 - 100) / 10, "0.0") + " mm2 ";
      out.os2 = "A = " + FormatNumber(tb * ToSingle((2 * out.d2 - 100) / 10), "0.0") + " mm2 ";
      break;
  }

  // 4.
  out.txtRec2 = "Note: Recommended Bracket length a = " + FormatNumber(g.hw, "0") + " mm" +
                " ==> d = " + FormatNumber(g.hw / std::sqrt(2.0), "0");
  // 5 and 6.
  Mark(out.c1, out.c1Colour, tb >= g.tw);
  if (armLength) {
    Mark(out.c2, out.c2Colour, d < out.limit);
  } else {
    out.txtRec3.clear();
  }
  return out;
}

}  // namespace solvane
