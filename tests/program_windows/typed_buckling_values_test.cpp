// Typed buckling values started from a stale buckling length: File > Open of
// a panel case refused for gm 3, L typed 6000, "No" under the recommended
// values showed the Lk of L 3000, and gm 1.15 calculated with it while
// "Recommended values: Lk = 4208 mm". Typed values start from the recommended
// values of the case as it stands: the girder's come from its input and are
// there at once; the panel's moment factors and a sniped stiffener's length
// too, but a continuous stiffener's recommended length is a result of its
// check, so its box stays empty and closed until the case's first
// calculation gives it (no case file can hold it meanwhile), and the case is
// calculated with it.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "platform/qt/file_dialog.h"
#include "program_windows.h"

namespace program_windows {
namespace {

struct TypedValuesProgram {
  const CheckProgram* program;
  const char* extension;
  const char* refusedGm;
  const char* span;  // the field of the span the recommended length follows
  // The boxes after "No" over the refused case with a span of 6000.
  const char* lkAtOnce;
  bool lkOpen;
  std::function<void(QMainWindow&, float)> set;  // sets gm to the value
  std::function<bool(QMainWindow&)> failed;
  // The buckling length the calculation took, and the recommended one.
  std::function<double(QMainWindow&)> calculatedLk, recommendedLk;
  std::function<QAction*(QMainWindow&, int)> action;  // 0 New, 1 Open, 2 Save As
};

void PrintTo(const TypedValuesProgram& p, std::ostream* out) { *out << p.program->name; }

const TypedValuesProgram kTypedValuesPrograms[] = {
    {&kPanel, "kirv", "3", "il", "", false, [](QMainWindow& w, float gm) { Panel(w).state().panel.gm = gm; },
     [](QMainWindow& w) { return Panel(w).calculationFailed(); },
     [](QMainWindow& w) { return Panel(w).state().buckling.Lk; },
     [](QMainWindow& w) { return Panel(w).state().buckling.lkRec; },
     [](QMainWindow& w, int k) { return k == 0 ? Panel(w).mnunew : k == 1 ? Panel(w).mnuopen : Panel(w).mnusaveas; }},
    {&kGirder, "solv", "0.3", "ilg", "6000", true,
     [](QMainWindow& w, float gm) { Girder(w).state().girder.gm = gm; },
     [](QMainWindow& w) { return Girder(w).calculationFailed(); },
     [](QMainWindow& w) { return Girder(w).state().buckling.Lk; },
     [](QMainWindow& w) { return static_cast<double>(Girder(w).state().girder.lg); },
     [](QMainWindow& w, int k) {
       return k == 0 ? Girder(w).mnunew : k == 1 ? Girder(w).mnuopen : Girder(w).mnusaveas;
     }},
};

class TypedBucklingValues : public ProgramWindowsTest, public ::testing::TestWithParam<TypedValuesProgram> {
 protected:
  template <typename T>
  T* Named(const char* name) const {
    return window->findChild<T*>(name);
  }
  void TypeInto(const char* field, const char* text) {
    auto* box = Named<QLineEdit>(field);
    ASSERT_NE(box, nullptr) << field;
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
    QCoreApplication::processEvents();
  }
  // The case file refused for its material factor, opened after File > New,
  // with its span made 6000.
  void OpenTheRefusedCase() {
    const TypedValuesProgram& p = GetParam();
    answer = scratch.filePath(QString("refused.") + p.extension);
    p.action(*window, 0)->trigger();
    p.action(*window, 1)->trigger();
    ASSERT_TRUE(p.failed(*window));
    ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
    TypeInto(p.span, "6000");
    ASSERT_TRUE(p.failed(*window));
  }

  std::unique_ptr<QMainWindow> window;
  QTemporaryDir scratch;
  QString answer;
};

TEST_P(TypedBucklingValues, AfterARefusalStartFromTheRecommendedValuesOfTheCaseAsItStands) {
  const TypedValuesProgram& p = GetParam();
  window = p.program->start(folder.path());
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
  const platform::FileDialogHook previous = platform::SetFileDialogHook(
      [this](const platform::FileDialogRequest&) { return platform::FileDialogResult{answer, 1}; });
  p.set(*window, std::stof(p.refusedGm));
  answer = scratch.filePath(QString("refused.") + p.extension);
  p.action(*window, 2)->trigger();

  OpenTheRefusedCase();
  Named<QRadioButton>("optcontno")->click();
  auto* lk = Named<QLineEdit>("ilkc");
  EXPECT_EQ(lk->text().toStdString(), p.lkAtOnce);
  EXPECT_EQ(lk->isEnabled(), p.lkOpen);
  EXPECT_EQ(Named<QLineEdit>("imcf")->text(), "24.0");
  EXPECT_EQ(Named<QLineEdit>("imcs")->text(), "12.0");
  // A file holds only a length the case has: none yet in the panel.
  messages.clear();
  answer = scratch.filePath(QString("typed.") + p.extension);
  p.action(*window, 2)->trigger();
  EXPECT_EQ(std::filesystem::exists(answer.toStdString()), p.lkOpen);
  if (!p.lkOpen) {
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().front().startsWith("Nothing was saved: the typed buckling length Lk has no value yet"))
        << messages.texts().front().toStdString();
  }

  ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
  TypeInto("igm", "1.15");
  ASSERT_FALSE(p.failed(*window));
  const std::string recommended = platform::FormatNumber(p.recommendedLk(*window), "#00");
  EXPECT_EQ(Named<QLabel>("olk")->text().toStdString(), recommended + " mm");
  EXPECT_EQ(lk->text().toStdString(), recommended);
  EXPECT_TRUE(lk->isEnabled());
  EXPECT_EQ(platform::FormatNumber(p.calculatedLk(*window), "#00"), recommended) << "calculated with the box's length";
  // Typed from now on: the length stays when the span changes.
  TypeInto(p.span, "5000");
  EXPECT_EQ(lk->text().toStdString(), recommended);
  EXPECT_EQ(platform::FormatNumber(p.calculatedLk(*window), "#00"), recommended);

  // A sniped stiffener's recommended length is the span as it stands.
  OpenTheRefusedCase();
  Named<QTabWidget>("sstabcont")->setCurrentIndex(1);
  Named<QRadioButton>("optsnipedno")->click();
  EXPECT_EQ(Named<QLineEdit>("ilks")->text(), "6000");
  EXPECT_EQ(Named<QLineEdit>("imsf")->text(), "8.0");
  platform::SetFileDialogHook(previous);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, TypedBucklingValues, ::testing::ValuesIn(kTypedValuesPrograms),
                         [](const ::testing::TestParamInfo<TypedValuesProgram>& p) { return p.param.program->name; });

}  // namespace
}  // namespace program_windows
