// The stiffener dialogs with the girder program's variations, through a small
// host of the test's own: what the girder program will fill in.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/number_format.h"
#include "platform/qt/message_box.h"
#include "platform/qt_app.h"
#include "platform/run_error.h"
#include "section/qt/stiffener_dialog.h"

namespace section {
namespace {

// Test host for the stiffener dialogs: it answers each dialog request from its own public fields,
// counts MakeCurrent and Recalculate calls and collects reported failures, so the tests can read
// all of these directly.
class GirderHost : public StiffenerDialogHost {
 public:
  // Members are built in declaration order, so owner and variant_ already exist when dialogs is
  // built from this host.
  GirderHost() : variant_(GirderStiffenerDialogVariant()), dialogs(*this) {
    owner.resize(1000, 700);
    // Only row 0 of the L table is filled, and lprofLast is set to 0.
    tables_.lprof[0] = {200, 90, 9, 12};
    tables_.lprofLast = 0;
    // Every built-up shape starts at H 200, B 90, tw 9, tf 12 and a 0; the fifth value is the one
    // MakeCurrent copies into profile.c.
    for (BuiltUpDims* d : {&lb, &tb, &fb, &rhs, &usp, &ib}) *d = {200, 90, 9, 12, 0};
  }

  QWidget* ownerWindow() override { return &owner; }
  const StiffenerDialogVariant& variant() const override { return variant_; }
  int16_t& stiffenerType() override { return type; }
  // Every table type shares the single field row, whatever index is asked for.
  int16_t& tableRow(int16_t) override { return row; }
  // Codes not listed here, the table codes among them, all share ib.
  BuiltUpDims& builtUpDims(int16_t code) override {
    switch (code) {
      case LBuiltUp: return lb;
      case TBuiltUp: return tb;
      case FlatbarBuiltUp: return fb;
      case Rhs: return rhs;
      case Trapez: return usp;
      default: return ib;
    }
  }
  // The dimensions come from profile, which only MakeCurrent changes.
  OutlineDims currentDims() const override { return DimensionsOf(profile); }
  const ProfileTables& tables() const override { return tables_; }
  int16_t& figureMode() override { return mode; }
  // strtof reads the leading number and ignores what follows, so "5mm" gives 5; text with no
  // leading number raises TypeMismatch.
  float ParseNumber(std::string& text) override {
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    if (end == text.c_str()) throw platform::RunError(platform::ErrorCode::TypeMismatch);
    return v;
  }
  // LTable only sets the height to 200; every other code copies its built-up dimensions, with a
  // going into c.
  void MakeCurrent(int16_t code) override {
    ++madeCurrent;
    if (code == LTable) {
      profile.H = 200;
      return;
    }
    const BuiltUpDims& d = builtUpDims(code);
    profile.H = d.H;
    profile.B = d.B;
    profile.tw = d.tw;
    profile.tf = d.tf;
    profile.c = d.a;
  }
  // Only counted, so a test compares the count before and after a close.
  void Recalculate() override { ++recalculations; }
  // Fixed values: 2772 with "##0" shows "2772", and 3.2e7 with "0.000E+0" shows "3.200E+7", the
  // texts the first test expects.
  void ShowProperties(StiffenerDialog& d) override {
    StiffenerDialog::SetLabel(d.sta, platform::FormatNumber(2772, "##0") + " mm2");
    StiffenerDialog::SetLabel(d.stiy, platform::FormatNumber(3.2e7, "0.000E+0") + " mm4");
  }
  // Only the area label is set on this path.
  void ShowSectionProperties(StiffenerDialog& d) override {
    StiffenerDialog::SetLabel(d.sta, platform::FormatNumber(2772, "##0") + " mm2");
  }
  void ShowFigure(StiffenerDialog& d) override { ShowStoredStiffenerFigure(d); }
  void ReportFailure(const std::exception& e) override { failures.push_back(e.what()); }
  bool calculationFailed() const override { return false; }

  QWidget owner;
  StiffenerDialogVariant variant_;
  StiffenerDialogs dialogs;
  // mode starts at 1; the first test checks that a click on the picture leaves it at 1.
  int16_t type = 0, row = 0, mode = 1;
  BuiltUpDims lb, tb, fb, rhs, usp, ib;
  StiffenerProfile profile;
  ProfileTables tables_;
  int madeCurrent = 0, recalculations = 0;
  std::vector<std::string> failures;
};

// True at the first pixel that is not pure white; an image with no pixels gives false.
bool HasDrawing(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) != QColor(Qt::white)) return true;
    }
  }
  return false;
}

class GirderVariantTest : public ::testing::Test {
 protected:
  // The '.' separator keeps formatted labels and parsed texts in one form, and the owner is shown
  // and exposed first because dialog positions are derived from its frame.
  void SetUp() override {
    platform_test::EnsureApp();
    platform::SetDecimalSeparator('.');
    host = std::make_unique<GirderHost>();
    host->owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host->owner));
  }
  // type is set before ShowStiffenerDialog so the host reports this stiffener; EXPECT is used
  // because gtest's ASSERT cannot run in a function that returns a value.
  StiffenerDialog* Open(int16_t code) {
    host->type = code;
    ShowStiffenerDialog(host->dialogs, *host);
    StiffenerDialog* d = host->dialogs.Loaded(code);
    EXPECT_TRUE(QTest::qWaitForWindowActive(d));
    QCoreApplication::processEvents();
    return d;
  }
  // Selecting all after focusing makes the typed text replace the box's content instead of adding
  // to it.
  void Type(QLineEdit* box, const QString& text) {
    box->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    box->selectAll();
    QTest::keyClicks(box, text);
  }

  // Collects the texts of message boxes shown during a test.
  platform::MessageLog messages;
  std::unique_ptr<GirderHost> host;
};

TEST_F(GirderVariantTest, CaptionsPlacementLabelsAndStoredPictureOnly) {
  const char* captions[] = {"Stiffener: L-table",  "Stiffener: L-built-up",       "Stiffener: T-table",
                            "Stiffener: T-built-up", "Stiffener: Flatbar-table",  "Stiffener: Flatbar-built-up",
                            "Stiffener: Bulb Flat", "Stiffener: RHS",             "Stiffener: Trapez-profile",
                            "Stiffener: I-built-up"};
  // Code n uses the factor (n+1)/10, so code 4 uses 0.5.
  const double factors[] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1};
  for (int16_t code = 0; code < 10; ++code) {
    SCOPED_TRACE(code);
    StiffenerDialog* d = Open(code);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), captions[code]);
    EXPECT_EQ(d->pos(), StiffenerDialogPosition(host->owner.frameGeometry(), d->frameGeometry().size(), factors[code]));
    EXPECT_EQ(d->sta->text(), "2772 mm2");
    EXPECT_EQ(d->stiy->text(), "3.200E+7 mm4");
    ASSERT_NE(d->iis, nullptr);
    EXPECT_EQ(d->iis->text(), "Is = Moment of Inertia of stiffener and plate with width equal to s");
    EXPECT_EQ(d->stg, nullptr);
    EXPECT_EQ(d->stiz, nullptr);
    EXPECT_EQ(d->frameEffective, nullptr);
    EXPECT_EQ(d->frameLocal, nullptr);
    if (code == BulbFlat) {
      EXPECT_EQ(d->stb, nullptr) << "the bulb flat shows sth, sttw, stc and strr only";
    }
    // The stored picture, no toggle, and the flat bar leaves the mode alone.
    QTest::mouseClick(d->pic1, Qt::LeftButton);
    EXPECT_EQ(host->mode, 1);
    EXPECT_EQ(d->pic1->size(), QSize(227, 227));
    EXPECT_TRUE(HasDrawing(d->pic1->image())) << "a stored picture shows";

    // Taken just before the close, so the difference counts only this close.
    const int recalculations = host->recalculations;
    d->close();
    QCoreApplication::processEvents();
    // The four table-based codes close without a recalculation; the six built-up ones recalculate
    // once.
    const bool table = code == LTable || code == TTable || code == FlatbarTable || code == BulbFlat;
    EXPECT_EQ(host->recalculations - recalculations, table ? 0 : 1) << "table dialogs close without a recalculation";
    // The owner is made active again so the next Open starts from the same state.
    host->owner.activateWindow();
    QCoreApplication::processEvents();
  }
  EXPECT_TRUE(host->failures.empty());
}

TEST_F(GirderVariantTest, TheLHasNoOffsetBoxAndEnterInTfGoesBackToH) {
  StiffenerDialog* d = Open(LBuiltUp);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->istaa, nullptr);
  d->isttf->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  QTest::keyClick(d->isttf, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), d->isth);
}

// The negative a is kept in usp.a even though the " a >= 0 " message is shown.
TEST_F(GirderVariantTest, ClosingTheTrapezoidRereadsA) {
  StiffenerDialog* d = Open(Trapez);
  ASSERT_NE(d, nullptr);
  Type(d->ista, "-5");
  d->close();
  QCoreApplication::processEvents();
  EXPECT_EQ(host->usp.a, -5);
  EXPECT_EQ(messages.texts(), QStringList{" a >= 0 "});
}

// tw 0.5 is stored as typed, beside the " tw >= 1 " message, and the dialog is unloaded.
TEST_F(GirderVariantTest, TheTsOkRereadsItsBoxesThenClosesAndRecalculates) {
  StiffenerDialog* d = Open(TBuiltUp);
  ASSERT_NE(d, nullptr);
  Type(d->isttw, "0.5");
  const int recalculations = host->recalculations;
  d->Command1->click();
  QCoreApplication::processEvents();
  EXPECT_EQ(host->tb.tw, 0.5f);
  EXPECT_EQ(messages.texts(), QStringList{" tw >= 1 "});
  EXPECT_EQ(host->dialogs.Loaded(TBuiltUp), nullptr);
  EXPECT_GE(host->recalculations - recalculations, 1);
}

}  // namespace
}  // namespace section
