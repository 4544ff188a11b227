#include "kiravel/app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>
#include <cmath>
#include <exception>

#include "kiravel/app/database_window.h"
#include "kiravel/app/number_parsing.h"
#include "kiravel/engine/panel_engine.h"
#include "platform/number_format.h"
#include "platform/qt/codepage.h"
#include "platform/qt/message_box.h"
#include "platform/qt/window_kit.h"
#include "platform/run_error.h"
#include "section/material_table.h"

namespace kiravel {
namespace {

// Sizes of the form as designed, in twips; the start-up layout sets the rest
// from the window's size.
constexpr double kFr1Height = 6720;
constexpr double kPic1Height = 6360;
constexpr double kInnerLeft = 120;  // left of the frames and boxes inside a frame
constexpr double kFr21Height = 2700;
constexpr double kFr22Height = 2300;
constexpr double kFr23Top = 5400;
constexpr double kFr23Height = 1150;
constexpr double kPic21Top = 240;
constexpr double kPic21Height = 3600;
constexpr double kFr32Top = 3960;
constexpr double kFr32Height = 2300;

// pic1's user scale: x from 0 at the left to 40 at the right, y from 16 at the
// top to 0 at the bottom.
constexpr double kPic1ScaleWidth = 40;
constexpr double kPic1ScaleHeight = 16;

// Rounds to the nearest whole unit, halves to the even neighbour.
double RoundEven(double x) { return std::nearbyint(x); }

QRect PixelRect(const FrameRect& r) {
  return {platform::TwipsToPixels(r.left), platform::TwipsToPixels(r.top),
          platform::TwipsToPixels(r.width), platform::TwipsToPixels(r.height)};
}

QString Text(const std::string& cp1252) { return platform::FromCp1252(cp1252); }

// The classic palette's colours of a result line.
QColor ResultColourOf(int16_t colour) {
  switch (colour) {
    case Green: return {0, 128, 0};
    case Red: return {128, 0, 0};
    default: return {0, 0, 0};
  }
}

std::string RunErrorText(const platform::RunError& e) {
  return "Run-time error '" + std::to_string(e.number()) + "':\n\n" + e.what();
}

}  // namespace

FrameLayout LayOutFrames(double W, double H) {
  FrameLayout f;
  const double m = static_cast<float>(0.01 * W);

  const double w1 = RoundEven(0.38 * W);
  f.fr1 = {m, 0, w1, kFr1Height};
  const double H1 = RoundEven(0.6 * H);
  f.pic1 = {0.025 * w1, 0.03 * H1, 0.96 * w1, kPic1Height};

  f.fr2 = {0.38 * W + 1.5 * m, 0, RoundEven(0.62 * W - 3 * m), f.fr1.height};
  f.fr21 = {kInnerLeft, 0.03 * f.fr2.height, 0.4 * f.fr2.width, kFr21Height};
  f.fr22 = {kInnerLeft, f.fr21.height + 1.5 * m, f.fr21.width, kFr22Height};
  f.fr23 = {kInnerLeft, kFr23Top, f.fr21.width, kFr23Height};
  f.fr31 = {f.fr21.left + f.fr21.width + 0.5 * m, 0.03 * f.fr2.height, 0.56 * f.fr2.width,
            0.96 * f.fr2.height};
  f.fr32 = {kInnerLeft, kFr32Top, 0.96 * f.fr31.width, kFr32Height};
  f.pic21 = {kInnerLeft, kPic21Top, 0.95 * f.fr31.width, kPic21Height};

  f.fr3 = {m, f.fr1.height, W - 2.5 * m, H - f.fr1.height - 5 * m};
  f.ListView1 = {kInnerLeft, 0.06 * f.fr3.height, 0.98 * f.fr3.width, 0.9 * f.fr3.height};
  return f;
}

QSize StartupWindowSize(double dpi) {
  const QSizeF size = platform::StartWindowSize(dpi);
  return {static_cast<int>(std::lround(size.width())), static_cast<int>(std::lround(size.height()))};
}

// ------------------------------------------------------------------ building

kiravel::kiravel(const QString& programFolder) : QMainWindow(nullptr) {
  setObjectName("kiravel");
  state_.view = this;
  BuildControls();
  BuildMenus();
  LoadStep(programFolder);
  activation_ = new platform::ActivationWatcher(this, [this] { Activated(); });
}

kiravel::~kiravel() { state_.view = &SilentPanelView(); }

void kiravel::BuildControls() {
  auto* central = new QWidget(this);
  setCentralWidget(central);

  Test = new QLineEdit(central);
  Test->setObjectName("Test");

  fr1 = new QGroupBox("General Input", central);
  fr1->setObjectName("fr1");
  pic1 = new QFrame(fr1);
  pic1->setObjectName("pic1");
  iproj = new QLineEdit(pic1);
  iproj->setObjectName("iproj");
  iident = new QLineEdit(pic1);
  iident->setObjectName("iident");
  fr12 = new QGroupBox("Material", pic1);
  fr12->setObjectName("fr12");
  cbofyp = new QComboBox(fr12);
  cbofyp->setObjectName("cbofyp");
  cbofys = new QComboBox(fr12);
  cbofys->setObjectName("cbofys");
  ifyp = new QLineEdit(fr12);
  ifyp->setObjectName("ifyp");
  ifys = new QLineEdit(fr12);
  ifys->setObjectName("ifys");

  fr2 = new QGroupBox("Geometry && Stresses", central);
  fr2->setObjectName("fr2");
  fr21 = new QGroupBox("Geometry (mm)", fr2);
  fr21->setObjectName("fr21");
  stiffprof = new QLabel(fr21);
  stiffprof->setObjectName("stiffprof");
  fr22 = new QGroupBox("Stresses (MPa)", fr2);
  fr22->setObjectName("fr22");
  fr23 = new QGroupBox("Fixation parameter for plate (F300)", fr2);
  fr23->setObjectName("fr23");
  fr31 = new QGroupBox("Figure", fr2);
  fr31->setObjectName("fr31");
  pic21 = new QFrame(fr31);
  pic21->setObjectName("pic21");
  pic21->setFrameShape(QFrame::Box);
  pic21->setAutoFillBackground(true);
  QPalette white = pic21->palette();
  white.setColor(QPalette::Window, Qt::white);
  pic21->setPalette(white);
  fr32 = new QGroupBox("Buckling/Section Scantling", fr31);
  fr32->setObjectName("fr32");

  fr3 = new QGroupBox("Result", central);
  fr3->setObjectName("fr3");
  ListView1 = new QTreeWidget(fr3);
  ListView1->setObjectName("ListView1");
  ListView1->setRootIsDecorated(false);
  ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListView1->setAllColumnsShowFocus(true);
}

void kiravel::BuildMenus() {
  mnufile = menuBar()->addMenu("File");
  mnufile->setObjectName("mnufile");
  for (size_t i = 0; i < mnurecentfile.size(); ++i) {
    // Element 0 is the separator line; 1 to 4 carry placeholder captions until filled.
    QAction* entry = mnufile->addAction(i == 0 ? QString() : QStringLiteral("mnurecentfile%1").arg(i));
    entry->setObjectName(QStringLiteral("mnurecentfile%1").arg(i));
    if (i == 0) entry->setSeparator(true);
    entry->setVisible(false);
    mnurecentfile[i] = entry;
  }
  mnufile->addSeparator()->setObjectName("spacer");
  mnuexit = mnufile->addAction("&Exit");
  mnuexit->setObjectName("mnuexit");
  connect(mnuexit, &QAction::triggered, this, &QWidget::close);

  mnudb = menuBar()->addMenu("Database");
  mnudb->setObjectName("mnudb");
  mnuDatabase = mnudb->addAction("&Open Database");
  mnuDatabase->setObjectName("mnuDatabase");
  connect(mnuDatabase, &QAction::triggered, this, [this] { ShowDatabaseWindow(state_, batch_, this); });
}

// ---------------------------------------------------------------- load step

void kiravel::LoadStep(const QString& programFolder) {
  ProbeDecimalSeparatorWithTest();

  QString folder = programFolder;
  while (folder.size() > 1 && folder.endsWith('/')) folder.chop(1);
  state_.run.appPath = platform::ToCp1252(folder);
  state_.run.lastDir = state_.run.appPath;

  NewFileDefaults(state_);
  ReadPanelTables(state_);
  ResolveMaterialsAndStiffener(state_);

  const MaterialTable& mat = state_.materials;
  cbofyp->clear();
  for (int i = 0; i <= mat.matLast[0]; ++i) cbofyp->addItem(Text(mat.matNames[static_cast<size_t>(i)]));
  cbofys->clear();
  for (int i = 0; i <= mat.matLast[1]; ++i) cbofys->addItem(Text(mat.matNames2[static_cast<size_t>(i)]));

  RefreshMainForm();
  setWindowTitle(Text("Kiravel: " + state_.run.currentFile));

  if (windowState() == Qt::WindowNoState) {
    const QSize outer = StartupWindowSize(platform::ScreenDpi(this));
    const QSize decorations = frameGeometry().size() - size();
    resize(outer - decorations);
  }
  ApplyFrameLayout();
  Test->setVisible(false);
  LoadRecentFiles();

  try {
    DummyBatchFiles(state_, batch_);
  } catch (const std::exception&) {
    platform::ShowMessage(this, "Error in databasefile", platform::MessageStyle::Plain);
  }
}

void kiravel::ProbeDecimalSeparatorWithTest() {
  Test->setText(Text(platform::FormatNumber(1.1, "0.0")));
  state_.run.decimalProbe = DecimalProbeOf(platform::ToCp1252(Test->text()));
}

void kiravel::ApplyFrameLayout() {
  const QSize outer = frameGeometry().size();
  const FrameLayout f = LayOutFrames(outer.width() * 15.0, outer.height() * 15.0);
  fr1->setGeometry(PixelRect(f.fr1));
  pic1->setGeometry(PixelRect(f.pic1));
  fr2->setGeometry(PixelRect(f.fr2));
  fr21->setGeometry(PixelRect(f.fr21));
  fr22->setGeometry(PixelRect(f.fr22));
  fr23->setGeometry(PixelRect(f.fr23));
  fr31->setGeometry(PixelRect(f.fr31));
  fr32->setGeometry(PixelRect(f.fr32));
  pic21->setGeometry(PixelRect(f.pic21));
  fr3->setGeometry(PixelRect(f.fr3));
  ListView1->setGeometry(PixelRect(f.ListView1));

  // The boxes inside pic1 are placed in its user scale and are 39 units wide.
  const double unitX = pic1->width() / kPic1ScaleWidth;
  const double unitY = pic1->height() / kPic1ScaleHeight;
  const auto place = [&](QWidget* w, double x, double yTop, double height) {
    w->setGeometry(static_cast<int>(std::lround(x * unitX)),
                   static_cast<int>(std::lround((kPic1ScaleHeight - yTop) * unitY)),
                   static_cast<int>(std::lround(39 * unitX)), static_cast<int>(std::lround(height * unitY)));
  };
  place(iproj, 0.5, 15.8, 0.9);
  place(iident, 0.5, 14.8, 0.9);
  place(fr12, 0.5, 11.5, 2.6);
  const int rowHeight = fr12->height() / 3;
  const int listWidth = fr12->width() * 2 / 3;
  cbofyp->setGeometry(8, rowHeight - 4, listWidth - 12, rowHeight - 2);
  ifyp->setGeometry(listWidth, rowHeight - 4, fr12->width() - listWidth - 8, rowHeight - 2);
  cbofys->setGeometry(8, 2 * rowHeight - 2, listWidth - 12, rowHeight - 2);
  ifys->setGeometry(listWidth, 2 * rowHeight - 2, fr12->width() - listWidth - 8, rowHeight - 2);
  stiffprof->setGeometry(8, 24, fr21->width() - 16, 20);
}

// ------------------------------------------------------------- life events

void kiravel::Activated() {
  Trapped([this] { RecalculatePanel(state_); });
  LoadRecentFiles();
}

void kiravel::closeEvent(QCloseEvent* event) {
  // Closing the main window ends the program; nothing is asked or saved.
  event->accept();
  QCoreApplication::quit();
}

template <typename Work>
void kiravel::Trapped(Work&& work) {
  try {
    work();
  } catch (const platform::RunError& e) {
    platform::ShowMessage(this, Text(RunErrorText(e)), platform::MessageStyle::Exclamation);
  } catch (const std::exception& e) {
    // Not a run-time error of the calculation, but the window must go on all the same.
    platform::ShowMessage(this, Text(e.what()), platform::MessageStyle::Exclamation);
  }
}

void kiravel::LoadRecentFiles() {
  recentFiles_.Load();
  mnurecentfile[0]->setVisible(recentFiles_.separatorVisible());
  for (int k = 1; k <= RecentFiles::kEntries; ++k) {
    if (!recentFiles_.entry(k)) continue;
    QAction* entry = mnurecentfile[static_cast<size_t>(k)];
    entry->setText(Text(recentFiles_.caption(k)));
    entry->setVisible(true);
  }
}

// ---------------------------------------------------------------- PanelView

QWidget* kiravel::Control(std::string_view name) const {
  return findChild<QWidget*>(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

void kiravel::ShowText(std::string_view control, const std::string& text) {
  QWidget* w = Control(control);
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    edit->setText(Text(text));
  } else if (auto* label = qobject_cast<QLabel*>(w)) {
    label->setText(Text(text));
  } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
    box->setTitle(Text(text));
  }
}

void kiravel::SetEnabled(std::string_view control, bool enabled) {
  if (QWidget* w = Control(control)) w->setEnabled(enabled);
}

void kiravel::SetVisible(std::string_view control, bool visible) {
  if (QWidget* w = Control(control)) w->setVisible(visible);
}

void kiravel::SetFocus(std::string_view control) {
  QWidget* w = Control(control);
  if (w != nullptr && isVisible()) w->setFocus();
}

void kiravel::ShowStiffenerProfile(const std::string& text, std::string_view /*picture*/) {
  stiffprof->setText(Text(text));
}

void kiravel::ShowMessage(const std::string& text, MessageIcon icon) {
  platform::ShowMessage(this, Text(text),
                        icon == MessageIcon::Exclamation ? platform::MessageStyle::Exclamation
                                                         : platform::MessageStyle::Plain);
}

void kiravel::RedrawPanelSketch() {}

void kiravel::RefreshUsageFactorChart() {}

void kiravel::SetWaitCursor(bool busy) {
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

void kiravel::RefreshMainForm() {
  const PanelCase& c = state_.panel;
  iproj->setText(Text(c.proj));
  iident->setText(Text(c.ident));
  ifyp->setEnabled(c.fypMatIndex == state_.materials.matLast[0]);
  ifyp->setText(Text(platform::FormatNumber(c.fyp, "#000")));
  ifys->setText(Text(platform::FormatNumber(c.fys, "#000")));
  cbofyp->setCurrentIndex(c.fypMatIndex);
  cbofys->setCurrentIndex(c.fysMatIndex);
}

// ------------------------------------------------------------- result list

void kiravel::PrepareResultList() {
  ListView1->clear();
  ListView1->setColumnCount(3);
  ListView1->setHeaderLabels({"Control", "Interaction Ratio", "Reference "});
  const double width = ListView1->width();
  ListView1->setColumnWidth(0, static_cast<int>(0.79 * width));
  ListView1->setColumnWidth(1, static_cast<int>(0.10 * width));
  ListView1->setColumnWidth(2, static_cast<int>(0.12 * width));
  ListView1->headerItem()->setTextAlignment(1, Qt::AlignCenter);
}

void kiravel::AddHeadingRow(const std::string& text) {
  auto* row = new QTreeWidgetItem(ListView1);
  row->setText(0, Text(text));
  QFont bold = row->font(0);
  bold.setBold(true);
  row->setFont(0, bold);
}

void kiravel::AddCheckRow(const ResultLine& line, const std::string& suffix) {
  if (!line.present()) return;
  auto* row = new QTreeWidgetItem(ListView1);
  row->setText(0, Text(line.text + line.valueText + suffix));
  row->setText(1, Text(line.ratioText));
  row->setTextAlignment(1, Qt::AlignCenter);
  QFont bold = row->font(1);
  bold.setBold(true);
  row->setFont(1, bold);
  row->setForeground(1, ResultColourOf(line.colour));
  row->setText(2, Text(line.reference));
}

void kiravel::ShowCalcError() {
  if (!state_.run.calcError.empty()) ShowMessage(state_.run.calcError, MessageIcon::Exclamation);
}

void kiravel::ListResults(int16_t checkMode) {
  switch (checkMode) {
    case Buckling: ListBucklingResults(); break;
    case Yield: ListScantlingResults(); break;
    default: ListAllResults(); break;
  }
}

void kiravel::ListBucklingResults() {
  const ResultLines& r = state_.lines;
  const PanelCase& c = state_.panel;
  PrepareResultList();
  AddCheckRow(r.pl1BucklingLine);
  AddCheckRow(r.pl2BucklingLine);
  AddCheckRow(r.uf1sLine);
  AddCheckRow(r.uf1pLine);
  AddCheckRow(r.uf2sLine);
  AddCheckRow(r.uf2pLine);
  AddCheckRow(r.shearLine, r.shearNote);
  if (state_.run.inclDeformation == 1 && c.p1 != 0) AddCheckRow(r.deformationLine);
  if (c.supportCondition == Sniped && c.stiffnessControl == 1) {
    AddHeadingRow("STIFFENER STIFFNESS:");
    AddCheckRow(r.stiffnessLine);
  }
  ShowCalcError();
}

void kiravel::ListScantlingResults() {
  const ResultLines& r = state_.lines;
  PrepareResultList();
  AddCheckRow(r.plateYieldLine);
  AddCheckRow(r.plateLateralLine);
  AddCheckRow(r.plateThicknessLine);
  AddCheckRow(r.yieldSLine);
  AddCheckRow(r.yieldPLine);
  AddCheckRow(r.modulusPLine);
  AddCheckRow(r.modulusSLine);
}

void kiravel::ListAllResults() {
  const ResultLines& r = state_.lines;
  const PanelCase& c = state_.panel;
  PrepareResultList();
  AddCheckRow(r.pl1BucklingLine);
  AddCheckRow(r.pl2BucklingLine);
  AddCheckRow(r.uf1sLine);
  AddCheckRow(r.uf1pLine);
  AddCheckRow(r.uf2sLine);
  AddCheckRow(r.uf2pLine);
  AddCheckRow(r.shearLine, r.shearNote);
  if (c.supportCondition == Sniped && c.stiffnessControl == 1) {
    AddHeadingRow("STIFFENER STIFFNESS:");
    AddCheckRow(r.stiffnessLine);
  }
  AddCheckRow(r.plateYieldLine);
  AddCheckRow(r.plateLateralLine);
  AddCheckRow(r.plateThicknessLine);
  AddCheckRow(r.yieldSLine);
  AddCheckRow(r.yieldPLine);
  AddCheckRow(r.modulusPLine);
  AddCheckRow(r.modulusSLine);
  ShowCalcError();
}

// ------------------------------------------------------------------ start-up

std::unique_ptr<kiravel> StartPanelProgram(const QString& programFolder) {
  try {
    return std::make_unique<kiravel>(programFolder);
  } catch (const platform::RunError& e) {
    platform::ShowMessage(nullptr, platform::FromCp1252(e.what()), platform::MessageStyle::Exclamation);
    return nullptr;
  }
}

}  // namespace kiravel
