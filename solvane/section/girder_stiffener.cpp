// As and Is of the girder program's stiffener.
//
// Symbols: hw web height, ez the stiffener's centroid above its edge on the
// plate, I0 its own moment of inertia, θ the web angle of the trapezoid, zs
// the neutral axis of stiffener and plate strip above the plate's mid-plane.

#include "solvane/section/girder_stiffener.h"

#include <cmath>

#include "platform/number_format.h"
#include "platform/run_error.h"

namespace solvane {
namespace {

using platform::CheckedDiv;
using platform::ToSingle;

double Square(double x) { return x * x; }
double Cube(double x) { return x * x * x; }

}  // namespace

void SetGirderStiffenerDimensions(StiffenerProfile& p, int16_t typeCode, const ProfileTables& tables,
                                  const ProfileSource& source) {
  if (typeCode < section::LTable || typeCode > section::IBuiltUp) {
    throw platform::RunError(platform::ErrorCode::IndexOutOfRange);
  }
  // Through the suite's source step (rows checked there).
  section::StiffenerProfile dims;
  dims.H = p.H;
  dims.B = p.B;
  dims.tw = p.tw;
  dims.tf = p.tf;
  dims.c = p.c;
  dims.r = p.r;
  section::SetStiffenerDimensions(dims, typeCode, tables, source);
  if (typeCode == section::BulbFlat) {
    dims.B = dims.tw + dims.c - 0.45 * dims.r;
    dims.tf = CheckedDiv(dims.As - dims.H * dims.tw, dims.B - dims.tw);
  } else if (typeCode == section::Trapez) {
    dims.tf = dims.tw;
  }
  p.H = dims.H;
  p.B = dims.B;
  p.tw = dims.tw;
  p.tf = dims.tf;
  p.c = dims.c;
  p.r = ToSingle(dims.r);
}

void SetGirderStiffener(StiffenerProfile& p, int16_t typeCode, const ProfileTables& tables,
                        const ProfileSource& source, double s, double t) {
  // 1. Dimensions.
  SetGirderStiffenerDimensions(p, typeCode, tables, source);
  section::CheckBuiltUpDimensions(typeCode, source);

  // 4. Area, centroid and own inertia; As is a 32-bit value and the steps
  // after it use the stored value.
  const double H = p.H, B = p.B, tw = p.tw, tf = p.tf;
  float As = 0;
  double ez = 0;
  double I0 = 0;
  switch (typeCode) {
    case section::FlatbarTable:
    case section::FlatbarBuiltUp:
      As = ToSingle(tw * H);
      ez = H / 2;
      I0 = tw * Cube(H) / 12;
      break;
    case section::Rhs:
      As = ToSingle(H * B - (H - 2 * tw) * (B - 2 * tw));
      ez = H / 2;
      I0 = (B * Cube(H) - (B - 2 * tw) * Cube(H - 2 * tw)) / 12;
      break;
    case section::Trapez: {
      const double hw = H - tf;
      const double cosTheta = std::cos(std::atan(CheckedDiv(p.c, H)));
      As = ToSingle(B * tw + 2 * hw * tw / cosTheta);
      ez = CheckedDiv(B * tf * (H - tf / 2) + 2 * tw * hw * hw / 2 / cosTheta, As);
      I0 = (B * Cube(tf) + (2 * tw / cosTheta) * Cube(hw)) / 12 + B * tf * Square(H - tf / 2 - ez) +
           (2 * hw * tw / cosTheta) * Square(hw / 2 - ez);
      break;
    }
    case section::IBuiltUp:
      As = ToSingle(H * B - (H - 2 * tf) * (B - tw));
      ez = H / 2;
      I0 = (B * Cube(H) - (B - tw) * Cube(H - 2 * tf)) / 12;
      break;
    default: {  // flanged: L, T, bulb flat
      const double hw = H - tf;
      As = ToSingle(tw * hw + tf * B);
      ez = CheckedDiv(B * tf * (H - tf / 2) + tw * hw * hw / 2, As);
      I0 = (B * Cube(tf) + tw * Cube(hw)) / 12 + B * tf * Square(H - tf / 2 - ez) +
           hw * tw * Square(hw / 2 - ez);
      break;
    }
  }

  // 5. With the plate strip s x t.
  const double Ap = s * t;
  const float Asp = ToSingle(As + Ap);
  const double zs = CheckedDiv(As * (ez + t / 2), Asp);
  p.Is = s * Cube(t) / 12 + I0 + As * Square(ez + t / 2 - zs) + Ap * zs * zs;
  p.As = As;
}

std::string StiffenerAsText(const StiffenerProfile& p) {
  return platform::FormatNumber(p.As, "##0") + " mm2";
}

std::string StiffenerIsText(const StiffenerProfile& p) {
  return platform::FormatNumber(p.Is, "0.000E+0") + " mm4";
}

}  // namespace solvane
