// The Help menu of the panel and the girder program, built from each
// program's texts: the about window's word, subject and version, the help
// folder named after the product word, and the two manuals of the program
// folder's "Documentation", each reported when it is missing.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QStringList>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "program_windows.h"
#include "shell/qt/about_window.h"
#include "shell/qt/stiffener_side_windows.h"

namespace program_windows {
namespace {

struct HelpCase {
  const CheckProgram* program;
  shell::ProgramTexts texts;
  const char* aboutCaption;
  const char* helpFolder;
  std::function<shell::HelpMenu(QMainWindow&)> menu;
};

void PrintTo(const HelpCase& c, std::ostream* out) { *out << c.program->name; }

std::string CaseName(const testing::TestParamInfo<HelpCase>& c) { return c.param.program->name; }

template <typename Window>
shell::HelpMenu MenuOf(QMainWindow& window) {
  auto& w = static_cast<Window&>(window);
  return {w.mnuabout, w.mnuhelpcont, w.mnuhelpsearch, w.mnuTheory, w.mnuDatabaseDoc};
}

const HelpCase kCases[] = {
    {&kPanel,
     {"Kiravel", "Plate/Stiff check based on DNV-RP-C201/OS-C101/OS-C201", "Version 2.2"},
     "About K I R A V E L ",
     "kiravel-help",
     MenuOf<kiravel::kiravel>},
    {&kGirder,
     {"Solvane", "Girder check based on DNV-RP-C201", "Version 2.2.1"},
     "About S O L V A N E ",
     "solvane-help",
     MenuOf<solvane::GirderMainWindow>},
};

class HelpMenu : public testing::TestWithParam<HelpCase>, public ProgramWindowsTest {};

TEST_P(HelpMenu, NamesTheProgramsOwnAboutHelpAndManuals) {
  const HelpCase& c = GetParam();
  const std::unique_ptr<QMainWindow> window = c.program->start(folder.path());
  ASSERT_NE(window, nullptr);
  messages.clear();
  const shell::HelpMenu menu = c.menu(*window);

  // The manuals and the help's contents page, none of them in the folder.
  menu.theory->trigger();
  menu.database->trigger();
  menu.contents->trigger();
  const QString documentation = folder.path() + "/Documentation/" + c.texts.productWord;
  EXPECT_EQ(messages.texts(), QStringList({"can't find file - " + documentation + " Theory Manual.pdf",
                                           "can't find file - " + documentation + " Database File.pdf",
                                           "can't find file - " + folder.path() + "/" + c.helpFolder +
                                               "/index.html"}));
  EXPECT_EQ(shell::ProgramHelp(c.texts.productWord, folder.path()).title, c.texts.productWord + " Help");

  menu.about->trigger();
  auto* about = window->findChild<shell::AboutWindow*>();
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->windowTitle(), c.aboutCaption);
  EXPECT_EQ(about->ab2->text(), c.texts.subject);
  EXPECT_EQ(about->ab3->text(), c.texts.version);
  about->close();
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, HelpMenu, testing::ValuesIn(kCases), CaseName);

}  // namespace
}  // namespace program_windows
