// Every numeric box of the suite walked through with the mouse and the
// keyboard as a user does, with message boxes that are modal as the window
// system's are (the mouse button's release behind a box is lost): the four
// programs' main windows, the built-up stiffener dialogs of the panel and the
// girder program, the girder's built-up dialogs and the bracket window. The
// walk runs where the decimal separator is a point and where it is a comma;
// there every box also refuses a text that is no number.
//
// For each box: a click into it, typing and a command (Save As of the main
// window, or the dialog's OK or close box) put the value typed into the case
// and the saved file; after a value refused or warned of, typing replaces the
// text again; a click on a control that acts (a button, a dialog's figure)
// commits the value typed first, and behind a warning is carried out once,
// behind a refusal not at all (a dialog's OK closes it all the same, keeping
// the value stored last); after a command that sets the text of the box the
// user is in (File > New, Open, an import, a database row, a dialog filled
// again), its whole text is selected and a number typed replaces it. After
// every step exactly one box shows the focus colour: the one with the focus.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "kiravel/app/main_window.h"
#include "kiravel/app/stiffener_host.h"
#include "kiravel/engine/panel_file.h"
#include "kiravel_app/program_folder.h"
#include "kiravel_app/programs_test.h"
#include "kiravel_app/qt_test_support.h"
#include "platform/number_format.h"
#include "platform/qt/entry_boxes.h"
#include "platform/qt/file_dialog.h"
#include "platform/qt/message_box.h"
#include "platform/qt/picture_box.h"
#include "section/qt/stiffener_dialog.h"
#include "shell/number_parsing.h"
#include "shell/qt/batch_file_dialog.h"
#include "shell/qt/database_window.h"
#include "solvane/app/girder_dialogs.h"
#include "solvane/app/girder_file.h"
#include "solvane/app/girder_main_window.h"
#include "solvane_app/girder_test_support.h"
#include "feskari/app/main_window.h"
#include "feskari/engine/outstand_file.h"
#include "ulmeno/app/main_window.h"
#include "ulmeno/engine/plate_file.h"

namespace {

using kiravel::testing::ActivateWindow;
using kiravel::testing::MouseAndBoxes;
using section::BuiltUpDims;

const QColor kYellow = platform::EntryBoxes::kFocusColour;
const QColor kWhite = platform::EntryBoxes::kLeftColour;

QColor Colour(const QLineEdit* box) { return box->palette().color(QPalette::Base); }

// A box of a window: the value it stores, read from the program's state, and
// the texts typed into it.
template <typename State>
struct Box {
  QString name;
  std::function<double(const State&)> member;
  QString typed;        // accepted without a message; differs from what the box holds
  QString warned = {};  // warned of and calculated with, or none
  QString refused = {};  // refused by the box's range, or none ("abc" is refused by every box)
  // What the case holds after the warning where the box replaces the value.
  std::optional<double> replacedBy = {};
};

// A control that acts on a click, and how to see that the click was carried out.
struct Target {
  QPointer<QWidget> control;
  std::function<bool()> done;
  std::function<void()> reset;
  bool closes = false;  // the click closes the window, also behind a refusal
};

// The commands of a main window after which the program has set the texts
// of its boxes.
struct Rewrites {
  QAction* fileNew = nullptr;
  QAction* fileOpen = nullptr;  // opens the case saved before, and imports
  QString imported;             // an older input file, the open dialog's second kind
  QAction* database = nullptr;  // the database window, whose last row is chosen
  QString batchFile;
};

// One window of a program with its boxes.
template <typename State>
struct Place {
  QMainWindow* main = nullptr;  // holds the File menu
  std::function<QWidget*()> open;  // shows the window (again) and makes it active
  // Gives the boxes that a case may leave without input (typed yield
  // stresses, buckling lengths, moment factors) their input again.
  std::function<void()> prepare;
  std::vector<Box<State>> boxes;
  std::vector<std::function<Target(QWidget* window)>> targets;
  std::function<State&()> state;
  // Reads a saved file into a copy of the state.
  std::function<void(State&, const std::string&)> read;
  bool dialog = false;
  bool refilled = false;  // the dialog's activation fills its boxes again
  // The commands that take a value typed, in turn: 0 Save As of the main
  // window (and the file read back), 1 the dialog's OK, 2 its close box.
  std::vector<int> commands = {0};
  Rewrites rewrites;  // a dialog is filled again on its activation instead
};

// The boxes of every window that show the focus colour (a box closed to
// typing shows the style's closed look).
std::vector<QLineEdit*> LitBoxes() {
  std::vector<QLineEdit*> lit;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible()) continue;
    for (QLineEdit* box : top->findChildren<QLineEdit*>()) {
      if (box->window() == top && box->isVisible() && box->isEnabled() && Colour(box) != kWhite) lit.push_back(box);
    }
  }
  return lit;
}

std::string Names(const std::vector<QLineEdit*>& boxes) {
  std::string names;
  for (const QLineEdit* box : boxes) names += box->objectName().toStdString() + " ";
  return names;
}

// Exactly one box shows the focus colour: the one that has the focus.
void ExpectOneLitBox() {
  auto* focus = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  const std::vector<QLineEdit*> expected = focus == nullptr ? std::vector<QLineEdit*>{} : std::vector{focus};
  EXPECT_EQ(LitBoxes(), expected) << "lit: " << Names(LitBoxes()) << " focus: " << Names(expected);
}

// Clicks a menu item: the menu's title in the window's menu bar, then the
// item; an item of the bar itself at once.
void ClickMenuItem(MouseAndBoxes& mouse, QWidget* window, QAction* item) {
  auto* bar = window->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  for (QAction* title : bar->actions()) {
    if (title == item) {
      mouse.Click(bar, bar->actionGeometry(item).center());
      return;
    }
    QMenu* menu = title->menu();
    if (menu == nullptr || !menu->actions().contains(item)) continue;
    mouse.Click(bar, bar->actionGeometry(title).center());
    ASSERT_TRUE(menu->isVisible());
    mouse.Click(menu, menu->actionGeometry(item).center());
    return;
  }
  FAIL() << "no menu holds " << item->text().toStdString();
}

// Counts the times the program moves the focus out of a box (not a window's
// activation, not a menu), or takes the box's input or page away.
class FocusMoves : public QObject {
 public:
  explicit FocusMoves(QLineEdit* box) { box->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusOut) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) ++count;
    } else if (event->type() == QEvent::Hide || event->type() == QEvent::EnabledChange) {
      ++count;
    }
    return QObject::eventFilter(watched, event);
  }
};

template <typename State>
class Walk {
 public:
  Walk(Place<State> place, const QString& folder) : place_(std::move(place)), folder_(folder) {}

  void Run() {
    window_ = place_.open();
    ASSERT_NE(window_, nullptr);
    // Where the separator is a point, every text converts: none is refused for being no number.
    const QString noNumber = platform::DecimalSeparator() == ',' ? QString("abc") : QString();
    for (size_t i = 0; i < place_.boxes.size(); ++i) {
      const Box<State>& box = place_.boxes[i];
      SCOPED_TRACE(box.name.toStdString());
      TypedThenCommand(box, i);
      for (const QString& bad : {noNumber, box.refused, box.warned}) {
        if (!bad.isEmpty()) TypingReplacesAfterTheMessage(box, bad);
      }
      for (const auto& target : place_.targets) {
        ClickOnAControlCommitsFirst(box, target);
        if (!box.warned.isEmpty()) ClickBehindAWarningIsCarriedOutOnce(box, target);
        for (const QString& bad : {noNumber, box.refused}) {
          if (!bad.isEmpty()) ClickBehindARefusal(box, bad, target);
        }
      }
    }
    RewritesSelectTheWholeText();
  }

 private:
  QLineEdit* Find(const Box<State>& box) const {
    auto* edit = window_->findChild<QLineEdit*>(box.name);
    EXPECT_NE(edit, nullptr);
    return edit;
  }
  double Stored(const Box<State>& box) { return box.member(place_.state()); }
  float Value(const QString& text) {
    std::string t = text.toStdString();
    return shell::ParseNumber(t, place_.state().run.decimalProbe);
  }
  // The focus goes to another control of the window by the keyboard, so
  // that the click that follows enters the box afresh.
  void FocusElsewhere(QLineEdit* edit) {
    QWidget* next = edit->nextInFocusChain();
    while (next != edit && !(next->isEnabled() && next->isVisible() && (next->focusPolicy() & Qt::TabFocus) != 0)) {
      next = next->nextInFocusChain();
    }
    next->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
  }
  void ClickInto(QLineEdit* edit) {
    if (edit->hasFocus()) FocusElsewhere(edit);
    mouse_.Click(edit);
  }
  void Leave(QLineEdit* edit) {
    QTest::keyClick(edit, Qt::Key_Return);
    QCoreApplication::processEvents();
  }
  bool Closed() const { return window_ == nullptr || !window_->isVisible(); }
  void Reopen() {
    window_ = place_.open();
    ASSERT_NE(window_, nullptr);
  }

  // A click into the box and typing replace its text; the value typed and not
  // yet committed reaches the case and the file by a command.
  void TypedThenCommand(const Box<State>& box, size_t index) {
    QLineEdit* edit = Find(box);
    ASSERT_TRUE(edit->isEnabled());
    mouse_.texts.clear();
    ClickInto(edit);
    EXPECT_EQ(Colour(edit), kYellow);
    ExpectOneLitBox();
    QTest::keyClicks(edit, box.typed);
    const std::string path = (folder_ + QString("/case%1").arg(index)).toStdString();
    const int command = place_.commands[index % place_.commands.size()];
    if (command == 0) {
      SaveAs(path);
      ASSERT_FALSE(saved_.empty()) << "the command did not run";
      State copy = place_.state();
      place_.read(copy, saved_);
      EXPECT_FLOAT_EQ(static_cast<float>(box.member(copy)), Value(box.typed)) << "the file";
      ExpectOneLitBox();
    } else if (command == 1) {
      auto* ok = window_->findChild<QAbstractButton*>("Command1");
      ASSERT_NE(ok, nullptr);
      mouse_.Click(ok);
      EXPECT_TRUE(Closed());
    } else {
      window_->close();
      QCoreApplication::processEvents();
      EXPECT_TRUE(Closed());
    }
    EXPECT_TRUE(mouse_.texts.empty()) << mouse_.texts.front();
    EXPECT_FLOAT_EQ(static_cast<float>(Stored(box)), Value(box.typed)) << "the case";
    if (command != 0) Reopen();
  }

  void SaveAs(const std::string& path) {
    saved_.clear();
    const platform::FileDialogHook previous = platform::SetFileDialogHook([&](const platform::FileDialogRequest&) {
      return platform::FileDialogResult{QString::fromStdString(path), 1};
    });
    QAction* saveAs = nullptr;
    for (QAction* a : place_.main->menuBar()->actions().front()->menu()->actions()) {
      if (a->text() == "Save &As") saveAs = a;
    }
    EXPECT_NE(saveAs, nullptr);
    if (saveAs != nullptr) ClickMenuItem(mouse_, place_.main, saveAs);
    platform::SetFileDialogHook(previous);
    // The program writes to the path chosen, its extension added.
    const QFileInfoList written = QDir(folder_).entryInfoList({QFileInfo(QString::fromStdString(path)).fileName() + "*"});
    if (!written.isEmpty()) saved_ = written.front().filePath().toStdString();
    if (place_.dialog) ActivateWindow(window_);
  }

  // After a message the box has the focus back with its whole text
  // selected: typing replaces it.
  void TypingReplacesAfterTheMessage(const Box<State>& box, const QString& bad) {
    SCOPED_TRACE(bad.toStdString());
    QLineEdit* edit = Find(box);
    mouse_.texts.clear();
    ClickInto(edit);
    QTest::keyClicks(edit, bad);
    Leave(edit);
    ASSERT_FALSE(mouse_.texts.empty());
    ASSERT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), edit->text());
    ExpectOneLitBox();
    mouse_.texts.clear();
    QTest::keyClicks(edit, box.typed);
    Leave(edit);
    EXPECT_TRUE(mouse_.texts.empty()) << mouse_.texts.front();
    EXPECT_FLOAT_EQ(static_cast<float>(Stored(box)), Value(box.typed));
  }

  // The case gets the accepted value back.
  void TypeAgain(const Box<State>& box) {
    QLineEdit* again = Find(box);
    ClickInto(again);
    QTest::keyClicks(again, box.typed);
    Leave(again);
  }

  // A click on a control that acts without taking the focus commits the box
  // before the control acts.
  void ClickOnAControlCommitsFirst(const Box<State>& box, const std::function<Target(QWidget*)>& of) {
    QLineEdit* edit = Find(box);
    const Target target = of(window_);
    SCOPED_TRACE(target.control->objectName().toStdString());
    mouse_.texts.clear();
    ClickInto(edit);
    QTest::keyClicks(edit, box.typed);
    // What the control acts on: the case with the value typed.
    std::optional<double> seen;
    QMetaObject::Connection watching;
    if (auto* button = qobject_cast<QAbstractButton*>(target.control.data())) {
      watching = QObject::connect(button, &QAbstractButton::clicked, [&] { seen = Stored(box); });
    } else if (auto* picture = qobject_cast<platform::PictureBox*>(target.control.data())) {
      watching = QObject::connect(picture, &platform::PictureBox::clicked, [&] { seen = Stored(box); });
    }
    mouse_.Click(target.control);
    QObject::disconnect(watching);
    EXPECT_TRUE(mouse_.texts.empty()) << mouse_.texts.front();
    EXPECT_TRUE(target.done()) << "the click";
    EXPECT_FLOAT_EQ(static_cast<float>(seen.value_or(Stored(box))), Value(box.typed)) << "the value the control acted on";
    ExpectOneLitBox();
    target.reset();
    if (place_.dialog && Closed()) Reopen();
  }

  void ClickBehindAWarningIsCarriedOutOnce(const Box<State>& box, const std::function<Target(QWidget*)>& of) {
    QLineEdit* edit = Find(box);
    const Target target = of(window_);
    SCOPED_TRACE(target.control->objectName().toStdString());
    int clicks = 0;
    QMetaObject::Connection counting;
    if (auto* button = qobject_cast<QAbstractButton*>(target.control.data())) {
      counting = QObject::connect(button, &QAbstractButton::clicked, [&clicks] { ++clicks; });
    } else if (auto* picture = qobject_cast<platform::PictureBox*>(target.control.data())) {
      counting = QObject::connect(picture, &platform::PictureBox::clicked, [&clicks] { ++clicks; });
    }
    mouse_.texts.clear();
    ClickInto(edit);
    QTest::keyClicks(edit, box.warned);
    mouse_.Click(target.control);
    QObject::disconnect(counting);
    ASSERT_FALSE(mouse_.texts.empty());
    EXPECT_EQ(std::count(mouse_.texts.begin(), mouse_.texts.end(), mouse_.texts.front()), 1) << "each message once";
    EXPECT_TRUE(target.done()) << "the click behind the warning";
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(static_cast<float>(Stored(box)), box.replacedBy ? static_cast<float>(*box.replacedBy) : Value(box.warned))
        << "the value calculated with";
    if (auto* button = qobject_cast<QAbstractButton*>(target.control.data())) {
      EXPECT_FALSE(button->isDown());
    }
    ExpectOneLitBox();
    target.reset();
    if (place_.dialog && Closed()) Reopen();
    TypeAgain(box);
  }

  // Behind a refusal the click is not carried out and the box keeps the
  // focus; a click that closes the window closes it with the value stored last.
  void ClickBehindARefusal(const Box<State>& box, const QString& bad, const std::function<Target(QWidget*)>& of) {
    SCOPED_TRACE(bad.toStdString());
    QLineEdit* edit = Find(box);
    const Target target = of(window_);
    SCOPED_TRACE(target.control->objectName().toStdString());
    const double before = Stored(box);
    mouse_.texts.clear();
    ClickInto(edit);
    QTest::keyClicks(edit, bad);
    mouse_.Click(target.control);
    ASSERT_FALSE(mouse_.texts.empty());
    EXPECT_EQ(std::count(mouse_.texts.begin(), mouse_.texts.end(), mouse_.texts.front()), 1) << "each message once";
    if (auto* button = qobject_cast<QAbstractButton*>(target.control.data())) {
      EXPECT_FALSE(button->isDown());
    }
    if (target.closes) {
      EXPECT_TRUE(target.done()) << "closing is never refused";
      EXPECT_TRUE(Closed());
      EXPECT_FLOAT_EQ(static_cast<float>(Stored(box)), static_cast<float>(before)) << "the value stored last";
      Reopen();
      TypeAgain(box);
      return;
    }
    EXPECT_FALSE(target.done()) << "the click behind the refusal";
    EXPECT_TRUE(window_->isVisible());
    EXPECT_TRUE(edit->hasFocus());
    ExpectOneLitBox();
    mouse_.texts.clear();
    QTest::keyClicks(edit, box.typed);
    Leave(edit);
    EXPECT_TRUE(mouse_.texts.empty()) << mouse_.texts.front();
    EXPECT_FLOAT_EQ(static_cast<float>(Stored(box)), Value(box.typed));
  }

  // ---------------------------------------------- the program sets the text

  void RewritesSelectTheWholeText() {
    if (place_.dialog) {
      if (!place_.refilled) return;
      for (const Box<State>& box : place_.boxes) {
        SCOPED_TRACE(box.name.toStdString());
        TypingReplacesAfterTheProgramSetsTheText(box, "the dialog filled again on its activation", [this] {
          ActivateWindow(place_.main);
          ActivateWindow(window_);
        });
      }
      return;
    }
    const Rewrites& r = place_.rewrites;
    SaveAs((folder_ + "/start").toStdString());
    const QString start = QString::fromStdString(saved_);
    ASSERT_FALSE(start.isEmpty());
    struct Command {
      const char* name;
      std::function<void()> run;
    };
    std::vector<Command> commands = {
        {"File > New", [&] { ClickMenuItem(mouse_, place_.main, r.fileNew); }},
        {"File > Open", [&] { Open(start, 1); }},
    };
    if (!r.imported.isEmpty()) commands.push_back({"an import", [&] { Open(r.imported, 2); }});
    if (r.database != nullptr) commands.push_back({"a database row, Back to Program", [&] { DatabaseRow(); }});
    for (const Command& command : commands) {
      for (const Box<State>& box : place_.boxes) {
        SCOPED_TRACE(box.name.toStdString());
        TypingReplacesAfterTheProgramSetsTheText(box, command.name, command.run);
      }
    }
  }

  void Open(const QString& path, int kind) {
    const platform::FileDialogHook previous = platform::SetFileDialogHook(
        [&](const platform::FileDialogRequest&) { return platform::FileDialogResult{path, kind}; });
    ClickMenuItem(mouse_, place_.main, place_.rewrites.fileOpen);
    platform::SetFileDialogHook(previous);
  }

  void DatabaseRow() {
    ClickMenuItem(mouse_, place_.main, place_.rewrites.database);
    auto* database = qobject_cast<shell::DatabaseWindow*>(QApplication::activeWindow());
    ASSERT_NE(database, nullptr);
    const shell::BatchOpenDialogHook previous = shell::SetBatchOpenDialogHook(
        [this](const shell::BatchOpenDialogRequest&) { return place_.rewrites.batchFile; });
    ClickMenuItem(mouse_, database, database->mnfileopen);
    shell::SetBatchOpenDialogHook(previous);
    // The last row of the file.
    database->cbodatabase->setFocus(Qt::TabFocusReason);
    QTest::keyClick(database->cbodatabase, Qt::Key_End);
    mouse_.Click(database->Command1);
  }

  // The caret placed in the box (nothing selected), a command that sets the
  // box's text: the box has the focus, its whole text selected, and what is
  // typed at once replaces it.
  void TypingReplacesAfterTheProgramSetsTheText(const Box<State>& box, const char* name,
                                                const std::function<void()>& command) {
    SCOPED_TRACE(name);
    if (place_.prepare) place_.prepare();
    Reopen();
    QLineEdit* edit = Find(box);
    ASSERT_TRUE(edit->isEnabled());
    ClickInto(edit);
    mouse_.Click(edit, QPoint(2, edit->height() / 2));
    ASSERT_FALSE(edit->hasSelectedText());
    mouse_.texts.clear();
    FocusMoves moves(edit);
    command();
    Reopen();
    if (!place_.dialog) {
      EXPECT_TRUE(mouse_.texts.empty()) << mouse_.texts.front();
    }
    ExpectOneLitBox();
    // The command moved the focus (a typed yield stress takes it, the box's
    // page went away, or its input: File > New chooses a yield stress from
    // the table): the box that has it now shows its whole text selected.
    if (moves.count > 0) {
      if (auto* now = qobject_cast<QLineEdit*>(window_->focusWidget()); now != nullptr && now != edit) {
        EXPECT_EQ(now->selectedText(), now->text()) << now->objectName().toStdString();
      }
      if (!edit->hasFocus()) return;
    }
    ASSERT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), edit->text());
    EXPECT_EQ(Colour(edit), kYellow);
    QTest::keyClicks(edit, box.typed);
    Leave(edit);
    EXPECT_FLOAT_EQ(static_cast<float>(Stored(box)), Value(box.typed));
  }

  Place<State> place_;
  QString folder_;
  // A dialog closed by a command may be deleted as soon as events run.
  QPointer<QWidget> window_;
  MouseAndBoxes mouse_;
  std::string saved_;
};

// ------------------------------------------------------------ the places

template <auto M>
double PanelValue(const kiravel::PanelState& s) {
  return static_cast<double>(s.panel.*M);
}
template <auto M>
double GirderValue(const solvane::GirderState& s) {
  return static_cast<double>(s.girder.*M);
}
template <auto M>
double PlateValue(const ulmeno::PlateState& s) {
  return static_cast<double>(s.plate.*M);
}
template <auto M>
double OutstandValue(const feskari::OutstandState& s) {
  return static_cast<double>(s.plate.*M);
}

// The boxes of a built-up dialog, found in the dialog, with the dimension of
// the case that each one edits.
template <typename State>
std::vector<Box<State>> DialogBoxes(QWidget* dialog, std::function<const BuiltUpDims&(const State&)> dims) {
  struct Rule {
    const char* name;
    double BuiltUpDims::*member;
    const char* typed;
    const char* warned;
    std::optional<double> replacedBy;
  };
  const Rule rules[] = {
      {"isth", &BuiltUpDims::H, "321", "3", {}},      {"istb", &BuiltUpDims::B, "123", "3", {}},
      {"ista", &BuiltUpDims::a, "21", "-1", {}},      {"isttw", &BuiltUpDims::tw, "11", "0", 0.1},
      {"isttf", &BuiltUpDims::tf, "13", "0", 0.1},    {"istaa", &BuiltUpDims::a, "7", "-1", 0.0},
  };
  std::vector<Box<State>> boxes;
  for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
    for (const Rule& r : rules) {
      if (edit->objectName() != r.name) continue;
      auto member = r.member;
      boxes.push_back(
          {r.name, [dims, member](const State& s) { return dims(s).*member; }, r.typed, r.warned, {}, r.replacedBy});
    }
  }
  return boxes;
}

// The window is the active one and its activation has run.
QWidget* Active(QWidget* w) {
  if (w == nullptr) return nullptr;
  EXPECT_TRUE(ActivateWindow(w));
  return w;
}

// A radio button of the main window whose click shows the yield results.
Target YieldOption(QWidget* window) {
  auto* yield = window->findChild<QAbstractButton*>("optyield");
  auto* buckling = window->findChild<QAbstractButton*>("optbuckling");
  return {yield, [yield] { return yield->isChecked(); }, [buckling] { buckling->click(); }};
}

// The material list of a plate program: the click opens it.
Target MaterialList(QWidget* window) {
  auto* list = window->findChild<QComboBox*>("cbofyk");
  return {list, [list] { return list->view()->isVisible(); }, [list] { list->hidePopup(); }};
}

// A dialog's OK: the click closes the dialog, also behind a refusal.
Target OkButton(QWidget* dialog) {
  QPointer<QWidget> d(dialog);
  return {dialog->findChild<QAbstractButton*>("Command1"), [d] { return d == nullptr || !d->isVisible(); }, [] {},
          true};
}

// The figure of a panel stiffener dialog: a click switches it between the
// stored picture and the drawing to scale.
Target Figure(QWidget* dialog, int16_t& mode) {
  const int16_t before = mode;
  return {dialog->findChild<platform::PictureBox*>("pic1"), [&mode, before] { return mode != before; },
          [&mode, before] { mode = before; }};
}

// A file of the tests' own fixtures.
QString Fixture(const char* path) { return QString(SUITE_DATA_DIR) + "/../tests/" + path; }

// ------------------------------------------------------------ the programs

using kiravel::PanelState;
using solvane::GirderState;
using ulmeno::PlateState;
using feskari::OutstandState;

std::vector<Box<PanelState>> PanelMainBoxes(bool snipedPage) {
  using kiravel::PanelCase;
  if (snipedPage) {
    return {
        {"ilks", PanelValue<&PanelCase::lks>, "3500", "", "5"},
        {"imsf", PanelValue<&PanelCase::msf>, "9", "", "41"},
    };
  }
  return {
      {"ie", PanelValue<&PanelCase::e>, "205000", "999"},
      {"ifyp", PanelValue<&PanelCase::fyp>, "320", "40"},
      {"ifys", PanelValue<&PanelCase::fys>, "320", "40"},
      {"igm", PanelValue<&PanelCase::gm>, "1,2", "", "9"},
      {"iufa", PanelValue<&PanelCase::ufa>, "0,9", "", "9"},
      {"ilkc", PanelValue<&PanelCase::lkc>, "3500", "", "5"},
      {"imcs", PanelValue<&PanelCase::mcs>, "11", "", "41"},
      {"imcf", PanelValue<&PanelCase::mcf>, "22", "", "41"},
      {"il", PanelValue<&PanelCase::l>, "3200"},
      {"ilg", PanelValue<&PanelCase::lg>, "9000"},
      {"it", PanelValue<&PanelCase::t>, "21", "0,05"},
      {"is1", PanelValue<&PanelCase::s1>, "650"},
      {"is2", PanelValue<&PanelCase::s2>, "650"},
      {"ilt", PanelValue<&PanelCase::lt>, "2500", "40"},
      {"isigx1", PanelValue<&PanelCase::sigx1>, "-90"},
      {"isigx2", PanelValue<&PanelCase::sigx2>, "-80"},
      {"isigy1", PanelValue<&PanelCase::sigy1>, "-30"},
      {"isigy3", PanelValue<&PanelCase::sigy3>, "-25"},
      {"itau1", PanelValue<&PanelCase::tau1>, "15"},
      {"ip1", PanelValue<&PanelCase::p1>, "0,03"},
  };
}

std::vector<Box<GirderState>> GirderMainBoxes(bool snipedPage) {
  using solvane::GirderCase;
  if (snipedPage) {
    return {
        {"ilks", GirderValue<&GirderCase::lks>, "3500", "", "5"},
        {"imsf", GirderValue<&GirderCase::msf>, "9", "", "41"},
    };
  }
  return {
      {"igm", GirderValue<&GirderCase::gm>, "1,2", "", "9"},
      {"iufa", GirderValue<&GirderCase::ufa>, "0,9", "", "9"},
      {"ifyp", GirderValue<&GirderCase::fyp>, "320", "40"},
      {"ifys", GirderValue<&GirderCase::fys>, "320", "40"},
      {"ie", GirderValue<&GirderCase::e>, "205000", "999"},
      {"ilkc", GirderValue<&GirderCase::lkc>, "5500", "", "5"},
      {"imcs", GirderValue<&GirderCase::mcs>, "11", "", "41"},
      {"imcf", GirderValue<&GirderCase::mcf>, "22", "", "41"},
      {"il1", GirderValue<&GirderCase::l1>, "3100"},
      {"il2", GirderValue<&GirderCase::l2>, "2100"},
      {"ilg", GirderValue<&GirderCase::lg>, "6500"},
      {"ilpp", GirderValue<&GirderCase::lpp>, "13000"},
      {"ilt", GirderValue<&GirderCase::lt>, "2900", "40"},
      {"is1", GirderValue<&GirderCase::s1>, "650"},
      {"it", GirderValue<&GirderCase::t>, "19", "0,05"},
      {"isigx1", GirderValue<&GirderCase::sigx1>, "-90"},
      {"isigx3", GirderValue<&GirderCase::sigx3>, "-80"},
      {"isigy1", GirderValue<&GirderCase::sigy1>, "-25"},
      {"itau1", GirderValue<&GirderCase::tau1>, "35"},
      {"ip1", GirderValue<&GirderCase::p1>, "0,04"},
  };
}

std::vector<Box<PlateState>> PlateMainBoxes() {
  using ulmeno::PlateCase;
  return {
      {"igm", PlateValue<&PlateCase::gm>, "1,2", "", "9"},
      {"iuf", PlateValue<&PlateCase::uf>, "0,9", "", "9"},
      {"ifyk", PlateValue<&PlateCase::fyk>, "320", "", "40"},
      {"ie", PlateValue<&PlateCase::e>, "205000", "", "999"},
      {"ia", PlateValue<&PlateCase::a>, "3000", "", "40"},
      {"ib", PlateValue<&PlateCase::b>, "700", "", "40"},
      {"it", PlateValue<&PlateCase::t>, "14", "", "0,05"},
      {"isigx1", PlateValue<&PlateCase::sigx1>, "-90"},
      {"isigx2", PlateValue<&PlateCase::sigx2>, "-80"},
      {"isigy1", PlateValue<&PlateCase::sigy1>, "-30"},
      {"isigy3", PlateValue<&PlateCase::sigy3>, "-25"},
      {"itau", PlateValue<&PlateCase::tau>, "15"},
      {"ip", PlateValue<&PlateCase::p>, "0,03", "", "-1"},
  };
}

std::vector<Box<OutstandState>> OutstandMainBoxes() {
  using feskari::OutstandCase;
  return {
      {"igm", OutstandValue<&OutstandCase::gm>, "1,2", "", "9"},
      {"iuf", OutstandValue<&OutstandCase::uf>, "0,9", "", "9"},
      {"ifyk", OutstandValue<&OutstandCase::fyk>, "320", "", "40"},
      {"ie", OutstandValue<&OutstandCase::e>, "205000", "", "999"},
      {"ib", OutstandValue<&OutstandCase::b>, "300", "", "40"},
      {"it", OutstandValue<&OutstandCase::t>, "14", "", "0,05"},
      {"isigx1", OutstandValue<&OutstandCase::sigx1>, "-90"},
      {"isigx2", OutstandValue<&OutstandCase::sigx2>, "-80"},
  };
}

// The typed dimensions that the built-up stiffener dialog of code edits.
template <typename Case>
const BuiltUpDims& Dims(const Case& c, int16_t code) {
  switch (code) {
    case section::FlatbarBuiltUp: return c.stiffenerFbDims;
    case section::LBuiltUp: return c.stiffenerLbDims;
    case section::TBuiltUp: return c.stiffenerTbDims;
    case section::Rhs: return c.stiffenerRhsDims;
    case section::Trapez: return c.stiffenerUspDims;
    default: return c.stiffenerIbDims;
  }
}

const BuiltUpDims& GirderDims(const solvane::GirderCase& c, int16_t code) {
  switch (code) {
    case section::FlatbarBuiltUp: return c.girderFbDims;
    case section::LBuiltUp: return c.girderLbDims;
    case section::TBuiltUp: return c.girderTbDims;
    case section::Rhs: return c.girderRhsDims;
    default: return c.girderUspDims;
  }
}

// The panel program's main window (its continuous or its sniped page) or one
// of its built-up stiffener dialogs.
void WalkPanel(const QString& files, int16_t dialog, bool snipedPage = false) {
  kiravel::testing::ProgramFolder folder;
  std::unique_ptr<kiravel::kiravel> window = kiravel::StartPanelProgram(folder.path());
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(ActivateWindow(window.get()));
  PanelState& s = window->state();
  Place<PanelState> place;
  // Typed yield stresses, buckling lengths and moment factors: their boxes take input.
  place.prepare = [&window, &s, snipedPage] {
    window->cbofyp->setCurrentIndex(s.materials.matLast[0]);
    window->cbofys->setCurrentIndex(s.materials.matLast[1]);
    s.panel.supportCondition = snipedPage ? kiravel::Sniped : kiravel::Continuous;
    s.panel.contUserValues = kiravel::UserValues;
    s.panel.snipedUserValues = kiravel::UserValues;
    window->RefreshMainForm();
    QCoreApplication::processEvents();
  };
  place.prepare();
  place.main = window.get();
  place.state = [&window]() -> PanelState& { return window->state(); };
  place.read = [](PanelState& copy, const std::string& path) {
    copy.view = &kiravel::SilentPanelView();
    kiravel::ReadPanelFile(copy, path);
  };
  if (dialog < 0) {
    place.open = [&window] { return Active(window.get()); };
    place.boxes = PanelMainBoxes(snipedPage);
    place.targets = {YieldOption};
    place.rewrites = {window->mnunew, window->mnuopen, Fixture("kiravel_engine/fixtures/panel_file/case.huxt"),
                      window->mnuDatabase, QString(SUITE_DATA_DIR) + "/dummy.kirvi"};
  } else {
    place.dialog = true;
    place.refilled = true;
    place.commands = {0, 1, 2};
    place.open = [&window, dialog] { return Active(window->stiffenerHost().dialogs().Show(dialog)); };
    QWidget* opened = place.open();
    ASSERT_NE(opened, nullptr);
    place.boxes = DialogBoxes<PanelState>(
        opened, [dialog](const PanelState& st) -> const BuiltUpDims& { return Dims(st.panel, dialog); });
    place.targets = {OkButton, [&s](QWidget* d) { return Figure(d, s.run.figureMode); }};
  }
  Walk<PanelState>(std::move(place), files).Run();
}

// Which girder window: the main window, a stiffener dialog, a girder dialog
// or the bracket window.
enum class GirderWindow { Main, Stiffener, Girder, Bracket };

void WalkGirder(const QString& files, GirderWindow kind, int16_t code = -1, bool snipedPage = false) {
  solvane::testing::GirderProgramFolder folder;
  auto window = std::make_unique<solvane::GirderMainWindow>(folder.path());
  ASSERT_TRUE(ActivateWindow(window.get()));
  GirderState& s = window->state();
  Place<GirderState> place;
  // Typed yield stresses, buckling lengths and moment factors: their boxes take input.
  place.prepare = [&window, &s, snipedPage] {
    s.girder.fypMatIndex = s.materials.matLast[0];
    s.girder.fysMatIndex = s.materials.matLast[1];
    s.girder.supportCondition = snipedPage ? solvane::Sniped : solvane::Continuous;
    s.girder.contUserValues = solvane::UserValues;
    s.girder.snipedUserValues = solvane::UserValues;
    window->RefreshGirderMainForm();
    QCoreApplication::processEvents();
  };
  place.prepare();
  place.main = window.get();
  place.state = [&window]() -> GirderState& { return window->state(); };
  place.read = [](GirderState& copy, const std::string& path) {
    copy.view = &solvane::SilentGirderView();
    solvane::ReadGirderFile(copy, path);
  };
  QWidget* owner = window.get();
  switch (kind) {
    case GirderWindow::Main:
      place.open = [owner] { return Active(owner); };
      place.boxes = GirderMainBoxes(snipedPage);
      place.targets = {YieldOption};
      place.rewrites = {window->mnunew, window->mnuopen, Fixture("fuzz/seeds/girder/case.wndl"), window->mnuDatabase,
                        QString(SUITE_DATA_DIR) + "/dummy.solvi"};
      break;
    case GirderWindow::Stiffener:
    case GirderWindow::Girder: {
      const bool stiffener = kind == GirderWindow::Stiffener;
      place.dialog = true;
      place.refilled = true;
      place.commands = {0, 1, 2};
      place.open = [owner, &s, code, stiffener] {
        return Active(stiffener ? solvane::ShowGirderStiffenerDialog(owner, s, code)
                                : solvane::ShowGirderProfileDialog(owner, s, code));
      };
      QWidget* opened = place.open();
      ASSERT_NE(opened, nullptr);
      place.boxes = DialogBoxes<GirderState>(opened, [code, stiffener](const GirderState& st) -> const BuiltUpDims& {
        return stiffener ? Dims(st.girder, code) : GirderDims(st.girder, code);
      });
      place.targets = {OkButton};
      break;
    }
    case GirderWindow::Bracket: {
      // The bracket thickness is no part of the input file: the close box takes it.
      place.dialog = true;
      place.commands = {2};
      QPushButton* button = window->bracket_pic;
      place.open = [owner, button] {
        button->click();
        return Active(owner->findChild<QWidget*>("Bracket"));
      };
      place.open();
      place.boxes = {{"itb", [](const GirderState& st) { return static_cast<double>(st.bracket.tb); }, "14", "0,5"}};
      place.targets = {[&s](QWidget* bracket) {
        auto* second = bracket->findChild<QAbstractButton*>("cmd_pic2");
        auto* first = bracket->findChild<QAbstractButton*>("cmd_pic1");
        return Target{second, [&s] { return s.bracket.bracketType == 2; }, [first] { first->click(); }};
      }};
      break;
    }
  }
  Walk<GirderState>(std::move(place), files).Run();
}

// A program folder with the material table, for the plate programs.
class MaterialFolder {
 public:
  MaterialFolder() { QFile::copy(QString(SUITE_DATA_DIR) + "/DNVmat.dat", dir_.filePath("DNVmat.dat")); }
  QString path() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
};

template <typename Window, typename State>
void WalkPlateProgram(const QString& files, std::unique_ptr<Window> window, std::vector<Box<State>> boxes,
                      std::function<void(State&, const std::string&)> read, Rewrites rewrites) {
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(ActivateWindow(window.get()));
  Place<State> place;
  // A typed yield stress: its box takes input.
  place.prepare = [&window] {
    window->cbofyk->setCurrentIndex(window->state().materials.matLast);
    QCoreApplication::processEvents();
  };
  place.prepare();
  place.main = window.get();
  place.state = [&window]() -> State& { return window->state(); };
  place.read = std::move(read);
  place.open = [&window] { return Active(window.get()); };
  place.boxes = std::move(boxes);
  place.targets = {MaterialList};
  rewrites.fileNew = window->mnunew;
  rewrites.fileOpen = window->mnuopen;
  place.rewrites = rewrites;
  Walk<State>(std::move(place), files).Run();
}

void WalkPlate(const QString& files) {
  MaterialFolder folder;
  std::unique_ptr<ulmeno::ulmeno> window = ulmeno::StartPlateProgram(folder.path());
  ASSERT_NE(window, nullptr);
  Rewrites rewrites;
  rewrites.imported = Fixture("ulmeno_engine/fixtures/plate_file/case.ravo");
  rewrites.database = window->mnuDatabase;
  rewrites.batchFile = QString(SUITE_DATA_DIR) + "/dummy.ulmodi";
  WalkPlateProgram<ulmeno::ulmeno, PlateState>(
      files, std::move(window), PlateMainBoxes(),
      [](PlateState& copy, const std::string& path) {
        copy.view = &ulmeno::SilentPlateView();
        ulmeno::ReadPlateFile(copy, path);
      },
      rewrites);
}

void WalkOutstand(const QString& files) {
  MaterialFolder folder;
  Rewrites rewrites;
  rewrites.imported = Fixture("feskari_engine/fixtures/case.tova");
  WalkPlateProgram<feskari::feskari, OutstandState>(
      files, feskari::StartOutstandProgram(folder.path()), OutstandMainBoxes(),
      [](OutstandState& copy, const std::string& path) {
        copy.view = &feskari::SilentOutstandView();
        feskari::ReadOutstandFile(copy, path);
      },
      rewrites);
}

struct WindowCase {
  const char* name;
  std::function<void(const QString& files)> walk;
};

const WindowCase kWindows[] = {
    {"kiravel", [](const QString& f) { WalkPanel(f, -1); }},
    {"kiravelSnipedPage", [](const QString& f) { WalkPanel(f, -1, true); }},
    {"stifflb", [](const QString& f) { WalkPanel(f, section::LBuiltUp); }},
    {"stifftb", [](const QString& f) { WalkPanel(f, section::TBuiltUp); }},
    {"stifffb", [](const QString& f) { WalkPanel(f, section::FlatbarBuiltUp); }},
    {"stiffrhs", [](const QString& f) { WalkPanel(f, section::Rhs); }},
    {"stiffusp", [](const QString& f) { WalkPanel(f, section::Trapez); }},
    {"stiffib", [](const QString& f) { WalkPanel(f, section::IBuiltUp); }},
    {"solvane", [](const QString& f) { WalkGirder(f, GirderWindow::Main); }},
    {"solvaneSnipedPage", [](const QString& f) { WalkGirder(f, GirderWindow::Main, -1, true); }},
    {"girderStifflb", [](const QString& f) { WalkGirder(f, GirderWindow::Stiffener, section::LBuiltUp); }},
    {"girderStifftb", [](const QString& f) { WalkGirder(f, GirderWindow::Stiffener, section::TBuiltUp); }},
    {"girderStifffb", [](const QString& f) { WalkGirder(f, GirderWindow::Stiffener, section::FlatbarBuiltUp); }},
    {"girderStiffrhs", [](const QString& f) { WalkGirder(f, GirderWindow::Stiffener, section::Rhs); }},
    {"girderStiffusp", [](const QString& f) { WalkGirder(f, GirderWindow::Stiffener, section::Trapez); }},
    {"girderStiffib", [](const QString& f) { WalkGirder(f, GirderWindow::Stiffener, section::IBuiltUp); }},
    {"girderlb", [](const QString& f) { WalkGirder(f, GirderWindow::Girder, section::LBuiltUp); }},
    {"girdertb", [](const QString& f) { WalkGirder(f, GirderWindow::Girder, section::TBuiltUp); }},
    {"girderfb", [](const QString& f) { WalkGirder(f, GirderWindow::Girder, section::FlatbarBuiltUp); }},
    {"girderrhs", [](const QString& f) { WalkGirder(f, GirderWindow::Girder, section::Rhs); }},
    {"girderusp", [](const QString& f) { WalkGirder(f, GirderWindow::Girder, section::Trapez); }},
    {"Bracket", [](const QString& f) { WalkGirder(f, GirderWindow::Bracket); }},
    {"ulmeno", [](const QString& f) { WalkPlate(f); }},
    {"feskari", [](const QString& f) { WalkOutstand(f); }},
};

class EveryNumericBox : public ::testing::TestWithParam<std::tuple<WindowCase, char>> {
 protected:
  void SetUp() override {
    kiravel::testing::TestApplication();
    // Where the separator is a comma, a text that is no number is refused.
    platform::SetDecimalSeparator(std::get<1>(GetParam()));
  }
  void TearDown() override { platform::SetDecimalSeparator('.'); }

  kiravel::testing::TemporarySettings settings;
  platform::MessageLog startUp;  // the start-up's own messages
  QTemporaryDir files;
};

TEST_P(EveryNumericBox, ClickTypeCommandWarningAndRefusalWithMouseAndKeyboard) {
  std::get<0>(GetParam()).walk(files.path());
}

std::string WindowName(const ::testing::TestParamInfo<std::tuple<WindowCase, char>>& param) {
  return std::string(std::get<0>(param.param).name) + (std::get<1>(param.param) == ',' ? "Comma" : "Point");
}

INSTANTIATE_TEST_SUITE_P(Suite, EveryNumericBox, ::testing::Combine(::testing::ValuesIn(kWindows), ::testing::Values(',', '.')),
                         WindowName);

// ------------------------------------------------- one slip, its messages once

// Message boxes of the window system closed by a user's OK: each box's text
// and the window it stands over.
class RealBoxes {
 public:
  RealBoxes() : previous_(platform::SetMessageInterceptor({})) { Poll(); }
  RealBoxes(const RealBoxes&) = delete;
  RealBoxes& operator=(const RealBoxes&) = delete;
  ~RealBoxes() {
    stopped_ = true;
    platform::SetMessageInterceptor(previous_);
  }

  struct Shown {
    std::string text;
    QPointer<QWidget> over;
  };
  std::vector<Shown> shown;

 private:
  void Poll() {
    QTimer::singleShot(10, [this, alive = std::weak_ptr<bool>(alive_)] {
      if (alive.expired() || stopped_) return;
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        shown.push_back({box->text().toStdString(), box->parentWidget() ? box->parentWidget()->window() : nullptr});
        box->accept();
      }
      Poll();
    });
  }
  platform::MessageInterceptor previous_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool stopped_ = false;
};

class GirderWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kiravel::testing::TestApplication();
    platform::SetDecimalSeparator('.');
    window = std::make_unique<solvane::GirderMainWindow>(folder.path());
    ASSERT_TRUE(ActivateWindow(window.get()));
  }
  void TearDown() override { window.reset(); }

  void TypeAndEnter(QLineEdit* box, const QString& text) {
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents();
  }
  QString FirstRow() const {
    auto* list = window->findChild<QTreeWidget*>("ListView1");
    return list->topLevelItemCount() == 0 ? QString() : list->topLevelItem(0)->text(0);
  }

  kiravel::testing::TemporarySettings settings;
  solvane::testing::GirderProgramFolder folder;
  platform::MessageLog startUp;
  std::unique_ptr<solvane::GirderMainWindow> window;
};

// A dimension the girder's section cannot take: the failure comes once, over
// the dialog; coming back to the dialog or the main window does not show it
// again; the dialog takes the corrected value and closes.
TEST_F(GirderWindowTest, FailureInABuiltUpDialogIsToldOnceAndTheDialogCanBeCorrectedAndClosed) {
  RealBoxes boxes;
  QWidget* dialog = Active(solvane::ShowGirderProfileDialog(window.get(), window->state(), section::TBuiltUp));
  ASSERT_NE(dialog, nullptr);
  auto* isth = dialog->findChild<QLineEdit*>("isth");
  TypeAndEnter(isth, "600800");
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "Run-time error '6':\n\nOverflow");
  EXPECT_EQ(boxes.shown[0].over, dialog) << "the dialog stays the active window";
  EXPECT_TRUE(FirstRow().startsWith("Calculation failed")) << FirstRow().toStdString();

  // Back and forth between the windows: each activation calculates again, and
  // tells nothing new.
  ActivateWindow(window.get());
  ActivateWindow(dialog);
  ActivateWindow(window.get());
  ActivateWindow(dialog);
  EXPECT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(dialog->isVisible());

  TypeAndEnter(isth, "800");
  dialog->findChild<QAbstractButton*>("Command1")->click();
  QCoreApplication::processEvents();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(window->state().girder.girderTbDims.H, 800);
  EXPECT_FALSE(window->calculationFailed());
}

// The main window's case fails in the first effective-width method ("Error in
// calculation", E 999.9): a built-up dialog opened over it takes clicks,
// typing and OK without that message coming back at each activation, and
// closes. Every click into the dialog was swallowed by the message before.
TEST_F(GirderWindowTest, ADialogOverACaseFailingInTheWidthStepStaysUsableAndClosable) {
  window->state().girder.e = 999.9f;
  window->Recalculate();
  ASSERT_TRUE(window->state().run.lastCalculation.conditions().size() > 0 || window->calculationFailed());
  RealBoxes boxes;
  QWidget* dialog = Active(solvane::ShowGirderProfileDialog(window.get(), window->state(), section::TBuiltUp));
  ASSERT_NE(dialog, nullptr);
  for (int i = 0; i < 3; ++i) {
    ActivateWindow(window.get());
    ActivateWindow(dialog);
  }
  auto* isth = dialog->findChild<QLineEdit*>("isth");
  QTest::mouseClick(isth, Qt::LeftButton);
  QCoreApplication::processEvents();
  TypeAndEnter(isth, "500");
  EXPECT_TRUE(dialog->isVisible());
  dialog->findChild<QAbstractButton*>("Command1")->click();
  QCoreApplication::processEvents();
  EXPECT_FALSE(dialog->isVisible()) << "the dialog closes";
  EXPECT_EQ(window->state().girder.girderTbDims.H, 500);
  int told = 0;
  for (const auto& box : boxes.shown) told += box.text == "Error in calculation" ? 1 : 0;
  EXPECT_LE(told, 1) << "the width step's failure is told at most once";
}

// The girder's spacing s without a plate field: the field's warning and the
// calculation's own message, each once, and no box of the program's own.
TEST_F(GirderWindowTest, OneSlipShowsTheMessagesOfItsStepsOnceEach) {
  platform::MessageLog messages;
  for (const char* typed : {"0", "abc"}) {
    SCOPED_TRACE(typed);
    messages.clear();
    TypeAndEnter(window->findChild<QLineEdit*>("is1"), typed);
    EXPECT_EQ(messages.texts(), (QStringList{" 10 <= s1  ", "Error in calculation"}));
    EXPECT_TRUE(window->calculationFailed());
    TypeAndEnter(window->findChild<QLineEdit*>("is1"), "600");
  }
}

// -------------------------------------------- one box looks active at a time

// Another window of the program takes the activation (a dialog, the database
// window, a menu command's window): the box the user was typing in turns
// white, and yellow again when its window is active again; what was typed is
// still there to be committed.
struct ColourCase {
  const char* name;
  std::function<std::unique_ptr<QMainWindow>(const QString& folder)> start;
  const char* field;
};

const ColourCase kColourCases[] = {
    {"kiravel", [](const QString& f) -> std::unique_ptr<QMainWindow> { return kiravel::StartPanelProgram(f); }, "it"},
    {"solvane", [](const QString& f) -> std::unique_ptr<QMainWindow> {
       return std::make_unique<solvane::GirderMainWindow>(f);
     }, "it"},
    {"ulmeno", [](const QString& f) -> std::unique_ptr<QMainWindow> { return ulmeno::StartPlateProgram(f); }, "it"},
    {"feskari", [](const QString& f) -> std::unique_ptr<QMainWindow> { return feskari::StartOutstandProgram(f); }, "it"},
};

class BoxColour : public kiravel::testing::ProgramsTest<ColourCase> {
 protected:
  platform::MessageLog messages;
};

TEST_P(BoxColour, ABoxOfAWindowThatIsNotActiveIsWhite) {
  std::unique_ptr<QMainWindow> window = GetParam().start(folder.path());
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(ActivateWindow(window.get()));
  auto* field = window->findChild<QLineEdit*>(GetParam().field);
  field->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(field, "3");
  EXPECT_EQ(Colour(field), kYellow);
  QWidget other(window.get(), Qt::Dialog);
  auto* box = new QLineEdit(&other);
  ASSERT_TRUE(ActivateWindow(&other));
  EXPECT_EQ(Colour(field), kWhite);
  other.hide();
  ASSERT_TRUE(ActivateWindow(window.get()));
  EXPECT_EQ(Colour(field), kYellow);
  EXPECT_TRUE(field->hasFocus());
  EXPECT_TRUE(field->isModified()) << "nothing committed on the way";
  (void)box;
}

// A menu opened with the mouse or from the keyboard (Alt) leaves the box
// the user is in its colour and its selection; a command chosen from the
// keyboard that sets the box's text gives it back wholly selected.
TEST_P(BoxColour, AMenuKeepsTheBoxWithItsColourAndSelection) {
  std::unique_ptr<QMainWindow> window = GetParam().start(folder.path());
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(ActivateWindow(window.get()));
  messages.clear();  // the start-up's own
  MouseAndBoxes mouse;
  auto* field = window->findChild<QLineEdit*>(GetParam().field);
  QMenu* file = window->menuBar()->actions().front()->menu();
  mouse.Click(field);
  ASSERT_EQ(field->selectedText(), field->text());

  mouse.Click(window->menuBar(), window->menuBar()->actionGeometry(file->menuAction()).center());
  ASSERT_TRUE(file->isVisible());
  EXPECT_EQ(Colour(field), kYellow) << "the mouse";
  file->close();
  QCoreApplication::processEvents();
  EXPECT_EQ(field->selectedText(), field->text());

  // The caret placed, then File > New from the keyboard.
  QTest::keyClick(field, Qt::Key_Home);
  ASSERT_FALSE(field->hasSelectedText());
  QTest::keyClick(field, Qt::Key_F, Qt::AltModifier);
  if (!file->isVisible()) return;  // a menu bar without mnemonics
  EXPECT_EQ(Colour(field), kYellow) << "the keyboard";
  QTest::keyClick(file, Qt::Key_N);
  QCoreApplication::processEvents();
  ASSERT_TRUE(field->hasFocus());
  EXPECT_EQ(Colour(field), kYellow);
  EXPECT_EQ(field->selectedText(), field->text()) << "the text New set";
  EXPECT_TRUE(mouse.texts.empty()) << mouse.texts.front();
}

std::string ColourName(const ::testing::TestParamInfo<ColourCase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Suite, BoxColour, ::testing::ValuesIn(kColourCases), ColourName);

// A dialog's box while the main window is the active one.
TEST_F(GirderWindowTest, DialogBoxIsWhiteWhileTheMainWindowIsActive) {
  QWidget* dialog = Active(solvane::ShowGirderProfileDialog(window.get(), window->state(), section::TBuiltUp));
  auto* isth = dialog->findChild<QLineEdit*>("isth");
  isth->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(Colour(isth), kYellow);
  ActivateWindow(window.get());
  EXPECT_EQ(Colour(isth), kWhite);
  ActivateWindow(dialog);
  EXPECT_EQ(Colour(isth), kYellow);
}

// ------------------------------------- a plate case outside the formulas' domain

// A plate file with t = 0: the failure is shown in "Output", without a box;
// every field left and every click keeps working, and the corrected t gives
// results again.
TEST(PlateFileOutsideTheDomain, FailureStaysInOutputAndTheFieldsAndClicksWork) {
  kiravel::testing::TestApplication();
  platform::SetDecimalSeparator('.');
  kiravel::testing::TemporarySettings settings;
  MaterialFolder folder;
  platform::MessageLog startUp;
  std::unique_ptr<ulmeno::ulmeno> window = ulmeno::StartPlateProgram(folder.path());
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(ActivateWindow(window.get()));
  QTemporaryDir dir;
  const QString path = dir.filePath("thin.ulmo");
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("220\r\nDeck\r\nP-2\r\n2\r\n355\r\n210000\r\n1.15\r\n1\r\n3000\r\n800\r\n0\r\n"
               "-100\r\n-50\r\n-20\r\n-20\r\n10\r\n0.05\r\n");
  }
  MouseAndBoxes mouse;
  const platform::FileDialogHook previous = platform::SetFileDialogHook(
      [&](const platform::FileDialogRequest&) { return platform::FileDialogResult{path, 1}; });
  window->mnuopen->trigger();
  platform::SetFileDialogHook(previous);
  EXPECT_EQ(window->state().plate.t, 0);
  EXPECT_TRUE(mouse.texts.empty()) << mouse.texts.front();
  EXPECT_EQ(window->calculationFailure(),
            "Calculation failed, no results - the plate thickness t = 0.0 mm is zero or negative");

  // Fields left by clicks into others, a click on the material list.
  for (const char* name : {"ia", "isigx1", "ib", "itau"}) {
    SCOPED_TRACE(name);
    auto* field = window->findChild<QLineEdit*>(name);
    mouse.Click(field);
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(field->selectedText(), field->text());
  }
  mouse.Click(window->cbofyk);
  EXPECT_TRUE(window->cbofyk->view()->isVisible()) << "the click on the list is carried out";
  window->cbofyk->hidePopup();
  EXPECT_TRUE(mouse.texts.empty()) << mouse.texts.front();
  EXPECT_FALSE(window->calculationFailure().empty());

  // The user corrects t.
  auto* it = window->findChild<QLineEdit*>("it");
  mouse.Click(it);
  QTest::keyClicks(it, "12");
  mouse.Click(window->findChild<QLineEdit*>("ia"));
  EXPECT_TRUE(mouse.texts.empty()) << mouse.texts.front();
  EXPECT_EQ(window->state().plate.t, 12);
  EXPECT_TRUE(window->calculationFailure().empty()) << window->calculationFailure();
}

}  // namespace
