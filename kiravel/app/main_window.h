#pragma once
// The panel program's main window: it owns the state of the program, runs the
// load step at construction, recalculates on every activation and shows what
// the engine shows through the PanelView interface. Controls carry the names
// of the original form as members and as object names, so that the engine and
// the input-field handling can address them by name ("ifyp", "is1", ...).
// Building and layout live in main_layout.cpp, the curve and print commands
// in panel_commands.cpp, the File menu in file_commands.cpp.

#include <QMainWindow>
#include <QString>
#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QPointer>

#include "kiravel/app/batch_database.h"
#include "kiravel/app/capacity_curve_window.h"
#include "platform/qt/picture_box.h"
#include "shell/qt/check_window.h"
#include "shell/qt/recent_files.h"
#include "kiravel/app/result_views.h"
#include "kiravel/engine/panel_state.h"
#include "kiravel/engine/panel_view.h"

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

namespace kiravel {

using shell::RecentFiles;

class PanelStiffenerHost;

// Positions and sizes of the frames, in twips, laid out once at start-up from
// the window's outer width W and height H (twips). Each rectangle is
// {left, top, width, height} relative to its container. The boxes inside pic1
// are placed in pic1's user scale (x 0 to 40 from the left, y 16 to 0 from the
// top) and given here converted to twips.
struct FrameRect {
  double left = 0, top = 0, width = 0, height = 0;
};
struct FrameLayout {
  FrameRect fr1, pic1, fr2, fr21, fr22, fr23, fr24, fr31, fr32, pic21, fr3, ListView1;
  FrameRect iproj, iident, fr11, fr12, sstabcont;
};
FrameLayout LayOutFrames(double W, double H);

// The start-up outer size of the window in pixels for a screen resolution.
QSize StartupWindowSize(double dpi);

class kiravel : public QMainWindow, public shell::ViewByName<kiravel, PanelView, MessageIcon>, public ResultListHost {
  Q_OBJECT

 public:
  // Runs the load step with the tables of programFolder (the folder of the
  // executable in the program). A missing or unreadable table raises the
  // platform::RunError of the failed file operation, naming the file.
  explicit kiravel(const QString& programFolder);
  ~kiravel() override;

  PanelState& state() { return state_; }
  BatchDatabase& batch() { return batch_; }
  RecentFiles& recentFiles() { return recentFiles_; }

  // The ten stiffener dialogs with the panel program's side of them.
  PanelStiffenerHost& stiffenerHost() { return *stiffenerHost_; }
  // Unloads the stiffener dialogs as a command does (File > Open).
  void UnloadStiffenerDialogs();

  // The events of the window's life.
  void Activated();

  // Recalculates and lists the results; a failure is shown in a run-time
  // error box and listed in place of the results. again: no input started
  // it (an activation), and a failure told already is not told again.
  void Recalculate(bool again = false);
  // Empties the result list and lists the failure of the calculation in one
  // red line, so that no result of a former case stays listed.
  void ListCalculationFailure(const std::exception& error);
  // Whether the latest calculation failed (run.lastCalculation): the
  // engine's records then hold no results of the case, and the list, the
  // side windows and the report show the failure instead.
  bool calculationFailed() const { return state_.run.lastCalculation.failed(); }

  // Recent-file entries of the File menu from the settings store.
  void LoadRecentFiles();

  // PanelView (the controls by name: shell::ViewByName).
  void ShowStiffenerProfile(const std::string& text, std::string_view picture) override;
  void RedrawPanelSketch() override;
  void ListResults(int16_t checkMode) override;
  void RefreshUsageFactorChart() override;
  void RefreshMainForm() override;
  void SetWaitCursor(bool busy) override;
  void ShowCaption(const std::string& text) override;

  // ResultListHost.
  QTreeWidget* resultList() override { return ListView1; }
  void SyncZstarControls(const ZstarControls& controls) override;
  void ShowCalcWarning(const std::string& text) override;
  void RedrawUsageFactorChart() override;

  // How many times the result list has been filled since the window was
  // built: one fill per recalculation, so tests can count recalculations.
  int resultListFills() const { return resultListFills_; }

  // When set, the stiffener-profile popup calls this with the global mouse
  // position instead of popping up the menu (tests cannot wait on a menu).
  std::function<void(const QPoint&)> profileMenuHook;

  // Controls (names of the original form).
  QLineEdit* Test = nullptr;

  QGroupBox* fr1 = nullptr;
  QFrame* pic1 = nullptr;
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
  QLineEdit* ie = nullptr;
  QComboBox* cbofyp = nullptr;
  QComboBox* cbofys = nullptr;
  QLineEdit* ifyp = nullptr;
  QLineEdit* ifys = nullptr;

  QTabWidget* sstabcont = nullptr;
  QGroupBox* Frame3 = nullptr;
  QRadioButton* Optcontyes = nullptr;
  QRadioButton* optcontno = nullptr;
  QPushButton* Command2 = nullptr;
  QGroupBox* fr1c = nullptr;
  QLineEdit* ilkc = nullptr;
  QLineEdit* imcs = nullptr;
  QLineEdit* imcf = nullptr;
  QLabel* olk = nullptr;
  QPushButton* glasses5 = nullptr;
  QGroupBox* Frame4 = nullptr;
  QRadioButton* optsnipedyes = nullptr;
  QRadioButton* optsnipedno = nullptr;
  QPushButton* Command1 = nullptr;
  QGroupBox* fr1s = nullptr;
  QCheckBox* chkStiffness = nullptr;
  QLineEdit* ilks = nullptr;
  QLineEdit* imsf = nullptr;

  QGroupBox* fr2 = nullptr;
  QGroupBox* fr21 = nullptr;
  QLabel* prof = nullptr;
  QLabel* stiffprof = nullptr;
  QPushButton* cmdpic = nullptr;
  QPushButton* picfig = nullptr;
  QLabel* Label11 = nullptr;
  QLineEdit* il = nullptr;
  QLineEdit* ilg = nullptr;
  QLineEdit* it = nullptr;
  QLineEdit* is1 = nullptr;
  QLineEdit* is2 = nullptr;
  QLineEdit* ilt = nullptr;
  QGroupBox* fr22 = nullptr;
  QLineEdit* isigx1 = nullptr;
  QLineEdit* isigx2 = nullptr;
  QLineEdit* isigy1 = nullptr;
  QLineEdit* isigy3 = nullptr;
  QLineEdit* itau1 = nullptr;
  QLineEdit* ip1 = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* glasses2 = nullptr;
  QGroupBox* fr23 = nullptr;
  QRadioButton* optkpp_simple = nullptr;
  QRadioButton* optkpp_clamped = nullptr;
  QGroupBox* fr24 = nullptr;
  QRadioButton* optTrans = nullptr;
  QRadioButton* optLong = nullptr;
  QGroupBox* fr31 = nullptr;
  platform::PictureBox* pic21 = nullptr;
  QGroupBox* fr32 = nullptr;
  QRadioButton* optbuckling = nullptr;
  QRadioButton* optyield = nullptr;
  QRadioButton* Option1 = nullptr;
  QCheckBox* def_chbox = nullptr;
  QCheckBox* shear_chbox = nullptr;
  QCheckBox* z_chbox = nullptr;
  QPushButton* chart1 = nullptr;
  QPushButton* Command7 = nullptr;
  QPushButton* Command6 = nullptr;
  QPushButton* Command4 = nullptr;
  QPushButton* Command5 = nullptr;

  QGroupBox* fr3 = nullptr;
  QTreeWidget* ListView1 = nullptr;

  // Menus.
  QMenu* mnufile = nullptr;
  QAction* mnunew = nullptr;
  QAction* mnuopen = nullptr;
  QAction* mnusave = nullptr;
  QAction* mnusaveas = nullptr;
  QAction* mnuline = nullptr;
  QMenu* mnuprint1 = nullptr;
  QAction* mnuprbu = nullptr;
  QAction* mnupryi = nullptr;
  QAction* mnuprbuyi = nullptr;
  QAction* mnuprCapCurve = nullptr;
  std::array<QAction*, 5> mnurecentfile{};
  QAction* spacer = nullptr;
  QAction* mnuexit = nullptr;

  QMenu* mnustiff = nullptr;
  QAction* mnustiffl = nullptr;
  QAction* mnustifflb = nullptr;
  QAction* mnustifft = nullptr;
  QAction* mnustifftb = nullptr;
  QAction* mnustifff = nullptr;
  QAction* mnustifffb = nullptr;
  QAction* mnustiffhp = nullptr;
  QAction* mnustiffrhs = nullptr;
  QAction* mnustiffusp = nullptr;
  QAction* mnustiffib = nullptr;

  QMenu* mnudb = nullptr;
  QAction* mnuDatabase = nullptr;

  QMenu* mnuprint = nullptr;
  QAction* mnuprintbuckling = nullptr;
  QAction* mnuprintscantling = nullptr;
  QAction* mnuprintbucklingscantling = nullptr;
  QMenu* mnuCapCurve = nullptr;
  QAction* mnuCapCurvePlate = nullptr;
  QAction* mnuCapCurveStiff = nullptr;
  QAction* mnuCapCurvePlateStiff = nullptr;

  QMenu* mnuhelp = nullptr;
  QAction* mnuhelpcont = nullptr;
  QAction* mnuhelpsearch = nullptr;
  QAction* mnuTheory = nullptr;
  QAction* mnuDatabaseDoc = nullptr;
  QAction* line = nullptr;
  QAction* mnuabout = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // A case without results shows its own z* choice and no recommended
  // buckling length, never those of the case before it.
  void ShowCaseWithoutResults();
  // The buckling length and moment factor boxes from the case.
  void ShowBucklingValueBoxes();
  // The options of recommended or typed buckling values of the support's
  // page, and whether its boxes take typed values: none ticked and no boxes
  // while the case holds its batch row's cell that is no choice.
  void ShowBucklingChoice();
  // Whether the case holds the cell of a batch row's column (its control
  // shows no choice, its field the cell), and the user's setting of that
  // control, which lets it go: refresh settings are the case's own.
  bool Holds(std::string_view column) const { return state_.panel.heldCells.Holds(column); }
  void ControlSet(std::string_view column);
  void EnableTypedBucklingLength();

  // Building and layout (main_layout.cpp).
  void BuildControls();
  void BuildGeneralInput(QWidget* central);
  void BuildSupportTabs();
  void BuildGeometryAndStresses(QWidget* central);
  void BuildMenus();
  void BuildStiffenerMenu();
  void ConnectHandlers();
  void SetTabOrder();
  void InstallProfilePopup();
  QLabel* Caption(QWidget* parent, const QString& text);

  void ApplyFrameLayout();
  // The start size is the outer size, frame included: a window manager's
  // frame is known only once the window is shown, and the inner size is then
  // made smaller by it, once.
  void FitStartOuterSize();
  void LayOutGeneralInput(const FrameLayout& f);
  void LayOutSupportTabs();
  void LayOutGeometry();
  void LayOutStresses();
  void LayOutFixationAndWebStiffener();
  void LayOutCheckModes();

  // Load step.
  void LoadStep(const QString& programFolder);

  // Runs a handler's work; a run-time error is shown and the window goes on.
  template <typename Work>
  void Trapped(Work&& work);
  // Connects a menu command: the values typed are committed before it runs.
  template <typename Work>
  void OnCommand(QAction* action, Work&& work);

  // Handlers of the options, check boxes, tab and material lists.
  void SafetyFormatClick(int16_t format);
  void CheckModeClick(int16_t mode);
  void SupportTabChanged(int tab);
  void ContinuousChoiceClick(int16_t userValues);
  void SnipedChoiceClick(int16_t userValues);
  void WebStiffenerClick(int16_t direction);
  void PlateFixationClick(float fixation);
  void ShearClick(bool ticked);
  void ZstarClick(bool ticked);
  void MaterialClick(int list, int row);
  void StiffnessClick(bool ticked);
  void DeformationClick(bool ticked);
  void PressureSignClick();
  void ChooseStiffenerType(int16_t typeCode);
  // The profile button: the dialog of the case's stiffener type; for a
  // profile code the program does not know (a batch row's), the profile menu.
  void ProfileButtonClick();

  // Commands (panel_commands.cpp).
  // Computes the plate or the stiffener capacity curve; a curve that cannot be
  // computed for the case gets a message saying why. True when computed.
  bool ComputeCurve(bool plate);
  // A case whose calculation failed gets no curve: one box says so and why.
  // True when it failed.
  bool NoCurveForFailedCase(bool plate);
  void StiffenerCurveClick();
  void PlateCurveClick();
  void PlateStiffenerCurveClick();
  // Recalculates the user's case after a curve (which leaves its last point's results).
  void RecalculateAfterCurves();
  // Shows CapCurve1 (created on first use) and draws plot on it in mode 0.
  void ShowCurvePlot(std::string (*plot)(platform::Canvas&, const PanelState&, double, double, int16_t));
  void PrintCommand(int16_t reportKind);
  void FilePrintYield();
  void FilePrintBucklingYield();
  void PrintPlateCurve();
  void PrintStiffenerCurve();
  void PrintPlateStiffenerCurves();
  // Hands the report of reportKind to the print driver.
  void PrintReport();


  PanelState state_;
  BatchDatabase batch_;
  RecentFiles recentFiles_{"Kiravel"};
  platform::ActivationWatcher* activation_ = nullptr;
  shell::InputFields* inputFields_ = nullptr;
  std::unique_ptr<PanelStiffenerHost> stiffenerHost_;
  std::vector<QLabel*> captionLabels_;
  std::vector<QObject*> popupControls_;
  int resultListFills_ = 0;
  shell::WindowRefresh refresh_;
  bool startSizeFitted_ = false;
  bool curveRunning_ = false;
  QPointer<CapacityCurveWindow> capCurve_;
  // The page of sstabcont current while the case holds a support cell of its
  // batch row that is no choice: no tab shows as chosen.
  int noSupportTab_ = -1;
};

// Builds the main window; when its load step fails, shows the failure's
// message (which names the file) and returns nothing: no window is shown.
std::unique_ptr<kiravel> StartPanelProgram(const QString& programFolder);

}  // namespace kiravel
