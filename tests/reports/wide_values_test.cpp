// Values too wide for their place on the page (absurd input: stresses of
// 3E38, a yield strength of 1E36) printed as numbers of 37 to 39 digits that
// ran into each other and past the page's right edge, refused values of 1E-45
// as held in all their digits over the "=" of their lines; on the outstand's page
// SigxA and SigxB printed over the s and t lines, the figures' stress values
// ran out of their frame. Every page of the four programs keeps each text
// inside the page and apart from every other; a value that fits keeps its
// format byte for byte.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "feskari/app/main_window.h"
#include "feskari/report/outstand_report.h"
#include "kiravel/app/main_window.h"
#include "kiravel/report/panel_report.h"
#include "kiravel_app/program_folder.h"
#include "kiravel_app/qt_test_support.h"
#include "kiravel_report/report_test_support.h"
#include "platform/number_format.h"
#include "platform/qt/message_box.h"
#include "solvane/app/girder_main_window.h"
#include "solvane/report/girder_report.h"
#include "ulmeno/app/main_window.h"
#include "ulmeno/report/plate_report.h"

namespace {

constexpr double kA4Width = 11906, kA4Height = 16838;  // twips

// A page whose texts are kept as boxes in twips of the page, whatever scale
// each was printed in: half an em a character, 1.15 em a line.
class PageBoxes : public kiravel::testing::PageCanvas {
 public:
  struct Box {
    std::string text;
    double left, top, right, bottom;
  };
  PageBoxes() : PageCanvas(kA4Width, kA4Height) {}
  const std::vector<Box>& boxes() const { return boxes_; }

 protected:
  void DoText(double x, double y, std::string_view text) override {
    RecordingCanvas::DoText(x, y, text);
    const double left = (x - scaleLeft()) / scaleWidth() * kA4Width;
    const double top = (y - scaleTop()) / scaleHeight() * kA4Height;
    boxes_.push_back({std::string(text), left, top, left + static_cast<double>(text.size()) * 10 * fontSize(),
                      top + 23 * fontSize()});
  }

 private:
  std::vector<Box> boxes_;
};

struct Input {
  const char* field;
  const char* value;
};

struct WideCase {
  const char* name;
  std::function<std::unique_ptr<QMainWindow>(const QString& folder)> start;
  const char* typedMaterialList;  // chosen at its last row first, or none
  std::vector<Input> inputs;
  std::function<void(QMainWindow&, platform::Canvas&)> print;
  // Texts the page prints as they stand (values that fit keep their format).
  std::vector<std::string> printed;
};

void PrintTo(const WideCase& c, std::ostream* out) { *out << c.name; }

template <typename Window>
std::function<std::unique_ptr<QMainWindow>(const QString&)> Start(std::unique_ptr<Window> (*start)(const QString&)) {
  return [start](const QString& folder) -> std::unique_ptr<QMainWindow> { return start(folder); };
}

const shell::ReportTime kNow{"12.12.2026", 7, 9};

void PrintPlate(QMainWindow& w, platform::Canvas& page) {
  ulmeno::PrintPlateReport(static_cast<ulmeno::ulmeno&>(w).state(), page, kA4Width, kA4Height, kNow);
}
void PrintOutstand(QMainWindow& w, platform::Canvas& page) {
  feskari::PrintOutstandReport(static_cast<feskari::feskari&>(w).state(), page, kA4Width, kA4Height, kNow);
}
void PrintGirder(QMainWindow& w, platform::Canvas& page) {
  solvane::PrintGirderReport(static_cast<solvane::GirderMainWindow&>(w).state(), page, kA4Width, kA4Height, kNow);
}
void PrintPanel(QMainWindow& w, platform::Canvas& page) {
  kiravel::PrintPanelReport(static_cast<kiravel::kiravel&>(w).state(), page, {kA4Width, kA4Height, kNow});
}

const WideCase kCases[] = {
    {"plate_stresses",
     Start(&ulmeno::StartPlateProgram),
     nullptr,
     {{"isigx1", "-3E38"}, {"isigx2", "-3E38"}, {"isigy1", "-3E38"}, {"isigy3", "-3E38"}, {"itau", "3E38"},
      {"ip", "3E38"}},
     &PrintPlate,
     {"2000", "1000"}},
    {"plate_a_width_no_float_holds_twice", Start(&ulmeno::StartPlateProgram), nullptr,
     {{"ia", "3E38"}, {"ib", "3E38"}, {"it", "3E37"}, {"isigx1", "-100"}, {"isigx2", "50"}}, &PrintPlate, {"-100.0"}},
    {"outstand_stresses", Start(&feskari::StartOutstandProgram), nullptr, {{"isigx1", "-3E38"}, {"isigx2", "3E38"}},
     &PrintOutstand, {"400", "10.0"}},
    {"outstand_width", Start(&feskari::StartOutstandProgram), nullptr,
     {{"ib", "3E38"}, {"it", "3E37"}, {"isigx1", "50"}, {"isigx2", "-100"}}, &PrintOutstand, {"50.0"}},
    {"girder_stresses",
     Start(&solvane::StartGirderProgram),
     nullptr,
     {{"isigx1", "-3E38"}, {"isigx3", "-3E38"}, {"isigy1", "-3E38"}, {"itau1", "3E38"}, {"ip1", "3E38"}},
     &PrintGirder,
     {"3000"}},
    {"girder_yield_strength", Start(&solvane::StartGirderProgram), "cbofyp", {{"ifyp", "1E36"}, {"ip1", "0.05"}},
     &PrintGirder, {"-100.0"}},
    {"panel_stresses",
     Start(&kiravel::StartPanelProgram),
     nullptr,
     {{"isigx1", "-3E38"}, {"isigx2", "-3E38"}, {"isigy1", "-3E38"}, {"isigy3", "-3E38"}, {"itau1", "3E38"}},
     &PrintPanel,
     {"3000"}},
    {"panel_yield_strength", Start(&kiravel::StartPanelProgram), "cbofyp", {{"ifyp", "1E36"}}, &PrintPanel,
     {"-100.0"}},
    // Refused values shown as held in all their digits ("1.401298E-45") ran
    // over the "=" of their lines: in exponent form with two decimals.
    {"plate_refused_values_held", Start(&ulmeno::StartPlateProgram), nullptr,
     {{"igm", "1E-45"}, {"it", "1E-45"}, {"ib", "1E-45"}}, &PrintPlate, {"1.40E-45"}},
    {"outstand_refused_values_held", Start(&feskari::StartOutstandProgram), nullptr,
     {{"igm", "1E-45"}, {"it", "1E-45"}, {"ib", "1E-45"}}, &PrintOutstand, {"1.40E-45"}},
    {"girder_refused_values_held", Start(&solvane::StartGirderProgram), nullptr, {{"igm", "1E-45"}}, &PrintGirder,
     {"1.40E-45"}},
    {"panel_refused_values_held", Start(&kiravel::StartPanelProgram), nullptr, {{"igm", "1E-45"}}, &PrintPanel,
     {"1.40E-45"}},
};

class WideValues : public testing::TestWithParam<WideCase> {
 protected:
  void SetUp() override {
    kiravel::testing::TestApplication();
    platform::SetDecimalSeparator('.');
  }
  kiravel::testing::TemporarySettings settings;
  kiravel::testing::ProgramFolder folder;
  platform::MessageLog messages;  // the warnings of the absurd values, answered
};

// The pairs of texts of a page that print over each other (a twip of
// rounding apart); the metric of a character is a rough one, so the pairs
// that the New-file page has already count as apart.
using Pairs = std::set<std::pair<std::string, std::string>>;
Pairs Overlapping(const PageBoxes& page) {
  Pairs pairs;
  const std::vector<PageBoxes::Box>& boxes = page.boxes();
  for (size_t i = 0; i < boxes.size(); ++i) {
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      const PageBoxes::Box& a = boxes[i];
      const PageBoxes::Box& b = boxes[j];
      constexpr double kTwip = 1;
      const bool apart = a.right <= b.left + kTwip || b.right <= a.left + kTwip || a.bottom <= b.top + kTwip ||
                         b.bottom <= a.top + kTwip;
      if (!apart) pairs.emplace(a.text, b.text);
    }
  }
  return pairs;
}

TEST_P(WideValues, StayInsideThePageAndApartFromEachOther) {
  const WideCase& c = GetParam();
  const std::unique_ptr<QMainWindow> window = c.start(folder.path());
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
  PageBoxes newFile;
  c.print(*window, newFile);
  const Pairs before = Overlapping(newFile);

  if (c.typedMaterialList != nullptr) {
    auto* list = window->findChild<QComboBox*>(c.typedMaterialList);
    list->setCurrentIndex(list->count() - 1);
  }
  for (const Input& input : c.inputs) {
    auto* field = window->findChild<QLineEdit*>(input.field);
    ASSERT_NE(field, nullptr) << input.field;
    // A value warned of keeps the focus; the next field takes it.
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    QTest::keyClicks(field, input.value);
    QTest::keyClick(field, Qt::Key_Tab);
  }
  PageBoxes page;
  c.print(*window, page);
  ASSERT_FALSE(page.boxes().empty());
  for (const PageBoxes::Box& b : page.boxes()) {
    EXPECT_GE(b.left, 0) << "\"" << b.text << "\" starts before the page";
    EXPECT_LE(b.right, kA4Width) << "\"" << b.text << "\" runs past the page";
  }
  for (const auto& [a, b] : Overlapping(page)) {
    if (before.count({a, b}) == 0) ADD_FAILURE() << "\"" << a << "\" and \"" << b << "\" print over each other";
  }
  for (const std::string& text : c.printed) {
    EXPECT_NE(page.FindText(text), nullptr) << text;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryReport, WideValues, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<WideCase>& c) { return std::string(c.param.name); });

}  // namespace
