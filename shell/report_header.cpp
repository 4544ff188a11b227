#include "shell/report_header.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "platform/number_format.h"
#include "shell/field_ranges.h"
#include "shell/refused_input.h"
#include "shell/report_layout.h"

namespace shell {
namespace {

// Characters from (1-based) first, at most count of them.
std::string Part(const std::string& text, size_t first, size_t count) {
  return first - 1 < text.size() ? text.substr(first - 1, count) : std::string();
}

}  // namespace

void PrintAt(platform::Canvas& t, double column, double row, const std::string& text) {
  t.SetCurrentPosition(column, row);
  t.Print(text);
}

void PrintReportTitle(platform::Canvas& t, double column, double row, const std::string& text) {
  t.SetBold(true);
  t.SetItalic(true);
  t.SetUnderline(true);
  PrintAt(t, column, row, text);
  t.SetBold(false);
  t.SetItalic(false);
  t.SetUnderline(false);
}

PlateReportGrids::PlateReportGrids(platform::Canvas& t, double printableWidth, double printableHeight,
                                   const std::string& rowSample, int16_t& printFontSize)
    : t_(t), printFontSize_(printFontSize) {
  t.SetScale(0, 0, printableWidth, printableHeight);
  t.SetFontName("arial");
  t.SetBold(false);
  t.SetItalic(false);
  t.SetUnderline(false);
  t.SetForeColor(0);
  for (int f : {11, 10}) {
    printFontSize_ = static_cast<int16_t>(f);
    grid_[11 - f] = CalibrateReportGrid(t, f, printableWidth, printableHeight, rowSample);
  }
}

double PlateReportGrids::Select(int f) {
  printFontSize_ = static_cast<int16_t>(f);
  const ReportGridSize& g = Of(f);
  t_.SetScale(0, 0, g.columns, g.rows);
  return std::nearbyint(0.1 * g.columns);
}

void PrintReportQuantity(platform::Canvas& t, double column, double row, const std::string& label,
                         const std::string& value, const std::string& unitText) {
  PrintAt(t, column, row, label);
  PrintAt(t, column + 6, row, "=");
  PrintValueInPlace(t, column + 6 + t.TextWidth("= "), column + 18, row, value);
  t.Print(unitText);
}

std::string HeaderDateText(platform::Canvas& t, double x, double rightEdge, const ReportTime& now) {
  const std::string shortForm = "Date: " + now.date;
  if (now.numericDate.empty() || x + t.TextWidth(shortForm) <= rightEdge - 0.5) return shortForm;
  return "Date: " + now.numericDate;
}

void PrintReportHeader(platform::Canvas& t, double m, double columns, double fontSize, const ReportHeader& h) {
  const double R = 0.95 * columns;
  const double right = m + 0.85 * columns;  // the box's right edge
  const double w = h.titleCell;
  t.Box(m, 2, right, 6.8);
  t.Line(m, 3.4, m + w, 3.4);
  t.Line(m + w, 4, R, 4);
  t.Line(m + 80, 4.9, R, 4.9);
  t.Line(m, 5.8, R, 5.8);
  t.Line(m + w, 2, m + w, 5.8);
  t.Line(m + 80, 4, m + 80, 5.8);
  t.Line(m + 88, 2, m + 88, 4);

  constexpr double y0 = 2;
  t.SetFontSize(15);
  t.SetBold(true);
  PrintAt(t, m + 0.5, y0, h.spacedWord);
  t.SetBold(false);
  const double small = fontSize - 3;
  t.SetFontSize(small);
  t.SetCurrentPosition(m + 0.5, y0 + 1.5);
  t.PrintLine(h.subtitle);
  PrintAt(t, m + 0.5, h.versionBelowSubtitle ? t.currentY() : y0 + 2.2, h.version);
  // The project and the identification end half a column before the line of
  // the page cell and of the date cell, in type as much smaller as it takes
  // (down to half its size: 60 capitals fill the identification's second
  // line at a little over half).
  constexpr double kSmallest = 0.5;
  PrintAt(t, m + w + 0.5, y0 + 0.05 * y0, "Project: ");
  PrintWithin(t, m + w + 6, y0 + 0.05 * y0, Part(h.proj, 1, 45), m + 88 - 0.5, kSmallest, PageText::AsTyped);
  PrintWithin(t, m + w + 6, y0 + 1, Part(h.proj, 46, 60), m + 88 - 0.5, kSmallest, PageText::AsTyped);
  PrintAt(t, m + w + 0.5, y0 + 2 + 0.05 * y0, "Identification: ");
  PrintWithin(t, m + w + 10, y0 + 2 + 0.05 * y0, Part(h.ident, 1, h.identFirstLine), m + 80 - 0.5, kSmallest, PageText::AsTyped);
  PrintWithin(t, m + w + 10, y0 + 3, Part(h.ident, h.identFirstLine + 1, 60), m + 80 - 0.5, kSmallest, PageText::AsTyped);
  PrintAt(t, m + 88.5, y0 + 0.05 * y0, "Page:");
  t.SetFontSize(fontSize - 2);
  PrintAt(t, m + 88.5, y0 + 0.9, "1/1");
  t.SetFontSize(small);
  PrintAt(t, m + 80.5, y0 + 2 + 0.05 * y0, HeaderDateText(t, m + 80.5, std::min(right, R), h.now));
  // Hour and minute as plain whole numbers: 14:05 prints "14:5".
  PrintAt(t, m + 80.5, y0 + 3, "Time: " + std::to_string(h.now.hour) + ":" + std::to_string(h.now.minute));
  // The path is a file-system name: the page names it as the file system has
  // it, letter case and all, so that it names a file that can be found.
  t.SetCurrentPosition(m + 0.5, y0 + 3.9);
  t.PrintFileSystemText("File: " + h.currentFile);
}

void PrintPlateMaterialBlock(platform::Canvas& t, double m, double columns, const PlateMaterial& material) {
  const auto held = [&material](std::string_view column, std::string shown) {
    return material.cells != nullptr ? material.cells->TextOr(column, std::move(shown)) : shown;
  };
  PrintReportTitle(t, m, 8, "Material/Safety Format: ");
  PrintAt(t, m, 9, "Material: ");
  PrintRightAligned(t, m + 24, 9, material.name);
  PrintAt(t, m + 32, 9, "Allowable Usage Factor:  UF = ");
  t.Print(held("Allow/Basic Usage Factor", ShownValue(kUfField, material.uf, "##.00")));
  // A value right-aligned 12 columns after its "=", in the place after "= "
  // (a refused value shown as held, written shorter where it is wider).
  const auto value = [&t](double equalsColumn, double row, const std::string& text) {
    PrintAt(t, equalsColumn, row, "=");
    PrintValueInPlace(t, equalsColumn + t.TextWidth("= "), equalsColumn + 12, row, text);
  };
  PrintAt(t, m, 10, "fyk");
  value(m + 6, 10, held(kPlateFyColumn, ShownValue(kPlateFykField, static_cast<double>(material.fyk), "###")));
  t.Print(" MPa");
  PrintAt(t, m + 32, 10, "gm");
  value(m + 38, 10, held("Materialfactor", ShownValue(kGmField, material.gm, "#.00")));
  PrintAt(t, m, 11, "E");
  value(m + 6, 11, held("E-modulus", ShownValue(kPlateEField, static_cast<double>(material.e), "0.000E+0")));
  t.Print(" MPa");
  t.Line(m, 12.5, columns - 0.5 * m, 12.5);
  PrintReportTitle(t, m, 13, "Geometry/Loading:");
}

}  // namespace shell
