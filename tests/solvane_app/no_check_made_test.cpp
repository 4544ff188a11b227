// Where no check could be made, no usage factor reads as a pass: the girder
// main window's result list and its printed report, for a girder beyond its
// Euler load, a failed first effective-width method, no positive root of Eq
// 7.16 and a built-up girder that cannot exist. A sniped T 400 x 150 beyond its
// Euler load was listed and printed "UF2g ... = 0.94 < 1.00" in green; after a
// failed width step UF2g -337.91 was green with the error at the foot of the
// page.

#include <gtest/gtest.h>

#include <QAction>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kiravel_app/qt_test_support.h"
#include "platform/number_format.h"
#include "platform/qt/codepage.h"
#include "platform/qt/message_box.h"
#include "shell/qt/print_driver.h"
#include "shell/result_text.h"
#include "solvane/app/girder_main_window.h"
#include "solvane_app/girder_test_support.h"

namespace solvane {
namespace {

// A sniped built-up T 400 x 150 x 10 x 15 with typed Lk 14000 and km2 8,
// Sigy -130 on 3000 mm plate fields of 15 mm: NSd 5850 kN beyond its Euler load.
void EulerGirder(GirderCase& c) {
  c.girderType = section::TBuiltUp;
  c.girderTbDims = {400, 150, 10, 15, 0};
  c.supportCondition = Sniped;
  c.snipedUserValues = UserValues;
  c.lks = 14000;
  c.msf = 8;
  c.l1 = 3000;
  c.l2 = 3000;
  c.lg = 6000;
  c.t = 15;
  c.s1 = 600;
  c.sigx1 = -80;
  c.sigx3 = -80;
  c.sigy1 = -130;
  c.tau1 = 10;
  c.p1 = 0.05;
}

struct WindowCase {
  const char* name;
  std::function<void(GirderCase&)> set;
  // The first red line at the head of the list and the page; empty for none.
  std::string notice;
  // The interaction lines say this (its start) in place of a usage factor.
  std::string interactionCause;
  // A condition: no line shows a usage factor.
  bool withheld = false;
  // The calculation stops: only its failure line is listed and printed.
  std::string failure;
};

const std::string kEuler = "the axial force NSd = 5850.0 kN reaches the Euler load Ne = ";

const WindowCase kCases[] = {
    {"beyond the Euler load", EulerGirder, kEuler, kEuler, false, ""},
    {"just below the Euler load",
     [](GirderCase& c) {
       EulerGirder(c);
       c.lks = 12000;
     },
     "", "", false, ""},
    {"failed first width method", [](GirderCase& c) { c.e = 999.9f; }, "Error in calculation", "", true, ""},
    {"no positive root of Eq 7.16", [](GirderCase& c) { c.sigy1 = -20250; },
     "Cy neg root for plate: 2 , ref eq 7.16. Decrease Sigy-stress ", "", true, ""},
    {"built-up T girder lower than its flange", [](GirderCase& c) { c.girderTbDims = {10, 300, 12, 15, 0}; }, "",
     "", false, "Calculation failed, no results - built-up T: web height H - tf = -5.0 mm is zero or negative"},
};

class GirderNoCheckMadeTest : public ::testing::TestWithParam<WindowCase> {
 protected:
  void SetUp() override {
    kiravel::testing::TestApplication();
    platform::SetDecimalSeparator('.');
    window = StartGirderProgram(folder.path());
    ASSERT_NE(window, nullptr);
    pdf = scratch.filePath("report.pdf");
    previous_ = shell::SetPrintDialogHook([this](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      return true;
    });
  }
  void TearDown() override {
    shell::SetPrintDialogHook(previous_);
    window.reset();
  }

  struct Row {
    std::string control, ratio;
    QColor controlColour, ratioColour;
  };
  std::vector<Row> Rows() const {
    std::vector<Row> rows;
    for (int i = 0; i < window->ListView1->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* item = window->ListView1->topLevelItem(i);
      rows.push_back({platform::ToCp1252(item->text(0)), platform::ToCp1252(item->text(1)),
                      item->foreground(0).color(), item->foreground(1).color()});
    }
    return rows;
  }
  QString PdfText(const QString& option) const {
    QProcess p;
    p.start("pdftotext", {option, pdf, "-"});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
  }

  kiravel::testing::TemporarySettings settings;
  platform::MessageLog messages;
  testing::GirderProgramFolder folder;
  std::unique_ptr<GirderMainWindow> window;
  QTemporaryDir scratch;
  QString pdf;

 private:
  shell::PrintDialogHook previous_;
};

const QColor kRed = QColor::fromRgb(static_cast<QRgb>(shell::ResultColourRgb(shell::Red)));

bool IsInteraction(const std::string& text) { return text.rfind("UF1", 0) == 0 || text.rfind("UF2", 0) == 0; }

TEST_P(GirderNoCheckMadeTest, NoUsageFactorReadsAsAPassInTheListOrOnThePage) {
  const WindowCase& c = GetParam();
  GirderState& s = window->state();
  for (int16_t mode : {Buckling, BucklingAndYield, Yield}) {
    SCOPED_TRACE(mode);
    s.run.checkMode = mode;
    c.set(s.girder);
    window->RefreshMainForm();
    window->Recalculate();
    const std::vector<Row> rows = Rows();
    ASSERT_FALSE(rows.empty());
    if (!c.failure.empty()) {
      ASSERT_EQ(rows.size(), 1u);
      EXPECT_EQ(rows[0].control, c.failure);
      EXPECT_EQ(rows[0].controlColour, kRed);
      continue;
    }
    if (!c.notice.empty()) {
      EXPECT_EQ(rows[0].control.rfind(c.notice, 0), 0u) << rows[0].control;
      EXPECT_EQ(rows[0].controlColour, kRed);
    } else {
      EXPECT_NE(rows[0].controlColour, kRed);
    }
    int interactionRows = 0;
    for (const Row& row : rows) {
      if (row.ratio.empty()) continue;
      SCOPED_TRACE(row.control);
      if (c.withheld) {
        EXPECT_EQ(row.ratio, " - ");
        EXPECT_EQ(row.ratioColour, kRed);
      }
      if (!IsInteraction(row.control)) continue;
      ++interactionRows;
      if (c.interactionCause.empty()) continue;
      EXPECT_NE(row.control.find(c.interactionCause), std::string::npos);
      EXPECT_EQ(row.ratio, " - ");
      EXPECT_EQ(row.controlColour, kRed);
    }
    EXPECT_EQ(interactionRows > 0, mode != Yield);
  }

  s.run.checkMode = BucklingAndYield;
  window->Recalculate();
  window->mnuprintbucklingyield->trigger();
  ASSERT_TRUE(std::filesystem::exists(pdf.toStdString()));
  if (const char* dir = std::getenv("SUITE_SCREENSHOT_DIR")) {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::copy_file(pdf.toStdString(), std::string(dir) + "/solvane_" + name.substr(name.rfind('/') + 1) + ".pdf",
                               std::filesystem::copy_options::overwrite_existing);
  }
  const QString page = PdfText("-layout");
  const auto packed = [](QString text) { return text.remove(' ').remove('\n'); };
  const QString packedPage = packed(page);
  if (!c.failure.empty()) {
    EXPECT_TRUE(packedPage.contains(packed(QString::fromStdString(c.failure)))) << page.toStdString();
    EXPECT_FALSE(packedPage.contains("GIRDERBUCKLINGCONTROL"));
    return;
  }
  if (!c.notice.empty()) {
    const qsizetype notice = packedPage.indexOf(packed(QString::fromStdString(c.notice)));
    EXPECT_GE(notice, 0) << page.toStdString();
    EXPECT_LT(notice, packedPage.indexOf("GIRDERBUCKLINGCONTROL")) << "at the head of the results";
  }
  const QRegularExpression ratio("\\s-?\\d+\\.\\d\\d\\s+<\\s");
  for (const QString& line : page.split('\n')) {
    const std::string text = line.trimmed().toStdString();
    if ((c.withheld || (!c.interactionCause.empty() && IsInteraction(text))) && line.contains(ratio)) {
      ADD_FAILURE() << "a usage factor is printed: " << text;
    }
  }
  if (!c.interactionCause.empty()) {
    EXPECT_GE(packedPage.count(packed(QString::fromStdString(c.interactionCause))), 2) << page.toStdString();
  }
  const QString boxes = PdfText("-bbox");
  const auto pageBox = QRegularExpression("<page width=\"([0-9.]+)\"").match(boxes);
  ASSERT_TRUE(pageBox.hasMatch());
  auto words = QRegularExpression("xMax=\"([0-9.]+)\"").globalMatch(boxes);
  while (words.hasNext()) EXPECT_LE(words.next().captured(1).toDouble(), pageBox.captured(1).toDouble());
}

INSTANTIATE_TEST_SUITE_P(Cases, GirderNoCheckMadeTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<WindowCase>& p) {
                           std::string name;
                           for (const char ch : std::string(p.param.name)) {
                             if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                           }
                           return name;
                         });

}  // namespace
}  // namespace solvane
