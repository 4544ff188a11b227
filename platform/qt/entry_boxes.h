#pragma once
// The input behaviour of a window's text boxes, shared by the programs'
// windows and dialogs: the focus colour (light yellow) and the whole text
// selected on entry, Enter to the next box of a fixed cycle (the key is
// swallowed), and a commit when a box is left for another control of the same
// window.
//
// A window losing or regaining the activation (a message box, another window,
// another application) and a menu taking the focus for a while enter and
// leave no box. While a box is being committed, its message boxes and the
// focus moves it makes commit nothing: one user action commits one box. A box
// whose text the user has not edited since the program last set it commits
// nothing when left: moving the focus never changes data.

#include <QColor>
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QLineEdit;
class QWidget;

namespace platform {

class EntryBoxes : public QObject {
  Q_OBJECT

 public:
  // &HC0FFFF while a box has the focus, &HFFFFFF otherwise.
  static constexpr QColor kFocusColour{255, 255, 192};
  static constexpr QColor kLeftColour{255, 255, 255};

  using Commit = std::function<void(QLineEdit* box)>;

  // enterOrder: the boxes in the order of the Enter key; the last one leads
  // back to the first. commit runs when an edited box is left.
  EntryBoxes(QWidget* window, std::vector<QLineEdit*> enterOrder, Commit commit);

  // Puts the focus back into a box whose value was not accepted; the box is
  // entered again (focus colour, text selected).
  void FocusBack(QLineEdit* box);
  bool committing() const { return committing_; }

  static void SetBackground(QLineEdit* box, const QColor& colour);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Enter(QLineEdit* box, Qt::FocusReason reason);
  void Leave(QLineEdit* box);
  void MoveToNext(QLineEdit* box);

  QWidget* window_;
  std::vector<QPointer<QLineEdit>> order_;
  Commit commit_;
  QPointer<QLineEdit> entered_;
  bool committing_ = false;
};

}  // namespace platform
