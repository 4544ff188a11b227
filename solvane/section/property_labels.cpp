/*
 * Builds the value labels of the girder dialogs. GirderPropertyRows gives a girder type's bit mask
 * over rows 1 to 16. GirderPropertyLabels formats all sixteen values of the profile, its effective
 * section and its classes, then keeps those whose bit is set, in row order.
 */
#include "solvane/section/property_labels.h"

#include "platform/number_format.h"

namespace solvane {
namespace {

// Bit 0 stays clear because PropertyRow shifts by the row number itself; a row listed twice sets
// its bit once.
uint32_t Rows(std::initializer_list<int> rows) {
  uint32_t mask = 0;
  for (int row : rows) mask |= PropertyRow(row);
  return mask;
}

std::string Class(double value) { return platform::FormatNumber(value, "0"); }

}  // namespace

uint32_t GirderPropertyRows(int16_t girderType) {
  CheckGirderType(girderType);
  switch (girderType) {
    case section::BulbFlat:
    case section::FlatbarTable:
    case section::FlatbarBuiltUp: {
      const uint32_t rows = Rows({1, 2, 3, 5, 6, 7, 8, 10, 12, 13, 14, 15});
      // Row 4 (stiz) is the one row the bulb flat adds to the flat bars' twelve.
      return girderType == section::BulbFlat ? rows | PropertyRow(4) : rows;
    }
    case section::Rhs:
    case section::Trapez:
      return Rows({1, 2, 3, 5, 6, 7, 8, 10, 12, 13, 14, 15, 16});
    default:
      return Rows({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
  }
}

std::vector<PropertyLabel> GirderPropertyLabels(int16_t girderType, uint32_t rowMask,
                                                const GirderProfile& g,
                                                const EffectiveSection& es,
                                                const SectionClasses& classes, double t) {
  using platform::FormatNumber;
  std::vector<PropertyLabel> labels;
  // sttf is pushed whatever the mask holds, so the bulb flat with its own mask gives 14 labels.
  if (girderType == section::BulbFlat) {
    labels.push_back({"sttf", FormatNumber(g.tf, "##0.0") + " mm"});
  }
  // The ez text is zpl, measured from the plate's outer face, less t/2, making it a height above
  // the mid-plane like zp.
  const PropertyLabel all[] = {
      {"sta", FormatNumber(g.A, "##0") + " mm2"},
      {"stg", FormatNumber(g.weight, "##0.0") + " kg/m"},
      {"stiy", FormatNumber(g.Iy, "0.000E+0") + " mm4"},
      {"stiz", FormatNumber(g.Iz, "0.000E+0") + " mm4"},
      {"ae", FormatNumber(es.Ae, "0.000E+0") + " mm2"},
      {"zp", FormatNumber(es.zp, "##0.0") + " mm (el)"},
      {"ez", FormatNumber(es.zpl - t / 2, "##0.0") + " mm (pl)"},
      {"iy", FormatNumber(es.Ie, "0.000E+0") + " mm4"},
      {"wep1", FormatNumber(es.Wep1, "0.000E+0") + " mm3"},
      {"wep2", FormatNumber(es.Wep2, "0.000E+0") + " mm3"},
      {"weg1", FormatNumber(es.Weg1, "0.000E+0") + " mm3"},
      {"weg2", FormatNumber(es.Weg2, "0.000E+0") + " mm3"},
      {"webclass1", "Webclass: " + Class(classes.webClass1)},
      {"webclass2", "Webclass: " + Class(classes.webClass2)},
      {"webclassn", "Webclass: " + Class(classes.webClassN)},
      {"flangeclass1", "Flangeclass: " + Class(classes.flangeClass)},
  };
  // all is in row order, so all[row - 1] belongs to that row; mask bits above 16 are never read.
  for (int row = 1; row <= 16; ++row) {
    if (rowMask & PropertyRow(row)) labels.push_back(all[row - 1]);
  }
  return labels;
}

}  // namespace solvane
