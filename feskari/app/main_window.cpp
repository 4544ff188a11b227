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
#include "shell/qt/program_window.h"

namespace feskari {
namespace {

QString Text(const std::string& cp1252) { return platform::FromCp1252(cp1252); }

QRect PixelRect(double left, double top, double width, double height) {
  return {platform::TwipsToPixels(left), platform::TwipsToPixels(top), platform::TwipsToPixels(width),
          platform::TwipsToPixels(height)};
}

QRect PixelRect(const OutstandRect& r) { return PixelRect(r.left, r.top, r.width, r.height); }

// A size read back from a control as whole twips.
int16_t Twips(int pixels) { return static_cast<int16_t>(pixels * 15); }

QLineEdit* Field(QWidget* parent, const char* name, double left, double top, double width) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setGeometry(PixelRect(left, top, width, 285));
  return e;
}



QGroupBox* Frame(QWidget* parent, const char* name, const QString& title, double left, double top,
                 double width, double height) {
  auto* g = new QGroupBox(title, parent);
  g->setObjectName(name);
  g->setGeometry(PixelRect(left, top, width, height));
  return g;
}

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
  QRect place = PixelRect(left, top, width, height);
  place.setWidth(std::max(place.width(), label->fontMetrics().horizontalAdvance(text) + 2));
  label->setGeometry(place);
  return label;
}

}  // namespace

OutstandRect LayOutFr1(float W, int16_t fr1Width, int16_t fr1Height) {
  constexpr float m = 0.01f;
  return {m * W, 0, static_cast<float>(fr1Width), static_cast<float>(fr1Height)};
}

OutstandRect LayOutFr2(float W, int16_t fr1Width, int16_t fr1Height) {
  constexpr float m = 0.01f;
  return {fr1Width + 2 * m * W, 0, (W - fr1Width) - 3 * m * W, static_cast<float>(fr1Height)};
}

OutstandRect LayOutPic2(int16_t fr2Width, int16_t fr2Height) {
  const float width = 0.96f * fr2Width;
  const float height = 0.92f * fr2Height;
  return {(fr2Width - width) / 2, (fr2Height - height) * 1.3f / 2, width, height};
}

OutstandRect LayOutFr3(float W, float H, int16_t fr1Height, int16_t fr2Height) {
  constexpr float m = 0.01f;
  return {m * W, static_cast<float>(fr1Height), 0.98f * W, (H - fr2Height) - 8 * m * H};
}

OutstandRect LayOutPic3(int16_t fr3Width, int16_t fr3Height) {
  const float width = 0.98f * fr3Width;
  const float height = 0.9f * fr3Height;
  return {135, (fr3Height - height) * 1.3f / 2, width, height};
}

// ------------------------------------------------------------------ building

feskari::feskari(const QString& programFolder) : QMainWindow(nullptr) {
  setObjectName("feskari");
  state_.view = this;
  // Fixed single border, no maximise button.
  setWindowFlags(platform::FixedBorderFlags(Qt::Window, platform::MinimiseBox::Shown));
  setFont(QFont("Arial", 9));
  setWindowTitle("  ");
  BuildControls();
  BuildMenus();
  InstallInputFields();
  LoadStep(programFolder);
  activation_ = new platform::ActivationWatcher(this, [this] { Activated(); });
}

feskari::~feskari() { state_.view = &SilentOutstandView(); }

void feskari::BuildControls() {
  auto* central = new QWidget(this);
  central->setObjectName("feskariClientArea");
  setCentralWidget(central);

  test = new QLabel("22", central);
  test->setObjectName("test");
  test->setGeometry(PixelRect(0, 240, 825, 255));

  BuildInput(central);

  QFont frameFont("Arial");
  frameFont.setPointSizeF(9.75);
  fr2 = Frame(central, "fr2", "Geometry && Stresses", 6390, 405, 5175, 3975);
  pic2 = new platform::PictureBox(fr2);
  pic2->setObjectName("pic2");
  fr3 = Frame(central, "fr3", "Output", 720, 5400, 9495, 3495);
  pic3 = new platform::PictureBox(fr3);
  pic3->setObjectName("pic3");
  // The captions of the three outer frames are blue, a little larger.
  for (QGroupBox* g : {fr1, fr2, fr3}) {
    g->setFont(frameFont);
    platform::SetFrameCaptionColour(g, Qt::blue);
  }
  for (platform::PictureBox* pic : {pic2, pic3}) {
    pic->SetBorder(platform::PictureBox::Border::None);
    pic->setFont(font());
  }

  buckling_chbox = new QCheckBox("Perform buckling check:", pic3);
  buckling_chbox->setObjectName("buckling_chbox");
  buckling_chbox->setLayoutDirection(Qt::RightToLeft);  // the caption left of the box
  buckling_chbox->setFont(frameFont);
  buckling_chbox->setGeometry(PixelRect(1350, 765, 2490, 285));
  buckling_chbox->setVisible(false);
  connect(buckling_chbox, &QCheckBox::clicked, this, &feskari::BucklingClick);
}

void feskari::BuildInput(QWidget* central) {
  fr1 = Frame(central, "fr1", "Input", 450, 225, kFr1Width, kFr1Height);
  pic1 = new QWidget(fr1);
  pic1->setObjectName("pic1");
  pic1->setGeometry(PixelRect(135, 270, 5535, 5055));
  pic1->setFont(font());

  Label(pic1, "Project name:", 0, 0, 2055, 255);
  iproj = Field(pic1, "iproj", 0, 225, 5445);
  Label(pic1, "Identification:", 0, 540, 1695, 255);
  iident = Field(pic1, "iident", 0, 765, 5460);

  Frame1 = Frame(pic1, "Frame1", "Safety format", 0, 1125, 5460, 1005);
  // The two captions start 45 twips further left than designed, so that the
  // longer one shows whole at 8.25 points before its field.
  Label(Frame1, "Material Factor, gm =", 45, 270, 2025, 255, 8.25);
  igm = Field(Frame1, "igm", 2295, 225, 645);
  Label(Frame1, "Allowable Usage Factor, UF =", 45, 630, 2220, 255, 8.25);
  iuf = Field(Frame1, "iuf", 2295, 585, 645);
  QLabel* lrfd = Label(Frame1, "LRFD: gm = 1.15  UF = 1.0", 3015, 240, 2400, 210);
  lrfd->setToolTip("Load and Resistance Factor Design");
  auto* wsd = new QLabel("WSD:  gm = 1.0  UF according  to WSD standard", Frame1);
  wsd->setGeometry(PixelRect(3060, 540, 2310, 435));
  wsd->setToolTip("Working Stress Design");
  wsd->setWordWrap(true);
  wsd->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QFont small = wsd->font();
  small.setPointSizeF(8.25);
  wsd->setFont(small);

  fr11 = Frame(pic1, "fr11", "Material (MPa)", 0, 2160, 5490, 1065);
  cbofyk = new QComboBox(fr11);
  cbofyk->setObjectName("cbofyk");
  cbofyk->setGeometry(PixelRect(135, 270, 1665, 345));
  // "fy =" ends just before its field, which would cover its "=" at the
  // label's own place.
  QLabel* fyLabel = Label(fr11, "fy =", 2025, 315, 600, 255);
  ifyk = Field(fr11, "ifyk", 2340, 270, 735);
  fyLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  const int fyWidth = fyLabel->fontMetrics().horizontalAdvance(fyLabel->text()) + 2;
  fyLabel->setGeometry(ifyk->x() - 3 - fyWidth, fyLabel->y(), fyWidth, fyLabel->height());
  ifyk->setEnabled(false);
  Label(fr11, "Youngs modulus:", 135, 675, 1470, 210);
  Label(fr11, "E =", 1980, 675, 300, 255);
  ie = Field(fr11, "ie", 2340, 630, 915);
  connect(cbofyk, &QComboBox::currentIndexChanged, this, [this](int row) {
    if (row >= 0) MaterialClick(row);
  });

  fr12 = Frame(pic1, "fr12", "Geometry (mm)", 0, 3240, 1590, 1725);
  Label(fr12, "s =", 75, 315, 375, 255);
  ib = Field(fr12, "ib", 540, 315, 735);
  Label(fr12, "t =", 75, 675, 375, 255);
  it = Field(fr12, "it", 540, 675, 735);

  fr13 = Frame(pic1, "fr13", "Stresses (MPa)", 1665, 3240, 3810, 1725);
  Label(fr13, "SigxA =", 135, 285, 645, 255);
  isigx1 = Field(fr13, "isigx1", 855, 270, 855);
  Label(fr13, "SigxB =", 135, 645, 735, 255);
  isigx2 = Field(fr13, "isigx2", 855, 630, 855);

  // The tab order follows the Enter chain.
  QWidget* order[] = {iproj, iident, igm, iuf, cbofyk, ifyk, ie, ib, it, isigx1, isigx2};
  for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

void feskari::InstallInputFields() {
  OutstandCase& c = state_.plate;
  constexpr double kNoLimit = HUGE_VAL;
  shell::InputFieldTable table;
  table.numeric = {
      shell::SingleField("igm", c.gm, "#0.00", 0.5, 2.5, " 0.5 < gm < 2.5 "),
      shell::SingleField("iuf", c.uf, "#0.00", 0.5, 1.5, " 0.5 < UF < 1.5 "),
      shell::FykField(c.fyk),
      shell::EModulusField(c.e, [this] { return state_.run.decimalProbe; }),
      shell::SingleField("ib", c.b, "#00", 50, kNoLimit, " 50 <= b "),
      // The 32-bit float nearest 0.1 passes.
      shell::SingleField("it", c.t, "#0.0", 0.1f, kNoLimit, " 0.1 <= t "),
      shell::SingleField("isigx1", c.sigx1, "##0.0", 0, 0, ""),
      shell::SingleField("isigx2", c.sigx2, "##0.0", 0, 0, ""),
  };
  table.textFields = {"iproj", "iident"};
  table.storeText = [this](const QString& name, const std::string& text) {
    (name == "iproj" ? state_.plate.proj : state_.plate.ident) = text;
  };
  table.enterChain = {{"iproj", "iident"}, {"iident", "igm"},    {"igm", "iuf"},       {"iuf", "cbofyk"},
                      {"cbofyk", "ie"},    {"ifyk", "ie"},       {"ie", "ib"},         {"ib", "it"},
                      {"it", "isigx1"},    {"isigx1", "isigx2"}, {"isigx2", "iproj"}};
  table.listsTakeEnter = true;
  const char* ring[] = {"ib", "it", "isigx1", "isigx2"};
  constexpr size_t n = std::size(ring);
  for (size_t i = 0; i < n; ++i) table.arrows.push_back({ring[i], ring[(i + 1) % n], ring[(i + n - 1) % n], "", ""});
  table.decimalProbe = [this] { return state_.run.decimalProbe; };
  table.calculate = [this](const QString& field) {
    if (field == "it") {
      // A new thickness looks up fy of a table material first.
      LookUpFyk(state_, state_.plate.fykMatIndex);
      ifyk->setText(QString::number(state_.plate.fyk));
    }
    Recalculate();
  };
  inputFields_ = new shell::InputFields(this, std::move(table));
}

void feskari::BuildMenus() {
  // Every command runs with the values typed committed first, and not at all
  // when a field refuses its value.
  const auto Command = [this](QWidget* menu, const QString& text, std::function<void()> work) {
    return platform::AddCommand(menu, text, this, std::move(work));
  };
  QMenu* mnufile = menuBar()->addMenu("&File");
  mnunew = Command(mnufile, "&New", [this] { FileNew(); });
  mnuopen = Command(mnufile, "&Open", [this] { FileOpen(); });
  mnusave = Command(mnufile, "&Save", [this] { FileSave(); });
  mnusaveas = Command(mnufile, "Save &As", [this] { FileSaveAs(); });
  mnufile->addSeparator();
  mnuprint1 = Command(mnufile, "Print", [this] { FilePrint(); });
  mnurecentfile = shell::AddRecentFileItems(mnufile, [this](int k) {
    if (platform::EntryBoxes::CommitPendingBoxes(this)) RecentFile(k);
  });
  mnufile->addSeparator();
  mnuexit = Command(mnufile, "&Exit", [this] { close(); });

  mnuprint = Command(menuBar(), "&Print", [this] { FilePrint(); });

  QMenu* mnuhelp = menuBar()->addMenu("&Help");
  mnuhelpcont = Command(mnuhelp, "&Contents", [this] { HelpContents(); });
  mnuhelpsearch = Command(mnuhelp, "&Search for Help On ...", [this] { HelpSearch(); });
  mnuTheory = Command(mnuhelp, "Theory Manual", [this] { TheoryManual(); });
  mnuhelp->addSeparator();
  mnuabout = Command(mnuhelp, "&About FESKARI", [this] { About(); });
}

// ------------------------------------------------------------------ load step

void feskari::LoadStep(const QString& programFolder) {
  shell::FitProgramWindow(this);

  test->setText(Text(platform::FormatNumber(1.1, "0.0")));
  state_.run.decimalProbe = shell::DecimalProbeOf(platform::ToCp1252(test->text()));

  QString folder = programFolder;
  while (folder.size() > 1 && folder.endsWith('/')) folder.chop(1);
  state_.run.appPath = platform::ToCp1252(folder);
  state_.run.lastDir = state_.run.appPath;

  LoadRecentFiles();
  NewOutstandFileDefaults(state_);
  section::ReadFykMaterialTable(state_.materials, state_.run.appPath);
  LookUpFyk(state_, state_.plate.fykMatIndex);
  ApplyLayout();
  RefreshOutstandMainForm();
  ShowCaption("FESKARI: " + state_.run.currentFile);
}

void feskari::ApplyLayout() {
  const QSize outer = frameGeometry().size();
  const float W = static_cast<float>(outer.width() * 15.0);
  const float H = static_cast<float>(outer.height() * 15.0);
  RunState& run = state_.run;
  run.fr1Width = Twips(fr1->width());
  run.fr1Height = Twips(fr1->height());
  fr1->setGeometry(PixelRect(LayOutFr1(W, run.fr1Width, run.fr1Height)));
  fr2->setGeometry(PixelRect(LayOutFr2(W, run.fr1Width, run.fr1Height)));
  run.fr2Width = Twips(fr2->width());
  run.fr2Height = Twips(fr2->height());
  const OutstandRect p2 = LayOutPic2(run.fr2Width, run.fr2Height);
  pic2->setGeometry(PixelRect(p2));
  pic2->canvas().SetScale(0, 100 * pic2->height() / static_cast<double>(pic2->width()), 100, 0);
  fr3->setGeometry(PixelRect(LayOutFr3(W, H, run.fr1Height, run.fr2Height)));
  run.fr3Width = Twips(fr3->width());
  run.fr3Height = Twips(fr3->height());
  pic3->setGeometry(PixelRect(LayOutPic3(run.fr3Width, run.fr3Height)));
  pic3->canvas().SetScale(0, 0, 110, 14);
  test->setVisible(false);
}

void feskari::Activated() {
  // The window system's frame is known once the window is shown.
  if (!shownOnce_) {
    shownOnce_ = true;
    shell::FitProgramWindow(this);
  }
  ApplyLayout();
  Recalculate();
  LoadRecentFiles();
}

void feskari::closeEvent(QCloseEvent* event) {
  // Closing the main window ends the program; nothing is asked or saved.
  event->accept();
  QCoreApplication::quit();
}

void feskari::Recalculate() {
  ++recalculations_;
  RecalculateOutstand(state_);
}

void feskari::LoadRecentFiles() { shell::LoadRecentFilesMenu(recentFiles_, mnurecentfile); }

// ------------------------------------------------------------------ refresh

void feskari::RefreshOutstandMainForm() {
  const OutstandCase& c = state_.plate;
  iproj->setText(Text(c.proj));
  iident->setText(Text(c.ident));
  {
    // Emptying and filling the list is no choice; the choice below is one.
    const QSignalBlocker block(cbofyk);
    cbofyk->clear();
    for (int i = 0; i <= state_.materials.matLast; ++i) {
      cbofyk->addItem(Text(state_.materials.matNames[static_cast<size_t>(i)]));
    }
    cbofyk->setCurrentIndex(-1);
  }
  // The choice runs the list's handling: the look-up, the state of ifyk, the
  // focus for the typed row, and a recalculation.
  cbofyk->setCurrentIndex(c.fykMatIndex);
  const OutstandCase& d = state_.plate;
  ifyk->setText(Text(platform::FormatNumber(d.fyk, "#000")));
  ie->setText(Text(platform::FormatNumber(d.e, "0.00E+0")));
  igm->setText(Text(platform::FormatNumber(d.gm, "0.00")));
  iuf->setText(Text(platform::FormatNumber(d.uf, "0.00")));
  it->setText(Text(platform::FormatNumber(d.t, "#0.0")));
  ib->setText(Text(platform::FormatNumber(d.b, "#00")));
  isigx1->setText(Text(platform::FormatNumber(d.sigx1, "##0.0")));
  isigx2->setText(Text(platform::FormatNumber(d.sigx2, "##0.0")));
  const bool ticked = state_.run.bucklingCheck != 0;
  if (buckling_chbox->isChecked() != ticked) {
    buckling_chbox->setChecked(ticked);
    BucklingClick(ticked);
  }
}

void feskari::MaterialClick(int row) {
  OutstandCase& c = state_.plate;
  c.fykMatIndex = static_cast<int16_t>(row);
  if (row == state_.materials.matLast) {
    ifyk->setEnabled(true);
    ifyk->setFocus(Qt::OtherFocusReason);
  } else {
    LookUpFyk(state_, c.fykMatIndex);
    ifyk->setText(QString::number(c.fyk));
    ifyk->setEnabled(false);
  }
  Recalculate();
}

void feskari::BucklingClick(bool checked) {
  state_.run.bucklingCheck = checked ? 1.0f : 0.0f;
  Recalculate();
}

// ------------------------------------------------------------------ OutstandView

void feskari::ShowCaption(const std::string& text) { setWindowTitle(Text(text)); }

void feskari::ClearOutstandResults() { pic3->canvas().Clear(); }

void feskari::PrintOutstandResults() {
  platform::Canvas& canvas = pic3->canvas();
  canvas.SetFontName("Arial");
  canvas.SetForeColor(0);
  double lineY = 1;
  ::feskari::PrintOutstandResults(state_, canvas, lineY, 1, false);
  buckling_chbox->setVisible(false);
}

void feskari::ClearOutstandFigure() { pic2->canvas().Clear(); }

void feskari::DrawOutstandFigure() { ::feskari::DrawOutstandFigure(state_, pic2->canvas(), 2, 0); }

void feskari::ShowCalculationFailure(const std::string& line) {
  // No modal box: the program runs on.
  buckling_chbox->setVisible(false);
  platform::Canvas& canvas = pic3->canvas();
  canvas.SetFontSize(10);
  shell::PrintCalculationFailure(canvas, 1, 1, line);
}

// ------------------------------------------------------------------ start-up

std::unique_ptr<feskari> StartOutstandProgram(const QString& programFolder) {
  try {
    return std::make_unique<feskari>(programFolder);
  } catch (const platform::RunError& e) {
    platform::ShowMessage(nullptr, platform::FromCp1252(e.what()), platform::MessageStyle::Exclamation);
    return nullptr;
  }
}

}  // namespace feskari
