// The plate program's main window offscreen: the load step, the layout, the
// New-file texts, the material list and check box, the input fields.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QFileInfo>
#include <QMenuBar>
#include <QProcess>
#include <functional>
#include <optional>
#include <utility>
#include <array>
#include <filesystem>

#include "plate_window_fixture.h"
#include "shell_qt/startup_batch_cases.h"
#include "platform/qt/window_kit.h"
#include "ulmeno/engine/plate_engine.h"

namespace ulmeno {
namespace {

using testing::PlateWindowTest;

const QColor kYellow(255, 255, 192);
const QColor kWhite(255, 255, 255);
const QColor kGreen(0, 255, 0);

constexpr std::array<const char*, 16> kFields{"iproj", "iident", "cbofyk", "ifyk", "ie",     "igm",
                                              "iuf",   "it",     "ia",     "ib",   "isigx1", "isigx2",
                                              "isigy1", "isigy3", "itau",  "ip"};

std::vector<std::string> Shown(const ulmeno& w) {
  std::vector<std::string> texts;
  for (const char* name : kFields) {
    if (auto* list = w.findChild<QComboBox*>(name)) {
      texts.push_back(list->currentText().toStdString());
    } else {
      texts.push_back(w.findChild<QLineEdit*>(name)->text().toStdString());
    }
  }
  return texts;
}

// ------------------------------------------------------------------ load step

TEST_F(PlateWindowTest, StartsOnTheNewFileCaseAfterOneDatabaseFileError) {
  EXPECT_EQ(startMessages,
            std::vector<std::string>{"Error in databasefile\nFile not found: " + folder.File("dummy.ulmodi").toStdString()});
  // The caption was left empty by the failed start-up batch.
  EXPECT_EQ(window->windowTitle(), "ULMENO: New File");
  EXPECT_EQ(window->state().run.currentFile, "New File");
  EXPECT_EQ(Shown(*window), (std::vector<std::string>{"Project", "Test", "S355J2G3", "355", "2.10E+5", "1.15",
                                                      "1.00", "10.0", "2000", "1000", "-30.0", "-30.0", "0.0",
                                                      "0.0", "0.0", "0.000"}));
  EXPECT_FALSE(window->buckling_chbox->isChecked());
  EXPECT_FALSE(window->ifyk->isEnabled());
  EXPECT_FALSE(window->test->isVisible());
  EXPECT_TRUE(window->calculationFailure().empty());
}

TEST_F(PlateWindowTest, FileNewShowsTheNewFileTextsAgain) {
  Type("ia", "3000");
  Leave();
  window->cbofyk->setCurrentIndex(0);
  window->mnunew->trigger();
  EXPECT_EQ(Shown(*window), (std::vector<std::string>{"Project", "Test", "S355J2G3", "355", "2.10E+5", "1.15",
                                                      "1.00", "10.0", "2000", "1000", "-30.0", "-30.0", "0.0",
                                                      "0.0", "0.0", "0.000"}));
}

class StartUpBatchTest : public PlateWindowTest {
 protected:
  StartUpBatchTest() : PlateWindowTest('.', true) {}
};

TEST_F(StartUpBatchTest, WritesTheResultFileAndShowsTheNewFileCaption) {
  EXPECT_TRUE(startMessages.empty());
  EXPECT_EQ(window->windowTitle(), "ULMENO: New File");
  EXPECT_TRUE(std::filesystem::exists(folder.File("dummy.ulmodo").toStdString()));
  // The window shows the last data row.
  EXPECT_EQ(Text("iident"), "P-2");
  EXPECT_EQ(Case().fykMatIndex, window->state().materials.matLast);
  EXPECT_TRUE(window->ifyk->isEnabled());
}

std::string PlateRow(const std::string& ident, const std::string& values) { return "Deck\t" + ident + "\t" + values; }

shell::testing::StartupProgram PlateProgram() {
  shell::testing::StartupProgram p;
  p.input = "dummy.ulmodi";
  p.output = "dummy.ulmodo";
  p.start = [](const QString& folder) { return std::shared_ptr<QWidget>(StartPlateProgram(folder)); };
  p.caption = "ULMENO: New File";
  p.resultsShown = [](QWidget& w) { return static_cast<ulmeno&>(w).pic3->grab().toImage(); };
  // A failed calculation, or a check it could not make (its line says why).
  p.listedFailure = [](QWidget& w) {
    ulmeno& window = static_cast<ulmeno&>(w);
    const std::vector<std::string>& unmade = window.state().run.lastCalculation.unmadeChecks();
    return !window.calculationFailure().empty() || unmade.empty() ? window.calculationFailure() : unmade.front();
  };
  p.goodRow = PlateRow("P-1", "1\t355\t210000\t1.15\t2000\t1000\t10\t-30\t-30\t0\t0\t0\t0");
  // A pressure that leaves no buckling resistance, a plate of no thickness,
  // and stresses that leave no capacity for the pressure (written " NOK"
  // without a cause and not listed).
  p.badRows = {PlateRow("kp zero", "1\t355\t210000\t1.15\t2000\t1000\t10\t0\t0\t-30\t-30\t0\t90"),
               PlateRow("t 0", "1\t355\t210000\t1.15\t2000\t1000\t0\t-30\t-30\t0\t0\t0\t0"),
               PlateRow("Sigj > fy", "1\t355\t210000\t1.15\t2000\t1000\t10\t-400\t-400\t0\t0\t0\t0.05")};
  p.badRowsBox =
      "line 3, kp zero: Calc Error, SigyRd = 0.0 MPa is zero or negative: no usage factor\n"
      "line 4, t 0: Calc Error, input out of range: t\n"
      "line 5, Sigj > fy: Calc Error, no capacity, Sigj >= fy";
  p.impossibleRow = PlateRow("UF -1", "-1\t355\t210000\t1.15\t2000\t1000\t10\t-30\t-30\t0\t0\t0\t0");
  p.impossibleBox = "line 1, UF -1: Calc Error, input out of range: Allow/Basic Usage Factor";
  p.commentColumn = "Calc";
  p.wholeYieldStrength = true;
  p.correctedRow = PlateRow("wide", "1\t355\t210000\t1.15\t2000\t2500\t10\t-30\t-30\t0\t0\t0\t0");
  p.utf16Cause = "line 2: Subscript out of range (1 fields where a row needs 15)"
                "; the line holds NUL bytes: the file is no plain text (UTF-16?)";
  return p;
}

// A failed start showed "Error in databasefile" alone and left the results of
// an earlier start, time stamp and all.
TEST(PlateStartupBatch, FailuresNameTheirCauseAndLeaveNoResults) {
  shell::testing::RunStartupFailureCases(PlateProgram());
}

TEST(PlateStartupBatch, FailingRowsAreListedInOneBoxAfterTheResultFile) {
  shell::testing::RunStartupRowCases(PlateProgram());
}

// An empty DNVmat.dat started the program silently.
TEST(PlateStartupBatch, EmptyTableStopsTheStartNamingTheFile) {
  shell::testing::RunEmptyTableCases(PlateProgram(), {"DNVmat.dat"});
}

TEST(PlateStartupBatch, BoxAfterTenThousandCorrectedRowsFitsTheScreen) {
  shell::testing::RunManyNotesCase(PlateProgram());
}

TEST(PlateStartupBatch, ReadOnlyProgramFolderStartsWithoutBatchOrBox) {
  shell::testing::RunReadOnlyFolderCase(PlateProgram());
}

// A table of zeros started the program with "Division by zero" boxes, one of
// 1E30 ended it with a bare "Overflow". Steels of 45 or 2500 MPa start it.
TEST(PlateStartupBatch, TableOfImpossibleValuesStopsTheStartNamingTheRowAndTheValue) {
  shell::testing::RunImpossibleTableCases(PlateProgram(), {"DNVmat.dat"});
}

// A strip 2400 long and 0.001 wide under shear drew 7.2 million arrows before
// the start could write its result file. The window refuses such a strip
// (" 50 <= b "), and so does the batch.
TEST(PlateStartupBatch, NarrowStripWithShearStartsAndWritesItsResults) {
  kiravel::testing::TestApplication();
  kiravel::testing::TemporarySettings settings;
  shell::testing::StartupFolder folder;
  folder.Write("dummy.ulmodi",
               shell::testing::CrLfLines({PlateRow("strip", "1\t355\t210000\t1.15\t2400\t0.001\t10\t0\t0\t0\t0\t15\t0"),
                                     "End"}));
  const shell::testing::StartupProgram program = PlateProgram();
  shell::testing::BoxLog log(folder.Path("dummy.ulmodo"), &program);
  const auto window = StartPlateProgram(folder.path());
  ASSERT_NE(window, nullptr);
  shell::testing::ShowStartedWindow(program, *window, log);
  ASSERT_EQ(log.boxes.size(), 1u);
  EXPECT_TRUE(log.boxes[0].resultThere);
  const std::string written = platform::ReadFileBytes(folder.Path("dummy.ulmodo"));
  EXPECT_NE(written.find("\tstrip\t"), std::string::npos);
  EXPECT_NE(written.find(" Calc Error, input out of range: s\r\n"), std::string::npos);
}

TEST(PlateStartUp, UnreadableMaterialTableStopsWithAMessageNamingTheFile) {
  kiravel::testing::TestApplication();
  platform::MessageLog messages;
  QTemporaryDir empty;
  EXPECT_EQ(StartPlateProgram(empty.path()), nullptr);
  ASSERT_EQ(messages.texts().size(), 1);
  EXPECT_TRUE(messages.texts()[0].contains("DNVmat.dat")) << messages.texts()[0].toStdString();
}

// ------------------------------------------------------------------ layout

TEST(PlateLayout, FramesAtTheStartSizeOf96Dpi) {
  const PlateLayout f = LayOutPlateFrames(15360, 10944, kFr1Width, kFr1Height);
  EXPECT_NEAR(f.fr2.width, 8970.6, 1e-9);
  EXPECT_NEAR(f.fr2.left, 6082.2, 1e-9);
  EXPECT_NEAR(f.fr3.width, 14899.2, 1e-9);
  EXPECT_NEAR(f.fr3.height, 4574.04, 1e-9);
  EXPECT_NEAR(f.fr3.top, 5438.85, 1e-9);
  EXPECT_NEAR(f.fr1.left, 153.6, 1e-9);
  EXPECT_EQ(f.fr2.height, kFr1Height);
  const QSizeF at120 = platform::StartWindowSize(120);
  EXPECT_DOUBLE_EQ(at120.width(), 1280);
  EXPECT_DOUBLE_EQ(at120.height(), 912);
}

TEST_F(PlateWindowTest, WindowHasTheStartSizeAndItsFramesInPlace) {
  // Offscreen at 96 dpi: 1024 x 729.6 pixels, rounded.
  EXPECT_EQ(window->frameGeometry().size(), QSize(1024, 730));
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(window->fr2->geometry(), QRect(405, 0, 598, 359));
  EXPECT_EQ(window->fr3->geometry().top(), 363);
  EXPECT_EQ(window->fr2->title(), "Geometry && Stresses");
  // The picture boxes lie inside their frames.
  EXPECT_TRUE(window->fr2->rect().contains(window->pic2->geometry()));
  EXPECT_TRUE(window->fr3->rect().contains(window->pic3->geometry()));
  EXPECT_EQ(window->pic2->canvas().scaleHeight(), -70);
  EXPECT_EQ(window->pic3->canvas().scaleWidth(), 110);
  EXPECT_EQ(window->state().run.fr2Width, 8970);
}

// ------------------------------------------------------------------ handlers

TEST_F(PlateWindowTest, MaterialListAndCheckBoxRunTheirHandlersOnce) {
  const int before = window->recalculations();
  window->cbofyk->setCurrentIndex(window->state().materials.matLast);
  EXPECT_EQ(window->recalculations(), before + 1);
  EXPECT_TRUE(window->ifyk->isEnabled());
  window->cbofyk->setCurrentIndex(0);
  EXPECT_EQ(window->recalculations(), before + 2);
  EXPECT_EQ(Text("ifyk"), "235");
  EXPECT_FALSE(window->ifyk->isEnabled());

  // The refresh sets the box as a click would: its handler runs once.
  window->state().run.bucklingCheck = 0;
  const int refreshed = window->recalculations();
  window->RefreshPlateMainForm();
  EXPECT_EQ(window->recalculations(), refreshed + 1);  // the list's choice; the box did not change
}

TEST_F(PlateWindowTest, ExemptPlateShowsTheBoxWithTheStoredChoice) {
  Type("it", "30");
  Leave();
  // s/t 33.33 <= 34.17: exempt; the box shows bucklingCheck (forced to 1 by
  // the earlier New-file panel), never unticked beside a printed buckling line.
  EXPECT_TRUE(window->buckling_chbox->isVisible());
  EXPECT_TRUE(window->buckling_chbox->isChecked());
  QTest::mouseClick(window->buckling_chbox, Qt::LeftButton);
  EXPECT_EQ(window->state().run.bucklingCheck, 0.0f);
  EXPECT_FALSE(window->buckling_chbox->isChecked());
  Type("it", "10");
  Leave();
  EXPECT_FALSE(window->buckling_chbox->isVisible());
  EXPECT_EQ(window->state().run.bucklingCheck, 1.0f);
}

TEST_F(PlateWindowTest, FailedCheckIsToldInOutputAndTheProgramRunsOn) {
  window->cbofyk->setCurrentIndex(window->state().materials.matLast);
  Case().fyk = 0;  // a refused fy stays stored
  messages.clear();
  window->Activated();
  EXPECT_EQ(window->calculationFailure(), "Calculation failed, no results - the yield stress fy = 0 MPa is zero or negative");
  EXPECT_TRUE(Messages().empty());
  Type("ifyk", "355");
  Leave();
  EXPECT_TRUE(window->calculationFailure().empty());

  // A plate too thin for its s/t as a 32-bit number (a file's t of 1E-45):
  // "Output" lists the refusal of its field, where the panel's own s/t
  // replaced the failure with "Run-time error '6': Overflow".
  Case().t = 1E-45f;
  window->Activated();
  EXPECT_EQ(window->calculationFailure(), "Calculation failed, no results - Calc Error, input out of range: t");
  EXPECT_TRUE(Messages().empty());
}

// ------------------------------------------------------------------ fields

TEST_F(PlateWindowTest, EnterChainAndArrowRing) {
  const std::vector<std::string> chain{"iproj", "iident", "igm",    "iuf",    "cbofyk", "ie",   "ia",  "ib",
                                       "it",    "isigx1", "isigx2", "isigy1", "isigy3", "itau", "ip",  "iproj"};
  window->iproj->setFocus(Qt::OtherFocusReason);
  for (size_t i = 1; i < chain.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(FocusName(), chain[i]) << "after " << chain[i - 1];
  }
  // Enter in cbofyk goes to ie also while ifyk is enabled; ifyk goes to ie.
  window->cbofyk->setCurrentIndex(window->state().materials.matLast);
  window->cbofyk->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(window->cbofyk, Qt::Key_Return);
  EXPECT_EQ(FocusName(), "ie");
  window->ifyk->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(window->ifyk, Qt::Key_Return);
  EXPECT_EQ(FocusName(), "ie");

  const std::vector<std::string> ring{"ia", "ib", "it", "isigx1", "isigx2", "isigy1", "isigy3", "itau", "ip", "ia"};
  window->ia->setFocus(Qt::OtherFocusReason);
  for (size_t i = 1; i < ring.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(FocusName(), ring[i]);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_EQ(FocusName(), "ip");
  window->ie->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(window->ie, Qt::Key_Up);
  EXPECT_EQ(FocusName(), "ie");
  QTest::keyClick(window->ie, Qt::Key_Down);
  EXPECT_EQ(FocusName(), "ia");
  EXPECT_EQ(Colour("ia"), kYellow);
}

struct FieldCase {
  const char* label;
  const char* field;
  const char* typed;
  const char* shown;
  const char* warning;  // "" when accepted
};

class FieldCommitTest : public PlateWindowTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(FieldCommitTest, ShowsTestsAndKeepsRefusedValues) {
  const FieldCase& k = GetParam();
  const int before = window->recalculations();
  Type(k.field, k.typed);
  Leave();
  EXPECT_EQ(Text(k.field), k.shown);
  if (*k.warning == '\0') {
    EXPECT_TRUE(Messages().empty());
    EXPECT_GT(window->recalculations(), before);
    EXPECT_EQ(Colour(k.field), kWhite);
  } else {
    EXPECT_EQ(Messages(), std::vector<std::string>{k.warning});
    // The case holds the refused value: calculated, it is refused in place
    // of results (L 0 by the check that no check can take it).
    EXPECT_GT(window->recalculations(), before);
    EXPECT_EQ(window->calculationFailure().rfind("Calculation failed, no results - ", 0), 0u)
        << window->calculationFailure();
    EXPECT_EQ(FocusName(), k.field);
    EXPECT_EQ(Colour(k.field), kYellow);
  }
}

const FieldCase kFieldCases[] = {
    {"TextInL", "ia", "abc", "00", " 50 <= a "},
    {"CommaInT", "it", "12,5", "12.5", ""},
    {"E999", "ie", "999", "9.99E+2", " 1000 <= E-modulus "},
    {"E999_6", "ie", "999.6", "1.00E+3", ""},
    {"E1004", "ie", "1004", "1.00E+3", ""},
    {"T0_1", "it", "0.1", "0.1", ""},
    // A refused value shows as the case holds it, not rounded into its range.
    {"T0_09", "it", "0.09", "0.09", " 0.1 <= t "},
    {"Gm0_5", "igm", "0.5", "0.50", ""},
    {"Gm2_5", "igm", "2.5", "2.50", ""},
    {"Uf1_51", "iuf", "1.51", "1.51", " 0.5 < UF < 1.5 "},
    {"NegativeP", "ip", "-0.1", "-0.100", " 0 <= p "},
    {"Stress", "isigx1", "-100", "-100.0", ""},
};
INSTANTIATE_TEST_SUITE_P(Fields, FieldCommitTest, ::testing::ValuesIn(kFieldCases),
                         [](const auto& p) { return std::string(p.param.label); });

TEST_F(PlateWindowTest, RefusedValueStaysStoredUntilTheFieldIsMended) {
  Type("ia", "abc");
  Leave();
  EXPECT_EQ(Case().a, 0.0f);
  EXPECT_EQ(FocusName(), "ia");
  // Leaving again warns again; a mended value is accepted.
  Leave();
  EXPECT_EQ(Messages(), std::vector<std::string>{" 50 <= a "});
  Type("ia", "3000");
  Leave();
  EXPECT_TRUE(Messages().empty());
  EXPECT_FLOAT_EQ(Case().a, 3000.0f);
}

TEST_F(PlateWindowTest, ThicknessOfATableMaterialLooksUpFy) {
  Type("it", "16.1");
  Leave();
  EXPECT_EQ(Text("ifyk"), "345");
  EXPECT_EQ(Case().fyk, 345);
}

TEST_F(PlateWindowTest, TypedFyRangeAndOverflow) {
  window->cbofyk->setCurrentIndex(window->state().materials.matLast);
  Type("ifyk", "2000");
  Leave();
  EXPECT_TRUE(Messages().empty());
  Type("ifyk", "2001");
  Leave();
  EXPECT_EQ(Messages(), std::vector<std::string>{" 50 <= fyk <= 2000 "});
  EXPECT_EQ(Case().fyk, 2001);
  EXPECT_EQ(Text("ifyk"), "2001");
  // Beyond a 16-bit integer: the range text, the focus kept, the member
  // unchanged and shown again at once.
  Type("ifyk", "40000");
  Leave();
  EXPECT_EQ(Messages(), std::vector<std::string>{" 50 <= fyk <= 2000 "});
  EXPECT_EQ(FocusName(), "ifyk");
  EXPECT_EQ(Text("ifyk"), "2001");
  EXPECT_EQ(Case().fyk, 2001);
}

// A width corrected to the length shows the corrected colour in the box the
// focus is given to; it was yellow (then white) where the user's own move
// went into that box (Enter or an arrow from the length), and white behind
// a message box on the screen. A click into another box, carried out behind
// the message, took the focus from the corrected width, which turned white.
TEST_F(PlateWindowTest, WidthBeyondLengthIsCorrectedOnce) {
  const struct {
    const char* name;
    const char* field;  // typed, then left
    const char* typed;
    float b;            // the width corrected to the length
    std::function<void(QLineEdit*)> leave;
    bool boxOnScreen = false;
    // Left by a click of the mouse into this control, the message box modal
    // under the pressed button.
    const char* clickInto = nullptr;
  } cases[] = {
      {"width, left by a mouse click into the thickness", "ib", "2500", 2000, nullptr, false, "it"},
      {"length, left by a mouse click into the thickness", "ia", "500", 500, nullptr, false, "it"},
      {"width, left by a mouse click into the length", "ib", "2500", 2000, nullptr, false, "ia"},
      {"width, left by a mouse click into the material list", "ib", "2500", 2000, nullptr, false, "cbofyk"},
      {"width, left by a click", "ib", "2500", 2000, [this](QLineEdit*) { Leave(); }},
      {"width, left by Enter", "ib", "2500", 2000,
       [](QLineEdit* f) { QTest::keyClick(f, Qt::Key_Return); }},
      {"width, left by Tab", "ib", "2500", 2000, [](QLineEdit* f) { QTest::keyClick(f, Qt::Key_Tab); }},
      {"length, left by Enter into the width", "ia", "500", 500,
       [](QLineEdit* f) { QTest::keyClick(f, Qt::Key_Return); }},
      {"length, left by an arrow into the width", "ia", "500", 500,
       [](QLineEdit* f) { QTest::keyClick(f, Qt::Key_Down); }},
      {"length, left by a click on the thickness", "ia", "500", 500,
       [this](QLineEdit*) { Field("it")->setFocus(Qt::MouseFocusReason); }},
      {"length, with the box on the screen", "ia", "500", 500,
       [](QLineEdit* f) { QTest::keyClick(f, Qt::Key_Return); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    window->mnunew->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
    messages.clear();
    Type(c.field, c.typed);
    std::optional<testing::BoxesOnScreen> screen;
    if (c.boxOnScreen) screen.emplace();
    if (c.clickInto != nullptr) {
      kiravel::testing::MouseAndBoxes mouse;
      mouse.Click(window->findChild<QWidget*>(c.clickInto));
      EXPECT_EQ(mouse.texts, std::vector<std::string>{" l >= s "});
    } else {
      c.leave(Field(c.field));
    }
    QCoreApplication::processEvents();
    if (screen) {
      ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
      EXPECT_EQ(screen->closed(), 1);
      screen.reset();
    } else if (c.clickInto == nullptr) {
      EXPECT_EQ(Messages(), std::vector<std::string>{" l >= s "});
    }
    EXPECT_EQ(Case().b, c.b);
    EXPECT_EQ(Text("ib"), platform::FormatNumber(c.b, "#00"));
    EXPECT_EQ(FocusName(), "ib");
    EXPECT_EQ(Colour("ib"), kGreen);
    // The boxes the user goes on to take the focus colour; the corrected box
    // does not keep its colour.
    for (const char* next : {"itau", "ip", "isigy3"}) {
      SCOPED_TRACE(next);
      Field(next)->setFocus(Qt::MouseFocusReason);
      QCoreApplication::processEvents();
      EXPECT_EQ(Colour(next), kYellow);
      EXPECT_EQ(Colour("ib"), kWhite);
    }
  }
}

TEST_F(PlateWindowTest, ClosingAMessageBoxStartsNoRecalculation) {
  // A real message box this time, closed by a timer as a user would.
  std::optional<testing::BoxesOnScreen> screen(std::in_place);
  const int before = window->recalculations();
  Type("ia", "10");
  Leave();
  ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
  EXPECT_EQ(screen->closed(), 1);
  screen.reset();
  // The commit's own, which refuses the case holding L 10; the box's closing adds none.
  EXPECT_EQ(window->recalculations(), before + 1);
  EXPECT_EQ(FocusName(), "ia");
}

class CommaLocaleTest : public PlateWindowTest {
 protected:
  CommaLocaleTest() : PlateWindowTest(',') {}
};

TEST_F(CommaLocaleTest, TextThatIsNoNumberIsAMismatch) {
  Type("ia", "abc");
  Leave();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Input string mismatch "});
  EXPECT_EQ(Text("ia"), "abc");
  EXPECT_EQ(Case().a, 2000.0f);
  EXPECT_EQ(FocusName(), "ia");
}

TEST_F(CommaLocaleTest, PointAndCommaBothServeAsSeparator) {
  Type("it", "12.5");
  Leave();
  EXPECT_EQ(Text("it"), "12,5");
  EXPECT_FLOAT_EQ(Case().t, 12.5f);
}

}  // namespace
}  // namespace ulmeno

namespace ulmeno {
namespace {

// Pictures of the window for a person to look at: written only when
// SUITE_SCREENSHOT_DIR names a folder.
TEST_F(PlateWindowTest, ScreenshotsWhenAsked) {
  const char* dir = std::getenv("SUITE_SCREENSHOT_DIR");
  if (dir == nullptr) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
  const auto grab = [&](const char* name) {
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->grab().save(QString(dir) + "/" + name + ".png"));
  };
  grab("ulmeno-new-file");
  Case().tau = 40;
  Case().p = 0.05f;
  Case().sigx1 = 50;
  Case().sigx2 = -100;
  Case().sigy1 = -20;
  Case().sigy3 = -60;
  window->RefreshPlateMainForm();
  grab("ulmeno-varying-stresses");
  window->mnunew->trigger();
  Type("it", "30");
  Leave();
  grab("ulmeno-exempt");
}

}  // namespace
}  // namespace ulmeno

namespace ulmeno {
namespace {

// The program itself, started offscreen from a temporary program folder: its
// start-up batch writes dummy.ulmodo there.
TEST(PlateProgram, StartUpBatchWritesItsResultFile) {
  QTemporaryDir dir;
  for (const QString& name : {QString("DNVmat.dat"), QString("dummy.ulmodi")}) {
    ASSERT_TRUE(QFile::copy(QString(SUITE_DATA_DIR) + "/" + name, dir.filePath(name)));
  }
  ASSERT_TRUE(QFile::copy(QString(SUITE_BIN_DIR) + "/ulmeno-db", dir.filePath("ulmeno-db")));
  QFile(dir.filePath("ulmeno-db")).setPermissions(QFileDevice::ExeOwner | QFileDevice::ReadOwner);
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  program.setProcessEnvironment(env);
  program.start(dir.filePath("ulmeno-db"));
  ASSERT_TRUE(program.waitForStarted(-1));
  // Until the file is written or the program ends, however long a loaded
  // machine takes to start it.
  bool written = false;
  while (!written && program.state() == QProcess::Running) {
    program.waitForFinished(50);
    written = QFile::exists(dir.filePath("dummy.ulmodo")) && QFileInfo(dir.filePath("dummy.ulmodo")).size() > 0;
  }
  // Running, not stopped by a message: the window is up.
  EXPECT_EQ(program.state(), QProcess::Running);
  program.kill();
  program.waitForFinished(5000);
  EXPECT_TRUE(written);
}

}  // namespace
}  // namespace ulmeno
