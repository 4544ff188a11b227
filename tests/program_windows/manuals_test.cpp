// The manuals of each program as the build made them, opened from the
// program's Help menu: the title page names the program and the version that
// its About window shows, and the PDF names the program as its creator.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "feskari/app/main_window.h"
#include "program_windows.h"
#include "shell/qt/about_window.h"
#include "shell/qt/shell_open.h"
#include "ulmeno/app/main_window.h"

namespace program_windows {
namespace {

struct ManualCase {
  const char* program;
  const char* word;  // the product word the manual must name, as the window captions do
  std::function<std::unique_ptr<QMainWindow>(const QString& folder)> start;
  // The About item and the manual items of the Help menu.
  std::function<QAction*(QMainWindow&)> about;
  std::function<std::vector<QAction*>(QMainWindow&)> manuals;
};

void PrintTo(const ManualCase& c, std::ostream* out) { *out << c.program; }

template <typename Window>
Window& As(QMainWindow& w) {
  return static_cast<Window&>(w);
}

const ManualCase kManuals[] = {
    {"panel", "Kiravel", kPanel.start, [](QMainWindow& w) { return As<kiravel::kiravel>(w).mnuabout; },
     [](QMainWindow& w) {
       return std::vector<QAction*>{As<kiravel::kiravel>(w).mnuTheory, As<kiravel::kiravel>(w).mnuDatabaseDoc};
     }},
    {"girder", "Solvane", kGirder.start,
     [](QMainWindow& w) { return As<solvane::GirderMainWindow>(w).mnuabout; },
     [](QMainWindow& w) {
       auto& g = As<solvane::GirderMainWindow>(w);
       return std::vector<QAction*>{g.mnuTheory, g.mnuDatabaseDoc};
     }},
    {"plate", "Ulmeno",
     [](const QString& folder) { return std::unique_ptr<QMainWindow>(ulmeno::StartPlateProgram(folder)); },
     [](QMainWindow& w) { return As<ulmeno::ulmeno>(w).mnuabout; },
     [](QMainWindow& w) {
       return std::vector<QAction*>{As<ulmeno::ulmeno>(w).mnuTheory, As<ulmeno::ulmeno>(w).mnuDatabaseDoc};
     }},
    {"outstand", "Feskari",
     [](const QString& folder) { return std::unique_ptr<QMainWindow>(feskari::StartOutstandProgram(folder)); },
     [](QMainWindow& w) { return As<feskari::feskari>(w).mnuabout; },
     [](QMainWindow& w) { return std::vector<QAction*>{As<feskari::feskari>(w).mnuTheory}; }},
};

QString Output(const QString& program, const QStringList& arguments) {
  QProcess p;
  p.start(program, arguments);
  p.waitForFinished(-1);
  return QString::fromUtf8(p.readAllStandardOutput());
}

class Manuals : public testing::TestWithParam<ManualCase>, public ProgramWindowsTest {
 protected:
  Manuals() {
    // The built manuals in the program folder the test starts from.
    const QDir built(QString(SUITE_BIN_DIR) + "/Documentation");
    QDir(folder.path()).mkpath("Documentation");
    for (const QString& name : built.entryList({"*.pdf"}, QDir::Files)) {
      QFile::copy(built.filePath(name), folder.path() + "/Documentation/" + name);
    }
  }
};

// "ULMENO Theory Manual.pdf", "ULMENO Database File.pdf" and "FESKARI
// Theory Manual.pdf" said "Kiravel, version 2.2" on their title page and as
// their creator.
TEST_P(Manuals, TitlePageNamesTheProgramAndTheVersionItsAboutShows) {
  const ManualCase& c = GetParam();
  const std::unique_ptr<QMainWindow> window = c.start(folder.path());
  ASSERT_NE(window, nullptr);
  messages.clear();

  c.about(*window)->trigger();
  auto* about = window->findChild<shell::AboutWindow*>();
  ASSERT_NE(about, nullptr);
  const QString version = about->ab3->text();  // "Version 2.2"
  const QString spaced = about->ab1->text();   // "K I R A V E L "
  about->close();
  ASSERT_EQ(spaced, shell::SpacedProductWord(c.word)) << "the About names another program";

  std::vector<QString> opened;
  const shell::ShellOpenHook previous = shell::SetShellOpenHook([&opened](const QUrl& url) {
    opened.push_back(url.toLocalFile());
    return true;
  });
  const std::vector<QAction*> items = c.manuals(*window);
  for (QAction* item : items) item->trigger();
  shell::SetShellOpenHook(previous);
  EXPECT_TRUE(messages.entries().empty()) << messages.texts().join('|').toStdString();
  ASSERT_EQ(opened.size(), items.size());

  // "version 2.2" and not "version 2.2.1": the number ends where the About's does.
  const QRegularExpression named(QRegularExpression::escape(QString(c.word) + ", " + version.toLower()) + "(?![.0-9])");
  for (const QString& pdf : opened) {
    SCOPED_TRACE(pdf.toStdString());
    const QString titlePage = Output("pdftotext", {"-f", "1", "-l", "1", pdf, "-"});
    EXPECT_TRUE(titlePage.contains(named)) << titlePage.toStdString();
    for (const ManualCase& other : kManuals) {
      if (other.word != c.word) {
        EXPECT_FALSE(titlePage.contains(other.word, Qt::CaseInsensitive)) << other.word;
      }
    }
    const QString info = Output("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Creator:\\s+" + QString(c.word) + "\\n"))) << info.toStdString();
  }
}

// On a desktop with no program for PDF files, Help > Theory Manual said "There
// was an error when trying to open a default browser": it names what is
// missing, and the manual that was to be opened.
TEST_P(Manuals, ADesktopWithoutAProgramForPdfFilesIsToldSo) {
  const ManualCase& c = GetParam();
  const std::unique_ptr<QMainWindow> window = c.start(folder.path());
  ASSERT_NE(window, nullptr);
  messages.clear();
  QStringList expected;
  const shell::ShellOpenHook previous = shell::SetShellOpenHook([&expected](const QUrl& url) {
    expected << " There was an error when trying to open a program for PDF files \n" + url.toLocalFile();
    return false;
  });
  const std::vector<QAction*> items = c.manuals(*window);
  for (QAction* item : items) item->trigger();
  shell::SetShellOpenHook(previous);
  ASSERT_EQ(expected.size(), static_cast<qsizetype>(items.size()));
  EXPECT_EQ(messages.texts(), expected);
  for (const auto& entry : messages.entries()) EXPECT_EQ(entry.style, platform::MessageStyle::Exclamation);
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, Manuals, testing::ValuesIn(kManuals),
                         [](const testing::TestParamInfo<ManualCase>& p) { return std::string(p.param.program); });

}  // namespace
}  // namespace program_windows
