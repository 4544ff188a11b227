// The launcher window as it stands after loading: caption, size, the place
// of pic1, the header band, the buttons; and what a click asks for.

#include "launcher/launcher_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>
#include <cmath>
#include <memory>

#include "launcher_test_support.h"
#include "platform/qt/window_kit.h"
#include "platform/qt_app.h"

namespace {

using launcher::LauncherWindow;
using launcher_test::CurrentDirectory;
using launcher_test::RecordingStarter;
using platform::TwipsToPixels;

// The place of a control given in twips inside pic1.
QPoint InPic1(const LauncherWindow& w, double left, double top) {
  return w.pic1->contentsRect().topLeft() + QPoint(TwipsToPixels(left), TwipsToPixels(top));
}

// pic1 centred on the window's outer size, lifted by 1.1 times half its inner height.
QPoint CentredPic1(const LauncherWindow& w) {
  const QSize window = w.frameGeometry().size();
  const QSize inner = w.pic1->contentsRect().size();
  return {static_cast<int>(std::lround(window.width() / 2.0 - inner.width() / 2.0)),
          static_cast<int>(std::lround(window.height() / 2.0 - 1.1 * inner.height() / 2.0))};
}

// A launcher whose starts are only recorded, shown as the program shows it.
class LauncherWindowTest : public ::testing::Test {
 protected:
  LauncherWindowTest() { platform_test::EnsureApp(); }

  LauncherWindow& Shown(Qt::WindowState state = Qt::WindowNoState) {
    window_ = std::make_unique<LauncherWindow>(starter.Starter());
    window_->setWindowState(state);
    window_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    return *window_;
  }

  RecordingStarter starter;

 private:
  std::unique_ptr<LauncherWindow> window_;
};

TEST_F(LauncherWindowTest, CaptionFixedSizeAndCentredOnTheScreen) {
  const LauncherWindow& w = Shown();

  EXPECT_EQ(w.objectName(), "Tarvisk_Morrek");
  EXPECT_EQ(w.windowTitle(), " TARVISK DNV-RP_C201");
  // 1024 x 729.6 logical pixels whatever the resolution, and no resizing.
  EXPECT_EQ(w.frameGeometry().size(), QSize(1024, 730));
  EXPECT_EQ(w.minimumSize(), w.maximumSize());
  EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(w.windowIcon().isNull());

  const QRect desktop = w.screen()->availableGeometry();
  const QRect frame = w.frameGeometry();
  // A desktop smaller than the window (the offscreen one's 800 x 600) may
  // keep the window from lying off screen.
  if (desktop.width() >= frame.width() && desktop.height() >= frame.height()) {
    EXPECT_NEAR(frame.center().x(), desktop.center().x(), 1);
    EXPECT_NEAR(frame.center().y(), desktop.center().y(), 1);
  }

  EXPECT_EQ(w.pic1->size(), QSize(TwipsToPixels(9360), TwipsToPixels(8145)));
  EXPECT_EQ(w.pic1->pos(), CentredPic1(w));
  EXPECT_EQ(w.pic1->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
  EXPECT_EQ(w.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
}

// Started maximised, the window keeps the size it is given and pic1 is
// centred on that size.
TEST_F(LauncherWindowTest, StartedMaximisedCentresPic1OnItsRealSize) {
  const LauncherWindow& w = Shown(Qt::WindowMaximized);
  // A window system answers the maximising in its own time.
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.frameGeometry().size() != QSize(1024, 730); }));

  EXPECT_NE(w.minimumSize(), w.maximumSize());
  EXPECT_EQ(w.pic1->pos(), CentredPic1(w));
}

TEST_F(LauncherWindowTest, HeaderLabelsCentredOnPic1AtEveryRepaint) {
  LauncherWindow& w = Shown();

  EXPECT_EQ(w.pic2->geometry(), QRect(InPic1(w, 0, 0), QSize(TwipsToPixels(11070), TwipsToPixels(2430))));
  EXPECT_EQ(w.pic2->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));

  struct LabelCase {
    QLabel* label;
    const char* caption;
    double points;
    double top, width, height;
  };
  const LabelCase cases[] = {
      {w.pr21, "TARVISK DNV-RP-C201, ver 2.2", 27.75, 135, 8145, 720},
      {w.pr22, "Buckling Strength of Plated Structures", 12, 855, 6480, 345},
      {w.pr23, "according to", 12, 1170, 6480, 345},
      {w.pr24, "DNV-RP-C201/OS-C101/102 ", 12, 1575, 7920, 345},
  };
  for (const LabelCase& c : cases) c.label->move(0, c.label->y());  // as if laid out elsewhere
  w.pic2->repaint();

  for (const LabelCase& c : cases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(c.label->text(), c.caption);
    EXPECT_EQ(c.label->font().family(), "Arial");
    EXPECT_TRUE(c.label->font().bold());
    EXPECT_DOUBLE_EQ(c.label->font().pointSizeF(), c.points);
    EXPECT_EQ(c.label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(c.label->palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::Base));
    EXPECT_EQ(c.label->size(), QSize(TwipsToPixels(c.width), TwipsToPixels(c.height)));
    // Centred on pic1's width, not on the wider band's.
    EXPECT_EQ(c.label->pos(), QPoint((w.pic1->width() - c.label->width()) / 2, TwipsToPixels(c.top)));
  }
}

TEST_F(LauncherWindowTest, ButtonsWithTheirCaptionsToolTipsFontsAndPlaces) {
  LauncherWindow& w = Shown();

  struct ButtonCase {
    QToolButton* button;
    const char* caption;
    const char* toolTip;
    double left, top, width, height;
    bool picture;
  };
  const ButtonCase cases[] = {
      {w.cmd_ulmeno_db, "ULMENO - DB", " Batch version 1-1000 plates ", 1665, 2835, 2500, 1700, true},
      {w.Command4, "FESKARI ", "", 5220, 2835, 2500, 1700, true},
      {w.cmd_kiravel_db, "KIRAVEL - DB ", " Batch version 1-1000 stiffeners ", 1620, 5040, 2500, 1700, true},
      {w.cmd_solvane_db, "SOLVANE - DB ", " Batch version 1-1000 girder ", 5220, 5040, 2500, 1700, true},
      {w.Command9, "Exit", "", 3240, 7155, 2625, 495, false},
  };
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(c.button->text(), c.caption);
    EXPECT_EQ(c.button->toolTip(), c.toolTip);
    EXPECT_EQ(c.button->font().family(), "Arial");
    EXPECT_FALSE(c.button->font().bold());
    EXPECT_DOUBLE_EQ(c.button->font().pointSizeF(), 15.75);
    EXPECT_EQ(c.button->geometry(), QRect(InPic1(w, c.left, c.top), QSize(TwipsToPixels(c.width), TwipsToPixels(c.height))));
    EXPECT_TRUE(c.button->isVisible());
    EXPECT_EQ(!c.button->icon().isNull(), c.picture);
    if (c.picture) {
      EXPECT_EQ(c.button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    }
  }

  // The database buttons sit where the plain ones were; those stay hidden.
  const std::pair<QToolButton*, QPushButton*> pairs[] = {
      {w.cmd_ulmeno_db, w.cmd_ulmeno}, {w.cmd_kiravel_db, w.cmd_kiravel}, {w.cmd_solvane_db, w.cmd_solvane}};
  for (const auto& [database, plain] : pairs) {
    SCOPED_TRACE(plain->text().toStdString());
    EXPECT_EQ(database->pos(), plain->pos());
    EXPECT_TRUE(plain->isHidden());
  }
  EXPECT_EQ(w.cmd_ulmeno->text(), "ULMENO");
  EXPECT_EQ(w.cmd_kiravel->text(), "KIRAVEL");
  EXPECT_EQ(w.cmd_solvane->text(), "SOLVANE");
}

// What the window shows: pic1 and "Exit" inside the window, the header text
// and the button pictures drawn. With SUITE_SCREENSHOT_DIR set, the window is
// also saved there as launcher.png for a look.
TEST_F(LauncherWindowTest, EverythingShowsInsideTheWindow) {
  LauncherWindow& w = Shown();

  EXPECT_TRUE(w.rect().contains(w.pic1->geometry()));
  EXPECT_TRUE(w.pic1->contentsRect().contains(w.Command9->geometry()));
  for (QToolButton* button : {w.cmd_ulmeno_db, w.Command4, w.cmd_kiravel_db, w.cmd_solvane_db}) {
    EXPECT_TRUE(w.pic1->contentsRect().contains(button->geometry())) << button->objectName().toStdString();
  }

  const QImage image = w.grab().toImage();
  if (!qEnvironmentVariableIsEmpty("SUITE_SCREENSHOT_DIR")) {
    image.save(qEnvironmentVariable("SUITE_SCREENSHOT_DIR") + "/launcher.png");
  }
  const qreal ratio = image.devicePixelRatio();
  const auto count = [&](const QWidget* widget, const std::function<bool(QColor)>& match) {
    const QRect area(widget->mapTo(&w, QPoint(0, 0)) * ratio, widget->size() * ratio);
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) n += match(image.pixelColor(x, y)) ? 1 : 0;
    }
    return n;
  };
  const QColor text = w.pr21->palette().color(QPalette::WindowText);
  EXPECT_GT(count(w.pr21, [&](QColor c) { return c == text; }), 200);
  for (QToolButton* button : {w.cmd_ulmeno_db, w.Command4, w.cmd_kiravel_db, w.cmd_solvane_db}) {
    EXPECT_GT(count(button, [](QColor c) { return c.lightness() < 90; }), 300) << button->objectName().toStdString();
  }
}

// Each start button asks for its executable in the launcher's own folder,
// whatever the current directory (a desktop's menu starts it in the user's
// home); a second click, a second start.
TEST_F(LauncherWindowTest, StartButtonsAskForTheirProgramsInTheLaunchersOwnFolder) {
  QTemporaryDir elsewhere;
  const CurrentDirectory current(elsewhere.path());
  LauncherWindow& w = Shown();

  QTest::mouseClick(w.cmd_ulmeno_db, Qt::LeftButton);
  QTest::mouseClick(w.Command4, Qt::LeftButton);
  QTest::mouseClick(w.cmd_kiravel_db, Qt::LeftButton);
  QTest::mouseClick(w.cmd_solvane_db, Qt::LeftButton);
  QTest::mouseClick(w.cmd_solvane_db, Qt::LeftButton);

  // The test program stands for the launcher: its folder is the launcher's.
  const QString own = QDir(QCoreApplication::applicationDirPath()).canonicalPath();
  const QStringList expected = {own + "/ulmeno-db", own + "/feskari-db", own + "/kiravel-db", own + "/solvane-db",
                                own + "/solvane-db"};
  QStringList asked;
  for (const QString& path : starter.paths) asked << QFileInfo(path).dir().canonicalPath() + "/" + QFileInfo(path).fileName();
  EXPECT_EQ(asked, expected);
  for (const QString& path : starter.paths) EXPECT_TRUE(QFileInfo(path).isAbsolute()) << path.toStdString();
  EXPECT_TRUE(w.isVisible());
}

// A program that is missing or not executable: nothing is shown, nothing
// changes, the launcher stays.
TEST_F(LauncherWindowTest, ProgramThatCannotStartIsIgnored) {
  QTemporaryDir folder;
  QFile notExecutable(folder.filePath("feskari-db"));
  ASSERT_TRUE(notExecutable.open(QIODevice::WriteOnly));
  notExecutable.write("#!/bin/sh\n");
  notExecutable.close();
  const CurrentDirectory current(folder.path());

  LauncherWindow w(launcher::StartDetached, folder.path());  // the real start
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const QRect before = w.geometry();
  const auto windowsBefore = QApplication::topLevelWidgets().size();

  for (QToolButton* button : {w.cmd_ulmeno_db, w.Command4, w.cmd_kiravel_db, w.cmd_solvane_db}) {
    QTest::mouseClick(button, Qt::LeftButton);
  }
  QTest::qWait(50);

  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.geometry(), before);
  EXPECT_EQ(w.windowTitle(), " TARVISK DNV-RP_C201");
  EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(QDir::currentPath(), folder.path());
}

TEST_F(LauncherWindowTest, ExitAndTheCloseBoxEndTheLauncher) {
  LauncherWindow& exited = Shown();
  QTest::mouseClick(exited.Command9, Qt::LeftButton);
  EXPECT_FALSE(exited.isVisible());

  LauncherWindow& closed = Shown();
  EXPECT_TRUE(closed.close());
  EXPECT_FALSE(closed.isVisible());
  EXPECT_TRUE(starter.paths.isEmpty());
}

}  // namespace
