#pragma once
// The engine's messages in boxes over a program's main window. While the
// program runs a calculation whose outcome a window lists (a guarded
// recalculation, a value committed in a box of the main window or of a
// profile dialog, a batch row chosen in the database window), the messages
// that the calculation raises wait: the windows show the new case's results,
// or its failure, first, and no box comes up over the results of the case
// before. Elsewhere (the quiet calculations of a capacity curve) a message is
// shown at once.

#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

namespace platform {

// A message of the engine over window: held while a HeldViewMessages of the
// window lives, else shown in a box now.
void ShowViewMessage(QWidget* window, const std::string& text, bool exclamation);

// Shows what the holds of window hold so far: when a failure has been listed,
// before the failure's own box.
void ShowHeldViewMessages(QWidget* window);

// While one lives (they nest), the engine's messages over window wait; the
// outermost shows them at its end, in the order raised, each text once.
class HeldViewMessages {
 public:
  explicit HeldViewMessages(QWidget* window);
  HeldViewMessages(const HeldViewMessages&) = delete;
  HeldViewMessages& operator=(const HeldViewMessages&) = delete;
  ~HeldViewMessages();

  // Shows the messages held for the window so far, when it lists the
  // calculation's outcome and before a box of its own (a failure's) comes.
  void ShowHeld();

  struct Message {
    std::string text;
    bool exclamation;
  };

 private:
  friend void ShowViewMessage(QWidget*, const std::string&, bool);
  friend void ShowHeldViewMessages(QWidget*);

  QPointer<QWidget> window_;
  HeldViewMessages* outermost_;  // this one, or the one whose life holds it
  std::vector<Message> held_;    // the outermost's: waiting
  std::vector<std::string> taken_;  // the outermost's: every text held in its life
};

}  // namespace platform
