/*
 * Prints the girder profile's property table in the report, one row per value below a heading row
 * the caller has already printed. Each profile family has a function that lists its rows as label,
 * value, number pattern and unit, and passes them to PrintRows, which lays them out on the given
 * grid columns. PrintGirderProperties picks the family from the girder type code, sending the tee
 * and the trapezoid through the angle and RHS tables.
 */
#include "solvane/report/girder_property_tables.h"

#include <initializer_list>
#include <string>

#include "platform/number_format.h"
#include "section/stiffener_profile.h"
#include "shell/report_grid.h"
#include "shell/report_layout.h"

namespace solvane {
namespace {

// One table row as the family functions list it; dimension defaults to false, so section values
// such as A, g, Iy and Iz are formatted by their pattern alone.
struct PropertyRow {
  const char* label;
  double value;
  const char* pattern;
  const char* unit;
  // A dimension of the section prints the digits the case holds (a typed 90.4 in "#0").
  bool dimension = false;
};

// Rows advance before they print, so the first lands on headingRow + 1: with headingRow 20, the
// eight angle rows fill rows 21 to 28.
void PrintRows(platform::Canvas& t, std::initializer_list<PropertyRow> rows, double headingRow, int labelColumn,
               int equalsColumn, int valueRightColumn) {
  double row = headingRow;
  for (const PropertyRow& r : rows) {
    row += 1;
    t.SetCurrentPosition(labelColumn, row);
    t.Print(r.label);
    t.SetCurrentPosition(equalsColumn, row);
    t.Print("=");
    // The value's room starts after the width of "= " behind the equals column and ends at
    // valueRightColumn, so values of different lengths end on one column.
    shell::PrintValueInPlace(t, equalsColumn + t.TextWidth("= "), valueRightColumn, row,
                             r.dimension ? section::DimensionText(r.value, r.pattern)
                                         : platform::FormatNumber(r.value, r.pattern));
    // The unit follows the value's printed end, one blank after it.
    t.PrintLine(std::string(" ") + r.unit);
  }
}

}  // namespace

void PrintGirderAngleProperties(platform::Canvas& t, const GirderProfile& g, double headingRow, int labelColumn,
                                int equalsColumn, int valueRightColumn) {
  // Eight rows: the angle's four dimensions, then area, weight per metre and both moments in
  // scientific notation.
  PrintRows(t,
            {{"H", g.H, "#00", "mm", true},
             {"B", g.B, "#0", "mm", true},
             {"tw", g.tw, "#0.0", "mm", true},
             {"tf", g.tf, "#0.0", "mm", true},
             {"A", g.A, "#00", "mm2"},
             {"g", g.weight, "#0.0", "kg/m"},
             {"Iy", g.Iy, "0.000E+0", "mm4"},
             {"Iz", g.Iz, "0.000E+0", "mm4"}},
            headingRow, labelColumn, equalsColumn, valueRightColumn);
}

void PrintGirderFlatBarProperties(platform::Canvas& t, const GirderProfile& g, double headingRow, int labelColumn,
                                  int equalsColumn, int valueRightColumn) {
  PrintRows(t,
            {{"H", g.H, "#00", "mm", true},
             {"tw", g.tw, "#0.0", "mm", true},
             {"A", g.A, "#00", "mm2"},
             {"g", g.weight, "#0.0", "kg/m"},
             {"Iy", g.Iy, "0.000E+0", "mm4"}},
            headingRow, labelColumn, equalsColumn, valueRightColumn);
}

void PrintGirderBulbFlatProperties(platform::Canvas& t, const GirderProfile& g, double headingRow, int labelColumn,
                                   int equalsColumn, int valueRightColumn) {
  // B and tf are not marked as dimensions here, so they are printed from the pattern with one
  // decimal rather than as the case holds them.
  PrintRows(t,
            {{"H", g.H, "#00", "mm", true},
             {"tw", g.tw, "#0.0", "mm", true},
             {"c", g.c, "#0.0", "mm", true},
             {"r", g.r, "#0.0", "mm", true},
             {"B", g.B, "#0.0", "mm"},
             {"tf", g.tf, "#0.0", "mm"},
             {"A", g.A, "#00", "mm2"},
             {"g", g.weight, "#0.0", "kg/m"},
             {"Iy", g.Iy, "0.000E+0", "mm4"},
             {"Iz", g.Iz, "0.000E+0", "mm4"}},
            headingRow, labelColumn, equalsColumn, valueRightColumn);
}

void PrintGirderRhsProperties(platform::Canvas& t, const GirderProfile& g, double headingRow, int labelColumn,
                              int equalsColumn, int valueRightColumn) {
  PrintRows(t,
            {{"H", g.H, "#00", "mm", true},
             {"B", g.B, "#0", "mm", true},
             {"tw", g.tw, "#0.0", "mm", true},
             {"A", g.A, "#00", "mm2"},
             {"g", g.weight, "#0.0", "kg/m"},
             {"Iy", g.Iy, "0.000E+0", "mm4"}},
            headingRow, labelColumn, equalsColumn, valueRightColumn);
}

void PrintGirderProperties(platform::Canvas& t, int16_t girderType, const GirderProfile& g, double headingRow,
                           int labelColumn, int equalsColumn, int valueRightColumn) {
  // Type codes share a table where their rows coincide: the table and built-up variants of the
  // angle, tee and flat bar each take one case pair; any code not listed prints nothing.
  switch (girderType) {
    case section::LTable:
    case section::LBuiltUp:
      PrintGirderAngleProperties(t, g, headingRow, labelColumn, equalsColumn, valueRightColumn);
      break;
    case section::TTable:
    case section::TBuiltUp:
      PrintGirderTeeProperties(t, g, headingRow, labelColumn, equalsColumn, valueRightColumn);
      break;
    case section::FlatbarTable:
    case section::FlatbarBuiltUp:
      PrintGirderFlatBarProperties(t, g, headingRow, labelColumn, equalsColumn, valueRightColumn);
      break;
    case section::BulbFlat:
      PrintGirderBulbFlatProperties(t, g, headingRow, labelColumn, equalsColumn, valueRightColumn);
      break;
    case section::Rhs:
      PrintGirderRhsProperties(t, g, headingRow, labelColumn, equalsColumn, valueRightColumn);
      break;
    case section::Trapez:
      PrintGirderTrapezoidProperties(t, g, headingRow, labelColumn, equalsColumn, valueRightColumn);
      break;
    default:
      break;
  }
}

}  // namespace solvane
