// The main window's input fields driven as a user drives them: the focus moves
// into a field, text is typed, the focus moves on (a click elsewhere, Enter, an
// arrow key), and the test reads the field, the case, the messages and the
// result list.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "kiravel/app/input_fields.h"
#include "kiravel/app/main_window.h"
#include "platform/number_format.h"
#include "platform/qt/file_dialog.h"
#include "platform/qt/message_box.h"
#include "platform/qt/window_kit.h"
#include "program_folder.h"
#include "qt_test_support.h"

namespace kiravel {
namespace {

const QColor kYellow(255, 255, 192);
const QColor kWhite(255, 255, 255);

class InputFieldsTest : public ::testing::Test {
 protected:
  explicit InputFieldsTest(char separator = '.') : separator_(separator) {}

  void SetUp() override {
    window = testing::StartPanelOn(folder, separator_);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(testing::ActivateWindow(window.get()));
    messages.clear();
  }
  void TearDown() override {
    window.reset();
    platform::SetDecimalSeparator('.');
  }

  PanelCase& Case() { return window->state().panel; }
  RunState& Run() { return window->state().run; }

  QLineEdit* Field(const char* name) const {
    auto* field = window->findChild<QLineEdit*>(name);
    EXPECT_NE(field, nullptr) << name;
    return field;
  }
  std::string FocusName() const {
    const QWidget* w = QApplication::focusWidget();
    return w == nullptr ? "(none)" : w->objectName().toStdString();
  }
  std::string Text(const char* name) const { return Field(name)->text().toStdString(); }
  QColor Colour(const char* name) const { return Field(name)->palette().color(QPalette::Base); }

  // The focus moves into the field (if it is not there) and the typing
  // replaces the whole text.
  void Type(const char* name, const QString& text) {
    QLineEdit* field = Field(name);
    field->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(field->hasFocus()) << name;
    field->selectAll();
    QTest::keyClicks(field, text);
  }
  // A click on the result list, a control that is no input field.
  void ClickElsewhere() {
    messages.clear();
    window->ListView1->clear();
    window->ListView1->setFocus(Qt::MouseFocusReason);
  }
  void Key(const char* name, Qt::Key key) {
    messages.clear();
    window->ListView1->clear();
    QTest::keyClick(Field(name), key);
  }
  bool Recalculated() const { return window->ListView1->topLevelItemCount() > 0; }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& entry : messages.entries()) texts.push_back(entry.text.toStdString());
    return texts;
  }

  // The material rows of typed yield stresses, the typed buckling lengths and
  // moment factors, with the page of the support condition shown.
  void TypedMaterialsAndFactors(int16_t supportCondition) {
    window->cbofyp->setCurrentIndex(window->state().materials.matLast[0]);
    window->cbofys->setCurrentIndex(window->state().materials.matLast[1]);
    PanelCase& c = Case();
    c.fyp = 355;
    c.fys = 355;
    c.supportCondition = supportCondition;
    c.contUserValues = UserValues;
    c.snipedUserValues = UserValues;
    window->RefreshMainForm();
    QCoreApplication::processEvents();
    messages.clear();
  }

  testing::TemporarySettings settings;
  platform::MessageLog messages;
  testing::ProgramFolder folder;  // no start-up batch: the case is the New File case
  std::unique_ptr<kiravel> window;

 private:
  char separator_;
};

// ------------------------------------------------------ commit of each field

constexpr const char* kRefusedLead = "Calculation failed, no results - Calc Error, input out of range: ";

struct CommitCase {
  const char* label;
  const char* field;
  const char* typed;
  const char* shown;      // the field's text after the commit
  const char* message;    // the field's warning, "" for none
  // What the list names in place of results, the case holding a value the
  // field refuses; "" where it lists results.
  const char* refusal;
  const char* calcError;  // the calculation's warning, "" for none
  double (*stored)(const PanelCase&);
  double expected;        // the stored value
};

void PrintTo(const CommitCase& c, std::ostream* os) { *os << c.label; }

class CommitTest : public InputFieldsTest, public ::testing::WithParamInterface<CommitCase> {};

TEST_P(CommitTest, StoresShowsTestsAndRecalculatesByPolicy) {
  const CommitCase& k = GetParam();
  TypedMaterialsAndFactors(std::string_view(k.field) == "ilks" || std::string_view(k.field) == "imsf" ? Sniped
                                                                                                       : Continuous);
  Type(k.field, k.typed);
  EXPECT_EQ(Colour(k.field), kYellow);
  ClickElsewhere();

  EXPECT_EQ(Text(k.field), k.shown);
  EXPECT_EQ(k.stored(Case()), k.expected);
  // Every commit calculates the case as it now holds it.
  ASSERT_TRUE(Recalculated());
  const QTreeWidgetItem* first = window->ListView1->topLevelItem(0);
  const std::string listed = *k.refusal == '\0' ? "" : std::string(kRefusedLead) + k.refusal;
  EXPECT_EQ(first->text(0).toStdString().rfind(kRefusedLead, 0) == 0 ? first->text(0).toStdString() : "", listed);
  std::vector<std::string> expected;
  if (*k.message != '\0') expected.push_back(k.message);
  if (*k.calcError != '\0') expected.push_back(k.calcError);
  EXPECT_EQ(Messages(), expected);
  for (const auto& entry : messages.entries()) EXPECT_EQ(entry.style, platform::MessageStyle::Exclamation);
  if (*k.message == '\0') {
    EXPECT_EQ(FocusName(), "ListView1");
    EXPECT_EQ(Colour(k.field), kWhite);
  } else {
    EXPECT_EQ(FocusName(), k.field) << "the focus goes back into the field";
    // Whatever its policy, the field that has the focus back shows the focus colour.
    EXPECT_EQ(Colour(k.field), kYellow);
  }
}

double E(const PanelCase& c) { return c.e; }
double Fyp(const PanelCase& c) { return c.fyp; }
double Fys(const PanelCase& c) { return c.fys; }
double Gm(const PanelCase& c) { return c.gm; }
double Ufa(const PanelCase& c) { return c.ufa; }
double Lg(const PanelCase& c) { return c.lg; }
double T(const PanelCase& c) { return c.t; }
double S1(const PanelCase& c) { return c.s1; }
double S2(const PanelCase& c) { return c.s2; }
double Lt(const PanelCase& c) { return c.lt; }
double Sigx1(const PanelCase& c) { return c.sigx1; }
double Sigx2(const PanelCase& c) { return c.sigx2; }
double Sigy1(const PanelCase& c) { return c.sigy1; }
double Sigy3(const PanelCase& c) { return c.sigy3; }
double Tau1(const PanelCase& c) { return c.tau1; }
double P1(const PanelCase& c) { return c.p1; }
double Lkc(const PanelCase& c) { return c.lkc; }
double Lks(const PanelCase& c) { return c.lks; }
double Mcs(const PanelCase& c) { return c.mcs; }
double Mcf(const PanelCase& c) { return c.mcf; }
double Msf(const PanelCase& c) { return c.msf; }

constexpr double F(float v) { return v; }  // the 32-bit value a field stores

constexpr const char* kTauWarning = " Tau < TauRd =178 MPa, ref ch 7.4 in DNV-RP-C201 ";
constexpr const char* kThinPlate = "Error: Cy neg root for plate: 2 , ref eq 7.16. Decrease Sigy-stress. ";
constexpr const char* kShearedPlate = "Error:  Neg root for plate 2 , ref eq 5.2 ";

const CommitCase kCommitCases[] = {
    {"E", "ie", "210000", "2.10E+5", "", "", "", E, 210000},
    {"EShownBelow1000", "ie", "999", "9.99E+2", " 1000 <= E-modulus ", "", "", E, 999},
    {"EShownAs1000", "ie", "999.7", "1.00E+3", "", "", "", E, F(999.7f)},
    // The yield stresses are shown again by the calculation, as "#000".
    {"Fyp", "ifyp", "2000", "2000", "", "", "", Fyp, 2000},
    {"FypAbove2000", "ifyp", "2000.4", "2000", " 50 <= fyp <= 2000 ", "", "", Fyp, F(2000.4f)},
    {"Fys40", "ifys", "40", "040", " 50 <= fys <= 2000 ", "", "", Fys, 40},
    {"Fys2000", "ifys", "2000", "2000", "", "", "", Fys, 2000},
    {"Fys2001", "ifys", "2001", "2001", " 50 <= fys <= 2000 ", "", "", Fys, 2001},
    {"Gm25", "igm", "2.5", "2.50", "", "", "", Gm, 2.5},
    {"Gm05", "igm", "0.5", "0.50", "", "", "", Gm, 0.5},
    {"Gm26", "igm", "2.6", "2.60", " 0.5 < gm < 2.5 ", "Materialfactor", "", Gm, F(2.6f)},
    {"Gm1155", "igm", "1.155", "1.16", "", "", "", Gm, F(1.155f)},
    {"Ufa16", "iufa", "1.6", "1.60", " 0.5 < UF < 1.5 ", "Allow/Basic Usage Factor", "", Ufa, F(1.6f)},
    {"Ufa04", "iufa", "0.4", "0.40", " 0.5 < UF < 1.5 ", "Allow/Basic Usage Factor", "", Ufa, F(0.4f)},
    {"Lg", "ilg", "4000", "4000", "", "", "", Lg, 4000},
    {"T20", "it", "20.04", "20.0", "", "", "", T, F(20.04f)},
    // A plate this thin buckles in every calculation.
    {"T01", "it", "0.1", "0.1", "", "", kThinPlate, T, F(0.1f)},
    {"T005", "it", "0.05", "0.1", " 0.1 <= t ", "", kThinPlate, T, F(0.05f)},
    {"S1Short", "is1", "5", "05", " 10 <= s1  ", "", "", S1, 5},
    {"S2Short", "is2", "5", "05", " 10 <= s2 ", "", "", S2, 5},
    {"Lt", "ilt", "40", "40", " 50 <= lt ", "", "", Lt, 40},
    {"Sigx1", "isigx1", "-100", "-100.0", "", "", "", Sigx1, -100},
    // A 32-bit field shows its own 7 digits (12.35), a 64-bit one the digits
    // of the 32-bit value it holds (-123.449996948242).
    {"Sigx2", "isigx2", "12.35", "12.4", "", "", "", Sigx2, F(12.35f)},
    {"Sigy1", "isigy1", "-123.45", "-123.4", "", "", "", Sigy1, F(-123.45f)},
    {"Sigy3", "isigy3", "0", "0.0", "", "", "", Sigy3, 0},
    {"P1", "ip1", "0.03", "0.030", "", "", "", P1, F(0.03f)},
    {"Tau178", "itau1", "178", "178.0", "", "", "", Tau1, 178},
    {"Tau200", "itau1", "200", "200.0", kTauWarning, "", kShearedPlate, Tau1, 200},
    {"TauMinus200", "itau1", "-200", "-200.0", kTauWarning, "", kShearedPlate, Tau1, -200},
    {"Lkc", "ilkc", "2500", "2500", "", "", "", Lkc, 2500},
    {"LkcShort", "ilkc", "49", "49", " 50 <= lkc ", "Lk", "", Lkc, 49},
    // A refused value shows as the case holds it, never rounded into its
    // range (40.4 read as 40 above a refusal of Lk).
    {"LksShort", "ilks", "40.4", "40.4", " 50 <= lks ", "Lk", "", Lks, F(40.4f)},
    {"Mcs40", "imcs", "40", "40.0", "", "", "", Mcs, 40},
    {"Mcs3", "imcs", "3", "3.0", "", "", "", Mcs, 3},
    {"Mcs41", "imcs", "41", "41.0", " 3 <= moment factor <= 40 ", "km1", "", Mcs, 41},
    {"Mcf41", "imcf", "41", "41.0", " 3 < moment factor < 40 ", "km2", "", Mcf, 41},
    {"Mcf3", "imcf", "3", "3.0", "", "", "", Mcf, 3},
    {"Msf41", "imsf", "41", "41.0", " 3 < moment factor < 40 ", "km2", "", Msf, 41},
    {"Msf40", "imsf", "40", "40.0", "", "", "", Msf, 40},
};

std::string Label(const ::testing::TestParamInfo<CommitCase>& p) { return p.param.label; }

INSTANTIATE_TEST_SUITE_P(EveryField, CommitTest, ::testing::ValuesIn(kCommitCases), Label);

// ---------------------------------------------------------- span, spacings

TEST_F(InputFieldsTest, SpanLimitsTheLateralTorsionalBucklingLength) {
  struct Span {
    const char* typed;
    double l;
    float lt;
    const char* ilt;
    bool refused;
  };
  const Span cases[] = {
      {"2500", 2500, 2500, "2500", false},
      {"4000", 4000, 3000, "3000", false},
      {"40", 40, 3000, "3000", true},
  };
  for (const Span& k : cases) {
    SCOPED_TRACE(k.typed);
    Case().l = 3000;
    Case().lt = 3000;
    Case().s1 = 20;  // spacings and girder that no span of the table corrects
    Case().s2 = 20;
    Field("ilt")->setText("9999");
    Type("il", k.typed);
    ClickElsewhere();
    EXPECT_EQ(Case().l, k.l);
    EXPECT_EQ(Case().lt, k.lt);
    EXPECT_EQ(Text("ilt"), k.refused ? "9999" : k.ilt);
    EXPECT_EQ(Messages(), k.refused ? std::vector<std::string>{" l >= 50 "} : std::vector<std::string>{});
    EXPECT_TRUE(Recalculated());
    EXPECT_EQ(FocusName(), k.refused ? "il" : "ListView1");
  }
}

TEST_F(InputFieldsTest, SpacingSumIsUpdatedBeforeTheCalculation) {
  Case().s1 = 600;
  Type("is2", "650");
  ClickElsewhere();
  EXPECT_EQ(Case().s1s2, 1250);
  EXPECT_TRUE(Recalculated());
}

TEST_F(InputFieldsTest, DivisionByAZeroMaterialFactorIsReported) {
  Case().gm = 0;  // as a case file may hold it
  Type("itau1", "10");
  ClickElsewhere();
  EXPECT_EQ(Case().tau1, 10.0f) << "stored before the failure";
  EXPECT_EQ(Text("itau1"), "10.0");
  ASSERT_EQ(messages.entries().size(), 1u);
  EXPECT_EQ(messages.entries()[0].text, "Run-time error '11':\n\nDivision by zero");
  EXPECT_EQ(messages.entries()[0].style, platform::MessageStyle::Exclamation);
  EXPECT_FALSE(Recalculated());
}

// ------------------------------------------------------------------ locales

TEST_F(InputFieldsTest, PointLocaleTakesTheLeadingNumber) {
  struct Typed {
    const char* field;
    const char* typed;
    const char* shown;
    double (*stored)(const PanelCase&);
    double expected;
    std::vector<std::string> messages;
  };
  const Typed cases[] = {
      {"it", "12,5", "12.5", T, 12.5, {}},
      {"it", "12.5", "12.5", T, 12.5, {}},
      {"is1", "12abc", "12", S1, 12, {}},
      // Beyond a 32-bit float: nothing is stored, the field shows the stored value again.
      {"ie", "1e39", "2.10E+5", E, 210000, {"Run-time error '6':\n\nOverflow"}},
      // No plate field: the calculation fails; the field's warning is the one box.
      {"is1", "abc", "00", S1, 0, {" 10 <= s1  "}},
  };
  for (const Typed& k : cases) {
    SCOPED_TRACE(std::string(k.field) + " " + k.typed);
    Type(k.field, k.typed);
    ClickElsewhere();
    EXPECT_EQ(Text(k.field), k.shown);
    EXPECT_EQ(k.stored(Case()), k.expected);
    EXPECT_EQ(Messages(), k.messages);
  }
}

class CommaLocaleTest : public InputFieldsTest {
 protected:
  CommaLocaleTest() : InputFieldsTest(',') {}
};

TEST_F(CommaLocaleTest, AcceptsBothSeparatorsAndShowsTheComma) {
  ASSERT_NE(window->state().run.decimalProbe, 0);
  for (const char* typed : {"12.5", "12,5"}) {
    Type("it", typed);
    ClickElsewhere();
    EXPECT_EQ(Text("it"), "12,5") << typed;
    EXPECT_EQ(Case().t, 12.5) << typed;
    EXPECT_TRUE(messages.entries().empty()) << typed;
  }
  Type("ie", "999,7");
  ClickElsewhere();
  EXPECT_EQ(Text("ie"), "1,00E+3");
  EXPECT_TRUE(messages.entries().empty()) << "the shown text is read back with the comma";
}

TEST_F(CommaLocaleTest, TextThatIsNoNumberIsRefusedWithoutACalculation) {
  Case().t = 20;
  Type("it", "abc");
  ClickElsewhere();
  ASSERT_EQ(messages.entries().size(), 1u);
  EXPECT_EQ(messages.entries()[0].text, "Input string mismatch ");
  EXPECT_EQ(messages.entries()[0].style, platform::MessageStyle::Exclamation);
  EXPECT_EQ(Text("it"), "abc");
  EXPECT_EQ(Case().t, 20);
  EXPECT_FALSE(Recalculated());
  EXPECT_EQ(FocusName(), "it");
  EXPECT_EQ(Colour("it"), kYellow);

  // Leaving it again repeats the refusal, once per leaving.
  ClickElsewhere();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Input string mismatch "});
  EXPECT_EQ(FocusName(), "it");
}

// -------------------------------------------------------------- text fields

TEST_F(InputFieldsTest, TextFieldsStoreTheTextWithoutACalculation) {
  Type("iproj", "  Deck 7 ");
  EXPECT_EQ(Colour("iproj"), kYellow);
  ClickElsewhere();
  EXPECT_EQ(Case().proj, "  Deck 7 ");
  EXPECT_EQ(Colour("iproj"), kWhite);

  Type("iident", "123.456");
  ClickElsewhere();
  EXPECT_EQ(Case().ident, "123.456");

  Type("iident", "Frame 12");
  Key("iident", Qt::Key_Return);
  EXPECT_EQ(Case().ident, "Frame 12");
  EXPECT_EQ(FocusName(), "igm");

  EXPECT_FALSE(Recalculated());
  EXPECT_TRUE(messages.entries().empty());
}

TEST_F(InputFieldsTest, EnteringANumericFieldSelectsItsText) {
  Field("it")->setFocus(Qt::OtherFocusReason);
  EXPECT_EQ(Field("it")->selectedText().toStdString(), Text("it"));
  Field("iproj")->setFocus(Qt::OtherFocusReason);
  EXPECT_EQ(Colour("iproj"), kYellow);
  EXPECT_TRUE(Field("iproj")->selectedText().isEmpty());
}

// ------------------------------------------------------ Enter and the arrows

struct Move {
  const char* field;
  Qt::Key key;
  const char* to;
};

TEST_F(InputFieldsTest, EnterFollowsTheEnterOrder) {
  TypedMaterialsAndFactors(Continuous);
  const Move moves[] = {
      {"iproj", Qt::Key_Return, "iident"}, {"iident", Qt::Key_Enter, "igm"},  {"igm", Qt::Key_Return, "iufa"},
      {"iufa", Qt::Key_Return, "cbofyp"},  {"ifyp", Qt::Key_Return, "ifys"},  {"ifys", Qt::Key_Return, "ie"},
      {"ilkc", Qt::Key_Return, "imcs"},    {"imcs", Qt::Key_Return, "imcf"},  {"imcf", Qt::Key_Return, "il"},
      {"il", Qt::Key_Return, "ilg"},       {"ilg", Qt::Key_Return, "it"},     {"it", Qt::Key_Return, "is1"},
      {"is1", Qt::Key_Return, "is2"},      {"is2", Qt::Key_Return, "ilt"},    {"ilt", Qt::Key_Return, "isigx1"},
      {"isigx1", Qt::Key_Return, "isigx2"}, {"isigx2", Qt::Key_Return, "isigy1"},
      {"isigy1", Qt::Key_Return, "isigy3"}, {"isigy3", Qt::Key_Return, "itau1"},
      {"itau1", Qt::Key_Return, "ip1"},    {"ip1", Qt::Key_Return, "iproj"},
  };
  for (const Move& m : moves) {
    Field(m.field)->setFocus(Qt::OtherFocusReason);
    const std::string before = Text(m.field);
    Key(m.field, m.key);
    EXPECT_EQ(FocusName(), m.to) << m.field;
    EXPECT_EQ(Text(m.field), before) << m.field << ": the key typed no character";
    EXPECT_TRUE(messages.entries().empty()) << m.field;
  }

  TypedMaterialsAndFactors(Sniped);
  const Move sniped[] = {{"ilks", Qt::Key_Return, "imsf"}, {"imsf", Qt::Key_Return, "il"}};
  for (const Move& m : sniped) {
    Field(m.field)->setFocus(Qt::OtherFocusReason);
    Key(m.field, m.key);
    EXPECT_EQ(FocusName(), m.to) << m.field;
  }
}

TEST_F(InputFieldsTest, EnterInYoungsModulusGoesToTheTypedStiffenerValues) {
  struct Choice {
    int16_t supportCondition, contUserValues, snipedUserValues;
    const char* to;
  };
  const Choice choices[] = {
      {Continuous, UserValues, Recommended, "ilkc"},
      {Sniped, Recommended, UserValues, "ilks"},
      {Continuous, Recommended, UserValues, "il"},
      {Sniped, UserValues, Recommended, "il"},
  };
  for (const Choice& k : choices) {
    PanelCase& c = Case();
    c.supportCondition = k.supportCondition;
    c.contUserValues = k.contUserValues;
    c.snipedUserValues = k.snipedUserValues;
    window->RefreshMainForm();
    Field("ie")->setFocus(Qt::OtherFocusReason);
    Key("ie", Qt::Key_Return);
    EXPECT_EQ(FocusName(), k.to);
  }
}

TEST_F(InputFieldsTest, EnterPassesByAYieldStressFromTheTable) {
  window->cbofyp->setCurrentIndex(window->state().materials.matLast[0]);  // typed plate material
  window->cbofys->setCurrentIndex(0);  // stiffener material from the table
  ASSERT_TRUE(Field("ifyp")->isEnabled());
  ASSERT_FALSE(Field("ifys")->isEnabled());
  Field("ifyp")->setFocus(Qt::OtherFocusReason);
  Key("ifyp", Qt::Key_Return);
  EXPECT_EQ(FocusName(), "ie");
}

TEST_F(InputFieldsTest, ArrowKeysMoveThroughTheRingOfGeometryAndStresses) {
  const Move moves[] = {
      {"il", Qt::Key_Down, "ilg"},        {"il", Qt::Key_Up, "ip1"},          {"il", Qt::Key_Left, "il"},
      {"il", Qt::Key_Right, "il"},        {"ilg", Qt::Key_Down, "it"},        {"ilg", Qt::Key_Up, "il"},
      {"it", Qt::Key_Down, "is1"},        {"it", Qt::Key_Up, "ilg"},          {"is1", Qt::Key_Down, "is2"},
      {"is1", Qt::Key_Up, "it"},          {"is2", Qt::Key_Down, "ilt"},       {"is2", Qt::Key_Up, "is1"},
      {"ilt", Qt::Key_Down, "isigx1"},    {"ilt", Qt::Key_Up, "is2"},         {"ilt", Qt::Key_Right, "ilt"},
      {"isigx1", Qt::Key_Down, "isigy1"}, {"isigx1", Qt::Key_Up, "ilt"},      {"isigx1", Qt::Key_Left, "ilt"},
      {"isigx1", Qt::Key_Right, "isigx2"}, {"isigx2", Qt::Key_Down, "isigy3"}, {"isigx2", Qt::Key_Up, "itau1"},
      {"isigx2", Qt::Key_Left, "isigx1"}, {"isigx2", Qt::Key_Right, "isigy1"}, {"isigy1", Qt::Key_Down, "itau1"},
      {"isigy1", Qt::Key_Up, "isigx1"},   {"isigy1", Qt::Key_Left, "isigx2"}, {"isigy1", Qt::Key_Right, "isigy3"},
      {"isigy3", Qt::Key_Down, "ip1"},    {"isigy3", Qt::Key_Up, "isigx2"},   {"isigy3", Qt::Key_Left, "isigy1"},
      {"isigy3", Qt::Key_Right, "itau1"}, {"itau1", Qt::Key_Down, "isigx2"},  {"itau1", Qt::Key_Up, "isigy1"},
      {"itau1", Qt::Key_Left, "isigy3"},  {"itau1", Qt::Key_Right, "ip1"},    {"ip1", Qt::Key_Down, "il"},
      {"ip1", Qt::Key_Up, "isigy3"},      {"ip1", Qt::Key_Left, "itau1"},     {"ip1", Qt::Key_Right, "il"},
      {"it", Qt::Key_Home, "it"},
  };
  for (const Move& m : moves) {
    Field(m.field)->setFocus(Qt::OtherFocusReason);
    Key(m.field, m.key);
    EXPECT_EQ(FocusName(), m.to) << m.field << " key " << m.key;
    EXPECT_TRUE(messages.entries().empty()) << m.field;
  }
  // Left and Right in the geometry column move the caret, whatever shift keys are held.
  QLineEdit* il = Field("il");
  il->setFocus(Qt::OtherFocusReason);
  il->setCursorPosition(2);
  QTest::keyClick(il, Qt::Key_Left);
  EXPECT_EQ(il->cursorPosition(), 1);
  QTest::keyClick(il, Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(FocusName(), "ilg");
}

// ------------------------------------- one action, one commit, one message

TEST_F(InputFieldsTest, FocusBackAfterAWarningCommitsNoOtherField) {
  // igm holds an out-of-range text that was never committed: committing it
  // would warn a second time.
  Field("igm")->setText("9");
  Type("is1", "5");
  messages.clear();
  Field("igm")->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(Messages(), std::vector<std::string>{" 10 <= s1  "});
  EXPECT_EQ(FocusName(), "is1");
  EXPECT_EQ(Case().gm, 1.15f);
  EXPECT_EQ(Colour("igm"), kWhite) << "igm was never entered";

  // The same by Enter, towards is2.
  Field("is2")->setText("1");
  Type("is1", "5");
  Key("is1", Qt::Key_Return);
  EXPECT_EQ(Messages(), std::vector<std::string>{" 10 <= s1  "});
  EXPECT_EQ(FocusName(), "is1");
  EXPECT_EQ(Case().s2, 700);
}

TEST_F(InputFieldsTest, CorrectionOfTheCalculationMovesTheFocusWithoutACommit) {
  // A shorter span than the spacing s1: the calculation corrects s1 and moves
  // the focus into is1 while il is committed on its way to ilg.
  Field("ilg")->setText("9");
  Type("il", "500");
  Key("il", Qt::Key_Return);
  EXPECT_EQ(Messages(), std::vector<std::string>{" s1 <= l, Program corrects the value  "});
  EXPECT_EQ(FocusName(), "is1");
  EXPECT_EQ(Text("is1"), "500");
  // The corrected text is selected wholly: a number typed at once replaces it.
  EXPECT_EQ(Field("is1")->selectedText().toStdString(), "500");
  EXPECT_EQ(Colour("is1"), kYellow);
  EXPECT_EQ(Colour("il"), kWhite);
  EXPECT_EQ(Case().lg, 3000.0f) << "ilg, the field Enter aimed at, is not committed";

  // Leaving is1 commits it and the next calculation corrects s2.
  Key("is1", Qt::Key_Return);
  EXPECT_EQ(Messages(), std::vector<std::string>{" s2 <= l, Program corrects the value   "});
  EXPECT_EQ(FocusName(), "is2");
  EXPECT_EQ(Field("is2")->selectedText(), Field("is2")->text());
}

TEST_F(InputFieldsTest, RefusedSpanThatTheCalculationCorrectsIsCommittedOnce) {
  // il is refused and gets the focus back; the calculation that follows
  // corrects s1 and takes the focus on to is1, which leaves il again while it
  // is still being committed.
  Case().s1 = 45;
  Case().s2 = 50;
  Type("il", "40");
  ClickElsewhere();
  EXPECT_EQ(Messages(), (std::vector<std::string>{" l >= 50 ", " s1 <= l, Program corrects the value  "}));
  EXPECT_EQ(FocusName(), "is1");
  EXPECT_EQ(Case().s1, 40);
  EXPECT_EQ(Case().s2, 50) << "one calculation, one correction";
}

// The focus dance of a real modal message box: the box takes the activation
// and gives it back, either before it returns or only afterwards.
class ModalBoxes {
 public:
  ModalBoxes(QWidget* owner, bool reactivateBeforeReturn)
      : previous_(platform::SetMessageInterceptor([=, this](const QString& text, platform::MessageStyle) {
          texts.push_back(text.toStdString());
          QWidget box(owner, Qt::Dialog);
          platform::MarkAsMessageBox(&box);
          box.setFocusPolicy(Qt::StrongFocus);
          testing::ActivateWindow(&box);
          box.hide();
          if (reactivateBeforeReturn) testing::ActivateWindow(owner);
        })) {}
  ~ModalBoxes() { platform::SetMessageInterceptor(previous_); }

  std::vector<std::string> texts;

 private:
  platform::MessageInterceptor previous_;
};

TEST_F(InputFieldsTest, RealMessageBoxesGiveOneMessagePerAction) {
  for (const bool reactivateBeforeReturn : {true, false}) {
    SCOPED_TRACE(reactivateBeforeReturn ? "window active again inside the box" : "window active again later");
    ModalBoxes boxes(window.get(), reactivateBeforeReturn);
    Field("igm")->setText("9");
    Type("is1", "5");
    window->ListView1->clear();
    Field("igm")->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(testing::ActivateWindow(window.get()));
    EXPECT_EQ(boxes.texts, std::vector<std::string>{" 10 <= s1  "});
    EXPECT_EQ(FocusName(), "is1");
    EXPECT_EQ(Colour("is1"), kYellow) << "the box with the focus shows the focus colour";
    EXPECT_EQ(Colour("igm"), kWhite);
    EXPECT_EQ(Case().gm, 1.15f);
    EXPECT_TRUE(Recalculated());

    // Leaving again repeats the warning once.
    boxes.texts.clear();
    Field("ilg")->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(testing::ActivateWindow(window.get()));
    EXPECT_EQ(boxes.texts, std::vector<std::string>{" 10 <= s1  "});
    EXPECT_EQ(FocusName(), "is1");

    boxes.texts.clear();
    Type("is1", "600");
    Field("ilg")->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(testing::ActivateWindow(window.get()));
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_EQ(Case().s1, 600);
    EXPECT_EQ(FocusName(), "ilg");
    window->ListView1->setFocus(Qt::MouseFocusReason);
  }
}

TEST_F(InputFieldsTest, AnotherWindowOrAMenuIsNoLeaving) {
  Type("is1", "5");
  // Another window of the program takes the activation and gives it back.
  QWidget other(window.get(), Qt::Dialog);
  ASSERT_TRUE(testing::ActivateWindow(&other));
  other.hide();
  ASSERT_TRUE(testing::ActivateWindow(window.get()));
  // A popup menu opens and closes.
  QMenu menu(window.get());
  menu.addAction("Profile");
  QTimer::singleShot(0, &menu, [&menu] { menu.close(); });
  menu.exec(window->mapToGlobal(QPoint(10, 10)));
  ASSERT_TRUE(testing::ActivateWindow(window.get()));

  EXPECT_TRUE(messages.entries().empty());
  EXPECT_EQ(Case().s1, 600);
  EXPECT_EQ(FocusName(), "is1");
  EXPECT_EQ(Colour("is1"), kYellow);
  EXPECT_EQ(Text("is1"), "5");

  ClickElsewhere();
  EXPECT_EQ(Messages(), std::vector<std::string>{" 10 <= s1  "});
}

// ------------------------------------------------- the mouse and the commit

class MouseTest : public InputFieldsTest {
 protected:
  void SetUp() override {
    InputFieldsTest::SetUp();
    mouse = std::make_unique<testing::MouseAndBoxes>();
  }
  void TearDown() override {
    mouse.reset();
    InputFieldsTest::TearDown();
  }
  // Types at the caret, as a keyboard does.
  void Keys(const char* name, const QString& text) { QTest::keyClicks(Field(name), text); }
  // Clicks into the field from elsewhere and types: the typing replaces the text.
  void ClickAndType(const char* name, const QString& text) {
    if (Field(name)->hasFocus()) mouse->Click(window->ListView1);
    mouse->Click(Field(name));
    Keys(name, text);
  }
  // Opens the File menu and clicks the item, with the mouse.
  void ClickMenuItem(QAction* item) {
    QMenuBar* bar = window->menuBar();
    mouse->Click(bar, bar->actionGeometry(window->mnufile->menuAction()).center());
    ASSERT_TRUE(window->mnufile->isVisible());
    mouse->Click(window->mnufile, window->mnufile->actionGeometry(item).center());
  }
  QString FirstRow() const {
    const QTreeWidgetItem* row = window->ListView1->topLevelItem(0);
    return row == nullptr ? QString() : row->text(0);
  }

  std::unique_ptr<testing::MouseAndBoxes> mouse;
};

TEST_F(MouseTest, ClickIntoAFieldSelectsItsTextSoTypingReplacesIt) {
  QLineEdit* ilt = Field("ilt");
  const int middle = ilt->height() / 2;
  // Beside the text, inside it, and after it.
  for (const QPoint at : {QPoint(2, middle), QPoint(ilt->fontMetrics().horizontalAdvance("30") + 4, middle),
                          QPoint(ilt->width() - 4, middle)}) {
    SCOPED_TRACE(at.x());
    Case().lt = 3000;
    ilt->setText("3000");
    mouse->Click(window->ListView1);
    mouse->Click(ilt, at);
    ASSERT_EQ(FocusName(), "ilt");
    EXPECT_EQ(ilt->selectedText(), "3000");
    EXPECT_EQ(Colour("ilt"), kYellow);
    Keys("ilt", "2500");
    mouse->Click(window->ListView1);
    EXPECT_EQ(Case().lt, 2500);
    EXPECT_EQ(Text("ilt"), "2500");
  }
  // A click into the field that has the focus places the caret as usual.
  mouse->Click(ilt);
  mouse->Click(ilt, QPoint(2, middle));
  EXPECT_TRUE(ilt->selectedText().isEmpty());
  EXPECT_TRUE(mouse->texts.empty());
}

TEST_F(MouseTest, FailedCalculationListsTheFailureInPlaceOfTheResults) {
  // One slip, one box: the failure has a box of its own only where the
  // field and the calculation said nothing before it.
  struct Failing {
    const char* field;
    const char* typed;
    std::vector<std::string> messages;
    const char* failure;
  };
  const Failing cases[] = {
      // The engine names the cause where it knows it.
      {"itau1", "210", {" Tau < TauRd =173 MPa, ref ch 7.4 in DNV-RP-C201 "},
       "the shear stress Tau = 210.0 MPa is above the shear capacity fy/sqrt(3) = 199.2 MPa"},
      {"is1", "abc", {" 10 <= s1  "}, "Run-time error '11': Division by zero"},
      // The span corrects the spacing, and the calculation overflows.
      {"il", "40", {" l >= 50 ", " s1 <= l, Program corrects the value  "}, "Run-time error '6': Overflow"},
      {"isigx1", "-3e38", {"Run-time error '6':\n\nOverflow"}, "Run-time error '6': Overflow"},
  };
  for (const Failing& k : cases) {
    SCOPED_TRACE(k.field);
    mouse->texts.clear();
    ClickAndType(k.field, k.typed);
    mouse->Click(window->ListView1);
    EXPECT_EQ(mouse->texts, k.messages);
    ASSERT_EQ(window->ListView1->topLevelItemCount(), 1);
    const QString reason = k.failure;
    EXPECT_TRUE(FirstRow().startsWith("Calculation failed")) << FirstRow().toStdString();
    EXPECT_TRUE(FirstRow().endsWith(reason)) << FirstRow().toStdString();
    EXPECT_EQ(window->ListView1->topLevelItem(0)->foreground(0).color(), QColor(0x80, 0, 0));
    EXPECT_TRUE(window->calculationFailed());

    // The next calculation that succeeds lists the results again.
    ClickMenuItem(window->mnunew);
    EXPECT_GT(window->ListView1->topLevelItemCount(), 5);
    EXPECT_EQ(FirstRow(), "PLATE BUCKLING CHECK (DNV-RP-C201):");
    EXPECT_FALSE(window->calculationFailed());
  }
}

TEST_F(MouseTest, MenuCommandRunsWithTheValueTypedAndNotYetCommitted) {
  double savedT = 0;
  const platform::FileDialogHook previous =
      platform::SetFileDialogHook([&](const platform::FileDialogRequest&) {
        savedT = Case().t;
        return platform::FileDialogResult{};  // cancelled
      });
  mouse->Click(Field("it"));
  Keys("it", "30");
  ClickMenuItem(window->mnusaveas);
  EXPECT_EQ(savedT, 30);
  EXPECT_EQ(Case().t, 30);
  EXPECT_EQ(Text("it"), "30.0");
  EXPECT_EQ(FocusName(), "it");
  EXPECT_EQ(Colour("it"), kYellow) << "the field keeps the focus and is entered again";

  // A field that refuses its value keeps the focus, and the command does not run.
  savedT = 0;
  mouse->Click(Field("igm"));
  Keys("igm", "9");
  ClickMenuItem(window->mnusaveas);
  EXPECT_EQ(mouse->texts, std::vector<std::string>{" 0.5 < gm < 2.5 "});
  EXPECT_EQ(savedT, 0) << "no dialog";
  EXPECT_EQ(FocusName(), "igm");
  platform::SetFileDialogHook(previous);
}

TEST_F(MouseTest, ButtonThatTakesNoFocusActsWithTheValueCommitted) {
  // The tab and the picture buttons leave the focus where it is.
  mouse->Click(Field("it"));
  Keys("it", "25");
  QTabBar* tabs = window->sstabcont->tabBar();
  mouse->Click(tabs, tabs->tabRect(1).center());
  EXPECT_EQ(Case().t, 25);
  EXPECT_EQ(Case().supportCondition, Sniped);
  EXPECT_EQ(FocusName(), "it");
  Keys("it", "22");
  mouse->Click(window->glasses2);
  EXPECT_EQ(Case().t, 22);
  EXPECT_TRUE(mouse->texts.empty());
}

TEST_F(MouseTest, ClickOnAControlIsCarriedOutOnceAfterTheFieldsMessage) {
  // A plate this thin is accepted, and every calculation warns of it.
  struct Target {
    const char* label;
    std::function<QWidget*()> control;
    std::function<QPoint(QWidget*)> at;
    std::function<bool()> done;
  };
  const auto centre = [](QWidget* w) { return w->rect().center(); };
  const Target targets[] = {
      {"WSD", [&] { return window->opt_wsd; }, centre, [&] { return Case().safetyFormat == Wsd; }},
      {"Yield", [&] { return window->optyield; }, centre, [&] { return Run().checkMode == Yield; }},
      {"tab", [&] { return window->sstabcont->tabBar(); },
       [&](QWidget* w) { return static_cast<QTabBar*>(w)->tabRect(1).center(); },
       [&] { return Case().supportCondition == Sniped; }},
      {"Stiff Curve", [&] { return window->Command7; }, centre,
       [&] { return !window->state().curves.stiffCurvePoints.empty(); }},
  };
  for (const Target& k : targets) {
    SCOPED_TRACE(k.label);
    window->state().curves.stiffCurvePoints.clear();
    ClickAndType("it", "0.1");
    mouse->texts.clear();
    QWidget* control = k.control();
    mouse->Click(control, k.at(control));
    EXPECT_EQ(mouse->texts, std::vector<std::string>{kThinPlate}) << "each message once";
    EXPECT_TRUE(k.done());
    EXPECT_EQ(Case().t, F(0.1f));
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      EXPECT_FALSE(button->isDown());
    }
    // Back to the New-file state for the next control.
    ClickAndType("it", "20");
    mouse->Click(window->ListView1);
    window->opt_lrfd->click();
    window->optbuckling->click();
    window->sstabcont->setCurrentIndex(0);
  }
}

TEST_F(MouseTest, ClickIsNotCarriedOutWhenTheFieldRefusesItsValue) {
  for (QWidget* control : std::initializer_list<QWidget*>{window->opt_wsd, window->Command7}) {
    SCOPED_TRACE(control->objectName().toStdString());
    window->state().curves.stiffCurvePoints.clear();
    mouse->texts.clear();
    ClickAndType("igm", "9");
    mouse->Click(control);
    EXPECT_EQ(mouse->texts, std::vector<std::string>{" 0.5 < gm < 2.5 "});
    EXPECT_EQ(FocusName(), "igm");
    EXPECT_EQ(Case().safetyFormat, Lrfd);
    EXPECT_TRUE(window->state().curves.stiffCurvePoints.empty());
    EXPECT_FALSE(static_cast<QAbstractButton*>(control)->isDown());
    Keys("igm", "1.15");
  }
}

TEST_F(MouseTest, ClickIsCarriedOutWhenTheFieldKeepsAValueItWarnsOf) {
  // t below its bound is kept and calculated with; the focus goes back into it.
  ClickAndType("it", "0.05");
  mouse->texts.clear();
  mouse->Click(window->opt_wsd);
  EXPECT_EQ(mouse->texts, (std::vector<std::string>{" 0.1 <= t ", kThinPlate}));
  EXPECT_EQ(Case().t, F(0.05f));
  EXPECT_EQ(Case().safetyFormat, Wsd);
  EXPECT_FALSE(window->opt_wsd->isDown());
  EXPECT_EQ(FocusName(), "it");
  EXPECT_EQ(Colour("it"), kYellow) << "the box with the focus shows the focus colour";
}

TEST_F(MouseTest, NumberBeyondWhatTheFieldHoldsIsRefusedAndShownAgain) {
  mouse->Click(Field("isigx1"));
  Keys("isigx1", "1e40");
  mouse->Click(Field("isigx2"));
  EXPECT_EQ(mouse->texts, std::vector<std::string>{"Run-time error '6':\n\nOverflow"});
  EXPECT_EQ(Text("isigx1"), "-100.0");
  EXPECT_EQ(Case().sigx1, -100);
  EXPECT_EQ(FocusName(), "isigx1");
  EXPECT_EQ(Colour("isigx1"), kYellow);
  EXPECT_EQ(Colour("isigx2"), kWhite) << "one field is yellow";
}

}  // namespace
}  // namespace kiravel
