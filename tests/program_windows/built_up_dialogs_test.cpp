// The built-up profile dialogs of both programs (the panel's and the girder's
// stiffener dialogs, the girder's girder dialogs), closed by the user with
// fractional dimensions typed: H and B take the rounded values their boxes
// show, so that the case, the main window's label, the report and the check
// agree. An unload by the program changes nothing, and a case changed under
// an open dialog (File > New) is not overwritten by the texts it still shows.
// Whatever a dialog accepts, with a warning or without, is saved and opened
// again as it was.

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kiravel/app/stiffener_host.h"
#include "kiravel/report/panel_report.h"
#include "kiravel_report/report_test_support.h"
#include "platform/qt/file_dialog.h"
#include "platform/qt/painter_canvas.h"
#include "section/profile_figure.h"
#include "program_windows.h"
#include "section/qt/stiffener_dialog.h"
#include "solvane/app/girder_dialogs.h"
#include "solvane/report/girder_report.h"

namespace program_windows {
namespace {

using section::BuiltUpDims;
using section::StiffenerDialog;

constexpr double kA4Width = 11906, kA4Height = 16838;  // twips

enum class Family { Stiffener, Girder };

std::vector<std::string> Texts(const platform::RecordingCanvas& canvas) {
  std::vector<std::string> out;
  for (const auto& p : canvas.Of(platform::RecordingCanvas::Kind::Text)) out.push_back(p.text);
  return out;
}

// How the test reaches the built-up dialogs of one program.
struct Program {
  const CheckProgram* program;
  QWidget* (*open)(QMainWindow& window, Family family, int16_t code);
  BuiltUpDims& (*dims)(QMainWindow& window, Family family, int16_t code);
  // H and B of the family's current profile: what the check calculates with.
  std::pair<double, double> (*current)(QMainWindow& window, Family family);
  QLabel* (*label)(QMainWindow& window, Family family);
  std::vector<std::string> (*report)(QMainWindow& window);
  // The unload of a command (File > Open, a recent file).
  void (*unload)(QMainWindow& window);
  QAction* (*fileNew)(QMainWindow& window);
  // Makes the case's next calculation fail, or calculate again.
  void (*breakCase)(QMainWindow& window, bool broken);
  bool (*failed)(QMainWindow& window);
  QAction* (*fileOpen)(QMainWindow& window);
  QAction* (*fileSaveAs)(QMainWindow& window);
  shell::CalculationOutcome& (*outcome)(QMainWindow& window);
};

const Program kPanelDialogs{
    &kPanel,
    [](QMainWindow& w, Family, int16_t code) -> QWidget* { return Panel(w).stiffenerHost().dialogs().Show(code); },
    [](QMainWindow& w, Family, int16_t code) -> BuiltUpDims& { return Panel(w).stiffenerHost().builtUpDims(code); },
    [](QMainWindow& w, Family) {
      const auto& p = Panel(w).state().stiffener;
      return std::pair{p.H, p.B};
    },
    [](QMainWindow& w, Family) { return Panel(w).stiffprof; },
    [](QMainWindow& w) {
      kiravel::testing::PageCanvas page(kA4Width, kA4Height);
      kiravel::PrintPanelReport(Panel(w).state(), page, {kA4Width, kA4Height, {"12.12.2026", 7, 9}});
      return Texts(page);
    },
    [](QMainWindow& w) { Panel(w).UnloadStiffenerDialogs(); },
    [](QMainWindow& w) { return Panel(w).mnunew; },
    // Tau above the plate's shear capacity.
    [](QMainWindow& w, bool broken) { Panel(w).state().panel.tau1 = broken ? 210.0f : 40.0f; },
    [](QMainWindow& w) { return Panel(w).calculationFailed(); },
    [](QMainWindow& w) { return Panel(w).mnuopen; },
    [](QMainWindow& w) { return Panel(w).mnusaveas; },
    [](QMainWindow& w) -> shell::CalculationOutcome& { return Panel(w).state().run.lastCalculation; },
};

const Program kGirderDialogs{
    &kGirder,
    [](QMainWindow& w, Family family, int16_t code) {
      solvane::GirderState& s = Girder(w).state();
      return family == Family::Girder ? solvane::ShowGirderProfileDialog(&w, s, code)
                                      : solvane::ShowGirderStiffenerDialog(&w, s, code);
    },
    [](QMainWindow& w, Family family, int16_t code) -> BuiltUpDims& {
      solvane::GirderCase& c = Girder(w).state().girder;
      const bool girder = family == Family::Girder;
      switch (code) {
        case section::FlatbarBuiltUp: return girder ? c.girderFbDims : c.stiffenerFbDims;
        case section::LBuiltUp: return girder ? c.girderLbDims : c.stiffenerLbDims;
        case section::TBuiltUp: return girder ? c.girderTbDims : c.stiffenerTbDims;
        case section::Rhs: return girder ? c.girderRhsDims : c.stiffenerRhsDims;
        case section::Trapez: return girder ? c.girderUspDims : c.stiffenerUspDims;
        default: return c.stiffenerIbDims;
      }
    },
    [](QMainWindow& w, Family family) {
      const solvane::GirderState& s = Girder(w).state();
      if (family == Family::Girder) return std::pair{s.profile.H, s.profile.B};
      return std::pair{s.stiffener.H, s.stiffener.B};
    },
    [](QMainWindow& w, Family family) {
      return family == Family::Girder ? Girder(w).girderprof : Girder(w).stiffenerprof;
    },
    [](QMainWindow& w) {
      kiravel::testing::PageCanvas page(kA4Width, kA4Height);
      solvane::PrintGirderReport(Girder(w).state(), page, kA4Width, kA4Height, {"12.12.2026", 7, 9});
      return Texts(page);
    },
    [](QMainWindow& w) { Girder(w).CloseProfileDialogs(); },
    [](QMainWindow& w) { return Girder(w).mnunew; },
    // No resistance: the calculation divides by zero.
    [](QMainWindow& w, bool broken) { Girder(w).state().girder.gm = broken ? 0.0f : 1.15f; },
    [](QMainWindow& w) { return Girder(w).calculationFailed(); },
    [](QMainWindow& w) { return Girder(w).mnuopen; },
    [](QMainWindow& w) { return Girder(w).mnusaveas; },
    [](QMainWindow& w) -> shell::CalculationOutcome& { return Girder(w).state().run.lastCalculation; },
};

struct DialogRow {
  const char* name;
  const Program* program;
  Family family;
  int16_t code;
};

void PrintTo(const DialogRow& row, std::ostream* out) { *out << row.name; }

const DialogRow kRows[] = {
    {"panel_stifffb", &kPanelDialogs, Family::Stiffener, section::FlatbarBuiltUp},
    {"panel_stifflb", &kPanelDialogs, Family::Stiffener, section::LBuiltUp},
    {"panel_stifftb", &kPanelDialogs, Family::Stiffener, section::TBuiltUp},
    {"panel_stiffib", &kPanelDialogs, Family::Stiffener, section::IBuiltUp},
    {"panel_stiffrhs", &kPanelDialogs, Family::Stiffener, section::Rhs},
    {"panel_stiffusp", &kPanelDialogs, Family::Stiffener, section::Trapez},
    {"girder_stifffb", &kGirderDialogs, Family::Stiffener, section::FlatbarBuiltUp},
    {"girder_stifflb", &kGirderDialogs, Family::Stiffener, section::LBuiltUp},
    {"girder_stifftb", &kGirderDialogs, Family::Stiffener, section::TBuiltUp},
    {"girder_stiffib", &kGirderDialogs, Family::Stiffener, section::IBuiltUp},
    {"girder_stiffrhs", &kGirderDialogs, Family::Stiffener, section::Rhs},
    {"girder_stiffusp", &kGirderDialogs, Family::Stiffener, section::Trapez},
    {"girder_girderfb", &kGirderDialogs, Family::Girder, section::FlatbarBuiltUp},
    {"girder_girderlb", &kGirderDialogs, Family::Girder, section::LBuiltUp},
    {"girder_girdertb", &kGirderDialogs, Family::Girder, section::TBuiltUp},
    {"girder_girderrhs", &kGirderDialogs, Family::Girder, section::Rhs},
    {"girder_girderusp", &kGirderDialogs, Family::Girder, section::Trapez},
};

class BuiltUpDialogs : public testing::TestWithParam<DialogRow>, public ProgramWindowsTest {
 protected:
  void SetUp() override {
    window = row().program->program->start(folder.path());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
    messages.clear();
  }
  void TearDown() override { window.reset(); }

  const DialogRow& row() const { return GetParam(); }
  StiffenerDialog* Open() {
    auto* d = qobject_cast<StiffenerDialog*>(row().program->open(*window, row().family, row().code));
    if (d != nullptr) {
      EXPECT_TRUE(kiravel::testing::ActivateWindow(d));
    }
    QCoreApplication::processEvents();
    return d;
  }
  BuiltUpDims& Dims() { return row().program->dims(*window, row().family, row().code); }
  bool Loaded() {
    return row().family == Family::Girder ? solvane::LoadedGirderProfileDialog(window.get(), row().code) != nullptr
           : row().program == &kGirderDialogs
               ? solvane::LoadedGirderStiffenerDialog(window.get(), row().code) != nullptr
               : Panel(*window).stiffenerHost().dialogs().Loaded(row().code) != nullptr;
  }
  // Replaces a box's text as typing does; Enter leaves the box.
  static void Type(QLineEdit* box, const QString& text, bool leave) {
    box->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QTest::keyClicks(box, text);
    if (leave) QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents();
  }
  // Types H and, where the dialog has it, B; B stays in its box uncommitted
  // when leaveB is false.
  void TypeHB(StiffenerDialog* d, const QString& h, const QString& b, bool leaveB) {
    Type(d->isth, h, true);
    if (d->istb != nullptr) Type(d->istb, b, leaveB);
  }

  // The case, the profile the check calculates with, the main window's label
  // and the report all hold H and B as the boxes showed them.
  void ExpectEverywhere(double h, double b) {
    const bool hasB = row().code != section::FlatbarBuiltUp;
    EXPECT_EQ(Dims().H, h);
    if (hasB) {
      EXPECT_EQ(Dims().B, b);
    }
    const auto [currentH, currentB] = row().program->current(*window, row().family);
    EXPECT_EQ(currentH, h);
    if (hasB) {
      EXPECT_EQ(currentB, b);
    }
    const std::string shown = platform::FormatNumber(h, "0") + "x" + (hasB ? platform::FormatNumber(b, "0") : "");
    const QString label = row().program->label(*window, row().family)->text();
    EXPECT_TRUE(label.contains(QString::fromStdString(shown))) << label.toStdString() << " lacks " << shown;
    bool printed = false;
    for (const std::string& text : row().program->report(*window)) printed |= text.find(shown) != std::string::npos;
    EXPECT_TRUE(printed) << "the report names the profile " << shown;
  }

  std::unique_ptr<QMainWindow> window;
};

TEST_P(BuiltUpDialogs, ClosedByTheUserTakeTheRoundedValuesTheBoxesShow) {
  // OK, with both boxes left.
  StiffenerDialog* d = Open();
  ASSERT_NE(d, nullptr);
  TypeHB(d, "200.6", "90.4", true);
  EXPECT_EQ(Dims().H, 200.6f) << "leaving a box stores the value typed";
  // While the dialog holds them, the page prints the values the check takes
  // (it printed "B = 90" beside an area of B = 90.4).
  const std::vector<std::string> page = row().program->report(*window);
  for (const char* held : {"200.6", "90.4"}) {
    if (d->istb == nullptr && std::string(held) == "90.4") continue;
    EXPECT_TRUE(std::any_of(page.begin(), page.end(), [held](const std::string& t) { return t.find(held) != std::string::npos; }))
        << "the page prints " << held;
  }
  QTest::mouseClick(d->Command1, Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_FALSE(Loaded());
  ExpectEverywhere(201, 90);

  // The close box, with B typed and not left.
  d = Open();
  ASSERT_NE(d, nullptr);
  TypeHB(d, "300.4", "120.6", false);
  d->close();
  QCoreApplication::processEvents();
  EXPECT_FALSE(Loaded());
  ExpectEverywhere(300, 121);
  EXPECT_TRUE(messages.entries().empty()) << messages.texts().join("|").toStdString();
}

// A number beyond a single stayed in its box as typed, while the section
// was calculated (at the next activation of the main window) with the height
// before: the box shows that height again at once, and the overflow is told.
TEST_P(BuiltUpDialogs, ANumberNoDimensionHoldsIsPutBack) {
  StiffenerDialog* d = Open();
  ASSERT_NE(d, nullptr);
  const double held = Dims().H;
  const QString shown = d->isth->text();
  Type(d->isth, "1e39", true);
  EXPECT_EQ(messages.texts(), QStringList{"Run-time error '6':\n\nOverflow"});
  EXPECT_EQ(Dims().H, held);
  EXPECT_EQ(d->isth->text(), shown);
  EXPECT_TRUE(d->isth->hasFocus());
  ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
  EXPECT_FALSE(row().program->failed(*window));
  EXPECT_EQ(d->isth->text(), shown);
}

// H 1E30 showed the tail of its 31 digits in its box: a number too wide for
// its box is shown in exponent form, as in the main windows' fields.
TEST_P(BuiltUpDialogs, ANumberTooWideForItsBoxIsShownInExponentForm) {
  StiffenerDialog* d = Open();
  ASSERT_NE(d, nullptr);
  Type(d->isth, "1E30", true);
  EXPECT_EQ(Dims().H, 1E30f);
  const QString text = d->isth->text();
  EXPECT_TRUE(QRegularExpression("^[0-9](\\.[0-9]{1,2})?E\\+30$").match(text).hasMatch()) << text.toStdString();
  EXPECT_LT(d->isth->fontMetrics().horizontalAdvance(text), d->isth->contentsRect().width()) << text.toStdString();
}

// After a failed calculation a dialog showed the properties of the profile
// before (Ax, g, Iy, se, Ae ... of H 200 beside H 250); then, mended, none at
// all: no area and no inertia of a section that exists, over a case that
// fails or is refused for another input (SigxA "x1"). It shows the section's
// own properties, which no input but its dimensions makes, and none of what
// the case calculates with it (its plate, its stresses), as the main window
// lists no result; the next calculation that succeeds shows them all.
TEST_P(BuiltUpDialogs, AfterAFailedCalculationShowOnlyTheirSectionsOwnProperties) {
  StiffenerDialog* d = Open();
  ASSERT_NE(d, nullptr);
  // The girder's stiffener dialogs give Is of the stiffener with its plate.
  const bool plateInertia = row().program == &kGirderDialogs && row().family == Family::Stiffener;
  std::vector<QLabel*> own, ofTheCase;
  for (const char* name : {"sta", "stg", "stiy", "stiz", "se", "ae", "zp", "iy", "wep2", "wes2", "ez", "wep1",
                           "weg1", "weg2", "webclass1", "webclass2", "webclassn", "flangeclass1"}) {
    auto* label = d->findChild<QLabel*>(name);
    if (label == nullptr) continue;
    const bool sections = std::string(name) == "sta" || (!plateInertia && (std::string(name) == "stg" ||
                                                                           std::string(name) == "stiy" ||
                                                                           std::string(name) == "stiz"));
    (sections ? own : ofTheCase).push_back(label);
  }
  ASSERT_FALSE(own.empty());
  ASSERT_FALSE(ofTheCase.empty());
  const auto shown = [](const std::vector<QLabel*>& labels) {
    std::vector<std::string> texts;
    for (QLabel* label : labels) texts.push_back(label->text().toStdString());
    return texts;
  };
  const auto none = [](const std::vector<std::string>& texts) {
    return std::all_of(texts.begin(), texts.end(), [](const std::string& t) { return t.empty(); });
  };
  const auto all = [](const std::vector<std::string>& texts) {
    return std::none_of(texts.begin(), texts.end(), [](const std::string& t) { return t.empty(); });
  };
  ASSERT_TRUE(all(shown(ofTheCase))) << "a case that calculates shows its properties";

  row().program->breakCase(*window, true);
  Type(d->isth, "250", true);
  ASSERT_TRUE(row().program->failed(*window));
  EXPECT_TRUE(none(shown(ofTheCase)));
  const std::vector<std::string> section = shown(own);
  EXPECT_TRUE(all(section)) << "the section exists";
  // The box comes over the dialog, once.
  EXPECT_EQ(messages.entries().size(), 1u) << messages.texts().join("|").toStdString();
  // Activated again, the dialog shows them still.
  ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
  ASSERT_TRUE(kiravel::testing::ActivateWindow(d));
  QCoreApplication::processEvents();
  EXPECT_EQ(shown(own), section);
  EXPECT_TRUE(none(shown(ofTheCase)));

  // They are the section's as a calculated case shows them.
  row().program->breakCase(*window, false);
  Type(d->isth, "250", true);
  ASSERT_FALSE(row().program->failed(*window));
  EXPECT_EQ(shown(own), section);
  EXPECT_TRUE(all(shown(ofTheCase)));
}

// A dialog opened over a case whose section cannot exist showed its failure
// box over empty boxes and no figure, and the stored figure stayed blank until
// a valid height was typed: the dialog shows the case's own dimensions and
// its figure first, then the box, once; a valid height calculates again.
TEST_P(BuiltUpDialogs, OpenedOverARefusedSectionShowsItsDimensionsAndFigureBeforeTheBox) {
  for (const char separator : {'.', ','}) {
    SCOPED_TRACE(separator);
    platform::SetDecimalSeparator(separator);
    window.reset();
    window = row().program->program->start(folder.path());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
    messages.clear();
    Dims().H = -20;
    Dims().tw = 10.5;
    const auto figureDrawn = [](StiffenerDialog* d) {
      const QImage& image = d->pic1->image();
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          if (image.pixelColor(x, y) != Qt::white) return true;
        }
      }
      return false;
    };
    struct AtTheBox {
      QString h, tw;
      bool figure = false;
    };
    std::vector<AtTheBox> boxes;
    const platform::MessageInterceptor log = platform::SetMessageInterceptor({});
    platform::SetMessageInterceptor([&](const QString& text, platform::MessageStyle style) {
      for (StiffenerDialog* d : window->findChildren<StiffenerDialog*>()) {
        if (d->typeCode() == row().code && d->isVisible()) boxes.push_back({d->isth->text(), d->isttw->text(), figureDrawn(d)});
      }
      if (log) log(text, style);
    });
    StiffenerDialog* d = Open();
    platform::SetMessageInterceptor(log);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(row().program->failed(*window));
    ASSERT_EQ(boxes.size(), 1u) << messages.texts().join("|").toStdString();
    EXPECT_EQ(boxes[0].h, "-20");
    EXPECT_EQ(boxes[0].tw, separator == '.' ? "10.5" : "10,5");
    EXPECT_TRUE(boxes[0].figure) << "the figure comes before the box";
    EXPECT_TRUE(messages.texts().join("|").contains("H = -20")) << messages.texts().join("|").toStdString();

    messages.clear();
    Type(d->isth, "250", true);
    EXPECT_FALSE(row().program->failed(*window));
    EXPECT_TRUE(figureDrawn(d));
    EXPECT_TRUE(messages.entries().empty()) << messages.texts().join("|").toStdString();
  }
  platform::SetDecimalSeparator('.');
}

// A click on the figure of a dialog over a section that cannot exist
// captioned the stored picture "Figure to scale", though nothing can be drawn
// to scale without a calculation: the caption says what the figure shows,
// click after click, and once the section calculates again the clicks switch
// between the drawing to scale and the stored picture.
TEST_P(BuiltUpDialogs, FigureCaptionSaysWhatTheFigureShows) {
  StiffenerDialog* d = Open();
  ASSERT_NE(d, nullptr);
  if (!d->pic1->clickable()) GTEST_SKIP() << "the figure is the stored picture only, with no switch";
  const char* name = row().family == Family::Girder ? section::GirderFigureName(row().code)
                                                    : section::StiffenerFigureName(row().code);
  const QImage stored = platform::StoredPicture(name).convertToFormat(QImage::Format_ARGB32);
  ASSERT_FALSE(stored.isNull());
  // The figure shows the type's stored picture (else the section drawn to scale).
  const auto showsStoredPicture = [&] {
    const QImage shown = d->pic1->image().convertToFormat(QImage::Format_ARGB32);
    int opaque = 0, same = 0;
    for (int y = 0; y < std::min(shown.height(), stored.height()); ++y) {
      for (int x = 0; x < std::min(shown.width(), stored.width()); ++x) {
        if (qAlpha(stored.pixel(x, y)) != 255) continue;
        ++opaque;
        same += shown.pixel(x, y) == stored.pixel(x, y) ? 1 : 0;
      }
    }
    return opaque > 0 && same > 0.99 * opaque;
  };
  const auto click = [&] {
    QTest::mouseClick(d->pic1, Qt::LeftButton);
    QCoreApplication::processEvents();
    const bool picture = showsStoredPicture();
    EXPECT_EQ(d->figtoscale->text().toStdString(), picture ? "Figure not to scale" : "Figure to scale");
    return picture;
  };
  Type(d->isth, "-20", true);
  ASSERT_TRUE(row().program->failed(*window));
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(click()) << "no calculation, no drawing to scale";
  }
  Type(d->isth, "250", true);
  ASSERT_FALSE(row().program->failed(*window));
  EXPECT_NE(click(), click()) << "a section that calculates switches between both";
}

// Closing a dialog over a section that cannot exist showed the same box
// twice: the girder's stiffener T warned " H >= 5 " on OK and again in the
// closing that OK runs; in the panel's dialogs a click on the figure before
// OK made the closing tell the failure again. One closing shows each box
// once, whichever way the dialog closes, whether the section came with the
// case or was typed, and whether the figure was clicked first.
TEST_P(BuiltUpDialogs, ClosingOverASectionThatCannotExistShowsEachBoxOnce) {
  struct Road {
    bool typed, figure, ok;
  };
  std::vector<Road> roads;
  for (const bool typed : {false, true}) {
    for (const bool figure : {false, true}) {
      for (const bool ok : {true, false}) roads.push_back({typed, figure, ok});
    }
  }
  for (const auto& [typed, figure, ok] : roads) {
    SCOPED_TRACE(std::string(typed ? "typed" : "with the case") + (figure ? ", figure clicked" : "") +
                 (ok ? ", OK" : ", close box"));
    // Each road from a fresh start: nothing told on one road is known on the next.
    window.reset();
    SetUp();
    ASSERT_NE(window, nullptr);
    Dims().H = typed ? 200 : -20;
    Dims().B = typed ? 90 : 3;
    StiffenerDialog* d = Open();
    ASSERT_NE(d, nullptr);
    if (typed) TypeHB(d, "-20", "3", true);
    ASSERT_TRUE(row().program->failed(*window));
    // The failure told as the case came or the section was typed (the
    // warnings of the boxes begin with a blank, and the closing repeats them).
    QStringList told;
    for (const QString& text : messages.texts()) {
      if (!text.startsWith(' ')) told << text;
    }
    messages.clear();
    if (figure) {
      if (!d->pic1->clickable()) continue;  // the stored picture only, with no switch
      QTest::mouseClick(d->pic1, Qt::LeftButton);
      QCoreApplication::processEvents();
      EXPECT_TRUE(messages.entries().empty()) << messages.texts().join("|").toStdString();
    }
    if (ok) {
      QTest::mouseClick(d->Command1, Qt::LeftButton);
    } else {
      d->close();
    }
    QCoreApplication::processEvents();
    ASSERT_FALSE(Loaded());
    const QStringList shown = messages.texts();
    EXPECT_EQ(shown.count(" H >= 5 "), 1) << shown.join("|").toStdString();
    if (d->istb != nullptr) {
      EXPECT_EQ(shown.count(" B >= 5 "), 1) << shown.join("|").toStdString();
    }
    EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), shown.size()) << shown.join("|").toStdString();
    for (const QString& failure : told) {
      EXPECT_FALSE(shown.contains(failure)) << "told again: " << failure.toStdString();
    }
  }
}

// A section that cannot exist, typed in the dialog, left the girder window's
// label naming the section before, while the page and the saved file named
// the new one: the label and the current profile name the case's own.
TEST_P(BuiltUpDialogs, ARefusedSectionIsTheOneTheMainWindowNames) {
  StiffenerDialog* d = Open();
  ASSERT_NE(d, nullptr);
  TypeHB(d, "260", "95", true);
  ASSERT_FALSE(row().program->failed(*window));
  Type(d->isth, "-20", true);
  ASSERT_TRUE(row().program->failed(*window));
  const QString label = row().program->label(*window, row().family)->text();
  EXPECT_TRUE(label.contains("-20x")) << label.toStdString();
  EXPECT_EQ(row().program->current(*window, row().family).first, -20);
}

TEST_P(BuiltUpDialogs, UnloadByTheProgramChangesNothing) {
  StiffenerDialog* d = Open();
  ASSERT_NE(d, nullptr);
  TypeHB(d, "200.6", "90.4", true);
  Type(d->isth, "300", false);
  row().program->unload(*window);
  QCoreApplication::processEvents();
  EXPECT_FALSE(Loaded());
  EXPECT_EQ(Dims().H, 200.6f);
  if (d->istb != nullptr) {
    EXPECT_EQ(Dims().B, 90.4f);
  }
  EXPECT_TRUE(messages.entries().empty()) << messages.texts().join("|").toStdString();
}

TEST_P(BuiltUpDialogs, ClosingDoesNotWriteOldTextsOverACaseChangedUnderTheDialog) {
  StiffenerDialog* d = Open();
  ASSERT_NE(d, nullptr);
  TypeHB(d, "400", "150", true);
  row().program->fileNew(*window)->trigger();
  QCoreApplication::processEvents();
  const BuiltUpDims fresh = Dims();
  ASSERT_EQ(d->isth->text(), "400") << "the dialog still shows the former case";
  d->close();
  QCoreApplication::processEvents();
  EXPECT_FALSE(Loaded());
  EXPECT_EQ(Dims().H, fresh.H);
  EXPECT_EQ(Dims().B, fresh.B);
}

// A dialog accepted H = 0 with its warning, Save As wrote the file, and File >
// Open of that file refused it ("Error in input file"): the case was lost.
// Every value a dialog keeps after its warning (H and B below 5, the
// trapezoid's a below 0) and every value it resets (tw, tf) goes through Save
// As and Open unchanged, in both locales; the case opens and shows what its
// calculation gives (for H = 0 its failure line), with no box but the
// dialog's own warnings.
TEST_P(BuiltUpDialogs, WhatTheDialogAcceptsIsSavedAndOpensAgain) {
  struct Typed {
    const char* h;
    const char* b;
    const char* tw;  // reset to 0.1 with its warning
    const char* a;   // the trapezoid's a, kept below 0 with its warning
  };
  QTemporaryDir files;
  for (const char separator : {'.', ','}) {
    const auto local = [separator](const char* text) {
      return QString(text).replace('.', QChar(separator));
    };
    platform::SetDecimalSeparator(separator);
    window.reset();
    window = row().program->program->start(folder.path());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(kiravel::testing::ActivateWindow(window.get()));
    int n = 0;
    for (const Typed typed :
         {Typed{"0", "4.5", "0.04", "-10"}, Typed{"-20", "0", "0", "-0.5"}, Typed{"3.5", "3", "0.05", "0"}}) {
      const std::string name = std::string(1, separator) + std::to_string(++n);
      SCOPED_TRACE(name + ": H " + typed.h + ", B " + typed.b);
      StiffenerDialog* d = Open();
      ASSERT_NE(d, nullptr);
      Type(d->isth, local(typed.h), true);
      if (d->istb != nullptr) Type(d->istb, local(typed.b), true);
      Type(d->isttw, local(typed.tw), true);
      if (d->ista != nullptr) Type(d->ista, local(typed.a), true);
      d->close();
      QCoreApplication::processEvents();
      const BuiltUpDims saved = Dims();
      const bool failed = row().program->outcome(*window).failed();
      EXPECT_FLOAT_EQ(static_cast<float>(saved.tw), 0.1f) << "tw is reset with its warning";

      const QString path = files.filePath(QString::fromStdString(name) + "." +
                                          (row().program == &kPanelDialogs ? "kirv" : "solv"));
      const platform::FileDialogHook previous = platform::SetFileDialogHook(
          [&](const platform::FileDialogRequest&) { return platform::FileDialogResult{path, 1}; });
      row().program->fileSaveAs(*window)->trigger();
      row().program->fileNew(*window)->trigger();
      messages.clear();
      row().program->fileOpen(*window)->trigger();
      platform::SetFileDialogHook(previous);
      QCoreApplication::processEvents();

      for (const QString& text : messages.texts()) {
        EXPECT_FALSE(text.startsWith("Error in input file")) << text.toStdString();
      }
      EXPECT_TRUE(window->windowTitle().endsWith(path)) << window->windowTitle().toStdString();
      // A typed value is a float; the file holds its shortest text ("0.1").
      const auto typedValue = [](double value) { return static_cast<float>(value); };
      const BuiltUpDims& opened = Dims();
      EXPECT_EQ(typedValue(opened.H), typedValue(saved.H));
      EXPECT_EQ(typedValue(opened.tw), typedValue(saved.tw));
      if (row().code != section::FlatbarBuiltUp) {
        EXPECT_EQ(typedValue(opened.B), typedValue(saved.B));
      }
      // The girder's file keeps no trapezoid a (its layout has no line for it).
      if (row().code == section::Trapez && row().program == &kPanelDialogs) {
        EXPECT_EQ(typedValue(opened.a), typedValue(saved.a));
      }
      EXPECT_EQ(row().program->outcome(*window).failed(), failed)
          << "the case opened calculates as the case saved did";
    }
  }
  platform::SetDecimalSeparator('.');
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, BuiltUpDialogs, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<DialogRow>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace program_windows
