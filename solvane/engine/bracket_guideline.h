#pragma once
// The bracket guideline: recommended bracket thickness and arm length
// (DNV Ship Rules Pt 3 Ch 1 Sec 3, Ref C303) and the largest free-edge
// dimensions of three bracket types (DNV-RP-C201 ch 9.2), with the areas of
// their edge stiffeners and the OK/NOK marks. Computed from the girder and
// the required section modulus of the last calculation; the window
// "Bracket" shows the texts.

#include <cstdint>
#include <string>

#include "solvane/engine/girder_state.h"

namespace solvane {

struct BracketGuideline {
  int16_t bracketType = 1;   // the picture and the selected type button
  std::string txtRec1;       // recommended thickness
  std::string txtRec3;       // arm length a and the resulting d
  std::string od01, od02, od03;  // free-edge limits
  bool osaVisible = false, osbVisible = false;  // "Stiffener Area A(s1) =", "A(s2) ="
  std::string os1, os2;      // the areas
  std::string txtRec2;       // arm length from the web height
  std::string c1;            // thickness mark, " OK" or " NOK"
  int16_t c1Colour = 0;
  std::string c2;            // dimension mark
  int16_t c2Colour = 0;
  // Why there is no arm length, shown in red in its place: the failure of a
  // case without results (which then gives no other text and no mark), a
  // section-modulus rule that no section meets, or a condition of the
  // calculation; empty while the arm length stands.
  std::string cause;
  // Values, mm: arm length a, the limits and the chosen type's limit.
  float a = 0;
  double d0 = 0, d1 = 0;
  float d2 = 0;
  double limit = 0;
};

// UpdateBracketGuideline's computation. A thickness tb of zero or less gives
// no guideline texts and both marks " NOK" in red. The girder and the required
// section modulus are those of the latest calculation: after a failed one the
// guideline is its failure alone, and the arm length and the dimension mark
// stand only where the modulus rule gave a required modulus.
BracketGuideline ComputeBracketGuideline(const GirderState& s);

}  // namespace solvane
