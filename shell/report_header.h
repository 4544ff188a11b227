#pragma once
// The framed header of the plate programs' one-page reports and the small
// printing steps their reports share, on a character grid selected by the
// caller (shell/report_grid.h).

#include <cstdint>
#include <string>

#include "platform/canvas.h"
#include "platform/run_error.h"
#include "shell/held_cells.h"
#include "shell/report_grid.h"
#include "shell/report_time.h"

namespace shell {

// The two grids of a plate report, 11 and 10 points. The constructor sets the
// printer up (the twips scale of its printable area, "arial", plain black
// text) and measures both grids on its paper with rowSample, the spaced
// product word (CalibrateReportGrid).
class PlateReportGrids {
 public:
  PlateReportGrids(platform::Canvas& t, double printableWidth, double printableHeight, const std::string& rowSample,
                   int16_t& printFontSize);
  // Selects the grid of f points (11 or 10): the printer's scale becomes the
  // grid and printFontSize f. Returns the margin column m.
  double Select(int f);
  const ReportGridSize& Of(int f) const { return grid_[11 - f]; }

 private:
  platform::Canvas& t_;
  int16_t& printFontSize_;
  ReportGridSize grid_[2];
};

// The file that holds the case of a run state (currentFile, and batchRow
// where the program has a batch database), as the caption names it and the
// report's file line prints it: a row loaded in the database window by its
// database file and row (BatchRowFileName), else the current file ("New
// File" for a case without one).
template <class Run>
std::string CaseFileName(const Run& run) {
  if constexpr (requires { run.batchRow; }) {
    if (!run.batchRow.empty()) return run.batchRow;
  }
  return run.currentFile;
}

// The texts of a report header, and the two widths of its frame: the panel
// report's title cell is a column wider than the others' and its
// identification breaks a character later.
struct ReportHeader {
  std::string spacedWord;  // "F E S K A R I "
  std::string subtitle;
  std::string version;
  std::string proj, ident;
  // The file that holds the case (CaseFileName), a file-system name, printed
  // as the file system has it after "File: ".
  std::string currentFile;
  ReportTime now;
  double titleCell = 37;          // the title cell's width in columns
  size_t identFirstLine = 38;     // characters of ident on its first line
  bool versionBelowSubtitle = false;  // on the subtitle's next text line, else on row 4.2
};

// The header frame and its texts, the 11-point grid in force with margin m
// and columns grid columns; fontSize is the grid's size (the small texts are
// 3 and 2 points below it). Leaves the font at the small size, not bold.
void PrintReportHeader(platform::Canvas& t, double m, double columns, double fontSize, const ReportHeader& h);

// The date text of a header ("Date: " and the date) printed at column x in
// the current font: the date in the locale's short form where it ends half a
// column before the right edge of its cell, else in the short numeric form.
std::string HeaderDateText(platform::Canvas& t, double x, double rightEdge, const ReportTime& now);

// The material and safety-format block of a plate report, rows 8 to 13 of
// the 10-point grid in force (margin m, columns grid columns): the section
// title, material name, UF, fyk, gm and E, the rule under them and the title
// "Geometry/Loading:". The material row must lie in the list. A value that
// its field refuses is printed as the case holds it, a cell of the batch row
// that the case holds (cells, where the program's batch rows give some) as
// the row gives it.
struct PlateMaterial {
  std::string name;
  float uf = 0;
  int16_t fyk = 0;
  float gm = 0;
  int32_t e = 0;
  const HeldCells* cells = nullptr;
};
void PrintPlateMaterialBlock(platform::Canvas& t, double m, double columns, const PlateMaterial& material);

// One quantity of a report's lists: the label at column, "=" 6 columns
// further, the value right-aligned at column + 18, then unitText (with its
// leading blanks).
void PrintReportQuantity(platform::Canvas& t, double column, double row, const std::string& label,
                         const std::string& value, const std::string& unitText);

// Text with its top-left corner at (column, row).
void PrintAt(platform::Canvas& t, double column, double row, const std::string& text);

// A section title: bold, italic and underlined, switched off after it.
void PrintReportTitle(platform::Canvas& t, double column, double row, const std::string& text);

// Steps 1 to 4 of a plate program's report, for a state with the case plate,
// the run state run and the material list materials: the line widths, the
// header in the 11-point grid with the spaced product word (the plate
// programs' subtitle and version), then in the 10-point grid the material
// block. Returns the 10-point grid's margin column m; a material row outside
// the list raises IndexOutOfRange.
template <class State>
double PrintPlateReportHead(platform::Canvas& t, PlateReportGrids& grids, const std::string& spacedWord, State& s,
                            const ReportTime& now) {
  const auto& c = s.plate;
  auto& run = s.run;
  t.SetDrawWidth(run.reportLineWidth + 2);
  double m = grids.Select(11);
  t.SetFillStyle(platform::FillStyle::Transparent);

  ReportHeader header;
  header.spacedWord = spacedWord;
  header.subtitle = "Plate buckling based on DNV-RP-C201";
  header.version = "Version 2.2";
  header.proj = c.proj;
  header.ident = c.ident;
  header.currentFile = CaseFileName(run);
  header.now = now;
  PrintReportHeader(t, m, grids.Of(11).columns, run.printFontSize, header);

  m = grids.Select(10);
  t.SetDrawWidth(run.reportLineWidth);
  t.SetFontSize(run.printFontSize);
  if (c.fykMatIndex < 0 || c.fykMatIndex >= static_cast<int16_t>(s.materials.matNames.size())) {
    throw platform::RunError(platform::ErrorCode::IndexOutOfRange);
  }
  PlateMaterial material{s.materials.matNames[static_cast<size_t>(c.fykMatIndex)], c.uf, c.fyk, c.gm, c.e};
  if constexpr (requires { c.heldCells; }) material.cells = &c.heldCells;
  PrintPlateMaterialBlock(t, m, grids.Of(10).columns, material);
  return m;
}

}  // namespace shell
