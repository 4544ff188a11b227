#pragma once
// The girder program's stiffener: the stiffeners of the plate that the girder
// supports, one of ten types (ProfileTypeCode 0 to 9), with the two section
// values the girder checks use: As of the stiffener alone and Is of the
// stiffener with a plate strip of width s.

#include <cstdint>
#include <string>

#include "solvane/section/girder_profile.h"

namespace solvane {

// Lengths in mm, area in mm2, moment of inertia in mm4.
struct StiffenerProfile {
  double H = 0;   // height
  double B = 0;   // flange width (bulb flat: equivalent; RHS, trapezoid: width)
  double tw = 0;  // web (wall) thickness
  double tf = 0;  // flange thickness (bulb flat: equivalent; trapezoid: tw)
  double c = 0;   // bulb flat: c; trapezoid: its dimension a
  float r = 0;    // bulb flat: radius
  double Is = 0;  // stiffener with a plate strip of width s
  float As = 0;   // stiffener alone
};

// Makes stiffener type typeCode current on a plate of thickness t with
// stiffener spacing s: its dimensions (the fields its type uses), As and Is.
// A row beyond the rows read or a code outside 0 to 9 raises IndexOutOfRange;
// a zero divisor (As, H of a trapezoid, As + s t, B - tw of a bulb flat)
// raises its run-time error and leaves As and Is as they were.
void SetGirderStiffener(StiffenerProfile& p, int16_t typeCode, const ProfileTables& tables,
                        const ProfileSource& source, double s, double t);
// The first step of SetGirderStiffener: the dimensions alone (H, B, tw, tf,
// c, r), also of a section that cannot exist, so that what names the
// stiffener names the case's own.
void SetGirderStiffenerDimensions(StiffenerProfile& p, int16_t typeCode, const ProfileTables& tables,
                                  const ProfileSource& source);

// The texts of the stiffener dialogs' labels sta ("2772 mm2") and stiy
// ("5.801E+7 mm4").
std::string StiffenerAsText(const StiffenerProfile& p);
std::string StiffenerIsText(const StiffenerProfile& p);

}  // namespace solvane
