// The panel report. Positions are in grid units: x in columns of C(s) across
// the printable width, y in rows of L(s) down its height, C and L calibrated
// for the font sizes 8 to 11 on the page. The header uses the 11-point grid,
// the body the 10-point grid (9-point for the combined result sections).

#include "kiravel/report/panel_report.h"

#include <cmath>
#include <string_view>

#include "kiravel/report/capacity_curve_plots.h"
#include "kiravel/report/check_sections.h"
#include "kiravel/report/panel_sketch.h"
#include "kiravel/report/stiffener_figure.h"
#include "kiravel/engine/panel_engine.h"
#include "platform/number_format.h"
#include "platform/run_error.h"
#include "section/profile_figure.h"
#include "section/stiffener_profile.h"
#include "shell/calculation_outcome.h"
#include "shell/field_ranges.h"
#include "shell/report_grid.h"
#include "shell/report_header.h"
#include "shell/report_layout.h"
#include "shell/section_drawing.h"

namespace kiravel {
namespace {

using platform::FormatNumber;

// The spaced word is both the title printed in the header and the text that CalibrateReportGrids
// measures to set up the grids.
constexpr const char* kProductWord = "K I R A V E L ";
// The draw width that InputEcho sets. It holds for every rule and line drawn after it, as no later
// step changes it.
constexpr int kLineWidth = 4;
// 1440 twips per inch over 25.4 mm per inch, about 56.69. A page 11906 twips wide thus comes out
// at about 210 mm in Figure.
constexpr double kTwipsPerMm = 1440 / 25.4;

// One printed row of a property column: the symbol, the value formatted with the pattern, then the
// unit after a space.
struct PropertyLine {
  const char* symbol;
  double value;
  const char* format;
  const char* unit;
  // A dimension of the section prints the digits the case holds (a typed 90.4 in "#0").
  bool dimension = false;
};

// Prints the lines in the order given, one row each, and leaves row at the last printed line so
// the caller can continue below it.
void PrintPropertyLines(platform::Canvas& g, double& row, double labelCol, double equalsCol, double valueEdge,
                        std::initializer_list<PropertyLine> lines) {
  for (const PropertyLine& line : lines) {
    // The increment comes before printing, so a row that stands at a heading puts the first line
    // one row under it.
    row += 1;
    g.SetCurrentPosition(labelCol, row);
    g.Print(line.symbol);
    g.SetCurrentPosition(equalsCol, row);
    g.Print("=");
    // The value area starts right after the width of "= ". It ends at valueEdge, so values of
    // different lengths share one right edge.
    shell::PrintValueInPlace(g, equalsCol + g.TextWidth("= "), valueEdge, row,
                             line.dimension ? section::DimensionText(line.value, line.format)
                                            : FormatNumber(line.value, line.format));
    g.PrintLine(std::string(" ") + line.unit);
  }
}

// Throws IndexOutOfRange for any index below 0 or from kMaxRows up, which stops the report. A
// valid index returns a reference into the caller's array, not a copy.
const std::string& MaterialName(const std::array<std::string, MaterialTable::kMaxRows>& names, int16_t index) {
  if (index < 0 || index >= MaterialTable::kMaxRows) throw platform::RunError(platform::ErrorCode::IndexOutOfRange);
  return names[static_cast<size_t>(index)];
}

// Curve kinds and any other code fall back on the check mode: Buckling gives the buckling
// subtitle, Yield the yield one, and anything else the combined one. The buckling subtitle is the
// same for LRFD and WSD; only the yield standards differ.
std::string Subtitle(int16_t kind, int16_t safetyFormat, int16_t checkMode) {
  if (kind != BucklingReport && kind != YieldReport && kind != BucklingAndYieldReport) {
    kind = checkMode == Buckling ? BucklingReport : checkMode == Yield ? YieldReport : BucklingAndYieldReport;
  }
  const bool lrfd = safetyFormat == Lrfd;
  switch (kind) {
    case BucklingReport: return "Plate/Stiff check based on DNV-RP-C201";
    case YieldReport: return lrfd ? "Plate/Stiff check based on DNV-OS-C101" : "Plate/Stiff check based on DNV-OS-C201";
    default:
      return lrfd ? "Plate/Stiff check based on DNV-RP-C201/OS-C101" : "Plate/Stiff check based on DNV-RP-C201/OS-C201";
  }
}

// Prints one report in a single pass over the canvas. The fields carry positions from step to
// step: Calibrate sets the grids, InputEcho sets the columns and figureBottomRow_, StiffenerLine
// sets stiffenerRow_ for Figure, and PropertyColumn sets effRow_ for EffectiveSectionColumn.
// Print's order must therefore be kept. The object holds references only, so it must not outlive
// the state, canvas or page.
class PanelReport {
 public:
  PanelReport(const PanelState& s, platform::Canvas& g, const PanelReportPage& page) : s_(s), c_(s.panel), g_(g), page_(page) {}

  // Calibrate must come first, as every position below is in grid units. Each later step reads
  // rows and columns left by the steps before it.
  void Print() {
    Calibrate();
    Header();
    InputEcho();
    StiffenerLine();
    if (failed()) {
      // The records hold no results of this case: nothing computed is
      // printed, the failure stands where the results would.
      Separator();
      FailureLine();
    } else {
      PropertyColumn();
      if (kind() == BucklingReport || kind() == BucklingAndYieldReport) EffectiveSectionColumn();
      Separator();
      // Kinds other than the three report kinds, such as the capacity curves, get the curve page
      // in place of the result sections.
      if (kind() == BucklingReport || kind() == YieldReport || kind() == BucklingAndYieldReport) {
        ResultSections();
      } else {
        CurvePage();
      }
    }
    // Sketch and Figure also run after a failure; Figure then skips only the outline drawn to
    // scale. Both change the canvas scale, so they come after all grid-based text.
    Sketch();
    Figure();
    // Restores the grid's size after Sketch lowered the font by 2. After ResultSections this is
    // 10, not the grid it last selected.
    g_.SetFontSize(reportFontSize_);
  }

 private:
  int16_t kind() const { return s_.run.reportKind; }
  bool failed() const { return s_.run.lastCalculation.failed(); }
  // C(s) is the column count across the printable width and L(s) the row count down its height,
  // for the grid of size s.
  double C(int s) const { return grid_.C(s); }
  double L(int s) const { return grid_.L(s); }

  // The font is set before calibration because the grids are measured in it. The report starts on
  // the 11-point grid at row 2, for the header. The transparent fill keeps later boxes from
  // covering text.
  void Calibrate() {
    g_.SetFontName("arial");
    grid_ = shell::CalibrateReportGrids(g_, page_.widthTwips, page_.heightTwips, kProductWord);
    SelectReportGrid(11);
    reportRow_ = 2;
    g_.SetFillStyle(platform::FillStyle::Transparent);
  }

  // Every grid change goes through here, so reportFontSize_ and leftMargin_ stay paired with the
  // grid the canvas uses. C and L calls elsewhere depend on that pairing.
  void SelectReportGrid(int s) {
    reportFontSize_ = s;
    leftMargin_ = shell::SelectReportGrid(g_, grid_, s);
  }

  void Text(double x, double y, std::string_view text) {
    g_.SetCurrentPosition(x, y);
    g_.Print(text);
  }
  // The rule is half a row below the given row. It ends half a left margin short of the full
  // width: with a margin of 2 on a 100-column grid, it runs from column 2 to 99.
  void HorizontalRule(double row) {
    g_.Line(leftMargin_, row + 0.5, C(reportFontSize_) - 0.5 * leftMargin_, row + 0.5);
  }
  // Sets or clears italic, bold and underline together. Emphasis(false) therefore also clears an
  // underline set elsewhere.
  void Emphasis(bool on) {
    g_.SetItalic(on);
    g_.SetBold(on);
    g_.SetUnderline(on);
  }
  void Heading(double x, double y, std::string_view text) { shell::PrintReportHeading(g_, x, y, text); }

  // Printed on the 11-point grid from Calibrate, before InputEcho moves to 10.
  void Header() {
    shell::ReportHeader h{kProductWord, Subtitle(kind(), c_.safetyFormat, s_.run.checkMode), "Version 2.2",
                          c_.proj, c_.ident, shell::CaseFileName(s_.run), page_.now};
    h.titleCell = 38;
    h.identFirstLine = 39;
    h.versionBelowSubtitle = true;
    shell::PrintReportHeader(g_, leftMargin_, C(11), reportFontSize_, h);
  }

  void EchoLine(double c, double y, std::string_view label, std::string_view symbol, const std::string& value,
                std::string_view unit = {}) {
    shell::PrintEchoLine(g_, c, y, label, symbol, value, unit);
  }
  void StressLine(double y, std::string_view symbol, const std::string& value, std::string_view unit) {
    shell::PrintStressLine(g_, leftCol_, y, symbol, value, unit);
  }

  // Switches to the 10-point grid and lays out two columns from echoTopRow_. The left column
  // advances reportRow_ through y and the right advances blockRow_ through b. propCol_ and effCol_
  // are set here for the columns printed later. It ends with italic and bold on at the next row,
  // which StiffenerLine relies on.
  void InputEcho() {
    SelectReportGrid(10);
    g_.SetDrawWidth(kLineWidth);
    leftCol_ = leftMargin_;
    rightCol_ = leftCol_ + 48;
    propCol_ = leftCol_ + 39;
    effCol_ = leftCol_ + 67;
    reportRow_ += 6;
    echoTopRow_ = reportRow_;
    blockRow_ = reportRow_;
    const bool lrfd = c_.safetyFormat == Lrfd;
    // A cell of the batch row that the case holds is printed as the row gives
    // it, where its input is printed; a value that its field refuses, as the
    // case holds it.
    const auto held = [&](std::string_view column, std::string shown) {
      return c_.heldCells.TextOr(column, std::move(shown));
    };

    // y aliases reportRow_, so each ++y moves the report's own row.
    double& y = reportRow_;
    Heading(leftCol_, echoTopRow_, "Safety Format/Material:");
    EchoLine(leftCol_, ++y, "Design Condition:", {}, held("Design-method", lrfd ? "LRFD" : "WSD"));
    // A design method that the case holds as its batch row gives it (no
    // choice) makes the usage factor neither allowable nor basic; the
    // material factor is the row's all the same.
    const bool chosen = !c_.heldCells.Holds("Design-method");
    const std::string ufa = held("Allow/Basic Usage Factor", shell::ShownValue(shell::kUfField, c_.ufa, "0.00"));
    if (!chosen) {
      EchoLine(leftCol_, ++y, "Usage Factor:", "UF/n0", ufa);
    } else {
      EchoLine(leftCol_, ++y, lrfd ? "Allowable Usage Factor:  " : "Basic Usage Factor:", lrfd ? "UF" : "n0", ufa);
    }
    if (lrfd || !chosen) {
      EchoLine(leftCol_, ++y, "Material Factor:", "gm",
               held("Materialfactor", shell::ShownValue(shell::kGmField, c_.gm, "#.00")));
    }
    // Both indices go through the bounds check. An index out of range throws here, before anything
    // else of the echo is printed.
    EchoLine(leftCol_, ++y, "Plate/Stiffener:", {},
             MaterialName(s_.materials.matNames, c_.fypMatIndex) + "/" +
                 MaterialName(s_.materials.matNames2, c_.fysMatIndex));
    EchoLine(leftCol_, ++y, "Yield stress", "fyp/fys",
             held("Material-plate", FormatNumber(c_.fyp, "###")) + "/" +
                 held("Material-stiff", FormatNumber(c_.fys, "###")),
             "MPa");
    EchoLine(leftCol_, ++y, "Youngs modulus", "E", held("E-modulus", FormatNumber(c_.e, "0.00E+0")), "MPa");

    double& b = blockRow_;
    Heading(rightCol_, echoTopRow_, "General:");
    // Every support condition other than Continuous counts as sniped. The choice selects the
    // sniped or the continuous fields and user values throughout.
    const bool sniped = c_.supportCondition != Continuous;
    // Recommended values are set by the stiffener's check: a case without
    // results has none, and the case may still hold those of another case;
    // nor has a row that gives no choice between them and typed ones.
    const bool noneSet = failed() && ((sniped ? c_.snipedUserValues : c_.contUserValues) == Recommended ||
                                      c_.heldCells.Holds("Rec lk/m-values"));
    // After a failure, the value is shown through its field range, as the case holds it. After
    // success, the computed value is formatted directly. A held cell overrides either.
    const auto value = [&](std::string_view column, const shell::FieldRange& range, double v,
                           std::string_view pattern) {
      if (noneSet) return std::string(shell::kNoPageValue);
      return held(column, failed() ? shell::ShownValue(range, v, pattern) : FormatNumber(v, pattern));
    };
    // The yield-only report has no buckling length line.
    if (kind() != YieldReport) {
      // A typed length that awaits its recommended value has none yet.
      const bool awaited = !sniped && c_.lkcAwaitsRecommended;
      EchoLine(rightCol_, ++b, "Buckling length", "Lk",
               awaited ? std::string(shell::kNoPageValue)
                       : value("Lk", sniped ? shell::kLksField : shell::kLkcField, shell::EchoedBucklingLength(s_, c_),
                               "###"),
               "mm");
    }
    EchoLine(rightCol_, ++b, "Mom fact - Field", "km2",
             value("mf", sniped ? shell::kMsfField : shell::kMcfField, sniped ? c_.msf : c_.mcf, "###.0"));
    // A sniped stiffener has no support moment factor, so its block is one line shorter.
    if (!sniped) {
      // " - Support" continues under the end of "Mom fact"; symbol, "=" and
      // value stand in the columns of the line above.
      Text(rightCol_ + g_.TextWidth("Mom fact"), ++b, " - Support");
      EchoLine(rightCol_, b, {}, "km1", value("ms", shell::kMcsField, c_.mcs, "###.0"));
    }
    // A held cell replaces the fixed support wording with the row's own text.
    if (const std::string* support = c_.heldCells.Text("Cont Stiffener")) {
      Text(rightCol_, ++b, "Cont Stiffener = " + *support);
    } else {
      Text(rightCol_, ++b, sniped ? "Sniped stiffener" : "Continuous stiffener");
    }
    // Compares the kind codes numerically, so the plate fixation lines print for every kind
    // numbered above BucklingReport.
    if (kind() > BucklingReport) {
      Text(rightCol_, ++b, "Plate fixation parameter");
      // The note would run past the rule's end on A4.
      shell::PrintWithin(g_, rightCol_ + 21, b,
                         "kpp = " + held("kpp", FormatNumber(c_.kpp, "0.00")) +
                             "  (1.0/0.5 - clamped/simply supported)",
                         C(reportFontSize_) - 0.5 * leftMargin_);
    }

    // The rule follows the left column's last line only. The right column is not measured, so it
    // must not run past it.
    y += 1;
    HorizontalRule(y);

    y += 1;
    Emphasis(true);
    Text(leftMargin_, y, "Geometry:");
    Text(rightCol_, y, "Figure:");
    Emphasis(false);
    // blockRow_ restarts at the Geometry heading for the right side. The figure area ends 15 rows
    // below, and Sketch places its drawing from that row.
    blockRow_ = y;
    figureBottomRow_ = blockRow_ + 15;
    y += 1;
    EchoLine(leftCol_, y, "Stiffener span", "L", held("L", FormatNumber(c_.l, "##0")), "mm");
    if (kind() != YieldReport) {
      EchoLine(leftCol_, ++y, "Length of girder", "Lg", held("Lg", FormatNumber(c_.lg, "##0")), "mm");
    }
    EchoLine(leftCol_, ++y, "Plate thickness", "t", held("t", FormatNumber(c_.t, "##0.0")), "mm");
    EchoLine(leftCol_, ++y, "Stiffener spacing", "s1", held("s1", FormatNumber(c_.s1, "##0")), "mm");
    EchoLine(leftCol_, ++y, {}, "s2", held("s2", FormatNumber(c_.s2, "##0")), "mm");
    if (kind() != YieldReport) {
      EchoLine(leftCol_, ++y, "Lat tors buckl length", "Lt", held("Lt", FormatNumber(c_.lt, "##0")), "mm");
    } else {
      // Skipping Lg and Lt would leave the Stresses block two rows higher. Example: the other
      // kinds end at y0 + 5 after six lines; yield prints four lines to y0 + 3, and +2 brings it
      // to y0 + 5 too.
      y += 2;
    }
    y += 1.5;

    Heading(leftCol_, y, "Stresses:");
    StressLine(++y, "SigxA", held("SigxA", FormatNumber(c_.sigx1, "##0.0")), "MPa");
    StressLine(++y, "SigxB", held("SigxB", FormatNumber(c_.sigx2, "##0.0")), "MPa");
    StressLine(++y, "SigyA", held("SigyA", FormatNumber(c_.sigy1, "##0.0")), "MPa");
    StressLine(++y, "SigyC", held("SigyC", FormatNumber(c_.sigy3, "##0.0")), "MPa");
    StressLine(++y, "Tau", held("Tau", FormatNumber(c_.tau1, "##0.0")), "MPa");
    // A held pd cell is printed as given. Otherwise a zero pressure prints no psd line at all, and
    // the sign of p1 picks the side named in the unit.
    if (const std::string* pd = c_.heldCells.Text("pd")) {
      StressLine(++y, "psd", *pd, "MPa");
    } else if (c_.p1 != 0) {
      StressLine(++y, "psd", FormatNumber(c_.p1, "##0.000"), c_.p1 > 0 ? "MPa (On plate side)" : "MPa (On psd)");
    }

    // echoBottomRow_ marks where the vertical divider between the two echo columns stops. The
    // divider is drawn two columns left of the right column.
    y += 2;
    HorizontalRule(y);
    echoBottomRow_ = y;
    g_.Line(rightCol_ - 2, echoTopRow_, rightCol_ - 2, echoBottomRow_);
    y += 1;
    // Leaves the pen and the italic and bold style for StiffenerLine, which prints right after
    // without setting a position.
    g_.SetCurrentPosition(leftCol_, y);
    g_.SetItalic(true);
    g_.SetBold(true);
  }

  // Adds underline to the italic and bold left by InputEcho for the label, then clears all three
  // for the designation. reportRow_ is not advanced, so stiffenerRow_ is the row of this line;
  // Figure places its box from it.
  void StiffenerLine() {
    g_.SetUnderline(true);
    g_.Print("Stiffener:");
    Emphasis(false);
    // A stiffener that no table gives, or one with a dimension that is no
    // number, is named as its row names it.
    g_.PrintLine(c_.stiffenerNotFound.empty() && !c_.heldCells.Holds(kProfileColumn)
                     ? ReportDesignation(s_.stiffener, c_.stiffenerType)
                     : "  " + PanelStiffenerText(c_, s_.stiffener));
    stiffenerRow_ = static_cast<float>(reportRow_);
  }

  // The property column and the effective-section column both start on the stiffener line's row.
  // They advance blockRow_ and effRow_ only, so reportRow_ stays there. An unlisted stiffener type
  // prints the heading alone.
  void PropertyColumn() {
    blockRow_ = reportRow_;
    effRow_ = static_cast<float>(blockRow_);
    g_.SetCurrentPosition(propCol_, blockRow_);
    g_.SetUnderline(true);
    g_.Print("Stiffener property:");
    g_.SetUnderline(false);
    const StiffenerProfile& p = s_.stiffener;
    // The equals sign stands 8 columns and the value's right edge 20 columns from the column's
    // start.
    const double eq = propCol_ + kPropEqualsOffset, edge = propCol_ + kPropValueOffset;
    switch (c_.stiffenerType) {
      case section::LTable:
      case section::LBuiltUp: PrintAngleProperties(g_, p, blockRow_, propCol_, eq, edge); break;
      case section::TTable:
      case section::TBuiltUp: PrintTeeProperties(g_, p, blockRow_, propCol_, eq, edge); break;
      case section::FlatbarTable:
      case section::FlatbarBuiltUp: PrintFlatBarProperties(g_, p, blockRow_, propCol_, eq, edge); break;
      case section::BulbFlat: PrintBulbFlatProperties(g_, p, blockRow_, propCol_, eq, edge); break;
      case section::Rhs: PrintRhsProperties(g_, p, blockRow_, propCol_, eq, edge); break;
      case section::Trapez: PrintTrapezoidProperties(g_, p, blockRow_, propCol_, eq, edge); break;
      case section::IBuiltUp: PrintIBeamProperties(g_, p, blockRow_, propCol_, eq, edge); break;
      default: break;
    }
  }

  // Starts on the same row as the property heading, from effRow_ set in PropertyColumn. It must
  // therefore run after PropertyColumn.
  void EffectiveSectionColumn() {
    g_.SetCurrentPosition(effCol_, effRow_);
    g_.SetUnderline(true);
    g_.Print("Incl. eff. plate: ");
    g_.SetUnderline(false);
    const EffectiveSection& e = s_.section;
    double row = effRow_;
    PrintPropertyLines(g_, row, effCol_, effCol_ + kPropEqualsOffset, effCol_ + kPropValueOffset,
                       {{"se", s_.width.se, "##0.0", "mm"},
                        {"zp", e.zp, "##0.0", "mm"},
                        {"Ae", e.Ae, "0.000E+0", "mm2"},
                        {"Ie", e.Ie, "0.000E+0", "mm4"},
                        {"Wep", e.Wep2, "0.000E+0", "mm3"},
                        {"Wes", e.Wes2, "0.000E+0", "mm3"}});
    // effRow_ moves one row below the last effective-section line. The proportion checks print
    // from a copy, so their lines do not move effRow_.
    effRow_ = static_cast<float>(row + 1);
    double checksRow = effRow_;
    PrintProportionChecks(g_, checksRow, effCol_, 1, s_.proportions);
  }

  // In place of the result sections, in the input echo's size.
  void FailureLine() {
    g_.SetFontSize(reportFontSize_ - 2);
    shell::PrintCalculationFailure(g_, leftMargin_, reportRow_ + 0.2, s_.run.lastCalculation.FailureLine());
  }

  // reportRow_ still stands at the stiffener line. The separator therefore falls 13 rows below it
  // whatever the columns' length; the longest column, the bulb flat's, takes 11 lines under its
  // heading. reportRow_ then moves one row past the rule.
  void Separator() {
    reportRow_ += 13;
    HorizontalRule(reportRow_);
    reportRow_ += 1;
  }

  // The result sections of kinds 0, 1 and 2 on grid s, from row on it.
  void PrintSections(platform::Canvas& g, double& row, double& x) {
    PrintCheckNotices(g, s_, row, x);
    if (kind() != YieldReport) PrintBucklingChecks(g, s_, row, x, 1);
    if (kind() != BucklingReport) PrintScantlingChecks(g, s_, row, x, 1);
    if (kind() != YieldReport) PrintStiffnessCheck(g, s_, row, x);
  }

  // Kinds 0 and 1 print their sections on the 10-point grid, kind 2 on the
  // 9-point grid, starting at the same height on the page. Where their text
  // would reach below the grid's last row (the combined report of a sniped
  // stiffener with deformation check and stiffness line on Letter), they take
  // the next smaller grid, down to the 8-point grid: more rows, each less
  // high, the same 7-point text.
  void ResultSections() {
    // row10 is the start row on the 10-point grid. startRow rescales it to keep the same page
    // height: if L(10) were 60 and L(9) 66, row 40 would become 44.
    const double row10 = reportRow_;
    if (kind() == BucklingAndYieldReport) SelectReportGrid(9);
    const double margin = leftMargin_;
    const auto startRow = [&](int s) { return s == 10 ? row10 : row10 * L(s) / L(10); };
    int s = reportFontSize_;
    // Each trial prints into the measuring canvas from that grid's own margin and start row. The
    // loop stops at the first grid whose text ends within L(s) rows. At the 8-point grid it stops
    // regardless, and the sections print even if they overrun.
    while (s > 8 && shell::ReportTextBottom(g_, grid_, s, [&](platform::Canvas& measure) {
                      double row = startRow(s), x = shell::ReportLeftMargin(grid_, s);
                      PrintSections(measure, row, x);
                    }) > L(s)) {
      --s;
    }
    if (s != reportFontSize_) SelectReportGrid(s);
    reportRow_ = startRow(s);
    double x = leftMargin_;
    // The real pass prints from the measured start row and advances reportRow_ past the sections.
    PrintSections(g_, reportRow_, x);
    // Only the bookkeeping returns to 10; the canvas is not reselected. Sketch and Figure set
    // their own scales from the 10-point C and L.
    reportFontSize_ = 10;
    // The figure below keeps the margin of the kind's own grid.
    leftMargin_ = margin;
  }

  // Only the three curve kinds draw anything; any other kind leaves the page below the separator
  // empty.
  void CurvePage() {
    switch (kind()) {
      case PlateCapacityCurve:
      case StiffenerCapacityCurve:
      case PlateStiffenerCapacityCurves: {
        // reportRow_ is moved two rows up, and the page is rescaled to 400 units across and 700
        // down.
        reportRow_ -= 2;
        g_.SetScale(0, 0, 400, 700);
        // The row converted with the 11-point grid, as the report always has.
        const double top = 700 * reportRow_ / L(reportFontSize_ + 1);
        if (kind() == PlateCapacityCurve) DrawPlateCapacityCurve(g_, s_, 40, top, 1);
        if (kind() == StiffenerCapacityCurve) DrawStiffenerCapacityCurve(g_, s_, 40, top, 1);
        if (kind() == PlateStiffenerCapacityCurves) DrawPlateStiffenerCapacityCurves(g_, s_, 40, top, 1);
        break;
      }
      default: break;
    }
  }

  // The scale runs 400 at the top to 0 at the bottom, so y grows upward. x0 is two columns right
  // of the right echo column. y0 is one row above figureBottomRow_, measured from the bottom: with
  // L = 60 and that row at 30, y0 = 400 × 31 / 60, about 206.7.
  void Sketch() {
    g_.SetFontSize(reportFontSize_ - 2);
    g_.SetScale(0, 400, 280, 0);
    const double x0 = 280 * (rightCol_ + 2) / C(reportFontSize_);
    const double y0 = 400 * (L(reportFontSize_) - figureBottomRow_ + 1) / L(reportFontSize_);
    DrawPanelSketch(g_, c_, x0, y0);
  }

  // Works in millimetres of the page. The box starts at the left margin, 1.5 rows below the
  // stiffener line, 11 rows high and 1.1 times as wide. Outside the ToScale mode it paints the
  // type's named picture, if any, and draws nothing else.
  void Figure() {
    const double widthMm = page_.widthTwips / kTwipsPerMm, heightMm = page_.heightTwips / kTwipsPerMm;
    g_.SetScale(0, 0, widthMm, heightMm);
    const int16_t type = c_.stiffenerType;
    float boxLeft = static_cast<float>(widthMm * leftMargin_ / C(reportFontSize_));
    float boxTop = static_cast<float>(heightMm * (stiffenerRow_ + 1.5) / L(reportFontSize_));
    const float boxHeight = static_cast<float>(heightMm * 11 / L(reportFontSize_));
    const float boxWidth = 1.1f * boxHeight;
    if (s_.run.figureMode != ToScale) {
      if (const char* name = section::StiffenerFigureName(type)) g_.PaintPicture(name, boxLeft, boxTop, boxWidth, boxHeight);
      return;
    }
    // The outline to scale is the calculation's: none after a failed one.
    if (failed()) return;
    g_.Box(boxLeft, boxTop, boxLeft + boxWidth, boxTop + boxHeight);
    // One unit is one millimetre of the section: the wider section spans
    // 1/7 of the printable width across its plate, the taller 1/8 of it up its
    // height, equally in both directions whatever the paper.
    const double w = s_.outline.figWidth, h = s_.outline.figHeight;
    const double bx = boxLeft + boxWidth / 2.0, by = boxTop + boxHeight / 2.0;
    const double aspect = heightMm / widthMm;
    double originX = 0, originY = 0;
    // The vertical extent is aspect times the horizontal one, so both axes get 7w / widthMm units
    // per millimetre. This is why by is also divided by widthMm.
    if (w >= h) {
      g_.SetScale(0, 0, 7 * w, aspect * 7 * w);
      // The box centre in section units, shifted so the section sits in the box. Example: w = 200
      // on a 210 mm page with bx = 50 gives 50 / 210 × 1400 − 120, about 213.3.
      originX = (bx / widthMm * 7) * w - 0.6 * w;
      originY = (by / widthMm * 7) * w - 0.5 * h;
    } else {
      g_.SetScale(0, 0, 8 * h, aspect * 8 * h);
      originX = (bx / widthMm * 8) * h - 0.5 * w;
      originY = (by / widthMm * 8) * h - 0.3 * h;
    }
    // Relies on the numeric order of the type codes: the three polygon types are drawn as
    // polygons, and any other code from LTable to IBuiltUp as a box section. Codes outside that
    // range leave the frame empty.
    if (type == section::LTable || type == section::BulbFlat || type == section::Trapez) {
      shell::DrawPolygonSection(g_, s_.outline, originX, originY, shell::kPanelWidthLabel);
    } else if (type >= section::LTable && type <= section::IBuiltUp) {
      shell::DrawBoxSection(g_, s_.outline, originX, originY, shell::kPanelWidthLabel);
    }
  }

  // Offsets in columns of the 10-point grid from the start of each property column.
  static constexpr double kPropEqualsOffset = 8, kPropValueOffset = 20;

  const PanelState& s_;
  const PanelCase& c_;
  platform::Canvas& g_;
  const PanelReportPage& page_;
  shell::ReportGrid grid_;
  // Overwritten by Calibrate before first use; SelectReportGrid keeps it equal to the grid in use.
  int reportFontSize_ = 11;
  double leftMargin_ = 0;
  double reportRow_ = 0, blockRow_ = 0;
  double leftCol_ = 0, rightCol_ = 0, propCol_ = 0, effCol_ = 0;
  double echoTopRow_ = 0, echoBottomRow_ = 0, figureBottomRow_ = 0;
  // Rows are kept in float although computed in double; Figure and EffectiveSectionColumn read
  // them back.
  float stiffenerRow_ = 0, effRow_ = 0;
};

}  // namespace

// Built-up L, T and flat bar codes are mapped before the range check. Any code still outside
// LTable to IBuiltUp gives an empty designation. A valid one is led by two spaces, like the text
// used for profiles no table gives.
std::string ReportDesignation(const StiffenerProfile& p, int16_t typeCode) {
  // The report names built-up L, T and flat bars as the table ones.
  switch (typeCode) {
    case section::LBuiltUp: typeCode = section::LTable; break;
    case section::TBuiltUp: typeCode = section::TTable; break;
    case section::FlatbarBuiltUp: typeCode = section::FlatbarTable; break;
    default: break;
  }
  if (typeCode < section::LTable || typeCode > section::IBuiltUp) return {};
  return "  " + section::StiffenerProfileText(p, typeCode, true);
}

// Only the typed dimensions carry the dimension flag; area, weight, centroid and inertias are
// computed and formatted by pattern.
void PrintAngleProperties(platform::Canvas& g, const StiffenerProfile& p, double& row, double labelCol,
                          double equalsCol, double valueEdge) {
  PrintPropertyLines(g, row, labelCol, equalsCol, valueEdge,
                     {{"H", p.H, "#00", "mm", true}, {"B", p.B, "#0.0", "mm", true}, {"tw", p.tw, "#0.0", "mm", true},
                      {"tf", p.tf, "#0.0", "mm", true}, {"A", p.As, "#00", "mm2"}, {"g", p.weight, "#0.0", "kg/m"},
                      {"ez", p.centroid, "#0.0", "mm"}, {"Iy", p.Iy, "0.000E+0", "mm4"},
                      {"Iz", p.Iz, "0.000E+0", "mm4"}});
}

void PrintTeeProperties(platform::Canvas& g, const StiffenerProfile& p, double& row, double labelCol,
                        double equalsCol, double valueEdge) {
  PrintPropertyLines(g, row, labelCol, equalsCol, valueEdge,
                     {{"H", p.H, "#00", "mm", true}, {"B", p.B, "#0", "mm", true}, {"tw", p.tw, "#0.0", "mm", true},
                      {"tf", p.tf, "#0.0", "mm", true}, {"A", p.As, "#00", "mm2"}, {"g", p.weight, "#0.0", "kg/m"},
                      {"ez", p.centroid, "#0.0", "mm"}, {"Iy", p.Iy, "0.000E+0", "mm4"},
                      {"Iz", p.Iz, "0.000E+0", "mm4"}});
}

void PrintFlatBarProperties(platform::Canvas& g, const StiffenerProfile& p, double& row, double labelCol,
                            double equalsCol, double valueEdge) {
  PrintPropertyLines(g, row, labelCol, equalsCol, valueEdge,
                     {{"H", p.H, "#00", "mm", true}, {"tw", p.tw, "#0.0", "mm", true}, {"A", p.As, "#00", "mm2"},
                      {"g", p.weight, "#0.0", "kg/m"}, {"ez", p.centroid, "#0.0", "mm"},
                      {"Iy", p.Iy, "0.000E+0", "mm4"}});
}

// Here B and tf are printed as formatted numbers, not as typed dimensions, while c and r are.
void PrintBulbFlatProperties(platform::Canvas& g, const StiffenerProfile& p, double& row, double labelCol,
                             double equalsCol, double valueEdge) {
  PrintPropertyLines(g, row, labelCol, equalsCol, valueEdge,
                     {{"H", p.H, "#00", "mm", true}, {"tw", p.tw, "#0.0", "mm", true}, {"c", p.c, "#0.0", "mm", true},
                      {"r", p.r, "#0.0", "mm", true}, {"B", p.B, "#0.0", "mm"}, {"tf", p.tf, "#0.0", "mm"},
                      {"A", p.As, "#00", "mm2"}, {"g", p.weight, "#0.0", "kg/m"}, {"ez", p.centroid, "#0.0", "mm"},
                      {"Iy", p.Iy, "0.000E+0", "mm4"}, {"Iz", p.Iz, "0.000E+0", "mm4"}});
}

void PrintRhsProperties(platform::Canvas& g, const StiffenerProfile& p, double& row, double labelCol,
                        double equalsCol, double valueEdge) {
  PrintPropertyLines(g, row, labelCol, equalsCol, valueEdge,
                     {{"H", p.H, "#00", "mm", true}, {"B", p.B, "#0", "mm", true}, {"tw", p.tw, "#0.0", "mm", true},
                      {"A", p.As, "#00", "mm2"}, {"g", p.weight, "#0.0", "kg/m"}, {"ez", p.centroid, "#0.0", "mm"},
                      {"Iy", p.Iy, "0.000E+0", "mm4"}});
}

// The trapezoid's "a" line shows the profile's c value.
void PrintTrapezoidProperties(platform::Canvas& g, const StiffenerProfile& p, double& row, double labelCol,
                              double equalsCol, double valueEdge) {
  PrintPropertyLines(g, row, labelCol, equalsCol, valueEdge,
                     {{"H", p.H, "#00", "mm", true}, {"B", p.B, "#0", "mm", true}, {"a", p.c, "#0", "mm", true},
                      {"tw", p.tw, "#0.0", "mm", true}, {"A", p.As, "#00", "mm2"}, {"g", p.weight, "#0.0", "kg/m"},
                      {"ez", p.centroid, "#0.0", "mm"}, {"Iy", p.Iy, "0.000E+0", "mm4"}});
}

// The note takes one row more than the other types, and the caller's row ends at the note.
void PrintIBeamProperties(platform::Canvas& g, const StiffenerProfile& p, double& row, double labelCol,
                          double equalsCol, double valueEdge) {
  PrintPropertyLines(g, row, labelCol, equalsCol, valueEdge,
                     {{"H", p.H, "#00", "mm", true}, {"B", p.B, "#0", "mm", true}, {"tw", p.tw, "#0.0", "mm", true},
                      {"tf", p.tf, "#0.0", "mm", true}, {"A", p.As, "#00", "mm2"}, {"g", p.weight, "#0.0", "kg/m"},
                      {"ez", p.centroid, "#0.0", "mm"}, {"Iy", p.Iy, "0.000E+0", "mm4"},
                      {"Iz", p.Iz, "0.000E+0", "mm4"}});
  row += 1;
  g.SetCurrentPosition(labelCol, row);
  g.Print("(Iz is for only one flange)");
}

// The temporary report lives only for this call, so the references it holds stay valid throughout.
void PrintPanelReport(const PanelState& s, platform::Canvas& target, const PanelReportPage& page) {
  PanelReport(s, target, page).Print();
}

}  // namespace kiravel
