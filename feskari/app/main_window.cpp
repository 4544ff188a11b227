/*
 * Builds the outstand program's main window: the input controls are placed in twips, bound to the
 * case through an input field table with an Enter chain, and laid out again from the window's
 * outer size at each activation. The LayOut functions give the frame and picture box places that
 * ApplyLayout applies in turn, each read back as whole twips before the next uses it. The refresh
 * pushes the case into the controls, and the OutstandView methods draw results into pic3 and the
 * figure into pic2. refreshing_ and fyTypedNext_ hold back the move into fy until a refresh has
 * ended.
 */
#include "feskari/app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <optional>

#include "feskari/engine/outstand_engine.h"
#include "feskari/report/outstand_drawings.h"
#include "platform/number_format.h"
#include "platform/qt/codepage.h"
#include "platform/qt/entry_boxes.h"
#include "platform/qt/message_box.h"
#include "platform/qt/picture_box.h"
#include "platform/qt/window_kit.h"
#include "platform/run_error.h"
#include "shell/calculation_outcome.h"
#include "shell/number_parsing.h"
#include "shell/qt/input_fields.h"
#include "shell/qt/plate_fields.h"
#include "shell/qt/check_window.h"
#include "shell/qt/program_window.h"

namespace feskari {
namespace {

// Case texts are held in code page 1252; each text shown in a field goes through this conversion.
QString Text(const std::string& cp1252) { return platform::FromCp1252(cp1252); }

using shell::TwipsRect;
using shell::WholeTwips;
using shell::TwipsField;
using shell::TwipsFrame;

// A one-line label in its place, in its frame's font or the size given. A
// text longer than the place widens the label rather than being drawn smaller
// than its neighbours.
QLabel* Label(QWidget* parent, const QString& text, double left, double top, double width, double height,
              double pointSize = 0) {
  auto* label = new QLabel(text, parent);
  if (pointSize > 0) {
    QFont font = label->font();
    font.setPointSizeF(pointSize);
    label->setFont(font);
  }
  QRect place = TwipsRect(left, top, width, height);
  // The designed width is kept unless the text is wider; the text's advance plus 2 pixels then
  // sets the width, so the label never clips its caption.
  place.setWidth(std::max(place.width(), label->fontMetrics().horizontalAdvance(text) + 2));
  label->setGeometry(place);
  return label;
}

}  // namespace

// The margin m is 1% of the outer width: with W = 12000 twips, fr1 starts at 120 and keeps its own
// size.
OutstandRect LayOutFr1(float W, int16_t fr1Width, int16_t fr1Height) {
  constexpr float m = 0.01f;
  return {m * W, 0, static_cast<float>(fr1Width), static_cast<float>(fr1Height)};
}

OutstandRect LayOutFr2(float W, int16_t fr1Width, int16_t fr1Height) {
  constexpr float m = 0.01f;
  // With W = 12000 and fr1Width = 5900, fr2 starts at 5900 + 240 = 6140 and is 12000 − 5900 − 360
  // = 5740 wide, leaving 1% on the right.
  return {fr1Width + 2 * m * W, 0, (W - fr1Width) - 3 * m * W, static_cast<float>(fr1Height)};
}

OutstandRect LayOutPic2(int16_t fr2Width, int16_t fr2Height) {
  // For a 5000 by 4000 frame the box is 4800 by 3680, starts at 100 across, and starts at 320 ×
  // 1.3 / 2 = 208 down, below the centre.
  const float width = 0.96f * fr2Width;
  const float height = 0.92f * fr2Height;
  return {(fr2Width - width) / 2, (fr2Height - height) * 1.3f / 2, width, height};
}

OutstandRect LayOutFr3(float W, float H, int16_t fr1Height, int16_t fr2Height) {
  constexpr float m = 0.01f;
  // fr3 starts below fr1 at fr1Height, is 98% of W wide, and its height takes off fr2's height and
  // 8% of H.
  return {m * W, static_cast<float>(fr1Height), 0.98f * W, (H - fr2Height) - 8 * m * H};
}

OutstandRect LayOutPic3(int16_t fr3Width, int16_t fr3Height) {
  const float width = 0.98f * fr3Width;
  const float height = 0.9f * fr3Height;
  // The left edge is a fixed 135 twips; only the size scales with the frame.
  return {135, (fr3Height - height) * 1.3f / 2, width, height};
}

// ------------------------------------------------------------------ building

feskari::feskari(const QString& programFolder)
    : PlateProgramWindow({"Feskari",
                          "feskari",
                          "FESKARI: ",
                          "fesk",
                          {{"FESKARI ver 1.0", "*.fesk"}, {"TOVALK ver 5.0", "*.tova"}, {"BRESIM ver 1.2", "*.bres"}},
                          {{"Theory Manual", "FESKARI Theory Manual.pdf"}},
                          "&About FESKARI",
                          // no maximise button
                          platform::MinimiseBox::Shown}) {
  // The engine's output goes to this window from here on; the destructor points it back to the
  // silent view, so the engine never draws into a destroyed window.
  state_.view = this;
  Build(programFolder);
}

feskari::~feskari() { state_.view = &SilentOutstandView(); }

void feskari::PlaceFigureAndOutput() {
  // These places hold until ApplyLayout, which moves fr2 and fr3 again and hides test.
  test->setGeometry(TwipsRect(0, 240, 825, 255));
  fr2->setGeometry(TwipsRect(6390, 405, 5175, 3975));
  fr3->setGeometry(TwipsRect(720, 5400, 9495, 3495));
  buckling_chbox->setGeometry(TwipsRect(1350, 765, 2490, 285));
}

void feskari::BuildInput(QWidget* central) {
  fr1 = TwipsFrame(central, "fr1", "Input", 450, 225, kFr1Width, kFr1Height);
  pic1 = new QWidget(fr1);
  pic1->setObjectName("pic1");
  pic1->setGeometry(TwipsRect(135, 270, 5535, 5055));
  pic1->setFont(font());

  Label(pic1, "Project name:", 0, 0, 2055, 255);
  iproj = TwipsField(pic1, "iproj", 0, 225, 5445);
  Label(pic1, "Identification:", 0, 540, 1695, 255);
  iident = TwipsField(pic1, "iident", 0, 765, 5460);

  Frame1 = TwipsFrame(pic1, "Frame1", "Safety format", 0, 1125, 5460, 1005);
  // The two captions start 45 twips further left than designed, so that the
  // longer one shows whole at 8.25 points before its field.
  Label(Frame1, "Material Factor, gm =", 45, 270, 2025, 255, 8.25);
  igm = TwipsField(Frame1, "igm", 2295, 225, 645);
  Label(Frame1, "Allowable Usage Factor, UF =", 45, 630, 2220, 255, 8.25);
  iuf = TwipsField(Frame1, "iuf", 2295, 585, 645);
  QLabel* lrfd = Label(Frame1, "LRFD: gm = 1.15  UF = 1.0", 3015, 240, 2400, 210);
  lrfd->setToolTip("Load and Resistance Factor Design");
  auto* wsd = new QLabel("WSD:  gm = 1.0  UF according  to WSD standard", Frame1);
  wsd->setGeometry(TwipsRect(3060, 540, 2310, 435));
  wsd->setToolTip("Working Stress Design");
  wsd->setWordWrap(true);
  wsd->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QFont small = wsd->font();
  small.setPointSizeF(8.25);
  wsd->setFont(small);

  fr11 = TwipsFrame(pic1, "fr11", "Material (MPa)", 0, 2160, 5490, 1065);
  cbofyk = new QComboBox(fr11);
  cbofyk->setObjectName("cbofyk");
  cbofyk->setGeometry(TwipsRect(135, 270, 1665, 345));
  // "fy =" ends just before its field, which would cover its "=" at the
  // label's own place.
  QLabel* fyLabel = Label(fr11, "fy =", 2025, 315, 600, 255);
  ifyk = TwipsField(fr11, "ifyk", 2340, 270, 735);
  fyLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  const int fyWidth = fyLabel->fontMetrics().horizontalAdvance(fyLabel->text()) + 2;
  // The label is right-aligned and placed so its right edge ends 3 pixels before ifyk, its width
  // being the text's advance plus 2.
  fyLabel->setGeometry(ifyk->x() - 3 - fyWidth, fyLabel->y(), fyWidth, fyLabel->height());
  // ifyk starts disabled; the material list's handling sets its state once a material is chosen.
  ifyk->setEnabled(false);
  Label(fr11, "Youngs modulus:", 135, 675, 1470, 210);
  Label(fr11, "E =", 1980, 675, 300, 255);
  ie = TwipsField(fr11, "ie", 2340, 630, 915);

  fr12 = TwipsFrame(pic1, "fr12", "Geometry (mm)", 0, 3240, 1590, 1725);
  Label(fr12, "s =", 75, 315, 375, 255);
  ib = TwipsField(fr12, "ib", 540, 315, 735);
  Label(fr12, "t =", 75, 675, 375, 255);
  it = TwipsField(fr12, "it", 540, 675, 735);

  fr13 = TwipsFrame(pic1, "fr13", "Stresses (MPa)", 1665, 3240, 3810, 1725);
  Label(fr13, "SigxA =", 135, 285, 645, 255);
  isigx1 = TwipsField(fr13, "isigx1", 855, 270, 855);
  Label(fr13, "SigxB =", 135, 645, 735, 255);
  isigx2 = TwipsField(fr13, "isigx2", 855, 630, 855);

  // The tab order follows the Enter chain.
  QWidget* order[] = {iproj, iident, igm, iuf, cbofyk, ifyk, ie, ib, it, isigx1, isigx2};
  // Each widget is linked to the next: the 11 widgets give 10 links, ending at isigx2.
  for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

void feskari::InstallInputFields() {
  OutstandCase& c = state_.plate;
  shell::InputFieldTable table = PlateFieldTable(c.gm, c.uf, c.fyk, c.e, c.b, c.t, c.sigx1, c.sigx2);
  // Both cbofyk and ifyk lead on to ie, and isigx2 leads back to iproj, closing the chain.
  table.enterChain = {{"iproj", "iident"}, {"iident", "igm"},    {"igm", "iuf"},       {"iuf", "cbofyk"},
                      {"cbofyk", "ie"},    {"ifyk", "ie"},       {"ie", "ib"},         {"ib", "it"},
                      {"it", "isigx1"},    {"isigx1", "isigx2"}, {"isigx2", "iproj"}};
  AddArrowRing(table, {"ib", "it", "isigx1", "isigx2"});
  inputFields_ = new shell::InputFields(this, std::move(table));
}

void feskari::BuildMenus() {
  BuildFileMenu();
  BuildHelpMenus();
}

// ------------------------------------------------------------------ load step

void feskari::LoadStep(const QString& programFolder) {
  StartLoadStep(programFolder);
  // The caption is shown only after the load step, which sets the current file it names.
  ShowCaption(texts_.captionPrefix + state_.run.currentFile);
}

void feskari::ApplyLayout() {
  const QSize outer = frameGeometry().size();
  // The outer size in pixels times 15 gives twips, the unit all the LayOut functions use.
  const float W = static_cast<float>(outer.width() * 15.0);
  const float H = static_cast<float>(outer.height() * 15.0);
  RunState& run = state_.run;
  run.fr1Width = WholeTwips(fr1->width());
  // fr1's size is read back before fr2 is placed, because fr2's left edge and width depend on it.
  run.fr1Height = WholeTwips(fr1->height());
  fr1->setGeometry(TwipsRect(LayOutFr1(W, run.fr1Width, run.fr1Height)));
  fr2->setGeometry(TwipsRect(LayOutFr2(W, run.fr1Width, run.fr1Height)));
  run.fr2Width = WholeTwips(fr2->width());
  run.fr2Height = WholeTwips(fr2->height());
  const OutstandRect p2 = LayOutPic2(run.fr2Width, run.fr2Height);
  pic2->setGeometry(TwipsRect(p2));
  // pic2's scale keeps one unit the same length both ways: a 400 by 300 pixel box spans 100 units
  // across and 75 the other way.
  pic2->canvas().SetScale(0, 100 * pic2->height() / static_cast<double>(pic2->width()), 100, 0);
  // fr2's height is read back first, because fr3's height depends on it.
  fr3->setGeometry(TwipsRect(LayOutFr3(W, H, run.fr1Height, run.fr2Height)));
  run.fr3Width = WholeTwips(fr3->width());
  run.fr3Height = WholeTwips(fr3->height());
  pic3->setGeometry(TwipsRect(LayOutPic3(run.fr3Width, run.fr3Height)));
  pic3->canvas().SetScale(0, 0, 110, 14);
  test->setVisible(false);
}

void feskari::Activated() {
  // Fitting comes first so the layout uses the fitted size, and the layout precedes the
  // recalculation so the drawings use the final box sizes and scales.
  FitOnFirstActivation();
  ApplyLayout();
  Recalculate();
  LoadRecentFiles();
}

void feskari::Recalculate() {
  // Every recalculation path comes through here and is counted before the engine runs.
  ++recalculations_;
  RecalculateOutstand(state_);
}

// ------------------------------------------------------------------ refresh

void feskari::RefreshOutstandMainForm() {
  // Set before any control changes, so a choice of the typed material row during the refresh only
  // marks fyTypedNext_.
  refreshing_ = true;
  fyTypedNext_ = false;
  const OutstandCase& c = state_.plate;
  iproj->setText(Text(c.proj));
  iident->setText(Text(c.ident));
  FillMaterialList(state_.materials);
  // The choice runs the list's handling: the look-up, the state of ifyk, the
  // focus for the typed row, and a recalculation.
  cbofyk->setCurrentIndex(c.fykMatIndex);
  const OutstandCase& d = state_.plate;
  // A value that its field refuses is shown as the case holds it.
  ifyk->setText(Text(shell::ShownValue(shell::kPlateFykField, static_cast<double>(d.fyk), "#000")));
  ShowSharedFields(d);
  const bool ticked = state_.run.bucklingCheck != 0;
  // BucklingClick is called only when the box changes, so an unchanged tick does not run its
  // handling again.
  if (buckling_chbox->isChecked() != ticked) {
    buckling_chbox->setChecked(ticked);
    BucklingClick(ticked);
  }
  refreshing_ = false;
  // The focus moves only after refreshing_ is cleared, so the field it leaves commits its text
  // against the refreshed case.
  if (fyTypedNext_) ifyk->setFocus(Qt::OtherFocusReason);
}

void feskari::TypedMaterialChosen() {
  // fy is typed next.
  if (refreshing_) {
    fyTypedNext_ = true;
    return;
  }
  ifyk->setFocus(Qt::OtherFocusReason);
}

// ------------------------------------------------------------------ OutstandView

void feskari::ShowCaption(const std::string& text) { setWindowTitle(platform::FromFileSystemPath(text)); }

// Each call clears the whole pic3 canvas before results are printed again.
void feskari::ClearOutstandResults() { pic3->canvas().Clear(); }

void feskari::PrintOutstandResults() {
  platform::Canvas& canvas = pic3->canvas();
  canvas.SetFontName("Arial");
  canvas.SetForeColor(0);
  double lineY = 1;
  ::feskari::PrintOutstandResults(state_, canvas, lineY, 1, false);
  // The buckling box is hidden after each print of results.
  buckling_chbox->setVisible(false);
}

void feskari::ClearOutstandFigure() { pic2->canvas().Clear(); }

void feskari::DrawOutstandFigure() { ::feskari::DrawOutstandFigure(state_, pic2->canvas(), 2, 0); }

void feskari::ShowCalculationFailure(const std::string& line) {
  // No modal box: the program runs on.
  buckling_chbox->setVisible(false);
  platform::Canvas& canvas = pic3->canvas();
  canvas.SetFontSize(10);
  // The failure line is drawn at 10 points from the canvas corner at (1, 1).
  shell::PrintCalculationFailure(canvas, 1, 1, line);
}

// ------------------------------------------------------------------ start-up

std::unique_ptr<feskari> StartOutstandProgram(const QString& programFolder) {
  // A material table that cannot be read is reported in a message box and gives an empty pointer,
  // which main turns into exit code 1.
  return shell::StartProgram<feskari>("Feskari", programFolder);
}

}  // namespace feskari
