#pragma once
// The input behaviour of every text box of the programs' windows and dialogs,
// one set of rules for all of them:
//
// - Entering a box, however the focus comes (Tab, Enter, an arrow key, a
//   click into it, the focus given back after a message), gives it the focus
//   colour and selects its whole text, so that typing replaces the text. A
//   click into the box the user is typing in places the caret.
// - Where the program sets the text of the box the user is in (File > New or
//   Open, an import, a database row, a correction, a dialog filled again),
//   the whole new text is selected, as on entry: a number typed at once
//   replaces it.
// - Exactly one box shows the focus colour: the one the user is in, while
//   its window is active (a menu of the window open included); every other
//   box is white. A box the program marks with a colour of its own (a value
//   it corrected) shows that colour in place of the focus colour until the
//   user leaves it.
// - Enter moves the focus to the next box (the key is swallowed).
// - Leaving a box for another control of the same window commits it: the
//   owner's commit converts, stores, shows and tests the text. A box that
//   gets the focus back (a refused value, a warning) has its whole text
//   selected again.
// - A window losing or regaining the activation (a message box, another
//   window, another application) and a menu taking the focus for a while
//   enter and leave no box; while its window is not active a box is white.
// - Before every command (a menu item, a button, OK, closing a dialog, a
//   command of one window while another holds a typed value) the box that
//   holds a value not yet committed is committed, in every window; where one
//   refuses its value, the command does not run. Closing a window is never
//   refused: a box that refuses its text keeps the value stored last.
// - A mouse press on a control that acts without taking the focus (a
//   button, a tab, a figure that switches on a click) commits as a command
//   does. A click whose commit showed a message box (which swallows the
//   mouse button's release) is carried out once after the box; a click
//   behind a refusal is not carried out, unless it closes the window. Nor is
//   a click that would only move the focus (into another box, a list) where
//   the commit gave the focus to a box it marked with a colour of its own (a
//   value it corrected): that box keeps the focus and its colour, however the
//   box before was left.
// - While a box is being committed, the message boxes and the focus moves of
//   the commit commit nothing, and one user action shows each message once.
// - A number the program shows that is too wide for its box (a stress of
//   -3E38 in fixed form) is shown with its long numbers in exponent form
//   ("-3.00E+38"), as the pages print it, rather than the tail of its
//   digits; fitted again when the box changes its width. What the user types
//   stays as typed.

#include <QAbstractButton>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QLineEdit;
class QMouseEvent;
class QWidget;

namespace platform {

class EntryBoxes : public QObject {
  Q_OBJECT

 public:
  // &HC0FFFF while a box has the focus, &HFFFFFF otherwise.
  static constexpr QColor kFocusColour{255, 255, 192};
  static constexpr QColor kLeftColour{255, 255, 255};

  // Commits a box as leaving it does; true when the box refused its value
  // (it has the focus back, and a command must not run).
  using Commit = std::function<bool(QLineEdit* box)>;

  // boxes: the window's text boxes, in the order of the Enter key (the last
  // one leads back to the first).
  EntryBoxes(QWidget* window, std::vector<QLineEdit*> boxes, Commit commit);
  ~EntryBoxes() override;

  // Free-text boxes (a project name): entered without selecting their text.
  void SetFreeText(const std::vector<QLineEdit*>& boxes);
  // Where Enter moves the focus from a box, in place of the Enter order.
  void SetEnterMove(std::function<void(QLineEdit* from)> move);
  // Leaving a box commits it also when the user has not edited its text since
  // the program set it (leaving a warned field warns again). By default only
  // an edited box commits: moving the focus never changes data.
  void SetCommitUnedited(bool commitUnedited) { commitUnedited_ = commitUnedited; }

  // Commits this window's box that holds text typed and not yet committed,
  // as leaving it would; the box keeps the focus. False when it refused.
  bool CommitFocusedBox();
  // Before a command of window: CommitFocusedBox of window, then of every
  // other window. False when one refused its value: the command must not run.
  static bool CommitPendingBoxes(QWidget* window);
  // Before window closes: every pending box is committed; a box that refuses
  // its text keeps the value stored last, and the window closes all the same.
  static void CommitPendingBoxesBeforeClosing(QWidget* window);
  // A button of this window that closes it (OK): a click on it is carried
  // out also where the box the user leaves refuses its text.
  void SetClosingButton(QAbstractButton* button) { closing_ = button; }

  // Puts the focus back into a box (a value refused or warned of); the box is
  // entered again, its whole text selected.
  void FocusBack(QLineEdit* box);
  // A number typed that the box's member cannot hold (beyond its type): the
  // member keeps its value, and the box shows it again at once (held), so
  // that no box shows one value beside results made with another. The box
  // says why: warning, which must name a range the number breaks, or where
  // there is none the run-time error; then the focus comes back.
  void PutBack(QLineEdit* box, const QString& held, const QString& warning, const std::exception& error);

  // The text the program set in box, also where the box shows it in exponent
  // form for want of room; what the user typed as typed.
  static QString TextAsSet(const QLineEdit* box);

  // The background of a box: the colour it shows while its window is active.
  // A colour other than white and the focus colour (a corrected value's) is
  // the box's until it is left: entering it, also by the move that led to
  // the correction, keeps that colour in place of the focus colour.
  static void SetBackground(QLineEdit* box, const QColor& colour);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What leaving a box by a mouse press gave, for the press that follows.
  struct PressCommit {
    bool refused = false;
    bool boxShown = false;
    QStringList messages;  // its texts: what the press then does shows none of them again
  };

  bool IsBox(const QObject* object) const;
  bool IsFreeText(const QLineEdit* box) const;
  void FocusIn(QLineEdit* box, Qt::FocusReason reason);
  void FocusOut(QLineEdit* box, Qt::FocusReason reason);
  void Enter(QLineEdit* box);
  void Leave(QLineEdit* box, Qt::FocusReason reason);
  void TextSetByProgram(QLineEdit* box);
  void FitProgramText(QLineEdit* box);
  void RefitProgramText(QLineEdit* box);
  void RestoreAfterMenu(QLineEdit* box);
  void ShowFocusColour();
  bool RunCommit(QLineEdit* box);
  void SelectWhenDone(QLineEdit* box);
  bool KeyPressed(QLineEdit* box, int key, Qt::KeyboardModifiers modifiers);
  void MoveToNext(QLineEdit* box);
  bool MousePressed(QWidget* target, const QMouseEvent& press);
  void CarryOutClick(QWidget* target, const QMouseEvent& press);
  // The box the user is in has the focus and a colour the program marked it with.
  bool CorrectedBoxHasFocus() const;
  bool Swallow(QWidget* target);
  void ForgetPressLater();

  QWidget* window_;
  std::vector<QPointer<QLineEdit>> order_;
  std::vector<QPointer<QLineEdit>> freeText_;
  Commit commit_;
  std::function<void(QLineEdit*)> enterMove_;
  bool commitUnedited_ = false;

  QPointer<QAbstractButton> closing_;
  QPointer<QLineEdit> entered_;        // the box the user is in, since it was entered
  QPointer<QLineEdit> userInput_;      // a key or the mouse of the user reaches this box now
  // The selection of the box the user is in while the menu bar has the
  // keyboard, and whether a command set the box's text meanwhile.
  struct MenuVisit {
    int cursor = 0;
    int start = -1;
    int length = 0;
    bool textSet = false;
  };
  std::optional<MenuVisit> inMenu_;
  std::optional<PressCommit> pressCommit_;
  QPointer<QLineEdit> selectOnPress_;  // entered by a press: the press keeps the text selected
  QPointer<QWidget> swallowingMouse_;  // the moves and the release of a swallowed press
  bool freshActivation_ = false;       // the window became active; no press or key since
  quint64 lastPress_ = 0;
};

// Connects a command (a menu item, a shortcut) of window: it runs once the
// pending boxes are committed, and not at all when one refuses its value.
void ConnectCommand(QAction* action, QWidget* window, std::function<void()> command);
// Adds such a command to a menu or a menu bar of window.
QAction* AddCommand(QWidget* menu, const QString& text, QWidget* window, std::function<void()> command);

}  // namespace platform
