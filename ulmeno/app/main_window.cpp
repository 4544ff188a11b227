/*
 * Serves as the main window of the Ulmeno plate program: it builds the input panel in twips,
 * installs the field table that ties each edit box to a field of the plate case, and implements
 * the view callbacks the engine reports through. The constructor points the shared state's view at
 * this window and builds it; the destructor points it at a silent view. On each activation the
 * three frames are laid out from the window's outer size, then the case is recalculated and the
 * recent files are loaded. A calculation that throws is recorded in the run state and drawn in the
 * results panel instead of the results. Controls the engine names are found by object name, so the
 * names given here must match those in the field table.
 */
#include "ulmeno/app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QSignalBlocker>
#include <cmath>
#include <exception>
#include <functional>
#include <initializer_list>
#include <optional>

#include "platform/number_format.h"
#include "platform/qt/codepage.h"
#include "platform/qt/entry_boxes.h"
#include "platform/qt/message_box.h"
#include "platform/qt/window_kit.h"
#include "platform/run_error.h"
#include "shell/calculation_outcome.h"
#include "shell/field_ranges.h"
#include "shell/refused_input.h"
#include "shell/number_parsing.h"
#include "shell/qt/unattended_batch.h"
#include "shell/qt/held_cell_controls.h"
#include "shell/qt/input_fields.h"
#include "shell/qt/named_controls.h"
#include "shell/qt/plate_fields.h"
#include "shell/qt/check_window.h"
#include "shell/qt/program_window.h"
#include "platform/qt/picture_box.h"
#include "ulmeno/engine/plate_engine.h"
#include "ulmeno/report/plate_drawings.h"

namespace ulmeno {
namespace {

// Case texts are held as CP1252 bytes; every string shown in a control passes through here.
QString Text(const std::string& cp1252) { return platform::FromCp1252(cp1252); }

using shell::TwipsRect;
using shell::WholeTwips;
using shell::TwipsField;
using shell::TwipsFrame;

// A caption on the line of the field to its right, ending just before it.
QLabel* Caption(QWidget* parent, const QString& text, double right, double top, double width = 0) {
  // With no width given, the width is estimated at 15 twips per pixel of text plus 4 pixels: a
  // 60-pixel text gives (60 + 4) × 15 = 960 twips. The label then spans from right − 1005 to right
  // − 45, leaving a 45-twip gap before the field.
  auto* label = new QLabel(text, parent);
  const double wide = width > 0 ? width : 15.0 * (label->fontMetrics().horizontalAdvance(text) + 4);
  label->setGeometry(TwipsRect(right - wide - 45, top, wide, 285));
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

// Lowers the font of one-line labels that stand side by side, all to the same
// size, until the text of each fits its label's width.
void FitTexts(std::initializer_list<QLabel*> labels) {
  // The list must not be empty, as the first label's font is the starting point.
  QFont font = (*labels.begin())->font();
  const auto fits = [&] {
    for (const QLabel* label : labels) {
      if (QFontMetrics(font).horizontalAdvance(label->text()) + 2 > label->width()) return false;
    }
    return true;
  };
  // Each pass tries 0.25 pt smaller, with 2 pixels of slack per label. From 9 pt, a text that
  // never fits ends at 6 pt, because the last pass runs at 6.25 and sets 6.0.
  for (double size = font.pointSizeF(); size > 6 && !fits(); size -= 0.25) font.setPointSizeF(size - 0.25);
  for (QLabel* label : labels) label->setFont(font);
}

}  // namespace

// Frame 1 keeps its own size. The margin m is 1% of the width. For W = 12000, H = 9000 and frame 1
// of 5800 × 5500, frame 2 starts at x = 6040 and is 5720 wide. Frame 3 starts at y = 5555 and is
// 11640 × 2690.
PlateLayout LayOutPlateFrames(double W, double H, int16_t fr1Width, int16_t fr1Height) {
  constexpr double m = 0.01;
  PlateLayout f;
  f.fr1 = {m * W, 0, static_cast<double>(fr1Width), static_cast<double>(fr1Height)};
  f.fr2 = {fr1Width + 2 * m * W, 0, (W - fr1Width) - 4 * m * W, static_cast<double>(fr1Height)};
  f.fr3 = {m * W, 1.01 * fr1Height, 0.97 * W, (H - fr1Height) - 9 * m * H};
  return f;
}

// ------------------------------------------------------------------ building

ulmeno::ulmeno(const QString& programFolder)
    : PlateProgramWindow({"Ulmeno",
                          "ulmeno",
                          kCaptionPrefix,
                          "ulmo",
                          {{"ULMENO ver 1.0", "*.ulmo"}, {"RAVOST ver 5.0", "*.ravo"}, {"JUNDRA ver 1.2", "*.jund"}},
                          {{"Theory Manual", "ULMENO Theory Manual.pdf"},
                           {"Database File", "ULMENO Database File.pdf"}},
                          "&About ULMENO",
                          // no minimise or maximise button
                          platform::MinimiseBox::None}) {
  // The engine reports messages, texts and colours through this view.
  state_.view = this;
  Build(programFolder);
}

// Later engine calls reach the silent view, not a destroyed window.
ulmeno::~ulmeno() { state_.view = &SilentPlateView(); }

// Only the box is sized to its text here; it is moved and shown when the results are printed.
void ulmeno::PlaceFigureAndOutput() {
  // The frames are placed at every activation.
  buckling_chbox->adjustSize();
}

void ulmeno::BuildInput(QWidget* central) {
  // All geometry below is in twips, relative to the parent frame or picture.
  fr1 = TwipsFrame(central, "fr1", "Input", 0, 0, kFr1Width, kFr1Height);
  pic1 = new QWidget(fr1);
  pic1->setObjectName("pic1");
  pic1->setGeometry(TwipsRect(135, 270, 5535, 5055));
  pic1->setFont(font());

  auto* projLabel = new QLabel("Project name:", pic1);
  projLabel->setGeometry(TwipsRect(0, 0, 2000, 225));
  iproj = TwipsField(pic1, "iproj", 0, 225, 5445);
  auto* identLabel = new QLabel("Identification:", pic1);
  identLabel->setGeometry(TwipsRect(0, 540, 2000, 225));
  iident = TwipsField(pic1, "iident", 0, 765, 5460);

  Frame1 = TwipsFrame(pic1, "Frame1", "Safety format", 0, 1170, 5460, 1005);
  // The safety format's captions and note are long for their places: the
  // captions take the room from the frame's edge to their fields, and the
  // three the largest size up to the window's font that shows each whole, one
  // size for the three.
  QLabel* gmLabel = Caption(Frame1, "Material Factor gm =", 2250, 225, 2205);
  // The fixed caption width lets FitTexts shrink the font instead of letting the caption grow into
  // the frame's edge.
  igm = TwipsField(Frame1, "igm", 2250, 225, 600);
  QLabel* ufLabel = Caption(Frame1, "Allowable Usage Factor UF =", 2250, 585, 2205);
  iuf = TwipsField(Frame1, "iuf", 2250, 585, 600);
  auto* lrfd = new QLabel("LRFD: gm = 1.15  UF = 1.0", Frame1);
  lrfd->setGeometry(TwipsRect(2925, 225, 2490, 285));
  FitTexts({gmLabel, ufLabel, lrfd});
  auto* wsd = new QLabel("WSD:  gm = 1.0  UF according  to WSD standard", Frame1);
  wsd->setGeometry(TwipsRect(2925, 540, 2490, 420));
  wsd->setWordWrap(true);
  wsd->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QFont small = wsd->font();
  small.setPointSizeF(8);
  wsd->setFont(small);

  fr11 = TwipsFrame(pic1, "fr11", "Material (MPa)", 0, 2160, 5490, 1065);
  cbofyk = new QComboBox(fr11);
  cbofyk->setObjectName("cbofyk");
  cbofyk->setGeometry(TwipsRect(90, 270, 1815, 345));
  Caption(fr11, "fy =", 2520, 270);
  ifyk = TwipsField(fr11, "ifyk", 2520, 270, 735);
  // fy is not typed; RefreshPlateMainForm fills it from the case, and the material list drives it.
  ifyk->setEnabled(false);
  auto* youngs = new QLabel("Youngs modulus:", fr11);
  youngs->setGeometry(TwipsRect(90, 630, 1600, 285));
  Caption(fr11, "E =", 2520, 630);
  ie = TwipsField(fr11, "ie", 2520, 630, 1050);

  fr12 = TwipsFrame(pic1, "fr12", "Geometry (mm)", 0, 3240, 1590, 1725);
  Caption(fr12, "L =", 585, 315);
  ia = TwipsField(fr12, "ia", 585, 315, 735);
  Caption(fr12, "s =", 585, 630);
  ib = TwipsField(fr12, "ib", 585, 630, 735);
  Caption(fr12, "t =", 585, 990);
  it = TwipsField(fr12, "it", 585, 990, 735);

  fr13 = TwipsFrame(pic1, "fr13", "Stresses (MPa)", 1665, 3240, 3810, 1725);
  Caption(fr13, "SigxA =", 855, 270);
  isigx1 = TwipsField(fr13, "isigx1", 855, 270, 855);
  Caption(fr13, "SigxB =", 855, 630);
  isigx2 = TwipsField(fr13, "isigx2", 855, 630, 855);
  Caption(fr13, "SigyA =", 855, 960);
  isigy1 = TwipsField(fr13, "isigy1", 855, 960, 855);
  Caption(fr13, "SigyC =", 855, 1320);
  isigy3 = TwipsField(fr13, "isigy3", 855, 1320, 855);
  Caption(fr13, "Tau =", 2520, 285);
  itau = TwipsField(fr13, "itau", 2520, 285, 855);
  Caption(fr13, "p =", 2520, 645);
  ip = TwipsField(fr13, "ip", 2520, 645, 855);
  auto* note = new QLabel("Note: p=0.10 MPa is about 10m water pressure", fr13);
  note->setGeometry(TwipsRect(1800, 990, 1950, 660));
  note->setWordWrap(true);
  note->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  // The tab order follows the Enter chain.
  QWidget* order[] = {iproj, iident, igm, iuf, cbofyk, ifyk, ie, ia, ib, it, isigx1, isigx2, isigy1, isigy3, itau, ip};
  // setTabOrder links each widget to the next. The disabled fy field is in the list, but it takes
  // no focus.
  for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

void ulmeno::InstallInputFields() {
  PlateCase& c = state_.plate;
  // The shared plate fields come first. ia is inserted at index 4 of the numeric list, and the
  // remaining fields are appended after it.
  shell::InputFieldTable table = PlateFieldTable(c.gm, c.uf, c.fyk, c.e, c.b, c.t, c.sigx1, c.sigx2);
  table.numeric.insert(table.numeric.begin() + 4, shell::SingleField("ia", shell::kPlateAField, c.a));
  // Untested fields have no range check; they are only formatted as ##0.0.
  table.numeric.push_back(shell::SingleField("isigy1", shell::Untested("##0.0"), c.sigy1));
  table.numeric.push_back(shell::SingleField("isigy3", shell::Untested("##0.0"), c.sigy3));
  table.numeric.push_back(shell::SingleField("itau", shell::Untested("##0.0"), c.tau));
  table.numeric.push_back(shell::SingleField("ip", shell::kPlatePField, c.p));
  // The chain wraps from ip back to iproj. cbofyk jumps straight to ie, skipping the disabled fy
  // field.
  table.enterChain = {{"iproj", "iident"}, {"iident", "igm"},   {"igm", "iuf"},       {"iuf", "cbofyk"},
                      {"cbofyk", "ie"},    {"ifyk", "ie"},      {"ie", "ia"},         {"ia", "ib"},
                      {"ib", "it"},        {"it", "isigx1"},    {"isigx1", "isigx2"}, {"isigx2", "isigy1"},
                      {"isigy1", "isigy3"}, {"isigy3", "itau"}, {"itau", "ip"},       {"ip", "iproj"}};
  // The arrow keys move around this ring of geometry and stress fields.
  AddArrowRing(table, {"ia", "ib", "it", "isigx1", "isigx2", "isigy1", "isigy3", "itau", "ip"});
  // The column of the batch row (as the result file names it) whose cell the
  // case may hold in each field's place.
  static constexpr shell::RowCellField kFieldColumns[] = {
      {"iuf", "Allow/Basic Usage Factor"}, {"ifyk", "Material"}, {"ie", "E-modulus"}, {"igm", "Materialfactor"},
      {"ia", "L"},         {"ib", "s"},       {"it", "t"},   {"isigx1", "SigxA"},  {"isigx2", "SigxB"},
      {"isigy1", "SigyA"}, {"isigy3", "SigyC"}, {"itau", "Tau"}, {"ip", "p"}};
  // The predicate always allows holding, so any field listed above may show a batch cell.
  shell::HoldRowCells(table, kFieldColumns, c.heldCells, [] { return true; });
  table.arrows.push_back({"ie", "ia", "", "", ""});
  inputFields_ = new shell::InputFields(this, std::move(table));
}

void ulmeno::ConnectChoices() {
  PlateProgramWindow::ConnectChoices();
  // Choosing a material releases the held fy cell. The case is recalculated before the form is
  // refreshed, so the refresh shows the new values.
  shell::LetCellGoOnChoice(cbofyk, state_.plate.heldCells, shell::kPlateFyColumn, [this] {
    Recalculate();
    RefreshPlateMainForm();
  });
}

void ulmeno::BuildMenus() {
  BuildFileMenu();
  QMenu* mnudb = menuBar()->addMenu("&Database");
  mnuDatabase = Command(mnudb, "Open Database", [this] { OpenDatabase(); });
  const std::vector<QAction*> manuals = BuildHelpMenus();
  // The second help entry is the database manual; at() throws if BuildHelpMenus returns fewer than
  // two.
  mnuDatabaseDoc = manuals.at(1);
}

// ------------------------------------------------------------------ load step

void ulmeno::LoadStep(const QString& programFolder) {
  StartLoadStep(programFolder);
  // The caption names the case's file before the start-up batch, which
  // leaves it as it is: a batch that fails or is skipped too.
  ShowCaption(kCaptionPrefix + state_.run.currentFile);

  // The batch text is built only when the batch asks for it.
  shell::RunStartupBatch(this, state_.run.lastDir, [this] { return DummyBatchFiles(state_, batch_).Text(); });
}

void ulmeno::ApplyLayout() {
  // The outer size is in pixels; × 15 turns it into twips.
  const QSize outer = frameGeometry().size();
  // Frame 1's size is read before layout because LayOutPlateFrames keeps it.
  state_.run.fr1Width = WholeTwips(fr1->width());
  state_.run.fr1Height = WholeTwips(fr1->height());
  const PlateLayout f =
      LayOutPlateFrames(outer.width() * 15.0, outer.height() * 15.0, state_.run.fr1Width, state_.run.fr1Height);
  fr1->setGeometry(TwipsRect(f.fr1));
  fr2->setGeometry(TwipsRect(f.fr2));
  state_.run.fr2Width = WholeTwips(fr2->width());
  state_.run.fr2Height = WholeTwips(fr2->height());
  const double w2 = 0.96f * state_.run.fr2Width;
  const double h2 = 0.92f * state_.run.fr2Height;
  // The picture is centred across, with 1.3 × half the vertical slack above it, so it sits lower
  // and clears the frame's title. For a frame 5000 high, h2 = 4600 and the top is 260.
  pic2->setGeometry(TwipsRect((state_.run.fr2Width - w2) / 2, 1.3 * (state_.run.fr2Height - h2) / 2, w2, h2));
  // The figure and results code draw in these scales, so the scales are reset whenever the frames
  // are resized.
  pic2->canvas().SetScale(0, 70, 100, 0);
  fr3->setGeometry(TwipsRect(f.fr3));
  state_.run.fr3Width = WholeTwips(fr3->width());
  state_.run.fr3Height = WholeTwips(fr3->height());
  const double w3 = 0.98 * state_.run.fr3Width;
  const double h3 = 0.9 * state_.run.fr3Height;
  pic3->setGeometry(TwipsRect((state_.run.fr3Width - w3) / 2, 1.3 * (state_.run.fr3Height - h3) / 2, w3, h3));
  pic3->canvas().SetScale(0, 0, 110, 14);
  test->setVisible(false);
}

void ulmeno::Activated() {
  FitOnFirstActivation();
  shell::RunActivation(this, [this] {
    // Layout runs before Recalculate, so the drawing uses the new sizes and scales.
    ApplyLayout();
    Recalculate();
    LoadRecentFiles();
  });
}

void ulmeno::Recalculate() {
  // The count rises for every attempt, including those that throw.
  ++recalculations_;
  try {
    RecalculatePlate(state_);
  } catch (const std::exception& e) {
    ShowCalcError(e);
  }
}

void ulmeno::ShowCalcError(const std::exception& error) {
  // No modal box: the program runs on.
  state_.run.lastCalculation.SetFailed(error);
  ShowCalculationFailure();
}

void ulmeno::ShowCalculationFailure() {
  pic2->canvas().Clear();
  pic3->canvas().Clear();
  buckling_chbox->setVisible(false);
  platform::Canvas& canvas = pic3->canvas();
  canvas.SetFontSize(10);
  // The failure line is printed at panel position (1, 1) in 10-point type, after both panels are
  // cleared.
  shell::PrintCalculationFailure(canvas, 1, 1, state_.run.lastCalculation.FailureLine());
}

// ------------------------------------------------------------------ refresh

void ulmeno::RefreshPlateMainForm() {
  const PlateCase& c = state_.plate;
  // The box takes the choice the refresh was asked to show, not the one that
  // the list's recalculation below may force on a plate that is not exempt
  // (the panel shows the box with bucklingCheck whenever it shows it).
  const bool ticked = state_.run.bucklingCheck != 0;
  iproj->setText(Text(c.proj));
  iident->setText(Text(c.ident));
  FillMaterialList(state_.materials);
  // A value that its field refuses is shown as the case holds it.
  ifyk->setText(Text(shell::ShownValue(shell::kPlateFykField, static_cast<double>(c.fyk), "#000")));
  // Setting the index may run the list's handler, which can change the case.
  cbofyk->setCurrentIndex(c.fykMatIndex);
  // d refers to the same case as c; it is read after the list's handling, so the values shown are
  // the current ones.
  const PlateCase& d = state_.plate;  // the list's handling may have changed fyk
  ShowSharedFields(d);
  ia->setText(Text(shell::ShownValue(shell::kPlateAField, d.a, "#00")));
  isigy1->setText(Text(platform::FormatNumber(d.sigy1, "##0.0")));
  isigy3->setText(Text(platform::FormatNumber(d.sigy3, "##0.0")));
  itau->setText(Text(platform::FormatNumber(d.tau, "##0.0")));
  ip->setText(Text(shell::ShownValue(shell::kPlatePField, d.p, "##0.000")));
  platform::SetCheckValue(buckling_chbox, ticked);
  // A batch row's cell that the case holds in place of a field's value.
  if (inputFields_ != nullptr) inputFields_->ShowHeldCells();
}

bool ulmeno::LookUpChosenFy() {
  // A failed look-up is told and leaves fy, its box and the results as they were.
  try {
    LookUpFy();
  } catch (const std::exception& e) {
    // The error is shown and false is returned; the caller decides whether to go on.
    platform::ShowRunTimeError(this, e);
    return false;
  }
  return true;
}

// ------------------------------------------------------------------ PlateView

void ulmeno::ShowMessage(const std::string& text, MessageIcon icon) {
  // Only the exclamation icon is passed on; any other icon gives the plain message.
  platform::ShowViewMessage(this, text, icon == MessageIcon::Exclamation);
}

void ulmeno::ShowText(std::string_view control, const std::string& text) {
  // Names that are unknown or not line edits are ignored.
  if (auto* edit = qobject_cast<QLineEdit*>(shell::NamedControl(this, control))) edit->setText(Text(text));
}

void ulmeno::SetFocus(std::string_view control) {
  if (QWidget* w = shell::NamedControl(this, control)) w->setFocus(Qt::OtherFocusReason);
}

void ulmeno::SetBackColour(std::string_view control, uint32_t rgb) {
  if (auto* edit = qobject_cast<QLineEdit*>(shell::NamedControl(this, control))) {
    // The value is read as 0xRRGGBB; QColor::fromRgb sets it fully opaque.
    platform::EntryBoxes::SetBackground(edit, QColor::fromRgb(static_cast<QRgb>(rgb)));
  }
}

// The caption holds the case's file path, so it is converted as a file-system path.
void ulmeno::ShowCaption(const std::string& text) { setWindowTitle(platform::FromFileSystemPath(text)); }

void ulmeno::ClearPlateResults() { pic3->canvas().Clear(); }

void ulmeno::PrintPlateResults() {
  // A failed last calculation replaces the results with its failure line.
  if (state_.run.lastCalculation.failed()) {
    ShowCalculationFailure();
    return;
  }
  platform::Canvas& canvas = pic3->canvas();
  canvas.SetFontName("Arial");
  canvas.SetForeColor(0);
  BucklingBoxPlace box;
  box.show = [this, &canvas](double x, double y, bool ticked) {
    // The box stands in the panel's units; it shows bucklingCheck without
    // running its handler.
    const QSignalBlocker block(buckling_chbox);
    buckling_chbox->setChecked(ticked);
    const QSize size = pic3->size();
    // Panel units are mapped to pixels by ratio. With scaleWidth 110 and pic3 880 pixels wide, x =
    // 55 lands at pixel 440.
    buckling_chbox->move(static_cast<int>(std::lround(x / canvas.scaleWidth() * size.width())),
                         static_cast<int>(std::lround(y / canvas.scaleHeight() * size.height())));
    buckling_chbox->setVisible(true);
  };
  box.hide = [this] { buckling_chbox->setVisible(false); };
  double lineY = 1;
  ::ulmeno::PrintPlateResults(state_, canvas, lineY, 1, &box);
}

void ulmeno::DrawPlateFigure(int16_t& figureOffsetY) {
  // The figure panel is cleared, and figureOffsetY is passed through to the drawing.
  pic2->canvas().Clear();
  ::ulmeno::DrawPlateFigure(state_, pic2->canvas(), 1, figureOffsetY);
}

// ------------------------------------------------------------------ start-up

std::unique_ptr<ulmeno> StartPlateProgram(const QString& programFolder) {
  // Creates and starts the window under the program name, with the given program folder.
  return shell::StartProgram<ulmeno>("Ulmeno", programFolder);
}

}  // namespace ulmeno
