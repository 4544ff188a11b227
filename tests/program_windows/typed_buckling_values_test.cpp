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
//
// The girder's database window started them from the row before: a row
// whose "Rec lk/m-values" cell is no choice (2, or 0.6) showed the Lk 6500
// of the sniped row before it in its greyed boxes (or 00 / 0.0 / 0.0), and
// "No" calculated with that length, while its page printed "Lk = - mm".

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include "platform/qt/file_dialog.h"
#include "program_windows.h"
#include "shell/qt/batch_file_dialog.h"
#include "shell/qt/database_window.h"
#include "shell_qt/batch_row_save_case.h"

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
  // 0 New, 1 Open, 2 Save As, 3 the database window, 4 Print (buckling)
  std::function<QAction*(QMainWindow&, int)> action;
  // A batch file's extension, and a continuous data row of it with the
  // fields given (the support column, the choice cell, the typed values
  // and the span).
  const char* batchExtension;
  std::function<std::string(const std::string& ident, const char* support, const char* choice, const char* span)>
      batchRow;
};

void PrintTo(const TypedValuesProgram& p, std::ostream* out) { *out << p.program->name; }

// The batchRow of a program: its shipped row ident of file, with the support
// column and the choice after it, the typed values Lk 6000, mf 24 and ms 12
// after that, and the span in its column.
auto BatchRow(const char* file, const char* ident, size_t support, size_t span) {
  return [=](const std::string& name, const char* supportCell, const char* choice, const char* spanCell) {
    return shell::testing::WithFields(shell::testing::ShippedRow(file, ident),
                                      {{1, name},
                                       {support, supportCell},
                                       {support + 1, choice},
                                       {support + 2, "6000"},
                                       {support + 3, "24"},
                                       {support + 4, "12"},
                                       {span, spanCell}});
  };
}

const TypedValuesProgram kTypedValuesPrograms[] = {
    {&kPanel, "kirv", "3", "il", "", false, [](QMainWindow& w, float gm) { Panel(w).state().panel.gm = gm; },
     [](QMainWindow& w) { return Panel(w).calculationFailed(); },
     [](QMainWindow& w) { return Panel(w).state().buckling.Lk; },
     [](QMainWindow& w) { return Panel(w).state().buckling.lkRec; },
     [](QMainWindow& w, int k) {
       const kiravel::kiravel& p = Panel(w);
       return std::vector<QAction*>{p.mnunew, p.mnuopen, p.mnusaveas, p.mnuDatabase, p.mnuprintbuckling}.at(k);
     },
     "kirvi", BatchRow("dummy.kirvi", "L-101", 9, 18)},
    {&kGirder, "solv", "0.3", "ilg", "6000", true,
     [](QMainWindow& w, float gm) { Girder(w).state().girder.gm = gm; },
     [](QMainWindow& w) { return Girder(w).calculationFailed(); },
     [](QMainWindow& w) { return Girder(w).state().buckling.Lk; },
     [](QMainWindow& w) { return static_cast<double>(Girder(w).state().girder.lg); },
     [](QMainWindow& w, int k) {
       const solvane::GirderMainWindow& g = Girder(w);
       return std::vector<QAction*>{g.mnunew, g.mnuopen, g.mnusaveas, g.mnuDatabase, g.mnuprintbuckling}.at(k);
     },
     "solvi", BatchRow("dummy.solvi", "G1 B", 10, 25)},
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
    // The box takes no typing: it looks closed, and the box gives advice
    // that the user can follow (it said "Type Lk").
    EXPECT_NE(BackgroundOf(*lk), BackgroundOf(*Named<QLineEdit>(p.span)));
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(messages.texts().front().toStdString(),
              "Nothing was saved: the typed buckling length Lk has no value yet: it starts from the recommended "
              "length, which the case gets when it is first calculated. Mend what the result list names, or "
              "choose the recommended values (Yes), then save.");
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

// The database window's road: a sniped row of span 6500 with recommended
// values, then a continuous row of span 6000 whose choice between
// recommended and typed values is none. Neither the boxes nor the page give
// values while the row gives no choice; "No" starts the typed values from the
// recommended values of the case as it stands, and the case is calculated
// with what the boxes show.
TEST_P(TypedBucklingValues, ARowThatGivesNoChoiceStartsThemFromItsOwnCase) {
  const TypedValuesProgram& p = GetParam();
  using shell::testing::Packed;
  for (const char* cell : {"2", "0.6"}) {
    SCOPED_TRACE(std::string("Rec lk/m-values ") + cell);
    const QString batch = scratch.filePath(QString("deck.") + p.batchExtension);
    std::ofstream(batch.toStdString(), std::ios::binary)
        << shell::testing::CrLfLines(
               {"% rows", p.batchRow("sniped", "1", "0", "6500"), p.batchRow("held", "0", cell, "6000"), "End"});
    const shell::BatchOpenDialogHook previous =
        shell::SetBatchOpenDialogHook([&](const shell::BatchOpenDialogRequest&) { return batch; });
    window = p.program->start(folder.path());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
    p.action(*window, 3)->trigger();
    auto* database = window->findChild<shell::DatabaseWindow*>();
    ASSERT_NE(database, nullptr);
    database->mnfileopen->trigger();
    database->ChooseRow(2);
    database->Command1->click();  // Back to Program
    ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
    ASSERT_TRUE(p.failed(*window));
    EXPECT_FALSE(Named<QRadioButton>("Optcontyes")->isChecked());
    EXPECT_FALSE(Named<QRadioButton>("optcontno")->isChecked());
    for (const char* box : {"ilkc", "imcf", "imcs"}) {
      EXPECT_EQ(Named<QLineEdit>(box)->text(), "") << box;
      EXPECT_FALSE(Named<QLineEdit>(box)->isEnabled()) << box;
    }
    QString page = shell::testing::PrintedReport(p.action(*window, 4));
    EXPECT_TRUE(page.contains(Packed("Buckling length Lk = - mm"))) << page.toStdString();

    Named<QRadioButton>("optcontno")->click();
    ASSERT_FALSE(p.failed(*window));
    const std::string recommended = platform::FormatNumber(p.recommendedLk(*window), "#00");
    EXPECT_EQ(Named<QLineEdit>("ilkc")->text().toStdString(), recommended);
    EXPECT_EQ(Named<QLineEdit>("imcf")->text(), "24.0");
    EXPECT_EQ(Named<QLineEdit>("imcs")->text(), "12.0");
    EXPECT_EQ(platform::FormatNumber(p.calculatedLk(*window), "#00"), recommended) << "calculated with the box's length";
    page = shell::testing::PrintedReport(p.action(*window, 4));
    EXPECT_TRUE(page.contains(Packed("Buckling length Lk = " + recommended + " mm"))) << page.toStdString();
    shell::SetBatchOpenDialogHook(previous);
  }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, TypedBucklingValues, ::testing::ValuesIn(kTypedValuesPrograms),
                         [](const ::testing::TestParamInfo<TypedValuesProgram>& p) { return p.param.program->name; });

}  // namespace
}  // namespace program_windows
