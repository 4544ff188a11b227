// Where no check could be made, no usage factor reads as a pass: the main
// window's result list and the printed report of the panel program, for a
// stiffener at, just below and beyond its Euler load, a condition of the
// engine (no positive root of Eq 7.16) and a built-up section that cannot
// exist. Usage factors of -31.93 and 0.36 were listed green and printed
// "< 1.00" for such members; the condition stood only in a box.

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

#include "kiravel/app/main_window.h"
#include "platform/number_format.h"
#include "platform/qt/codepage.h"
#include "platform/qt/message_box.h"
#include "program_folder.h"
#include "qt_test_support.h"
#include "shell/qt/print_driver.h"
#include "shell/result_text.h"

namespace kiravel {
namespace {

// A flat bar 120 x 11 over 4000 mm with 600 mm plate fields on both sides,
// 11 mm plate, Sigy -20 and Tau 20: NSd 792.0 kN above Ne 779.6 kN at Sigx
// -100, below it at Sigx -95.
void EulerStiffener(PanelCase& c, double sigx) {
  c.stiffenerType = section::FlatbarBuiltUp;
  c.stiffenerFbDims.H = 120;
  c.stiffenerFbDims.tw = 11;
  c.l = 4000;
  c.lg = 4000;
  c.lt = 4000;
  c.t = 11;
  c.s1 = 600;
  c.s2 = 600;
  c.sigx1 = sigx;
  c.sigx2 = static_cast<float>(sigx);
  c.sigy1 = -20;
  c.sigy3 = -20;
  c.tau1 = 20;
  c.p1 = 0;
}

struct WindowCase {
  const char* name;
  std::function<void(PanelCase&)> set;
  // The red line at the head of the list and the page; empty for none.
  std::string notice;
  // The interaction lines say this in place of a usage factor; empty when
  // they show theirs.
  std::string interactionCause;
  // A condition: no line shows a usage factor.
  bool withheld = false;
  // The calculation stops: only its failure line is listed and printed.
  std::string failure;
};

const std::string kEuler = "the axial force NSd = 792.0 kN reaches the Euler load Ne = 779.6 kN";
const std::string kCyRoot = "Error: Cy neg root for plate: 2 , ref eq 7.16. Decrease Sigy-stress. ";

const WindowCase kCases[] = {
    {"beyond the Euler load", [](PanelCase& c) { EulerStiffener(c, -100); }, kEuler, kEuler, false, ""},
    {"beyond the Euler load, z* optimised",
     [](PanelCase& c) {
       EulerStiffener(c, -100);
       c.optimizeZstar = 1;
     },
     kEuler, kEuler, false, ""},
    {"just below the Euler load", [](PanelCase& c) { EulerStiffener(c, -95); }, "", "", false, ""},
    {"no positive root of Eq 7.16",
     [](PanelCase& c) {
       c.t = 12;
       c.s1 = 800;
       c.s2 = 800;
       c.sigx1 = -250;
       c.sigx2 = -250;
       c.sigy1 = -300;
       c.sigy3 = -300;
       c.tau1 = 20;
     },
     kCyRoot, "", true, ""},
    {"built-up T lower than its flange",
     [](PanelCase& c) {
       c.stiffenerType = section::TBuiltUp;
       c.stiffenerTbDims = {10, 90, 14, 20, 0};
     },
     "", "", false,
     "Calculation failed, no results - built-up T: web height H - tf = -10.0 mm is zero or negative"},
};

class NoCheckMadeTest : public ::testing::TestWithParam<WindowCase> {
 protected:
  void SetUp() override {
    testing::TestApplication();
    platform::SetDecimalSeparator('.');
    window = StartPanelProgram(folder.path());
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

  // The rows of the list: the control text, the ratio and the colours of both.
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

  testing::TemporarySettings settings;
  platform::MessageLog messages;
  testing::ProgramFolder folder;
  std::unique_ptr<kiravel> window;
  QTemporaryDir scratch;
  QString pdf;

 private:
  shell::PrintDialogHook previous_;
};

const QColor kRed = QColor::fromRgb(static_cast<QRgb>(shell::ResultColourRgb(shell::Red)));
const QColor kGreen = QColor::fromRgb(static_cast<QRgb>(shell::ResultColourRgb(shell::Green)));

// Whether a list or page text is one of the interaction lines.
bool IsInteraction(const std::string& text) { return text.rfind("UF1", 0) == 0 || text.rfind("UF2", 0) == 0; }

TEST_P(NoCheckMadeTest, NoUsageFactorReadsAsAPassInTheListOrOnThePage) {
  const WindowCase& c = GetParam();
  PanelState& s = window->state();
  for (int16_t mode : {Buckling, BucklingAndYield, Yield}) {
    SCOPED_TRACE(mode);
    s.run.checkMode = mode;
    c.set(s.panel);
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
    // The notice heads the list in red, in every view.
    if (!c.notice.empty()) {
      EXPECT_EQ(rows[0].control, c.notice);
      EXPECT_EQ(rows[0].controlColour, kRed);
    } else {
      EXPECT_NE(rows[0].controlColour, kRed);
    }
    int interactionRows = 0;
    for (const Row& row : rows) {
      if (row.ratio.empty()) continue;  // headings and notes
      SCOPED_TRACE(row.control);
      if (c.withheld) {
        EXPECT_EQ(row.ratio, " - ");
        EXPECT_EQ(row.ratioColour, kRed);
      }
      if (!IsInteraction(row.control)) continue;
      ++interactionRows;
      if (c.interactionCause.empty()) {
        EXPECT_NE(row.control.find(" = "), std::string::npos);
        continue;
      }
      EXPECT_NE(row.control.find(c.interactionCause), std::string::npos);
      EXPECT_EQ(row.ratio, " - ");
      EXPECT_EQ(row.controlColour, kRed);
      EXPECT_EQ(row.ratioColour, kRed);
    }
    EXPECT_EQ(interactionRows > 0, mode != Yield);
  }

  // The report of the buckling and yield checks through the Print command.
  s.run.checkMode = BucklingAndYield;
  window->Recalculate();
  window->mnuprintbucklingscantling->trigger();
  ASSERT_TRUE(std::filesystem::exists(pdf.toStdString()));
  if (const char* dir = std::getenv("SUITE_SCREENSHOT_DIR")) {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::copy_file(pdf.toStdString(), std::string(dir) + "/kiravel_" + name.substr(name.rfind('/') + 1) + ".pdf",
                               std::filesystem::copy_options::overwrite_existing);
  }
  const QString page = PdfText("-layout");
  const auto packed = [](QString text) { return text.remove(' ').remove('\n'); };
  const QString packedPage = packed(page);
  if (!c.failure.empty()) {
    EXPECT_TRUE(packedPage.contains(packed(QString::fromStdString(c.failure)))) << page.toStdString();
    EXPECT_FALSE(packedPage.contains("STIFFENERBUCKLINGCHECK"));
    return;
  }
  if (!c.notice.empty()) {
    const qsizetype notice = packedPage.indexOf(packed(QString::fromStdString(c.notice)));
    EXPECT_GE(notice, 0) << page.toStdString();
    EXPECT_LT(notice, packedPage.indexOf("STIFFENERBUCKLINGCHECK")) << "at the head of the results";
  }
  // No interaction usage factor is printed where none was formed, and no
  // usage factor at all while a condition holds.
  const QRegularExpression ratio("\\s\\d+\\.\\d\\d\\s+<\\s");
  for (const QString& line : page.split('\n')) {
    const std::string text = line.trimmed().toStdString();
    if ((c.withheld || (!c.interactionCause.empty() && IsInteraction(text))) && line.contains(ratio)) {
      ADD_FAILURE() << "a usage factor is printed: " << text;
    }
  }
  if (!c.interactionCause.empty()) {
    EXPECT_GE(packedPage.count(packed(QString::fromStdString(c.interactionCause))), 2) << page.toStdString();
  }
  // Every printed word ends on the page.
  const QString boxes = PdfText("-bbox");
  const auto pageBox = QRegularExpression("<page width=\"([0-9.]+)\"").match(boxes);
  ASSERT_TRUE(pageBox.hasMatch());
  auto words = QRegularExpression("xMax=\"([0-9.]+)\"").globalMatch(boxes);
  while (words.hasNext()) EXPECT_LE(words.next().captured(1).toDouble(), pageBox.captured(1).toDouble());
}

INSTANTIATE_TEST_SUITE_P(Cases, NoCheckMadeTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<WindowCase>& p) {
                           std::string name;
                           for (const char ch : std::string(p.param.name)) {
                             if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                           }
                           return name;
                         });

}  // namespace
}  // namespace kiravel
