#pragma once
// The current girder profile: one of nine types (ProfileTypeCode 0 to 8) taken
// from a profile table row or from typed built-up dimensions, with the
// girder's own section data.
//
// Lengths in mm, areas in mm2, moments of inertia in mm4, weight in kg/m.

#include <cstdint>
#include <string>

#include "section/profile_tables.h"
#include "section/stiffener_profile.h"

namespace solvane {

using section::BuiltUpDims;
using section::ProfileTables;
using section::ProfileTypeCode;

// The table rows and typed dimensions a profile of either member is taken from
// (the girder uses lb, tb, fb, rhs and usp; ib belongs to the stiffener).
using ProfileSource = section::StiffenerSource;

struct GirderProfile {
  double H = 0;         // height, from the top of the flange to the web foot
  double B = 0;         // flange width; bulb flat: equivalent; RHS, trapezoid: top width
  double tw = 0;        // web thickness (RHS and trapezoid: the wall)
  double tf = 0;        // flange thickness; bulb flat: equivalent; RHS, trapezoid: tw
  double a = 0;         // flange part beyond the web of the built-up L
  double c = 0;         // bulb flat: c; trapezoid: horizontal run of each web
  double r = 0;         // bulb flat: bulb radius (the L's root fillet in the figure)
  double hw = 0;        // web height
  float tGov = 0;       // governing thickness of the yield-strength look-up
  double A = 0;         // area of the girder alone
  double Acopy = 0;     // A as the last run left it
  double Aw = 0;        // web area
  double Af = 0;        // flange area (types 0 to 6)
  double weight = 0;
  double centroid = 0;  // zc above the web foot
  double Iy = 0;        // about the girder's own horizontal centroid axis
  float Iz = 0;         // about the vertical axis (types 0 to 6)
  double hwtw = 0;      // web slenderness hw/tw
  float bftf = 0;       // flange outstand over its thickness (not for flat bars)
};

// A girder type code outside 0 to 8 raises IndexOutOfRange.
void CheckGirderType(int16_t typeCode);

// Makes profile type typeCode current: its dimensions from its table row or
// built-up dimensions, its governing thickness and its section data, and
// Acopy. A row beyond the rows read or a code outside 0 to 8 raises
// IndexOutOfRange; a zero divisor (tw, hw, A, B - tw of a bulb flat) raises
// its run-time error. Fields a type does not use keep their values.
void SetGirderProfile(GirderProfile& g, int16_t typeCode, const ProfileTables& tables,
                      const ProfileSource& source);
// The first step of SetGirderProfile: the dimensions (H, B, tw, tf, a, c, r)
// alone, also of a section that cannot exist, so that what names the girder
// names the case's own.
void SetGirderProfileDimensions(GirderProfile& g, int16_t typeCode, const ProfileTables& tables,
                                const ProfileSource& source);

// The profile text of a girder or stiffener of type typeCode (0 to 9) with
// the locale's decimal separator: "Built-up: T 600x200x12.0x20.0", "BF 200x10.0";
// asHeld shows each dimension as section::DimensionText does (a page).
std::string GirderProfileText(int16_t typeCode, double H, double B, double tw, double tf, bool asHeld = false);

// Name of the girder type's small picture on the main window's girder button.
const char* GirderPictureName(int16_t typeCode);

}  // namespace solvane
