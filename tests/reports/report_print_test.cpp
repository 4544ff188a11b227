// Every report kind of every check program printed from its Print command
// into a PDF file and rendered with pdftoppm: the sketch is drawn in thin
// lines, as on the panel's capacity-curve page, and the header and the first
// block of the input echo stay inside their frame and rules, at the "." and
// the "," decimal separator.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>
#include <clocale>
#include <cstdlib>
#include <functional>
#include <algorithm>
#include <memory>

#include "feskari/app/main_window.h"
#include "kiravel/app/main_window.h"
#include "kiravel_app/qt_test_support.h"
#include "platform/number_format.h"
#include "platform/qt/codepage.h"
#include "platform/qt/file_dialog.h"
#include "platform/text_file.h"
#include "platform/qt/message_box.h"
#include "platform/qt_app.h"
#include "shell/qt/print_driver.h"
#include "solvane/app/girder_main_window.h"
#include "ulmeno/app/main_window.h"

namespace {

constexpr int kDotsPerInch = 150;  // the rendering: a 2-dot line of the report is half a pixel wide

// A program started in a folder, and the Print command of one report kind.
using StartWithItem = std::function<std::unique_ptr<QWidget>(const QString& folder, QAction*& item)>;

// The item may be a member of a window's shared base.
template <typename Window, typename Owner>
StartWithItem Item(std::unique_ptr<Window> (*start)(const QString&), QAction* Owner::*item) {
  return [start, item](const QString& folder, QAction*& action) {
    std::unique_ptr<Window> w = start(folder);
    if (w) action = w.get()->*item;
    return std::unique_ptr<QWidget>(std::move(w));
  };
}

// A part of the page in fractions of its width and height.
struct Region {
  double left, top, right, bottom;
};

struct ReportKind {
  const char* name;
  StartWithItem start;
  Region sketch;  // the sketch or figure beside or under the input echo
};

void PrintTo(const ReportKind& k, std::ostream* os) { *os << k.name; }

constexpr Region kPanelSketch{0.52, 0.235, 0.86, 0.42};
constexpr Region kGirderSketch{0.51, 0.222, 0.90, 0.41};
constexpr Region kPlateFigure{0.11, 0.20, 0.60, 0.44};

const ReportKind kCapacityCurvePage{"PanelPlateCurve",
                                    Item(&kiravel::StartPanelProgram, &kiravel::kiravel::mnuCapCurvePlate), kPanelSketch};

const ReportKind kKinds[] = {
    {"PanelBuckling", Item(&kiravel::StartPanelProgram, &kiravel::kiravel::mnuprintbuckling), kPanelSketch},
    {"PanelYield", Item(&kiravel::StartPanelProgram, &kiravel::kiravel::mnuprintscantling), kPanelSketch},
    {"PanelBoth", Item(&kiravel::StartPanelProgram, &kiravel::kiravel::mnuprintbucklingscantling), kPanelSketch},
    kCapacityCurvePage,
    {"PanelStiffenerCurve", Item(&kiravel::StartPanelProgram, &kiravel::kiravel::mnuCapCurveStiff), kPanelSketch},
    {"PanelBothCurves", Item(&kiravel::StartPanelProgram, &kiravel::kiravel::mnuCapCurvePlateStiff), kPanelSketch},
    {"GirderBuckling", Item(&solvane::StartGirderProgram, &solvane::GirderMainWindow::mnuprintbuckling),
     kGirderSketch},
    {"GirderYield", Item(&solvane::StartGirderProgram, &solvane::GirderMainWindow::mnuprintyield), kGirderSketch},
    {"GirderBoth", Item(&solvane::StartGirderProgram, &solvane::GirderMainWindow::mnuprintbucklingyield),
     kGirderSketch},
    {"Plate", Item(&ulmeno::StartPlateProgram, &ulmeno::ulmeno::mnuprint), kPlateFigure},
    {"Outstand", Item(&feskari::StartOutstandProgram, &feskari::feskari::mnuprint), kPlateFigure},
};

// A word of the page and its box in pixels of the rendering.
struct Word {
  QString text;
  double left, top, right, bottom;
};

// The page of one report kind as printed, rendered and read back.
struct PrintedPage {
  QImage image;  // grey, kDotsPerInch
  std::vector<Word> words;
  QString failure;
};

bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// The mean darkness of a region: 0 white, 1 black.
double Darkness(const QImage& image, const Region& r) {
  double ink = 0;
  long pixels = 0;
  for (int y = static_cast<int>(r.top * image.height()); y < r.bottom * image.height(); ++y) {
    for (int x = static_cast<int>(r.left * image.width()); x < r.right * image.width(); ++x) {
      ink += 1 - qGray(image.pixel(x, y)) / 255.0;
      ++pixels;
    }
  }
  return ink / static_cast<double>(pixels);
}

// The share of the dark pixels of a region whose eight neighbours are dark
// too: a line of the sketch is at most a pixel wide and text stems hardly
// more, so only a stroke about half a millimetre wide or wider has any.
double ThickShare(const QImage& image, const Region& r) {
  long dark = 0, inside = 0;
  for (int y = static_cast<int>(r.top * image.height()); y < r.bottom * image.height(); ++y) {
    for (int x = static_cast<int>(r.left * image.width()); x < r.right * image.width(); ++x) {
      if (!Dark(image, x, y)) continue;
      ++dark;
      bool all = true;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) all = all && Dark(image, x + dx, y + dy);
      }
      if (all) ++inside;
    }
  }
  return dark > 0 ? static_cast<double>(inside) / static_cast<double>(dark) : 0;
}

class PrintingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform_test::EnsureApp();
    std::setlocale(LC_NUMERIC, "C");
    // A program folder with every table; no start-up batch.
    for (const QString& name : QDir(SUITE_DATA_DIR).entryList({"*.dat"}, QDir::Files)) {
      QFile::copy(QString(SUITE_DATA_DIR) + "/" + name, folder.filePath(name));
    }
  }
  void TearDown() override { platform::SetDecimalSeparator('.'); }

  PrintedPage Print(const ReportKind& kind, char separator, int copies = 1) {
    platform::SetDecimalSeparator(separator);
    PrintedPage page;
    const QString pdf = folder.filePath("report.pdf");
    QFile::remove(pdf);
    const shell::PrintDialogHook previous = shell::SetPrintDialogHook([&](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      printer.setPageSize(QPageSize(QPageSize::A4));
      printer.setCopyCount(copies);
      return true;
    });
    QAction* item = nullptr;
    const std::unique_ptr<QWidget> window = kind.start(folder.path(), item);
    messages.clear();
    if (item != nullptr) item->trigger();
    shell::SetPrintDialogHook(previous);
    if (!QFile::exists(pdf)) {
      page.failure = "nothing printed: " + messages.texts().join('|');
      return page;
    }
    QProcess render;
    render.start("pdftoppm", {"-r", QString::number(kDotsPerInch), "-gray", "-png", "-singlefile", pdf,
                              folder.filePath("page")});
    render.waitForFinished(-1);
    page.image = QImage(folder.filePath("page.png")).convertToFormat(QImage::Format_Grayscale8);
    QProcess boxes;
    boxes.start("pdftotext", {"-bbox", pdf, "-"});
    boxes.waitForFinished(-1);
    const QString html = QString::fromUtf8(boxes.readAllStandardOutput());
    const QRegularExpression word(
        R"re(xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)<)re");
    constexpr double kPixelsPerPoint = kDotsPerInch / 72.0;
    for (auto it = word.globalMatch(html); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      page.words.push_back({m.captured(5), m.captured(1).toDouble() * kPixelsPerPoint,
                            m.captured(2).toDouble() * kPixelsPerPoint, m.captured(3).toDouble() * kPixelsPerPoint,
                            m.captured(4).toDouble() * kPixelsPerPoint});
    }
    if (page.image.isNull() || page.words.empty()) page.failure = "the page was not rendered";
    return page;
  }

  QTemporaryDir folder;
  platform::MessageLog messages;
};

class ReportPages : public PrintingTest, public ::testing::WithParamInterface<ReportKind> {};

TEST_P(ReportPages, SketchInThinLinesAsOnTheCapacityCurvePage) {
  const PrintedPage reference = Print(kCapacityCurvePage, '.');
  ASSERT_TRUE(reference.failure.isEmpty()) << reference.failure.toStdString();
  const PrintedPage page = Print(GetParam(), '.');
  ASSERT_TRUE(page.failure.isEmpty()) << page.failure.toStdString();

  // The capacity-curve page draws the sketch in the plot's 2-dot lines, the
  // other pages in the report's 4 dots (the girder and plate figures in their
  // own 1 and 2): thin lines all, no darker than there. Widths taken as screen
  // pixels made them about six times as wide and the sketch half as dark again.
  const double darkness = Darkness(page.image, GetParam().sketch);
  const double thinLines = Darkness(reference.image, kPanelSketch);
  EXPECT_GT(darkness, 0.02) << "no sketch in the region";
  EXPECT_LE(darkness, 1.15 * thinLines) << "the capacity-curve page's sketch " << thinLines;
  EXPECT_LE(ThickShare(reference.image, kPanelSketch), 0.05);
  EXPECT_LE(ThickShare(page.image, GetParam().sketch), 0.05);
}

TEST_P(ReportPages, HeaderAndFirstEchoBlockStayInsideTheirFrameAndRules) {
  for (const char separator : {'.', ','}) {
    SCOPED_TRACE(std::string("separator ") + separator);
    const PrintedPage page = Print(GetParam(), separator);
    ASSERT_TRUE(page.failure.isEmpty()) << page.failure.toStdString();
    const QImage& image = page.image;
    // The header box: its right edge is the last dark pixel on the line of "File:".
    const auto file = std::find_if(page.words.begin(), page.words.end(), [](const Word& w) { return w.text == "File:"; });
    ASSERT_NE(file, page.words.end());
    const int fileRow = static_cast<int>((file->top + file->bottom) / 2);
    int boxRight = image.width() - 1;
    while (boxRight > 0 && !Dark(image, boxRight, fileRow)) --boxRight;
    int boxBottom = fileRow;
    while (boxBottom < image.height() - 1 && !Dark(image, static_cast<int>(file->left), boxBottom)) ++boxBottom;
    // The rule under the first block of the echo: the first row below the box
    // that is dark across more than half the page, and where it ends.
    int rule = boxBottom + 3;
    const auto darkShare = [&](int y) {
      int dark = 0;
      for (int x = 0; x < image.width(); ++x) dark += Dark(image, x, y) ? 1 : 0;
      return static_cast<double>(dark) / image.width();
    };
    while (rule < image.height() - 1 && darkShare(rule) < 0.5) ++rule;
    ASSERT_LT(rule, image.height() - 1);
    int ruleEnd = image.width() - 1;
    while (ruleEnd > 0 && !Dark(image, ruleEnd, rule)) --ruleEnd;

    for (const Word& w : page.words) {
      if (w.bottom < boxBottom) {
        EXPECT_LE(w.right, boxRight) << w.text.toStdString() << " runs past the header box";
      } else if (w.top < rule) {
        EXPECT_LE(w.right, ruleEnd + 1) << w.text.toStdString() << " runs past the rule";
      }
    }
  }
}

// A case of wide values, set on a started program and calculated: stresses
// of four figures with their sign, long spans, a thin plate and a pressure on
// the far side, so that the usage factors run to five figures and more.
using Widen = std::function<void(QWidget& window)>;

void WidePanel(QWidget& window) {
  auto& w = static_cast<kiravel::kiravel&>(window);
  kiravel::PanelCase& c = w.state().panel;
  c.sigx1 = -999.9f;
  c.sigx2 = -999.9f;
  c.sigy1 = -99.9f;
  c.sigy3 = -88.8f;
  c.tau1 = -99.9f;
  c.p1 = -0.999f;
  c.t = 2;
  c.l = 2000;
  c.lg = 99999;
  c.lt = 2000;
  c.s1 = 600;
  c.s2 = 600;
  w.RefreshMainForm();
  w.Recalculate();
}

void WideGirder(QWidget& window) {
  auto& w = static_cast<solvane::GirderMainWindow&>(window);
  solvane::GirderCase& c = w.state().girder;
  c.sigx1 = -999.9f;
  c.sigx3 = -999.9f;
  c.sigy1 = -99.9f;
  c.tau1 = -999.9f;
  c.p1 = -0.999f;
  c.t = 2;
  c.l1 = 3000;
  c.l2 = 3000;
  c.lg = 6000;
  c.lpp = 12000;
  c.lt = 3000;
  c.s1 = 600;
  w.RefreshGirderMainForm();
  w.Recalculate();
}

void WidePlate(QWidget& window) {
  auto& w = static_cast<ulmeno::ulmeno&>(window);
  ulmeno::PlateCase& c = w.state().plate;
  c.sigx1 = 99.9f;
  c.sigx2 = -999.9f;
  c.sigy1 = -999.9f;
  c.sigy3 = -20;
  c.tau = -99.9f;
  c.p = 0.999f;
  c.t = 2.5f;
  c.a = 99999;
  c.b = 9999;
  w.RefreshPlateMainForm();
  w.Recalculate();
}

void WideOutstand(QWidget& window) {
  auto& w = static_cast<feskari::feskari&>(window);
  feskari::OutstandCase& c = w.state().plate;
  c.sigx1 = -999.9f;
  c.sigx2 = 99.9f;
  c.t = 2.5f;
  c.b = 9999;
  w.RefreshOutstandMainForm();
  w.Recalculate();
}

struct WideKind {
  ReportKind kind;
  Widen widen;
};

void PrintTo(const WideKind& k, std::ostream* os) { *os << k.kind.name; }

const WideKind kWideKinds[] = {
    {kKinds[0], WidePanel},  {kKinds[1], WidePanel},   {kKinds[2], WidePanel},  {kKinds[3], WidePanel},
    {kKinds[4], WidePanel},  {kKinds[5], WidePanel},   {kKinds[6], WideGirder}, {kKinds[7], WideGirder},
    {kKinds[8], WideGirder}, {kKinds[9], WidePlate},   {kKinds[10], WideOutstand},
};

class WideReportPages : public PrintingTest, public ::testing::WithParamInterface<WideKind> {};

// "-20.0" at the right end of the plate's transverse stress diagram ran into
// "Sigy"; the girder's "< 1.00 (Eq 7.61)" ran past the right frame after a
// usage factor of "59023.62"; the panel's "-0.17  < 1.00 (Eq 7.51)" ended
// 2 mm past the right rule. On every page, with wide values, no word touches
// another and none runs past the right end of the page's rules.
TEST_P(WideReportPages, WordsStayApartAndInsideTheRules) {
  const WideKind& wide = GetParam();
  for (const char separator : {'.', ','}) {
    SCOPED_TRACE(std::string("separator ") + separator);
    const ReportKind printed{wide.kind.name,
                             [&wide](const QString& programFolder, QAction*& item) {
                               std::unique_ptr<QWidget> window = wide.kind.start(programFolder, item);
                               if (window) wide.widen(*window);
                               return window;
                             },
                             wide.kind.sketch};
    const PrintedPage page = Print(printed, separator);
    ASSERT_TRUE(page.failure.isEmpty()) << page.failure.toStdString();
    // The right end of the rules: the longest dark row below the header.
    const QImage& image = page.image;
    int ruleEnd = 0;
    for (int y = image.height() / 8; y < image.height(); ++y) {
      int dark = 0, last = 0;
      for (int x = 0; x < image.width(); ++x) {
        if (Dark(image, x, y)) {
          ++dark;
          last = x;
        }
      }
      if (dark > image.width() / 2) ruleEnd = std::max(ruleEnd, last);
    }
    ASSERT_GT(ruleEnd, image.width() / 2);
    for (size_t i = 0; i < page.words.size(); ++i) {
      const Word& a = page.words[i];
      EXPECT_LE(a.right, ruleEnd + 1) << a.text.toStdString() << " runs past the right rule";
      for (size_t j = i + 1; j < page.words.size(); ++j) {
        const Word& b = page.words[j];
        const double across = std::min(a.right, b.right) - std::max(a.left, b.left);
        const double down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
        // Lines of text may share a sliver of their boxes; words that touch share more.
        const double height = std::min(a.bottom - a.top, b.bottom - b.top);
        EXPECT_FALSE(across > 1 && down > 0.25 * height)
            << a.text.toStdString() << " and " << b.text.toStdString() << " print over each other";
      }
    }
    if (const char* dir = std::getenv("SUITE_SCREENSHOT_DIR")) {
      QFile::copy(folder.filePath("report.pdf"),
                  QString(dir) + "/wide-" + wide.kind.name + (separator == ',' ? "-comma" : "") + ".pdf");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, WideReportPages, ::testing::ValuesIn(kWideKinds),
                         [](const ::testing::TestParamInfo<WideKind>& p) { return std::string(p.param.kind.name); });

// Copies printed to a file: the second job wrote over the first and left one
// page. Every report kind of every program prints its copies as the pages of
// the one file.
TEST_P(ReportPages, CopiesToAFileAreItsPages) {
  const PrintedPage page = Print(GetParam(), '.', 2);
  ASSERT_TRUE(page.failure.isEmpty()) << page.failure.toStdString();
  QProcess info;
  info.start("pdfinfo", {folder.filePath("report.pdf")});
  info.waitForFinished(-1);
  const QString text = QString::fromUtf8(info.readAllStandardOutput());
  EXPECT_TRUE(text.contains(QRegularExpression("Pages:\\s+2\\n"))) << text.toStdString();
  // Each page is the whole report.
  QProcess words;
  words.start("pdftotext", {folder.filePath("report.pdf"), "-"});
  words.waitForFinished(-1);
  // The clock may have moved on between the copies.
  const QString clock = QString::fromUtf8(words.readAllStandardOutput())
                            .replace(QRegularExpression("(Date|Time): [^\\n]*"), "\\1");
  const QStringList pages = clock.split('\f');
  ASSERT_GE(pages.size(), 2);
  EXPECT_EQ(pages[0], pages[1]);
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, ReportPages, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<ReportKind>& p) { return std::string(p.param.name); });

using ActionOfWindow = std::function<QAction*(QWidget& window)>;

// A program's report, its Save and Save As items and the extension of its
// case files.
struct CaseFileKind {
  ReportKind report;
  ActionOfWindow save, saveAs;
  const char* extension;
};

void PrintTo(const CaseFileKind& k, std::ostream* os) { *os << k.report.name; }

// The item may be a member of a window's shared base.
template <typename Window>
ActionOfWindow ActionOf(QAction* Window::*item) {
  return [item](QWidget& window) { return static_cast<Window&>(window).*item; };
}

const CaseFileKind kCaseFileKinds[] = {
    {kKinds[0], ActionOf(&kiravel::kiravel::mnusave), ActionOf(&kiravel::kiravel::mnusaveas), "kirv"},
    {kKinds[6], ActionOf(&solvane::GirderMainWindow::mnusave), ActionOf(&solvane::GirderMainWindow::mnusaveas),
     "solv"},
    {kKinds[9], ActionOf(&ulmeno::ulmeno::mnusave), ActionOf(&ulmeno::ulmeno::mnusaveas), "ulmo"},
    {kKinds[10], ActionOf(&feskari::feskari::mnusave), ActionOf(&feskari::feskari::mnusaveas), "fesk"},
};

class CaseNames : public PrintingTest, public ::testing::WithParamInterface<CaseFileKind> {};

// A project or identification typed with letters that code page 1252 lacks was
// saved and printed with "?" in their place without a word, and the page's
// "File:" line printed the path in lower case with "?" for such letters: a
// file that cannot be found. Save As, Save and Print each tell in one box
// which letters go as "?" (the file's bytes are the code page's, as before);
// the file line names the file as the file system has it.
TEST_P(CaseNames, LettersTheCodePageLacksAreToldAndTheFileLineNamesTheFile) {
  const kiravel::testing::TemporarySettings settings;
  QAction* print = nullptr;
  const std::unique_ptr<QWidget> window = GetParam().report.start(folder.path(), print);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
  using kiravel::testing::TypeAndLeave;
  TypeAndLeave(window->findChild<QLineEdit*>("iproj"), QString::fromUtf8("\u0141\u00F3d\u017A Deck"));
  TypeAndLeave(window->findChild<QLineEdit*>("iident"), QString::fromUtf8("M\u00FCller \u03A9-7 \u0141"));
  const QString lost = QString::fromUtf8("\u0141 \u017A \u03A9");

  const QString caseFolder = QString::fromUtf8("Case \u0141\u00F3d\u017A");
  ASSERT_TRUE(QDir(folder.path()).mkdir(caseFolder));
  const QString path = folder.filePath(caseFolder + QString::fromUtf8("/Deck \u0416 A.") + GetParam().extension);
  const platform::FileDialogHook previous = platform::SetFileDialogHook([&](const platform::FileDialogRequest&) {
    return platform::FileDialogResult{path, 1};
  });
  const QStringList saved{"The file cannot hold these letters of the project or identification; they are saved as "
                          "\"?\": " + lost};
  for (const ActionOfWindow& command : {GetParam().saveAs, GetParam().save}) {
    messages.clear();
    QFile::remove(path);
    command(*window)->trigger();
    EXPECT_EQ(messages.texts(), saved);
    const std::string bytes = platform::ReadFileBytes(platform::ToFileSystemPath(path));
    EXPECT_NE(bytes.find("?\xF3" "d? Deck"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("M\xFCller ?-7 ?"), std::string::npos) << bytes;
  }
  platform::SetFileDialogHook(previous);

  const QString pdf = folder.filePath("report.pdf");
  const shell::PrintDialogHook previousPrint = shell::SetPrintDialogHook([&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return true;
  });
  messages.clear();
  print->trigger();
  shell::SetPrintDialogHook(previousPrint);
  EXPECT_EQ(messages.texts(),
            QStringList{"The page cannot show these letters of the project or identification; they are printed as "
                        "\"?\": " + lost});
  QProcess words;
  words.start("pdftotext", {pdf, "-"});
  words.waitForFinished(-1);
  const QString page = QString::fromUtf8(words.readAllStandardOutput());
  EXPECT_TRUE(page.contains("File: " + path)) << page.toStdString();
  // The page prints the names as the file holds them, as it was told.
  EXPECT_TRUE(page.contains(QString::fromUtf8("?\u00F3d? Deck"))) << page.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, CaseNames, ::testing::ValuesIn(kCaseFileKinds),
                         [](const ::testing::TestParamInfo<CaseFileKind>& p) {
                           return std::string(p.param.report.name);
                         });

}  // namespace
