#pragma once
// The panel program's one-page report: the header, the echo of the input, the
// stiffener with its properties and effective section, the result sections of
// the report kind (or a capacity-curve plot), the panel sketch and the profile
// figure. Text is placed on a character grid calibrated on the page itself, so
// the layout keeps its proportions on every printer.

#include <cstdint>
#include <string>

#include "kiravel/engine/panel_state.h"
#include "platform/canvas.h"
#include "shell/report_time.h"

namespace kiravel {

// The page the report draws on: its printable area in twips, and the date and
// time the header shows.
struct PanelReportPage {
  double widthTwips = 0;
  double heightTwips = 0;
  shell::ReportTime now;
};

// Prints the report of s.run.reportKind on target, one page, without ending
// the document. Reads the last calculation's results, changes nothing.
void PrintPanelReport(const PanelState& s, platform::Canvas& target, const PanelReportPage& page);

// The property blocks under "Stiffener property:": one line per row below
// row (left on the block's last line), the symbol at labelCol, "=" at
// equalsCol, the value ending at valueEdge, then a blank and the unit.
void PrintAngleProperties(platform::Canvas& g, const StiffenerProfile& p, double& row, double labelCol,
                          double equalsCol, double valueEdge);
void PrintTeeProperties(platform::Canvas& g, const StiffenerProfile& p, double& row, double labelCol,
                        double equalsCol, double valueEdge);
void PrintFlatBarProperties(platform::Canvas& g, const StiffenerProfile& p, double& row, double labelCol,
                            double equalsCol, double valueEdge);
void PrintBulbFlatProperties(platform::Canvas& g, const StiffenerProfile& p, double& row, double labelCol,
                             double equalsCol, double valueEdge);
void PrintRhsProperties(platform::Canvas& g, const StiffenerProfile& p, double& row, double labelCol,
                        double equalsCol, double valueEdge);
void PrintTrapezoidProperties(platform::Canvas& g, const StiffenerProfile& p, double& row, double labelCol,
                              double equalsCol, double valueEdge);
void PrintIBeamProperties(platform::Canvas& g, const StiffenerProfile& p, double& row, double labelCol,
                          double equalsCol, double valueEdge);

// The designation after "Stiffener:" ("  L 200x90x9.0x12.0"); empty for a
// code outside 0 to 9.
std::string ReportDesignation(const StiffenerProfile& p, int16_t typeCode);

}  // namespace kiravel
