#pragma once
// What the two plate programs' main windows share: the controls that both
// forms carry (under the names of the forms), the File and Help menus with
// their commands (New, Open with the imports of the older files, Save As, the
// recent files, Print, the help, the manuals, About), the first steps of the
// load step, the fields both input frames hold with the thickness look-up,
// and the end of the program when the window closes. Each program gives its
// texts (PlateProgramTexts) and its steps: its readers and writer, the
// refresh of its form, its recalculation and its report.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/file_dialog.h"
#include "platform/qt/window_kit.h"
#include "section/material_table.h"
#include "shell/qt/help_window.h"
#include "shell/qt/input_fields.h"
#include "shell/qt/recent_files.h"
#include "shell/qt/window_place.h"

class QAction;
class QCloseEvent;
class QGroupBox;
class QLabel;

namespace platform {
class ActivationWatcher;
class PictureBox;
}

namespace shell {

class InputFields;
struct ReportPage;

// A place {left, top, width, height} in twips, in pixels.
template <class Rect>
QRect TwipsRect(const Rect& r) {
  return TwipsRect(r.left, r.top, r.width, r.height);
}
// A size read back from a control, in whole twips.
inline int16_t WholeTwips(int pixels) { return static_cast<int16_t>(pixels * 15); }

// An input box of the height the plate forms give every box (285 twips).
QLineEdit* TwipsField(QWidget* parent, const char* name, double left, double top, double width);
// A frame with its caption.
QGroupBox* TwipsFrame(QWidget* parent, const char* name, const QString& title, double left, double top, double width,
                      double height);

// The design size of the input frame fr1 of both forms, in twips.
inline constexpr int16_t kFr1Width = 5775;
inline constexpr int16_t kFr1Height = 5385;

struct PlateProgramTexts {
  QString productWord;          // "Ulmeno": the help folder, the About window
  // "ulmeno": the window's object name and the recent files' application in
  // the settings store.
  std::string settingsName;
  std::string captionPrefix;    // "ULMENO: "
  QString extension;            // "ulmo", without its point
  // The open dialog's entries: the program's own format first, then the
  // older programs' files it imports.
  std::vector<platform::FileFilterEntry> openFilters;
  // The Help menu's manuals, each item's caption and the file in the
  // program folder's "Documentation"; the first is the theory manual.
  std::vector<std::pair<QString, QString>> manuals;
  QString aboutItem;            // "&About ULMENO"
  // The plate program's window has no minimise button, the outstand
  // program's has one.
  platform::MinimiseBox minimise = platform::MinimiseBox::None;
};

class PlateMainWindow : public QMainWindow {
 public:
  ~PlateMainWindow() override;

  // Layout, recalculation and recent files: what every activation runs.
  virtual void Activated() = 0;
  virtual void Recalculate() = 0;

  RecentFiles& recentFiles() { return recentFiles_; }
  void LoadRecentFiles();
  // Recalculations run since the window was built (tests count them).
  int recalculations() const { return recalculations_; }

  // Menu commands (File and Help).
  void FileNew();
  void FileOpen();
  // Save differs: the plate program never writes a batch row over a file
  // unasked, the outstand program's dialog for a new case opens where the
  // dialog chooses.
  virtual void FileSave() = 0;
  void FileSaveAs();
  void RecentFile(int n);
  void FilePrint();
  void HelpContents();
  void HelpSearch();
  // A manual of the program folder's "Documentation"; a missing manual, or
  // one the desktop cannot open, is reported with its path.
  void OpenDocument(const QString& fileName);
  void About();

  // Controls (names of the forms).
  QLabel* test = nullptr;
  QGroupBox* fr1 = nullptr;
  QWidget* pic1 = nullptr;
  QLineEdit* iproj = nullptr;
  QLineEdit* iident = nullptr;
  QGroupBox* Frame1 = nullptr;
  QLineEdit* igm = nullptr;
  QLineEdit* iuf = nullptr;
  QGroupBox* fr11 = nullptr;
  QComboBox* cbofyk = nullptr;
  QLineEdit* ifyk = nullptr;
  QLineEdit* ie = nullptr;
  QGroupBox* fr12 = nullptr;
  QLineEdit* ib = nullptr;
  QLineEdit* it = nullptr;
  QGroupBox* fr13 = nullptr;
  QLineEdit* isigx1 = nullptr;
  QLineEdit* isigx2 = nullptr;
  QGroupBox* fr2 = nullptr;
  platform::PictureBox* pic2 = nullptr;
  QGroupBox* fr3 = nullptr;
  platform::PictureBox* pic3 = nullptr;
  QCheckBox* buckling_chbox = nullptr;

  QAction* mnunew = nullptr;
  QAction* mnuopen = nullptr;
  QAction* mnusave = nullptr;
  QAction* mnusaveas = nullptr;
  QAction* mnuprint1 = nullptr;
  std::array<QAction*, RecentFiles::kEntries + 1> mnurecentfile{};
  QAction* mnuexit = nullptr;
  QAction* mnuprint = nullptr;
  QAction* mnuhelpcont = nullptr;
  QAction* mnuhelpsearch = nullptr;
  QAction* mnuTheory = nullptr;
  QAction* mnuabout = nullptr;

 protected:
  explicit PlateMainWindow(PlateProgramTexts texts);

  // The program's state that the commands read and write.
  virtual std::string& currentFile() = 0;
  virtual std::string& lastDir() = 0;
  virtual const std::string& appPath() const = 0;
  virtual uint32_t brandColour() const = 0;
  virtual int16_t decimalProbe() const = 0;
  virtual std::string& proj() = 0;
  virtual std::string& ident() = 0;
  // The program's steps: the New-file defaults; the reader of a filter entry
  // (1 the program's own file, 2 and 3 the older ones), which changes the
  // case only when the whole file has been read; the writer, which may
  // replace an older extension of the path; the case now matches its file
  // (a read or a write); the refresh of the form; the recalculation; the
  // look-up of fy for the thickness; the one-page report.
  virtual void NewCase() = 0;
  virtual void ReadCase(int filterEntry, const std::string& fileSystemPath) = 0;
  virtual void WriteCase(std::string& fileSystemPath) = 0;
  // Why no case file can hold the case (cells of its batch row with no
  // number), for the box that Save and Save As show in place of their dialog
  // and file; empty when one can.
  virtual std::string WhyNoFileHoldsTheCase() const { return {}; }
  virtual void CaseMatchesFile() {}
  // A file read replaced the case: nothing of the case before decides how the
  // new one is calculated or what is told of it.
  virtual void ForgetCaseBefore() = 0;
  virtual void RefreshMainForm() = 0;
  virtual void LookUpFy() = 0;
  virtual void PrintReport(ReportPage& page) = 0;
  // After a file was read: the outstand program shows the case before it
  // recalculates, the plate program after.
  virtual bool showsBeforeRecalculating() const = 0;

  // Builds the window, runs the load step and watches the activations: the
  // fixed single border (a minimise button as the texts say), the font
  // Arial 9, the program's controls, menus and input fields. An unreadable
  // material table raises the platform::RunError naming the file.
  void Build(const QString& programFolder);
  // The controls: the client area with the probe label, the program's input
  // frame fr1 (BuildInput), the frames of figure and output, the program's
  // places for them (PlaceFigureAndOutput), the handlers of the choices.
  virtual void BuildInput(QWidget* central) = 0;
  virtual void PlaceFigureAndOutput() = 0;
  virtual void ConnectChoices() = 0;
  virtual void BuildMenus() = 0;
  virtual void InstallInputFields() = 0;
  virtual void LoadStep(const QString& programFolder) = 0;
  // Lays out the frames and picture boxes for the window's size.
  virtual void ApplyLayout() = 0;
  // The material list's choice of row.
  virtual void MaterialClick(int row) = 0;
  // The window system's frame is known once the window is shown: the first
  // activation sizes the window again.
  void FitOnFirstActivation();

  // The File menu (New, Open, Save, Save As, Print, the recent files, Exit),
  // then the window's own menus, then BuildHelpMenus: "&Print" on the menu
  // bar and the Help menu (Contents, Search, the manuals, About). Every
  // command runs with the values typed committed first, and not at all when
  // a field refuses its value. The manuals' items are handed back.
  void BuildFileMenu();
  std::vector<QAction*> BuildHelpMenus();
  QAction* Command(QWidget* menu, const QString& text, std::function<void()> work);

  // The first steps of the load step: the window's size, the decimal
  // separator probed on the label test, the program folder (no trailing
  // separator), which the file dialogs offer first.
  void StartLoadStep(const QString& programFolder, int16_t& probe, std::string& appPathOut, std::string& lastDirOut);

  // Fills the material list with the table's rows; the filling is no choice.
  void FillMaterialList(const section::FykMaterialTable& materials);
  // Shows the values both input frames hold (E, gm, UF, t, s, SigxA, SigxB)
  // in their display formats, for a case with those members.
  template <class Case>
  void ShowSharedFields(const Case& c) {
    ShowSharedFields(c.e, c.gm, c.uf, c.t, c.b, c.sigx1, c.sigx2);
  }
  void ShowSharedFields(int32_t e, float gm, float uf, float t, float b, float sigx1, float sigx2);

  // The Up and Down arrows step through the fields of a ring.
  static void AddArrowRing(InputFieldTable& table, const std::vector<const char*>& ring);

  // The input fields both plate programs have (project, identification,
  // gm, UF, fy, E, s, t, SigxA, SigxB); a new thickness looks up fy of a
  // table material before the recalculation.
  InputFieldTable PlateFieldTable(float& gm, float& uf, int16_t& fyk, int32_t& e, float& b, float& t, float& sigx1,
                                  float& sigx2);

  // Reads a file of the kind chosen; the case, the current file and the
  // caption change only when the read succeeds.
  void ReadCaseFile(const std::string& path, int kind);
  // Save to a path; a failure shows "can't save file - " and the path.
  bool SaveCase(std::string path);
  // A case that no file can hold is told (WhyNoFileHoldsTheCase) and true
  // returned: nothing is asked or saved.
  bool RefusedAsNoFileHoldsIt();
  // The caption: the program's prefix and the current file's name.
  void ShowFileCaption(const std::string& path);
  // Save As with the dialog starting in folder (empty: where it chooses).
  void SaveAsFrom(const std::string& folder);
  // The texts of the project and identification boxes into the case.
  void TakeNames();
  HelpSettings Help() const;

  // Closing the main window ends the program; nothing is asked or saved.
  void closeEvent(QCloseEvent* event) override;

  const PlateProgramTexts texts_;
  RecentFiles recentFiles_;
  InputFields* inputFields_ = nullptr;
  platform::ActivationWatcher* activation_ = nullptr;
  int recalculations_ = 0;

 private:
  // The client area, with the probe label test ("22") in it.
  QWidget* BuildClientArea();
  // The outer frames of figure and output with their picture boxes and the
  // check box "Perform buckling check:", in the frames' font; fr1 exists.
  void BuildFigureAndOutput(QWidget* central);
  // Shows and recalculates a case read, in the program's order.
  void ShowCaseRead();

};

// The window over a program's state: a State with the case plate (proj,
// ident, fykMatIndex, fyk, t), the run state run (currentFile, lastDir,
// appPath, brandColour, decimalProbe, bucklingCheck, lastCalculation) and the
// material list materials.
template <class State>
class PlateProgramWindow : public PlateMainWindow {
 public:
  State& state() { return state_; }

  // The failure line of the last recalculation when it failed; empty after
  // one that succeeded.
  std::string calculationFailure() const { return state_.run.lastCalculation.FailureLine(); }

  // The check box "Perform buckling check:".
  void BucklingClick(bool checked) {
    state_.run.bucklingCheck = checked ? 1.0f : 0.0f;
    Recalculate();
  }

 protected:
  using PlateMainWindow::PlateMainWindow;

  std::string& currentFile() override { return state_.run.currentFile; }
  std::string& lastDir() override { return state_.run.lastDir; }
  const std::string& appPath() const override { return state_.run.appPath; }
  uint32_t brandColour() const override { return state_.run.brandColour; }
  int16_t decimalProbe() const override { return state_.run.decimalProbe; }
  std::string& proj() override { return state_.plate.proj; }
  std::string& ident() override { return state_.plate.ident; }
  void ForgetCaseBefore() override { state_.run.lastCalculation.NewCase(); }
  // fy of the case's material row for its thickness.
  void LookUpFy() override {
    section::LookUpFyk(state_.materials, state_.plate.fykMatIndex, state_.plate.t, state_.plate.fyk);
  }

  // The load step up to the case shown: window size, decimal-separator
  // probe, program folder, recent-file menu, New-file defaults, material
  // table, fy look-up, layout and the case in the controls.
  void StartLoadStep(const QString& programFolder) {
    PlateMainWindow::StartLoadStep(programFolder, state_.run.decimalProbe, state_.run.appPath, state_.run.lastDir);
    LoadRecentFiles();
    NewCase();
    section::ReadFykMaterialTable(state_.materials, state_.run.appPath);
    LookUpFy();
    ApplyLayout();
    RefreshMainForm();
  }

  // The material list's choice: the typed row (matLast) opens fy for typing,
  // a table row looks fy up for the thickness and shows it; then the
  // recalculation.
  void MaterialClick(int row) override {
    auto& c = state_.plate;
    c.fykMatIndex = static_cast<int16_t>(row);
    if (row == state_.materials.matLast) {
      ifyk->setEnabled(true);
      TypedMaterialChosen();
    } else {
      if (!LookUpChosenFy()) return;
      ifyk->setText(QString::number(c.fyk));
      ifyk->setEnabled(false);
    }
    Recalculate();
  }
  // What else the choice of the typed row does.
  virtual void TypedMaterialChosen() {}
  // The look-up of a table row's fy; false stops the choice there.
  virtual bool LookUpChosenFy() {
    LookUpFy();
    return true;
  }

  // The material list and the check box run their handlers when chosen.
  void ConnectChoices() override {
    QObject::connect(cbofyk, &QComboBox::currentIndexChanged, this, [this](int row) {
      if (row >= 0) MaterialClick(row);
    });
    QObject::connect(buckling_chbox, &QCheckBox::clicked, this, [this](bool checked) { BucklingClick(checked); });
  }

  State state_;
};

}  // namespace shell
