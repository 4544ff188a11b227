// The current girder profile and its own section data.
//
// Symbols: H height, B flange width, tw web thickness, tf flange thickness,
// hw web height, o the flange outstand, e the flange's eccentricity from the
// web (enters Iz after DNV-RP-C201), zc the centroid above the web foot, θ the
// web angle of the trapezoid. The girder's table dimensions come through the
// suite's profile-source step, which checks the row.

#include "solvane/section/girder_profile.h"

#include <cmath>

#include "platform/number_format.h"
#include "platform/run_error.h"

namespace solvane {
namespace {

using platform::CheckedDiv;
using platform::ToSingle;

constexpr double kSteelDensity = 7850;  // kg/m3

double Square(double x) { return x * x; }
double Cube(double x) { return x * x * x; }

// L, T and bulb flat: web hw x tw on the plate and flange B x tf on top.
void FlangedSection(GirderProfile& g, double e) {
  g.Aw = g.hw * g.tw;
  g.Af = g.B * g.tf;
  g.centroid = CheckedDiv(g.tw * g.hw * g.hw / 2 + g.B * g.tf * (g.H - g.tf / 2), g.A);
  const double zc = g.centroid;
  g.Iy = (g.B * Cube(g.tf) + g.tw * Cube(g.hw)) / 12 + g.B * g.tf * Square(g.H - g.tf / 2 - zc) +
         g.hw * g.tw * Square(g.hw / 2 - zc);
  // e² is a 32-bit product, as the printed Iz values were worked out.
  const float e2 = static_cast<float>(e) * static_cast<float>(e);
  g.Iz = ToSingle(g.Af * g.B * g.B / 12 + CheckedDiv(e2 * g.Af, 1 + CheckedDiv(g.Af, g.Aw)));
}

}  // namespace

void CheckGirderType(int16_t typeCode) {
  if (typeCode < section::LTable || typeCode > section::Trapez) {
    throw platform::RunError(platform::ErrorCode::IndexOutOfRange);
  }
}

void SetGirderProfileDimensions(GirderProfile& g, int16_t typeCode, const ProfileTables& tables,
                                const ProfileSource& source) {
  CheckGirderType(typeCode);
  // Through the suite's source step (rows checked there).
  section::StiffenerProfile dims;
  dims.H = g.H;
  dims.B = g.B;
  dims.tw = g.tw;
  dims.tf = g.tf;
  dims.a = g.a;
  dims.c = g.c;
  dims.r = g.r;
  section::SetStiffenerDimensions(dims, typeCode, tables, source);
  g.H = dims.H;
  g.B = dims.B;
  g.tw = dims.tw;
  g.tf = dims.tf;
  g.a = dims.a;
  g.c = dims.c;
  g.r = dims.r;
  // A bulb flat's area is the table's.
  if (typeCode == section::BulbFlat) g.A = dims.As;
}

void SetGirderProfile(GirderProfile& g, int16_t typeCode, const ProfileTables& tables,
                      const ProfileSource& source) {
  // 1. Dimensions.
  SetGirderProfileDimensions(g, typeCode, tables, source);
  section::CheckBuiltUpDimensions(typeCode, source);

  double outstand = 0;
  double e = 0;
  switch (typeCode) {
    case section::LTable:
    case section::LBuiltUp:
    case section::TTable:
    case section::TBuiltUp: {
      g.tGov = ToSingle(g.tf < g.tw ? g.tw : g.tf);
      g.hw = g.H - g.tf;
      const bool angle = typeCode == section::LTable || typeCode == section::LBuiltUp;
      const double a = typeCode == section::LBuiltUp ? g.a : 0;
      outstand = angle ? (g.B - g.tw) - a : (g.B - g.tw) / 2;
      e = angle ? (g.B / 2 - g.tw / 2) - a : 0;
      break;
    }
    case section::FlatbarTable:
    case section::FlatbarBuiltUp:
      g.tGov = ToSingle(g.tw);
      g.hw = g.H;
      break;
    case section::BulbFlat:
      // The bulb as an equivalent angle flange of the table's area.
      g.B = (g.tw + g.c) - 0.45 * g.r;
      g.tf = CheckedDiv(g.A - g.H * g.tw, g.B - g.tw);
      g.tGov = ToSingle(g.tw);
      g.hw = g.H - g.tf;
      outstand = g.B - g.tw;
      e = g.B / 2 - g.tw / 2;
      break;
    case section::Rhs:
      g.tf = g.tw;
      g.tGov = ToSingle(g.tw);
      g.hw = g.H - 2 * g.tw;
      outstand = g.B - 2 * g.tw;
      break;
    default:  // Trapez
      g.tf = g.tw;
      g.tGov = ToSingle(g.tw);
      g.hw = g.H - g.tw;
      outstand = g.B - 2 * g.tw;
      break;
  }

  // 4. Slenderness. The bulb flat's flange slenderness is its own (B - tw)/tf,
  // so its flange class never comes from an earlier girder type.
  g.hwtw = CheckedDiv(g.hw, g.tw);
  if (typeCode == section::Rhs || typeCode == section::Trapez) {
    g.bftf = ToSingle(CheckedDiv(outstand, g.tw));
  } else if (typeCode != section::FlatbarTable && typeCode != section::FlatbarBuiltUp) {
    g.bftf = ToSingle(CheckedDiv(outstand, g.tf));
  }

  // 5. Section data.
  switch (typeCode) {
    case section::FlatbarTable:
    case section::FlatbarBuiltUp:
      g.Aw = g.hw * g.tw;
      g.Af = 0;
      g.A = g.Aw;
      g.centroid = g.hw / 2;
      g.Iy = g.tw * Cube(g.hw) / 12;
      g.Iz = ToSingle(g.hw * Cube(g.tw) / 12);
      break;
    case section::BulbFlat:
      FlangedSection(g, e);  // A stays the table's area
      break;
    case section::Rhs: {
      const double inner = g.H - 2 * g.tw;
      g.Aw = 2 * g.tw * inner;
      g.A = g.B * g.H - (g.B - 2 * g.tw) * inner;
      g.centroid = g.H / 2;
      g.Iy = (g.B * Cube(g.H) - (g.B - 2 * g.tw) * Cube(inner)) / 12;
      break;
    }
    case section::Trapez: {
      // Two webs inclined by θ (held in 32 bits), their feet c outside the
      // top corners; the top plate B x tw.
      const float theta = ToSingle(std::atan(CheckedDiv(g.c, g.H)));
      const double cosTheta = std::cos(static_cast<double>(theta));
      g.A = g.B * g.tw + 2 * g.tw * (g.H - g.tw) / cosTheta;
      g.Aw = 2 * g.tw * g.hw * cosTheta;
      g.centroid = CheckedDiv(g.B * g.tw * (g.H - g.tw / 2) + g.tw * g.hw * g.hw / cosTheta, g.A);
      const double zc = g.centroid;
      g.Iy = (g.B * Cube(g.tw) + 2 * g.tw * Cube(g.hw) / cosTheta) / 12 +
             g.B * g.tw * Square(g.H - g.tw / 2 - zc) +
             (2 * g.tw * g.hw / cosTheta) * Square(g.hw / 2 - zc);
      break;
    }
    default:  // L and T
      g.A = g.B * g.tf + g.hw * g.tw;
      FlangedSection(g, e);
      break;
  }
  g.weight = g.A * kSteelDensity / 1000000;
  g.Acopy = g.A;
}

std::string GirderProfileText(int16_t typeCode, double H, double B, double tw, double tf, bool asHeld) {
  const auto FormatNumber = [asHeld](double value, const char* pattern) {
    return asHeld ? section::DimensionText(value, pattern) : platform::FormatNumber(value, pattern);
  };
  const std::string h = FormatNumber(H, "00");
  const std::string b = FormatNumber(B, "00");
  const std::string w = FormatNumber(tw, "0.0");
  const std::string f = FormatNumber(tf, "#0.0");
  switch (typeCode) {
    case section::LTable: return "L " + h + "x" + b + "x" + w + "x" + f;
    case section::LBuiltUp: return "Built-up: L " + h + "x" + b + "x" + w + "x" + f;
    case section::TTable: return "T " + h + "x" + b + "x" + w + "x" + f;
    case section::TBuiltUp: return "Built-up: T " + h + "x" + b + "x" + w + "x" + f;
    case section::FlatbarTable:
    case section::FlatbarBuiltUp: return "Fb " + h + "x" + w;
    case section::BulbFlat: return "BF " + h + "x" + w;
    case section::Rhs: return "RHS " + h + "x" + b + "x" + w;
    case section::Trapez: return "Trapez " + h + "x" + b + "x" + w;
    case section::IBuiltUp: return "Built-up: I " + h + "x" + b + "x" + w + "x" + f;
    default: throw platform::RunError(platform::ErrorCode::IndexOutOfRange);
  }
}

const char* GirderPictureName(int16_t typeCode) {
  CheckGirderType(typeCode);
  static const char* const names[] = {
      "pic_gird_small_l",  "pic_gird_small_l",  "pic_gird_small_t",
      "pic_gird_small_t",  "pic_gird_small_fb", "pic_gird_small_fb",
      "pic_gird_small_hp", "pic_gird_small_rhs", "pic_gird_small_u"};
  return names[typeCode];
}

}  // namespace solvane
