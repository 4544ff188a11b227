// The captions of the check programs' main windows: each shows its text whole,
// in the window's font, clear of the fields beside it, and the captions of one
// frame share one size.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <string>
#include <vector>

#include "feskari/app/main_window.h"
#include "program_windows.h"
#include "ulmeno/app/main_window.h"

namespace program_windows {
namespace {

// Where a one-line label draws its text, in its parent's coordinates.
QRect TextRect(const QLabel& label) {
  const QRect inside = label.contentsRect();
  const int width = label.fontMetrics().horizontalAdvance(label.text());
  int left = inside.left();
  if (label.alignment() & Qt::AlignRight) left = inside.right() + 1 - width;
  if (label.alignment() & Qt::AlignHCenter) left = inside.left() + (inside.width() - width) / 2;
  const int height = label.fontMetrics().height();
  int top = inside.top();
  if (label.alignment() & Qt::AlignBottom) top = inside.bottom() + 1 - height;
  if (label.alignment() & Qt::AlignVCenter) top = inside.top() + (inside.height() - height) / 2;
  return QRect(left, top, width, height).translated(label.pos());
}

const CheckProgram kPlate{
    "plate", [](const QString& folder) { return std::unique_ptr<QMainWindow>(ulmeno::StartPlateProgram(folder)); },
    nullptr};
const CheckProgram kOutstand{
    "outstand",
    [](const QString& folder) { return std::unique_ptr<QMainWindow>(feskari::StartOutstandProgram(folder)); }, nullptr};

class Captions : public testing::TestWithParam<const CheckProgram*>, public ProgramWindowsTest {};

TEST_P(Captions, WholeAndClearOfTheFields) {
  const std::unique_ptr<QMainWindow> window = GetParam()->start(folder.path());
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
  int checked = 0;
  for (const QLabel* label : window->findChildren<QLabel*>()) {
    if (!label->isVisibleTo(window.get()) || label->wordWrap() || label->text().isEmpty() ||
        label->text().contains('\n') || !label->pixmap().isNull() || label->textFormat() == Qt::RichText) {
      continue;
    }
    SCOPED_TRACE(label->text().toStdString());
    ++checked;
    EXPECT_EQ(label->font().family(), window->font().family()) << "the window's font";
    const QRect text = TextRect(*label);
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width()) << "cut";
    for (const QWidget* sibling : label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      const bool field =
          qobject_cast<const QLineEdit*>(sibling) != nullptr || qobject_cast<const QComboBox*>(sibling) != nullptr;
      if (field && sibling->isVisibleTo(window.get())) {
        EXPECT_FALSE(text.intersects(sibling->geometry())) << "under " << sibling->objectName().toStdString();
      }
    }
  }
  EXPECT_GT(checked, 10);
}

INSTANTIATE_TEST_SUITE_P(CheckPrograms, Captions, testing::Values(&kPanel, &kGirder, &kPlate, &kOutstand),
                         ProgramName);

// The captions of the fields in one frame ("... =", "...:") share one size:
// none is drawn smaller than its neighbours to fit its place.
TEST_P(Captions, CaptionsInOneFrameShareOneSize) {
  const std::unique_ptr<QMainWindow> window = GetParam()->start(folder.path());
  ASSERT_NE(window, nullptr);
  for (const QWidget* frame : window->findChildren<QWidget*>()) {
    std::vector<const QLabel*> captions;
    for (const QLabel* label : frame->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
      const QString text = label->text().trimmed();
      if (!label->wordWrap() && (text.endsWith('=') || text.endsWith(':'))) captions.push_back(label);
    }
    for (const QLabel* caption : captions) {
      EXPECT_EQ(caption->font().pointSizeF(), captions.front()->font().pointSizeF())
          << caption->text().toStdString() << " beside " << captions.front()->text().toStdString();
    }
  }
}

// The captions of the outer frames "fr1", "fr2" and "fr3" are blue; the
// controls inside keep the window's text colour.
class BlueFrames : public testing::TestWithParam<const CheckProgram*>, public ProgramWindowsTest {};

TEST_P(BlueFrames, OuterFrameCaptionsBlue) {
  const std::unique_ptr<QMainWindow> window = GetParam()->start(folder.path());
  ASSERT_NE(window, nullptr);
  const QColor text = window->palette().color(QPalette::WindowText);
  for (const char* name : {"fr1", "fr2", "fr3"}) {
    const QGroupBox* frame = Named<QGroupBox>(window.get(), name);
    ASSERT_NE(frame, nullptr) << name;
    EXPECT_EQ(frame->palette().color(QPalette::WindowText), QColor(Qt::blue)) << name;
    for (const QWidget* inside : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (inside->objectName() == "fr_err") continue;  // the girder's red "Error" frame
      EXPECT_EQ(inside->palette().color(QPalette::WindowText), text)
          << name << " " << inside->objectName().toStdString();
    }
  }
}

// The panel's frames have plain captions.
INSTANTIATE_TEST_SUITE_P(GirderAndPlatePrograms, BlueFrames, testing::Values(&kGirder, &kPlate, &kOutstand),
                         ProgramName);

// A field closed to typing (a yield stress of a table material, a
// recommended buckling value) was painted white like an open one: an empty
// one (the panel's Lk awaiting its first calculation) looked open. Closed
// fields look closed, open ones white.
class Fields : public testing::TestWithParam<const CheckProgram*>, public ProgramWindowsTest {};

TEST_P(Fields, ClosedToTypingLookClosed) {
  const std::unique_ptr<QMainWindow> window = GetParam()->start(folder.path());
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
  window->setFocus();  // no field lit
  const QRgb white = QColor(Qt::white).rgb();
  int closed = 0;
  for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
    if (!field->isVisibleTo(window.get())) continue;
    SCOPED_TRACE(field->objectName().toStdString());
    if (field->isEnabled()) {
      EXPECT_EQ(BackgroundOf(*field), white);
    } else {
      ++closed;
      EXPECT_NE(BackgroundOf(*field), white);
    }
  }
  EXPECT_GT(closed, 0);
}

INSTANTIATE_TEST_SUITE_P(CheckPrograms, Fields, testing::Values(&kPanel, &kGirder, &kPlate, &kOutstand), ProgramName);

}  // namespace
}  // namespace program_windows
