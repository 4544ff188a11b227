#include "platform/qt/message_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>
#include <QVariant>
#include <QWidget>
#include <string>
#include <utility>

#include "platform/qt/codepage.h"
#include "platform/qt/window_kit.h"
#include "platform/run_error.h"

namespace platform {
namespace {

MessageInterceptor& Interceptor() {
  static MessageInterceptor interceptor;
  return interceptor;
}

QString& Title() {
  static QString title;
  return title;
}

int& Shown() {
  static int shown = 0;
  return shown;
}

DistinctMessages*& InnermostDistinct() {
  static DistinctMessages* innermost = nullptr;
  return innermost;
}

// The program's main window, which keeps the failure shown last: a dialog's
// owner, or the window itself.
QWidget* ProgramWindow(QWidget* owner) {
  QWidget* w = owner == nullptr ? nullptr : owner->window();
  while (w != nullptr && w->parentWidget() != nullptr) w = w->parentWidget()->window();
  return w;
}

constexpr const char* kShownFailure = "shownFailure";

QString FailureText(const std::exception& error) { return FromMessageBytes(RunTimeErrorText(error, "\n\n")); }

// A short text (" H >= 5 ") made a box so narrow that its frame shortened the
// title to "...". The box is as wide as its title needs in a title bar: the
// title in the bar's bold font, with room on either side for an icon and
// three buttons as wide as the bar is high (frames that centre the title
// keep it clear of the buttons on both sides).
void WidenForTitle(QMessageBox& box) {
  QString title = box.windowTitle();
  if (title.isEmpty()) title = QGuiApplication::applicationDisplayName();
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  const int bar = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
  const int width = QFontMetrics(font).horizontalAdvance(title) + 2 * 4 * bar;
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
  }
}

}  // namespace

void SetMessageTitle(const QString& title) { Title() = title; }

int MessagesShown() { return Shown(); }

DistinctMessages::DistinctMessages(QStringList alreadyShown)
    : outer_(std::exchange(InnermostDistinct(), this)), shown_(std::move(alreadyShown)) {}

DistinctMessages::~DistinctMessages() { InnermostDistinct() = outer_; }

void ShowMessage(QWidget* owner, const QString& text, MessageStyle style) {
  // Every scope of the action knows the texts shown in it, nested ones too.
  for (DistinctMessages* d = InnermostDistinct(); d != nullptr; d = d->outer_) {
    if (d->shown_.contains(text)) return;
  }
  for (DistinctMessages* d = InnermostDistinct(); d != nullptr; d = d->outer_) d->shown_ << text;
  ++Shown();
  if (Interceptor()) {
    Interceptor()(text, style);
    return;
  }
  MakeMessageBox(owner, text, style)->exec();
}

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* owner, const QString& text, MessageStyle style) {
  auto box = std::make_unique<QMessageBox>(
      style == MessageStyle::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon, Title(), text,
      QMessageBox::Ok, owner);
  WidenForTitle(*box);
  // Coming back from a message box is no activation of the window below it.
  MarkAsMessageBox(box.get());
  return box;
}

void ShowRunTimeError(QWidget* owner, const std::exception& error) {
  NoteFailureTold(owner, error);
  ShowMessage(owner, FailureText(error), MessageStyle::Exclamation);
}

void ShowRunTimeErrorOnce(QWidget* owner, const std::exception& error) {
  const QWidget* program = ProgramWindow(owner);
  if (program != nullptr && program->property(kShownFailure).toString() == FailureText(error)) {
    return;
  }
  ShowRunTimeError(owner, error);
}

void NoteFailureTold(QWidget* owner, const std::exception& error) {
  if (QWidget* program = ProgramWindow(owner)) program->setProperty(kShownFailure, FailureText(error));
}

void ForgetShownFailure(QWidget* owner) {
  if (QWidget* program = ProgramWindow(owner)) program->setProperty(kShownFailure, QVariant());
}

MessageInterceptor SetMessageInterceptor(MessageInterceptor interceptor) {
  return std::exchange(Interceptor(), std::move(interceptor));
}

MessageLog::MessageLog()
    : previous_(SetMessageInterceptor([this](const QString& text, MessageStyle style) {
        entries_.push_back({text, style});
      })) {}

MessageLog::~MessageLog() { SetMessageInterceptor(std::move(previous_)); }

QStringList MessageLog::texts() const {
  QStringList list;
  for (const Entry& entry : entries_) list << entry.text;
  return list;
}

}  // namespace platform
