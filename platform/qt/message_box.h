#pragma once
// Message boxes as the programs show them: no title, an OK button only,
// application modal, with the exclamation icon or none. Tests install an
// interceptor (or a MessageLog) so that no modal box ever blocks them; while
// one is installed, ShowMessage only hands the message to it.

#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

class QMessageBox;
class QWidget;

namespace platform {

enum class MessageStyle { Plain, Exclamation };

void ShowMessage(QWidget* owner, const QString& text, MessageStyle style);

// The box that ShowMessage shows, made but not shown (a test measures it).
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* owner, const QString& text, MessageStyle style);

// The title of every box that has no title of its own: the program's name,
// set once at start ("Kiravel"), never the executable's file name.
void SetMessageTitle(const QString& title);

// How many messages have been shown since the program started (also those an
// interceptor took): a caller compares two counts to learn whether a box came
// up in between.
int MessagesShown();

// While one lives, a text already shown during its life (or the life of a
// scope around it) is not shown again: one user action shows each message at
// most once.
class DistinctMessages {
 public:
  // alreadyShown: texts that the same action showed before this scope began.
  explicit DistinctMessages(QStringList alreadyShown = {});
  DistinctMessages(const DistinctMessages&) = delete;
  DistinctMessages& operator=(const DistinctMessages&) = delete;
  ~DistinctMessages();
  const QStringList& shown() const { return shown_; }

 private:
  DistinctMessages* outer_;
  QStringList shown_;
  friend void ShowMessage(QWidget*, const QString&, MessageStyle);
};

// A failure that reaches a window handler, shown in an exclamation box: a
// run-time error as "Run-time error 'N':" and its text, anything else by its
// text. The window goes on afterwards.
void ShowRunTimeError(QWidget* owner, const std::exception& error);
// A failed calculation that no input started (a window's activation, a
// dialog's closing) is told once: its box is shown unless the last failure
// shown for the program's window was the same one and no calculation has
// succeeded since.
void ShowRunTimeErrorOnce(QWidget* owner, const std::exception& error);
// A failure told in a box of its own (a database row's failure): a failed
// calculation that no input started and that ends in the same error is not
// told again.
void NoteFailureTold(QWidget* owner, const std::exception& error);
// A calculation of the program succeeded: the next failure is told again.
void ForgetShownFailure(QWidget* owner);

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
