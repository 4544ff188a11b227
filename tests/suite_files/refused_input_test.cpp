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
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "feskari/app/main_window.h"
#include "kiravel/app/main_window.h"
#include "kiravel/engine/panel_engine.h"
#include "kiravel_app/programs_test.h"
#include "kiravel_app/qt_test_support.h"
#include "platform/number_format.h"
#include "platform/qt/file_dialog.h"
#include "platform/qt/message_box.h"
#include "shell_qt/batch_row_save_case.h"
#include "solvane/app/girder_main_window.h"
#include "solvane/engine/girder_engine.h"
#include "ulmeno/app/main_window.h"

namespace {

struct RefusedValue {
  const char* field;                         // the field that refuses it ("igm")
  std::function<void(QMainWindow&)> set;     // puts the value into the case
  const char* columns;                       // as the batch names them
  const char* accepted;                      // a value the field accepts
};

struct RefusingProgram {
  const char* name;
  const char* extension;
  std::function<std::unique_ptr<QMainWindow>(const QString& folder)> start;
  std::function<std::string(QMainWindow&)> failure;
  std::function<QAction*(QMainWindow&)> open, saveAs, fileNew, print;
  const char* otherField;  // a field without a range, and a value for it
  const char* otherValue;
  std::vector<RefusedValue> values;
  // Makes the case one that cannot be calculated (a section that cannot
  // exist); none where only a value that its field refuses stops the
  // calculation (the plate programs).
  std::function<void(QMainWindow&)> failingCase;
};

void PrintTo(const RefusingProgram& program, std::ostream* out) { *out << program.name; }

template <typename Window>
RefusingProgram Program(const char* name, const char* extension, std::unique_ptr<Window> (*start)(const QString&),
                        QAction* Window::*print, const char* otherField, const char* otherValue,
                        std::vector<RefusedValue> values, std::function<void(Window&)> failing) {
  return {name,
          extension,
          [start](const QString& folder) -> std::unique_ptr<QMainWindow> { return start(folder); },
          [](QMainWindow& w) { return static_cast<Window&>(w).state().run.lastCalculation.FailureLine(); },
          [](QMainWindow& w) { return static_cast<Window&>(w).mnuopen; },
          [](QMainWindow& w) { return static_cast<Window&>(w).mnusaveas; },
          [](QMainWindow& w) { return static_cast<Window&>(w).mnunew; },
          [print](QMainWindow& w) { return static_cast<Window&>(w).*print; },
          otherField,
          otherValue,
          std::move(values),
          failing ? std::function<void(QMainWindow&)>([failing](QMainWindow& w) { failing(static_cast<Window&>(w)); })
                  : nullptr};
}

// Sets member of the case of a Window's state to value.
template <typename Window, typename Member>
std::function<void(QMainWindow&)> Set(Member member, double value) {
  return [member, value](QMainWindow& w) {
    auto& c = member(static_cast<Window&>(w).state());
    c = static_cast<std::remove_reference_t<decltype(c)>>(value);
  };
}

using PanelWindow = kiravel::kiravel;
using solvane::GirderMainWindow;
using PlateWindow = ulmeno::ulmeno;
using OutstandWindow = feskari::feskari;

const RefusingProgram kPrograms[] = {
    Program<PanelWindow>("kiravel", "kirv", &kiravel::StartPanelProgram, &PanelWindow::mnuprintbuckling, "isigx1", "-110",
                     {{"igm", Set<PanelWindow>([](auto& s) -> auto& { return s.panel.gm; }, 3), "Materialfactor", "1.15"},
                      {"iufa", Set<PanelWindow>([](auto& s) -> auto& { return s.panel.ufa; }, 3),
                       "Allow/Basic Usage Factor", "1"}},
                     [](PanelWindow& w) {  // a built-up T lower than its flange
                       w.state().panel.stiffenerType = section::TBuiltUp;
                       w.state().panel.stiffenerTbDims = {10, 90, 14, 20, 0};
                       // The file holds the current stiffener, which the set-up makes.
                       EXPECT_ANY_THROW(kiravel::RecalculatePanel(w.state()));
                     }),
    Program<GirderMainWindow>(
        "solvane", "solv", &solvane::StartGirderProgram, &GirderMainWindow::mnuprintbuckling, "itau1", "41",
        {{"igm", Set<GirderMainWindow>([](auto& s) -> auto& { return s.girder.gm; }, 0.3), "Materialfactor", "1.15"},
         {"iufa", Set<GirderMainWindow>([](auto& s) -> auto& { return s.girder.ufa; }, 3),
          "Allow/Basic Usage Factor", "1"}},
        [](GirderMainWindow& w) {  // a built-up T girder with a web of 0
          w.state().girder.girderType = section::TBuiltUp;
          w.state().girder.girderTbDims = {1200, 300, 0, 15, 0};
          // The file holds the current girder, which the set-up makes.
          EXPECT_ANY_THROW(solvane::RecalculateGirder(w.state()));
        }),
    Program<PlateWindow>("ulmeno", "ulmo", &ulmeno::StartPlateProgram, &PlateWindow::mnuprint1, "itau", "5",
                    {{"ip", Set<PlateWindow>([](auto& s) -> auto& { return s.plate.p; }, -0.05), "p", "0.05"},
                     {"ie", Set<PlateWindow>([](auto& s) -> auto& { return s.plate.e; }, 500), "E-modulus", "210000"},
                     {"it", Set<PlateWindow>([](auto& s) -> auto& { return s.plate.t; }, 0.05), "t", "10"},
                     {"igm", Set<PlateWindow>([](auto& s) -> auto& { return s.plate.gm; }, 3), "Materialfactor", "1.15"},
                     {"iuf", Set<PlateWindow>([](auto& s) -> auto& { return s.plate.uf; }, 3),
                      "Allow/Basic Usage Factor", "1"}},
                    nullptr),
    Program<OutstandWindow>("feskari", "fesk", &feskari::StartOutstandProgram, &OutstandWindow::mnuprint1, "isigx1", "-40",
                     {{"igm", Set<OutstandWindow>([](auto& s) -> auto& { return s.plate.gm; }, 3), "Materialfactor", "1.15"},
                      {"it", Set<OutstandWindow>([](auto& s) -> auto& { return s.plate.t; }, 0.05), "t", "10"},
                      {"ib", Set<OutstandWindow>([](auto& s) -> auto& { return s.plate.b; }, 30), "s", "400"},
                      {"ie", Set<OutstandWindow>([](auto& s) -> auto& { return s.plate.e; }, 500), "E-modulus", "210000"},
                      {"iuf", Set<OutstandWindow>([](auto& s) -> auto& { return s.plate.uf; }, 3),
                       "Allow/Basic Usage Factor", "1"}},
                     nullptr),
};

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
    value.set(*window);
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

    auto* other = window->findChild<QLineEdit*>(program.otherField);
    ASSERT_NE(other, nullptr);
    kiravel::testing::TypeAndLeave(other, program.otherValue);
    EXPECT_EQ(program.failure(*window), refused) << "after a change of " << program.otherField;

    auto* field = window->findChild<QLineEdit*>(value.field);
    ASSERT_NE(field, nullptr);
    kiravel::testing::TypeAndLeave(field, value.accepted);
    EXPECT_EQ(program.failure(*window), "") << "the field holds " << value.accepted;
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
    program.values.front().set(*window);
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

INSTANTIATE_TEST_SUITE_P(Programs, RefusedInputFile, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<RefusingProgram>& program) {
                           return std::string(program.param.name);
                         });

}  // namespace
