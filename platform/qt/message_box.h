#pragma once
// Message boxes as the programs show them: no title, an OK button only,
// application modal, with the exclamation icon or none. Tests install an
// interceptor (or a MessageLog) so that no modal box ever blocks them; while
// one is installed, ShowMessage only hands the message to it.

#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <vector>

class QWidget;

namespace platform {

enum class MessageStyle { Plain, Exclamation };

void ShowMessage(QWidget* owner, const QString& text, MessageStyle style);

// A failure that reaches a window handler, shown in an exclamation box: a
// run-time error as "Run-time error 'N':" and its text, anything else by its
// text. The window goes on afterwards.
void ShowRunTimeError(QWidget* owner, const std::exception& error);

using MessageInterceptor = std::function<void(const QString& text, MessageStyle style)>;
// Installs an interceptor (an empty one removes it); returns the one before.
MessageInterceptor SetMessageInterceptor(MessageInterceptor interceptor);

// Records every message while it lives, then restores the interceptor before it.
class MessageLog {
 public:
  struct Entry {
    QString text;
    MessageStyle style;
  };

  MessageLog();
  MessageLog(const MessageLog&) = delete;
  MessageLog& operator=(const MessageLog&) = delete;
  ~MessageLog();

  const std::vector<Entry>& entries() const { return entries_; }
  QStringList texts() const;
  void clear() { entries_.clear(); }

 private:
  std::vector<Entry> entries_;
  MessageInterceptor previous_;
};

}  // namespace platform
