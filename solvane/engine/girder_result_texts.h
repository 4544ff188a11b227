#pragma once
// The texts that the girder result list and the printed report share: the
// buckling legend and its info line, the yield, section-modulus and web-area
// headings and references, the tripping row. Both build their rows from here.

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

}  // namespace solvane
