#pragma once
// The girder program's main window "solvane": it owns the state of the
// program, runs the load step at construction, recalculates on every
// activation and shows what the engine shows through the GirderView
// interface. Controls carry the names of the form as members and as object
// names, so that the engine and the input fields address them by name.
// Building and layout live in girder_main_layout.cpp.

#include <QMainWindow>
#include <QString>
#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/picture_box.h"
#include "shell/qt/check_window.h"
#include "shell/qt/recent_files.h"
#include "solvane/app/girder_batch.h"
#include "solvane/engine/girder_state.h"
#include "solvane/engine/girder_view.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;

namespace platform {
class ActivationWatcher;
}
namespace shell {
class InputFields;
}

namespace solvane {

class BracketWindow;

class GirderMainWindow : public QMainWindow, public shell::ViewByName<GirderMainWindow, GirderView, MessageIcon> {
  Q_OBJECT

 public:
  // Runs the load step with the tables of programFolder. A missing or
  // unreadable table raises the platform::RunError naming the file.
  explicit GirderMainWindow(const QString& programFolder);
  ~GirderMainWindow() override;

  GirderState& state() { return state_; }
  GirderBatchDatabase& batch() { return *batch_; }
  shell::RecentFiles& recentFiles() { return recentFiles_; }

  // Activation: recalculates and rebuilds the recent-files menu.
  void Activated();
  // Recalculates and lists the results; a failure is shown in the run-time
  // error box and listed in place of the results. again: no input started
  // it (an activation), and a failure told already is not told again.
  void Recalculate(bool again = false);
  // RefreshGirderMainForm and RefreshGirderCheckBoxes: the whole case in the
  // controls; the controls set run their handlers, as a user's choice would.
  void RefreshGirderMainForm();
  void RefreshGirderCheckBoxes();

  void LoadRecentFiles();
  // Closes every girder and stiffener profile dialog, as File > Open does.
  void CloseProfileDialogs();
  // The tripping-bracket info button "glasses4": shown for the L, T and
  // bulb-flat girders.
  void ShowTrippingInfoButton();
  // Whether the latest calculation failed (run.lastCalculation): the list,
  // the side windows and the report then show the failure, no results.
  bool calculationFailed() const { return state_.run.lastCalculation.failed(); }
  // One fill per recalculation that reached the list, so tests can count them.
  int resultListFills() const { return resultListFills_; }

  // When set, the profile popup calls this with the global mouse position
  // instead of popping up the menu (tests cannot wait on a menu).
  std::function<void(const QPoint&)> profileMenuHook;

  // GirderView (the controls by name: shell::ViewByName).
  void ShowGirderProfile(const std::string& text, std::string_view picture) override;
  void ShowBracketGirder(const std::string& text) override;
  void ShowStiffenerProfile(const std::string& text, std::string_view picture) override;
  void ListResults(int16_t checkMode) override;
  void RedrawGirderSketch() override;
  void RefreshUsageFactorChart() override;
  void RefreshMainForm() override;
  void ShowCaption(const std::string& text) override;
  // The error frame takes the height its text needs (FitErrorFrame).
  void ShowText(std::string_view control, const std::string& text) override;
  void SetVisible(std::string_view control, bool visible) override;

  // Controls (names of the form).
  QLineEdit* inptest = nullptr;
  QGroupBox* fr1 = nullptr;
  QLineEdit* iproj = nullptr;
  QLineEdit* iident = nullptr;
  QGroupBox* fr11 = nullptr;
  QRadioButton* opt_lrfd = nullptr;
  QRadioButton* opt_wsd = nullptr;
  QLabel* text_gm = nullptr;
  QLineEdit* igm = nullptr;
  QLabel* text_uf = nullptr;
  QLineEdit* iufa = nullptr;
  QPushButton* cmd_uf = nullptr;
  QGroupBox* fr12 = nullptr;
  QComboBox* cbofyp = nullptr;
  QLineEdit* ifyp = nullptr;
  QComboBox* cbofys = nullptr;
  QLineEdit* ifys = nullptr;
  QLineEdit* ie = nullptr;
  QTabWidget* sstabcont = nullptr;
  QRadioButton* Optcontyes = nullptr;
  QRadioButton* optcontno = nullptr;
  QGroupBox* fr1c = nullptr;
  QLineEdit* ilkc = nullptr;
  QLineEdit* imcs = nullptr;
  QLineEdit* imcf = nullptr;
  QLabel* olk = nullptr;
  QPushButton* glasses5 = nullptr;
  QRadioButton* optsnipedyes = nullptr;
  QRadioButton* optsnipedno = nullptr;
  QGroupBox* fr1s = nullptr;
  QLineEdit* ilks = nullptr;
  QLineEdit* imsf = nullptr;
  QPushButton* glasses6 = nullptr;
  QGroupBox* fr13 = nullptr;
  QRadioButton* owidthyes = nullptr;
  QRadioButton* owidthno = nullptr;
  QPushButton* glasses3 = nullptr;

  QGroupBox* fr2 = nullptr;
  QGroupBox* fr21 = nullptr;
  QLineEdit* il1 = nullptr;
  QLineEdit* il2 = nullptr;
  QLineEdit* ilg = nullptr;
  QLineEdit* ilpp = nullptr;
  QLineEdit* ilt = nullptr;
  QPushButton* glasses4 = nullptr;
  QLineEdit* is1 = nullptr;
  QLineEdit* it = nullptr;
  QGroupBox* fr22 = nullptr;
  QLineEdit* isigx1 = nullptr;
  QLineEdit* isigx3 = nullptr;
  QLineEdit* isigy1 = nullptr;
  QPushButton* glasses2 = nullptr;
  QLineEdit* itau1 = nullptr;
  QLineEdit* ip1 = nullptr;
  QPushButton* Command3 = nullptr;
  QGroupBox* fr_err = nullptr;
  QLabel* lab_err = nullptr;
  QGroupBox* fr31 = nullptr;
  platform::PictureBox* pic21 = nullptr;  // the girder sketch, a persistent drawing
  QFrame* Line3 = nullptr;
  QLabel* girderprof = nullptr;
  QPushButton* cmdpic_gird = nullptr;
  QLabel* stiffenerprof = nullptr;
  QPushButton* cmdpic_stiff = nullptr;
  QCheckBox* stiff_chbox = nullptr;
  QGroupBox* fr23 = nullptr;
  QRadioButton* optbuckling = nullptr;
  QRadioButton* optyield = nullptr;
  QRadioButton* Option1 = nullptr;
  QCheckBox* shear_chbox = nullptr;
  QCheckBox* z_chbox = nullptr;
  QCheckBox* yield_chbox = nullptr;
  QPushButton* chart1 = nullptr;
  QPushButton* CmdResult = nullptr;
  QPushButton* bracket_pic = nullptr;
  QGroupBox* fr3 = nullptr;
  QTreeWidget* ListView1 = nullptr;

  // Menus.
  QMenu* mnufile = nullptr;
  QAction* mnunew = nullptr;
  QAction* mnuopen = nullptr;
  QAction* mnusave = nullptr;
  QAction* mnusaveas = nullptr;
  std::array<QAction*, 5> mnurecentfile{};  // [0] the separator before the entries
  QAction* mnuexit = nullptr;
  QMenu* mnuprofile = nullptr;
  QMenu* mnugirder = nullptr;
  std::array<QAction*, 9> mnugirdertype{};
  QMenu* mnustiffener = nullptr;
  std::array<QAction*, 10> mnustiffenertype{};
  QMenu* mnudb = nullptr;
  QAction* mnuDatabase = nullptr;
  QMenu* mnuprint = nullptr;
  QAction* mnuprintbuckling = nullptr;
  QAction* mnuprintyield = nullptr;
  QAction* mnuprintbucklingyield = nullptr;
  QMenu* mnuhelp = nullptr;
  QAction* mnuhelpcont = nullptr;
  QAction* mnuhelpsearch = nullptr;
  QAction* mnuTheory = nullptr;
  QAction* mnuDatabaseDoc = nullptr;
  QAction* mnuabout = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Building and layout (girder_main_layout.cpp).
  void BuildControls();
  void BuildGeneralInput(QWidget* central);
  void BuildSupportTabs();
  void BuildGeometryAndStresses(QWidget* central);
  void BuildMenus();
  void LayOut();
  // The height of the red "Error" frame: its own, or more where its text
  // takes more lines than that leaves room for below its caption.
  int ErrorFrameHeight() const;
  // Lays the window out again where the error frame's height changes: a
  // taller frame moves the frames below it down.
  void FitErrorFrame();
  QLabel* Caption(QWidget* parent, const QString& text, int x, int y, int width = 0);

  void ConnectHandlers();
  void InstallProfilePopup();
  void LoadStep(const QString& programFolder);

  // Runs a handler's work; a failure is shown and listed, the window goes on.
  template <typename Work>
  void Trapped(Work&& work);
  // Connects a command: the values typed are committed before it runs.
  template <typename Work>
  void OnCommand(QAction* action, Work&& work);
  void OnClick(QPushButton* button, std::function<void()> work);
  void OnSelected(QRadioButton* option, std::function<void()> work);
  void ListCalculationFailure(const std::exception& error);
  // The z* check box and the diagram button as the case's choice sets them
  // (the yield view, checkMode 1, leaves them alone).
  void ShowZstarChoice(int16_t checkMode);

  // Handlers of the options, check boxes, tab and material lists.
  void SafetyFormatClick(int16_t format);
  void CheckModeClick(int16_t mode);
  void SupportTabChanged(int tab);
  // "Yes" (recommended) or "No" (typed) on the page of a support.
  void BucklingChoiceClick(int16_t support, int16_t userValues);
  void ShowBucklingValueBoxes();
  void WidthMethodClick(int16_t method);
  // A check box of column (the batch row's, as the result file names it).
  void CheckBoxClick(int16_t GirderCase::*member, std::string_view column, bool ticked);
  // A check box of column that shows the case's choice of member, or no
  // choice while the case holds its batch row's cell.
  void ShowCheckBox(QCheckBox* box, std::string_view column, bool ticked);
  // The options of recommended or typed buckling values of the support's
  // page and whether its boxes take typed values: none ticked and no boxes
  // while the case holds its batch row's cell that is no choice.
  void ShowBucklingChoice();
  // Whether the case holds the cell of a batch row's column (its control
  // shows no choice, its field the cell), and the user's setting of that
  // control, which lets it go.
  bool Holds(std::string_view column) const { return state_.girder.heldCells.Holds(column); }
  void ControlSet(std::string_view column) { state_.girder.heldCells.Drop(column); }
  void MaterialClick(int list, int row);
  void PressureSignClick();

  // Commands.
  void FileNew();
  void ChooseGirderType(int16_t typeCode);
  void ChooseStiffenerType(int16_t typeCode);
  void ShowBracketWindow();

  GirderState state_;
  std::unique_ptr<GirderBatchDatabase> batch_;
  shell::RecentFiles recentFiles_{"Solvane"};
  platform::ActivationWatcher* activation_ = nullptr;
  shell::InputFields* inputFields_ = nullptr;
  // The page of sstabcont current while the case holds a support cell of its
  // batch row that is no choice: no tab shows as chosen.
  int noSupportTab_ = -1;
  BracketWindow* bracketWindow_ = nullptr;
  std::vector<QObject*> popupControls_;
  int resultListFills_ = 0;
  shell::WindowRefresh refresh_;
};

// Builds the main window; when its load step fails, shows the failure's
// message (which names the file) and returns nothing: no window is shown.
std::unique_ptr<GirderMainWindow> StartGirderProgram(const QString& programFolder);

}  // namespace solvane
