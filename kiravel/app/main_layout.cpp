// Building the panel main window's controls and menus, and laying out its
// frames from the window's size at start-up (sizes of the form in twips).

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <initializer_list>
#include <vector>

#include "kiravel/app/main_window.h"
#include "platform/qt/entry_boxes.h"
#include "platform/qt/picture_box.h"
#include "platform/qt/window_kit.h"
#include "shell/qt/check_window.h"
#include "shell/qt/held_cell_controls.h"
#include "shell/qt/named_controls.h"
#include "shell/qt/program_window.h"

namespace kiravel {
namespace {

// Sizes of the form as designed, in twips; the start-up layout sets the rest
// from the window's size.
constexpr double kFr1Height = 6720;
constexpr double kPic1Height = 6360;
constexpr double kInnerLeft = 120;  // left of the frames and boxes inside a frame
constexpr double kFr21Height = 2940;
constexpr double kFr22Height = 1380;
// Tops and heights of fr23, fr24 and fr32 stay fixed whatever the window's size; LayOutFrames
// scales only the widths and a few tops.
constexpr double kFr23Top = 4650;
constexpr double kFr23Height = 1020;
constexpr double kFr24Top = 5730;
constexpr double kFr24Height = 720;
constexpr double kPic21Top = 240;
constexpr double kPic21Height = 3600;
constexpr double kFr32Top = 3960;
constexpr double kFr32Height = 2300;

// pic1's user scale: x from 0 at the left to 40 at the right, y from 16 at the
// top to 0 at the bottom.
constexpr double kPic1ScaleWidth = 40;
// y runs upward, so a box's top in this scale lies (16 - top) units below pic1's upper edge;
// inPic1 and LayOutGeneralInput both turn it that way.
constexpr double kPic1ScaleHeight = 16;
constexpr double kPic1BoxLeft = 0.5;
constexpr double kPic1BoxWidth = 39;

// A box inside pic1 in its user scale: left, top (y of the upper edge), height.
struct ScaleBox {
  double left, top, height;
};
// Worked example: kProj's top 15.4 lies 0.6 units down, and with pic1's fixed 6360 twips one unit
// is 397.5 twips, so iproj starts 238.5 twips down and is 318 high.
constexpr ScaleBox kProjCaption{kPic1BoxLeft, 15.95, 0.55};
constexpr ScaleBox kProj{kPic1BoxLeft, 15.4, 0.8};
constexpr ScaleBox kIdentCaption{kPic1BoxLeft, 14.55, 0.55};
constexpr ScaleBox kIdent{kPic1BoxLeft, 14.0, 0.8};
constexpr ScaleBox kSafety{kPic1BoxLeft, 13.12, 2.45};
constexpr ScaleBox kMaterial{kPic1BoxLeft, 10.6, 3.32};
// The tab control reaches to 7.22 - 7.2 = 0.02 units above pic1's bottom edge.
constexpr ScaleBox kTabs{kPic1BoxLeft, 7.22, 7.2};

// Names of the caption labels that carry the stiffener-profile popup, given to
// the captions in the order they are built.
constexpr const char* kCaptionNames[] = {
    "Label1",  "Label2",  "Label3",  "Label4",  "Label5",  "Label6",  "Label9",  "Label10",
    "Label12", "Label13", "Label16", "Label17", "Label18", "Label19", "Label20", "Label21",
    "Label22", "Label23", "Label24", "Label26", "Label27", "Label30", "Label31", "Label33",
    "Label34", "Label35", "Label36", "Label38", "Label39", "Label40", "Label41", "Label43",
    "Label44", "Label45", "Label46", "Label73", "Label74", "Label79", "Label82", "Label84",
    "Label85", "Label86", "Label87", "Label89", "Label92", "Label93"};

// Rounds to the nearest whole unit, halves to the even neighbour.
double RoundEven(double x) { return std::nearbyint(x); }

// Each of the four values is converted on its own, so the right and bottom edges follow as left
// plus width in pixels, not as converted twips.
QRect PixelRect(const FrameRect& r) {
  return {platform::TwipsToPixels(r.left), platform::TwipsToPixels(r.top),
          platform::TwipsToPixels(r.width), platform::TwipsToPixels(r.height)};
}

// The width a control needs for its text.
int NaturalWidth(const QWidget* w) {
  // A label is measured by its text's advance plus 4 pixels; any other widget by its size hint.
  if (const auto* label = qobject_cast<const QLabel*>(w)) {
    return label->fontMetrics().horizontalAdvance(label->text()) + 4;
  }
  return w->sizeHint().width();
}

// An empty list gives 0; callers use the result as one shared width for a column of captions.
int WidestOf(std::initializer_list<const QWidget*> widgets) {
  int widest = 0;
  for (const QWidget* w : widgets) widest = std::max(widest, NaturalWidth(w));
  return widest;
}

// Rows of controls inside a frame, laid out in pixels from the font's height.
struct RowGrid {
  // A frame with a caption starts its rows below it; the frames of the tab
  // pages have none and stack their rows closer.
  explicit RowGrid(const QWidget* frame, bool titled = true)
      : field(std::max(20, frame->fontMetrics().height() + 6)),
        pitch(field + (titled ? 2 : 1)),
        top(titled ? frame->fontMetrics().height() + 5 : 4) {}
  // Example: a font 16 pixels high gives field 22, pitch 24 and top 21 in a titled frame, so row 2
  // lies at y 69; untitled, pitch is 23 and top 4.
  int y(int row) const { return top + row * pitch; }
  // Places w on a row at x with width (0: its natural width); returns the x
  // that follows it.
  int Put(QWidget* w, int row, int x, int width = 0, int gap = 2) const {
    // A width of 0 or less takes the control's natural width.
    const int wide = width > 0 ? width : NaturalWidth(w);
    w->setGeometry(x, y(row), wide, field);
    // The returned x already includes the gap, so successive calls chain controls along one row.
    return x + wide + gap;
  }
  // field is the height given to every control placed; pitch adds the spacing between rows.
  int field, pitch, top;
};

using shell::PictureButton;

}  // namespace

// All values are twips; W and H are the window's outer size. Example: W = 12000 gives m = 120 and
// w1 = 4560, so fr2 starts at 4740 and is 7080 wide.
FrameLayout LayOutFrames(double W, double H) {
  FrameLayout f;
  // m passes through float, so it carries single precision while the other values stay double.
  const double m = static_cast<float>(0.01 * W);

  // w1 sets fr1's width and, through pic1's width, the horizontal unit of every box inside pic1.
  const double w1 = RoundEven(0.38 * W);
  f.fr1 = {m, 0, w1, kFr1Height};
  // H1 only sets pic1's top offset; pic1's height stays at kPic1Height for any H.
  const double H1 = RoundEven(0.6 * H);
  f.pic1 = {0.025 * w1, 0.03 * H1, 0.96 * w1, kPic1Height};

  // The boxes in pic1, from its user scale.
  const double unitX = f.pic1.width / kPic1ScaleWidth;
  // With pic1's fixed height, unitY is 397.5 twips for every window; only unitX follows W.
  const double unitY = f.pic1.height / kPic1ScaleHeight;
  // The pixel top is (16 - box top) units, and every box gets the same 39-unit width from the same
  // left.
  const auto inPic1 = [&](const ScaleBox& b) {
    return FrameRect{b.left * unitX, (kPic1ScaleHeight - b.top) * unitY, kPic1BoxWidth * unitX,
                     b.height * unitY};
  };
  // These rectangles are relative to pic1, their parent; LayOutGeneralInput places the two caption
  // labels from pic1's actual pixel size instead.
  f.iproj = inPic1(kProj);
  f.iident = inPic1(kIdent);
  f.fr11 = inPic1(kSafety);
  f.fr12 = inPic1(kMaterial);
  f.sstabcont = inPic1(kTabs);

  // fr1 ends at m + w1, about 0.38W + m, so fr2 starts half a margin to its right and takes fr1's
  // fixed height.
  f.fr2 = {0.38 * W + 1.5 * m, 0, RoundEven(0.62 * W - 3 * m), f.fr1.height};
  // fr22's top is fr21's height plus 1.5 margins measured from fr2's top, not from fr21's own top
  // at 3 % of fr2's height.
  f.fr21 = {kInnerLeft, 0.03 * f.fr2.height, 0.4 * f.fr2.width, kFr21Height};
  f.fr22 = {kInnerLeft, f.fr21.height + 1.5 * m, f.fr21.width, kFr22Height};
  f.fr23 = {kInnerLeft, kFr23Top, f.fr21.width, kFr23Height};
  f.fr24 = {kInnerLeft, kFr24Top, f.fr21.width, kFr24Height};
  // fr31 starts half a margin right of fr21 and takes 56 % of fr2's width, against fr21's 40 %.
  f.fr31 = {f.fr21.left + f.fr21.width + 0.5 * m, 0.03 * f.fr2.height, 0.56 * f.fr2.width,
            0.96 * f.fr2.height};
  // fr32 and pic21 are children of fr31, so their widths follow fr31's width, not fr2's.
  f.fr32 = {kInnerLeft, kFr32Top, 0.96 * f.fr31.width, kFr32Height};
  f.pic21 = {kInnerLeft, kPic21Top, 0.95 * f.fr31.width, kPic21Height};

  // fr3 fills the height under fr1. Example: H = 9000 and m = 120 give 9000 - 6720 - 600 = 1680
  // twips; H below 6720 + 5m leaves zero or less.
  f.fr3 = {m, f.fr1.height, W - 2.5 * m, H - f.fr1.height - 5 * m};
  f.ListView1 = {kInnerLeft, 0.06 * f.fr3.height, 0.98 * f.fr3.width, 0.9 * f.fr3.height};
  return f;
}

QSize StartupWindowSize(double dpi) { return shell::ProgramWindowSize(dpi); }

// ------------------------------------------------------------------ building

QLabel* kiravel::Caption(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text, parent);
  // Captions take names from kCaptionNames by creation order, so the order of the Build methods
  // fixes each label's name and its index in captionLabels_; captions past the list's end stay
  // unnamed but are still stored.
  const size_t k = captionLabels_.size();
  if (k < std::size(kCaptionNames)) label->setObjectName(kCaptionNames[k]);
  captionLabels_.push_back(label);
  return label;
}

void kiravel::BuildControls() {
  auto* central = new QWidget(this);
  central->setObjectName("kiravelClientArea");
  setCentralWidget(central);

  Test = shell::NamedTextBox(central, "Test");

  // BuildGeneralInput must run first: it creates sstabcont, which BuildSupportTabs fills with
  // pages.
  BuildGeneralInput(central);
  BuildSupportTabs();
  BuildGeometryAndStresses(central);

  fr3 = shell::NamedFrame(central, "fr3", "Result");
  ListView1 = new QTreeWidget(fr3);
  ListView1->setObjectName("ListView1");
  ListView1->setRootIsDecorated(false);
  ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListView1->setAllColumnsShowFocus(true);
}

void kiravel::BuildGeneralInput(QWidget* central) {
  fr1 = shell::NamedFrame(central, "fr1", "General Input");
  pic1 = new QFrame(fr1);
  pic1->setObjectName("pic1");

  // The first two captions become captionLabels_[0] and [1], which LayOutGeneralInput places by
  // kProjCaption and kIdentCaption.
  Caption(pic1, "Project name:");
  iproj = shell::NamedTextBox(pic1, "iproj");
  Caption(pic1, "Identification:");
  iident = shell::NamedTextBox(pic1, "iident");

  fr11 = shell::NamedFrame(pic1, "fr11", "Safety format");
  // The helper returns seven controls in a tuple, bound here to the members in the order the tuple
  // gives them.
  std::tie(opt_lrfd, opt_wsd, text_gm, igm, text_uf, iufa, cmd_uf) = shell::AddSafetyFormatControls(fr11);
  text_gm->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  text_uf->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  fr12 = shell::NamedFrame(pic1, "fr12", "Material");
  // The captions in fr12 become captionLabels_[2] to [9]; LayOutGeneralInput fetches them by these
  // indexes, so a caption added earlier would shift them all.
  Caption(fr12, "Youngs modulus E:")->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  ie = shell::NamedTextBox(fr12, "ie");
  Caption(fr12, "MPa");
  Caption(fr12, "Plate:");
  cbofyp = new QComboBox(fr12);
  cbofyp->setObjectName("cbofyp");
  Caption(fr12, "fyp=")->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  ifyp = shell::NamedTextBox(fr12, "ifyp");
  Caption(fr12, "MPa");
  Caption(fr12, "Stiffener:");
  cbofys = new QComboBox(fr12);
  cbofys->setObjectName("cbofys");
  Caption(fr12, "fys=")->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  ifys = shell::NamedTextBox(fr12, "ifys");
  Caption(fr12, "MPa");

  sstabcont = new QTabWidget(pic1);
  sstabcont->setObjectName("sstabcont");
}

void kiravel::BuildSupportTabs() {
  // Callers name each rule as its frame's name plus "Rule", the name layOutValues looks it up by.
  const auto rule = [](QWidget* parent) {
    auto* r = new QFrame(parent);
    r->setFrameShape(QFrame::HLine);
    r->setFrameShadow(QFrame::Sunken);
    return r;
  };

  // The pages start without a parent; addTab below reparents them into sstabcont.
  auto* continuous = new QWidget;
  continuous->setObjectName("sstabcontPage0");
  Frame3 = shell::NamedFrame(continuous, "Frame3");
  // This question is Frame3's only label, which lets layOutChoice find it as the frame's QLabel
  // child.
  Caption(Frame3, "Use recommended values for momentfactor and buckling length:")->setWordWrap(true);
  Optcontyes = shell::NamedOption(Frame3, "Optcontyes", "Yes");
  optcontno = shell::NamedOption(Frame3, "optcontno", "No");
  Command2 = PictureButton(Frame3, "Command2", QStyle::SP_MessageBoxInformation);
  fr1c = shell::NamedFrame(continuous, "fr1c");
  // These texts, trailing spaces included, are the keys that byText in LayOutSupportTabs matches
  // exactly; a text changed here must change there too.
  Caption(fr1c, "Buckling length: ");
  Caption(fr1c, "Lk =");
  ilkc = shell::NamedTextBox(fr1c, "ilkc");
  Caption(fr1c, "mm =");
  Caption(fr1c, "Moment factor - Support: ");
  Caption(fr1c, "km1 =");
  imcs = shell::NamedTextBox(fr1c, "imcs");
  Caption(fr1c, "Field: ");
  Caption(fr1c, "km2 =");
  imcf = shell::NamedTextBox(fr1c, "imcf");
  glasses5 = PictureButton(fr1c, "glasses5", QStyle::SP_FileDialogContentsView);
  rule(fr1c)->setObjectName("fr1cRule");
  Caption(fr1c, "Recommended values: Lk = ");
  // olk is made without Caption, so it takes no kCaptionNames entry and no captionLabels_ index.
  olk = new QLabel(fr1c);
  olk->setObjectName("olk");
  Caption(fr1c, "km1 = 12  km2 =24");

  auto* sniped = new QWidget;
  sniped->setObjectName("sstabcontPage1");
  Frame4 = shell::NamedFrame(sniped, "Frame4");
  Caption(Frame4, "Use recommended values for moment factor and buckling length:")->setWordWrap(true);
  optsnipedyes = shell::NamedOption(Frame4, "optsnipedyes", "Yes");
  optsnipedno = shell::NamedOption(Frame4, "optsnipedno", "No");
  Command1 = PictureButton(Frame4, "Command1", QStyle::SP_MessageBoxInformation);
  fr1s = shell::NamedFrame(sniped, "fr1s");
  Caption(fr1s, "Buckling length: ");
  Caption(fr1s, "Lk =");
  ilks = shell::NamedTextBox(fr1s, "ilks");
  Caption(fr1s, "mm =");
  Caption(fr1s, "Moment factor - Field moment: ");
  Caption(fr1s, "km2 =");
  imsf = shell::NamedTextBox(fr1s, "imsf");
  chkStiffness = shell::NamedCheckBox(fr1s, "chkStiffness", "Stiffness Control");
  rule(fr1s)->setObjectName("fr1sRule");
  Caption(fr1s, "Recommended values:  Lk = L");
  Caption(fr1s, "km2 = 8");

  // The continuous page becomes tab 0 and the sniped page tab 1; the helper then adds a third tab,
  // and its result is kept in noSupportTab_.
  sstabcont->addTab(continuous, "Continuous stiffener ");
  sstabcont->addTab(sniped, "Sniped stiffener");
  noSupportTab_ = shell::AddNoChoiceTab(sstabcont);
}

void kiravel::BuildGeometryAndStresses(QWidget* central) {
  // The doubled ampersand shows one literal & in the title instead of marking a shortcut key.
  fr2 = shell::NamedFrame(central, "fr2", "Geometry && Stresses");

  fr21 = shell::NamedFrame(fr2, "fr21", "Geometry (mm)");
  prof = new QLabel("Stiffener profile:", fr21);
  prof->setObjectName("prof");
  stiffprof = new QLabel(fr21);
  stiffprof->setObjectName("stiffprof");
  picfig = PictureButton(fr21, "picfig", QStyle::SP_FileDialogInfoView);
  cmdpic = PictureButton(fr21, "cmdpic", QStyle::SP_FileDialogDetailedView);
  Caption(fr21, "Stiffener span: ");
  // Label11 is made without Caption, so it takes no name from kCaptionNames and no captionLabels_
  // index; LayOutGeometry uses it through the member.
  Label11 = new QLabel("L =", fr21);
  Label11->setObjectName("Label11");
  il = shell::NamedTextBox(fr21, "il");
  Caption(fr21, "Length of girder:");
  Caption(fr21, "Lg =");
  ilg = shell::NamedTextBox(fr21, "ilg");
  Caption(fr21, "Plate thickness:");
  Caption(fr21, "t =");
  it = shell::NamedTextBox(fr21, "it");
  Caption(fr21, "Stiff spacing: ");
  Caption(fr21, "s1 =");
  is1 = shell::NamedTextBox(fr21, "is1");
  Caption(fr21, "s2 =");
  is2 = shell::NamedTextBox(fr21, "is2");
  Caption(fr21, "Lat tors buckl length:");
  Caption(fr21, "Lt =");
  ilt = shell::NamedTextBox(fr21, "ilt");

  fr22 = shell::NamedFrame(fr2, "fr22", "Stresses (MPa)");
  Caption(fr22, "SigxA=");
  isigx1 = shell::NamedTextBox(fr22, "isigx1");
  Caption(fr22, "SigxB=");
  isigx2 = shell::NamedTextBox(fr22, "isigx2");
  Caption(fr22, "SigyA=");
  isigy1 = shell::NamedTextBox(fr22, "isigy1");
  Caption(fr22, "SigyC =");
  isigy3 = shell::NamedTextBox(fr22, "isigy3");
  Caption(fr22, "Tau =");
  itau1 = shell::NamedTextBox(fr22, "itau1");
  Caption(fr22, "psd =");
  ip1 = shell::NamedTextBox(fr22, "ip1");
  ip1->setToolTip("(Positive on plate side; 0.10 MPa is about 10 water pressure)");
  Command3 = shell::NamedButton(fr22, "Command3", "+/-");
  glasses2 = PictureButton(fr22, "glasses2", QStyle::SP_FileDialogContentsView);

  fr23 = shell::NamedFrame(fr2, "fr23", "Fixation parameter for plate (F300)");
  optkpp_simple = shell::NamedOption(fr23, "optkpp_simple", "Simply supported edges (kpp=0.5)");
  optkpp_clamped = shell::NamedOption(fr23, "optkpp_clamped", "Clamped edges (kpp=1.0)");

  fr24 = shell::NamedFrame(fr2, "fr24", "Webstiffener");
  optTrans = shell::NamedOption(fr24, "optTrans", "Transverse");
  optLong = shell::NamedOption(fr24, "optLong", "Longiudinal ");

  fr31 = shell::NamedFrame(fr2, "fr31", "Figure");
  pic21 = new platform::PictureBox(fr31);
  pic21->setObjectName("pic21");

  fr32 = shell::NamedFrame(fr31, "fr32", "Buckling/Section Scantling");
  std::tie(optbuckling, optyield, Option1) = shell::AddCheckModeOptions(fr32);
  def_chbox = shell::NamedCheckBox(fr32, "def_chbox", "- Incl. deformation");
  z_chbox = shell::AddZstarBox(fr32);
  shear_chbox = shell::NamedCheckBox(fr32, "shear_chbox", "Consider Vsd/Vrd > 0.5");
  Command7 = shell::NamedButton(fr32, "Command7", "Stiff Curve");
  Command6 = shell::NamedButton(fr32, "Command6", "Plate Curve");
  Command4 = shell::NamedButton(fr32, "Command4", "Plate/Stiff Curve");
  Command5 = shell::NamedButton(fr32, "Command5", "More Results");
  chart1 = shell::NamedButton(fr32, "chart1", "Diagram of Usage Factors");
}

void kiravel::BuildMenus() {
  const auto item = [](QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
  };
  const auto separator = [](QMenu* menu, const char* name) {
    QAction* action = menu->addSeparator();
    action->setObjectName(name);
    return action;
  };
  const auto submenu = [](QMenu* menu, const char* name, const QString& caption) {
    QMenu* sub = menu->addMenu(caption);
    sub->setObjectName(name);
    // The submenu and its menu action share one name, so a search by that name can find either.
    sub->menuAction()->setObjectName(name);
    return sub;
  };

  mnufile = menuBar()->addMenu("File");
  mnufile->setObjectName("mnufile");
  mnunew = item(mnufile, "mnunew", "&New");
  mnuopen = item(mnufile, "mnuopen", "&Open");
  mnusave = item(mnufile, "mnusave", "&Save");
  mnusaveas = item(mnufile, "mnusaveas", "Save &As");
  mnuline = separator(mnufile, "mnuline");
  mnuprint1 = submenu(mnufile, "mnuprint1", "Print");
  mnuprbu = item(mnuprint1, "mnuprbu", "Buckling");
  mnupryi = item(mnuprint1, "mnupryi", "Yield");
  mnuprbuyi = item(mnuprint1, "mnuprbuyi", "Buckling/Yield");
  mnuprCapCurve = item(mnuprint1, "mnuprCapCurve", "Capacity Curve");
  // All elements start hidden, the separator too; FileOpenRecent only takes k from 1 to size minus
  // 1, never element 0.
  for (size_t i = 0; i < mnurecentfile.size(); ++i) {
    // Element 0 is the separator line; 1 to 4 carry placeholder captions until filled.
    QAction* entry = i == 0 ? mnufile->addSeparator() : mnufile->addAction(QStringLiteral("mnurecentfile%1").arg(i));
    entry->setObjectName(QStringLiteral("mnurecentfile%1").arg(i));
    entry->setVisible(false);
    mnurecentfile[i] = entry;
  }
  spacer = separator(mnufile, "spacer");
  mnuexit = item(mnufile, "mnuexit", "&Exit");

  BuildStiffenerMenu();

  mnudb = menuBar()->addMenu("Database");
  mnudb->setObjectName("mnudb");
  mnuDatabase = item(mnudb, "mnuDatabase", "&Open Database");

  mnuprint = menuBar()->addMenu("Print");
  mnuprint->setObjectName("mnuprint");
  mnuprintbuckling = item(mnuprint, "mnuprintbuckling", "Buckling");
  mnuprintscantling = item(mnuprint, "mnuprintscantling", "Yield");
  mnuprintbucklingscantling = item(mnuprint, "mnuprintbucklingscantling", "Buckling/Yield");
  mnuCapCurve = submenu(mnuprint, "mnuCapCurve", "Capacity Curve");
  mnuCapCurvePlate = item(mnuCapCurve, "mnuCapCurvePlate", "Plate");
  mnuCapCurveStiff = item(mnuCapCurve, "mnuCapCurveStiff", "Stiffener");
  mnuCapCurvePlateStiff = item(mnuCapCurve, "mnuCapCurvePlateStiff", "Plate/Stiffener");

  mnuhelp = menuBar()->addMenu("Help");
  mnuhelp->setObjectName("mnuhelp");
  mnuhelpcont = item(mnuhelp, "mnuhelpcont", "&Contents");
  mnuhelpsearch = item(mnuhelp, "mnuhelpsearch", "&Search for Help On . . . ");
  mnuTheory = item(mnuhelp, "mnuTheory", "Theory Manual");
  mnuDatabaseDoc = item(mnuhelp, "mnuDatabaseDoc", "Database File");
  line = separator(mnuhelp, "line");
  mnuabout = item(mnuhelp, "mnuabout", "&About Kiravel");
}

void kiravel::BuildStiffenerMenu() {
  mnustiff = menuBar()->addMenu("Stiffener profile");
  mnustiff->setObjectName("mnustiff");
  struct Entry {
    QAction** member;
    const char* name;
    const char* caption;
  };
  const Entry entries[] = {
      {&mnustiffl, "mnustiffl", "&L-table"},           {&mnustifflb, "mnustifflb", "L-built-up"},
      {&mnustifft, "mnustifft", "&T-table"},           {&mnustifftb, "mnustifftb", "T-built-up"},
      {&mnustifff, "mnustifff", "&Flatbar-table"},     {&mnustifffb, "mnustifffb", "Flatbar-built-up"},
      {&mnustiffhp, "mnustiffhp", "&Bulb Flat"},       {&mnustiffrhs, "mnustiffrhs", "&RHS"},
      {&mnustiffusp, "mnustiffusp", "&Trapez-profile"}, {&mnustiffib, "mnustiffib", "I-built-up"},
  };
  // Each item's code is its position in entries: L-table gets 0 and I-built-up 9, so reordering
  // the list changes the codes.
  int16_t typeCode = 0;
  for (const Entry& e : entries) {
    QAction* action = mnustiff->addAction(e.caption);
    action->setObjectName(e.name);
    *e.member = action;
    // typeCode is captured by value, so each action keeps its own code after the loop increments
    // it.
    platform::ConnectCommand(action, this, [this, typeCode] { ChooseStiffenerType(typeCode); });
    ++typeCode;
  }
}

// Must run after the Build methods, since every control listed must already exist. The order is
// chained pair by pair across all 50 widgets.
void kiravel::SetTabOrder() {
  // The input fields in their Tab positions 0 to 29, then the other controls.
  QWidget* const order[] = {
      iproj,     iident,      igm,      iufa,      cbofyp,       cbofys,     ifyp,      ifys,
      ie,        opt_lrfd,    opt_wsd,  Optcontyes, optcontno,   ilkc,       imcf,      imcs,
      ilks,      imsf,        il,       ilg,       it,           is1,        is2,       ilt,
      isigx1,    isigx2,      isigy1,   isigy3,    itau1,        ip1,        Command3,  optsnipedyes,
      optsnipedno, chkStiffness, optkpp_simple, optkpp_clamped, optTrans, optLong, optbuckling,
      optyield,  Option1,     def_chbox, shear_chbox, z_chbox,   chart1,     Command7,  Command6,
      Command4,  Command5,    ListView1};
  // The loop stops one short so order[i + 1] stays inside the array.
  for (size_t i = 0; i + 1 < std::size(order); ++i) {
    QWidget::setTabOrder(order[i], order[i + 1]);
  }
}

// ------------------------------------------------------------------- layout

void kiravel::ApplyFrameLayout() {
  // The outer size in pixels times 15 gives twips, the ratio at 96 dots per inch; PixelRect then
  // turns each rectangle back into pixels.
  const QSize outer = frameGeometry().size();
  const FrameLayout f = LayOutFrames(outer.width() * 15.0, outer.height() * 15.0);
  // The frames are placed before the LayOut methods below, which read these frames' pixel widths
  // and heights.
  fr1->setGeometry(PixelRect(f.fr1));
  pic1->setGeometry(PixelRect(f.pic1));
  fr2->setGeometry(PixelRect(f.fr2));
  fr21->setGeometry(PixelRect(f.fr21));
  fr22->setGeometry(PixelRect(f.fr22));
  fr23->setGeometry(PixelRect(f.fr23));
  fr24->setGeometry(PixelRect(f.fr24));
  fr31->setGeometry(PixelRect(f.fr31));
  fr32->setGeometry(PixelRect(f.fr32));
  pic21->setGeometry(PixelRect(f.pic21));
  fr3->setGeometry(PixelRect(f.fr3));
  ListView1->setGeometry(PixelRect(f.ListView1));

  LayOutGeneralInput(f);
  // Must follow LayOutGeneralInput, which sets sstabcont's size that the pages are measured from.
  LayOutSupportTabs();
  LayOutGeometry();
  LayOutStresses();
  LayOutFixationAndWebStiffener();
  LayOutCheckModes();
}

void kiravel::LayOutGeneralInput(const FrameLayout& f) {
  // Boxes in pic1's user scale.
  const double unitX = pic1->width() / kPic1ScaleWidth;
  const double unitY = pic1->height() / kPic1ScaleHeight;
  // Uses the same upward mapping as inPic1, from pic1's actual pixel size and rounded with lround.
  const auto place = [&](QWidget* w, const ScaleBox& b) {
    w->setGeometry(static_cast<int>(std::lround(b.left * unitX)),
                   static_cast<int>(std::lround((kPic1ScaleHeight - b.top) * unitY)),
                   static_cast<int>(std::lround(kPic1BoxWidth * unitX)),
                   static_cast<int>(std::lround(b.height * unitY)));
  };
  place(captionLabels_[0], kProjCaption);
  place(captionLabels_[1], kIdentCaption);
  iproj->setGeometry(PixelRect(f.iproj));
  iident->setGeometry(PixelRect(f.iident));
  fr11->setGeometry(PixelRect(f.fr11));
  fr12->setGeometry(PixelRect(f.fr12));
  sstabcont->setGeometry(PixelRect(f.sstabcont));

  // "Safety format": the options on the first row, the two factors right-aligned
  // in one column, the explanation button after the usage factor.
  const RowGrid g(fr11);
  const int fieldWidth = 50;
  const int button = g.field + 4;
  // Example: fr11 is 300 pixels wide and the field is 22, so the button is 26 and fieldX = 300 - 6
  // - 26 - 4 - 50 = 214.
  const int fieldX = fr11->width() - 6 - button - 4 - fieldWidth;
  int x = g.Put(opt_lrfd, 0, 8, 0, 8);
  g.Put(opt_wsd, 0, x);
  // text_uf's caption changes with the safety format: its box takes the longer one.
  const int gmWidth = NaturalWidth(text_gm);
  const int ufWidth = std::max(NaturalWidth(text_uf),
                               text_uf->fontMetrics().horizontalAdvance("Basic Usage Factor, n0 =") + 4);
  // Each caption ends 4 pixels before the field column, so both factor fields line up under each
  // other.
  g.Put(text_gm, 0, fieldX - 4 - gmWidth, gmWidth);
  g.Put(igm, 0, fieldX, fieldWidth);
  g.Put(text_uf, 1, fieldX - 4 - ufWidth, ufWidth);
  g.Put(iufa, 1, fieldX, fieldWidth);
  g.Put(cmd_uf, 1, fieldX + fieldWidth + 4, button);

  // "Material": E on the first row, then the two lists with their strengths.
  const RowGrid m(fr12);
  QLabel* eCaption = captionLabels_[2];
  QLabel* eUnit = captionLabels_[3];
  QLabel* plate = captionLabels_[4];
  QLabel* fypCaption = captionLabels_[5];
  QLabel* fypUnit = captionLabels_[6];
  QLabel* stiffener = captionLabels_[7];
  QLabel* fysCaption = captionLabels_[8];
  QLabel* fysUnit = captionLabels_[9];
  // The three unit captions all read "MPa", so eUnit's width serves all of them.
  const int unitWidth = WidestOf({eUnit});
  const int valueWidth = 60;
  // Example: fr12 is 320 wide and the unit 30, so valueX = 320 - 6 - 30 - 2 - 60 = 222.
  const int valueX = fr12->width() - 6 - unitWidth - 2 - valueWidth;
  const int symbolWidth = WidestOf({fypCaption, fysCaption});
  const int listCaptionWidth = WidestOf({plate, stiffener});
  const int listX = 6 + listCaptionWidth;
  // The lists take what is left between their captions and the symbol column: with listX 66 and
  // symbols 30 wide, 222 - 2 - 30 - 4 - 66 = 120.
  const int listWidth = valueX - 2 - symbolWidth - 4 - listX;
  // The E caption spans from 6 to just before the field; its right alignment puts the text next to
  // the field.
  m.Put(eCaption, 0, 6, valueX - 2 - 6);
  m.Put(ie, 0, valueX, valueWidth);
  m.Put(eUnit, 0, valueX + valueWidth + 2);
  m.Put(plate, 1, 6, listCaptionWidth);
  m.Put(cbofyp, 1, listX, listWidth);
  m.Put(fypCaption, 1, valueX - 2 - symbolWidth, symbolWidth);
  m.Put(ifyp, 1, valueX, valueWidth);
  m.Put(fypUnit, 1, valueX + valueWidth + 2);
  m.Put(stiffener, 2, 6, listCaptionWidth);
  m.Put(cbofys, 2, listX, listWidth);
  m.Put(fysCaption, 2, valueX - 2 - symbolWidth, symbolWidth);
  m.Put(ifys, 2, valueX, valueWidth);
  m.Put(fysUnit, 2, valueX + valueWidth + 2);
}

void kiravel::LayOutSupportTabs() {
  // The pages are sized by the tab control when it is shown: its width less
  // the border, and what remains below the tab bar.
  const int pageWidth = sstabcont->width() - 4;
  const int pageHeight = sstabcont->height() - sstabcont->tabBar()->sizeHint().height() - 4;

  // The choice between recommended and typed values: a wrapped question with
  // the two options and the explanation button beside it.
  const auto layOutChoice = [&](QGroupBox* frame, QRadioButton* yes, QRadioButton* no, QPushButton* info) {
    // The page frames have no title, so rows start at y 4 with the closer pitch.
    const RowGrid g(frame, false);
    QLabel* question = frame->findChild<QLabel*>();
    const int button = g.field + 4;
    const int optionsWidth = NaturalWidth(yes) + 6 + NaturalWidth(no) + 6 + button;
    // Example: pageWidth 400, options 40 and 35 wide, field 21 (button 25) give an options width
    // of 112 and a question width of 400 - 4 - 6 - 112 - 8 = 270.
    const int questionWidth = pageWidth - 4 - 6 - optionsWidth - 8;
    // The 1000-pixel height only leaves room to measure the wrapped text's height.
    const int questionHeight =
        question->fontMetrics()
            .boundingRect(QRect(0, 0, questionWidth, 1000), Qt::TextWordWrap, question->text())
            .height();
    const int height = std::max(questionHeight, g.field) + 8;
    frame->setGeometry(2, 2, pageWidth - 4, height);
    question->setGeometry(6, 4, questionWidth, height - 8);
    // The options and the button are centred vertically on the question's height.
    const int y = (height - g.field) / 2;
    int x = 6 + questionWidth + 8;
    for (QWidget* w : {static_cast<QWidget*>(yes), static_cast<QWidget*>(no)}) {
      w->setGeometry(x, y, NaturalWidth(w), g.field);
      x += NaturalWidth(w) + 6;
    }
    info->setGeometry(x, y, button, g.field);
    // The frame sits at y 2, so height + 2 is its bottom edge and the values frame starts right
    // under it.
    return height + 2;
  };
  // Rows of a values frame: caption, symbol, field, unit, with the rule and
  // the rows of recommended values under them.
  const auto layOutValues = [&](QGroupBox* frame, int top,
                                std::initializer_list<std::initializer_list<QWidget*>> rows,
                                std::initializer_list<std::initializer_list<QWidget*>> recommended) {
    const RowGrid g(frame, false);
    // Example: untitled rows of field 22 and pitch 23 with three rows put the rule at 4 + 69 + 2 =
    // 75, the recommended row at 80, and two such rows give a height of 80 + 46 + 3 = 129.
    const int ruleY = g.y(static_cast<int>(rows.size())) + 2;
    const int recommendedY = ruleY + 5;
    const int height = recommendedY + static_cast<int>(recommended.size()) * g.pitch + 3;
    // The height is cut to what remains of the page below top.
    frame->setGeometry(2, top, pageWidth - 4, std::min(pageHeight - top, height));
    // Only labels set a column's width; every label in a column gets the widest label of that
    // column.
    std::vector<int> widths(4, 0);
    for (const auto& row : rows) {
      int column = 0;
      for (QWidget* w : row) {
        if (qobject_cast<QLabel*>(w) != nullptr) widths[static_cast<size_t>(column)] =
            std::max(widths[static_cast<size_t>(column)], NaturalWidth(w));
        ++column;
      }
    }
    const int fieldWidth = 60;
    int r = 0;
    for (const auto& row : rows) {
      int x = 6;
      int column = 0;
      for (QWidget* w : row) {
        const bool field = qobject_cast<QLineEdit*>(w) != nullptr;
        const bool label = qobject_cast<QLabel*>(w) != nullptr;
        // A widget that is neither field nor label, such as chkStiffness, gets 0 and so its
        // natural width.
        const int width = field ? fieldWidth : label ? widths[static_cast<size_t>(column)] : 0;
        x = g.Put(w, r, x, width, 2);
        ++column;
      }
      ++r;
    }
    QFrame* rule = frame->findChild<QFrame*>(frame->objectName() + "Rule");
    rule->setGeometry(6, ruleY, frame->width() - 12, 4);
    int y = recommendedY;
    for (const auto& row : recommended) {
      // olk gets its text (the recommended length, "3000 mm") only when a
      // report is printed: it takes the room the fixed texts leave.
      // The captions end in "= " where olk follows; other texts stand apart.
      const std::vector<QWidget*> items(row);
      const auto gapAfter = [&](size_t k) {
        // 12 pixels separate two fixed texts; the gap is 2 before olk and after the last item.
        return k + 1 < items.size() && items[k + 1] != olk ? 12 : 2;
      };
      int fixed = 0;
      for (size_t k = 0; k < items.size(); ++k) fixed += (items[k] == olk ? 0 : NaturalWidth(items[k])) + gapAfter(k);
      int x = 6;
      for (size_t k = 0; k < items.size(); ++k) {
        // Example: frame 392 wide and one 150-pixel caption before olk make fixed 154, so olk gets
        // 392 - 12 - 154 = 226.
        const int wide = items[k] == olk ? frame->width() - 6 - 6 - fixed : NaturalWidth(items[k]);
        items[k]->setGeometry(x, y, wide, g.field);
        x += wide + gapAfter(k);
      }
      y += g.pitch;
    }
  };

  const auto caption = [](QWidget* frame, const char* text) {
    for (QLabel* label : frame->findChildren<QLabel*>()) {
      if (label->text() == text) return static_cast<QWidget*>(label);
    }
    // A text with no matching label gives nullptr, which is then handed on as that slot's widget.
    return static_cast<QWidget*>(nullptr);
  };
  const auto byText = [&](QWidget* frame, std::initializer_list<const char*> texts) {
    std::vector<QWidget*> found;
    for (const char* text : texts) found.push_back(caption(frame, text));
    return found;
  };

  int top = layOutChoice(Frame3, Optcontyes, optcontno, Command2);
  {
    const auto c = byText(fr1c, {"Buckling length: ", "Lk =", "mm =", "Moment factor - Support: ", "km1 =",
                                 "Field: ", "km2 =", "Recommended values: Lk = ", "km1 = 12  km2 =24"});
    layOutValues(fr1c, top, {{c[0], c[1], ilkc, c[2]}, {c[3], c[4], imcs}, {c[5], c[6], imcf}},
                 {{c[7], olk}, {c[8]}});
    const RowGrid g(fr1c, false);
    // glasses5 goes at the right edge of row 2, the km2 row, once layOutValues has set fr1c's
    // width.
    glasses5->setGeometry(fr1c->width() - 6 - (g.field + 4), g.y(2), g.field + 4, g.field);
  }
  top = layOutChoice(Frame4, optsnipedyes, optsnipedno, Command1);
  {
    const auto c = byText(fr1s, {"Buckling length: ", "Lk =", "mm =", "Moment factor - Field moment: ",
                                 "km2 =", "Recommended values:  Lk = L", "km2 = 8"});
    // chkStiffness takes the third row by itself, at its natural width.
    layOutValues(fr1s, top, {{c[0], c[1], ilks, c[2]}, {c[3], c[4], imsf}, {chkStiffness}},
                 {{c[5], c[6]}});
  }
}

void kiravel::LayOutGeometry() {
  // The profile on two rows, then one column of fields: il, ilg, it, is1, is2, ilt.
  const RowGrid g(fr21);
  const int button = g.field + 4;
  const int right = fr21->width() - 6;
  g.Put(prof, 0, 6);
  g.Put(cmdpic, 0, right - button, button);
  g.Put(picfig, 0, right - 2 * button - 4, button);
  // The profile text takes row 1 up to the right margin; the field rows start at row 2.
  g.Put(stiffprof, 1, 6, right - 6);

  const auto caption = [&](const char* text) {
    for (QLabel* label : fr21->findChildren<QLabel*>()) {
      if (label->text() == text) return label;
    }
    return static_cast<QLabel*>(nullptr);
  };
  struct Row {
    QLabel* name;
    QLabel* symbol;
    QLineEdit* field;
  };
  // The s2 row has no name caption: it shares "Stiff spacing: " with the s1 row above.
  const Row rows[] = {{caption("Stiffener span: "), Label11, il},
                      {caption("Length of girder:"), caption("Lg ="), ilg},
                      {caption("Plate thickness:"), caption("t ="), it},
                      {caption("Stiff spacing: "), caption("s1 ="), is1},
                      {nullptr, caption("s2 ="), is2},
                      {caption("Lat tors buckl length:"), caption("Lt ="), ilt}};
  int nameWidth = 0;
  int symbolWidth = 0;
  for (const Row& r : rows) {
    if (r.name != nullptr) nameWidth = std::max(nameWidth, NaturalWidth(r.name));
    symbolWidth = std::max(symbolWidth, NaturalWidth(r.symbol));
  }
  const int fieldX = 6 + nameWidth + 2 + symbolWidth + 2;
  int row = 2;
  for (const Row& r : rows) {
    if (r.name != nullptr) g.Put(r.name, row, 6, nameWidth);
    g.Put(r.symbol, row, 6 + nameWidth + 2, symbolWidth);
    // Every field stretches from the shared column to the frame's right margin.
    g.Put(r.field, row, fieldX, right - fieldX);
    ++row;
  }
}

void kiravel::LayOutStresses() {
  // Three rows of two: (SigxA, SigxB), (SigyA, SigyC), (Tau, psd); "+/-" after
  // psd and the explanation button after SigxB.
  const RowGrid g(fr22);
  const auto caption = [&](const char* text) {
    for (QLabel* label : fr22->findChildren<QLabel*>()) {
      if (label->text() == text) return label;
    }
    return static_cast<QLabel*>(nullptr);
  };
  QLabel* left[] = {caption("SigxA="), caption("SigyA="), caption("Tau =")};
  QLabel* rightCaptions[] = {caption("SigxB="), caption("SigyC ="), caption("psd =")};
  QLineEdit* leftFields[] = {isigx1, isigy1, itau1};
  QLineEdit* rightFields[] = {isigx2, isigy3, ip1};
  // The frame is narrow: captions at their text width, small gaps, and the
  // fields share what remains (a stress such as -100.0 must show whole).
  const auto textWidth = [](const QLabel* label) {
    return label->fontMetrics().horizontalAdvance(label->text()) + 1;
  };
  const int leftWidth = std::max({textWidth(left[0]), textWidth(left[1]), textWidth(left[2])});
  const int rightWidth =
      std::max({textWidth(rightCaptions[0]), textWidth(rightCaptions[1]), textWidth(rightCaptions[2])});
  const int button = g.field + 6;
  const int margin = 4;
  // Example: fr22 is 300 wide, both caption columns 40 and the field 22 (button 28), so available
  // = 300 - 4 - 40 - 1 - 4 - 40 - 1 - 2 - 28 - 4 = 176 and each field gets 88.
  const int available = fr22->width() - margin - leftWidth - 1 - 4 - rightWidth - 1 - 2 - button - margin;
  // Integer halving drops an odd pixel, which then lies at the right margin.
  const int fieldWidth = available / 2;
  for (int r = 0; r < 3; ++r) {
    int x = g.Put(left[r], r, margin, leftWidth, 1);
    x = g.Put(leftFields[r], r, x, fieldWidth, 4);
    x = g.Put(rightCaptions[r], r, x, rightWidth, 1);
    x = g.Put(rightFields[r], r, x, fieldWidth, 2);
    // Only rows 0 and 2 carry a button after the right field; row 1 ends with SigyC's field.
    if (r == 0) g.Put(glasses2, r, x, button);
    if (r == 2) g.Put(Command3, r, x, button);
  }
}

void kiravel::LayOutFixationAndWebStiffener() {
  const RowGrid fixation(fr23);
  fixation.Put(optkpp_simple, 0, 4);
  fixation.Put(optkpp_clamped, 1, 4);
  const RowGrid web(fr24);
  // optLong follows optTrans after a 12-pixel gap on the same row.
  const int x = web.Put(optTrans, 0, 8, 0, 12);
  web.Put(optLong, 0, x);
}

void kiravel::LayOutCheckModes() {
  // The check modes, the check boxes, then the buttons on two rows.
  const RowGrid g(fr32);
  int x = g.Put(optbuckling, 0, 6, 0, 10);
  x = g.Put(optyield, 0, x, 0, 10);
  g.Put(Option1, 0, x);
  x = g.Put(def_chbox, 1, 6, 0, 14);
  g.Put(z_chbox, 1, x);
  g.Put(shear_chbox, 2, 6);
  const int buttonHeight = g.field + 4;
  const auto putButtons = [&](int y, std::initializer_list<QPushButton*> buttons) {
    int bx = 6;
    for (QPushButton* b : buttons) {
      const int wide = NaturalWidth(b);
      b->setGeometry(bx, y, wide, buttonHeight);
      bx += wide + 4;
    }
  };
  // Rows 0 to 2 hold options and check boxes, so the buttons start 4 pixels below row 3's
  // position; the second row of buttons lies one button height plus 4 lower.
  putButtons(g.y(3) + 4, {Command7, Command6, Command4});
  putButtons(g.y(3) + 4 + buttonHeight + 4, {Command5, chart1});
}

}  // namespace kiravel
