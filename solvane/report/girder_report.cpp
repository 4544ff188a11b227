#include "solvane/report/girder_report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "platform/number_format.h"
#include "platform/run_error.h"
#include "section/profile_figure.h"
#include "section/stiffener_profile.h"
#include "shell/calculation_outcome.h"
#include "shell/field_ranges.h"
#include "shell/report_header.h"
#include "shell/report_layout.h"
#include "shell/section_drawing.h"
#include "solvane/engine/girder_result_texts.h"
#include "solvane/report/girder_property_tables.h"
#include "solvane/report/girder_sketch.h"

namespace solvane {
namespace {

using platform::Canvas;
using platform::FormatNumber;
using shell::PrintAt;
using shell::PrintRightAligned;

constexpr double kTwipsPerMm = 1440.0 / 25.4;

double Nearest(double x) { return std::nearbyint(x); }


void Underlined(Canvas& t, double column, double row, const std::string& text) {
  t.SetUnderline(true);
  PrintAt(t, column, row, text);
  t.SetUnderline(false);
}

std::string Subtitle(int16_t reportKind, int16_t safetyFormat) {
  switch (reportKind) {
    case BucklingReport: return "Girder check based on DNV-RP-C201";
    case YieldReport:
      return safetyFormat == Lrfd ? "Girder check based on DNV-OS-C101" : "Girder check based on DNV-OS-C201";
    default:
      return safetyFormat == Lrfd ? "Girder check based on DNV-RP-C201/OS-C101"
                                  : "Girder Check based on DNV-RP-C201/OS-C201";
  }
}

const std::string& MaterialName(const std::array<std::string, MaterialTable::kMaxRows>& names, int16_t index) {
  if (index < 0 || static_cast<size_t>(index) >= names.size()) {
    throw platform::RunError(platform::ErrorCode::IndexOutOfRange);
  }
  return names[static_cast<size_t>(index)];
}

// The page of one report run: the grids of 8 to 11 points and the margin.
class GirderPage {
 public:
  GirderPage(GirderState& s, Canvas& t, double paperWidth, double paperHeight)
      : s_(s), t_(t), paperWidth_(paperWidth), paperHeight_(paperHeight) {}

  // The grid of each font size from 11 down to 8, measured on the printer.
  // A printer that measures a text as 0 wide or high gets the grid of an
  // average Arial character (half the size wide, 1.15 the size high).
  void Calibrate() {
    t_.SetFontName("arial");
    try {
      grid_ = shell::CalibrateReportGrids(t_, paperWidth_, paperHeight_, "S O L V A N E ");
    } catch (const platform::RunError& e) {
      if (e.code() != platform::ErrorCode::DivisionByZero) throw;
      for (int size : {11, 10, 9, 8}) {
        grid_.charsPerLine[static_cast<size_t>(size)] = static_cast<float>(Nearest(paperWidth_ / (size * 20 * 0.5)));
        grid_.linesPerPage[static_cast<size_t>(size)] = static_cast<float>(Nearest(paperHeight_ / (size * 20 * 1.15)));
      }
    }
    for (int size : {11, 10, 9, 8}) {
      if (!(grid_.C(size) > 0) || !(grid_.L(size) > 0)) throw platform::RunError(platform::ErrorCode::DivisionByZero);
    }
  }

  // SetReportGrid: reportFontSize := size, the page scaled to its grid,
  // leftCol its tenth; the font size is left as it is.
  void SetReportGrid(int size) {
    s_.run.reportFontSize = static_cast<float>(size);
    leftCol = platform::ToInt16(shell::SelectReportGrid(t_, grid_, size));
  }

  const shell::ReportGrid& grid() const { return grid_; }
  double gridColumns(double size) const { return grid_.C(static_cast<int>(size)); }
  double gridRows(double size) const { return grid_.L(static_cast<int>(size)); }
  double pageWidthMm() const { return paperWidth_ / kTwipsPerMm; }
  double pageHeightMm() const { return paperHeight_ / kTwipsPerMm; }

  int16_t leftCol = 0;

 private:
  GirderState& s_;
  Canvas& t_;
  double paperWidth_, paperHeight_;
  shell::ReportGrid grid_;
};

void Header(GirderState& s, Canvas& t, const GirderPage& page, const shell::ReportTime& now) {
  const GirderCase& c = s.girder;
  // Every copy draws its header with the printer's default line width.
  t.SetDrawWidth(1);
  t.SetFillStyle(platform::FillStyle::Transparent);
  t.SetForeColor(0);
  shell::ReportHeader h{"S O L V A N E ", Subtitle(s.run.reportKind, c.safetyFormat), "Version 2.2.1", c.proj,
                        c.ident, shell::CaseFileName(s.run), now};
  h.versionBelowSubtitle = true;
  shell::PrintReportHeader(t, page.leftCol, page.gridColumns(11), s.run.reportFontSize, h);
}

// The girder's compact stress row: "=" at x0 + 6, the value ending at x0 + 15.
void StressRow(Canvas& t, double x0, double row, std::string_view symbol, const std::string& value,
               std::string_view unit) {
  shell::PrintStressLine(t, x0, row, symbol, value, unit, 6, 15);
}

// The extra loads of an imported older file that the case holds, which no
// field shows and no case file keeps, beside the stresses: a label on the
// row of their heading, then one compact row each, ending by rightEdge.
void ImportedExtraLoads(Canvas& t, const GirderCase& c, double x, double row, double rightEdge) {
  if (!HoldsExtraLoads(c)) return;
  shell::PrintWithin(t, x, row, "Imported extra loads:", rightEdge);
  for (const GirderExtraLoad& load : GirderExtraLoads(c)) {
    StressRow(t, x, ++row, load.symbol, FormatNumber(load.value, "##0.0"), load.unit);
  }
}

// A profile that no table gave as its batch row names it (notFound).
std::string ProfileDescription(const std::string& notFound, int16_t typeCode, double H, double B, double tw,
                               double tf) {
  return "  " + (notFound.empty() ? GirderProfileText(typeCode, H, B, tw, tf, true) : notFound);
}

// Where the echo leaves the page for the section part.
struct EchoEnd {
  double leftRow = 0;
  double rightCol = 0;
  double sketchBaseRow = 0;
  double girderRow = 0;
  int16_t girderHeadingRow = 0;
};

// A batch row's choice cell that the case holds, in place of the line that
// states the choice: the column and the cell as the row gives them.
std::string HeldChoiceLine(std::string_view column, const std::string& cell) {
  return std::string(column) + " = " + cell;
}

EchoEnd InputEcho(GirderState& s, Canvas& t, GirderPage& page) {
  const GirderCase& c = s.girder;
  // A cell of the batch row that the case holds is printed as the row gives
  // it, where its input is printed; a value that its field refuses, as the
  // case holds it.
  const auto held = [&c](std::string_view column, std::string shown) {
    return c.heldCells.TextOr(column, std::move(shown));
  };
  const auto choice = [&c](std::string_view column, std::string line) {
    const std::string* cell = c.heldCells.Text(column);
    return cell != nullptr ? HeldChoiceLine(column, *cell) : line;
  };
  // A profile with a dimension that is no number, as its row gives it.
  const auto profile = [&c](std::string_view column, std::string description) {
    const std::string* cell = c.heldCells.Text(column);
    return cell != nullptr ? "  " + *cell : description;
  };
  const bool failed = s.run.lastCalculation.failed();
  page.SetReportGrid(10);
  t.SetDrawWidth(s.run.reportDrawWidth);
  const double x0 = page.leftCol;
  const double rightCol = page.leftCol + 48;
  double leftRow = 2 + 6;
  const double firstEchoRow = leftRow;
  double rightRow = leftRow;
  const double ruleEnd = page.gridColumns(10) - 0.5 * page.leftCol;

  // Material and safety format.
  shell::PrintReportHeading(t, x0, leftRow, "Material/Safety Format:");
  ++leftRow;
  PrintAt(t, x0, leftRow, "Plate/girder:");
  PrintRightAligned(t, x0 + 38, leftRow,
                    MaterialName(s.materials.matNames, c.fypMatIndex) + "/" +
                        MaterialName(s.materials.matNames2, c.fysMatIndex));
  shell::PrintEchoLine(t, x0, ++leftRow, "Yield stress", "fyp/fyg",
                       held("Material-plate", FormatNumber(c.fyp, "###")) + "/" +
                           held("Material-stiff", FormatNumber(c.fys, "###")),
                       "MPa");
  shell::PrintEchoLine(t, x0, ++leftRow, "Youngs modulus", "E", held("E-modulus", FormatNumber(c.e, "0.00E+0")),
                       "MPa");
  shell::PrintEchoLine(t, x0, ++leftRow, "Material Factor:", "gm",
                       held("Materialfactor", shell::ShownValue(shell::kGmField, c.gm, "#.00")));
  shell::PrintEchoLine(t, x0, ++leftRow, "Allowable Usage Factor:  ", "UF",
                       held("Allow/Basic Usage Factor", shell::ShownValue(shell::kUfField, c.ufa, "0.00")));

  // General.
  const bool continuous = c.supportCondition == Continuous;
  // A row that gives no choice between recommended and typed values gives
  // none of them; a typed value that its field refuses is printed as held.
  const bool noneGiven = c.heldCells.Holds("Rec lk/m-values");
  const auto value = [&](std::string_view column, const shell::FieldRange& range, double v,
                         std::string_view pattern) {
    if (noneGiven) return std::string(shell::kNoPageValue);
    return held(column, failed ? shell::ShownValue(range, v, pattern) : FormatNumber(v, pattern));
  };
  shell::PrintReportHeading(t, rightCol, rightRow, "General:");
  shell::PrintEchoLine(t, rightCol, ++rightRow, "Buckling length", "Lk",
                       value("Lk", continuous ? shell::kLkcField : shell::kLksField,
                             shell::EchoedBucklingLength(s, c), "###"),
                       "mm");
  shell::PrintEchoLine(t, rightCol, ++rightRow, "Mom fact - Field", "km2",
                       value("mf", continuous ? shell::kMcfField : shell::kMsfField,
                             continuous ? static_cast<double>(c.mcf) : static_cast<double>(c.msf), "###.0"));
  if (continuous) {
    shell::PrintEchoLine(t, rightCol, ++rightRow, "", "km1", value("ms", shell::kMcsField, c.mcs, "###.0"));
    PrintAt(t, rightCol + t.TextWidth("Mom fact"), rightRow, " - Support");
  }
  PrintAt(t, rightCol, ++rightRow, choice("Cont Girder", continuous ? "Continuous girder" : "Sniped girder"));

  // First rule.
  ++leftRow;
  t.Line(x0, leftRow + 0.5, ruleEnd, leftRow + 0.5);
  ++leftRow;

  // Geometry.
  shell::PrintReportHeading(t, x0, leftRow, "Geometry:");
  rightRow = leftRow;
  shell::PrintEchoLine(t, x0, ++leftRow, "Girder spacing", "L1", held("L1", FormatNumber(c.l1, "##0")), "mm");
  shell::PrintEchoLine(t, x0, ++leftRow, "", "L2", held("L2", FormatNumber(c.l2, "##0")), "mm");
  shell::PrintEchoLine(t, x0, ++leftRow, "Girder span", "Lg", held("Lg", FormatNumber(c.lg, "##0")), "mm");
  shell::PrintEchoLine(t, x0, ++leftRow, "Length of panel", "Lp", held("Lp", FormatNumber(c.lpp, "##0")), "mm");
  shell::PrintEchoLine(t, x0, ++leftRow, "Lat tors buckl length", "Lt", held("Lt", FormatNumber(c.lt, "##0")), "mm");
  shell::PrintEchoLine(t, x0, ++leftRow, "Stiffener spacing:", "s", held("s", FormatNumber(c.s1, "##0")), "mm");
  shell::PrintEchoLine(t, x0, ++leftRow, "Plate thickness", "t", held("t", FormatNumber(c.t, "##0.0")), "mm");
  PrintAt(t, x0, ++leftRow, "Stiffener: ");
  t.Print(profile(kStiffenerColumn, ProfileDescription(c.stiffenerNotFound, c.stiffenerType, s.stiffener.H,
                                                       s.stiffener.B, s.stiffener.tw, s.stiffener.tf)));
  PrintAt(t, x0, ++leftRow,
          choice("Stiffener cont through girder", c.stiffContinuous != 0
                                                      ? "Stiffener continuos through girder (Eq 8.4)"
                                                      : "Stiffener not continuos through girder (Eq 8.4)"));
  leftRow += 1.5;

  // Stresses.
  shell::PrintReportHeading(t, x0, leftRow, "Stress/Force:");
  ImportedExtraLoads(t, c, x0 + 24, leftRow, rightCol - 2.5);
  StressRow(t, x0, ++leftRow, "Sigx1", held("Sigx1", FormatNumber(c.sigx1, "##0.0")), "MPa");
  StressRow(t, x0, ++leftRow, "Sigx3", held("Sigx3", FormatNumber(c.sigx3, "##0.0")), "MPa");
  StressRow(t, x0, ++leftRow, "Sigy", held("Sigy", FormatNumber(c.sigy1, "##0.0")), "MPa");
  StressRow(t, x0, ++leftRow, "Tau", held("Tau", FormatNumber(c.tau1, "##0.0")), "MPa");
  if (const std::string* pd = c.heldCells.Text("pd")) {
    StressRow(t, x0, ++leftRow, "psd", *pd, "MPa");
  } else if (c.p1 != 0) {
    StressRow(t, x0, ++leftRow, "psd", FormatNumber(c.p1, "##0.000"),
              std::string("MPa ") + (c.p1 > 0 ? "(On plate side)" : "(On girder side)"));
  }

  // Stiffened plate: the rows below the heading are the sketch's.
  shell::PrintReportHeading(t, rightCol, rightRow, "Stiffened plate:");
  EchoEnd end;
  end.sketchBaseRow = rightRow + 15.5;
  rightRow = end.sketchBaseRow + 1;
  PrintAt(t, rightCol, rightRow,
          choice("Effective width of plate",
                 c.widthMethod == Method1 ? "Stiffened plate effective against Sigy-stress (Method 1 ch 8.4.2)"
                                          : "Stiffened plate not effective against Sigy-stress (Method 2 ch 8.4.3)"));

  // Second rule, the column divider and the girder line.
  if (rightRow > leftRow) leftRow = rightRow;
  ++leftRow;
  t.Line(x0, leftRow + 0.5, ruleEnd, leftRow + 0.5);
  t.Line(rightCol - 2, firstEchoRow, rightCol - 2, leftRow);
  ++leftRow;
  shell::PrintReportHeading(t, x0, leftRow, "Girder:");
  end.girderHeadingRow = platform::ToInt16(Nearest(leftRow));
  t.PrintLine(profile(kGirderColumn, ProfileDescription(c.girderNotFound, c.girderType, s.profile.H, s.profile.B,
                                                        s.profile.tw, s.profile.tf)));
  end.leftRow = leftRow;
  end.rightCol = rightCol;
  end.girderRow = static_cast<float>(leftRow);
  return end;
}

// Whether the web class of a girder with its effective plate is 4 for
// bending (plate in tension): unknown without an effective width.
bool BendingWebClass4(const GirderState& s) {
  return s.run.EffectiveWidthCalculated() && s.classes.webClass1 == 4;
}

// The effective-section block at column C from row r; returns the row of its last line.
double EffectiveSectionBlock(GirderState& s, Canvas& t, const GirderPage& page, double C, double r) {
  const GirderCase& c = s.girder;
  const EffectiveSection& e = s.section;
  const SectionClasses& k = s.classes;
  // Without an effective width (a failed first width method) the section
  // values were calculated with a plate of width 0: none is printed, as the
  // window lists none. The web class under axial force and the flange class
  // are the girder's own and stand.
  const bool withPlate = s.run.EffectiveWidthCalculated();
  float girderRow = static_cast<float>(r);
  Underlined(t, C, girderRow, "Girder incl. eff. plate:");
  const auto line = [&](const char* label, double value, const char* pattern, const char* unit) {
    girderRow += 1;
    PrintAt(t, C, girderRow, label);
    PrintAt(t, C + 8, girderRow, "=");
    if (!withPlate) {
      PrintRightAligned(t, C + 20, girderRow, std::string(shell::kNoPageValue));
      return;
    }
    shell::PrintValueInPlace(t, C + 8 + t.TextWidth("= "), C + 20, girderRow, FormatNumber(value, pattern));
    t.Print(std::string(" ") + unit);
  };
  line("zp", e.zp, "##0.0", "mm (elastic)");
  line("zp", e.zpl - c.t / 2, "##0.0", "mm (plastic)");
  line("Ae", e.Ae, "0.000E+0", "mm2");
  line("Ie", e.Ie, "0.000E+0", "mm4");
  const int16_t type = c.girderType;
  if (type < section::LTable || type > section::Trapez) return girderRow;
  const bool flanged = type <= section::TBuiltUp;
  if (flanged && BendingWebClass4(s) && c.ignoreWebClass4 == 0) {
    girderRow += 1;
    PrintAt(t, C, girderRow, "Plate in compression: ");
    line("Wep", e.Wep2, "0.000E+0", "mm3");
    line("Weg", e.Weg2, "0.000E+0", "mm3");
    girderRow += 1;
    PrintAt(t, C, girderRow, "Plate in tension: ");
  }
  line("Wep", e.Wep1, "0.000E+0", "mm3");
  line("Weg", e.Weg1, "0.000E+0", "mm3");
  girderRow += 1.1f;
  t.Line(C, girderRow, page.gridColumns(s.run.reportFontSize) - page.leftCol / 2.0, girderRow);
  girderRow += 0.2f;
  const double valueCol = C + t.TextWidth("Flangeclass: ");
  // The first class line stands on the row after the rule's gap, each next one a row lower.
  double classRow = girderRow - 1;
  const auto classLine = [&](const char* label, double value, bool known, const char* after) {
    classRow += 1;
    PrintAt(t, C, classRow, label);
    t.SetCurrentPosition(valueCol, classRow);
    t.Print(" " + (known ? std::to_string(std::lround(value)) : std::string("-")) + " " + after);
  };
  classLine("Webclass: ", k.webClass2, withPlate, " M - Pl in compr.");
  classLine("Webclass: ", k.webClass1, withPlate, " M - Pl in tens.");
  classLine("Webclass: ", k.webClassN, true, " N - Axial force");
  if (flanged || type == section::Rhs || type == section::Trapez) {
    classLine("Flangeclass: ", k.flangeClass, true, "");
  }
  return classRow;
}

void SectionFigure(GirderState& s, Canvas& t, const GirderPage& page, int16_t girderHeadingRow) {
  const int16_t type = s.girder.girderType;
  const double columns = page.gridColumns(s.run.reportFontSize);
  const double rows = page.gridRows(s.run.reportFontSize);
  t.SetScale(0, 0, page.pageWidthMm(), page.pageHeightMm());
  const double left = page.pageWidthMm() * page.leftCol / columns;
  const double top = page.pageHeightMm() * (girderHeadingRow + 0.5) / rows;
  const double height = page.pageHeightMm() * 11 / rows;
  const double width = 1.1 * height;
  if (s.run.figureMode != ToScale) {
    const char* picture = section::GirderFigureName(type);
    if (picture != nullptr) t.PaintPicture(picture, left, top, width, height);
    return;
  }
  // The outline to scale is the calculation's: none after a failed one.
  if (s.run.lastCalculation.failed()) return;
  t.SetFillStyle(platform::FillStyle::Transparent);
  t.SetForeColor(0);
  t.Box(left, top, left + width, top + height);
  const GirderOutline& o = s.outline;
  const double W = o.figWidth;
  const double H = o.figHeight;
  // A section without a width or a height has no scale: the frame stays empty.
  if (!(W > 0) || !(H > 0)) return;
  double x0 = 0, y0 = 0;
  if (W >= H) {
    t.SetScale(0, 0, 7 * W, 9.94 * W);
    x0 = 1.44 * W - 0.5 * W;
    y0 = 5.4 * W - 0.5 * H;
  } else {
    t.SetScale(0, 0, 8 * H, 11.36 * H);
    x0 = 1.65 * H - 0.5 * W;
    y0 = 6.2 * H - 0.4 * H;
  }
  switch (type) {
    case section::LTable:
    case section::BulbFlat:
    case section::Trapez:
      shell::DrawPolygonSection(t, o, x0, y0, shell::kGirderWidthLabel);
      break;
    case section::LBuiltUp:
    case section::TTable:
    case section::TBuiltUp:
    case section::FlatbarTable:
    case section::FlatbarBuiltUp:
    case section::Rhs:
      shell::DrawBoxSection(t, o, x0, y0, shell::kGirderWidthLabel);
      break;
    default:
      break;
  }
}

// 6. The sketch, on a page 260 wide and 370 high, y upwards; 7. the section
// figure; 8. the end of the page.
void PrintSketchAndFigure(GirderState& s, Canvas& t, const GirderPage& page, const EchoEnd& echo) {
  const double size = s.run.reportFontSize;
  t.SetFontSize(size - 2);
  t.SetScale(0, 370, 260, 0);
  DrawGirderSketch(t, s.girder, 260 * echo.rightCol / page.gridColumns(size) + 5,
                   370 * (page.gridRows(size) - echo.sketchBaseRow) / page.gridRows(size));
  SectionFigure(s, t, page, echo.girderHeadingRow);
  t.SetFontSize(s.run.reportFontSize);
}

// The check sections of the report kind from row on the grid in force.
void PrintCheckSections(Canvas& t, GirderState& s, double& row, int16_t col) {
  PrintGirderCheckNotices(t, s, row, col);
  if (s.run.reportKind != YieldReport) PrintGirderBucklingChecks(t, s, row, col);
  if (s.run.reportKind != BucklingReport) PrintGirderYieldChecks(t, s, row, col);
}

}  // namespace

void PrintGirderReport(GirderState& s, Canvas& t, double paperWidth, double paperHeight,
                       const shell::ReportTime& now) {
  const GirderCase& c = s.girder;
  // 1. Calibration.
  s.run.reportDrawWidth = 4;
  t.SetBold(false);
  t.SetItalic(false);
  t.SetUnderline(false);
  t.SetForeColor(0);
  GirderPage page(s, t, paperWidth, paperHeight);
  page.Calibrate();
  page.SetReportGrid(11);

  // 2, 3. Header; 4 to 13. Input echo.
  Header(s, t, page, now);
  const EchoEnd echo = InputEcho(s, t, page);
  double leftRow = echo.leftRow;
  const double rightRow = echo.leftRow;
  const double propertyCol = page.leftCol + 39;
  const double effPlateCol = page.leftCol + 67;

  if (s.run.lastCalculation.failed()) {
    // The records hold no results of this case: no property, section or
    // check is printed; below the rule, where they would begin, the failure.
    leftRow = echo.girderHeadingRow + 12.5;
    t.Line(page.leftCol, leftRow + 0.5, page.gridColumns(s.run.reportFontSize) - page.leftCol / 2.0, leftRow + 0.5);
    leftRow += 1;
    t.SetFontSize(s.run.reportFontSize - 2);
    shell::PrintCalculationFailure(t, page.leftCol, leftRow + 0.2, s.run.lastCalculation.FailureLine());
    PrintSketchAndFigure(s, t, page, echo);
    return;
  }

  // Section part: property table, effective section, note, rule.
  Underlined(t, propertyCol + 3, rightRow, "Girder property:");
  PrintGirderProperties(t, c.girderType, s.profile, rightRow, static_cast<int>(propertyCol + 3),
                        static_cast<int>(propertyCol + 8), static_cast<int>(propertyCol + 20));
  double girderRow = EffectiveSectionBlock(s, t, page, effPlateCol, echo.girderRow);
  leftRow = echo.girderHeadingRow + 12;
  if (BendingWebClass4(s) || s.classes.webClassN == 4) {
    if (c.ignoreWebClass4 != 0) {
      PrintAt(t, page.leftCol, leftRow, "Local buckling of web not taken into account");
    } else {
      PrintAt(t, page.leftCol, leftRow, "Local buckling of web taken into account");
      leftRow += 1;
      PrintAt(t, page.leftCol, leftRow, "according to Eurocode 3/NS3472");
    }
  }
  girderRow = static_cast<float>(girderRow + 1);
  leftRow += 0.5;
  if (leftRow < girderRow) leftRow = girderRow;
  t.Line(page.leftCol, leftRow + 0.5, page.gridColumns(s.run.reportFontSize) - page.leftCol / 2.0, leftRow + 0.5);
  leftRow += 1;

  // 5. Check sections.
  // Buckling and yield together take the 9-point grid. Sections that would
  // still run past the page's last row take the next denser grid, down to
  // the 8-point one, so that nothing is printed past the printable area.
  int grid = 10;
  const auto denser = [&] {
    page.SetReportGrid(grid - 1);
    leftRow = leftRow * page.gridRows(grid - 1) / page.gridRows(grid);
    --grid;
  };
  if (s.run.reportKind != BucklingReport && s.run.reportKind != YieldReport) denser();
  const auto bottom = [&] {
    return shell::ReportTextBottom(t, page.grid(), grid, [&](Canvas& dry) {
      double row = leftRow;
      PrintCheckSections(dry, s, row, page.leftCol);
    });
  };
  while (grid > 8 && bottom() > page.gridRows(grid)) denser();
  PrintCheckSections(t, s, leftRow, page.leftCol);

  PrintSketchAndFigure(s, t, page, echo);
}

}  // namespace solvane
