// The two material lists of the panel and the girder program's main windows:
// Enter in a list moves on (plate list, then the stiffener's or girder's, then
// E), and a row chosen locks the strength box on a grade of the table and
// opens it on the last row, the user-defined material.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <utility>

#include "program_windows.h"

namespace program_windows {
namespace {

class MaterialLists : public testing::TestWithParam<const CheckProgram*>, public ProgramWindowsTest {};

TEST_P(MaterialLists, EnterMovesOnFromListToListToE) {
  const std::unique_ptr<QMainWindow> window = GetParam()->start(folder.path());
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
  auto* plate = Named<QComboBox>(window.get(), "cbofyp");
  auto* second = Named<QComboBox>(window.get(), "cbofys");
  const struct {
    QComboBox* list;
    Qt::Key key;
    const char* to;
  } moves[] = {{plate, Qt::Key_Return, "cbofys"}, {second, Qt::Key_Enter, "ie"}};
  for (const auto& m : moves) {
    const int row = m.list->currentIndex();
    m.list->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(m.list, m.key);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), m.to) << m.list->objectName().toStdString();
    EXPECT_EQ(m.list->currentIndex(), row) << "Enter chooses nothing";
  }
}

TEST_P(MaterialLists, ATableGradeLocksTheStrengthAndTheLastRowOpensIt) {
  const std::unique_ptr<QMainWindow> window = GetParam()->start(folder.path());
  ASSERT_NE(window, nullptr);
  messages.clear();
  for (const auto& [list, box] : {std::pair{"cbofyp", "ifyp"}, std::pair{"cbofys", "ifys"}}) {
    SCOPED_TRACE(list);
    auto* combo = Named<QComboBox>(window.get(), list);
    auto* strength = Named<QLineEdit>(window.get(), box);
    ASSERT_GT(combo->count(), 1);
    combo->setCurrentIndex(combo->count() - 1);
    EXPECT_TRUE(strength->isEnabled()) << "the user-defined material is typed";
    combo->setCurrentIndex(0);
    EXPECT_FALSE(strength->isEnabled()) << "a grade of the table";
    EXPECT_FALSE(strength->text().isEmpty());
  }
  EXPECT_TRUE(messages.entries().empty());
}

INSTANTIATE_TEST_SUITE_P(PanelAndGirder, MaterialLists, testing::Values(&kPanel, &kGirder), ProgramName);

}  // namespace
}  // namespace program_windows
