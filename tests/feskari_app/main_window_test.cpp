// The outstand main window: start-up texts, layout, the input fields and the
// guarded recalculation.

#include <QCheckBox>
#include <QComboBox>
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <cstdlib>

#include "feskari/engine/outstand_engine.h"
#include "outstand_window_fixture.h"

namespace feskari {
namespace {

using testing::OutstandWindowTest;

TEST(OutstandLayout, FramesAt96Dpi) {
  // The window at 96 dpi: 1024 x 0.95 768 pixels of 15 twips.
  const float W = 15360, H = 10944;
  const OutstandRect fr1 = LayOutFr1(W, kFr1Width, kFr1Height);
  EXPECT_FLOAT_EQ(fr1.left, 153.6f);
  EXPECT_FLOAT_EQ(fr1.top, 0);
  const OutstandRect fr2 = LayOutFr2(W, kFr1Width, kFr1Height);
  EXPECT_FLOAT_EQ(fr2.left, 6082.2f);
  EXPECT_FLOAT_EQ(fr2.width, 9124.2f);
  EXPECT_FLOAT_EQ(fr2.height, 5385);
  const OutstandRect fr3 = LayOutFr3(W, H, kFr1Height, 5385);
  EXPECT_FLOAT_EQ(fr3.top, 5385);
  EXPECT_FLOAT_EQ(fr3.width, 15052.8f);
  EXPECT_FLOAT_EQ(fr3.height, 4683.48f);
  const OutstandRect pic2 = LayOutPic2(9124, 5385);
  EXPECT_FLOAT_EQ(pic2.width, 0.96f * 9124);
  EXPECT_FLOAT_EQ(pic2.left, (9124 - 0.96f * 9124) / 2);
}

// A material table that reads but holds impossible values (a steel of zeros,
// one of 1E30, which no 16-bit fy holds) stops the start before the window
// opens, with one box naming the file, the row and the value. Yield strengths
// outside the 50 to 2000 MPa that the window warns of stopped it as well: the
// program starts, row 2 looked up for the new case.
TEST(OutstandStart, TableOfImpossibleValuesStopsTheStartNamingTheRowAndTheValue) {
  kiravel::testing::TestApplication();
  const kiravel::testing::TemporarySettings settings;
  const std::string general = "\"General\" 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n";
  const struct {
    std::string bytes, cause;  // no cause: the program starts
  } cases[] = {
      {"\"Zero\" 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n" + general, "Impossible value in row 1 (\"Zero\"): fy1 = 0"},
      {"\"Huge\" 1E30 1E30 1E30 1E30 1E30 1E30 1E30 1E30 1E30 1E30 1E30 1E30 1E30\r\n" + general,
       "Impossible value in row 1 (\"Huge\"): fy1 = 1E+30"},
      {"\"Soft\" 45 16 45 40 45 63 45 100 45 150 45 200 45\r\n"
       "\"Hard\" 2500 16 2500 40 2500 63 2500 100 2500 150 2500 200 2500\r\n"
       "\"Both\" 45 16 2500 40 45 63 2500 100 45 150 2500 200 45\r\n" +
           general,
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes.substr(0, c.bytes.find(' ')) + " " + c.cause);
    const testing::OutstandProgramFolder folder;
    QFile table(folder.File("DNVmat.dat"));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly | QIODevice::Truncate));
    table.write(c.bytes.data(), static_cast<qint64>(c.bytes.size()));
    table.close();
    const platform::MessageLog messages;
    const auto window = StartOutstandProgram(folder.path());
    if (c.cause.empty()) {
      ASSERT_NE(window, nullptr);
      EXPECT_EQ(messages.texts(), QStringList());
      EXPECT_EQ(window->cbofyk->currentText().toStdString(), "Both");
      EXPECT_EQ(window->ifyk->text().toStdString(), "045");
      continue;
    }
    EXPECT_EQ(window, nullptr);
    ASSERT_EQ(messages.entries().size(), 1u);
    const std::string text = messages.entries()[0].text.toStdString();
    EXPECT_NE(text.find(c.cause), std::string::npos) << text;
    EXPECT_NE(text.find(folder.File("DNVmat.dat").toStdString()), std::string::npos) << text;
  }
}

TEST_F(OutstandWindowTest, StartsWithTheNewFileCase) {
  EXPECT_EQ(Caption(), "FESKARI: New File");
  EXPECT_EQ(Text("iproj"), "Project");
  EXPECT_EQ(Text("iident"), "Test");
  EXPECT_EQ(window->cbofyk->currentText().toStdString(), "S355J2G3");
  EXPECT_EQ(Text("ifyk"), "355");
  EXPECT_FALSE(window->ifyk->isEnabled());
  EXPECT_EQ(Text("ie"), "2.10E+5");
  EXPECT_EQ(Text("igm"), "1.15");
  EXPECT_EQ(Text("iuf"), "1.00");
  EXPECT_EQ(Text("it"), "10.0");
  EXPECT_EQ(Text("ib"), "400");
  EXPECT_EQ(Text("isigx1"), "-30.0");
  EXPECT_EQ(Text("isigx2"), "-30.0");
  EXPECT_FALSE(window->buckling_chbox->isVisible());
  EXPECT_FALSE(window->test->isVisible());
  EXPECT_EQ(window->state().run.bucklingCheck, 1);
  EXPECT_EQ(Results().ufLine.ratioText, "0.28");
  EXPECT_EQ(Case().a, 800);  // the figure drew 2 s
  EXPECT_TRUE(window->calculationFailure().empty());
  EXPECT_TRUE(Messages().empty());
  // No maximise button, no Database menu.
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  for (QAction* a : window->menuBar()->actions()) EXPECT_NE(a->text(), "&Database");
}

// Field edge cases: what is stored, shown and told.
struct FieldRow {
  const char* field;
  const char* typed;
  const char* shown;
  const char* warning;  // empty: accepted
};

class FieldCases : public OutstandWindowTest, public ::testing::WithParamInterface<FieldRow> {};

TEST_P(FieldCases, StoreShowAndTest) {
  const FieldRow& row = GetParam();
  if (std::string(row.field) == "ifyk") window->cbofyk->setCurrentIndex(window->state().materials.matLast);
  Type(row.field, row.typed);
  Leave();
  EXPECT_EQ(Text(row.field), row.shown);
  if (*row.warning == 0) {
    EXPECT_TRUE(Messages().empty());
  } else {
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], row.warning);
    EXPECT_EQ(FocusName(), row.field);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Outstand, FieldCases,
    ::testing::Values(FieldRow{"igm", "2,5", "2.50", ""}, FieldRow{"igm", "2.5", "2.50", ""},
                      FieldRow{"igm", "2.51", "2.51", " 0.5 < gm < 2.5 "}, FieldRow{"igm", "0.5", "0.50", ""},
                      FieldRow{"ie", "999.6", "1.00E+3", ""}, FieldRow{"ie", "999", "9.99E+2", " 1000 <= E-modulus "},
                      FieldRow{"ie", "1004", "1.00E+3", ""}, FieldRow{"ifyk", "49.5", "50", ""},
                      FieldRow{"ifyk", "2001", "2001", " 50 <= fyk <= 2000 "},
                      // Beyond the integer type: told with the field's range,
                      // the value the case holds shown again.
                      FieldRow{"ifyk", "40000", "355", " 50 <= fyk <= 2000 "},
                      FieldRow{"ie", "3E9", "2.10E+5", "Run-time error '6':\n\nOverflow"},
                      // A refused value shows as the case holds it, not rounded into its range.
                      FieldRow{"it", "0.1", "0.1", ""}, FieldRow{"it", "0.09", "0.09", " 0.1 <= t "},
                      FieldRow{"ib", "12abc", "12", " 50 <= b "}, FieldRow{"isigx1", "12abc", "12.0", ""}));

TEST_F(OutstandWindowTest, FieldValuesReachTheCase) {
  window->cbofyk->setCurrentIndex(window->state().materials.matLast);
  Type("ifyk", "49.5");
  Leave();
  EXPECT_EQ(Case().fyk, 50);
  Type("ie", "999.6");
  Leave();
  EXPECT_EQ(Case().e, 1000);
  Type("it", "0.09");
  Leave();
  EXPECT_FLOAT_EQ(Case().t, 0.09f);  // a refused value stays stored
}

TEST_F(OutstandWindowTest, LastMaterialRowFocusesFy) {
  window->cbofyk->setCurrentIndex(window->state().materials.matLast);
  EXPECT_TRUE(window->ifyk->isEnabled());
  EXPECT_EQ(FocusName(), "ifyk");
  EXPECT_EQ(Text("ifyk"), "355");
}

// The case holds the refused width and is calculated: Output names the
// refusal, where it kept the results of the width before.
TEST_F(OutstandWindowTest, RefusedWidthIsListedAsRefused) {
  const int recalculations = window->recalculations();
  Type("ib", "20");
  Leave();
  EXPECT_EQ(Messages(), std::vector<std::string>{" 50 <= b "});
  EXPECT_EQ(Case().b, 20);
  EXPECT_EQ(window->calculationFailure(), "Calculation failed, no results - Calc Error, input out of range: s");
  EXPECT_EQ(window->recalculations(), recalculations + 1);
  EXPECT_EQ(FocusName(), "ib");
}

TEST_F(OutstandWindowTest, StressesChangeTheCase) {
  Type("isigx1", "50");
  Leave();
  Type("isigx2", "-100");
  Leave();
  EXPECT_EQ(Results().stressCase, 2);
  EXPECT_EQ(platform::FormatNumber(Results().beff, "0.0"), "116.6");
}

// A value the check cannot take, as a file brings it: the failure line in
// red in Output, the figure empty, and the program goes on.
TEST_F(OutstandWindowTest, CalcErrorInOutput) {
  struct Bad {
    const char* name;
    void (*apply)(OutstandState&);
  };
  const Bad cases[] = {
      {"t = 0", [](OutstandState& s) { s.plate.t = 0; }},
      {"s = 0", [](OutstandState& s) { s.plate.b = 0; }},
      {"gm = 0", [](OutstandState& s) { s.plate.gm = 0; }},
      {"fy < 0", [](OutstandState& s) {
         s.plate.fykMatIndex = s.materials.matLast;
         s.plate.fyk = -5;
       }},
  };
  for (const Bad& bad : cases) {
    SCOPED_TRACE(bad.name);
    window->mnunew->trigger();
    bad.apply(window->state());
    window->RefreshOutstandMainForm();
    EXPECT_EQ(window->calculationFailure().rfind("Calculation failed, no results - the ", 0), 0u);
    EXPECT_FALSE(window->buckling_chbox->isVisible());
    const QImage figure = window->pic2->image();
    bool empty = true;
    for (int y = 0; y < figure.height() && empty; y += 3) {
      for (int x = 0; x < figure.width() && empty; x += 3) empty = figure.pixelColor(x, y) == figure.pixelColor(0, 0);
    }
    EXPECT_TRUE(empty);
  }
  window->mnunew->trigger();
  Case().t = 0;
  window->RefreshOutstandMainForm();
  EXPECT_EQ(window->calculationFailure(),
            "Calculation failed, no results - the plate thickness t = 0.0 mm is zero or negative");
  // The next good value recalculates normally.
  Type("it", "10");
  Leave();
  EXPECT_TRUE(window->calculationFailure().empty());
}

class CommaWindowTest : public OutstandWindowTest {
 protected:
  CommaWindowTest() : OutstandWindowTest(',') {}
};

TEST_F(CommaWindowTest, TextAfterDigitsIsAMismatch) {
  EXPECT_EQ(Text("igm"), "1,15");
  Type("ib", "12abc");
  Leave();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Input string mismatch "});
  EXPECT_EQ(Case().b, 400);
  EXPECT_EQ(Text("ib"), "12abc");
  EXPECT_EQ(FocusName(), "ib");
  Type("ib", "500");
  Leave();
  EXPECT_EQ(Case().b, 500);
  Type("igm", "2.5");
  Leave();
  EXPECT_EQ(Text("igm"), "2,50");
}

TEST_F(OutstandWindowTest, EnterChainAndArrows) {
  Type("iproj", "Deck");
  QTest::keyClick(Field("iproj"), Qt::Key_Return);
  EXPECT_EQ(Case().proj, "Deck");
  EXPECT_EQ(FocusName(), "iident");
  window->ib->setFocus();
  QTest::keyClick(Field("ib"), Qt::Key_Up);
  EXPECT_EQ(FocusName(), "isigx2");
  QTest::keyClick(Field("isigx2"), Qt::Key_Return);
  EXPECT_EQ(FocusName(), "iproj");
}

TEST_F(OutstandWindowTest, Screenshots) {
  const char* shots = std::getenv("SUITE_SCREENSHOT_DIR");
  if (shots == nullptr) GTEST_SKIP() << "set SUITE_SCREENSHOT_DIR to a folder to write the screenshots";
  window->grab().save(QString(shots) + "/feskari-new.png");
  Type("isigx1", "50");
  Leave();
  Type("isigx2", "-100");
  Leave();
  window->grab().save(QString(shots) + "/feskari-case2.png");
  Type("ib", "1000");
  Leave();
  Type("isigx1", "-100");
  Leave();
  Type("isigx2", "50");
  Leave();
  window->grab().save(QString(shots) + "/feskari-case4.png");
}

}  // namespace
}  // namespace feskari
