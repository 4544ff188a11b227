// A case of the plate programs opened with the last material row (fy typed)
// shows fy in its field as "#000" ("060"). The outstand gives that field the
// focus, and the first move out of it, with nothing typed, showed "60": the
// field's own format replaced the look of the case as the plate shows it. A
// field left as the program showed it keeps that look; a value typed is
// shown in the field's format.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "feskari/app/main_window.h"
#include "platform/qt/file_dialog.h"
#include "program_windows.h"
#include "shell/qt/plate_main_window.h"
#include "ulmeno/app/main_window.h"

namespace program_windows {
namespace {

struct PlateProgram {
  const char* name;
  const char* extension;
  std::function<std::unique_ptr<QMainWindow>(const QString& folder)> start;
  std::function<int16_t(QMainWindow&)> fy;
};

void PrintTo(const PlateProgram& p, std::ostream* out) { *out << p.name; }

template <typename Window>
PlateProgram Program(const char* name, const char* extension, std::unique_ptr<Window> (*start)(const QString&)) {
  return {name, extension, [start](const QString& folder) -> std::unique_ptr<QMainWindow> { return start(folder); },
          [](QMainWindow& w) { return static_cast<Window&>(w).state().plate.fyk; }};
}

const PlateProgram kPlatePrograms[] = {
    Program("plate", "ulmo", &ulmeno::StartPlateProgram),
    Program("outstand", "fesk", &feskari::StartOutstandProgram),
};

class TypedFyField : public testing::TestWithParam<PlateProgram>, public ProgramWindowsTest {};

TEST_P(TypedFyField, LeftUntypedKeepsTheLookTheCaseIsShownIn) {
  const PlateProgram& program = GetParam();
  QTemporaryDir scratch;
  const QString path = scratch.filePath(QString("typed.") + program.extension);
  const std::unique_ptr<QMainWindow> window = program.start(folder.path());
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
  auto* list = Named<QComboBox>(window.get(), "cbofyk");
  auto* fy = Named<QLineEdit>(window.get(), "ifyk");
  auto* width = Named<QLineEdit>(window.get(), "ib");
  auto& menus = static_cast<shell::PlateMainWindow&>(*window);
  const platform::FileDialogHook previous = platform::SetFileDialogHook(
      [&](const platform::FileDialogRequest&) { return platform::FileDialogResult{path, 1}; });

  list->setCurrentIndex(list->count() - 1);
  kiravel::testing::TypeAndLeave(fy, "60");
  EXPECT_EQ(fy->text(), "60") << "typed: the field's format";
  menus.mnusaveas->trigger();
  menus.mnunew->trigger();
  messages.clear();
  menus.mnuopen->trigger();
  platform::SetFileDialogHook(previous);
  EXPECT_EQ(fy->text(), "060");

  fy->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(fy, Qt::Key_Tab);
  EXPECT_EQ(fy->text(), "060");
  fy->setFocus(Qt::OtherFocusReason);
  QTest::mouseClick(width, Qt::LeftButton);
  EXPECT_EQ(fy->text(), "060");
  EXPECT_EQ(program.fy(*window), 60);
  EXPECT_TRUE(messages.entries().empty()) << messages.texts().join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(PlatePrograms, TypedFyField, testing::ValuesIn(kPlatePrograms),
                         [](const testing::TestParamInfo<PlateProgram>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace program_windows
