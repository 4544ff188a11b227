// Section properties of the bare stiffener for the ten profile types.
//
// Symbols: H overall height, B flange width, tw web (wall) thickness, tf flange
// thickness, hwi the web height of the section, ef the distance of an angle's
// flange centre from its web's centre line, ez the centroid above the plate-side
// edge. Lengths in mm, areas in mm2, moments of inertia in mm4, weight in kg/m.
//
// The arithmetic is plain; only the divisors that real input can make zero go
// through the checked division (an empty table row, built-up dimensions without
// area, a bulb flat with c = 0.45 r, a trapezoid of height 0), so that a
// degenerate profile stops the calculation instead of giving NaN.

#include "section/stiffener_profile.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "platform/number_format.h"
#include "platform/run_error.h"

namespace section {
namespace {

using platform::CheckedDiv;

constexpr double kSteelDensity = 7850;  // kg/m3

void CheckTypeCode(int16_t typeCode) {
  if (typeCode < LTable || typeCode > IBuiltUp) {
    throw platform::RunError(platform::ErrorCode::InvalidCall);
  }
}

// The chosen row of a table; a row outside the rows read holds no profile.
template <typename Row, std::size_t kRows>
const Row& TableRow(const std::array<Row, kRows>& rows, int16_t last, int16_t row) {
  if (row < 0 || row > last || static_cast<std::size_t>(row) >= kRows) {
    throw platform::RunError(platform::ErrorCode::IndexOutOfRange);
  }
  return rows[static_cast<std::size_t>(row)];
}

double Square(double x) { return x * x; }
double Cube(double x) { return x * x * x; }

// An angle (or a tee with ef = 0, or a bulb flat as its equivalent angle):
// web of height hwi on the plate, flange B x tf on top.
void AngleSection(StiffenerProfile& p, double ef, bool tee) {
  const double hwi = p.H - p.tf;
  p.Aw = p.tw * hwi;
  p.Af = p.B * p.tf;
  p.As = p.Aw + p.Af;
  p.centroid = CheckedDiv(p.B * p.tf * (p.H - p.tf / 2) + p.tw * hwi * hwi / 2, p.As);
  const double ez = p.centroid;
  p.Iy = (p.B * Cube(p.tf) + p.tw * Cube(hwi)) / 12 + p.B * p.tf * Square(p.H - p.tf / 2 - ez) +
         p.tw * hwi * Square(hwi / 2 - ez);
  // The flange's own inertia plus its eccentricity, reduced by the web's
  // restraint; a centred flange (tee) has no eccentric part.
  p.Iz = p.Af * p.B * p.B / 12;
  if (!tee) p.Iz += CheckedDiv(ef * ef * p.Af, 1 + CheckedDiv(p.Af, p.Aw));
}

}  // namespace

void SetStiffenerDimensions(StiffenerProfile& p, int16_t typeCode, const ProfileTables& tables,
                            const StiffenerSource& source) {
  CheckTypeCode(typeCode);
  switch (typeCode) {
    case LTable: {
      const AngleRow& row = TableRow(tables.lprof, tables.lprofLast, source.lRow);
      p.H = row.h;
      p.B = row.b;
      p.tw = row.tw;
      p.tf = row.tf;
      // A rolled angle has no flange offset: a built-up L set before, or an
      // offset read from a file, must not shift a table angle's flange.
      p.a = 0;
      p.hw = p.H - p.tf;
      break;
    }
    case LBuiltUp:
      p.H = source.lbDims.H;
      p.B = source.lbDims.B;
      p.tw = source.lbDims.tw;
      p.tf = source.lbDims.tf;
      p.a = source.lbDims.a;
      p.hw = p.H - p.tf;
      break;
    case TTable: {
      const TeeRow& row = TableRow(tables.tprof, tables.tprofLast, source.tRow);
      p.H = row.h;
      p.B = row.b;
      p.tw = row.tw;
      p.tf = row.tf;
      p.hw = p.H - p.tf;
      break;
    }
    case TBuiltUp:
      p.H = source.tbDims.H;
      p.B = source.tbDims.B;
      p.tw = source.tbDims.tw;
      p.tf = source.tbDims.tf;
      p.hw = p.H - p.tf;
      break;
    case FlatbarTable: {
      const FlatBarRow& row = TableRow(tables.fprof, tables.fprofLast, source.fbRow);
      p.H = row.h;
      p.tw = row.t;
      p.hw = p.H;
      break;
    }
    case FlatbarBuiltUp:
      p.H = source.fbDims.H;
      p.tw = source.fbDims.tw;
      p.hw = p.H;
      break;
    case BulbFlat: {
      const BulbFlatRow& row = TableRow(tables.bfprof, tables.bfprofLast, source.bfRow);
      p.H = row.h;
      p.tw = row.tw;
      p.c = row.c;
      p.r = row.r;
      p.As = row.A;
      break;  // hw follows from the equivalent flange thickness
    }
    case Rhs:
      p.H = source.rhsDims.H;
      p.B = source.rhsDims.B;
      p.tw = source.rhsDims.tw;
      p.hw = p.H - p.tw;
      break;
    case Trapez:
      p.H = source.uspDims.H;
      p.B = source.uspDims.B;
      p.c = source.uspDims.a;
      p.tw = source.uspDims.tw;
      p.hw = p.H - p.tw;
      break;
    case IBuiltUp:
      p.H = source.ibDims.H;
      p.B = source.ibDims.B;
      p.tw = source.ibDims.tw;
      p.tf = source.ibDims.tf;
      p.hw = p.H - 2 * p.tf;
      break;
    default:
      break;
  }
}

void ComputeStiffenerSectionProperties(StiffenerProfile& p, int16_t typeCode) {
  CheckTypeCode(typeCode);
  switch (typeCode) {
    case LTable:
    case LBuiltUp:
      p.tGov = platform::ToSingle(p.tf < p.tw ? p.tw : p.tf);
      AngleSection(p, p.B / 2 - p.tw / 2 - p.a, false);
      break;
    case TTable:
    case TBuiltUp:
      p.tGov = platform::ToSingle(p.tf < p.tw ? p.tw : p.tf);
      AngleSection(p, 0, true);
      break;
    case FlatbarTable:
    case FlatbarBuiltUp:
      p.tGov = platform::ToSingle(p.tw);
      p.Aw = p.tw * p.H;
      p.Af = 0;
      p.As = p.Aw;
      p.centroid = p.H / 2;
      p.Iy = p.tw * Cube(p.H) / 12;
      p.Iz = p.H * Cube(p.tw) / 12;
      break;
    case BulbFlat:
      // The bulb as an angle with an equivalent flange of the same area (As
      // holds the table's A here).
      p.tGov = platform::ToSingle(p.tw);
      p.B = p.tw + p.c - 0.45 * p.r;
      p.tf = CheckedDiv(p.As - p.H * p.tw, p.B - p.tw);
      p.hw = p.H - p.tf;
      AngleSection(p, p.B / 2 - p.tw / 2, false);
      break;
    case Rhs: {
      p.tGov = platform::ToSingle(p.tw);
      p.tf = p.tw;
      const double inner = p.H - 2 * p.tw;
      p.Aw = 2 * p.tw * inner;
      p.As = p.B * p.H - (p.B - 2 * p.tw) * inner;
      p.centroid = p.H / 2;
      p.Iy = (p.B * Cube(p.H) - (p.B - 2 * p.tw) * Cube(inner)) / 12;
      break;  // Af and Iz are not defined for the box
    }
    case Trapez: {
      p.tGov = platform::ToSingle(p.tw);
      p.tf = p.tw;
      const double hwi = p.H - p.tf;
      // Each web slopes by theta from the normal to the plate.
      const double cosTheta = std::cos(std::atan(CheckedDiv(p.c, p.H)));
      const double webs = 2 * hwi * p.tw / cosTheta;  // area of the two sloping webs
      p.As = p.B * p.tw + webs;
      p.Aw = 2 * p.tw * cosTheta * (p.H - p.tw);
      p.centroid = CheckedDiv(p.B * p.tf * (p.H - p.tf / 2) + p.tw * hwi * hwi / cosTheta, p.As);
      const double ez = p.centroid;
      p.Iy = (p.B * Cube(p.tf) + 2 * p.tw * Cube(hwi) / cosTheta) / 12 +
             p.B * p.tf * Square(p.H - p.tf / 2 - ez) + webs * Square(hwi / 2 - ez);
      break;  // Af and Iz are not defined for the trapezoid
    }
    case IBuiltUp: {
      p.tGov = platform::ToSingle(p.tf);
      const double hwi = p.H - 2 * p.tf;
      p.Aw = p.tw * hwi;
      p.Af = p.B * p.tf;  // one flange
      p.As = p.Aw + 2 * p.Af;
      p.centroid = p.H / 2;
      const double ez = p.centroid;
      p.Iy = (2 * p.B * Cube(p.tf) + p.tw * Cube(hwi)) / 12 +
             p.B * p.tf * Square(p.H - p.tf / 2 - ez) + p.tw * hwi * Square(hwi / 2 + p.tf - ez) +
             p.B * p.tf * Square(p.tf / 2 - ez);
      p.Iz = p.Af * p.B * p.B / 12;  // one flange
      break;
    }
    default:
      break;
  }
  p.weight = p.As * kSteelDensity / 1000000;
}

const BuiltUpDims* BuiltUpDimsOf(int16_t typeCode, const StiffenerSource& source) {
  switch (typeCode) {
    case LBuiltUp: return &source.lbDims;
    case TBuiltUp: return &source.tbDims;
    case FlatbarBuiltUp: return &source.fbDims;
    case Rhs: return &source.rhsDims;
    case Trapez: return &source.uspDims;
    case IBuiltUp: return &source.ibDims;
    default: return nullptr;
  }
}

std::string ImpossibleBuiltUpSection(int16_t typeCode, const BuiltUpDims& d) {
  const char* name = nullptr;
  bool b = true, tf = false;  // H and tw every built-up type uses
  switch (typeCode) {
    case LBuiltUp: name = "built-up L"; tf = true; break;
    case TBuiltUp: name = "built-up T"; tf = true; break;
    case FlatbarBuiltUp: name = "built-up flat bar"; b = false; break;
    case Rhs: name = "RHS"; break;
    case Trapez: name = "trapezoid"; break;
    case IBuiltUp: name = "built-up I"; tf = true; break;
    default: return {};
  }
  const auto cause = [name](const char* what, double value) {
    // A value that is no number has no text of its own.
    const std::string shown = std::isnan(value) ? "not a number" : platform::FormatCauseValue(value, "0.0");
    return std::string(name) + ": " + what + " = " + shown + " mm is zero or negative";
  };
  // Also refuses NaN, which no comparison holds.
  if (!(d.H > 0)) return cause("H", d.H);
  if (b && !(d.B > 0)) return cause("B", d.B);
  if (!(d.tw > 0)) return cause("tw", d.tw);
  if (tf && !(d.tf > 0)) return cause("tf", d.tf);
  switch (typeCode) {
    case LBuiltUp:
    case TBuiltUp:
      if (!(d.H - d.tf > 0)) return cause("web height H - tf", d.H - d.tf);
      break;
    case IBuiltUp:
      if (!(d.H - 2 * d.tf > 0)) return cause("web height H - 2*tf", d.H - 2 * d.tf);
      break;
    case Rhs:
      if (!(d.H - 2 * d.tw > 0)) return cause("web height H - 2*tw", d.H - 2 * d.tw);
      if (!(d.B - 2 * d.tw > 0)) return cause("inner width B - 2*tw", d.B - 2 * d.tw);
      break;
    case Trapez:
      if (!(d.H - d.tw > 0)) return cause("web height H - tw", d.H - d.tw);
      break;
    default:
      break;
  }
  return {};
}

void CheckBuiltUpDimensions(int16_t typeCode, const StiffenerSource& source) {
  const BuiltUpDims* dims = BuiltUpDimsOf(typeCode, source);
  if (dims == nullptr) return;
  const std::string cause = ImpossibleBuiltUpSection(typeCode, *dims);
  if (!cause.empty()) throw platform::NamedCause(platform::ErrorCode::InvalidCall, cause);
}

void ComputeStiffenerSection(StiffenerProfile& p, int16_t typeCode, const StiffenerSource& source) {
  try {
    CheckBuiltUpDimensions(typeCode, source);
  } catch (const platform::NamedCause&) {
    p.tGov = 0;
    p.As = 0;
    p.weight = 0;
    p.Aw = 0;
    p.Af = 0;
    p.centroid = 0;
    p.Iy = 0;
    p.Iz = 0;
    throw;
  }
  ComputeStiffenerSectionProperties(p, typeCode);
}

void ComputeStiffenerProfile(StiffenerProfile& p, int16_t typeCode, const ProfileTables& tables,
                             const StiffenerSource& source) {
  SetStiffenerDimensions(p, typeCode, tables, source);
  ComputeStiffenerSection(p, typeCode, source);
}

std::string DimensionText(double value, std::string_view pattern) {
  const std::string base(pattern);
  if (!std::isfinite(value)) return platform::FormatNumber(value, base);
  const size_t point = base.find('.');
  const int shown = point == std::string::npos ? 0 : static_cast<int>(base.size() - point - 1);
  // The fewest decimals, not below the pattern's, that give the number back.
  const auto single = static_cast<float>(value);
  int decimals = shown;
  for (double scale = std::pow(10.0, shown); decimals < 7; ++decimals, scale *= 10) {
    if (static_cast<float>(std::round(value * scale) / scale) == single) break;
  }
  if (decimals == shown) return platform::FormatNumber(value, base);
  std::string wider = point == std::string::npos ? base + "." : base;
  wider.append(static_cast<size_t>(decimals - shown), '0');
  return platform::FormatNumber(value, wider);
}

std::string StiffenerProfileText(const StiffenerProfile& p, int16_t typeCode, bool asHeld) {
  CheckTypeCode(typeCode);
  const auto FormatNumber = [asHeld](double value, const char* pattern) {
    return asHeld ? DimensionText(value, pattern) : platform::FormatNumber(value, pattern);
  };
  const std::string h = FormatNumber(p.H, "00");
  const std::string b = FormatNumber(p.B, "00");
  const std::string tw = FormatNumber(p.tw, "0.0");
  const std::string tf = FormatNumber(p.tf, "#0.0");
  switch (typeCode) {
    case LTable: return "L " + h + "x" + b + "x" + tw + "x" + tf;
    case LBuiltUp: return "Built-up: L " + h + "x" + b + "x" + tw + "x" + tf;
    case TTable: return "T " + h + "x" + b + "x" + tw + "x" + tf;
    case TBuiltUp: return "Built-up: T " + h + "x" + b + "x" + tw + "x" + tf;
    case FlatbarTable:
    case FlatbarBuiltUp: return "Fb " + h + "x" + tw;
    case BulbFlat: return "BF " + h + "x" + tw;
    case Rhs: return "RHS " + h + "x" + b + "x" + tw;
    case Trapez:
      if (p.c == 0) return "Trapez " + h + "x" + b + "x" + tw;
      return "Trapez " + h + "x" + b + "/" + FormatNumber(p.c, "00") + "x" + tw;
    default: return "I " + h + "x" + b + "x" + tw + "x" + FormatNumber(p.tf, "0.0");
  }
}

const char* StiffenerPictureName(int16_t typeCode) {
  CheckTypeCode(typeCode);
  static const char* const names[] = {"pic_small_l",  "pic_small_l",  "pic_small_t",
                                      "pic_small_t",  "pic_small_fb", "pic_small_fb",
                                      "pic_small_hp", "pic_small_rhs", "pic_small_u",
                                      "pic_small_i"};
  return names[typeCode];
}

}  // namespace section
