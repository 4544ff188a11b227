#pragma once
// The stiffener dialogs: one class for the ten profile types, modeless, owned
// by the program's main window. A table dialog (L, T, flat bar, bulb flat)
// chooses a row of its table; a built-up dialog edits the typed dimensions of
// its type in text boxes. Every change makes the stiffener current,
// recalculates and shows the properties and the figure, through the host.
//
// Controls carry the names of the original forms as members and object names.
// Controls a dialog does not have are null.

#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "platform/qt/picture_box.h"
#include "section/profile_figure.h"
#include "section/qt/stiffener_dialog_host.h"

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace platform {
class EntryBoxes;
}

namespace section {

class StiffenerDialog : public QWidget, public ProfileFigureBox {
  Q_OBJECT

 public:
  StiffenerDialog(StiffenerDialogHost& host, int16_t typeCode);
  ~StiffenerDialog() override;

  int16_t typeCode() const { return code_; }
  bool isTableDialog() const;

  // Load: places the dialog against its owner with its factor.
  void Load();
  // Closes the dialog as a command does (File > Open): without the closing
  // checks and without a recalculation.
  void Unload();

  // Sets a label's text from code page 1252 bytes; a null label is skipped.
  static void SetLabel(QLabel* label, const std::string& text);

  // ProfileFigureBox (pic1 and figtoscale).
  void ClearFigure() override;
  void ShowStoredPicture(std::string_view name) override;
  platform::Canvas& FigureCanvas() override;
  void SetFigureCaption(std::string_view caption) override;

  // Figure.
  platform::PictureBox* pic1 = nullptr;
  QLabel* figtoscale = nullptr;
  // Frame "Stiffener".
  QGroupBox* frameStiffener = nullptr;
  QComboBox* cbo = nullptr;
  QLabel* sth = nullptr;
  QLabel* stb = nullptr;
  QLabel* sttw = nullptr;
  QLabel* sttf = nullptr;
  QLabel* stc = nullptr;
  QLabel* strr = nullptr;
  QLineEdit* isth = nullptr;
  QLineEdit* istb = nullptr;
  QLineEdit* isttw = nullptr;
  QLineEdit* isttf = nullptr;
  QLineEdit* istaa = nullptr;
  QLineEdit* ista = nullptr;
  QLabel* sta = nullptr;
  QLabel* stg = nullptr;
  QLabel* stiy = nullptr;
  QLabel* stiz = nullptr;
  QLabel* iis = nullptr;
  // Frame "Stiffener incl effective plate".
  QGroupBox* frameEffective = nullptr;
  QLabel* se = nullptr;
  QLabel* ae = nullptr;
  QLabel* zp = nullptr;
  QLabel* iy = nullptr;
  QLabel* wep2 = nullptr;
  QLabel* wes2 = nullptr;
  // Girder dialogs: frame "Girder including effective plate", the section
  // classes and the web in class 4 (L and T only).
  QLabel* ez = nullptr;
  QLabel* wep1 = nullptr;
  QLabel* weg1 = nullptr;
  QLabel* weg2 = nullptr;
  QGroupBox* frameClasses = nullptr;
  QLabel* webclass1 = nullptr;
  QLabel* webclass2 = nullptr;
  QLabel* webclassn = nullptr;
  QLabel* flangeclass1 = nullptr;
  QGroupBox* frameWebClass = nullptr;
  QRadioButton* oclassyes = nullptr;
  QRadioButton* oclassno = nullptr;
  // Frame "Local buckling check, ref ch 9.1.1".
  QGroupBox* frameLocal = nullptr;
  platform::PictureBox* pic2 = nullptr;
  QPushButton* Command1 = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Build();
  // pic1 with figtoscale.
  QVBoxLayout* BuildFigure();
  // Command1, placed by the caller.
  void BuildOk();
  void BuildGirder();
  // The list goes into grid, or into beside where the dialog has it beside the figure.
  void BuildTableControls(QGridLayout* grid, int& row, QLayout* beside = nullptr);
  void BuildGirderFrames(QGridLayout* outer, int row);
  void BuildBoxes(QGridLayout* grid, int& row);
  void BuildProperties(QGridLayout* grid, int& row);

  // How a failed calculation is told in a box: after an input, unless the
  // input has shown a message already; after an activation or a closing,
  // unless it is the failure told last.
  enum class Told { ByInput, Again };
  // Runs a step of a sequence; a failure is reported and ends the sequence
  // (the result is false).
  template <typename Work>
  bool Run(Work&& work, Told told = Told::ByInput);
  void Failed(const std::exception& error, Told told, int shownBefore);
  // The properties of the case's profile, or none while the program's
  // latest calculation has failed: never those of a former profile.
  void ShowProperties();
  // host_.MakeCurrent, noting whether the dialog's section was made.
  void MakeCurrent(int16_t typeCode);
  // Clears the properties; those of the section's own (ShowSectionProperties)
  // stand again where the dialog's section exists.
  void ClearProperties();

  // Activation: makes the dialog's type current, recalculates and fills it.
  void Activate();
  // A user's choice in cbo.
  void Choose(int row);
  // The list fillers FillStifflCombo, FillStifftCombo, FillStifffCombo and
  // FillStiffhpCombo: every row of the table, the case's row selected.
  void FillCombo();
  // The dimension procedures ShowStifflDimensions to ShowStiffhpDimensions.
  void ShowDimensions();
  // Selects the web-class option of the case; no choice runs.
  void ShowWebClassOption();
  // A user's click on oclassyes (0) or oclassno (1).
  void ChooseWebClass(int16_t value);
  // The box fillers FillStifffbBoxes to FillStiffuspBoxes.
  void FillBoxes();
  // Leaving an edited box: store, show, test, then recalculate. True when the
  // box refused its text (it has the focus back).
  bool CommitBox(QLineEdit* box);
  void FigureClick();
  void OkClick();
  // The closing checks of a built-up dialog and the closing recalculation.
  void Closing();
  // Re-reads a box on closing by the user, as it shows the value (a
  // fractional H or B becomes its rounded value); an unreadable text keeps
  // the stored value. Then warns on the value read; store false leaves the
  // stored value as it was.
  void RereadOnClosing(QLineEdit* box, const char* format, double low, const char* message, bool store = true);
  void Warn(const char* text);

  StiffenerDialogHost& host_;
  const int16_t code_;
  platform::EntryBoxes* boxes_ = nullptr;
  bool unloading_ = false;
  // What the figure routine showed last: the section drawn to scale.
  bool figureToScale_ = false;
  // The dialog's section was made current by its latest step: it exists.
  bool sectionMade_ = false;
};

// The ten dialogs of a program, at most one of each, owned by its main window.
class StiffenerDialogs {
 public:
  explicit StiffenerDialogs(StiffenerDialogHost& host) : host_(host) {}
  // Deletes the dialogs still there: they call the host.
  ~StiffenerDialogs();
  StiffenerDialogs(const StiffenerDialogs&) = delete;
  StiffenerDialogs& operator=(const StiffenerDialogs&) = delete;

  // Shows the dialog of typeCode modeless: loads and places it when it is not
  // loaded, brings it to the front when it is. Codes without a dialog do nothing.
  StiffenerDialog* Show(int16_t typeCode);
  // The loaded dialog of typeCode, or nullptr.
  StiffenerDialog* Loaded(int16_t typeCode) const;
  // Unloads every loaded dialog as a command does (no closing checks).
  void UnloadAll();

 private:
  StiffenerDialogHost& host_;
  std::array<QPointer<StiffenerDialog>, 10> dialogs_{};
};

// The figure of a program that shows the stored picture only (the girder's).
void ShowStoredStiffenerFigure(StiffenerDialog& dialog);

// Shows the dialog of the current stiffener type.
void ShowStiffenerDialog(StiffenerDialogs& dialogs, StiffenerDialogHost& host);

}  // namespace section
