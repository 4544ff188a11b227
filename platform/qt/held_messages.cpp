#include "platform/qt/held_messages.h"

#include <algorithm>
#include <utility>

#include "platform/qt/codepage.h"
#include "platform/qt/message_box.h"

namespace platform {
namespace {

// The outermost holds, one a window.
std::vector<HeldViewMessages*>& Holds() {
  static std::vector<HeldViewMessages*> holds;
  return holds;
}

void ShowNow(QWidget* window, const HeldViewMessages::Message& message) {
  ShowMessage(window, FromMessageBytes(message.text),
              message.exclamation ? MessageStyle::Exclamation : MessageStyle::Plain);
}

}  // namespace

HeldViewMessages::HeldViewMessages(QWidget* window) : window_(window), outermost_(this) {
  for (HeldViewMessages* hold : Holds()) {
    if (hold->window_ == window) outermost_ = hold;
  }
  if (outermost_ == this) Holds().push_back(this);
}

HeldViewMessages::~HeldViewMessages() {
  if (outermost_ != this) return;
  ShowHeld();
  Holds().erase(std::find(Holds().begin(), Holds().end(), this));
}

void HeldViewMessages::ShowHeld() {
  HeldViewMessages& hold = *outermost_;
  // A box waits for its OK: what the window does meanwhile (a calculation on
  // its activation) may hold more, which follows.
  while (!hold.held_.empty()) {
    const Message message = std::move(hold.held_.front());
    hold.held_.erase(hold.held_.begin());
    if (hold.window_ != nullptr) ShowNow(hold.window_, message);
  }
}

void ShowHeldViewMessages(QWidget* window) {
  // A box may start and end holds of its own: the hold is found first.
  const auto hold = std::find_if(Holds().begin(), Holds().end(),
                                 [window](const HeldViewMessages* h) { return h->window_ == window; });
  if (hold != Holds().end()) (*hold)->ShowHeld();
}

void ShowViewMessage(QWidget* window, const std::string& text, bool exclamation) {
  for (HeldViewMessages* hold : Holds()) {
    if (hold->window_ != window) continue;
    if (std::find(hold->taken_.begin(), hold->taken_.end(), text) == hold->taken_.end()) {
      hold->taken_.push_back(text);
      hold->held_.push_back({text, exclamation});
    }
    return;
  }
  ShowNow(window, {text, exclamation});
}

}  // namespace platform
