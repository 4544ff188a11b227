#pragma once
// The current stiffener: its type, dimensions and section properties.

#include <cstdint>
#include <string>
#include <string_view>

#include "section/profile_tables.h"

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
  bool operator==(const BuiltUpDims&) const = default;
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

// Where the dimensions of each profile type come from: the chosen row of each
// table and the typed dimensions of each built-up type.
struct StiffenerSource {
  int16_t lRow = 0, tRow = 0, fbRow = 0, bfRow = 0;
  BuiltUpDims lbDims, tbDims, fbDims, rhsDims, uspDims, ibDims;
};

// Takes the dimensions of profile type typeCode from its table row or its
// built-up dimensions and sets the web height hw (for the bulb flat hw follows
// in ComputeStiffenerSectionProperties). Members the type does not use keep
// their values. A row outside the rows read, or a code outside 0 to 9, raises
// a RunError.
void SetStiffenerDimensions(StiffenerProfile& p, int16_t typeCode, const ProfileTables& tables,
                            const StiffenerSource& source);

// Section properties of the bare stiffener from its dimensions: tGov, As,
// weight, Aw, Af, centroid, Iy, Iz (the RHS and the trapezoid leave Af and Iz
// as they were). A zero divisor raises a RunError.
void ComputeStiffenerSectionProperties(StiffenerProfile& p, int16_t typeCode);

// Why a built-up profile of type typeCode with these dimensions cannot exist:
// a dimension its type uses (H, B, tw, tf) of zero or less (or not a number),
// or, once the flanges or walls are taken off, a web without height (L and T:
// H - tf; I: H - 2*tf; RHS: H - 2*tw; trapezoid: H - tw) or a box without inner
// width (RHS: B - 2*tw). Empty when it can exist, and for the table types; the
// offsets (a of the L, a of the trapezoid) are not checked.
std::string ImpossibleBuiltUpSection(int16_t typeCode, const BuiltUpDims& dims);

// The dimensions of source for a built-up type typeCode (the table types have
// none: an empty instance).
const BuiltUpDims* BuiltUpDimsOf(int16_t typeCode, const StiffenerSource& source);

// A built-up profile of type typeCode is set up only when it can exist:
// otherwise raises a platform::NamedCause (InvalidCall) with the text of
// ImpossibleBuiltUpSection. The set-up step of every program calls it once
// the profile holds the dimensions (so that they are shown and saved as
// typed) and before its section is computed: no check is made with a section
// that cannot exist.
void CheckBuiltUpDimensions(int16_t typeCode, const StiffenerSource& source);

// The section properties of the profile whose dimensions p holds
// (SetStiffenerDimensions): CheckBuiltUpDimensions, then
// ComputeStiffenerSectionProperties. A built-up section that cannot exist has
// none: tGov, As, weight, Aw, Af, centroid, Iy and Iz become 0 before the
// check raises, so that no file, page or dialog pairs its dimensions with the
// area of an earlier profile.
void ComputeStiffenerSection(StiffenerProfile& p, int16_t typeCode, const StiffenerSource& source);

// The two steps: dimensions, then ComputeStiffenerSection.
void ComputeStiffenerProfile(StiffenerProfile& p, int16_t typeCode, const ProfileTables& tables,
                             const StiffenerSource& source);

// A dimension of a section as a page prints it: in its pattern ("#0",
// "#0.0"), with the further decimals the value holds, so that the page shows
// what the case calculates with (a flange width of 90.4 in "#0" prints 90.4,
// 90 prints 90). The digits held are those of the 32-bit number that a typed
// or read dimension is.
std::string DimensionText(double value, std::string_view pattern);

// The short description of the profile ("L 200x90x9.0x12.0"), with the
// locale's decimal separator; asHeld shows each dimension as DimensionText
// does (a page).
std::string StiffenerProfileText(const StiffenerProfile& p, int16_t typeCode, bool asHeld = false);

// Name of the type's small picture for the profile button ("pic_small_l", ...).
const char* StiffenerPictureName(int16_t typeCode);

}  // namespace section
