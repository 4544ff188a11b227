#include "platform/qt/window_kit.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <memory>

#include "platform/qt/message_box.h"
#include "qt_app.h"

namespace {

TEST(WindowKit, TwipsAndStartSize) {
  struct TwipsCase {
    double twips;
    int pixels;
  };
  for (const TwipsCase& c : {TwipsCase{0, 0}, TwipsCase{15, 1}, TwipsCase{1440, 96}, TwipsCase{7, 0},
                             TwipsCase{8, 1}, TwipsCase{4815, 321}, TwipsCase{-30, -2}}) {
    SCOPED_TRACE(c.twips);
    EXPECT_EQ(platform::TwipsToPixels(c.twips), c.pixels);
  }
  EXPECT_EQ(platform::StartWindowSize(96), QSizeF(1024, 729.6));
  EXPECT_EQ(platform::StartWindowSize(120), QSizeF(1280, 912));
  EXPECT_EQ(platform::StartWindowSize(144), QSizeF(1536, 1094.4));
}

TEST(WindowKit, ScreenDpiIsTheScreensLogicalDpi) {
  platform_test::EnsureApp();
  QWidget window;
  window.show();
  const double expected = window.screen()->logicalDotsPerInchX();
  EXPECT_GT(expected, 0.0);
  EXPECT_EQ(platform::ScreenDpi(&window), expected);
  EXPECT_EQ(platform::ScreenDpi(nullptr), QGuiApplication::primaryScreen()->logicalDotsPerInchX());
}

// Two real top-level windows of the program and stand-ins for a message box.
class Activation : public ::testing::Test {
 protected:
  void SetUp() override {
    platform_test::EnsureApp();
    main_ = std::make_unique<QWidget>();
    main_->setWindowTitle(QStringLiteral("main"));
    watcher_ = new platform::ActivationWatcher(main_.get(), [this] { ++activations_; });
  }

  // Makes a window the active one and lets the focus change arrive.
  static void Activate(QWidget* window) {
    if (!window->isVisible()) window->show();
    window->activateWindow();
    for (int i = 0; i < 20 && QGuiApplication::focusWindow() != window->windowHandle(); ++i) {
      QCoreApplication::processEvents();
    }
    ASSERT_EQ(QGuiApplication::focusWindow(), window->windowHandle());
  }

  std::unique_ptr<QWidget> main_;
  platform::ActivationWatcher* watcher_ = nullptr;
  int activations_ = 0;
};

TEST_F(Activation, FirstShowAndReturnsFromOwnWindows) {
  Activate(main_.get());
  EXPECT_EQ(activations_, 1);

  QDialog dialog(main_.get());  // a modeless dialog owned by the main window
  Activate(&dialog);
  EXPECT_EQ(activations_, 1);
  Activate(main_.get());
  EXPECT_EQ(activations_, 2);

  QWidget child;  // another top-level window of the program, without an owner
  Activate(&child);
  Activate(&dialog);
  Activate(main_.get());
  EXPECT_EQ(activations_, 3);

  Activate(main_.get());  // already active: nothing
  EXPECT_EQ(activations_, 3);
}

TEST_F(Activation, NoActivationComingBackFromAMessageBox) {
  Activate(main_.get());
  ASSERT_EQ(activations_, 1);

  QMessageBox box(QMessageBox::Warning, QString(), QStringLiteral("warning"), QMessageBox::Ok, main_.get());
  box.setModal(false);
  Activate(&box);
  box.hide();
  Activate(main_.get());
  EXPECT_EQ(activations_, 1);

  QDialog marked(main_.get());  // a box of our own, marked as ShowMessage marks its boxes
  platform::MarkAsMessageBox(&marked);
  Activate(&marked);
  marked.hide();
  Activate(main_.get());
  EXPECT_EQ(activations_, 1);

  // From a modeless dialog that itself showed a message box, the return counts.
  QDialog dialog(main_.get());
  Activate(&dialog);
  Activate(&box);
  box.hide();
  Activate(&dialog);
  Activate(main_.get());
  EXPECT_EQ(activations_, 2);
}

TEST_F(Activation, FirstShowAfterAStartUpMessageStillCounts) {
  QDialog marked;
  platform::MarkAsMessageBox(&marked);
  Activate(&marked);
  marked.hide();
  Activate(main_.get());
  EXPECT_EQ(activations_, 1);
}

TEST_F(Activation, PopupsDoNotCount) {
  Activate(main_.get());
  QMenu menu(main_.get());
  menu.addAction(QStringLiteral("&L-table"));
  menu.popup(QPoint(10, 10));
  QCoreApplication::processEvents();
  ASSERT_NE(menu.windowHandle(), nullptr);
  watcher_->FocusWindowChanged(menu.windowHandle());  // as a platform that focuses popups reports it
  menu.close();
  watcher_->FocusWindowChanged(main_->windowHandle());
  EXPECT_EQ(activations_, 1);
}

// Switching applications is reported by the platform as a focus change to no
// window and back; the offscreen platform has no other application, so the
// test hands the watcher those notifications directly.
TEST_F(Activation, NoActivationComingBackFromAnotherApplication) {
  Activate(main_.get());
  watcher_->FocusWindowChanged(nullptr);
  watcher_->FocusWindowChanged(main_->windowHandle());
  EXPECT_EQ(activations_, 1);

  // Left from a dialog, back to the main window: the program's active window changed.
  QDialog dialog(main_.get());
  Activate(&dialog);
  watcher_->FocusWindowChanged(nullptr);
  Activate(main_.get());
  EXPECT_EQ(activations_, 2);
}

TEST(ControlsFromCode, OptionButtonsClickOnlyWhenTheyBecomeChosen) {
  platform_test::EnsureApp();
  QWidget frame;
  auto* lrfd = new QRadioButton(QStringLiteral("LRFD"), &frame);
  auto* wsd = new QRadioButton(QStringLiteral("WSD"), &frame);
  int lrfdClicks = 0;
  int wsdClicks = 0;
  bool checkedInHandler = false;
  QObject::connect(lrfd, &QRadioButton::clicked, [&] { ++lrfdClicks; });
  QObject::connect(wsd, &QRadioButton::clicked, [&] {
    ++wsdClicks;
    checkedInHandler = wsd->isChecked() && !lrfd->isChecked();
  });

  platform::SetOptionValue(wsd, true);
  EXPECT_EQ(wsdClicks, 1);
  EXPECT_TRUE(checkedInHandler);  // the handler sees the new state
  platform::SetOptionValue(wsd, true);
  EXPECT_EQ(wsdClicks, 1);
  platform::SetOptionValue(lrfd, false);  // already false
  platform::SetOptionValue(lrfd, true);
  EXPECT_EQ(lrfdClicks, 1);
  EXPECT_FALSE(wsd->isChecked());
  EXPECT_EQ(wsdClicks, 1);  // the button that lost its mark runs nothing

  platform::SetOptionValue(lrfd, false);  // cleared, nothing runs, none chosen
  EXPECT_FALSE(lrfd->isChecked());
  EXPECT_FALSE(wsd->isChecked());
  EXPECT_EQ(lrfdClicks, 1);
  EXPECT_TRUE(lrfd->autoExclusive());  // the set stays exclusive afterwards
  platform::SetOptionValue(wsd, true);
  platform::SetOptionValue(lrfd, true);
  EXPECT_FALSE(wsd->isChecked());

  wsd->setEnabled(false);  // a disabled button set from code still runs its handling
  platform::SetOptionValue(wsd, true);
  EXPECT_EQ(wsdClicks, 3);
}

TEST(ControlsFromCode, OptionButtonsInAGroup) {
  platform_test::EnsureApp();
  QWidget frame;
  QButtonGroup group;
  auto* clamped = new QRadioButton(QStringLiteral("clamped"), &frame);
  auto* simple = new QRadioButton(QStringLiteral("simple"), &frame);
  group.addButton(clamped);
  group.addButton(simple);
  int clicks = 0;
  QObject::connect(&group, &QButtonGroup::buttonClicked, [&] { ++clicks; });
  platform::SetOptionValue(simple, true);
  platform::SetOptionValue(simple, false);
  EXPECT_FALSE(simple->isChecked());
  EXPECT_TRUE(group.exclusive());
  platform::SetOptionValue(clamped, true);
  platform::SetOptionValue(simple, true);
  EXPECT_FALSE(clamped->isChecked());
  EXPECT_EQ(clicks, 3);
  frame.setEnabled(false);  // in a disabled frame the group still hears the click
  platform::SetOptionValue(clamped, true);
  EXPECT_TRUE(clamped->isChecked());
  EXPECT_FALSE(simple->isChecked());
  EXPECT_EQ(clicks, 4);
}

TEST(ControlsFromCode, CheckBoxClicksOnEveryChange) {
  platform_test::EnsureApp();
  QCheckBox box(QStringLiteral("Optimize z*:"));
  std::vector<bool> seen;
  QObject::connect(&box, &QCheckBox::clicked, [&](bool checked) {
    EXPECT_EQ(box.isChecked(), checked);
    seen.push_back(checked);
  });
  platform::SetCheckValue(&box, false);
  platform::SetCheckValue(&box, true);
  platform::SetCheckValue(&box, true);
  platform::SetCheckValue(&box, false);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

}  // namespace
