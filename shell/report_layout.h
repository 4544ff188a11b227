#pragma once
// The layout of a one-page check report on its character grid: the grids of
// the font sizes 8 to 11 calibrated on the page, the choice of one of them as
// the page's scale, and the lines of an input echo (label, symbol, "=", a
// right-aligned value and its unit) with their headings.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/number_format.h"
#include "section/case_choices.h"
#include "shell/result_text.h"

namespace shell {

// A value of the page that the calculation did not make.
inline constexpr std::string_view kNoPageValue = " - ";

// C(s) columns across and L(s) rows down the printable area for the font
// sizes s = 8 to 11 (32-bit, as the reports have always held them), counted
// as characters across and text lines down the paper (CalibrateReportGrid).
struct ReportGrid {
  std::array<float, 16> charsPerLine{};
  std::array<float, 16> linesPerPage{};
  double C(int s) const { return charsPerLine.at(static_cast<size_t>(s)); }
  double L(int s) const { return linesPerPage.at(static_cast<size_t>(s)); }
};

// Calibrates the sizes 11, 10, 9 and 8 in that order, the target in a twips
// scale of its printable area (widthTwips x heightTwips) and in its report
// font; rows are measured on the spaced product word ("K I R A V E L "). The
// target's font size is 8 afterwards.
ReportGrid CalibrateReportGrids(platform::Canvas& target, double widthTwips, double heightTwips,
                                const std::string& spacedProductWord);

// The left margin of grid s: C(s) x 0.1 rounded half to even.
double ReportLeftMargin(const ReportGrid& grid, int s);

// SelectReportGrid: the user scale (0, 0)-(C(s), L(s)); returns the left
// margin of that grid, C(s) x 0.1 rounded half to even. The font size stays.
double SelectReportGrid(platform::Canvas& target, const ReportGrid& grid, int s);

// The lowest row that the text of print reaches on grid s, measured without
// drawing: print gets a canvas in the scale of grid s that draws nothing and
// measures text as target does (its font as print sets it). Lets a report see
// whether a block of lines stays above the last row of a grid before printing.
double ReportTextBottom(platform::Canvas& target, const ReportGrid& grid, int s,
                        const std::function<void(platform::Canvas&)>& print);

// Italic, bold and underlined text at (x, y); all three off afterwards.
void PrintReportHeading(platform::Canvas& target, double x, double y, std::string_view text);

// A number of a page's text in its fixed form counts as long with more
// digits than this (the fields' rule too, platform::kLongNumberDigits).
inline constexpr int kLongNumberDigits = platform::kLongNumberDigits;

// The text with its long numbers in exponent form ("-3.00E+38"), so that a
// value keeps its place where its fixed form is wider than room: none where
// the text fits, else as many as it takes, the longest first, with two
// mantissa decimals, or fewer where even all of them with two do not fit
// (where nothing fits, every one with none). A number in exponent form with
// more than two mantissa decimals (a value held as its field refuses it,
// "1.401298E-45") counts as long and is written so too ("1.40E-45"). Every
// other character stays as it is; a text that fits comes back whole.
std::string FitNumbers(platform::Canvas& target, std::string_view text, double room);

// The long numbers of text, all of them, in exponent form with two mantissa
// decimals (a usage factor in its column).
std::string LongNumbersInExponentForm(std::string_view text);

// A value of a figure (a stress, a width beside its diagram) as formatted,
// or where it is wider than the widest value that its place beside the
// diagram holds ("-999999.9"), with its long numbers in exponent form.
std::string FigureValue(platform::Canvas& target, std::string_view value);

// A value right-aligned at valueEdge on row, in the place from placeStart
// (after a line's "= ") on: where it would run past placeStart, with its
// long numbers in exponent form (FitNumbers).
void PrintValueInPlace(platform::Canvas& target, double placeStart, double valueEdge, double row,
                       std::string_view value);

// What a text holds: words of the calculation, whose long numbers may be
// written in exponent form to keep the text in its place, or the user's own
// words (a project name), printed as typed.
enum class PageText { Calculation, AsTyped };

// Text at (x, y) that ends by the column rightEdge (a rule's end): in the
// current font, or where that runs past rightEdge in a font smaller by as many
// half points as it takes, down to smallest times the size (three quarters
// unless given); where even that runs past it, a text of the calculation has
// as many of its long numbers in exponent form as it takes (in the order of
// FitNumbers), in the largest font that then ends by rightEdge; past that it
// is let run.
// The font size is as before afterwards.
void PrintWithin(platform::Canvas& target, double x, double y, std::string_view text, double rightEdge,
                 double smallest = 0.75, PageText kind = PageText::Calculation);

// The right edge of a report's text on the grid in force with the left
// column x: the end of the page's rules (the grid's columns less half the
// margin), a quarter column short of it, so that text on a smaller grid than
// the rules' still ends before them.
double ReportRightEdge(const platform::Canvas& target, double x);

// Where a check line's usage factor starts: at ratioCol, or further left so
// that the usage factor (bold) and its reference end by rightEdge, however
// many figures the usage factor has. A usage factor of more than
// kLongNumberDigits digits stands in exponent form, here and in
// PrintRatioAndReference.
double RatioStart(platform::Canvas& target, double ratioCol, double rightEdge, std::string_view ratio,
                  std::string_view reference);

// The usage factor bold in colour at (x, y), then the reference in black
// directly after it; bold off and black afterwards.
void PrintRatioAndReference(platform::Canvas& target, double x, double y, std::string_view ratio,
                            platform::Rgb colour, std::string_view reference);

// A check line's text at (x, y), its usage factor at ratioCol (or left of it,
// RatioStart) and the reference after it: the text printed smaller where it
// would run into the usage factor (PrintWithin).
void PrintCheckLine(platform::Canvas& target, double x, double y, std::string_view text, double ratioCol,
                    double rightEdge, std::string_view ratio, platform::Rgb colour, std::string_view reference);

// The rows of text broken at its blanks: the first row is firstRoom wide,
// every further row room, width measures a text. A row but the first drops
// the blanks before its first word; a word wider than a row stands alone on
// its row. The first row is empty where not even the first word fits into
// firstRoom; no text gives no rows.
std::vector<std::string> WrapWords(std::string_view text, double firstRoom, double room,
                                   const std::function<double(std::string_view)>& width);

// The words of text from (x, y) on, broken at its blanks so that every row
// ends by rightEdge; each further row begins at indent, rowStep lower. A word
// too wide for a row of its own is printed smaller (PrintWithin). Returns the
// row of the last word; the current position is right after it.
double PrintWrapped(platform::Canvas& target, double x, double y, std::string_view text, double rightEdge,
                    double indent, double rowStep = 1);

// The text of a check that could not be made, at (x, row), ending by
// textEnd: its formula (PrintWithin), then why (its value text) in the
// line's red, beside the formula and wrapped at its words onto further rows
// 20 columns in (PrintWrapped); row is left on the last row of the cause.
// Black afterwards. The panel's and the girder's pages print every check
// line with a cause so.
void PrintFailedCheckText(platform::Canvas& target, const ResultLine& line, double x, double& row, double textEnd);

// An echo line at label column c: the label at c, the symbol at c + 21, "="
// at c + 28 (both only with a symbol), the value ending at c + 38, then a
// blank and the unit when there is one.
void PrintEchoLine(platform::Canvas& target, double c, double y, std::string_view label, std::string_view symbol,
                   const std::string& value, std::string_view unit = {});

// The buckling length an echo shows: the calculation's, or after a failed one
// the case's own, as its field shows it (lkc of a continuous member, lks of a
// sniped one).
template <class State, class Case>
double EchoedBucklingLength(const State& s, const Case& c) {
  if (!s.run.lastCalculation.failed()) return s.buckling.Lk;
  return c.supportCondition == section::choices::Continuous ? c.lkc : c.lks;
}

// A stress line at column c: the symbol at c, "=" at c + equalsOffset (7),
// the value ending at c + valueOffset (17), a blank and the unit.
void PrintStressLine(platform::Canvas& target, double c, double y, std::string_view symbol, const std::string& value,
                     std::string_view unit, double equalsOffset = 7, double valueOffset = 17);

}  // namespace shell
