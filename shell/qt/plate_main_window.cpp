/*
 * The shared base window of the two plate programs: it builds the common controls, menus and
 * input-field table, and runs the File and Help commands, while each program supplies its steps
 * (reading, writing, form refresh, recalculation, report) through the pure virtual methods. Build
 * fixes the order of construction: the program's input frame comes before the figure and output
 * frames, and the choices are connected only once both the material list and the check box exist.
 * A read file passes through ReadCaseFile, then ShowCaseRead. A save passes through SaveCase,
 * which sets the current file, the caption and then the recent-file menu.
 */
#include "shell/qt/plate_main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSignalBlocker>
#include <cmath>
#include <exception>
#include <functional>
#include <optional>

#include "platform/number_format.h"
#include "platform/qt/entry_boxes.h"
#include "platform/qt/picture_box.h"
#include "platform/qt/window_kit.h"
#include "shell/number_parsing.h"
#include "shell/qt/case_names.h"
#include "shell/qt/check_window.h"
#include "shell/qt/plate_fields.h"
#include "shell/qt/print_driver.h"
#include "shell/qt/program_window.h"
#include "shell/qt/shell_open.h"
#include "shell/qt/stiffener_side_windows.h"

namespace shell {
namespace {

QString Text(const std::string& cp1252) { return platform::FromCp1252(cp1252); }

}  // namespace

// Every box has the fixed height of 285 twips; the parent owns the new widget.
QLineEdit* TwipsField(QWidget* parent, const char* name, double left, double top, double width) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setGeometry(TwipsRect(left, top, width, 285));
  return e;
}

QGroupBox* TwipsFrame(QWidget* parent, const char* name, const QString& title, double left, double top, double width,
                      double height) {
  auto* g = new QGroupBox(title, parent);
  g->setObjectName(name);
  g->setGeometry(TwipsRect(left, top, width, height));
  return g;
}

// recentFiles_ is built from texts_.settingsName, so texts_ must stay declared before recentFiles_
// for it to be initialised first.
PlateMainWindow::PlateMainWindow(PlateProgramTexts texts)
    : QMainWindow(nullptr), texts_(std::move(texts)), recentFiles_(texts_.settingsName) {}

PlateMainWindow::~PlateMainWindow() = default;

// ------------------------------------------------------------------ building

void PlateMainWindow::Build(const QString& programFolder) {
  setObjectName(QString::fromStdString(texts_.settingsName));
  setWindowFlags(platform::FixedBorderFlags(Qt::Window, texts_.minimise));
  setFont(QFont("Arial", 9));
  setWindowTitle("  ");
  QWidget* central = BuildClientArea();
  BuildInput(central);
  // BuildInput must already have run: BuildFigureAndOutput styles fr1 along with fr2 and fr3, and
  // a null fr1 would be dereferenced.
  BuildFigureAndOutput(central);
  PlaceFigureAndOutput();
  buckling_chbox->setVisible(false);
  // ConnectChoices connects cbofyk and buckling_chbox, so it has to follow both BuildInput and
  // BuildFigureAndOutput.
  ConnectChoices();
  BuildMenus();
  InstallInputFields();
  LoadStep(programFolder);
  // The watcher is made last, so Activated never runs on a half-built window.
  activation_ = new platform::ActivationWatcher(this, [this] { Activated(); });
}

QWidget* PlateMainWindow::BuildClientArea() {
  auto* central = new QWidget(this);
  central->setObjectName(QString::fromStdString(texts_.settingsName) + "ClientArea");
  setCentralWidget(central);

  // The label's text is overwritten in StartLoadStep, where it serves as the decimal-separator
  // probe.
  test = new QLabel("22", central);
  test->setObjectName("test");
  return central;
}

void PlateMainWindow::FitOnFirstActivation() { FitProgramWindowWhenFramed(this); }

QAction* PlateMainWindow::Command(QWidget* menu, const QString& text, std::function<void()> work) {
  return platform::AddCommand(menu, text, this, std::move(work));
}

void PlateMainWindow::BuildFileMenu() {
  QMenu* mnufile = menuBar()->addMenu("&File");
  mnunew = Command(mnufile, "&New", [this] { FileNew(); });
  mnuopen = Command(mnufile, "&Open", [this] { FileOpen(); });
  mnusave = Command(mnufile, "&Save", [this] { FileSave(); });
  mnusaveas = Command(mnufile, "Save &As", [this] { FileSaveAs(); });
  mnufile->addSeparator();
  mnuprint1 = Command(mnufile, "Print", [this] { FilePrint(); });
  // Unlike the other commands, the recent-file item commits the typed values itself and opens
  // nothing when CommitPendingBoxes returns false.
  mnurecentfile = AddRecentFileItems(mnufile, [this](int k) {
    if (platform::EntryBoxes::CommitPendingBoxes(this)) RecentFile(k);
  });
  mnufile->addSeparator();
  mnuexit = Command(mnufile, "&Exit", [this] { close(); });
}

std::vector<QAction*> PlateMainWindow::BuildHelpMenus() {
  // The menu bar's "&Print" and the File menu's "Print" both run FilePrint.
  mnuprint = Command(menuBar(), "&Print", [this] { FilePrint(); });

  QMenu* mnuhelp = menuBar()->addMenu("&Help");
  mnuhelpcont = Command(mnuhelp, "&Contents", [this] { HelpContents(); });
  mnuhelpsearch = Command(mnuhelp, "&Search for Help On ...", [this] { HelpSearch(); });
  std::vector<QAction*> manuals;
  for (const auto& [caption, file] : texts_.manuals) {
    manuals.push_back(Command(mnuhelp, caption, [this, file] { OpenDocument(file); }));
  }
  // With no manuals in the texts, mnuTheory stays null.
  mnuTheory = manuals.empty() ? nullptr : manuals.front();
  mnuhelp->addSeparator();
  mnuabout = Command(mnuhelp, texts_.aboutItem, [this] { About(); });
  return manuals;
}

void PlateMainWindow::BuildFigureAndOutput(QWidget* central) {
  QFont frameFont("Arial");
  frameFont.setPointSizeF(9.75);
  fr2 = new QGroupBox("Geometry && Stresses", central);
  fr2->setObjectName("fr2");
  pic2 = new platform::PictureBox(fr2);
  pic2->setObjectName("pic2");
  fr3 = new QGroupBox("Output", central);
  fr3->setObjectName("fr3");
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
}

void PlateMainWindow::AddArrowRing(InputFieldTable& table, const std::vector<const char*>& ring) {
  const size_t n = ring.size();
  // Each field's next is the one after it and its previous the one before, wrapping round: with
  // three fields, field 0 gets next 1 and previous 2, field 2 gets next 0 and previous 1. An empty
  // ring adds nothing and never reaches the modulo.
  for (size_t i = 0; i < n; ++i) table.arrows.push_back({ring[i], ring[(i + 1) % n], ring[(i + n - 1) % n], "", ""});
}

InputFieldTable PlateMainWindow::PlateFieldTable(float& gm, float& uf, int16_t& fyk, int32_t& e, float& b, float& t,
                                                 float& sigx1, float& sigx2) {
  InputFieldTable table;
  // Each field keeps a reference to its member, so the members passed in must outlive the table;
  // the two stress fields have no range test.
  table.numeric = {
      SingleField("igm", kGmField, gm),
      SingleField("iuf", kUfField, uf),
      FykField(fyk),
      EModulusField(e, [this] { return decimalProbe(); }),
      SingleField("ib", kPlateBField, b),
      SingleField("it", kPlateTField, t),
      SingleField("isigx1", Untested("##0.0"), sigx1),
      SingleField("isigx2", Untested("##0.0"), sigx2),
  };
  table.textFields = {"iproj", "iident"};
  // Any text field other than "iproj" is stored into ident.
  table.storeText = [this](const QString& name, const std::string& text) {
    (name == "iproj" ? proj() : ident()) = text;
  };
  table.listsTakeEnter = true;
  table.decimalProbe = [this] { return decimalProbe(); };
  // fyk is captured by reference; on a thickness change LookUpFy updates it and the box shows it
  // before Recalculate reads the case.
  table.calculate = [this, &fyk](const QString& field) {
    if (field == "it") {
      // A new thickness looks up fy of a table material first.
      LookUpFy();
      ifyk->setText(QString::number(fyk));
    }
    Recalculate();
  };
  return table;
}

// ------------------------------------------------------------------ load step

void PlateMainWindow::StartLoadStep(const QString& programFolder, int16_t& probe, std::string& appPathOut,
                                    std::string& lastDirOut) {
  FitProgramWindow(this);

  // The probe is a label here; the check windows' probe is a box.
  test->setText(Text(platform::FormatNumber(1.1, "0.0")));
  // The label's text is read back, so the probe follows the separator FormatNumber actually wrote
  // for 1.1.
  probe = DecimalProbeOf(platform::ToCp1252(test->text()));
  appPathOut = ProgramFolderOf(programFolder);
  // The file dialogs first offer the program folder.
  lastDirOut = appPathOut;
}

void PlateMainWindow::FillMaterialList(const section::FykMaterialTable& materials) {
  // Emptying and filling the list is no choice; the choice that follows is one.
  const QSignalBlocker block(cbofyk);
  cbofyk->clear();
  // Rows 0 to matLast are added, so the list holds matLast + 1 names.
  for (int i = 0; i <= materials.matLast; ++i) cbofyk->addItem(Text(materials.matNames[static_cast<size_t>(i)]));
  // No row is chosen after filling; the connected handler ignores row -1 in any case.
  cbofyk->setCurrentIndex(-1);
}

void PlateMainWindow::ShowSharedFields(int32_t e, float gm, float uf, float t, float b, float sigx1, float sigx2) {
  // A value that its field refuses is shown as the case holds it.
  ie->setText(Text(ShownValue(kPlateEField, static_cast<double>(e), "0.00E+0")));
  igm->setText(Text(ShownValue(kGmField, gm, "0.00")));
  iuf->setText(Text(ShownValue(kUfField, uf, "0.00")));
  it->setText(Text(ShownValue(kPlateTField, t, "#0.0")));
  ib->setText(Text(ShownValue(kPlateBField, b, "#00")));
  // The stress fields have no range, so they are formatted directly.
  isigx1->setText(Text(platform::FormatNumber(sigx1, "##0.0")));
  isigx2->setText(Text(platform::FormatNumber(sigx2, "##0.0")));
}

void PlateMainWindow::LoadRecentFiles() { LoadRecentFilesMenu(recentFiles_, mnurecentfile); }

void PlateMainWindow::closeEvent(QCloseEvent* event) { EndProgramOnClose(event); }

// ------------------------------------------------------------------ commands

void PlateMainWindow::FileNew() {
  // The case has no file any more, and the caption says so: Save asks for a
  // name, and the report prints "New File".
  NewCase();
  setWindowTitle(Text(texts_.captionPrefix + currentFile()));
  RefreshMainForm();
  Recalculate();
}

void PlateMainWindow::ShowCaseRead() {
  // The program decides whether the form shows the read values before or after the recalculation.
  if (showsBeforeRecalculating()) {
    RefreshMainForm();
    Recalculate();
  } else {
    Recalculate();
    RefreshMainForm();
  }
}

void PlateMainWindow::ReadCaseFile(const std::string& path, int kind) {
  // The readers change the case only once the whole file has been read.
  ReadCase(kind, path);
  // Reached only when ReadCase returns without throwing, so a failed read leaves the case, the
  // current file and the caption unchanged.
  ForgetCaseBefore();
  currentFile() = path;
  CaseMatchesFile();
  ShowFileCaption(path);
}

void PlateMainWindow::FileOpen() {
  // False means nothing was read (cancelled or failed), so nothing is refreshed; the second
  // callback puts the opened file into the recent list.
  if (!OpenCaseFile(
          this, lastDir(), currentFile(), texts_.extension, texts_.openFilters,
          [this](const std::string& path, int kind) { ReadCaseFile(path, kind); },
          [this](const std::string& path) {
            recentFiles_.Opened(path);
            LoadRecentFiles();
          })) {
    return;
  }
  ShowCaseRead();
}

bool PlateMainWindow::SaveCase(std::string path) {
  // path is taken by value because WriteCase gets it by reference and may change its extension;
  // the path as written becomes current.
  if (!SaveCaseFile(this, path, [this](std::string& written) { WriteCase(written); })) return false;
  currentFile() = path;
  CaseMatchesFile();
  ShowFileCaption(path);
  // After saving, the user is told about any letters of the project and identification texts that
  // the file could not keep.
  TellLettersLost(this, {iproj->text(), iident->text()}, NamesGoTo::File);
  return true;
}

void PlateMainWindow::TakeNames() {
  // Both names are taken from the boxes before every Save As, so the check and the written file
  // see the typed text.
  ident() = platform::ToCp1252(iident->text());
  proj() = platform::ToCp1252(iproj->text());
}

void PlateMainWindow::ShowFileCaption(const std::string& path) {
  setWindowTitle(Text(texts_.captionPrefix) + platform::FromFileSystemPath(path));
}

void PlateMainWindow::FileSaveAs() { SaveAsFrom(lastDir()); }

bool PlateMainWindow::RefusedAsNoFileHoldsIt() {
  const std::string why = WhyNoFileHoldsTheCase();
  // An empty reason means a file can hold the case and the save goes on.
  if (why.empty()) return false;
  platform::ShowMessage(this, Text(why), platform::MessageStyle::Exclamation);
  return true;
}

void PlateMainWindow::SaveAsFrom(const std::string& folder) {
  TakeNames();
  if (RefusedAsNoFileHoldsIt()) return;
  std::string path;
  try {
    // Any exception from the dialog is taken as a cancel and nothing is saved.
    path = AskCaseFileToSave(this, folder, texts_.extension);
  } catch (const std::exception&) {
    return;  // cancelled
  }
  // Compared before SaveCase, which overwrites currentFile; saving again under the current name
  // leaves the recent list as it is.
  const bool wasCurrent = path == currentFile();
  if (!SaveCase(path)) return;
  // The folder of the path as written, which may differ from the chosen path by its extension.
  lastDir() = FolderOf(currentFile());
  if (!wasCurrent) {
    recentFiles_.Saved(currentFile());
    LoadRecentFiles();
  }
}

void PlateMainWindow::RecentFile(int n) {
  const std::optional<std::string>& entry = recentFiles_.entry(n);
  if (!entry) return;
  // Copied because entry refers into recentFiles_, which Chosen reorders.
  const std::string path = *entry;
  try {
    // The entry moves first even when its file cannot be read.
    if (path != currentFile()) {
      recentFiles_.Chosen(path, n);
      LoadRecentFiles();
    }
    // Kind 1 is the program's own file format; lastDir changes only when the read succeeds.
    ReadCaseFile(path, 1);
    lastDir() = FolderOf(path);
  } catch (const std::exception& e) {
    // After a failed read the form is neither refreshed nor recalculated.
    ShowCaseFileError(this, e, path);
    return;
  }
  ShowCaseRead();
}

void PlateMainWindow::FilePrint() {
  // The names are passed so the printing can report letters the page cannot show.
  PrintReportCopies(this, {iproj->text(), iident->text()}, [this](ReportPage& page) { PrintReport(page); });
}

HelpSettings PlateMainWindow::Help() const {
  return ProgramHelp(texts_.productWord, platform::FromFileSystemPath(appPath()));
}

void PlateMainWindow::HelpContents() { ShowHelpContents(this, Help()); }

void PlateMainWindow::HelpSearch() { ShowHelpSearch(this, Help()); }

void PlateMainWindow::OpenDocument(const QString& fileName) {
  // appPath has no trailing separator, hence the leading slash.
  OpenManual(this, platform::FromFileSystemPath(appPath()) + "/Documentation/" + fileName);
}

void PlateMainWindow::About() { ShowPlateAbout(this, texts_.productWord, brandColour(), Help().folder); }

}  // namespace shell
