// Building the girder main window's controls and menus, and laying out its
// frames from the window's size at start-up (sizes of the form in twips, the
// marked ones recomputed from the width W: m = 0.01 W).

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
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/qt/picture_box.h"
#include "platform/qt/window_kit.h"
#include "shell/qt/check_window.h"
#include "shell/qt/held_cell_controls.h"
#include "shell/qt/named_controls.h"
#include "solvane/app/girder_main_window.h"

namespace solvane {
namespace {

int Px(double twips) { return platform::TwipsToPixels(twips); }

// Heights of the form's frames, in twips.
constexpr double kFr1Height = 7125;
constexpr double kFr11Width = 5460;
// The error frame and the option frame below it, in the geometry frame.
constexpr double kErrorTop = 5265;
constexpr double kErrorWidth = 3345;
constexpr double kFr23Top = 6030;

constexpr int kRow = 19;  // height of a text box or list row, pixels

// Makes a named text box with right-aligned text; the project name and identification fields are
// switched back to left alignment after this call.
QLineEdit* Field(QWidget* parent, const char* name) {
  QLineEdit* field = shell::NamedTextBox(parent, name);
  field->setAlignment(Qt::AlignRight);
  return field;
}

using shell::PictureButton;

// Top of the option frame in pixels, 4 pixels above the form's twips position, before any growth
// from a long error text is added.
int Fr23Top() { return Px(kFr23Top) - 4; }

// The error frame's height while its text leaves it so: down to a pixel
// above the option frame.
int ErrorFrameBaseHeight() { return Fr23Top() - 1 - Px(kErrorTop); }

// Where the error frame of this size holds its text: below its caption,
// inside its border.
QRect ErrorTextRect(const QGroupBox* frame, const QSize& size) {
  // The style option describes a frame of the given size rather than the frame's current geometry,
  // so ErrorFrameHeight can measure the text area for a size the frame has not been given yet.
  QStyleOptionGroupBox option;
  option.initFrom(frame);
  option.rect = QRect(QPoint(0, 0), size);
  option.text = frame->title();
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  const QRect inside =
      frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, frame);
  // Keeps the label 4 pixels in from each side of the contents area and 1 pixel above its bottom.
  return inside.adjusted(4, 0, -4, -1);
}

// Every control is placed with this; the height defaults to one row (kRow), so only frames,
// buttons and lists pass a height.
void Put(QWidget* w, int x, int y, int width, int height = kRow) { w->setGeometry(x, y, width, height); }

// The frames fr1c and fr1s fill their tab pages; the info buttons stand
// beside the Yes/No choice above them.
int TabFrameWidth() { return Px(kFr11Width) - 12; }

// The line of recommended values below the rule: the caption from the left,
// the moment factors against the frame's right edge, and between them the
// recommended length where the tab shows one.
void PlaceRecommendedValues(QLabel* caption, QLabel* length, QLabel* factors) {
  // The factors caption was sized to its text by Caption at x 0; it is now right-aligned 8 pixels
  // inside the tab frame, keeping its y.
  const int right = TabFrameWidth() - 8;
  factors->move(right - factors->width(), factors->y());
  // The sniped tab passes no length label, so only the factors are moved.
  if (length != nullptr) {
    const int x = caption->x() + caption->width();
    // The length label fills the gap from the caption's end to 8 pixels before the factors. For
    // example, a right edge of 344 and factors 100 wide put the factors at x 244; a caption at x
    // 6, 150 wide, ends at 156, so the length label is 244 - 8 - 156 = 80 wide.
    length->setGeometry(x, caption->y(), factors->x() - 8 - x, caption->height());
  }
}

}  // namespace

// adjustSize gives the label its text width, which a positive width argument replaces. Drawing it
// 2 pixels lower and 2 pixels shorter than a row lines its text up with a field at the same y.
// Each caption goes into popupControls_, so it later carries the profile menu.
QLabel* GirderMainWindow::Caption(QWidget* parent, const QString& text, int x, int y, int width) {
  auto* label = new QLabel(text, parent);
  label->adjustSize();
  label->setGeometry(x, y + 2, width > 0 ? width : label->width(), kRow - 2);
  popupControls_.push_back(label);
  return label;
}

void GirderMainWindow::BuildControls() {
  auto* central = new QWidget(this);
  central->setObjectName("central");
  setCentralWidget(central);
  // This hidden text box is what LoadStep hands to the decimal-separator probe; LayOut hides it
  // again at the end of every layout.
  inptest = Field(central, "inptest");
  BuildGeneralInput(central);
  BuildGeometryAndStresses(central);
  fr3 = shell::NamedFrame(central, "fr3", "Result");
  ListView1 = new QTreeWidget(fr3);
  ListView1->setObjectName("ListView1");
  // Only the three top-level frames get blue captions; the inner frames keep the default colour.
  for (QGroupBox* blue : {fr1, fr2, fr3}) platform::SetFrameCaptionColour(blue, Qt::blue);
}

void GirderMainWindow::BuildGeneralInput(QWidget* central) {
  fr1 = shell::NamedFrame(central, "fr1", "General Input");
  Caption(fr1, "Project name:", 9, 18);
  iproj = Field(fr1, "iproj");
  iproj->setAlignment(Qt::AlignLeft);
  Caption(fr1, "Identification:", 9, 42);
  iident = Field(fr1, "iident");
  iident->setAlignment(Qt::AlignLeft);

  fr11 = shell::NamedFrame(fr1, "fr11", "Safety format");
  // The helper returns seven controls as a tuple, unpacked into the members in this order.
  std::tie(opt_lrfd, opt_wsd, text_gm, igm, text_uf, iufa, cmd_uf) = shell::AddSafetyFormatControls(fr11);
  for (QLineEdit* factor : {igm, iufa}) factor->setAlignment(Qt::AlignRight);

  fr12 = shell::NamedFrame(fr1, "fr12", "Material (MPa)");
  Caption(fr12, "Plate:", 9, 18);
  cbofyp = new QComboBox(fr12);
  cbofyp->setObjectName("cbofyp");
  Caption(fr12, "fyp:", 250, 18);
  ifyp = Field(fr12, "ifyp");
  Caption(fr12, "Girder:", 9, 41);
  cbofys = new QComboBox(fr12);
  cbofys->setObjectName("cbofys");
  Caption(fr12, "fyg:", 250, 41);
  ifys = Field(fr12, "ifys");
  Caption(fr12, "Youngs modulus E:", 9, 64);
  ie = Field(fr12, "ie");

  // The tab widget is a child of fr1, so fr1 must exist before this call.
  BuildSupportTabs();

  fr13 = shell::NamedFrame(fr1, "fr13", "Effective width of plate (ref ch 8.4 in DNV-RP-C201)");
  fr13->setToolTip("Ref ch 6.6.5.4 in NORSOK N - 004");
  Caption(fr13, "Stiffened plate effective against Sigy-stress:", 9, 16);
  owidthyes = shell::NamedOption(fr13, "owidthyes", "Yes (Method 1)");
  owidthno = shell::NamedOption(fr13, "owidthno", "No (Method 2)");
  glasses3 = PictureButton(fr13, "glasses3", QStyle::SP_FileDialogContentsView);
}

void GirderMainWindow::BuildSupportTabs() {
  sstabcont = new QTabWidget(fr1);
  sstabcont->setObjectName("sstabcont");
  auto* continuous = new QWidget;
  auto* sniped = new QWidget;
  sstabcont->addTab(continuous, "Continuous girder");
  sstabcont->addTab(sniped, "Sniped girder");
  // Index of a third tab that stands for "no choice made". RefreshGirderMainForm shows it when the
  // batch row holds the support column, and SupportTabChanged returns early on it, so it never
  // sets the support condition.
  noSupportTab_ = shell::AddNoChoiceTab(sstabcont);

  // Wrapping within 250 by 32 pixels puts the question on two lines beside the Yes/No options,
  // which LayOut places at x 262.
  auto* askCont = new QLabel("Use recommended values for moment factor and buckling length:", continuous);
  askCont->setGeometry(6, 4, 250, 32);
  askCont->setWordWrap(true);
  popupControls_.push_back(askCont);
  Optcontyes = shell::NamedOption(continuous, "Optcontyes", "Yes");
  optcontno = shell::NamedOption(continuous, "optcontno", "No");
  fr1c = shell::NamedFrame(continuous, "fr1c", "");
  Caption(fr1c, "Buckling length: ", 6, 8);
  Caption(fr1c, "Lk =", 160, 8);
  ilkc = Field(fr1c, "ilkc");
  Caption(fr1c, "mm =", 260, 8);
  Caption(fr1c, "Moment factor - Support:", 6, 30);
  Caption(fr1c, "km1 =", 160, 30);
  imcs = Field(fr1c, "imcs");
  Caption(fr1c, "- Field: ", 6, 52);
  Caption(fr1c, "km2 =", 160, 52);
  imcf = Field(fr1c, "imcf");
  auto* ruleC = new QFrame(fr1c);
  ruleC->setFrameShape(QFrame::HLine);
  ruleC->setGeometry(6, 76, TabFrameWidth() - 12, 3);
  QLabel* recommendedC = Caption(fr1c, "Recommended values: Lk = ", 6, 82);
  olk = new QLabel(fr1c);
  olk->setObjectName("olk");
  // The factors caption is created at x 0 and only gets its position from PlaceRecommendedValues;
  // olk sits between it and the "Lk =" caption.
  PlaceRecommendedValues(recommendedC, olk, Caption(fr1c, "km1 = 12  km2 = 24", 0, 82));
  glasses5 = PictureButton(continuous, "glasses5", QStyle::SP_FileDialogContentsView);

  auto* askSniped = new QLabel("Use recommended values for momentfactor and buckling length:", sniped);
  askSniped->setGeometry(6, 4, 250, 32);
  askSniped->setWordWrap(true);
  popupControls_.push_back(askSniped);
  optsnipedyes = shell::NamedOption(sniped, "optsnipedyes", "Yes");
  optsnipedno = shell::NamedOption(sniped, "optsnipedno", "No");
  fr1s = shell::NamedFrame(sniped, "fr1s", "");
  Caption(fr1s, "Buckling length: ", 6, 8);
  Caption(fr1s, "Lk =", 160, 8);
  ilks = Field(fr1s, "ilks");
  Caption(fr1s, "mm =", 260, 8);
  Caption(fr1s, "Moment factor - Field moment: ", 6, 30);
  Caption(fr1s, "km2 =", 160, 52);
  imsf = Field(fr1s, "imsf");
  auto* ruleS = new QFrame(fr1s);
  ruleS->setFrameShape(QFrame::HLine);
  ruleS->setGeometry(6, 76, TabFrameWidth() - 12, 3);
  PlaceRecommendedValues(Caption(fr1s, "Recommended values:  Lk = Lg", 6, 82), nullptr,
                         Caption(fr1s, "km2 = 8", 0, 82));
  glasses6 = PictureButton(sniped, "glasses6", QStyle::SP_FileDialogContentsView);
}

void GirderMainWindow::BuildGeometryAndStresses(QWidget* central) {
  // "&&" shows one ampersand.
  fr2 = shell::NamedFrame(central, "fr2", "Geometry && Stresses/Local forces");

  fr21 = shell::NamedFrame(fr2, "fr21", "Geometry (mm)");
  // Each row names the member that receives its field through a pointer to it, so all seven
  // geometry members are set once the loop ends.
  const struct {
    const char* text;
    const char* symbol;
    QLineEdit** field;
    const char* name;
  } geometry[] = {
      {"Girder spacing: ", "L1 =", &il1, "il1"},     {"", "L2 =", &il2, "il2"},
      {"Girder span:", "Lg =", &ilg, "ilg"},         {"Length of panel:", "Lp =", &ilpp, "ilpp"},
      {"Dist betw lat support:", "Lt =", &ilt, "ilt"}, {"Stiffener spacing:", "s =", &is1, "is1"},
      {"Plate thickness:", "t =", &it, "it"},
  };
  int y = 18;
  for (const auto& row : geometry) {
    // A row with no text gets only the symbol caption; L2 shares the "Girder spacing" caption of
    // the row above.
    if (*row.text != '\0') Caption(fr21, row.text, 6, y);
    Caption(fr21, row.symbol, 122, y);
    *row.field = Field(fr21, row.name);
    Put(*row.field, 150, y, 50);
    // Row k sits at y = 18 + 25k. This is why glasses4, at 18 + 4 * 25 = 118, stands beside the Lt
    // field, the fifth row.
    y += 25;
  }
  glasses4 = PictureButton(fr21, "glasses4", QStyle::SP_FileDialogContentsView);
  Put(glasses4, 202, 18 + 4 * 25, 18);

  fr22 = shell::NamedFrame(fr2, "fr22", "Stress  (MPa)");
  const struct {
    const char* symbol;
    QLineEdit** field;
    const char* name;
  } stresses[] = {{"Sigx1=", &isigx1, "isigx1"}, {"Sigx3=", &isigx3, "isigx3"}, {"Sigy=", &isigy1, "isigy1"},
                  {"Tau =", &itau1, "itau1"},     {"psd =", &ip1, "ip1"}};
  // Stress rows are 23 pixels apart. glasses2 at 18 + 2 * 23 = 64 stands beside Sigy, and the +/-
  // button at 18 + 4 * 23 = 110 stands beside psd, whose sign it flips.
  y = 18;
  for (const auto& row : stresses) {
    Caption(fr22, row.symbol, 60, y);
    *row.field = Field(fr22, row.name);
    Put(*row.field, 110, y, 64);
    y += 23;
  }
  ip1->setToolTip("(Positive on plate side)");
  glasses2 = PictureButton(fr22, "glasses2", QStyle::SP_FileDialogContentsView);
  Put(glasses2, 178, 18 + 2 * 23, 20);
  Command3 = shell::NamedButton(fr22, "Command3", "+/-");
  Put(Command3, 178, 18 + 4 * 23, 32);

  // The frame's caption and its label red.
  fr_err = shell::NamedFrame(fr2, "fr_err", "Error");
  QPalette red = fr_err->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  fr_err->setPalette(red);
  // The label is created after the red palette is set on its frame and takes that palette from its
  // parent.
  lab_err = new QLabel(fr_err);
  lab_err->setObjectName("lab_err");
  // Word wrap lets heightForWidth report how tall the text gets at a given width, which
  // ErrorFrameHeight relies on.
  lab_err->setWordWrap(true);

  fr31 = shell::NamedFrame(fr2, "fr31", "Stiffened plate");
  pic21 = new platform::PictureBox(fr31);
  pic21->setObjectName("pic21");
  // The sketch starts with no border; the window's projectLeft callback gives it a fixed single
  // border once the project name is stored.
  pic21->SetBorder(platform::PictureBox::Border::None);
  Line3 = new QFrame(fr31);
  Line3->setObjectName("Line3");
  Line3->setFrameShape(QFrame::HLine);
  Caption(fr31, "Girder profile:", 8, 282);
  Caption(fr31, "Stiffener profile:", 8, 306);
  girderprof = new QLabel(fr31);
  girderprof->setObjectName("girderprof");
  cmdpic_gird = PictureButton(fr31, "cmdpic_gird", QStyle::SP_FileDialogDetailedView);
  stiffenerprof = new QLabel(fr31);
  stiffenerprof->setObjectName("stiffenerprof");
  cmdpic_stiff = PictureButton(fr31, "cmdpic_stiff", QStyle::SP_FileDialogDetailedView);
  stiff_chbox = shell::NamedCheckBox(fr31, "stiff_chbox", "Stiffener continuos through girder (Eq 8.4)");
  stiff_chbox->setToolTip(" (See also DNV-OS-C101, Sec5 G501)  ");

  fr23 = shell::NamedFrame(fr2, "fr23", "Buckling/Section Scantling");
  std::tie(optbuckling, optyield, Option1) = shell::AddCheckModeOptions(fr23);
  shear_chbox = shell::NamedCheckBox(fr23, "shear_chbox", "Consider Vsd/Vrd > 0.5");
  z_chbox = shell::AddZstarBox(fr23);
  yield_chbox = shell::NamedCheckBox(fr23, "yield_chbox", "Only point 2:");
  chart1 = shell::NamedButton(fr23, "chart1", "Diagram of Usage Factors");
  CmdResult = shell::NamedButton(fr23, "CmdResult", "More Results");
  bracket_pic = PictureButton(fr23, "bracket_pic", QStyle::SP_FileDialogListView);
  bracket_pic->setToolTip("Bracket guideline");
}

void GirderMainWindow::BuildMenus() {
  QMenuBar* bar = menuBar();
  mnufile = bar->addMenu("&File");
  mnunew = mnufile->addAction("&New");
  mnuopen = mnufile->addAction("&Open");
  mnusave = mnufile->addAction("&Save");
  mnusaveas = mnufile->addAction("Save &As");
  // Slot 0 holds the separator before the recent files. Slots 1 onward are empty hidden actions
  // that LoadRecentFilesMenu fills, and ConnectHandlers connects only slots 1 onward.
  mnurecentfile[0] = mnufile->addSeparator();
  for (size_t k = 1; k < mnurecentfile.size(); ++k) {
    mnurecentfile[k] = mnufile->addAction(QString());
    mnurecentfile[k]->setVisible(false);
  }
  mnurecentfile[0]->setVisible(false);
  mnufile->addSeparator();
  mnuexit = mnufile->addAction("&Exit");

  mnuprofile = bar->addMenu("&Profile");
  mnugirder = mnuprofile->addMenu("Girder Profile");
  // Both profile menus take their labels from this one list. Entry k's index becomes the type code
  // passed to ChooseGirderType or ChooseStiffenerType.
  const char* types[] = {"&L-table", "L-built-up", "&T-table", "T-built-up", "&Flatbar-table",
                         "Flatbar-built-up", "&Bulb Flat", "&RHS", "&Trapez-profile", "I-built-up"};
  for (size_t k = 0; k < mnugirdertype.size(); ++k) mnugirdertype[k] = mnugirder->addAction(types[k]);
  mnustiffener = mnuprofile->addMenu("&Stiffener profile");
  for (size_t k = 0; k < mnustiffenertype.size(); ++k) mnustiffenertype[k] = mnustiffener->addAction(types[k]);

  mnudb = bar->addMenu("&Database");
  mnuDatabase = mnudb->addAction("&Open Database");

  mnuprint = bar->addMenu("&Print");
  mnuprintbuckling = mnuprint->addAction("Buckling");
  mnuprintyield = mnuprint->addAction("Yield");
  mnuprintbucklingyield = mnuprint->addAction("Buckling/Yield");

  mnuhelp = bar->addMenu("&Help");
  mnuhelpcont = mnuhelp->addAction("&Contents");
  mnuhelpsearch = mnuhelp->addAction("&Search for Help On . . . ");
  mnuTheory = mnuhelp->addAction("Theory Manual");
  mnuDatabaseDoc = mnuhelp->addAction("Database File");
  mnuhelp->addSeparator();
  mnuabout = mnuhelp->addAction("&About Solvane");
}

// The load step's layout: m = 0.01 W; the frames of the left column are as
// wide as the safety-format frame, the right frame takes what is left.
void GirderMainWindow::LayOut() {
  // The client size in pixels times 15 is used as twips. m is 0.01 W rounded through single
  // precision: a width of 800 pixels gives W = 12000 and m = 120.
  const double W = width() * 15.0;
  const double H = height() * 15.0;
  const auto m = static_cast<double>(static_cast<float>(0.01 * W));
  // An error text that needs more room than the error frame has makes the
  // input frames taller and moves the option frame and the result frame down.
  const int grow = ErrorFrameHeight() - ErrorFrameBaseHeight();

  // The left column's width, 2m + 5460 twips: 5700 when m is 120.
  const double fr1Width = 2 * m + kFr11Width;
  Put(fr1, Px(m), 0, Px(fr1Width), Px(kFr1Height) + grow);
  // The name fields run from x 100 to the right edge of the safety-format frame, which starts 135
  // twips in.
  Put(iproj, 100, 18, Px(kFr11Width) - 100 + Px(135));
  Put(iident, 100, 42, Px(kFr11Width) - 100 + Px(135));
  Put(fr11, Px(135), Px(1305) - 14, Px(kFr11Width), Px(870) + 10);
  Put(opt_lrfd, 8, 16, 60);
  Put(opt_wsd, 8, 38, 60);
  Put(text_gm, 80, 16, 165);
  Put(igm, 250, 16, 56);
  Put(text_uf, 80, 38, 165);
  Put(iufa, 250, 38, 56);
  Put(cmd_uf, 312, 38, 22);

  Put(fr12, Px(135), Px(2160) - 4, Px(kFr11Width), Px(1320) + 4);
  Put(cbofyp, 60, 18, 180);
  Put(ifyp, 280, 18, 56);
  Put(cbofys, 60, 41, 180);
  Put(ifys, 280, 41, 56);
  Put(ie, 130, 64, 70);

  Put(sstabcont, Px(135), Px(3465), Px(kFr11Width), Px(2670));
  // Each pass places the matching controls of one tab page. The casts give both branches of each
  // conditional a common pointer type.
  for (QWidget* page : {sstabcont->widget(0), sstabcont->widget(1)}) {
    const bool cont = page == sstabcont->widget(0);
    Put(cont ? static_cast<QWidget*>(Optcontyes) : optsnipedyes, 262, 4, 50);
    Put(cont ? static_cast<QWidget*>(optcontno) : optsnipedno, 262, 22, 50);
    Put(cont ? static_cast<QWidget*>(fr1c) : fr1s, 4, 40, TabFrameWidth(), 106);
    Put(cont ? static_cast<QWidget*>(glasses5) : glasses6, Px(kFr11Width) - 36, 8, 22);
  }
  Put(ilkc, 196, 8, 56);
  Put(imcs, 196, 30, 56);
  Put(imcf, 196, 52, 56);
  Put(ilks, 196, 8, 56);
  Put(imsf, 196, 52, 56);

  Put(fr13, Px(180), Px(6165) + 4, Px(kFr11Width), Px(870) - 4);
  Put(owidthyes, 10, 34, 120);
  Put(owidthno, 150, 34, 120);
  Put(glasses3, Px(kFr11Width) - 32, 32, 22);

  // The rest of the width after the left column and four margins: 12000 - 5700 - 480 = 5820 twips.
  // fr2 starts at 1.05 times the left column's width.
  const double fr2Width = W - fr1Width - 4 * m;
  Put(fr2, Px(1.05 * fr1Width), 0, Px(fr2Width), Px(kFr1Height) + grow);
  Put(fr21, Px(90), Px(1.5 * m), Px(3345), Px(2970) + 6);
  Put(fr22, Px(90), Px(3195) + 6, Px(3345), Px(2085) - 6);
  Put(fr_err, Px(90), Px(kErrorTop), Px(kErrorWidth), ErrorFrameBaseHeight() + grow);
  // Refitted on every layout so the label follows the frame's new height.
  lab_err->setGeometry(ErrorTextRect(fr_err, fr_err->size()));
  // The sketch frame takes what is left beside the 3345-twip input frames: 5820 - 3345 - 180 =
  // 2295 twips.
  const double fr31Width = fr2Width - 3345 - 1.5 * m;
  Put(fr31, Px(3510), Px(1.5 * m), Px(fr31Width), Px(5775) - Px(1.5 * m) + 4);
  // 95% of the sketch frame's width. The profile labels stop 130 pixels short of it, and their
  // buttons sit 22 pixels before its end.
  const int inner = Px(0.95 * fr31Width);
  Put(pic21, 8, 18, inner, 250);
  Put(Line3, 8, 274, inner, 3);
  Put(girderprof, 100, 282, inner - 130);
  Put(cmdpic_gird, inner - 22, 282, 26, 22);
  Put(stiffenerprof, 100, 306, inner - 130);
  Put(cmdpic_stiff, inner - 22, 306, 26, 22);
  Put(stiff_chbox, 8, 334, inner);

  // The option frame moves down by the same growth as the frames above it.
  Put(fr23, Px(90), Fr23Top() + grow, Px(0.98 * fr2Width), Px(960) + 4);
  Put(optbuckling, 8, 16, 80);
  Put(optyield, 90, 16, 60);
  Put(Option1, 152, 16, 125);
  Put(shear_chbox, 8, 38, 170);
  Put(z_chbox, 190, 38, 110);
  Put(yield_chbox, 310, 38, 110);
  const int right = Px(0.98 * fr2Width);
  Put(chart1, right - 284, 14, 155, 22);
  Put(CmdResult, right - 126, 14, 86, 22);
  Put(bracket_pic, right - 36, 14, 30, 44);

  // The result frame below the input frames fills the rest of the client area.
  const double fr3Height = std::max(H - kFr1Height - 6 * m, 1500.0);
  const int top = Px(kFr1Height) + grow;
  const int rest = centralWidget()->height() - top - Px(m);
  Put(fr3, Px(m), top, Px(W - 3 * m), std::max(Px(fr3Height) - grow, rest));
  // The list takes 90% of the frame's height. 1.3 times half the spare height goes above it, which
  // puts 6.5% of the height above the list and 3.5% below.
  const int listHeight = static_cast<int>(0.9 * fr3->height());
  Put(ListView1, Px(0.01 * (W - 3 * m)), static_cast<int>((fr3->height() - listHeight) * 1.3 / 2),
      static_cast<int>(0.98 * fr3->width()), listHeight);
  inptest->setVisible(false);
}

int GirderMainWindow::ErrorFrameHeight() const {
  const int base = ErrorFrameBaseHeight();
  // isHidden reads the frame's own hidden flag, so the answer holds before the window is first
  // shown.
  if (fr_err->isHidden()) return base;
  // The text area is measured for a frame of the base size at the form's width, so the result does
  // not depend on the frame's current height.
  const QSize size(Px(kErrorWidth), base);
  const QRect text = ErrorTextRect(fr_err, size);
  const int needed = lab_err->heightForWidth(text.width());
  return base + std::max(0, needed - text.height());
}

void GirderMainWindow::FitErrorFrame() {
  // The whole window is laid out again only when the error frame's height must change; otherwise a
  // new error text leaves the layout alone.
  if (fr_err->height() != ErrorFrameHeight()) LayOut();
}

void GirderMainWindow::ShowText(std::string_view control, const std::string& text) {
  ViewByName::ShowText(control, text);
  // A new error text can need more or fewer lines, so the frame is refitted after the text is
  // shown.
  if (control == "lab_err") FitErrorFrame();
}

void GirderMainWindow::SetVisible(std::string_view control, bool visible) {
  ViewByName::SetVisible(control, visible);
  // Hiding or showing the error frame switches the growth off or on, so the frame is refitted.
  if (control == "fr_err") FitErrorFrame();
}

}  // namespace solvane
