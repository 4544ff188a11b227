#include "shell/report_layout.h"

#include <cmath>

#include "shell/report_grid.h"

namespace shell {
namespace {

constexpr double kSymbolOffset = 21;
constexpr double kEqualsOffset = 28;
constexpr double kValueOffset = 38;

void TextAt(platform::Canvas& target, double x, double y, std::string_view text) {
  target.SetCurrentPosition(x, y);
  target.Print(text);
}

}  // namespace

ReportGrid CalibrateReportGrids(platform::Canvas& target, double widthTwips, double heightTwips,
                                const std::string& spacedProductWord) {
  target.SetScale(0, 0, widthTwips, heightTwips);
  ReportGrid grid;
  for (int s : {11, 10, 9, 8}) {
    const ReportGridSize size = CalibrateReportGrid(target, s, widthTwips, heightTwips, spacedProductWord);
    grid.charsPerLine[static_cast<size_t>(s)] = static_cast<float>(size.columns);
    grid.linesPerPage[static_cast<size_t>(s)] = static_cast<float>(size.rows);
  }
  return grid;
}

double SelectReportGrid(platform::Canvas& target, const ReportGrid& grid, int s) {
  target.SetScale(0, 0, grid.C(s), grid.L(s));
  return std::nearbyint(grid.C(s) * 0.1);
}

void PrintReportHeading(platform::Canvas& target, double x, double y, std::string_view text) {
  target.SetItalic(true);
  target.SetBold(true);
  target.SetUnderline(true);
  TextAt(target, x, y, text);
  target.SetItalic(false);
  target.SetBold(false);
  target.SetUnderline(false);
}

void PrintEchoLine(platform::Canvas& target, double c, double y, std::string_view label, std::string_view symbol,
                   const std::string& value, std::string_view unit) {
  if (!label.empty()) TextAt(target, c, y, label);
  if (!symbol.empty()) {
    TextAt(target, c + kSymbolOffset, y, symbol);
    TextAt(target, c + kEqualsOffset, y, "=");
  }
  PrintRightAligned(target, c + kValueOffset, y, value);
  if (!unit.empty()) target.Print(" " + std::string(unit));
}

void PrintStressLine(platform::Canvas& target, double c, double y, std::string_view symbol, const std::string& value,
                     std::string_view unit) {
  TextAt(target, c, y, symbol);
  TextAt(target, c + kEqualsOffset - kSymbolOffset, y, "=");
  PrintRightAligned(target, c + kValueOffset - kSymbolOffset, y, value);
  target.Print(" " + std::string(unit));
}

}  // namespace shell
