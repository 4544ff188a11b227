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
  explicit MeasuringCanvas(platform::Canvas& target) : target_(target) { SetFont(*this, FontOf(target)); }
  double bottom() const { return bottom_; }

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
  void DoText(double /*x*/, double y, std::string_view text) override {
    bottom_ = std::max(bottom_, y + TextHeight(text));
  }
  void DoFileSystemText(double x, double y, std::string_view text) override { DoText(x, y, text); }

 private:
  // The target's metric in this canvas's font; the target's font as it was after.
  template <typename Metric>
  double Measured(Metric&& metric) {
    const FontSetting kept = FontOf(target_);
    SetFont(target_, FontOf(*this));
    const double value = metric();
    SetFont(target_, kept);
    return value;
  }

  platform::Canvas& target_;
  double bottom_ = 0;
};

// A number of a text in fixed form, with more digits than kLongNumberDigits.
struct LongNumber {
  size_t start, length;
  double value;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// What counts as long besides numbers in fixed form of more than
// kLongNumberDigits digits.
enum class ExponentForms {
  NotLong,
  // A number in exponent form whose mantissa has more than two decimals, as
  // a value that its field refuses is shown as held ("1.401298E-45"): it can
  // be written shorter in the same form.
  LongWithMoreThanTwoDecimals,
};

// The long numbers of text, in their order. A number is a run of digits with
// at most one decimal separator among them, and the minus right before it; a
// run that is part of a word (C201) or of a longer run of separators is no
// number of its own, nor the mantissa of an exponent form (1.383E+7, and an
// exponent is never long), unless exponentForms counts such a form as long:
// then the form whole, its exponent with it.
std::vector<LongNumber> LongNumbers(std::string_view text, ExponentForms exponentForms = ExponentForms::NotLong) {
  const char separator = platform::DecimalSeparator();
  std::vector<LongNumber> found;
  size_t i = 0;
  while (i < text.size()) {
    if (!IsDigit(text[i]) || (i > 0 && (IsDigit(text[i - 1]) || IsLetter(text[i - 1]) || text[i - 1] == separator))) {
      ++i;
      continue;
    }
    size_t end = i;
    int digits = 0;
    bool point = false;
    while (end < text.size()) {
      if (IsDigit(text[end])) {
        ++digits;
      } else if (text[end] == separator && !point && end + 1 < text.size() && IsDigit(text[end + 1])) {
        point = true;
      } else {
        break;
      }
      ++end;
    }
    // The number from i (with its minus) to numberEnd.
    const auto add = [&](size_t numberEnd) {
      const size_t start = i > 0 && text[i - 1] == '-' ? i - 1 : i;
      std::string read(text.substr(start, numberEnd - start));
      std::replace(read.begin(), read.end(), separator, '.');
      found.push_back({start, numberEnd - start, std::strtod(read.c_str(), nullptr)});
    };
    const bool exponent = end < text.size() && (text[end] == 'E' || text[end] == 'e');
    if (exponent && exponentForms == ExponentForms::LongWithMoreThanTwoDecimals) {
      const size_t at = text.substr(i, end - i).find(separator);
      const size_t decimals = at == std::string_view::npos ? 0 : end - i - at - 1;
      size_t formEnd = end + 1;
      if (formEnd < text.size() && (text[formEnd] == '+' || text[formEnd] == '-')) ++formEnd;
      const size_t exponentStart = formEnd;
      while (formEnd < text.size() && IsDigit(text[formEnd])) ++formEnd;
      if (decimals > 2 && formEnd > exponentStart) {
        add(formEnd);
        i = formEnd;
        continue;
      }
    }
    if (digits > kLongNumberDigits && !exponent) add(end);
    i = end;
  }
  return found;
}

// The text with the numbers given in exponent form with decimals mantissa decimals.
std::string InExponentForm(std::string_view text, std::vector<LongNumber> numbers, int decimals) {
  std::sort(numbers.begin(), numbers.end(), [](const LongNumber& a, const LongNumber& b) { return a.start > b.start; });
  std::string out(text);
  const char* pattern = decimals >= 2 ? "0.00E+0" : decimals == 1 ? "0.0E+0" : "0E+0";
  for (const LongNumber& n : numbers) out.replace(n.start, n.length, platform::FormatNumber(n.value, pattern));
  return out;
}

// The forms of text with its long numbers in exponent form, from the fewest
// to the most changed: the longest number, then the two longest and so on
// with two mantissa decimals, then the same with one and with none.
std::vector<std::string> ShorterForms(std::string_view text) {
  std::vector<LongNumber> numbers = LongNumbers(text, ExponentForms::LongWithMoreThanTwoDecimals);
  std::stable_sort(numbers.begin(), numbers.end(),
                   [](const LongNumber& a, const LongNumber& b) { return a.length > b.length; });
  std::vector<std::string> forms;
  for (const int decimals : {2, 1, 0}) {
    for (size_t k = 1; k <= numbers.size(); ++k) {
      forms.push_back(InExponentForm(
          text, std::vector<LongNumber>(numbers.begin(), numbers.begin() + static_cast<long>(k)), decimals));
    }
  }
  return forms;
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

double ReportLeftMargin(const ReportGrid& grid, int s) { return std::nearbyint(grid.C(s) * 0.1); }

double SelectReportGrid(platform::Canvas& target, const ReportGrid& grid, int s) {
  target.SetScale(0, 0, grid.C(s), grid.L(s));
  return ReportLeftMargin(grid, s);
}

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

std::string FitNumbers(platform::Canvas& target, std::string_view text, double room) {
  std::string fitted(text);
  for (const std::string& shorter : ShorterForms(text)) {
    if (target.TextWidth(fitted) <= room) break;
    fitted = shorter;
  }
  return fitted;
}

std::string LongNumbersInExponentForm(std::string_view text) { return InExponentForm(text, LongNumbers(text), 2); }

std::string FigureValue(platform::Canvas& target, std::string_view value) {
  return FitNumbers(target, value, target.TextWidth("-999999.9"));
}

void PrintValueInPlace(platform::Canvas& target, double placeStart, double valueEdge, double row,
                       std::string_view value) {
  PrintRightAligned(target, valueEdge, row, FitNumbers(target, value, valueEdge - placeStart));
}

void PrintWithin(platform::Canvas& target, double x, double y, std::string_view text, double rightEdge,
                 double smallest, PageText kind) {
  const double size = target.fontSize();
  std::string fitted(text);
  const auto shrink = [&] {
    target.SetFontSize(size);
    while (x + target.TextWidth(fitted) > rightEdge && target.fontSize() - 0.5 >= smallest * size) {
      target.SetFontSize(target.fontSize() - 0.5);
    }
    return x + target.TextWidth(fitted) <= rightEdge;
  };
  if (!shrink() && kind == PageText::Calculation) {
    for (const std::string& shorter : ShorterForms(text)) {
      fitted = shorter;
      if (shrink()) break;
    }
  }
  TextAt(target, x, y, fitted);
  target.SetFontSize(size);
}

double ReportRightEdge(const platform::Canvas& target, double x) { return target.scaleWidth() - 0.5 * x - 0.25; }

double RatioStart(platform::Canvas& target, double ratioCol, double rightEdge, std::string_view ratio,
                  std::string_view reference) {
  const bool bold = target.bold();
  target.SetBold(true);
  const double ratioWidth = target.TextWidth(LongNumbersInExponentForm(ratio));
  target.SetBold(false);
  const double width = ratioWidth + target.TextWidth(reference);
  target.SetBold(bold);
  return std::min(ratioCol, rightEdge - width);
}

void PrintRatioAndReference(platform::Canvas& target, double x, double y, std::string_view ratio,
                            platform::Rgb colour, std::string_view reference) {
  target.SetCurrentPosition(x, y);
  target.SetBold(true);
  target.SetForeColor(colour);
  target.Print(LongNumbersInExponentForm(ratio));
  target.SetForeColor(0);
  target.SetBold(false);
  target.Print(reference);
}

void PrintCheckLine(platform::Canvas& target, double x, double y, std::string_view text, double ratioCol,
                    double rightEdge, std::string_view ratio, platform::Rgb colour, std::string_view reference) {
  const double ratioX = RatioStart(target, ratioCol, rightEdge, ratio, reference);
  PrintWithin(target, x, y, text, ratioX);
  PrintRatioAndReference(target, ratioX, y, ratio, colour, reference);
}

std::vector<std::string> WrapWords(std::string_view text, double firstRoom, double room,
                                   const std::function<double(std::string_view)>& width) {
  // The words with the blanks before them.
  std::vector<std::string_view> words;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find_first_not_of(' ', start);
    if (end == std::string_view::npos) break;
    end = text.find(' ', end);
    if (end == std::string_view::npos) end = text.size();
    words.push_back(text.substr(start, end - start));
    start = end;
  }
  std::vector<std::string> rows(1);
  for (const std::string_view word : words) {
    const std::string longer = rows.back() + std::string(word);
    if (width(longer) <= (rows.size() == 1 ? firstRoom : room)) {
      rows.back() = longer;
    } else {
      // The word begins the next row (alone there where it is wider than one).
      rows.emplace_back(word.substr(word.find_first_not_of(' ')));
    }
  }
  if (rows.size() == 1 && rows.front().empty()) rows.clear();
  return rows;
}

double PrintWrapped(platform::Canvas& target, double x, double y, std::string_view text, double rightEdge,
                    double indent, double rowStep) {
  const std::vector<std::string> rows = WrapWords(text, rightEdge - x, rightEdge - indent,
                                                  [&target](std::string_view t) { return target.TextWidth(t); });
  for (size_t k = 0; k < rows.size(); ++k) {
    if (k > 0) y += rowStep;
    if (!rows[k].empty()) PrintWithin(target, k == 0 ? x : indent, y, rows[k], rightEdge);
  }
  return y;
}

void PrintFailedCheckText(platform::Canvas& target, const ResultLine& line, double x, double& row,
                          double textEnd) {
  PrintWithin(target, x, row, line.text, textEnd);
  target.SetForeColor(ResultColourRgb(line.colour));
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
  const double placeStart = symbol.empty() ? c + target.TextWidth(std::string(label) + " ")
                                           : c + kEqualsOffset + target.TextWidth("= ");
  PrintValueInPlace(target, placeStart, c + kValueOffset, y, value);
  if (!unit.empty()) target.Print(" " + std::string(unit));
}

void PrintStressLine(platform::Canvas& target, double c, double y, std::string_view symbol, const std::string& value,
                     std::string_view unit, double equalsOffset, double valueOffset) {
  TextAt(target, c, y, symbol);
  TextAt(target, c + equalsOffset, y, "=");
  PrintValueInPlace(target, c + equalsOffset + target.TextWidth("= "), c + valueOffset, y, value);
  target.Print(" " + std::string(unit));
}

}  // namespace shell
