#include "platform/qt/message_box.h"

#include <QMessageBox>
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

void ShowRunTimeError(QWidget* owner, const std::exception& error) {
  std::string text = error.what();
  if (const auto* runError = dynamic_cast<const RunError*>(&error)) {
    text = "Run-time error '" + std::to_string(runError->number()) + "':\n\n" + text;
  }
  ShowMessage(owner, FromCp1252(text), MessageStyle::Exclamation);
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
