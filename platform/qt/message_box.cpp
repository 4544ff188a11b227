#include "platform/qt/message_box.h"

#include <QMessageBox>
#include <utility>

#include "platform/qt/window_kit.h"

namespace platform {
namespace {

MessageInterceptor& Interceptor() {
  static MessageInterceptor interceptor;
  return interceptor;
}

}  // namespace

void ShowMessage(QWidget* owner, const QString& text, MessageStyle style) {
  if (Interceptor()) {
    Interceptor()(text, style);
    return;
  }
  QMessageBox box(style == MessageStyle::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                  QString(), text, QMessageBox::Ok, owner);
  // Coming back from a message box is no activation of the window below it.
  MarkAsMessageBox(&box);
  box.exec();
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
