#pragma once
// The texts that the girder result list and the printed report share: the
// buckling legend and its info line, the yield, section-modulus and web-area
// headings and references, the tripping row. Both build their rows from here.

#include <array>
#include <string>

#include "solvane/engine/girder_state.h"

namespace solvane {

// " (1 = Support, 2 = field  g = girder, p = plate)" for a continuous girder,
// " (2 = field  g = girder, p = plate)" for a sniped one.
std::string GirderBucklingLegend(const GirderCase& c);
// "Le = ... mm    Sigxsd = ... MPa    p0 = ... MPa    z* = ... mm".
std::string GirderBucklingInfoLine(const GirderState& s);
// "(check at points 1-2, plate(p) and girder(g)). " or the point-2 form.
std::string GirderYieldPoints(const GirderCase& c);
// " , ref DNV OS C101, sec 5, G400" (LRFD) or the OS C201 form (WSD).
std::string GirderYieldReference(const GirderCase& c);
// leYield formatted "#0.0".
std::string GirderYieldWidth(const GirderState& s);
std::string GirderModulusHeading(const GirderCase& c);
// " (check at points 1-3, plate(p) and girder(g))" or the point-2 form.
std::string GirderModulusPoints(const GirderCase& c);
// "DNV OS C101, sec 5, G400, Np>5" or "DNV OS C201, sec 6, C400, Np>5".
std::string GirderModulusRule(const GirderCase& c);
std::string GirderWebAreaHeading(const GirderCase& c);
// Five blanks and shearNote when "Consider Vsd/Vrd > 0.5" is ticked, else "".
std::string GirderShearSuffix(const GirderState& s);
// text " =  " value "  " reference of trippingLine.
std::string GirderTrippingRow(const ResultLines& lines);

// The extra loads of an imported older file, which the yield check adds to
// the support and field moments and the shear check to the shear force, and
// which no case file keeps: whether the case holds any, each as "M1Sd =
// 2000.0" with its unit, and the list's line that names them all.
struct GirderExtraLoad {
  const char* symbol;
  double value;
  const char* unit;
};
bool HoldsExtraLoads(const GirderCase& c);
std::array<GirderExtraLoad, 3> GirderExtraLoads(const GirderCase& c);
// "Extra loads of the imported file (a case file does not keep them): M1Sd =
// 2000.0 kNm, M2Sd = 1500.0 kNm, VSd = 800.0 kN".
std::string GirderExtraLoadsLine(const GirderCase& c);
// What Save tells of a case that holds them: the file does not keep them,
// and the case it holds gives other results.
std::string GirderExtraLoadsNotSaved(const GirderCase& c);

}  // namespace solvane
