#pragma once
// The outline of a profile with its plate strip, from which the section
// drawings of the stiffener and girder dialogs and the reports draw the
// profile to scale. One record layout for both programs: the panel fills it
// for its stiffener (plate width se), the girder program for its girder
// (plate width Le).
//
// Figure coordinates in mm: x across the plate strip from its left end (0) to
// its right end (figWidth); y from the plate's outer face (0) through the
// plate (0 to t) to the free end of the profile (figHeight = H + t).

#include <array>
#include <cstdint>

namespace section {

struct FigurePoint { float x = 0, y = 0; };

// Rectangle figure: rectangle i (1 to figRectCount) has the corners P(2i - 1)
// and P(2i), rectangle 1 being the plate. Polygon figure: P1 to Pn
// (n = figPointCount) are the profile's outline in drawing order, then the
// plate as P(n + 1) = (0, 0) and P(n + 2) = (width, t). In both layouts
// P(figPointCount + 2) is the plate's upper corner. Index 0 holds no point.
struct ProfileOutline {
  std::array<FigurePoint, 81> figOutline{};
  int16_t figRectCount = 0, figPointCount = 0;
  double figHeight = 0;
  float figWidth = 0;
  double figCy = 0, figCx = 0;
};

// The dimensions an outline is drawn from (those of the current profile).
struct OutlineDims {
  double H = 0, B = 0, tw = 0, tf = 0, a = 0, c = 0, r = 0;
};

// Writes the outline of profile type typeCode (ProfileTypeCode 0 to 9) on a
// plate strip of thickness t and width `width`, with the elastic neutral axis
// zp above the plate's mid-plane. For the L from the table the caller first
// sets r = 2 tw in its profile (the root fillet). A code outside 0 to 9 leaves
// the record unchanged; points beyond those of the type keep older values.
void SetProfileOutline(ProfileOutline& o, int16_t typeCode, const OutlineDims& d, double t,
                       double width, double zp);

}  // namespace section
