#pragma once
// The current stiffener: its type, dimensions and section properties.

#include <cstdint>

namespace section {

// Profile type of a stiffener.
enum ProfileTypeCode : int16_t {
  LTable = 0,
  LBuiltUp = 1,
  TTable = 2,
  TBuiltUp = 3,
  FlatbarTable = 4,
  FlatbarBuiltUp = 5,
  BulbFlat = 6,
  Rhs = 7,
  Trapez = 8,
  IBuiltUp = 9,
};

// Typed dimensions of one built-up profile. The last member that an instance
// uses is held in single precision by the code that writes it.
struct BuiltUpDims {
  double H = 0, B = 0, tw = 0, tf = 0, a = 0;
};

// Lengths in mm, areas in mm2, moments of inertia in mm4.
struct StiffenerProfile {
  double H = 0;         // overall height
  double B = 0;         // flange width; bulb flat: equivalent flange width
  double tw = 0;        // web or wall thickness
  double tf = 0;        // flange thickness; bulb flat: equivalent; RHS and trapezoid: tw
  double a = 0;         // flange offset of the built-up L
  double c = 0;         // bulb width; trapezoid: its dimension a
  double r = 0;         // bulb radius
  float tGov = 0;       // governing thickness for the yield strength look-up
  double As = 0;        // area of the stiffener alone
  double weight = 0;    // kg/m
  double hw = 0;        // web height of the effective section
  double Aw = 0;        // web area
  double Af = 0;        // flange area
  double centroid = 0;  // ez, above the plate-side edge
  double Iy = 0;        // about the horizontal axis through the centroid
  double Iz = 0;        // about the vertical axis
  float Is = 0;         // stiffener with plate width smean (set by the plate buckling check)
};

}  // namespace section
