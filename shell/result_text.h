#pragma once
// Building the texts of a result line. Every check fills its lines through
// these helpers so that the colour rule and the reference layout are the same
// everywhere:
//   text       the formula in symbols, ending in " = "
//   valueText  the formula with the numbers, ending in " = "
//   ratioText  the usage factor, "0.00"
//   reference  lead (" < " or "  < ") + allowable value "0.00" + clause
//   colour     Red only when the usage factor is strictly greater than the
//              allowable value; equality is Green.
// A check empties every line it owns when it starts (ClearResultLines); the
// colour of an emptied line is left as it was.
//
// A usage factor promises that its check was made. One taken against a
// capacity of zero or less is no result, and a check that cannot be made (the
// axial force at the Euler load) neither: its line is a failed one that says
// why (SetUsageLine, SetFailedLine), and the calculation's outcome keeps the
// cause. While a condition of the engine leaves every usage factor in doubt,
// none is shown (WithholdUsageFactors).

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/number_format.h"
#include "shell/calculation_outcome.h"

namespace shell {

// Colour of a result line, an index into the classic 16-colour palette.
enum ResultColour : int16_t { Black = 0, Green = 2, Red = 4 };

// One check line of a result list and a report. An empty text means that the
// line is absent. Texts are bytes in code page 1252.
struct ResultLine {
  std::string text;
  std::string valueText;
  std::string ratioText;
  std::string reference;
  int16_t colour = 0;
  // The check could not be made: valueText says why (shown in red), the
  // ratio is kNoRatio, the colour Red.
  bool failed = false;

  bool present() const { return !text.empty(); }
  void Clear() {
    text.clear();
    valueText.clear();
    ratioText.clear();
    reference.clear();
    failed = false;
  }
};

// The ratio of a line that shows no usage factor.
inline constexpr std::string_view kNoRatio = " - ";


// Leads of the reference: one blank (plate buckling, stiffness, scantling
// lines) or two blanks (interaction and shear lines).
inline constexpr std::string_view kRefLead = " < ";
inline constexpr std::string_view kRefLeadWide = "  < ";

// Red when usage > allowable, else Green.
int16_t UsageColour(double usage, double allowable);

// The usage factor as shown in the ratio column ("0.00"). A usage factor held
// as a 32-bit float is shown from its own digits.
std::string RatioText(double usage);
std::string RatioText(float usage);

// lead + allowable formatted "0.00" + clause (clause with its leading blanks,
// e.g. "  (Ch 7.4)", or empty). RefText(" < ", 1.0) gives " < 1.00". A 32-bit
// allowable value (ufa) is shown from its own digits.
template <std::floating_point T>
std::string RefText(std::string_view lead, T allowable, std::string_view clause = {}) {
  std::string out(lead);
  out += platform::FormatNumber(allowable, "0.00");
  out += clause;
  return out;
}

// A capacity that a usage factor is taken against (a resistance, a strength,
// a thickness, a section modulus), as the line's formula names it: its symbol,
// its value and how the value is shown (pattern, unit with its leading blank).
struct Capacity {
  std::string_view symbol;
  double value = 0;
  std::string_view pattern = "0.0";
  std::string_view unit = {};
};

// The last guard of every usage factor: why one taken against these
// capacities is no result, naming the first that is zero or negative
// ("Vrd = -16.5 kN is zero or negative: no usage factor", a value that its
// pattern would show as zero in its own digits: "Vrd = -0.01 kN"); empty when
// all are positive. A capacity that is not a number raises Overflow.
std::string CapacityCause(std::initializer_list<Capacity> capacities);

// A positive capacity so small that the usage factor taken against it passes
// the largest number that holds it: no result either, and the capacity is
// named as held, not as the 0.0 its pattern shows ("SigxRd = 1.5E-34 MPa is
// too small: no usage factor").
std::string TooSmallCapacityCause(const Capacity& capacity);

// A check that could not be made: its text, the cause as its value text,
// kNoRatio, the clause alone as its reference (with its leading blanks), Red;
// the outcome of the calculation keeps the cause (AddUnmadeCheck).
void SetFailedLine(CalculationOutcome& outcome, ResultLine& line, std::string_view text, std::string_view cause,
                   std::string_view clause);

// Fills all five members of a line: text, valueText, ratioText from usage,
// reference = RefText(lead, allowable, clause), colour = UsageColour(usage,
// allowable). A usage factor taken against a capacity of zero or less is no
// result: the line is a failed one instead (CapacityCause, SetFailedLine). A
// 32-bit usage factor keeps its width for the ratio text.
template <std::floating_point U, std::floating_point T>
void SetUsageLine(CalculationOutcome& outcome, ResultLine& line, std::string_view text, std::string_view valueText,
                  U usage, std::initializer_list<Capacity> capacities, T allowable, std::string_view lead,
                  std::string_view clause = {}) {
  if (const std::string cause = CapacityCause(capacities); !cause.empty()) {
    SetFailedLine(outcome, line, text, cause, clause);
    return;
  }
  line.text.assign(text);
  line.valueText.assign(valueText);
  line.ratioText = RatioText(usage);
  line.reference = RefText(lead, allowable, clause);
  line.colour = UsageColour(usage, allowable);
  line.failed = false;
}

// While a condition of the engine leaves every usage factor of a calculation
// in doubt: each present line with a usage factor (Green or Red, not failed)
// shows kNoRatio in Red; its formula and reference stay.
void WithholdUsageFactors(std::initializer_list<ResultLine*> lines);

// The colour of a ResultColour number in the classic 16-colour palette, as
// 0xRRGGBB (2 -> 0x008000, 4 -> 0x800000); black outside the palette.
uint32_t ResultColourRgb(int16_t colour);

// Of two lines that a combined view lists one of: a check that could not be
// made before any usage factor, else the one the usage factors choose.
const ResultLine& ListedLine(bool firstGoverns, const ResultLine& first, const ResultLine& second);
// The first present line of a check that could not be made; null when none.
const ResultLine* FirstFailedLine(std::initializer_list<const ResultLine*> lines);

// Empties the four texts of each line; colours are kept.
void ClearResultLines(std::initializer_list<ResultLine*> lines);

}  // namespace shell
