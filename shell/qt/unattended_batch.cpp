#include "shell/qt/unattended_batch.h"

#include <QVariant>
#include <QWidget>
#include <exception>

#include "platform/qt/codepage.h"
#include "platform/text_file.h"
#include "shell/batch_run.h"

namespace shell {
namespace {

// Set on the window by its start-up batch until its first activation.
constexpr const char* kStartupActivation = "startupActivationPending";
// The box after the start-up batch, and its style, until the first activation has shown the case.
constexpr const char* kStartupBox = "startupBoxPending";
constexpr const char* kStartupBoxStyle = "startupBoxStyle";

}  // namespace

NoMessageBoxes::NoMessageBoxes()
    : previous_(platform::SetMessageInterceptor([](const QString&, platform::MessageStyle) {})) {}

NoMessageBoxes::~NoMessageBoxes() { platform::SetMessageInterceptor(previous_); }

void RunStartupBatch(QWidget* owner, const std::string& programFolder, const std::function<std::string()>& run) {
  if (!platform::CanWriteFolder(programFolder)) return;
  std::string notes;
  std::string failure;
  {
    const NoMessageBoxes unattended;
    try {
      notes = run();
    } catch (const std::exception& e) {
      failure = StartupBatchFailureText(e);
    }
  }
  const bool failed = !failure.empty();
  if (!failed && notes.empty()) {
    if (owner != nullptr) owner->setProperty(kStartupActivation, true);
    return;
  }
  const QString text = platform::FromMessageBytes(failed ? failure : notes);
  const platform::MessageStyle style = failed ? platform::MessageStyle::Plain : platform::MessageStyle::Exclamation;
  if (owner == nullptr) {
    platform::ShowMessage(owner, text, style);
    return;
  }
  owner->setProperty(kStartupActivation, true);
  owner->setProperty(kStartupBox, text);
  owner->setProperty(kStartupBoxStyle, static_cast<int>(style));
}

void RunActivation(QWidget* window, const std::function<void()>& activate) {
  if (!window->property(kStartupActivation).toBool()) {
    activate();
    return;
  }
  window->setProperty(kStartupActivation, QVariant());
  {
    const NoMessageBoxes partOfTheStart;
    activate();
  }
  // The box after the start-up batch comes over the window that shows the
  // case the batch left: shown, laid out and calculated.
  const QVariant box = window->property(kStartupBox);
  if (!box.isValid()) return;
  const auto style = static_cast<platform::MessageStyle>(window->property(kStartupBoxStyle).toInt());
  window->setProperty(kStartupBox, QVariant());
  window->setProperty(kStartupBoxStyle, QVariant());
  platform::ShowMessage(window, box.toString(), style);
}

}  // namespace shell
