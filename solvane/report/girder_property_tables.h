#pragma once
// The girder property tables of the printed report: the dimensions and
// section values of the girder profile alone, one table per profile family,
// each row a label, "=" in a column of its own, the value right-aligned on
// one column, a blank and the unit. Positions are grid columns and rows of
// the report; the tables set no font, scale or line width.

#include <cstdint>

#include "platform/canvas.h"
#include "solvane/section/girder_profile.h"

namespace solvane {

// Rows on headingRow + 1, + 2, ...; labels at labelColumn, "=" at
// equalsColumn, values ending at valueRightColumn.
using GirderPropertyTable = void (&)(platform::Canvas& target, const GirderProfile& g, double headingRow,
                                     int labelColumn, int equalsColumn, int valueRightColumn);

// H, B, tw, tf, A, g, Iy, Iz (the angle and the tee print alike).
void PrintGirderAngleProperties(platform::Canvas& target, const GirderProfile& g, double headingRow, int labelColumn,
                                int equalsColumn, int valueRightColumn);
inline constexpr GirderPropertyTable PrintGirderTeeProperties = PrintGirderAngleProperties;
// H, tw, A, g, Iy.
void PrintGirderFlatBarProperties(platform::Canvas& target, const GirderProfile& g, double headingRow,
                                  int labelColumn, int equalsColumn, int valueRightColumn);
// H, tw, c, r, B, tf, A, g, Iy, Iz; B with one decimal.
void PrintGirderBulbFlatProperties(platform::Canvas& target, const GirderProfile& g, double headingRow,
                                   int labelColumn, int equalsColumn, int valueRightColumn);
// H, B, tw, A, g, Iy (the RHS and the trapezoid print alike).
void PrintGirderRhsProperties(platform::Canvas& target, const GirderProfile& g, double headingRow, int labelColumn,
                              int equalsColumn, int valueRightColumn);
inline constexpr GirderPropertyTable PrintGirderTrapezoidProperties = PrintGirderRhsProperties;

// The table of the girder type (ProfileTypeCode 0 to 8); no table for other codes.
void PrintGirderProperties(platform::Canvas& target, int16_t girderType, const GirderProfile& g, double headingRow,
                           int labelColumn, int equalsColumn, int valueRightColumn);

}  // namespace solvane
