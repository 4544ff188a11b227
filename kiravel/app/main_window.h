#pragma once
// The panel program's main window: it owns the state of the program, runs the
// load step at construction, recalculates on every activation and shows what
// the engine shows through the PanelView interface. Controls carry the names
// of the original form as members and as object names, so that the engine can
// address them by name ("ifyp", "is1", "def_chbox", ...).

#include <QMainWindow>
#include <QString>
#include <array>
#include <memory>
#include <string>

#include "kiravel/app/batch_database.h"
#include "kiravel/app/recent_files.h"
#include "kiravel/engine/panel_state.h"
#include "kiravel/engine/panel_view.h"

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

namespace platform {
class ActivationWatcher;
}

namespace kiravel {

// Positions and sizes of the frames, in twips, laid out once at start-up from
// the window's outer width W and height H (twips). Each rectangle is
// {left, top, width, height} relative to its container.
struct FrameRect {
  double left = 0, top = 0, width = 0, height = 0;
};
struct FrameLayout {
  FrameRect fr1, pic1, fr2, fr21, fr22, fr23, fr31, fr32, pic21, fr3, ListView1;
};
FrameLayout LayOutFrames(double W, double H);

// The start-up outer size of the window in pixels for a screen resolution.
QSize StartupWindowSize(double dpi);

class kiravel : public QMainWindow, public PanelView {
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

  // The events of the window's life.
  void Activated();

  // Recent-file entries of the File menu from the settings store.
  void LoadRecentFiles();

  // PanelView.
  void ShowText(std::string_view control, const std::string& text) override;
  void SetEnabled(std::string_view control, bool enabled) override;
  void SetVisible(std::string_view control, bool visible) override;
  void SetFocus(std::string_view control) override;
  void ShowStiffenerProfile(const std::string& text, std::string_view picture) override;
  void ShowMessage(const std::string& text, MessageIcon icon) override;
  void RedrawPanelSketch() override;
  void ListResults(int16_t checkMode) override;
  void RefreshUsageFactorChart() override;
  void RefreshMainForm() override;
  void SetWaitCursor(bool busy) override;

  // Controls (names of the original form).
  QLineEdit* Test = nullptr;
  QGroupBox* fr1 = nullptr;
  QFrame* pic1 = nullptr;
  QLineEdit* iproj = nullptr;
  QLineEdit* iident = nullptr;
  QGroupBox* fr12 = nullptr;
  QComboBox* cbofyp = nullptr;
  QComboBox* cbofys = nullptr;
  QLineEdit* ifyp = nullptr;
  QLineEdit* ifys = nullptr;
  QGroupBox* fr2 = nullptr;
  QGroupBox* fr21 = nullptr;
  QLabel* stiffprof = nullptr;
  QGroupBox* fr22 = nullptr;
  QGroupBox* fr23 = nullptr;
  QGroupBox* fr31 = nullptr;
  QFrame* pic21 = nullptr;
  QGroupBox* fr32 = nullptr;
  QGroupBox* fr3 = nullptr;
  QTreeWidget* ListView1 = nullptr;
  QMenu* mnufile = nullptr;
  std::array<QAction*, 5> mnurecentfile{};
  QAction* mnuexit = nullptr;
  QMenu* mnudb = nullptr;
  QAction* mnuDatabase = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void LoadStep(const QString& programFolder);
  void ProbeDecimalSeparatorWithTest();
  void ApplyFrameLayout();
  // Runs a handler's work; a run-time error is shown and the window goes on.
  template <typename Work>
  void Trapped(Work&& work);

  // The result list.
  void PrepareResultList();
  void AddHeadingRow(const std::string& text);
  void AddCheckRow(const ResultLine& line, const std::string& suffix = std::string());
  void ListBucklingResults();
  void ListScantlingResults();
  void ListAllResults();
  void ShowCalcError();

  QWidget* Control(std::string_view name) const;

  PanelState state_;
  BatchDatabase batch_;
  RecentFiles recentFiles_;
  platform::ActivationWatcher* activation_ = nullptr;
};

// Builds the main window; when its load step fails, shows the failure's
// message (which names the file) and returns nothing: no window is shown.
std::unique_ptr<kiravel> StartPanelProgram(const QString& programFolder);

}  // namespace kiravel
