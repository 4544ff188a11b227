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

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/number_format.h"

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

  bool present() const { return !text.empty(); }
  void Clear() { text.clear(); valueText.clear(); ratioText.clear(); reference.clear(); }
};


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

// Fills all five members of a line: text, valueText, ratioText from usage,
// reference = RefText(lead, allowable, clause), colour = UsageColour(usage, allowable).
// A 32-bit usage factor keeps its width for the ratio text.
template <std::floating_point U, std::floating_point T>
void SetUsageLine(ResultLine& line, std::string_view text, std::string_view valueText, U usage,
                  T allowable, std::string_view lead, std::string_view clause = {}) {
  line.text.assign(text);
  line.valueText.assign(valueText);
  line.ratioText = RatioText(usage);
  line.reference = RefText(lead, allowable, clause);
  line.colour = UsageColour(usage, allowable);
}

// The colour of a ResultColour number in the classic 16-colour palette, as
// 0xRRGGBB (2 -> 0x008000, 4 -> 0x800000); black outside the palette.
uint32_t ResultColourRgb(int16_t colour);

// Empties the four texts of each line; colours are kept.
void ClearResultLines(std::initializer_list<ResultLine*> lines);

}  // namespace shell
