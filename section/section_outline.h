#pragma once
// The outline record of a section figure: a profile with its effective plate
// flange, in mm, written by the section computation of each program (the
// panel's stiffener, the girder) and read by the scaled section drawings.
//
// Figure coordinates: x across the plate strip from its left end (0) to its
// right end (figWidth); y from the plate's outer face (0) to the profile's free
// end (figHeight). Points are numbered from 1; index 0 holds no point.
// A rectangle figure: rectangle i has the corners P(2i - 1) and P(2i), the
// first being the plate. A polygon figure: P1 to Pn (n = figPointCount) in
// drawing order, then the plate with P(n + 1) = (0, 0) and P(n + 2) = (se, t).

#include <array>
#include <cstdint>

namespace section {

struct FigurePoint {
  float x = 0, y = 0;
};

struct SectionOutline {
  std::array<FigurePoint, 81> figOutline{};
  int16_t figRectCount = 0, figPointCount = 0;
  float figHeight = 0, figWidth = 0;
  double figCy = 0, figCx = 0;
};

}  // namespace section
