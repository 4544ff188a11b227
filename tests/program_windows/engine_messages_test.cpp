// A message of the engine that a value typed raises comes up over a window
// that already lists the new case, in the panel and the girder program. E
// 999.9 in the girder program showed "Error in calculation" over the former
// case's usage factors in green ("0.68 < 1.00"); the panel's warning on Eq
// 7.16 came with the list half filled. The same in a profile dialog: the
// message came over the properties of the dimensions before the one typed.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "kiravel/app/stiffener_host.h"
#include "program_windows.h"
#include "section/qt/stiffener_dialog.h"
#include "shell_qt/no_check_made_case.h"
#include "solvane/app/girder_dialogs.h"
#include "solvane/app/girder_main_window.h"

namespace program_windows {
namespace {

struct MessageCase {
  const CheckProgram* program;
  const char* view;  // the check-mode option
  const char* box;
  const char* typed;
  // The engine's message, also the condition at the head of the list.
  std::string message;
};

void PrintTo(const MessageCase& c, std::ostream* out) { *out << c.program->name << " " << c.view; }

const MessageCase kCases[] = {
    {&kGirder, "optbuckling", "ie", "999.9", "Error in calculation"},
    {&kPanel, "Option1", "it", "0.1", "Error: Cy neg root for plate: 2 , ref eq 7.16. Decrease Sigy-stress. "},
};

// A row as the list shows it, with its colours.
std::string Shown(const shell::testing::ListedRow& row) {
  return row.control + " | " + row.ratio + " | " + row.controlColour.name().toStdString() + " " +
         row.ratioColour.name().toStdString();
}

std::vector<std::string> ListShown(const QWidget* window) {
  std::vector<std::string> rows;
  for (const auto& row : shell::testing::ListedRows(*Named<QTreeWidget>(window, "ListView1"))) rows.push_back(Shown(row));
  return rows;
}

bool ShowsAPass(const QWidget* window) {
  const QColor green = QColor::fromRgb(static_cast<QRgb>(shell::ResultColourRgb(shell::Green)));
  for (const auto& row : shell::testing::ListedRows(*Named<QTreeWidget>(window, "ListView1"))) {
    if (!row.ratio.empty() && row.ratioColour == green) return true;
  }
  return false;
}

// Types text into box, replacing its text, and leaves it by key.
void TypeAndLeave(QLineEdit* box, const char* text, Qt::Key key) {
  box->setFocus(Qt::TabFocusReason);
  box->selectAll();
  QTest::keyClicks(box, text);
  QTest::keyClick(box, key);
  QCoreApplication::processEvents();
}

class EngineMessage : public testing::TestWithParam<MessageCase>, public ProgramWindowsTest {
 protected:
  // The program started, in the case's view.
  std::unique_ptr<QMainWindow> Start() {
    std::unique_ptr<QMainWindow> window = GetParam().program->start(folder.path());
    if (window == nullptr || !kiravel::testing::ActivateWindow(window.get())) return nullptr;
    Named<QRadioButton>(window.get(), GetParam().view)->click();
    return window;
  }
};

TEST_P(EngineMessage, ComesOverTheListOfTheNewCase) {
  const MessageCase& c = GetParam();
  const std::unique_ptr<QMainWindow> window = Start();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(ShowsAPass(window.get())) << "the case before passes";

  struct Box {
    std::string text;
    std::vector<std::string> listed;
  };
  std::vector<Box> boxes;
  const platform::MessageInterceptor log = platform::SetMessageInterceptor([&](const QString& text, platform::MessageStyle) {
    boxes.push_back({text.toStdString(), ListShown(window.get())});
  });
  TypeAndLeave(Named<QLineEdit>(window.get(), c.box), c.typed, Qt::Key_Return);
  platform::SetMessageInterceptor(log);

  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, c.message);
  const auto rows = shell::testing::ListedRows(*Named<QTreeWidget>(window.get(), "ListView1"));
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0].control, c.message) << "the condition at the head";
  EXPECT_EQ(rows[0].controlColour, shell::testing::ResultRed());
  EXPECT_FALSE(ShowsAPass(window.get()));
  const std::vector<std::string> listed = ListShown(window.get());
  EXPECT_EQ(boxes[0].listed, listed) << "the list behind the box is the new case's, whole";
}

// The built-up T dialog of the member the program checks, over its main window.
section::StiffenerDialog* OpenBuiltUpT(const CheckProgram& program, QMainWindow& window) {
  QWidget* dialog = nullptr;
  if (&program == &kPanel) {
    dialog = static_cast<kiravel::kiravel&>(window).stiffenerHost().dialogs().Show(section::TBuiltUp);
  } else {
    auto& girder = static_cast<solvane::GirderMainWindow&>(window);
    dialog = solvane::ShowGirderProfileDialog(&window, girder.state(), section::TBuiltUp);
  }
  return qobject_cast<section::StiffenerDialog*>(dialog);
}

// Over a case whose calculation raises a message, a dimension typed in a
// dialog brings the message once, over the dialog showing the properties of
// the dimension typed.
TEST_P(EngineMessage, ComesOverTheDialogShowingTheValueTyped) {
  const MessageCase& c = GetParam();
  const std::unique_ptr<QMainWindow> window = Start();
  ASSERT_NE(window, nullptr);
  const platform::MessageInterceptor before =
      platform::SetMessageInterceptor([](const QString&, platform::MessageStyle) {});
  TypeAndLeave(Named<QLineEdit>(window.get(), c.box), c.typed, Qt::Key_Return);
  section::StiffenerDialog* dialog = OpenBuiltUpT(*c.program, *window);
  ASSERT_NE(dialog, nullptr);
  QCoreApplication::processEvents();
  const std::string areaBefore = dialog->sta->text().toStdString();

  std::vector<std::pair<std::string, std::string>> boxes;  // the text and the area shown behind it
  platform::SetMessageInterceptor([&](const QString& text, platform::MessageStyle) {
    boxes.emplace_back(text.toStdString(), dialog->sta->text().toStdString());
  });
  TypeAndLeave(dialog->istb, "250", Qt::Key_Tab);
  platform::SetMessageInterceptor(before);

  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].first, c.message);
  const std::string area = dialog->sta->text().toStdString();
  EXPECT_NE(area, areaBefore) << "B 250 gives another area";
  EXPECT_EQ(boxes[0].second, area) << "the area behind the box is that of B 250";
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, EngineMessage, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<MessageCase>& p) { return p.param.program->name; });

}  // namespace
}  // namespace program_windows
