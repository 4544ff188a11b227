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
  if (owner != nullptr) owner->setProperty(kStartupActivation, true);
  if (!failure.empty()) {
    platform::ShowMessage(owner, platform::FromMessageBytes(failure), platform::MessageStyle::Plain);
  } else if (!notes.empty()) {
    platform::ShowMessage(owner, platform::FromMessageBytes(notes), platform::MessageStyle::Exclamation);
  }
}

void RunActivation(QWidget* window, const std::function<void()>& activate) {
  if (!window->property(kStartupActivation).toBool()) {
    activate();
    return;
  }
  window->setProperty(kStartupActivation, QVariant());
  const NoMessageBoxes partOfTheStart;
  activate();
}

}  // namespace shell
