// A case file holding a value that its window's field refuses opened into
// green results: a plate with p -0.05 showed no lateral block, one with E 500
// and L = s = 30 "Buckling check is not necessary", while the batch refused
// the same row. Opened, such a case lists the refusal in place of its
// results, as the batch writes it, and prints it; it stays refused when
// another field changes, and is calculated once the field holds a value it
// accepts. The same in the four check programs. (A value that no check can
// take, zero or negative, is named by the calculation first.)

#include <gtest/gtest.h>

#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QLineEdit>
#include <QMainWindow>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "feskari/app/main_window.h"
#include "kiravel/app/main_window.h"
#include "kiravel/engine/panel_engine.h"
#include "kiravel_app/programs_test.h"
#include "kiravel_app/qt_test_support.h"
#include "platform/number_format.h"
#include "platform/qt/file_dialog.h"
#include "platform/qt/message_box.h"
#include "platform/qt/entry_boxes.h"
#include "shell/qt/detailed_results_window.h"
#include "shell/qt/plate_main_window.h"
#include "shell/result_text.h"
#include "shell_qt/batch_row_save_case.h"
#include "solvane/app/girder_main_window.h"
#include "solvane/engine/girder_engine.h"
#include "ulmeno/app/main_window.h"

namespace {

struct RefusedValue {
  const char* field;                               // the field that refuses it ("igm")
  const char* value;                               // as the user types it ("3")
  std::function<void(QMainWindow&, double)> set;   // puts a value into the case
  const char* columns;                             // as the window names them
  const char* accepted;                            // a value the field accepts
  // A choice made first in the window (WSD; the material list's typed yield
  // strength), or none.
  std::function<void(QMainWindow&)> choice = nullptr;
};

// Text that a field keeps as typed because the case cannot hold it: no number
// where the decimal separator is a comma.
struct PendingText {
  const char* field;
  const char* typed;
  char separator;
  std::function<void(QMainWindow&)> choice = nullptr;
};

struct RefusingProgram {
  const char* name;
  const char* extension;
  std::function<std::unique_ptr<QMainWindow>(const QString& folder)> start;
  std::function<std::string(QMainWindow&)> failure;
  std::function<QAction*(QMainWindow&)> open, saveAs, fileNew, print;
  // The failure line that the result list or output shows ("" while it shows results).
  std::function<std::string(QMainWindow&)> listed;
  // Opens a side window of results and gives the failure line it shows; none
  // where the program has no such window.
  std::function<std::string(QMainWindow&)> sideWindow;
  const char* otherField;  // a field without a range, and a value for it
  const char* otherValue;
  std::vector<RefusedValue> values;
  std::vector<PendingText> pending;
  // Makes the case one that cannot be calculated (a section that cannot
  // exist); none where only a value that its field refuses stops the
  // calculation (the plate programs).
  std::function<void(QMainWindow&)> failingCase;
};

void PrintTo(const RefusingProgram& program, std::ostream* out) { *out << program.name; }

// Whether an image holds a pixel of the colour.
bool Shows(const QImage& image, const QColor& colour) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) == colour) return true;
    }
  }
  return false;
}

// The failure line of a result list (ListView1).
template <typename Window>
std::string ListedFailure(Window& w) {
  return shell::testing::ListedFailure(*w.ListView1);
}

// The failure line of a plate program's output, drawn in red with no green
// usage factor beside it.
template <typename Window>
std::string DrawnFailure(Window& w) {
  const QImage output = w.pic3->image();
  const bool red = Shows(output, QColor::fromRgb(static_cast<QRgb>(shell::ResultColourRgb(shell::Red))));
  const bool green = Shows(output, QColor::fromRgb(static_cast<QRgb>(shell::ResultColourRgb(shell::Green))));
  return red && !green ? w.calculationFailure() : std::string();
}

// The failure line of the window "More Results", opened by its button.
template <typename Window>
std::string DetailedResultsFailure(Window& w, QPushButton* Window::*button) {
  (w.*button)->click();
  auto* more = w.template findChild<shell::DetailedResultsWindow*>("detailedresult");
  if (more == nullptr || !kiravel::testing::ActivateWindow(more)) return "no window";
  const std::string line = more->showsFailure() ? more->CellText(1, 0).toStdString() : std::string();
  more->close();
  kiravel::testing::ActivateWindow(&w);
  return line;
}

template <typename Window>
RefusingProgram Program(const char* name, const char* extension, std::unique_ptr<Window> (*start)(const QString&),
                        QAction* Window::*print, const char* otherField, const char* otherValue,
                        std::vector<RefusedValue> values, std::vector<PendingText> pending,
                        std::function<void(Window&)> failing) {
  std::function<std::string(QMainWindow&)> listed, sideWindow;
  if constexpr (std::is_base_of_v<shell::PlateMainWindow, Window>) {
    listed = [](QMainWindow& w) { return DrawnFailure(static_cast<Window&>(w)); };
  } else {
    listed = [](QMainWindow& w) { return ListedFailure(static_cast<Window&>(w)); };
    QPushButton* Window::*more = nullptr;
    if constexpr (std::is_same_v<Window, solvane::GirderMainWindow>) {
      more = &Window::CmdResult;
    } else {
      more = &Window::Command5;
    }
    sideWindow = [more](QMainWindow& w) { return DetailedResultsFailure(static_cast<Window&>(w), more); };
  }
  return {name,
          extension,
          [start](const QString& folder) -> std::unique_ptr<QMainWindow> { return start(folder); },
          [](QMainWindow& w) { return static_cast<Window&>(w).state().run.lastCalculation.FailureLine(); },
          [](QMainWindow& w) { return static_cast<Window&>(w).mnuopen; },
          [](QMainWindow& w) { return static_cast<Window&>(w).mnusaveas; },
          [](QMainWindow& w) { return static_cast<Window&>(w).mnunew; },
          [print](QMainWindow& w) { return static_cast<Window&>(w).*print; },
          std::move(listed),
          std::move(sideWindow),
          otherField,
          otherValue,
          std::move(values),
          std::move(pending),
          failing ? std::function<void(QMainWindow&)>([failing](QMainWindow& w) { failing(static_cast<Window&>(w)); })
                  : nullptr};
}

// Sets member of the case of a Window's state to a value.
template <typename Window, typename Member>
std::function<void(QMainWindow&, double)> Set(Member member) {
  return [member](QMainWindow& w, double value) {
    auto& c = member(static_cast<Window&>(w).state());
    c = static_cast<std::remove_reference_t<decltype(c)>>(value);
  };
}

// Clicks a button of the window.
std::function<void(QMainWindow&)> Click(const char* button) {
  return [button](QMainWindow& w) { w.findChild<QAbstractButton*>(button)->click(); };
}

// Chooses the last row of the material list, the one for a typed yield strength.
std::function<void(QMainWindow&)> TypedMaterial() {
  return [](QMainWindow& w) {
    auto* list = w.findChild<QComboBox*>("cbofyk");
    list->setCurrentIndex(list->count() - 1);
  };
}

using PanelWindow = kiravel::kiravel;
using solvane::GirderMainWindow;
using PlateWindow = ulmeno::ulmeno;
using OutstandWindow = feskari::feskari;

// The refused values of a plate program: its own field first, then those of
// the fields both plate programs have.
template <typename Window>
std::vector<RefusedValue> PlateValues(RefusedValue own) {
  return {std::move(own),
          {"igm", "3", Set<Window>([](auto& s) -> auto& { return s.plate.gm; }), "Materialfactor", "1.15"},
          {"it", "0.05", Set<Window>([](auto& s) -> auto& { return s.plate.t; }), "t", "10"},
          {"ie", "500", Set<Window>([](auto& s) -> auto& { return s.plate.e; }), "E-modulus", "210000"},
          {"iuf", "3", Set<Window>([](auto& s) -> auto& { return s.plate.uf; }), "Allow/Basic Usage Factor", "1"},
          {"ifyk", "2001", Set<Window>([](auto& s) -> auto& { return s.plate.fyk; }), "fy", "355", TypedMaterial()}};
}

// A plate program's text that its case cannot hold: no number in a length.
std::vector<PendingText> PlatePending(const char* length) { return {{length, "abc", ','}}; }

const RefusingProgram kPrograms[] = {
    Program<PanelWindow>("kiravel", "kirv", &kiravel::StartPanelProgram, &PanelWindow::mnuprintbuckling, "isigx1", "-110",
                     {{"igm", "3", Set<PanelWindow>([](auto& s) -> auto& { return s.panel.gm; }), "Materialfactor", "1.15"},
                      {"iufa", "1.6", Set<PanelWindow>([](auto& s) -> auto& { return s.panel.ufa; }),
                       "Allow/Basic Usage Factor", "1"},
                      {"iufa", "1.6", Set<PanelWindow>([](auto& s) -> auto& { return s.panel.ufa; }),
                       "Allow/Basic Usage Factor", "1", Click("opt_wsd")}},
                     {{"it", "abc", ','}},
                     [](PanelWindow& w) {  // a built-up T lower than its flange
                       w.state().panel.stiffenerType = section::TBuiltUp;
                       w.state().panel.stiffenerTbDims = {10, 90, 14, 20, 0};
                       // The file holds the current stiffener, which the set-up makes.
                       EXPECT_ANY_THROW(kiravel::RecalculatePanel(w.state()));
                     }),
    Program<GirderMainWindow>(
        "solvane", "solv", &solvane::StartGirderProgram, &GirderMainWindow::mnuprintbuckling, "itau1", "41",
        {{"igm", "0.3", Set<GirderMainWindow>([](auto& s) -> auto& { return s.girder.gm; }), "Materialfactor", "1.15"},
         {"iufa", "3", Set<GirderMainWindow>([](auto& s) -> auto& { return s.girder.ufa; }),
          "Allow/Basic Usage Factor", "1"}},
        {{"igm", "abc", ','}},
        [](GirderMainWindow& w) {  // a built-up T girder with a web of 0
          w.state().girder.girderType = section::TBuiltUp;
          w.state().girder.girderTbDims = {1200, 300, 0, 15, 0};
          // The file holds the current girder, which the set-up makes.
          EXPECT_ANY_THROW(solvane::RecalculateGirder(w.state()));
        }),
    Program<PlateWindow>("ulmeno", "ulmo", &ulmeno::StartPlateProgram, &PlateWindow::mnuprint1, "itau", "5",
                         PlateValues<PlateWindow>({"ip", "-0.05",
                                                   Set<PlateWindow>([](auto& s) -> auto& { return s.plate.p; }), "p",
                                                   "0.05"}),
                         PlatePending("ia"), nullptr),
    Program<OutstandWindow>("feskari", "fesk", &feskari::StartOutstandProgram, &OutstandWindow::mnuprint1, "isigx1",
                            "-40",
                            PlateValues<OutstandWindow>({"ib", "30", Set<OutstandWindow>(
                                                                         [](auto& s) -> auto& { return s.plate.b; }),
                                                         "s", "400"}),
                            PlatePending("ib"), nullptr),
};

// A program's window, started and active, after a choice, and one of its fields.
struct StartedWindow {
  std::unique_ptr<QMainWindow> window;
  QLineEdit* field = nullptr;  // none where the window did not start
};

StartedWindow Start(const RefusingProgram& program, const QString& folder,
                    const std::function<void(QMainWindow&)>& choice, const char* field) {
  StartedWindow started{program.start(folder)};
  if (started.window == nullptr || !kiravel::testing::ActivateWindow(started.window.get())) return started;
  if (choice) choice(*started.window);
  started.field = started.window->findChild<QLineEdit*>(field);
  return started;
}

// The user types text into a field, replacing its text, and presses Tab,
// whether or not the field lets the focus go.
void TypeAndTab(QLineEdit* field, const char* text) {
  field->setFocus(Qt::OtherFocusReason);
  field->selectAll();
  QTest::keyClicks(field, text);
  QTest::keyClick(field, Qt::Key_Tab);
}

// File > Save As of the window, its dialog answered with path: how many
// dialogs it showed (none where a field refused the command).
int SaveAsDialogs(const RefusingProgram& program, QMainWindow& window, const QString& path) {
  int asked = 0;
  const platform::FileDialogHook previous = platform::SetFileDialogHook([&](const platform::FileDialogRequest&) {
    ++asked;
    return platform::FileDialogResult{path, 1};
  });
  program.saveAs(window)->trigger();
  platform::SetFileDialogHook(previous);
  return asked;
}

class RefusedInputFile : public kiravel::testing::ProgramsTest<RefusingProgram> {
 protected:
  platform::MessageLog startMessages;  // no start-up batch: "Error in databasefile"
};

TEST_P(RefusedInputFile, ListsTheRefusalUntilTheFieldHoldsAValueItAccepts) {
  const RefusingProgram& program = GetParam();
  QTemporaryDir scratch;
  for (const RefusedValue& value : program.values) {
    SCOPED_TRACE(value.field);
    const std::unique_ptr<QMainWindow> window = program.start(folder.path());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
    const QString path = scratch.filePath(QString("case_") + value.field + "." + program.extension);
    const platform::FileDialogHook previous = platform::SetFileDialogHook(
        [&](const platform::FileDialogRequest&) { return platform::FileDialogResult{path, 1}; });
    if (value.choice) value.choice(*window);
    value.set(*window, std::stod(value.value));
    program.saveAs(*window)->trigger();
    program.fileNew(*window)->trigger();
    ASSERT_EQ(program.failure(*window), "") << "the New-file case";
    platform::MessageLog messages;
    program.open(*window)->trigger();
    platform::SetFileDialogHook(previous);

    const std::string refused =
        std::string("Calculation failed, no results - Calc Error, input out of range: ") + value.columns;
    EXPECT_EQ(program.failure(*window), refused) << "opened";
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(" | ").toStdString();
    const QString report = shell::testing::PrintedReport(program.print(*window));
    EXPECT_TRUE(report.contains(shell::testing::Packed(refused))) << report.toStdString();

    auto* field = window->findChild<QLineEdit*>(value.field);
    ASSERT_NE(field, nullptr);
    // The outstand program's choice of the typed material, as the case is
    // shown, gives fy's field the focus: it cannot be left while it holds a
    // value it refuses.
    if (!field->hasFocus()) {
      auto* other = window->findChild<QLineEdit*>(program.otherField);
      ASSERT_NE(other, nullptr);
      kiravel::testing::TypeAndLeave(other, program.otherValue);
      EXPECT_EQ(program.failure(*window), refused) << "after a change of " << program.otherField;
    }

    kiravel::testing::TypeAndLeave(field, value.accepted);
    EXPECT_EQ(program.failure(*window), "") << "the field holds " << value.accepted;
  }
}

// A value typed into a field that refuses it stayed stored and shown, but the
// list, the side windows and the page kept the results of the value before:
// "gm = 3.00" printed above the usage factors of gm 1.15. Typed and left, the
// value is the case's: its one box is the field's warning, the field keeps
// the focus, and every view shows the refusal that a case file with the value
// shows, with no usage factor, until the field holds a value it accepts.
TEST_P(RefusedInputFile, ATypedValueIsRefusedInEveryViewUntilTheFieldAcceptsOne) {
  const RefusingProgram& program = GetParam();
  const QRegularExpression usageFactor("\\d\\.\\d\\d[<>]-?\\d");
  for (const RefusedValue& value : program.values) {
    SCOPED_TRACE(std::string(value.field) + " " + value.value);
    const StartedWindow started = Start(program, folder.path(), value.choice, value.field);
    QMainWindow* window = started.window.get();
    QLineEdit* field = started.field;
    ASSERT_NE(field, nullptr);
    ASSERT_EQ(program.listed(*window), "") << "the New-file case";

    platform::MessageLog messages;
    TypeAndTab(field, value.value);
    EXPECT_EQ(messages.texts().size(), 1) << messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(field->palette().color(QPalette::Base), platform::EntryBoxes::kFocusColour);

    const std::string refused =
        std::string("Calculation failed, no results - Calc Error, input out of range: ") + value.columns;
    EXPECT_EQ(program.failure(*window), refused);
    EXPECT_EQ(program.listed(*window), refused);
    if (program.sideWindow) {
      EXPECT_EQ(program.sideWindow(*window), refused);
    }
    const QString report = shell::testing::PrintedReport(program.print(*window));
    EXPECT_TRUE(report.contains(shell::testing::Packed(refused))) << report.toStdString();
    EXPECT_FALSE(report.contains(usageFactor)) << report.toStdString();
    EXPECT_EQ(messages.texts().size(), 1) << messages.texts().join(" | ").toStdString();

    kiravel::testing::TypeAndLeave(field, value.accepted);
    EXPECT_EQ(program.failure(*window), "") << "the field holds " << value.accepted;
    EXPECT_EQ(program.listed(*window), "");
    if (program.sideWindow) {
      EXPECT_EQ(program.sideWindow(*window), "");
    }
    const QString calculated = shell::testing::PrintedReport(program.print(*window));
    EXPECT_FALSE(calculated.contains("Calculationfailed")) << calculated.toStdString();
    EXPECT_TRUE(calculated.contains(usageFactor)) << calculated.toStdString();
  }
}

// Text that a field keeps as typed because the case cannot hold it (no
// number where the separator is a comma) leaves
// the case its value before, with that value's results: it is typed input not
// yet taken. Every command takes it first, which warns again and refuses the
// command, so no page is printed and no file saved beside such a text.
TEST_P(RefusedInputFile, TextTheCaseCannotHoldIsNeitherPrintedNorSaved) {
  const RefusingProgram& program = GetParam();
  QTemporaryDir scratch;
  for (const PendingText& pending : program.pending) {
    SCOPED_TRACE(std::string(pending.field) + " " + pending.typed);
    platform::SetDecimalSeparator(pending.separator);
    const StartedWindow started = Start(program, folder.path(), pending.choice, pending.field);
    QMainWindow* window = started.window.get();
    QLineEdit* field = started.field;
    ASSERT_NE(field, nullptr);

    platform::MessageLog messages;
    TypeAndTab(field, pending.typed);
    ASSERT_EQ(messages.texts().size(), 1) << messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(field->text(), pending.typed);

    EXPECT_TRUE(shell::testing::PrintedReport(program.print(*window)).isEmpty()) << "a page was printed";
    EXPECT_EQ(SaveAsDialogs(program, *window, scratch.filePath(QString("pending.") + program.extension)), 0)
        << "Save As ran";
    EXPECT_EQ(messages.texts().size(), 3) << "each command warns again: " << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(field->text(), pending.typed);
  }
  platform::SetDecimalSeparator('.');
}

// A number that a field's member cannot hold (beyond a 32-bit float, fy
// beyond a 16-bit integer, E beyond a 32-bit one), and the one box it gives:
// the field's range where that has a high end, else the overflow.
struct UnheldNumber {
  const char* field;
  const char* typed;
  const char* box;
  std::function<void(QMainWindow&)> choice = nullptr;
};

constexpr const char* kOverflow = "Run-time error '6':\n\nOverflow";

std::vector<UnheldNumber> UnheldNumbers(const std::string& program) {
  if (program == "kiravel") {
    const auto typedPlateMaterial = [](QMainWindow& w) {
      auto* list = w.findChild<QComboBox*>("cbofyp");
      list->setCurrentIndex(list->count() - 1);
    };
    return {{"igm", "1E39", " 0.5 < gm < 2.5 "},
            {"ifyp", "-1E39", " 50 <= fyp <= 2000 ", typedPlateMaterial},
            {"isigx1", "1E39", kOverflow}};
  }
  if (program == "solvane") {
    return {{"iufa", "1E39", " 0.5 < UF < 1.5 "}, {"ie", "1E39", kOverflow}, {"itau1", "-1E39", kOverflow}};
  }
  std::vector<UnheldNumber> plate{{"ifyk", "40000", " 50 <= fyk <= 2000 ", TypedMaterial()},
                                  {"ifyk", "1E39", " 50 <= fyk <= 2000 ", TypedMaterial()},
                                  {"ie", "3E9", kOverflow},
                                  {"igm", "1E39", " 0.5 < gm < 2.5 "}};
  plate.push_back(program == "ulmeno" ? UnheldNumber{"itau", "1E39", kOverflow} : UnheldNumber{"ib", "1E39", kOverflow});
  return plate;
}

// fy typed 40000 (or E 3E9) stayed in its field, yellow with the focus, beside
// the results of fy 355, and E's box named a range that 3E9 meets. A number
// that the field's member cannot hold is put back at once: the field shows
// the value the case holds, with whose results the window, the page and the
// file stay; one box names a range the number breaks (or the overflow where
// the field's range has no high end), and the focus stays in the field.
TEST_P(RefusedInputFile, ANumberTheFieldCannotHoldIsPutBackAtOnce) {
  const RefusingProgram& program = GetParam();
  QTemporaryDir scratch;
  for (const UnheldNumber& number : UnheldNumbers(program.name)) {
    SCOPED_TRACE(std::string(number.field) + " " + number.typed);
    const StartedWindow started = Start(program, folder.path(), number.choice, number.field);
    QMainWindow* window = started.window.get();
    QLineEdit* field = started.field;
    ASSERT_NE(field, nullptr);
    ASSERT_EQ(program.listed(*window), "") << "the New-file case";
    const QString held = field->text();

    platform::MessageLog messages;
    TypeAndTab(field, number.typed);
    EXPECT_EQ(messages.texts(), QStringList{number.box});
    EXPECT_EQ(field->text(), held);
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(program.failure(*window), "");
    EXPECT_EQ(program.listed(*window), "");

    // The commands run at once with the case as it is shown.
    messages.clear();
    const QString page = shell::testing::PrintedReport(program.print(*window));
    EXPECT_FALSE(page.isEmpty()) << "no page was printed";
    EXPECT_FALSE(page.contains("Calculationfailed")) << page.toStdString();
    EXPECT_EQ(SaveAsDialogs(program, *window, scratch.filePath(QString("held.") + program.extension)), 1)
        << "Save As did not run";
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(" | ").toStdString();
  }
}

// A material list of a program and how a refusal names the yield strength it gives.
struct MaterialList {
  const char* list;
  const char* name;
};

std::vector<MaterialList> MaterialLists(const std::string& program) {
  if (program == "kiravel" || program == "solvane") return {{"cbofyp", "fyp"}, {"cbofys", "fys"}};
  return {{"cbofyk", "fy"}};
}

// A material table whose NV-36 row gave 20000 MPa was calculated with it,
// without a word (no field had warned of it). A table's yield strength
// outside the range a typed one must keep refuses the case, named as its
// field, until another material is chosen; the table's other rows stay
// usable.
TEST_P(RefusedInputFile, ATableYieldStrengthOutsideItsRangeIsRefused) {
  const RefusingProgram& program = GetParam();
  QFile::remove(folder.File("DNVmat.dat"));
  QFile source(QString(SUITE_DATA_DIR) + "/DNVmat.dat");
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  QString table = QString::fromLatin1(source.readAll());
  table.replace(QRegularExpression("\"NV-36\"[^\r\n]*"),
                "\"NV-36\" 20000 16 20000 40 20000 63 20000 100 20000 150 20000 200 20000");
  QFile edited(folder.File("DNVmat.dat"));
  ASSERT_TRUE(edited.open(QIODevice::WriteOnly));
  edited.write(table.toLatin1());
  edited.close();

  for (const MaterialList& material : MaterialLists(program.name)) {
    SCOPED_TRACE(material.list);
    const std::unique_ptr<QMainWindow> window = program.start(folder.path());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
    auto* list = window->findChild<QComboBox*>(material.list);
    ASSERT_NE(list, nullptr);
    const int row = list->findText("NV-36");
    ASSERT_GE(row, 0);
    platform::MessageLog messages;
    list->setCurrentIndex(row);
    const std::string refused =
        std::string("Calculation failed, no results - Calc Error, input out of range: ") + material.name;
    EXPECT_EQ(program.failure(*window), refused);
    EXPECT_EQ(program.listed(*window), refused);
    const QString report = shell::testing::PrintedReport(program.print(*window));
    EXPECT_TRUE(report.contains(shell::testing::Packed(refused))) << report.toStdString();

    list->setCurrentIndex(row - 1);  // NV-32
    EXPECT_EQ(program.failure(*window), "");
  }
}

// Opened, a case that cannot be calculated told its failure once; every move
// from field to field after it, changing nothing, told it again (seven boxes
// for six moves). Moves by Tab and by clicks show no box; so do clicks over a
// case whose refused value stops it, into every field but the one that holds
// the value (which warns when left, as every field does of its range).
TEST_P(RefusedInputFile, MovesBetweenFieldsOverAFailingCaseShowNoBox) {
  const RefusingProgram& program = GetParam();
  QTemporaryDir scratch;
  const std::unique_ptr<QMainWindow> window = program.start(folder.path());
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
  const QString path = scratch.filePath(QString("failing.") + program.extension);
  const platform::FileDialogHook previous = platform::SetFileDialogHook(
      [&](const platform::FileDialogRequest&) { return platform::FileDialogResult{path, 1}; });
  const QString refusedField = program.failingCase ? QString() : QString(program.values.front().field);
  if (program.failingCase) {
    program.failingCase(*window);
  } else {
    program.values.front().set(*window, std::stod(program.values.front().value));
  }
  program.saveAs(*window)->trigger();
  program.fileNew(*window)->trigger();
  platform::MessageLog messages;
  program.open(*window)->trigger();
  platform::SetFileDialogHook(previous);
  ASSERT_NE(program.failure(*window), "") << "a case that cannot be calculated";
  EXPECT_LE(messages.texts().size(), 1) << messages.texts().join(" | ").toStdString();
  messages.clear();

  std::vector<QLineEdit*> fields;
  for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
    if (field->isVisible() && field->isEnabled() && field->objectName().startsWith('i') &&
        field->objectName() != refusedField) {
      fields.push_back(field);
    }
  }
  ASSERT_GE(fields.size(), 6u);
  if (refusedField.isEmpty()) {
    fields.front()->setFocus(Qt::OtherFocusReason);
    for (size_t k = 0; k < fields.size(); ++k) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(messages.texts().isEmpty()) << "by Tab: " << messages.texts().join(" | ").toStdString();
    messages.clear();
  }
  for (QLineEdit* field : fields) QTest::mouseClick(field, Qt::LeftButton);
  fields.front()->setFocus(Qt::OtherFocusReason);
  EXPECT_TRUE(messages.texts().isEmpty()) << "by clicks: " << messages.texts().join(" | ").toStdString();
  EXPECT_NE(program.failure(*window), "");
}

// A refused value was shown and printed rounded into its range: a typed Lk
// of 49.6 showed 50 in its box and "Lk = 50 mm" above "input out of range:
// Lk", a material factor of 2.504 "gm = 2.50". Each is shown and printed as
// the case holds it, as the result file and the causes write it, typed or
// opened from a file.
TEST(RefusedValueShown, AsTheCaseHoldsItInItsFieldAndOnThePage) {
  kiravel::testing::TestApplication();
  kiravel::testing::TemporarySettings settings;
  platform::SetDecimalSeparator('.');
  struct HeldValue {
    const char* field;
    const char* typed;
    const char* printed;  // without blanks
    std::function<void(QMainWindow&)> choice = nullptr;
  };
  const struct {
    const RefusingProgram& program;
    std::vector<HeldValue> values;
  } cases[] = {
      {kPrograms[0],
       {{"igm", "2.504", "gm=2.504"},
        {"iufa", "1.504", "UF=1.504"},
        {"ilkc", "49.6", "Lk=49.6mm", Click("optcontno")},
        {"imcf", "2.96", "km2=2.96", Click("optcontno")}}},
      {kPrograms[1], {{"igm", "2.504", "gm=2.504"}, {"iufa", "0.496", "UF=0.496"}}},
      {kPrograms[2], {{"igm", "2.504", "gm=2.504"}, {"it", "0.05", "t=0.05mm"}, {"ia", "49.6", "L=49.6mm"}}},
      {kPrograms[3], {{"igm", "2.504", "gm=2.504"}, {"it", "0.05", "t=0.05mm"}, {"ib", "49.6", "s=49.6mm"}}},
  };
  for (const auto& c : cases) {
    for (const HeldValue& value : c.values) {
      SCOPED_TRACE(std::string(c.program.name) + " " + value.field + " " + value.typed);
      const kiravel::testing::ProgramFolder folder;
      platform::MessageLog messages;  // no start-up batch: "Error in databasefile"
      const StartedWindow started = Start(c.program, folder.path(), value.choice, value.field);
      ASSERT_NE(started.field, nullptr);
      TypeAndTab(started.field, value.typed);
      EXPECT_EQ(started.field->text(), value.typed);
      ASSERT_NE(c.program.failure(*started.window), "");
      const QString report = shell::testing::PrintedReport(c.program.print(*started.window));
      EXPECT_TRUE(report.contains(value.printed)) << report.toStdString();
      // Opened from its file, the case shows the value as it holds it too.
      const QString path = folder.File(QString("held.") + c.program.extension);
      const platform::FileDialogHook previous = platform::SetFileDialogHook(
          [&](const platform::FileDialogRequest&) { return platform::FileDialogResult{path, 1}; });
      c.program.saveAs(*started.window)->trigger();
      c.program.fileNew(*started.window)->trigger();
      c.program.open(*started.window)->trigger();
      platform::SetFileDialogHook(previous);
      ASSERT_NE(c.program.failure(*started.window), "") << "opened";
      EXPECT_EQ(started.field->text(), value.typed) << "opened";
    }
  }
}

// SigxA -3E38 showed "00000.0" in its field, the tail of its 40 digits. A
// number too wide for its field is shown with its long numbers in exponent
// form, as the page prints it; the field left as shown keeps the number the
// case holds (not its three digits). All four programs' fields follow one
// rule (platform::EntryBoxes).
TEST(WideNumbers, AreShownInExponentFormWhereTheyDoNotFitTheirField) {
  kiravel::testing::TestApplication();
  kiravel::testing::TemporarySettings settings;
  platform::SetDecimalSeparator('.');
  using Member = std::function<double(QMainWindow&)>;
  const struct {
    const RefusingProgram& program;
    const char* field;
    const char* typed;
    Member member;
  } cases[] = {
      {kPrograms[0], "isigx1", "-3.123457E38",
       [](QMainWindow& w) { return static_cast<PanelWindow&>(w).state().panel.sigx1; }},
      {kPrograms[0], "il", "1E30", [](QMainWindow& w) { return static_cast<PanelWindow&>(w).state().panel.l; }},
      {kPrograms[1], "isigx1", "-3.123457E38",
       [](QMainWindow& w) { return static_cast<double>(static_cast<GirderMainWindow&>(w).state().girder.sigx1); }},
      {kPrograms[2], "isigx1", "-3.123457E38",
       [](QMainWindow& w) { return static_cast<double>(static_cast<PlateWindow&>(w).state().plate.sigx1); }},
      {kPrograms[3], "isigx1", "-3.123457E38",
       [](QMainWindow& w) { return static_cast<double>(static_cast<OutstandWindow&>(w).state().plate.sigx1); }},
  };
  // The number in exponent form, whole in the field (as many mantissa
  // decimals as it has room for), reading as the number held.
  const auto shownWhole = [](const QLineEdit& field, double held) {
    const QString text = field.text();
    EXPECT_TRUE(QRegularExpression("^-?[0-9](\\.[0-9]{1,2})?E\\+[0-9]+$").match(text).hasMatch())
        << text.toStdString();
    EXPECT_LT(field.fontMetrics().horizontalAdvance(text), field.contentsRect().width()) << text.toStdString();
    EXPECT_NEAR(text.toDouble() / held, 1, 0.05) << text.toStdString();
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.program.name) + " " + c.field + " " + c.typed);
    const kiravel::testing::ProgramFolder folder;
    platform::MessageLog messages;  // no start-up batch: "Error in databasefile"
    const StartedWindow started = Start(c.program, folder.path(), nullptr, c.field);
    ASSERT_NE(started.field, nullptr);
    TypeAndTab(started.field, c.typed);
    const double held = c.member(*started.window);
    EXPECT_EQ(static_cast<float>(held), std::stof(c.typed));
    shownWhole(*started.field, held);
    // Left as shown, the field changes nothing of the case.
    const QString shown = started.field->text();
    started.field->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(started.field, Qt::Key_Tab);
    EXPECT_EQ(c.member(*started.window), held);
    EXPECT_EQ(started.field->text(), shown);
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, RefusedInputFile, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<RefusingProgram>& program) {
                           return std::string(program.param.name);
                         });

}  // namespace
