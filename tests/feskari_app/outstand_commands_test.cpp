// The outstand window's File commands through the dialog hook, and the
// report printed into a PDF file and read back with pdftotext.

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QTimer>
#include <QComboBox>
#include <QPrinter>
#include <QProcess>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "feskari/engine/outstand_engine.h"
#include "outstand_window_fixture.h"
#include "platform/qt/file_dialog.h"
#include "shell/qt/about_window.h"
#include "shell/qt/print_driver.h"
#include "shell/result_text.h"

namespace feskari {
namespace {

namespace fs = std::filesystem;
const std::string kFixtures =
    (fs::path(__FILE__).parent_path().parent_path() / "feskari_engine" / "fixtures").string() + "/";

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class OutstandCommandsTest : public testing::OutstandWindowTest {
 protected:
  void SetUp() override {
    testing::OutstandWindowTest::SetUp();
    previous_ = platform::SetFileDialogHook([this](const platform::FileDialogRequest& request) {
      requests.push_back(request);
      return answer;
    });
  }
  void TearDown() override {
    platform::SetFileDialogHook(previous_);
    testing::OutstandWindowTest::TearDown();
  }
  std::string Copy(const std::string& fixture, const std::string& name) {
    const std::string path = Scratch(name);
    fs::copy_file(kFixtures + fixture, path);
    return path;
  }
  std::string Scratch(const std::string& name) const {
    return scratch.filePath(QString::fromStdString(name)).toStdString();
  }
  void Answer(const std::string& path, int filterIndex = 1) { answer = {QString::fromStdString(path), filterIndex}; }

  QTemporaryDir scratch;
  platform::FileDialogResult answer;
  std::vector<platform::FileDialogRequest> requests;

 private:
  platform::FileDialogHook previous_;
};

TEST_F(OutstandCommandsTest, OpensEachFormatByItsFilterEntry) {
  const std::string fesk = Copy("golden_220.fesk", "deck.fesk");
  Answer(fesk, 1);
  window->mnuopen->trigger();
  ASSERT_EQ(requests.size(), 1u);
  ASSERT_EQ(requests[0].filters.size(), 3u);
  EXPECT_EQ(requests[0].filters[0].name, "FESKARI ver 1.0");
  EXPECT_EQ(requests[0].filters[1].pattern, "*.tova");
  EXPECT_EQ(requests[0].filters[2].name, "BRESIM ver 1.2");
  EXPECT_EQ(requests[0].fileName, "*.fesk");
  EXPECT_EQ(Caption(), "FESKARI: " + fesk);
  EXPECT_EQ(Case().fyk, 400);
  EXPECT_EQ(window->cbofyk->currentText().toStdString(), "General");
  EXPECT_EQ(FocusName(), "ifyk");  // the typed row takes the focus
  EXPECT_EQ(Text("ifyk"), "400");
  EXPECT_EQ(window->recentFiles().entry(1), fesk);

  const std::string tova = Copy("case.tova", "plate.tova");
  Answer(tova, 2);
  window->mnuopen->trigger();
  EXPECT_EQ(Caption(), "FESKARI: " + tova);
  EXPECT_EQ(Case().gm, 1.0f);
  EXPECT_EQ(Text("isigx2"), "-75.5");
  // Save writes the .fesk of the same name without a dialog.
  const size_t dialogs = requests.size();
  window->mnusave->trigger();
  EXPECT_EQ(requests.size(), dialogs);
  EXPECT_TRUE(fs::exists(Scratch("plate.fesk")));
  EXPECT_EQ(Slurp(tova), Slurp(kFixtures + "case.tova"));
  EXPECT_EQ(Caption(), "FESKARI: " + Scratch("plate.fesk"));

  Answer(Copy("case.bres", "side.bres"), 3);
  window->mnuopen->trigger();
  EXPECT_EQ(Case().uf, 1.0f);
  EXPECT_EQ(Case().sigx2, -42);
}

// A file of the typed material row moves the focus into fy. The field it
// leaves committed its text of the case before over the case just read (gm
// 2 of the file became the 1.15 shown): it leaves once the case is shown.
TEST_F(OutstandCommandsTest, OpenOfTheTypedRowKeepsTheFilesValuesOfTheFieldLeft) {
  const std::string path = Scratch("typed.fesk");
  std::ofstream(path, std::ios::binary) << "220\r\nP\r\nI\r\n17\r\n300\r\n210000\r\n2\r\n0.9\r\n400\r\n10\r\n-30\r\n-30\r\n";
  for (const char* left : {"igm", "iuf"}) {
    SCOPED_TRACE(left);
    window->mnunew->trigger();
    Field(left)->setFocus(Qt::MouseFocusReason);
    Answer(path);
    window->mnuopen->trigger();
    EXPECT_EQ(FocusName(), "ifyk");
    EXPECT_EQ(Case().gm, 2.0f);
    EXPECT_EQ(Case().uf, 0.9f);
    EXPECT_EQ(Text("igm"), "2.00");
    EXPECT_EQ(Text("iuf"), "0.90");
    EXPECT_EQ(Text("ifyk"), "300");
    EXPECT_TRUE(Messages().empty());
  }
}

TEST_F(OutstandCommandsTest, FailedOpenLeavesTheCaseTheFileAndTheCaption) {
  Type("ib", "500");
  Leave();
  const std::string shortFile = Scratch("short.fesk");
  std::ofstream(shortFile, std::ios::binary) << "220\r\nP\r\nI\r\n2\r\n355\r\n210000\r\n1.15\r\n1\r\n400\r\n10\r\n-30\r\n";
  Answer(shortFile);
  window->mnuopen->trigger();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Input file not compatible with this version "});
  EXPECT_EQ(Case().b, 500);
  EXPECT_EQ(Text("ib"), "500");
  EXPECT_EQ(window->state().run.currentFile, "New File");
  EXPECT_EQ(Caption(), "FESKARI: New File");

  messages.clear();
  Answer(Scratch("missing.fesk"));
  window->mnuopen->trigger();
  EXPECT_EQ(Messages(), std::vector<std::string>{"can't find file - " + Scratch("missing.fesk")});
  EXPECT_EQ(Caption(), "FESKARI: New File");

  // A negative material row is told as such.
  messages.clear();
  const std::string badRow = Scratch("row.fesk");
  std::ofstream(badRow, std::ios::binary) << "220\r\nP\r\nI\r\n-2\r\n355\r\n210000\r\n1.15\r\n1\r\n400\r\n10\r\n-30\r\n-30\r\n";
  Answer(badRow);
  window->mnuopen->trigger();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Material row -2 out of range 0 to " +
                                                 std::to_string(window->state().materials.matLast)});
  EXPECT_EQ(Case().fykMatIndex, 2);

  // Cancel: nothing, no message.
  messages.clear();
  answer = {};
  window->mnuopen->trigger();
  EXPECT_TRUE(Messages().empty());
}

// The new case has no file: the caption says so, as File > Save, which asks
// for a name, and the report's file line do.
TEST_F(OutstandCommandsTest, NewNamesNoFileInTheCaption) {
  Answer(Copy("golden_220.fesk", "deck.fesk"));
  window->mnuopen->trigger();
  window->mnunew->trigger();
  EXPECT_EQ(Caption(), "FESKARI: New File");
  EXPECT_EQ(window->state().run.currentFile, "New File");
  EXPECT_EQ(Text("iproj"), "Project");
  EXPECT_EQ(Text("ifyk"), "355");
  EXPECT_FALSE(window->ifyk->isEnabled());
}

TEST_F(OutstandCommandsTest, SaveAsksForANameAndBeforeReplacing) {
  Answer(Scratch("new.fesk"));
  window->mnusave->trigger();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].mode, platform::FileDialogMode::Save);
  EXPECT_TRUE(requests[0].overwritePrompt);
  EXPECT_EQ(Caption(), "FESKARI: " + Scratch("new.fesk"));
  EXPECT_EQ(window->recentFiles().entry(1), Scratch("new.fesk"));
  window->mnusaveas->trigger();
  EXPECT_TRUE(requests.back().overwritePrompt);
  EXPECT_EQ(Slurp(Scratch("new.fesk")).substr(0, 18), "220\r\nProject\r\nTest");
}

TEST_F(OutstandCommandsTest, FailedSavesAreTold) {
  // Save through the dialog into a folder that does not exist.
  const std::string nowhere = Scratch("gone/plate.fesk");
  Answer(nowhere);
  window->mnusave->trigger();
  EXPECT_EQ(Messages(), std::vector<std::string>{"can't save file - " + nowhere + "\nPath not found: " + nowhere});
  EXPECT_EQ(window->state().run.currentFile, "New File");
  // The direct Save to a current file that can no longer be written.
  Answer(Scratch("kept.fesk"));
  window->mnusave->trigger();
  ASSERT_TRUE(fs::exists(Scratch("kept.fesk")));
  fs::remove(Scratch("kept.fesk"));
  fs::create_directory(Scratch("kept.fesk"));  // a folder where the file was
  messages.clear();
  window->mnusave->trigger();
  EXPECT_EQ(Messages(), std::vector<std::string>{"can't save file - " + Scratch("kept.fesk") + "\nIs a folder: " +
                                                 Scratch("kept.fesk")});
}

TEST_F(OutstandCommandsTest, RecentFiles) {
  const std::string first = Copy("golden_220.fesk", "first.fesk");
  const std::string second = Copy("golden_220.fesk", "second.fesk");
  Answer(first);
  window->mnuopen->trigger();
  Answer(second);
  window->mnuopen->trigger();
  EXPECT_EQ(window->recentFiles().entry(1), second);
  window->mnurecentfile[2]->trigger();
  EXPECT_EQ(window->recentFiles().entry(1), first);
  EXPECT_EQ(Caption(), "FESKARI: " + first);
  EXPECT_EQ(window->state().run.lastDir, scratch.path().toStdString());

  // A deleted file: named, moved first, the case and the caption kept.
  fs::remove(second);
  Type("ib", "600");
  Leave();
  window->mnurecentfile[2]->trigger();
  EXPECT_EQ(Messages(), std::vector<std::string>{"can't find file - " + second});
  EXPECT_EQ(window->recentFiles().entry(1), second);
  EXPECT_EQ(Caption(), "FESKARI: " + first);
  EXPECT_EQ(window->state().run.currentFile, first);
  EXPECT_EQ(Case().b, 600);
}

class OutstandPrintTest : public OutstandCommandsTest {
 protected:
  void SetUp() override {
    OutstandCommandsTest::SetUp();
    pdf = scratch.filePath("report.pdf");
    previousPrint_ = shell::SetPrintDialogHook([this](QPrinter& printer) {
      if (cancel) return false;
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      printer.setPageSize(QPageSize(QPageSize::A4));
      return true;
    });
  }
  void TearDown() override {
    shell::SetPrintDialogHook(previousPrint_);
    OutstandCommandsTest::TearDown();
  }
  QString PdfText() const {
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
  }
  static QString Packed(QString text) { return text.remove(' '); }

  QString pdf;
  bool cancel = false;

 private:
  shell::PrintDialogHook previousPrint_;
};

TEST_F(OutstandPrintTest, NewFileReport) {
  window->mnunew->trigger();
  window->mnuprint->trigger();
  ASSERT_TRUE(fs::exists(pdf.toStdString()));
  const QString text = Packed(PdfText());
  for (const char* expected :
       {"F E S K A R I", "Plate buckling based on DNV-RP-C201", "Version 2.2", "Project:", "Identification:",
        "Page:", "1/1", "Date:", "Time:", "File: New File", "Material/Safety Format:", "S355J2G3",
        "Allowable Usage Factor:  UF = 1.00", "355 MPa", "1.15", "2.100E+5 MPa", "Geometry/Loading:", "400  mm",
        "10.0  mm", "SigxA", "-30.0  MPa", "SigxB", "Buckling Control:", "UF = Sigx/SigxRd = 30.0/108.6 =",
        "0.28", "< 1.00  (Ch 6.7)", "140.7*)", "*) Effective width"}) {
    EXPECT_TRUE(text.contains(Packed(expected))) << expected << "\n" << text.toStdString();
  }
  EXPECT_EQ(window->state().run.reportRow, 31 + 2.5f + 1 + 1.3f + 2);
  EXPECT_TRUE(Messages().empty());
  if (const char* shots = std::getenv("SUITE_SCREENSHOT_DIR")) {
    fs::copy_file(pdf.toStdString(), std::string(shots) + "/feskari-report.pdf", fs::copy_options::overwrite_existing);
  }
  fs::remove(pdf.toStdString());
  window->mnuprint1->trigger();
  EXPECT_TRUE(fs::exists(pdf.toStdString()));
}

// The rows of the geometry list follow the figure's room: 31 while
// 0.65 a >= s (a is 2 s once drawn), 33 for a plate length the figure has
// not replaced yet.
TEST_F(OutstandPrintTest, FigureRoomChoosesTheRows) {
  Case().a = 1000;
  Case().b = 700;
  window->mnuprint->trigger();
  EXPECT_EQ(window->state().run.reportRow, 33 + 2.5f + 1 + 1.3f + 2);
  const QString text = PdfText();
  EXPECT_TRUE(Packed(text).contains("700mm"));
}

TEST_F(OutstandPrintTest, AFailingReportIsTold) {
  Case().fykMatIndex = 40;  // no such material row: the report fails on it
  window->mnuprint->trigger();
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_FALSE(fs::exists(pdf.toStdString()));
}

// A report printed while the case has no results: its header and input, and
// where the results stood the failure line; nothing of the case checked
// before, and no figure.
TEST_F(OutstandPrintTest, AfterAFailedCheckThePageHoldsTheFailureAndNoResult) {
  window->mnunew->trigger();
  const shell::ResultLine& line = window->state().results.ufLine;
  const QStringList former = {"BucklingControl:", "*)Effectivewidth", Packed(QString::fromStdString(line.valueText)),
                              Packed(QString::fromStdString(line.ratioText + line.reference))};
  Case().t = 0;  // as a file may bring it: the check cannot divide by it
  window->RefreshOutstandMainForm();
  ASSERT_FALSE(window->calculationFailure().empty());
  window->mnuprint->trigger();
  ASSERT_TRUE(fs::exists(pdf.toStdString()));
  const QString text = Packed(PdfText());
  for (const char* expected : {"F E S K A R I", "File: New File", "Material/Safety Format:", "Geometry/Loading:",
                               "400  mm", "0.0  mm", "SigxA", "-30.0  MPa",
                               "Calculation failed, no results - the plate thickness t = 0.0 mm is zero or negative"}) {
    EXPECT_TRUE(text.contains(Packed(expected))) << expected << "\n" << text.toStdString();
  }
  for (const QString& result : former) EXPECT_FALSE(text.contains(result)) << result.toStdString();
  if (const char* shots = std::getenv("SUITE_SCREENSHOT_DIR")) {
    fs::copy_file(pdf.toStdString(), std::string(shots) + "/feskari-failed.pdf", fs::copy_options::overwrite_existing);
  }
}

// Impossible inputs in a case file, in the window and on the page: what
// "Output" shows in red in place of a usage factor (the failure of the
// calculation, or the cause on the usage-factor line), and the page the same.
// gm -1 showed -0.24 green, t -10 and s -400 a pass, gm 0, fy 0 and s 0
// "Division by zero", t 1E-45 "Overflow".
struct ImpossibleCase {
  const char* input;     // "fy", "E", "gm", "s", "t": its line of the file
  const char* fileText;  // what the file holds there
  const char* shown;     // in Output and on the page
};

const ImpossibleCase kImpossibleCases[] = {
    {"gm", "0", "Calculation failed, no results - the material factor gm = 0.00 is zero or negative"},
    {"gm", "-1", "Calculation failed, no results - the material factor gm = -1.00 is zero or negative"},
    // A positive gm or s, however small, is no zero ("gm = 0.00 is zero or
    // negative" stood for 1E-45): its field refuses it; a negative one is
    // named as held.
    {"gm", "1E-45", "Calculation failed, no results - Calc Error, input out of range: Materialfactor"},
    {"gm", "-1E-45", "Calculation failed, no results - the material factor gm = -1E-45 is zero or negative"},
    {"fy", "0", "Calculation failed, no results - the yield stress fy = 0 MPa is zero or negative"},
    {"fy", "-355", "Calculation failed, no results - the yield stress fy = -355 MPa is zero or negative"},
    {"fy", "1E-45", "Calculation failed, no results - the yield stress fy = 0 MPa is zero or negative"},
    {"E", "0", "Calculation failed, no results - the E-modulus E = 0 MPa is zero or negative"},
    {"E", "-210000", "Calculation failed, no results - the E-modulus E = -210000 MPa is zero or negative"},
    {"E", "1E-45", "Calculation failed, no results - the E-modulus E = 0 MPa is zero or negative"},
    {"s", "0", "Calculation failed, no results - the plate width s = 0 mm is zero or negative"},
    {"s", "-400", "Calculation failed, no results - the plate width s = -400 mm is zero or negative"},
    {"s", "1E-45", "Calculation failed, no results - Calc Error, input out of range: s"},
    {"t", "0", "Calculation failed, no results - the plate thickness t = 0.0 mm is zero or negative"},
    {"t", "-10", "Calculation failed, no results - the plate thickness t = -10.0 mm is zero or negative"},
    // Its field refuses a thickness this thin: no check is made.
    {"t", "1E-45", "Calculation failed, no results - Calc Error, input out of range: t"},
};

// The New-file case as a file, with text on the input's line (fy with the
// typed material row).
std::string CaseFileWith(const ImpossibleCase& c, int16_t matLast) {
  std::vector<std::string> lines = {"220", "Project", "Test", "2", "355", "210000", "1.15", "1", "400", "10", "-30",
                                    "-30"};
  const std::string input = c.input;
  const size_t line = input == "fy" ? 4 : input == "E" ? 5 : input == "gm" ? 6 : input == "s" ? 8 : 9;
  lines[line] = c.fileText;
  if (input == "fy") lines[3] = std::to_string(matLast);
  std::string bytes;
  for (const std::string& text : lines) bytes += text + "\r\n";
  return bytes;
}

// Whether the image holds a pixel of this colour.
bool Shows(const QImage& image, QColor colour) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) == colour) return true;
    }
  }
  return false;
}

class ImpossibleInputs : public OutstandPrintTest, public ::testing::WithParamInterface<ImpossibleCase> {};

TEST_P(ImpossibleInputs, InRedInPlaceOfResultsInTheWindowAndOnThePage) {
  const ImpossibleCase& c = GetParam();
  const std::string path = Scratch("case.fesk");
  std::ofstream(path, std::ios::binary) << CaseFileWith(c, window->state().materials.matLast);
  Answer(path);
  window->mnuopen->trigger();
  EXPECT_TRUE(Messages().empty());

  // Output: the failure, or the line with its cause, in red; no green usage
  // factor, and no figure where the calculation failed.
  const shell::ResultLine& line = Results().ufLine;
  const std::string failure = window->calculationFailure();
  EXPECT_EQ(failure.empty() ? line.text + line.valueText : failure, c.shown);
  EXPECT_NE(failure.empty(), line.ratioText.empty());  // the failure, or " - " for a check not made
  if (failure.empty()) {
    EXPECT_EQ(line.ratioText, " - ");
  }
  const QImage output = window->pic3->image();
  EXPECT_TRUE(Shows(output, QColor::fromRgb(static_cast<QRgb>(shell::ResultColourRgb(shell::Red)))));
  EXPECT_FALSE(Shows(output, QColor::fromRgb(static_cast<QRgb>(shell::ResultColourRgb(shell::Green)))));
  const QImage figure = window->pic2->image();
  EXPECT_EQ(Shows(figure, Qt::black), failure.empty());

  // The page: the same text where the results stand, no usage factor and no
  // effective width.
  window->mnuprint->trigger();
  ASSERT_TRUE(fs::exists(pdf.toStdString()));
  const QString page = Packed(PdfText());
  EXPECT_TRUE(page.contains(Packed(c.shown))) << page.toStdString();
  EXPECT_FALSE(page.contains("<1.00(Ch6.7)")) << page.toStdString();
  EXPECT_FALSE(page.contains("*)")) << page.toStdString();
  EXPECT_TRUE(Messages().empty());
  if (const char* shots = std::getenv("SUITE_SCREENSHOT_DIR")) {
    const std::string name = std::string(shots) + "/feskari-" + c.input + c.fileText;
    window->grab().save(QString::fromStdString(name + ".png"));
    fs::copy_file(pdf.toStdString(), name + ".pdf", fs::copy_options::overwrite_existing);
  }
}

INSTANTIATE_TEST_SUITE_P(Outstand, ImpossibleInputs, ::testing::ValuesIn(kImpossibleCases),
                         [](const ::testing::TestParamInfo<ImpossibleCase>& row) {
                           std::string name = std::string(row.param.input) + "_" + row.param.fileText;
                           for (char& ch : name) {
                             if (std::isalnum(static_cast<unsigned char>(ch)) == 0) ch = '_';
                           }
                           return name;
                         });

TEST_F(OutstandPrintTest, ACancelPrintsNothing) {
  cancel = true;
  window->mnuprint->trigger();
  EXPECT_FALSE(fs::exists(pdf.toStdString()));
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace feskari

namespace feskari {
namespace {

// About: modal, with this program's texts.
TEST_F(OutstandCommandsTest, AboutIsModalWithTheProgramsTexts) {
  std::string caption, title, subject, version;
  bool modal = false;
  QTimer::singleShot(0, [&] {
    auto* about = qobject_cast<shell::AboutWindow*>(QApplication::activeModalWidget());
    ASSERT_NE(about, nullptr);
    modal = about->isModal();
    caption = about->windowTitle().toStdString();
    title = about->ab1->text().toStdString();
    subject = about->ab2->text().toStdString();
    version = about->ab3->text().toStdString();
    about->close();
  });
  window->mnuabout->trigger();
  QCoreApplication::processEvents();
  EXPECT_TRUE(modal);
  EXPECT_EQ(caption, "About F E S K A R I ");
  EXPECT_EQ(title, "F E S K A R I ");
  EXPECT_EQ(subject, "Plate buckling based on DNV-RP-C201");
  EXPECT_EQ(version, "Version 2.2");
  EXPECT_EQ(window->mnuabout->text().toStdString(), "&About FESKARI");
}

// Help and the manual come from the program folder, whatever the current
// folder; missing ones are named.
TEST_F(OutstandCommandsTest, HelpAndManualFromTheProgramFolder) {
  const std::string programFolder = folder.path().toStdString();
  window->mnuhelpsearch->trigger();
  EXPECT_EQ(Messages(), std::vector<std::string>{"can't find file - " + programFolder + "/feskari-help/index.html"});
  messages.clear();
  window->mnuTheory->trigger();
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"can't find file - " + programFolder + "/Documentation/FESKARI Theory Manual.pdf"});
}

}  // namespace
}  // namespace feskari
