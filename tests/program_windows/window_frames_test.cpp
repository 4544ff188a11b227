// The frames of the programs' main windows, of the database window and of the
// girder's bracket guideline window: a fixed single border with the close
// box, a minimise box only where the window has one and never a maximise box;
// the panel program's window alone keeps a sizable border with both boxes. A
// window owned by another opens centred on it, whole on the screen. The
// bracket window was a sizable window of its own kind, with both boxes, that
// the window system placed at the screen's top-left.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "feskari/app/main_window.h"
#include "launcher/launcher_window.h"
#include "program_windows.h"
#include "shell/qt/database_window.h"
#include "ulmeno/app/main_window.h"

namespace program_windows {
namespace {

enum class Border { Fixed, Sizable };

struct FrameCase {
  const char* name;
  // Starts the program; framed is the window whose frame is checked.
  std::function<std::unique_ptr<QWidget>(const QString& folder, QWidget*& framed)> start;
  Border border;
  bool minimise;
  bool centredOnOwner = false;  // a side window: on its owner's centre
};

void PrintTo(const FrameCase& c, std::ostream* out) { *out << c.name; }

// The main window of a program, itself the window checked.
template <typename Start>
auto MainWindow(Start start) {
  return [start](const QString& folder, QWidget*& framed) {
    std::unique_ptr<QWidget> window(start(folder).release());
    framed = window.get();
    return window;
  };
}

// The database window that a program's Database menu opens.
template <typename Start>
auto DatabaseOf(Start start) {
  return [start](const QString& folder, QWidget*& framed) {
    auto window = start(folder);
    window->mnuDatabase->trigger();
    framed = window->template findChild<shell::DatabaseWindow*>();
    return std::unique_ptr<QWidget>(window.release());
  };
}

// The bracket guideline window that the girder window's picture button opens.
auto BracketWindow() {
  return [](const QString& folder, QWidget*& framed) {
    auto window = std::make_unique<solvane::GirderMainWindow>(folder);
    EXPECT_TRUE(kiravel::testing::ActivateWindow(window.get()));  // framed and fitted
    window->bracket_pic->click();
    framed = window->findChild<QWidget*>("Bracket");
    return std::unique_ptr<QWidget>(window.release());
  };
}

const FrameCase kFrames[] = {
    {"panel", MainWindow([](const QString& f) { return kiravel::StartPanelProgram(f); }), Border::Sizable, true},
    {"girder", MainWindow([](const QString& f) { return solvane::StartGirderProgram(f); }),
     Border::Fixed, false},
    {"plate", MainWindow([](const QString& f) { return ulmeno::StartPlateProgram(f); }), Border::Fixed, false},
    {"outstand", MainWindow([](const QString& f) { return feskari::StartOutstandProgram(f); }), Border::Fixed, true},
    {"launcher", MainWindow([](const QString&) { return std::make_unique<launcher::LauncherWindow>(); }),
     Border::Fixed, true},
    {"panel_database", DatabaseOf([](const QString& f) { return kiravel::StartPanelProgram(f); }), Border::Fixed,
     false},
    {"girder_database", DatabaseOf([](const QString& f) { return solvane::StartGirderProgram(f); }),
     Border::Fixed, false},
    {"plate_database", DatabaseOf([](const QString& f) { return ulmeno::StartPlateProgram(f); }), Border::Fixed,
     false},
    {"girder_bracket", BracketWindow(), Border::Fixed, false, true},
};

class WindowFrame : public testing::TestWithParam<FrameCase>, public ProgramWindowsTest {};

TEST_P(WindowFrame, BoxesAndBorderAsTheWindowHasThem) {
  const FrameCase& c = GetParam();
  QWidget* framed = nullptr;
  const std::unique_ptr<QWidget> program = c.start(folder.path(), framed);
  ASSERT_NE(framed, nullptr);
  framed->show();
  QCoreApplication::processEvents();
  const Qt::WindowFlags flags = framed->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  if (c.border == Border::Sizable) {
    // No customisation: the window system gives the window all its boxes.
    EXPECT_FALSE(flags & Qt::CustomizeWindowHint);
    EXPECT_NE(framed->minimumSize(), framed->maximumSize());
  } else {
    // Only the boxes asked for; a fixed size leaves nothing to maximise.
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(static_cast<bool>(flags & Qt::WindowMinimizeButtonHint), c.minimise);
    EXPECT_EQ(framed->minimumSize(), framed->maximumSize());
    EXPECT_EQ(framed->size(), framed->minimumSize());
  }
  if (c.centredOnOwner) {
    const QRect frame = framed->frameGeometry();
    const QRect owner = framed->parentWidget()->window()->frameGeometry();
    const QRect screen = framed->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(frame)) << "whole on the screen";
    // The offscreen screen is narrower than the girder window: the window
    // keeps the owner's centre along each side where the screen lets it.
    if (owner.left() >= screen.left() && owner.right() <= screen.right()) {
      EXPECT_LE(std::abs(frame.center().x() - owner.center().x()), 1);
    }
    if (owner.top() >= screen.top() && owner.bottom() <= screen.bottom()) {
      EXPECT_LE(std::abs(frame.center().y() - owner.center().y()), 1);
    }
  }
}

// The warning " H >= 5 " came in a box so narrow that its frame shortened
// the title to "...". Every box of every program is at least as wide as its
// title in the title bar's bold font, with room on either side for an icon
// and three buttons as wide as the bar is high.
TEST_P(WindowFrame, ShortMessageShowsItsTitleWhole) {
  const FrameCase& c = GetParam();
  QWidget* framed = nullptr;
  const std::unique_ptr<QWidget> program = c.start(folder.path(), framed);
  ASSERT_NE(framed, nullptr);
  for (const char* text : {" H >= 5 ", " a >= 0 ", ""}) {
    for (const platform::MessageStyle style : {platform::MessageStyle::Exclamation, platform::MessageStyle::Plain}) {
      const std::unique_ptr<QMessageBox> box = platform::MakeMessageBox(framed, text, style);
      box->show();
      QString title = box->windowTitle();
      if (title.isEmpty()) title = QGuiApplication::applicationDisplayName();
      ASSERT_FALSE(title.isEmpty());
      QFont font = QApplication::font("QMdiSubWindowTitleBar");
      font.setBold(true);
      const int bar = box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box.get());
      EXPECT_GE(box->width(), QFontMetrics(font).horizontalAdvance(title) + 8 * bar)
          << "'" << text << "' under the title " << title.toStdString();
      box->hide();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, WindowFrame, testing::ValuesIn(kFrames),
                         [](const testing::TestParamInfo<FrameCase>& frame) { return std::string(frame.param.name); });

}  // namespace
}  // namespace program_windows
