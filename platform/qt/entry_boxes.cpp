#include "platform/qt/entry_boxes.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "platform/number_format.h"
#include "platform/qt/message_box.h"
#include "platform/qt/picture_box.h"

namespace platform {
namespace {

// The colour a box shows while its window is active.
constexpr const char* kOwnColour = "entryColour";
// A colour the program gave the box (a corrected value's): entering the box
// keeps it in place of the focus colour, until the box is left.
constexpr const char* kMarkedColour = "entryMarked";

// Every window's boxes, for the commit before a command.
std::vector<EntryBoxes*>& Instances() {
  static std::vector<EntryBoxes*> instances;
  return instances;
}

// A commit runs (in any window): its focus moves and message boxes commit nothing.
int& Committing() {
  static int committing = 0;
  return committing;
}

class CommitScope {
 public:
  CommitScope() { ++Committing(); }
  ~CommitScope() { --Committing(); }
  CommitScope(const CommitScope&) = delete;
  CommitScope& operator=(const CommitScope&) = delete;
};

// A window losing or gaining the activation, and a menu taking the focus for
// a while, do not enter or leave a box.
bool PassingFocus(Qt::FocusReason reason) {
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
         reason == Qt::MenuBarFocusReason;
}

// A control that acts on a click whether or not it takes the focus: a button
// of any kind, a tab, a picture box that answers a click.
bool IsActing(const QWidget* target, const QWidget* window) {
  for (const QWidget* w = target; w != nullptr && w != window; w = w->parentWidget()) {
    if (qobject_cast<const QAbstractButton*>(w) != nullptr || qobject_cast<const QTabBar*>(w) != nullptr) {
      return true;
    }
    if (const auto* picture = qobject_cast<const PictureBox*>(w); picture != nullptr && picture->clickable()) {
      return true;
    }
  }
  return false;
}

// What the user does to a box himself: his keys, his mouse.
bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragMove:
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
}

// An event from which the program's own work may start (a command, a
// window's activation, a queued step): what follows it is not the user's
// editing.
bool MayStartWork(QEvent::Type type) {
  switch (type) {
    case QEvent::Shortcut:
    case QEvent::Timer:
    case QEvent::MetaCall:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::Close:
    case QEvent::Show:
    case QEvent::Hide:
      return true;
    default:
      return IsUserInput(type);
  }
}

void Paint(QLineEdit* box, const QColor& colour) {
  // A box closed to typing keeps the style's look of a closed box: painted
  // white, an empty one would look open.
  QPalette palette = box->palette();
  palette.setColor(QPalette::Active, QPalette::Base, colour);
  palette.setColor(QPalette::Inactive, QPalette::Base, colour);
  box->setPalette(palette);
}

}  // namespace

EntryBoxes::EntryBoxes(QWidget* window, std::vector<QLineEdit*> boxes, Commit commit)
    : QObject(window), window_(window), commit_(std::move(commit)) {
  for (QLineEdit* box : boxes) {
    order_.emplace_back(box);
    // A number the program shows too wide for the box is shown in exponent
    // form: the box would show the tail of its digits.
    connect(box, &QLineEdit::textChanged, this, [this, box] { FitProgramText(box); });
    // Setting a box's text drops its selection (also where the text stays the same).
    const auto set = [this, box] { TextSetByProgram(box); };
    connect(box, &QLineEdit::textChanged, this, set);
    connect(box, &QLineEdit::selectionChanged, this, set);
    connect(box, &QLineEdit::cursorPositionChanged, this, set);
  }
  // One filter sees the boxes' focus and keys and every mouse press of the
  // program before the control under the mouse.
  QCoreApplication::instance()->installEventFilter(this);
  Instances().push_back(this);
}

EntryBoxes::~EntryBoxes() { std::erase(Instances(), this); }

void EntryBoxes::SetFreeText(const std::vector<QLineEdit*>& boxes) {
  for (QLineEdit* box : boxes) freeText_.emplace_back(box);
}

void EntryBoxes::SetEnterMove(std::function<void(QLineEdit*)> move) { enterMove_ = std::move(move); }

void EntryBoxes::SetBackground(QLineEdit* box, const QColor& colour) {
  // The white of a box left does not reach a box the user is in again (its
  // value warned of, the focus given back): it shows the focus colour.
  const auto in = [box](const EntryBoxes* boxes) { return boxes->entered_ == box; };
  if (colour == kLeftColour && std::any_of(Instances().begin(), Instances().end(), in)) return;
  box->setProperty(kMarkedColour, colour != kLeftColour && colour != kFocusColour);
  box->setProperty(kOwnColour, colour);
  Paint(box, colour);
}

bool EntryBoxes::IsBox(const QObject* object) const {
  return std::any_of(order_.begin(), order_.end(), [object](const QPointer<QLineEdit>& b) { return b == object; });
}

bool EntryBoxes::IsFreeText(const QLineEdit* box) const {
  return std::any_of(freeText_.begin(), freeText_.end(), [box](const QPointer<QLineEdit>& b) { return b == box; });
}

bool EntryBoxes::eventFilter(QObject* watched, QEvent* event) {
  if (IsUserInput(event->type())) {
    userInput_ = IsBox(watched) ? static_cast<QLineEdit*>(watched) : nullptr;
  } else if (MayStartWork(event->type())) {
    userInput_ = nullptr;
  }
  switch (event->type()) {
    case QEvent::Resize:
      if (IsBox(watched)) RefitProgramText(static_cast<QLineEdit*>(watched));
      break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      if (IsBox(watched)) {
        auto* box = static_cast<QLineEdit*>(watched);
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        event->type() == QEvent::FocusIn ? FocusIn(box, reason) : FocusOut(box, reason);
      }
      break;
    case QEvent::KeyPress:
      if (watched == window_ || (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == window_)) {
        freshActivation_ = false;
      }
      if (IsBox(watched)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        return KeyPressed(static_cast<QLineEdit*>(watched), key->key(), key->modifiers());
      }
      break;
    case QEvent::WindowActivate:
      if (watched == window_) freshActivation_ = true;
      break;
    case QEvent::MouseButtonPress: {
      auto* target = qobject_cast<QWidget*>(watched);
      auto* press = static_cast<QMouseEvent*>(event);
      // A press that a control leaves to its parent comes by again.
      if (target == nullptr || (press->timestamp() != 0 && press->timestamp() == lastPress_)) break;
      if (target->window() != window_) break;
      lastPress_ = press->timestamp();
      return MousePressed(target, *press);
    }
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      if (swallowingMouse_ != nullptr && watched == swallowingMouse_) {
        if (event->type() != QEvent::MouseMove) swallowingMouse_ = nullptr;
        return true;
      }
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

// ------------------------------------------------------------ focus

void EntryBoxes::FocusIn(QLineEdit* box, Qt::FocusReason reason) {
  if (PassingFocus(reason)) {
    // The focus comes back with the window or from a menu.
    if (box == entered_) {
      if (reason == Qt::MenuBarFocusReason) RestoreAfterMenu(box);
      ShowFocusColour();
      return;
    }
    // Within a commit the box the press went to gets its own focus event next.
    if (Committing() > 0) return;
    // The focus went to another box while the window was not active: the box
    // the user was in is left now.
    if (QLineEdit* left = entered_; left != nullptr && left->window() == window_) {
      entered_ = nullptr;
      if (left->isModified()) RunCommit(left);
    }
    if (window_->focusWidget() == box) Enter(box);
    return;
  }
  // A box the focus left while its window was not active, without a leave.
  if (QLineEdit* left = entered_; left != nullptr && left != box && Committing() == 0) {
    entered_ = nullptr;
    if (left->isModified()) RunCommit(left);
    if (window_->focusWidget() != box) return;
  }
  Enter(box);
  if (reason == Qt::MouseFocusReason && !IsFreeText(box)) {
    // The press that gave the focus would place the caret: it keeps the selection.
    selectOnPress_ = box;
    ForgetPressLater();
  }
}

void EntryBoxes::FocusOut(QLineEdit* box, Qt::FocusReason reason) {
  if (PassingFocus(reason)) {
    // The menu bar taking the keyboard (Alt) drops the box's selection: it
    // is kept here and given back with the focus.
    if (reason == Qt::MenuBarFocusReason && box == entered_) {
      inMenu_ = MenuVisit{box->cursorPosition(), box->selectionStart(), box->selectionLength(), false};
    }
    // A box of an inactive window does not look active; while a menu of the
    // window is open, the box keeps its colour.
    ShowFocusColour();
    return;
  }
  Leave(box, reason);
}

void EntryBoxes::Enter(QLineEdit* box) {
  // A box entered while the window was not active (the focus given back
  // after a message) leaves the one entered before without its focus colour.
  if (QLineEdit* before = std::exchange(entered_, box); before != nullptr && before != box) {
    SetBackground(before, kLeftColour);
  }
  // A box the program has just marked (the value it corrected) keeps that
  // colour while the user is in it.
  if (!box->property(kMarkedColour).toBool()) box->setProperty(kOwnColour, kFocusColour);
  ShowFocusColour();
  if (IsFreeText(box)) return;
  // Typing replaces the text. The box's own focus handling, which runs after
  // this filter, may place the caret instead (a window's first focus):
  // select once it is done.
  box->selectAll();
  SelectWhenDone(box);
}

void EntryBoxes::SelectWhenDone(QLineEdit* box) {
  QPointer<QLineEdit> guard(box);
  QMetaObject::invokeMethod(
      this,
      [this, guard] {
        // The focus may still be on its way back with the window's activation.
        if (guard != nullptr && guard == entered_ && window_->focusWidget() == guard && !IsFreeText(guard)) {
          guard->selectAll();
        }
      },
      Qt::QueuedConnection);
}

void EntryBoxes::RestoreAfterMenu(QLineEdit* box) {
  const std::optional<MenuVisit> visit = std::exchange(inMenu_, std::nullopt);
  if (!visit) return;
  if (visit->textSet && !IsFreeText(box)) {
    box->selectAll();
  } else if (visit->length > 0) {
    // The caret stays at the end of the selection where it was.
    const bool caretAtStart = visit->cursor == visit->start;
    box->setSelection(caretAtStart ? visit->start + visit->length : visit->start,
                      caretAtStart ? -visit->length : visit->length);
  } else {
    box->setCursorPosition(visit->cursor);
  }
}

void EntryBoxes::TextSetByProgram(QLineEdit* box) {
  // The user's own typing, caret moves and selections are his.
  if (box != entered_ || box == userInput_ || box->isModified() || IsFreeText(box)) return;
  // A command chosen in the menu bar by the keyboard: the box gets its
  // selection back with the focus.
  if (inMenu_ && qobject_cast<QMenuBar*>(window_->focusWidget()) != nullptr) {
    inMenu_->textSet = true;
    return;
  }
  if (window_->focusWidget() != box || box->text().isEmpty()) return;
  // Setting the text leaves the caret at its end and nothing selected.
  if (box->hasSelectedText() || box->cursorPosition() != box->text().size()) return;
  box->selectAll();
}

namespace {

// The text the program set in a box, where the box shows it in a shorter form.
constexpr const char* kSetText = "entrySetText";
constexpr const char* kFittedText = "entryFittedText";

// Whether text shows whole in the box: the room QLineEdit draws its text in
// (its contents less the text margins and its own margin of 2 on each side),
// with the caret's width to spare.
bool ShowsWhole(const QLineEdit& box, const QString& text) {
  QStyleOptionFrame option;
  option.initFrom(&box);
  option.rect = box.rect();
  option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  const QRect contents =
      box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box).marginsRemoved(box.textMargins());
  return QFontMetrics(box.font()).horizontalAdvance(text) + 2 <= contents.width() - 2 * 2;
}

}  // namespace

void EntryBoxes::FitProgramText(QLineEdit* box) {
  // The user's own typing stays as typed; so does a free text (a name).
  if (box->isModified() || box == userInput_ || IsFreeText(box)) return;
  const QString text = box->text();
  if (text == box->property(kFittedText).toString()) return;  // the form set here
  box->setProperty(kSetText, text);
  const std::string set = text.toStdString();
  const std::string fitted =
      FitLongNumbers(set, [box](std::string_view form) { return ShowsWhole(*box, QString::fromStdString(std::string(form))); });
  if (fitted == set) {
    box->setProperty(kFittedText, QVariant());
    return;
  }
  box->setProperty(kFittedText, QString::fromStdString(fitted));
  box->setText(QString::fromStdString(fitted));
}

void EntryBoxes::RefitProgramText(QLineEdit* box) {
  const QVariant fitted = box->property(kFittedText);
  if (!fitted.isValid() || box->isModified() || box->text() != fitted.toString()) return;
  // Set again in full: fitted to the box's new width.
  const QString set = box->property(kSetText).toString();
  box->setProperty(kFittedText, QVariant());
  box->setText(set);
}

QString EntryBoxes::TextAsSet(const QLineEdit* box) {
  const QVariant fitted = box->property(kFittedText);
  if (fitted.isValid() && !box->isModified() && box->text() == fitted.toString()) {
    return box->property(kSetText).toString();
  }
  return box->text();
}

void EntryBoxes::ShowFocusColour() {
  // Only the box the user is in shows its colour, while its window is active;
  // the menu bar holding the keyboard (Alt) leaves the box the user is in.
  QWidget* focus = window_->focusWidget();
  const bool menu = qobject_cast<QMenuBar*>(focus) != nullptr;
  const bool active = window_->isActiveWindow();
  for (const QPointer<QLineEdit>& box : order_) {
    if (box == nullptr) continue;
    const bool lit = box == entered_ && active && (focus == box || menu);
    Paint(box, lit ? box->property(kOwnColour).value<QColor>() : kLeftColour);
  }
}

void EntryBoxes::Leave(QLineEdit* box, Qt::FocusReason reason) {
  // A box that was never entered (the focus passed through it on its way
  // back into another box) has nothing to commit.
  if (box != entered_) return;
  entered_ = nullptr;
  SetBackground(box, kLeftColour);
  // The focus moves made by a commit (back into the box, to a corrected
  // field) leave boxes without committing them.
  if (Committing() > 0) return;
  // Only a move to another control of this window commits; a closing window
  // takes the focus away from it altogether (its closing checks run instead).
  const QWidget* now = QApplication::focusWidget();
  if (now == nullptr || now->window() != box->window()) return;
  if (!commitUnedited_ && !box->isModified()) return;
  if (reason != Qt::MouseFocusReason) {
    RunCommit(box);
    return;
  }
  // The mouse press that moved the focus reaches its control after this.
  const int shown = MessagesShown();
  const DistinctMessages once;
  const bool refused = RunCommit(box);
  pressCommit_ = PressCommit{refused, MessagesShown() != shown, once.shown()};
  ForgetPressLater();
}

bool EntryBoxes::RunCommit(QLineEdit* box) {
  bool refused = false;
  {
    const CommitScope committing;
    refused = commit_(box);
  }
  // An accepted text is in the case: nothing of it is pending any more.
  if (!refused) box->setModified(false);
  // A box that got the focus back selects its text once the focus handling
  // of this event, which drops the selection, is done.
  if (window_->focusWidget() == box) {
    if (entered_ != box) Enter(box);
    SelectWhenDone(box);
  }
  return refused;
}

void EntryBoxes::FocusBack(QLineEdit* box) {
  box->setFocus(Qt::OtherFocusReason);
  // While the window is inactive (its message box just closed) the focus
  // arrives with the activation only; the box is entered now all the same.
  if (box != entered_) Enter(box);
}

void EntryBoxes::PutBack(QLineEdit* box, const QString& held, const QString& warning, const std::exception& error) {
  box->setText(held);
  if (warning.isEmpty()) {
    ShowRunTimeError(window_, error);
  } else {
    ShowMessage(window_, warning, MessageStyle::Exclamation);
  }
  FocusBack(box);
}

// ------------------------------------------------------------ commands

bool EntryBoxes::CommitFocusedBox() {
  // Only text the user typed is pending: a value the program showed, or one
  // that was committed (and warned of or refused) already, is in the case.
  QLineEdit* box = entered_;
  if (box == nullptr || Committing() > 0 || !box->isModified()) return true;
  // The box keeps the focus: it is entered again, so that leaving it later
  // commits what is typed then.
  entered_ = nullptr;
  const bool refused = RunCommit(box);
  if (window_->focusWidget() == box && entered_ == nullptr) Enter(box);
  return !refused;
}

bool EntryBoxes::CommitPendingBoxes(QWidget* window) {
  for (EntryBoxes* boxes : std::vector<EntryBoxes*>(Instances())) {
    if (boxes->window_ == window && !boxes->CommitFocusedBox()) return false;
  }
  for (EntryBoxes* boxes : std::vector<EntryBoxes*>(Instances())) {
    if (boxes->window_ != window && !boxes->CommitFocusedBox()) return false;
  }
  return true;
}

void EntryBoxes::CommitPendingBoxesBeforeClosing(QWidget* window) {
  for (EntryBoxes* boxes : std::vector<EntryBoxes*>(Instances())) {
    if (boxes->window_ == window) boxes->CommitFocusedBox();
  }
  for (EntryBoxes* boxes : std::vector<EntryBoxes*>(Instances())) {
    if (boxes->window_ != window) boxes->CommitFocusedBox();
  }
}

void ConnectCommand(QAction* action, QWidget* window, std::function<void()> command) {
  QObject::connect(action, &QAction::triggered, window, [window, command = std::move(command)] {
    if (EntryBoxes::CommitPendingBoxes(window)) command();
  });
}

QAction* AddCommand(QWidget* menu, const QString& text, QWidget* window, std::function<void()> command) {
  QAction* action = menu->addAction(text);
  ConnectCommand(action, window, std::move(command));
  return action;
}

// ------------------------------------------------------------ keys

bool EntryBoxes::KeyPressed(QLineEdit* box, int key, Qt::KeyboardModifiers modifiers) {
  modifiers &= ~(Qt::ShiftModifier | Qt::KeypadModifier);
  if ((key != Qt::Key_Return && key != Qt::Key_Enter) || modifiers != Qt::NoModifier) return false;
  if (enterMove_) {
    enterMove_(box);
  } else {
    MoveToNext(box);
  }
  return true;
}

void EntryBoxes::MoveToNext(QLineEdit* box) {
  for (size_t i = 0; i < order_.size(); ++i) {
    if (order_[i] != box) continue;
    for (size_t step = 1; step <= order_.size(); ++step) {
      QLineEdit* next = order_[(i + step) % order_.size()];
      if (next != nullptr && next->isEnabled() && next->isVisible()) {
        next->setFocus(Qt::OtherFocusReason);
        return;
      }
    }
  }
}

// ------------------------------------------------------------ the mouse

void EntryBoxes::ForgetPressLater() {
  // Posted after the commit: it runs once the press has reached its control.
  QMetaObject::invokeMethod(
      this,
      [this] {
        pressCommit_.reset();
        selectOnPress_ = nullptr;
      },
      Qt::QueuedConnection);
}

bool EntryBoxes::Swallow(QWidget* target) {
  swallowingMouse_ = target;
  return true;
}

bool EntryBoxes::MousePressed(QWidget* target, const QMouseEvent& press) {
  const bool fresh = std::exchange(freshActivation_, false) || !window_->isActiveWindow();
  if (press.button() != Qt::LeftButton) return false;
  // The press took the focus from a box, whose commit has run.
  const std::optional<PressCommit> left = std::exchange(pressCommit_, std::nullopt);
  // Closing the window is never refused: the refused box keeps its stored value.
  const bool closes = closing_ != nullptr && (target == closing_ || closing_->isAncestorOf(target));
  if (left && left->refused && !closes) return Swallow(target);
  bool boxShown = left && left->boxShown;
  QStringList messages = left ? left->messages : QStringList();
  if (IsActing(target, window_)) {
    // A control that acts: the values typed reach the case first, in every window.
    const int shown = MessagesShown();
    const DistinctMessages once(messages);
    bool committed = true;
    if (!left) committed = CommitFocusedBox();
    for (EntryBoxes* other : std::vector<EntryBoxes*>(Instances())) {
      if (committed && other != this) committed = other->CommitFocusedBox();
    }
    if (!committed && !closes) return Swallow(target);
    boxShown = boxShown || MessagesShown() != shown;
    messages = once.shown();
  }
  if (boxShown) {
    // The box swallowed the mouse button's release: the click is done here, once.
    const DistinctMessages once(messages);
    CarryOutClick(target, press);
    return Swallow(target);
  }
  // A click into a box, from another control or into a window that was not
  // active, selects its whole text: typing replaces it.
  if (auto* box = qobject_cast<QLineEdit*>(target);
      box != nullptr && IsBox(box) && !IsFreeText(box) && (box == selectOnPress_ || (fresh && box == entered_))) {
    selectOnPress_ = nullptr;
    box->selectAll();
    return Swallow(target);
  }
  return false;
}

bool EntryBoxes::CorrectedBoxHasFocus() const {
  return entered_ != nullptr && entered_->property(kMarkedColour).toBool() && window_->focusWidget() == entered_;
}

void EntryBoxes::CarryOutClick(QWidget* target, const QMouseEvent& press) {
  for (QWidget* w = target; w != nullptr && w != window_; w = w->parentWidget()) {
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      if (button->isEnabled()) button->click();
      return;
    }
    if (auto* picture = qobject_cast<PictureBox*>(w); picture != nullptr && picture->clickable()) {
      picture->Click();
      return;
    }
    if (auto* bar = qobject_cast<QTabBar*>(w)) {
      const int tab = bar->tabAt(bar->mapFrom(target, press.position().toPoint()));
      if (tab >= 0 && bar->isTabEnabled(tab)) bar->setCurrentIndex(tab);
      return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      if (edit != entered_ && CorrectedBoxHasFocus()) return;
      edit->setFocus(Qt::OtherFocusReason);
      if (IsBox(edit) && edit != entered_ && edit->isEnabled() && window_->focusWidget() == edit) Enter(edit);
      return;
    }
    if (auto* list = qobject_cast<QComboBox*>(w)) {
      if (CorrectedBoxHasFocus()) return;
      list->setFocus(Qt::OtherFocusReason);
      list->showPopup();
      return;
    }
  }
  // Anything else: the focus the press gave is all a click does.
}

}  // namespace platform
