#include "ulmeno/report/plate_report.h"

#include <cctype>
#include <cmath>
#include <string>

#include "platform/number_format.h"
#include "platform/run_error.h"
#include "shell/report_grid.h"
#include "ulmeno/report/plate_drawings.h"

namespace ulmeno {
namespace {

using platform::Canvas;
using platform::FormatNumber;
using shell::PrintRightAligned;

double Nearest(double x) { return std::nearbyint(x); }

// The line widths of the report are pixels of a 600-dpi printer; the canvas
// takes screen pixels.
int LineWidth(int printerPixels) { return std::max(1, static_cast<int>(std::lround(printerPixels * 96.0 / 600.0))); }

void TextAt(Canvas& t, double column, double row, const std::string& text) {
  t.SetCurrentPosition(column, row);
  t.Print(text);
}

// A section title: bold, italic and underlined.
void Title(Canvas& t, double column, double row, const std::string& text) {
  t.SetBold(true);
  t.SetItalic(true);
  t.SetUnderline(true);
  TextAt(t, column, row, text);
  t.SetBold(false);
  t.SetItalic(false);
  t.SetUnderline(false);
}

// Characters from (1-based) first, at most count of them.
std::string Part(const std::string& text, size_t first, size_t count) {
  return first - 1 < text.size() ? text.substr(first - 1, count) : std::string();
}

std::string Lower(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return text;
}

}  // namespace

void PrintPlateReport(PlateState& s, Canvas& t, double paperWidth, double paperHeight, const ReportTime& now) {
  const PlateCase& c = s.plate;
  RunState& run = s.run;

  // 1. Set-up and grid calibration, in twips.
  run.reportLineWidth = 4;
  t.SetScale(0, 0, paperWidth, paperHeight);
  t.SetFontName("arial");
  t.SetBold(false);
  t.SetItalic(false);
  t.SetUnderline(false);
  t.SetForeColor(0);
  shell::ReportGridSize grid[2];  // 11 and 10 points
  for (int f : {11, 10}) {
    run.printFontSize = static_cast<int16_t>(f);
    grid[11 - f] = shell::CalibrateReportGrid(t, f, paperWidth, paperHeight, "U L M E N O ");
  }
  double m = 0;
  const auto selectGrid = [&](int f) {
    run.printFontSize = static_cast<int16_t>(f);
    const shell::ReportGridSize& g = grid[11 - f];
    m = Nearest(0.1 * g.columns);
    t.SetScale(0, 0, g.columns, g.rows);
  };
  t.SetDrawWidth(LineWidth(run.reportLineWidth + 2));
  selectGrid(11);
  double reportRow = 2;
  t.SetFillStyle(platform::FillStyle::Transparent);

  // 2. Header frame.
  const double columns11 = grid[0].columns;
  const double R = 0.95 * columns11;
  t.Box(m, 2, m + 0.85 * columns11, 6.8);
  t.Line(m, 3.4, m + 37, 3.4);
  t.Line(m + 37, 4, R, 4);
  t.Line(m + 80, 4.9, R, 4.9);
  t.Line(m, 5.8, R, 5.8);
  t.Line(m + 37, 2, m + 37, 5.8);
  t.Line(m + 80, 4, m + 80, 5.8);
  t.Line(m + 88, 2, m + 88, 4);

  // 3. Header texts.
  t.SetFontSize(15);
  t.SetBold(true);
  TextAt(t, m + 0.5, 2, "U L M E N O ");
  t.SetBold(false);
  const double small = run.printFontSize - 3;
  t.SetFontSize(small);
  TextAt(t, m + 0.5, 3.5, "Plate buckling based on DNV-RP-C201");
  TextAt(t, m + 0.5, 4.2, "Version 2.2");
  TextAt(t, m + 37.5, 2.1, "Project: ");
  TextAt(t, m + 43, 2.1, Part(c.proj, 1, 45));
  TextAt(t, m + 43, 3, Part(c.proj, 46, 60));
  TextAt(t, m + 37.5, 4.1, "Identification: ");
  TextAt(t, m + 47, 4.1, Part(c.ident, 1, 38));
  TextAt(t, m + 47, 5, Part(c.ident, 39, 60));
  TextAt(t, m + 88.5, 2.1, "Page:");
  t.SetFontSize(run.printFontSize - 2);
  TextAt(t, m + 88.5, 2.9, "1/1");
  t.SetFontSize(small);
  TextAt(t, m + 80.5, 4.1, "Date: " + now.date);
  TextAt(t, m + 80.5, 5, "Time: " + std::to_string(now.hour) + ":" + std::to_string(now.minute));
  TextAt(t, m + 0.5, 5.9, "File: " + Lower(run.currentFile));

  // 4. Material block.
  selectGrid(10);
  const double columns10 = grid[1].columns;
  t.SetDrawWidth(LineWidth(run.reportLineWidth));
  reportRow = 2 + 6;
  t.SetFontSize(run.printFontSize);
  Title(t, m, 8, "Material/Safety Format: ");
  if (c.fykMatIndex < 0 || c.fykMatIndex >= static_cast<int16_t>(s.materials.matNames.size())) {
    throw platform::RunError(platform::ErrorCode::IndexOutOfRange);
  }
  TextAt(t, m, 9, "Material: ");
  PrintRightAligned(t, m + 24, 9, s.materials.matNames[static_cast<size_t>(c.fykMatIndex)]);
  TextAt(t, m + 32, 9, "Allowable Usage Factor:  UF = ");
  t.Print(FormatNumber(c.uf, "##.00"));
  TextAt(t, m, 10, "fyk");
  TextAt(t, m + 6, 10, "=");
  PrintRightAligned(t, m + 18, 10, FormatNumber(c.fyk, "###"));
  t.Print(" MPa");
  TextAt(t, m + 32, 10, "gm");
  TextAt(t, m + 38, 10, "=");
  PrintRightAligned(t, m + 50, 10, FormatNumber(c.gm, "#.00"));
  TextAt(t, m, 11, "E");
  TextAt(t, m + 6, 11, "=");
  PrintRightAligned(t, m + 18, 11, FormatNumber(c.e, "0.000E+0"));
  t.Print(" MPa");
  t.Line(m, 12.5, columns10 - 0.5 * m, 12.5);
  Title(t, m, 13, "Geometry/Loading:");

  // 5. Room for the figure.
  const bool tall = c.sigy3 != 0 || (c.sigy1 != 0 && platform::ToSingle(0.65 * c.a) < c.b);
  const double rowL = 13 + (tall ? 23 : 20);

  // 6. Geometry and stresses.
  const auto left = [&](double row, const char* label, const std::string& value) {
    TextAt(t, m, row, label);
    TextAt(t, m + 6, row, "=");
    PrintRightAligned(t, m + 18, row, value);
    t.Print("  mm");
  };
  left(rowL, "L", FormatNumber(c.a, "#####"));
  left(rowL + 1, "s", FormatNumber(c.b, "#####"));
  left(rowL + 2, "t", FormatNumber(c.t, "##0.0"));
  const auto right = [&](double row, const char* label, const std::string& value, const char* unit) {
    TextAt(t, m + 32, row, label);
    TextAt(t, m + 38, row, "=");
    PrintRightAligned(t, m + 50, row, value);
    t.Print(std::string("  ") + unit);
  };
  right(rowL, "SigxA", FormatNumber(c.sigx1, "###0.0"), "MPa");
  right(rowL + 1, "SigxB", FormatNumber(c.sigx2, "###0.0"), "MPa");
  right(rowL + 2, "SigyA", FormatNumber(c.sigy1, "###0.0"), "MPa");
  right(rowL + 3, "SigyC", FormatNumber(c.sigy3, "###0.0"), "MPa");
  right(rowL + 4, "Tau", FormatNumber(c.tau, "###0.0"), "MPa");
  double lastRow = rowL + 4;
  if (c.p != 0) {
    right(rowL + 5, "p", FormatNumber(c.p, "##0.000"), "MPa (lateral load)");
    lastRow = rowL + 5;
  }

  // 7. Results.
  reportRow = lastRow + 1.5;
  t.Line(m, reportRow, columns10 - 0.5 * m, reportRow);
  reportRow += 2;
  PrintPlateResults(s, t, reportRow, m, nullptr);

  // 8. The figure, in millimetres with y upward.
  t.SetScale(0, 282, 200, 0);
  const double figureLeft = Nearest(0.1 * t.scaleWidth());
  const double rows10 = grid[1].rows;
  run.figureOffsetY = platform::ToInt16(Nearest((rows10 - rowL) / rows10 * 1.41 * 200));
  t.SetDrawWidth(LineWidth(run.reportLineWidth));
  t.SetFillStyle(platform::FillStyle::Transparent);
  t.Box(figureLeft, run.figureOffsetY + 1, figureLeft + 100, run.figureOffsetY + (tall ? 78 : 70));
  DrawPlateFigure(s, t, figureLeft + 1, run.figureOffsetY);
}

}  // namespace ulmeno
