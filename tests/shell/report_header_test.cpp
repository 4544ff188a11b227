#include "shell/report_header.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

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

// A recording canvas whose characters are as wide as the grid's average ones
// at the 11-point grid's size, and narrower in smaller type, as a printer's
// are; a capital is about a third wider than the average character the grid
// is measured on.
class PrintedSizes : public RecordingCanvas {
 public:
  double TextWidth(std::string_view text) override {
    double width = 0;
    for (const char ch : text) width += std::isupper(static_cast<unsigned char>(ch)) ? 1.3 : 1.0;
    return width * fontSize() / 11;
  }
  double TextHeight(std::string_view /*text*/) override { return fontSize() / 11; }
};

// Every text of the header lies inside its cell of the frame as drawn: no
// line of the frame crosses a text's box, and the text ends before the box's
// right edge. The panel's frame has a title cell one column wider than the
// others' and breaks the identification a character later; both are held to
// their longest project and identification in capitals, the widest date.
TEST(ReportHeaderFrame, EveryTextInsideItsCell) {
  struct Case {
    const char* name;
    double titleCell;
    size_t identFirstLine;
    bool versionBelowSubtitle;
  };
  const std::string proj(105, 'P'), ident(99, 'I');
  for (const Case& c : {Case{"plate programs", 37, 38, false}, Case{"panel", 38, 39, true}}) {
    SCOPED_TRACE(c.name);
    PrintedSizes g;
    g.SetScale(0, 0, 120, 20);
    ReportHeader h{"W O R D ", "Plate/Stiff check based on DNV-RP-C201/OS-C101", "Version 2.2.1", proj, ident,
                   "file", {"Wednesday 12 December 2026", 23, 59, "12/12/26"}};
    h.titleCell = c.titleCell;
    h.identFirstLine = c.identFirstLine;
    h.versionBelowSubtitle = c.versionBelowSubtitle;
    PrintReportHeader(g, 10, 120, 11, h);
    const auto lines = g.Of(RecordingCanvas::Kind::Line);
    const auto boxes = g.Of(RecordingCanvas::Kind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    const RecordingCanvas::Primitive& frame = boxes[0];
    size_t texts = 0;
    for (const RecordingCanvas::Primitive& text : g.Of(RecordingCanvas::Kind::Text)) {
      if (text.text.empty()) continue;
      ++texts;
      g.SetFontSize(text.fontSize);
      const double left = text.x1, top = text.y1, right = left + g.TextWidth(text.text),
                   bottom = top + g.TextHeight(text.text);
      EXPECT_TRUE(left > frame.x1 && right < frame.x2 && top >= frame.y1 && bottom < frame.y2)
          << text.text << " leaves the frame";
      for (const RecordingCanvas::Primitive& line : lines) {
        const bool crosses = line.x1 == line.x2 ? line.x1 > left && line.x1 < right && line.y1 < bottom &&
                                                      line.y2 > top
                                                : line.y1 > top && line.y1 < bottom && line.x1 < right && line.x2 > left;
        EXPECT_FALSE(crosses) << text.text << " crosses the line from (" << line.x1 << ", " << line.y1 << ") to ("
                              << line.x2 << ", " << line.y2 << ")";
      }
    }
    EXPECT_GE(texts, 13u);
    // Nothing of the project and identification is lost on their two lines.
    EXPECT_NE(g.FindText(proj.substr(0, 45)), nullptr);
    EXPECT_NE(g.FindText(proj.substr(45, 60)), nullptr);
    EXPECT_NE(g.FindText(ident.substr(0, c.identFirstLine)), nullptr);
    EXPECT_NE(g.FindText("File: file"), nullptr);
  }
}

// The file line printed the name in lower case and each letter the code page
// lacks as "?", naming a file that could not be found. It shows a file-system
// name (UTF-8) as the file system has it, capitals and any letter included.
TEST(ReportHeaderFrame, TheFileLineShowsANameAsTheFileSystemHasIt) {
  RecordingCanvas g;
  g.SetScale(0, 0, 100, 20);
  const std::string name = "/Caf\xC3\xA9/Dekk_\xD0\x96.ulmo";
  ReportHeader h{"W O R D ", "Subtitle", "Version 1", "Project", "Ident", name, {"1.1.27", 7, 9}};
  PrintReportHeader(g, 10, 100, 11, h);
  const RecordingCanvas::Primitive* line = g.FindText("File: " + name);
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->fileSystemText);
}

}  // namespace
}  // namespace shell
