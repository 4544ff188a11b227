/*
 * Lays out report text on a character grid: calibrates grids for 8 to 11 points, switches a
 * canvas's scale to one of them, and prints headings, values, check lines and wrapped text so that
 * each stays left of its right edge, by smaller type or shorter numbers where it would run past
 * it. ReportTextBottom runs a printing callback on a MeasuringCanvas, which draws nothing but
 * records how far down its text reaches, so a caller learns a block's height on the target's grid
 * before printing it.
 */
#include "shell/report_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/number_format.h"
#include "shell/report_grid.h"

namespace shell {
namespace {

// Offsets from an echo line's start column c: the symbol at c + 21, "=" at c + 28, the value
// ending at c + 38.
constexpr double kSymbolOffset = 21;
constexpr double kEqualsOffset = 28;
constexpr double kValueOffset = 38;
// Columns in from a check line's start where its wrapped rows begin.
constexpr double kContinuationIndent = 20;

void TextAt(platform::Canvas& target, double x, double y, std::string_view text) {
  target.SetCurrentPosition(x, y);
  target.Print(text);
}

struct FontSetting {
  std::string name;
  double size;
  bool bold, italic, underline;
};

FontSetting FontOf(const platform::Canvas& c) { return {c.fontName(), c.fontSize(), c.bold(), c.italic(), c.underline()}; }

void SetFont(platform::Canvas& c, const FontSetting& f) {
  c.SetFontName(f.name);
  c.SetFontSize(f.size);
  c.SetBold(f.bold);
  c.SetItalic(f.italic);
  c.SetUnderline(f.underline);
}

// Draws nothing; measures text on the target in its own font and converts the
// target's user units to its own (both scales span the printable area).
class MeasuringCanvas : public platform::Canvas {
 public:
  // It starts in the target's font, so that text measured before any font change matches the
  // target's.
  explicit MeasuringCanvas(platform::Canvas& target) : target_(target) { SetFont(*this, FontOf(target)); }
  double bottom() const { return bottom_; }

  // With the target in twips (scale width 11000) and this canvas on a 110-column grid, a text 1000
  // twips wide measures 1000 × 110 / 11000 = 10 columns; abs keeps the ratio positive where one
  // scale runs backwards.
  double TextWidth(std::string_view text) override {
    return Measured([&] { return target_.TextWidth(text); }) * std::abs(scaleWidth() / target_.scaleWidth());
  }
  double TextHeight(std::string_view text) override {
    return Measured([&] { return target_.TextHeight(text); }) * std::abs(scaleHeight() / target_.scaleHeight());
  }
  double FileSystemTextWidth(std::string_view text) override {
    return Measured([&] { return target_.FileSystemTextWidth(text); }) * std::abs(scaleWidth() / target_.scaleWidth());
  }
  void PaintPicture(std::string_view, double, double, double, double) override {}

 protected:
  void DoClear() override {}
  void DoLine(double, double, double, double, const Pen&) override {}
  void DoBox(double, double, double, double, const Pen&, const Fill&) override {}
  void DoCircle(double, double, double, const Pen&, const Fill&) override {}
  // Only the lowest text bottom is kept, in this canvas's units; x plays no part.
  void DoText(double /*x*/, double y, std::string_view text) override {
    bottom_ = std::max(bottom_, y + TextHeight(text));
  }
  void DoFileSystemText(double x, double y, std::string_view text) override { DoText(x, y, text); }

 private:
  // The target's metric in this canvas's font; the target's font as it was after.
  template <typename Metric>
  double Measured(Metric&& metric) {
    // The target's font is swapped for this canvas's only around the metric and put back, so
    // measuring leaves the target's font as it was.
    const FontSetting kept = FontOf(target_);
    SetFont(target_, FontOf(*this));
    const double value = metric();
    SetFont(target_, kept);
    return value;
  }

  platform::Canvas& target_;
  double bottom_ = 0;
};

}  // namespace

// Each calibration sets the target's font size, so the target ends at 8 points in its twips scale;
// each grid is stored at the index of its point size.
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

// A tenth of the columns, rounded: 119 columns give a margin of 12.
double ReportLeftMargin(const ReportGrid& grid, int s) { return std::nearbyint(grid.C(s) * 0.1); }

// After this the target's coordinates are columns and rows of grid s.
double SelectReportGrid(platform::Canvas& target, const ReportGrid& grid, int s) {
  target.SetScale(0, 0, grid.C(s), grid.L(s));
  return ReportLeftMargin(grid, s);
}

// The callback must print only through the canvas it is given; where it prints nothing the bottom
// is 0. The bottom is in rows of grid s.
double ReportTextBottom(platform::Canvas& target, const ReportGrid& grid, int s,
                        const std::function<void(platform::Canvas&)>& print) {
  MeasuringCanvas measure(target);
  SelectReportGrid(measure, grid, s);
  print(measure);
  return measure.bottom();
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

// The predicate tells platform::FitLongNumbers whether a form of the text fits room, in the
// target's current font and units.
std::string FitNumbers(platform::Canvas& target, std::string_view text, double room) {
  return platform::FitLongNumbers(text, [&target, room](std::string_view form) { return target.TextWidth(form) <= room; });
}

std::string LongNumbersInExponentForm(std::string_view text) { return platform::LongNumbersInExponentForm(text); }

// A figure's value is kept to the width of "-999999.9" in the current font.
std::string FigureValue(platform::Canvas& target, std::string_view value) {
  return FitNumbers(target, value, target.TextWidth("-999999.9"));
}

void PrintValueInPlace(platform::Canvas& target, double placeStart, double valueEdge, double row,
                       std::string_view value) {
  // The value must fit between placeStart and valueEdge and ends at valueEdge.
  PrintRightAligned(target, valueEdge, row, FitNumbers(target, value, valueEdge - placeStart));
}

// Each try starts again at the caller's size, whose value is restored after printing. If nothing
// fits, the last form tried is printed at the smallest size reached, past rightEdge; as-typed text
// never gets shorter number forms.
void PrintWithin(platform::Canvas& target, double x, double y, std::string_view text, double rightEdge,
                 double smallest, PageText kind) {
  const double size = target.fontSize();
  std::string fitted(text);
  const auto shrink = [&] {
    target.SetFontSize(size);
    // Half-point steps stop at smallest × size: from 10 points with smallest 0.5 the sizes go 10,
    // 9.5 … 5, since 4.5 is below 5.
    while (x + target.TextWidth(fitted) > rightEdge && target.fontSize() - 0.5 >= smallest * size) {
      target.SetFontSize(target.fontSize() - 0.5);
    }
    return x + target.TextWidth(fitted) <= rightEdge;
  };
  if (!shrink() && kind == PageText::Calculation) {
    for (const std::string& shorter : platform::ShorterNumberForms(text)) {
      fitted = shorter;
      if (shrink()) break;
    }
  }
  TextAt(target, x, y, fitted);
  target.SetFontSize(size);
}

// On a 119-column grid with margin 12: 119 − 6 − 0.25 = 112.75.
double ReportRightEdge(const platform::Canvas& target, double x) { return target.scaleWidth() - 0.5 * x - 0.25; }

// The ratio is measured bold, as it is printed, and the reference plain; the caller's bold setting
// is restored.
double RatioStart(platform::Canvas& target, double ratioCol, double rightEdge, std::string_view ratio,
                  std::string_view reference) {
  const bool bold = target.bold();
  target.SetBold(true);
  const double ratioWidth = target.TextWidth(LongNumbersInExponentForm(ratio));
  target.SetBold(false);
  const double width = ratioWidth + target.TextWidth(reference);
  target.SetBold(bold);
  // The pair starts at ratioCol unless it would then cross rightEdge; then it is moved left to end
  // at rightEdge.
  return std::min(ratioCol, rightEdge - width);
}

void PrintRatioAndReference(platform::Canvas& target, double x, double y, std::string_view ratio,
                            platform::Rgb colour, std::string_view reference) {
  target.SetCurrentPosition(x, y);
  target.SetBold(true);
  target.SetForeColor(colour);
  // After this the fore colour is 0 and bold is off, whatever they were before.
  target.Print(LongNumbersInExponentForm(ratio));
  target.SetForeColor(0);
  target.SetBold(false);
  target.Print(reference);
}

void PrintCheckLine(platform::Canvas& target, double x, double y, std::string_view text, double ratioCol,
                    double rightEdge, std::string_view ratio, platform::Rgb colour, std::string_view reference) {
  const double ratioX = RatioStart(target, ratioCol, rightEdge, ratio, reference);
  // The text is shrunk to end where the ratio starts.
  PrintWithin(target, x, y, text, ratioX);
  PrintRatioAndReference(target, ratioX, y, ratio, colour, reference);
}

// Words keep the blanks before them, so joined rows keep the text's spacing; the first row has
// firstRoom, every later row room.
std::vector<std::string> WrapWords(std::string_view text, double firstRoom, double room,
                                   const std::function<double(std::string_view)>& width) {
  // The words with the blanks before them.
  std::vector<std::string_view> words;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find_first_not_of(' ', start);
    // Blanks after the last word are dropped.
    if (end == std::string_view::npos) break;
    end = text.find(' ', end);
    if (end == std::string_view::npos) end = text.size();
    words.push_back(text.substr(start, end - start));
    start = end;
  }
  std::vector<std::string> rows(1);
  for (const std::string_view word : words) {
    const std::string longer = rows.back() + std::string(word);
    // An overflowing word starts a new row without its leading blanks. If the first word alone
    // overflows firstRoom, the first row stays empty.
    if (width(longer) <= (rows.size() == 1 ? firstRoom : room)) {
      rows.back() = longer;
    } else {
      // The word begins the next row (alone there where it is wider than one).
      rows.emplace_back(word.substr(word.find_first_not_of(' ')));
    }
  }
  // Empty or all-blank text gives no rows.
  if (rows.size() == 1 && rows.front().empty()) rows.clear();
  return rows;
}

double PrintWrapped(platform::Canvas& target, double x, double y, std::string_view text, double rightEdge,
                    double indent, double rowStep) {
  // Wrapped rows start at column indent itself, not at x + indent.
  const std::vector<std::string> rows = WrapWords(text, rightEdge - x, rightEdge - indent,
                                                  [&target](std::string_view t) { return target.TextWidth(t); });
  for (size_t k = 0; k < rows.size(); ++k) {
    if (k > 0) y += rowStep;
    // An empty first row is skipped, but the next row is still one rowStep lower. The result is
    // the last row's y, or y itself when there are no rows.
    if (!rows[k].empty()) PrintWithin(target, k == 0 ? x : indent, y, rows[k], rightEdge);
  }
  return y;
}

void PrintFailedCheckText(platform::Canvas& target, const ResultLine& line, double x, double& row,
                          double textEnd) {
  PrintWithin(target, x, row, line.text, textEnd);
  target.SetForeColor(ResultColourRgb(line.colour));
  // The value goes on from the target's current x, with its wrapped rows 20 columns in from x; row
  // becomes the row it ends on.
  row = PrintWrapped(target, target.currentX(), row, line.valueText, textEnd, x + kContinuationIndent);
  target.SetForeColor(0);
}

void PrintEchoLine(platform::Canvas& target, double c, double y, std::string_view label, std::string_view symbol,
                   const std::string& value, std::string_view unit) {
  if (!label.empty()) TextAt(target, c, y, label);
  if (!symbol.empty()) {
    TextAt(target, c + kSymbolOffset, y, symbol);
    TextAt(target, c + kEqualsOffset, y, "=");
  }
  // With a symbol the value's place starts after "= "; without one it starts after the label and a
  // blank.
  const double placeStart = symbol.empty() ? c + target.TextWidth(std::string(label) + " ")
                                           : c + kEqualsOffset + target.TextWidth("= ");
  PrintValueInPlace(target, placeStart, c + kValueOffset, y, value);
  if (!unit.empty()) target.Print(" " + std::string(unit));
}

void PrintStressLine(platform::Canvas& target, double c, double y, std::string_view symbol, const std::string& value,
                     std::string_view unit, double equalsOffset, double valueOffset) {
  // The caller chooses the offsets of "=" and of the value's right edge; the unit is printed after
  // the value with a leading blank.
  TextAt(target, c, y, symbol);
  TextAt(target, c + equalsOffset, y, "=");
  PrintValueInPlace(target, c + equalsOffset + target.TextWidth("= "), c + valueOffset, y, value);
  target.Print(" " + std::string(unit));
}

}  // namespace shell
