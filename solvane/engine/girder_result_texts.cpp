/*
 * Builds the fixed and formatted strings of the girder results from the case record and the
 * calculated widths and buckling values, choosing each wording by whether the support is
 * continuous or by whether the safety format is LRFD. None of these functions changes the state;
 * the extra-load line and the Save warning both name the loads through ExtraLoadsNamed, so they
 * list them identically.
 */
#include "solvane/engine/girder_result_texts.h"

#include "platform/number_format.h"

namespace solvane {
namespace {

using platform::FormatNumber;

bool IsContinuous(const GirderCase& c) { return c.supportCondition == Continuous; }

// All three loads are named, zeros included, in the order M1Sd, M2Sd, VSd and joined by ", "; a
// value of 2000 gives "M1Sd = 2000.0 kNm".
std::string ExtraLoadsNamed(const GirderCase& c) {
  std::string named;
  for (const GirderExtraLoad& load : GirderExtraLoads(c)) {
    if (!named.empty()) named += ", ";
    named += std::string(load.symbol) + " = " + FormatNumber(load.value, "0.0") + " " + load.unit;
  }
  return named;
}

}  // namespace

std::string GirderBucklingLegend(const GirderCase& c) {
  return IsContinuous(c) ? " (1 = Support, 2 = field  g = girder, p = plate)" : " (2 = field  g = girder, p = plate)";
}

std::string GirderBucklingInfoLine(const GirderState& s) {
  const EffectiveWidth& w = s.width;
  std::string line = "Le = " + FormatNumber(w.Le, "#0.0");
  // Both widths are shown only for the first method when the bending width differs from the
  // buckling width; otherwise Le alone is followed by its unit.
  if (s.girder.widthMethod == Method1 && w.LeBending != w.Le) {
    line += " / " + FormatNumber(w.LeBending, "#0.0") + " mm (buckling/bending, ref ch 8.4.2)";
  } else {
    line += " mm";
  }
  line += "    Sigxsd = " + FormatNumber(w.Sigxsd, "#0.0") + " MPa";
  line += "    p0 = " + FormatNumber(s.buckling.p0, "#0.000") + " MPa";
  // zstar is held in metres, so 0.05 is shown as "50.0 mm".
  line += "    z* = " + FormatNumber(1000 * s.buckling.zstar, "#0.0") + " mm";
  return line;
}

std::string GirderYieldPoints(const GirderCase& c) {
  return IsContinuous(c) ? "(check at points 1-2, plate(p) and girder(g)). "
                         : "(check at point 2, plate(p) and girder(g)). ";
}

std::string GirderYieldReference(const GirderCase& c) {
  // Any safety format other than Lrfd takes the OS C201 wording, here and in the other headings
  // and rules below.
  return c.safetyFormat == Lrfd ? " , ref DNV OS C101, sec 5, G400" : " , ref DNV OS C201, sec 6, C400";
}

std::string GirderYieldWidth(const GirderState& s) { return FormatNumber(s.width.leYield, "#0.0"); }

std::string GirderModulusHeading(const GirderCase& c) {
  return c.safetyFormat == Lrfd ? "GIRDER SECTION MODULUS CHECK (DNV-OS-C101, sec 5, G 600):"
                                : "GIRDER SECTION MODULUS CHECK (DNV-OS-C201, sec 6, C 600):";
}

std::string GirderModulusPoints(const GirderCase& c) {
  return IsContinuous(c) ? " (check at points 1-3, plate(p) and girder(g))"
                         : " (check at point 2, plate(p) and girder(g))";
}

std::string GirderModulusRule(const GirderCase& c) {
  return c.safetyFormat == Lrfd ? "DNV OS C101, sec 5, G400, Np>5" : "DNV OS C201, sec 6, C400, Np>5";
}

std::string GirderWebAreaHeading(const GirderCase& c) {
  return c.safetyFormat == Lrfd ? "GIRDER WEB AREA: (DNV-OS-C101, sec 5, G 603):"
                                : "GIRDER WEB AREA: (DNV-OS-C201, sec 6, C 603):";
}

std::string GirderShearSuffix(const GirderState& s) {
  return s.girder.considerShear != 0 ? "     " + s.lines.shearNote : std::string();
}

std::string GirderTrippingRow(const ResultLines& lines) {
  const ResultLine& t = lines.trippingLine;
  return t.text + " =  " + t.valueText + "  " + t.reference;
}

// A single nonzero load of the three is enough; the functions below name all three regardless.
bool HoldsExtraLoads(const GirderCase& c) { return c.extraM1Sd != 0 || c.extraM2Sd != 0 || c.extraVSd != 0; }

std::array<GirderExtraLoad, 3> GirderExtraLoads(const GirderCase& c) {
  return {{{"M1Sd", c.extraM1Sd, "kNm"}, {"M2Sd", c.extraM2Sd, "kNm"}, {"VSd", c.extraVSd, "kN"}}};
}

std::string GirderExtraLoadsLine(const GirderCase& c) {
  return "Extra loads of the imported file (a case file does not keep them): " + ExtraLoadsNamed(c);
}

std::string GirderExtraLoadsNotSaved(const GirderCase& c) {
  return "The case file does not keep the extra loads of the imported file (" + ExtraLoadsNamed(c) +
         "): opened again, the saved case is checked without them and gives other shear and yield results than "
         "those shown.";
}

}  // namespace solvane
