#include "shell/report_header.h"

#include <gtest/gtest.h>

#include "platform/recording_canvas.h"

namespace shell {
namespace {

using platform::RecordingCanvas;

// The header on a 120-column grid, one column a character: the date cell runs
// from column 90 (m 10 + 80) to the box's edge at 112 (m + 0.85 x 120), its
// text from 90.5, so "Date: " and 15 characters fit half a column before it.
struct DateCase {
  const char* name;
  const char* date;
  const char* numericDate;
  const char* printed;
};

class HeaderDate : public ::testing::TestWithParam<DateCase> {};

TEST_P(HeaderDate, TheShortFormWhereItFitsTheCellElseTheNumericForm) {
  const DateCase& c = GetParam();
  RecordingCanvas g;
  g.SetScale(0, 0, 120, 20);
  ReportHeader h{"W O R D ", "Subtitle", "Version 1", "Project", "Ident", "file", {c.date, 7, 9, c.numericDate}};
  PrintReportHeader(g, 10, 120, 11, h);
  const auto* printed = g.FindText(c.printed);
  ASSERT_NE(printed, nullptr) << c.printed;
  EXPECT_DOUBLE_EQ(printed->x1, 90.5);
  EXPECT_NE(g.FindText("Time: 7:9"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, HeaderDate,
    ::testing::Values(DateCase{"ShortFits", "12 Dec 2026", "12/12/26", "Date: 12 Dec 2026"},
                      DateCase{"FitsJust", "123456789012345", "12/12/26", "Date: 123456789012345"},
                      DateCase{"ShortTooLong", "1234567890123456", "12/12/26", "Date: 12/12/26"},
                      DateCase{"NoNumericForm", "Wednesday 12 December 2026", "", "Date: Wednesday 12 December 2026"}),
    [](const ::testing::TestParamInfo<DateCase>& p) { return std::string(p.param.name); });

// The panel report's frame: a title cell one column wider, the identification
// broken after 39 characters, the version on the subtitle's next line.
TEST(ReportHeaderFrame, PanelAndPlateColumns) {
  struct Case {
    double titleCell;
    size_t identFirstLine;
    bool versionBelowSubtitle;
    double versionRow;
  };
  const std::string ident = std::string(39, 'i') + "j";
  for (const Case& c : {Case{37, 38, false, 4.2}, Case{38, 39, true, 5.5}}) {
    SCOPED_TRACE(c.titleCell);
    RecordingCanvas g;
    g.SetScale(0, 0, 100, 20);
    ReportHeader h{"W O R D ", "Subtitle", "Version 1", "Project", ident, "FILE", {"1.1.27", 7, 9}};
    h.titleCell = c.titleCell;
    h.identFirstLine = c.identFirstLine;
    h.versionBelowSubtitle = c.versionBelowSubtitle;
    PrintReportHeader(g, 10, 100, 11, h);
    const double m = 10, w = c.titleCell;
    EXPECT_DOUBLE_EQ(g.FindText("Project: ")->x1, m + w + 0.5);
    EXPECT_DOUBLE_EQ(g.FindText("Project")->x1, m + w + 6);
    EXPECT_DOUBLE_EQ(g.FindText("Identification: ")->x1, m + w + 0.5);
    const auto* first = g.FindText(ident.substr(0, c.identFirstLine));
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->x1, m + w + 10);
    EXPECT_NE(g.FindText(ident.substr(c.identFirstLine)), nullptr);
    EXPECT_DOUBLE_EQ(g.FindText("Version 1")->y1, c.versionRow);  // the subtitle at 3.5, a line 2 high
    EXPECT_NE(g.FindText("File: file"), nullptr);
    const auto lines = g.Of(RecordingCanvas::Kind::Line);
    EXPECT_DOUBLE_EQ(lines[0].x2, m + w);  // under the title
  }
}

// The file line shows a file-system name (UTF-8) as well as the page's code
// page can: é as itself, a letter it lacks as "?".
TEST(ReportHeaderFrame, TheFileLineShowsANameOfAnyLetters) {
  RecordingCanvas g;
  g.SetScale(0, 0, 100, 20);
  ReportHeader h{"W O R D ", "Subtitle", "Version 1", "Project", "Ident",
                 "/Caf\xC3\xA9/dekk_\xD0\x96.ulmo", {"1.1.27", 7, 9}};
  PrintReportHeader(g, 10, 100, 11, h);
  EXPECT_NE(g.FindText("File: /caf\xE9/dekk_?.ulmo"), nullptr);
}

}  // namespace
}  // namespace shell
