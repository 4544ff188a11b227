/*
 * Shared helpers of the check programs' main windows: ending the program on close, trimming the
 * program folder, probing the decimal separator, building controls under the object names the
 * engine uses, and switching the safety-format controls. RecalculateShowingFailure wraps a
 * calculation so that the engine's messages stay held until a failure is listed, then come out
 * before its run-time error box. ListFailedCalculation is the usual listFailure it is given. The
 * profile-menu helpers send the chosen controls' events to the window's own event filter.
 */
#include "shell/qt/check_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTreeWidget>

#include "platform/qt/window_kit.h"
#include "shell/number_parsing.h"
#include "shell/qt/result_list.h"
#include "shell/qt/side_window_results.h"

namespace shell {

// Accepting lets the window close; quit then ends the application's event loop, so no other open
// window keeps the program alive.
void EndProgramOnClose(QCloseEvent* event) {
  event->accept();
  QCoreApplication::quit();
}

std::string ProgramFolderOf(const QString& programFolder) {
  QString folder = programFolder;
  while (folder.size() > 1 && folder.endsWith('/')) folder.chop(1);
  return platform::ToFileSystemPath(folder);
}

int16_t ProbeDecimalSeparatorWith(QLineEdit* probe) {
  // The number goes through the box and is read back as the box holds it, in code page 1252;
  // DecimalProbeOf derives the separator from that text.
  probe->setText(platform::FromCp1252(platform::FormatNumber(1.1, "0.0")));
  return DecimalProbeOf(platform::ToCp1252(probe->text()));
}

namespace {

// control with its object name.
template <typename Control>
Control* Named(Control* control, const char* name) {
  control->setObjectName(name);
  return control;
}

}  // namespace

QLineEdit* NamedTextBox(QWidget* parent, const char* name) { return Named(new QLineEdit(parent), name); }

QGroupBox* NamedFrame(QWidget* parent, const char* name, const QString& title) {
  return Named(new QGroupBox(title, parent), name);
}

QRadioButton* NamedOption(QWidget* parent, const char* name, const QString& text) {
  return Named(new QRadioButton(text, parent), name);
}

QCheckBox* NamedCheckBox(QWidget* parent, const char* name, const QString& text) {
  return Named(new QCheckBox(text, parent), name);
}

QPushButton* NamedButton(QWidget* parent, const char* name, const QString& text) {
  return Named(new QPushButton(text, parent), name);
}

std::tuple<QRadioButton*, QRadioButton*, QLabel*, QLineEdit*, QLabel*, QLineEdit*, QPushButton*>
AddSafetyFormatControls(QGroupBox* frame) {
  QRadioButton* lrfd = NamedOption(frame, "opt_lrfd", "LRFD");
  lrfd->setToolTip("Load and  Resistance Factor Design");
  QRadioButton* wsd = NamedOption(frame, "opt_wsd", "WSD");
  wsd->setToolTip("Working Stress Design");
  QLabel* gmCaption = Named(new QLabel("Material Factor: gm =", frame), "text_gm");
  QLineEdit* gm = NamedTextBox(frame, "igm");
  QLabel* ufCaption = Named(new QLabel("Allowable Usage Factor, UF =", frame), "text_uf");
  QLineEdit* ufa = NamedTextBox(frame, "iufa");
  QPushButton* ufInfo = PictureButton(frame, "cmd_uf", QStyle::SP_MessageBoxInformation);
  return {lrfd, wsd, gmCaption, gm, ufCaption, ufa, ufInfo};
}

std::tuple<QRadioButton*, QRadioButton*, QRadioButton*> AddCheckModeOptions(QGroupBox* frame) {
  QRadioButton* buckling = NamedOption(frame, "optbuckling", "Buckling");
  QRadioButton* yield = NamedOption(frame, "optyield", "Yield");
  // This option's object name is "Option1", unlike its siblings', because the engine addresses it
  // by that name.
  QRadioButton* both = NamedOption(frame, "Option1", "Buckling + Yield  ");
  return {buckling, yield, both};
}

QCheckBox* AddZstarBox(QGroupBox* frame) {
  QCheckBox* box = NamedCheckBox(frame, "z_chbox", "Optimize z*:");
  box->setToolTip("z* positive against plate");
  return box;
}

void OnOptionSelected(QRadioButton* option, QObject* context, std::function<void()> work) {
  // toggled fires both for the option losing selection and the one gaining it; only the gain runs
  // work, so a switch within a group runs one handler. The connection ends with context.
  QObject::connect(option, &QRadioButton::toggled, context, [work = std::move(work)](bool selected) {
    if (selected) work();
  });
}

void SelectSafetyFormat(const SafetyFormatControls& controls, bool lrfd) {
  if (!lrfd) {
    controls.ufCaption->setText("Basic Usage Factor, n0 =");
    platform::SetOptionValue(controls.wsd, true);
    // The explanation button shows only for WSD; the LRFD branch hides it.
    controls.ufInfo->setVisible(true);
  } else {
    platform::SetOptionValue(controls.lrfd, true);
    controls.ufCaption->setText("Allowable Usage Factor, UF =");
    controls.ufInfo->setVisible(false);
  }
}

void ShowSafetyFactors(const SafetyFormatControls& controls, const std::string& gm, const std::string& ufa) {
  controls.gm->setText(platform::FromCp1252(gm));
  controls.ufa->setText(platform::FromCp1252(ufa));
}

void RecalculateShowingFailure(QWidget* window, CalculationOutcome& outcome, bool again,
                               const std::function<void()>& calculate,
                               const std::function<void(const std::exception&)>& listFailure) {
  platform::HeldViewMessages held(window);
  try {
    calculate();
    // A successful calculation forgets the failure noted as shown for window.
    platform::ForgetShownFailure(window);
  } catch (const std::exception& e) {
    // The window is whole before the boxes: no result of the case before
    // stays listed behind them.
    listFailure(e);
    // The held engine messages come out after the failure is listed and before any error box.
    held.ShowHeld();
    // When the outcome has already told this failure for the same input, no error box follows.
    if (!outcome.TellsFailure()) return;
    // again means no user input started the run, so a failure already told is not boxed twice;
    // otherwise the box is always shown.
    if (again) {
      platform::ShowRunTimeErrorOnce(window, e);
    } else {
      platform::ShowRunTimeError(window, e);
    }
  }
}

void ListFailedCalculation(QWidget* window, QTreeWidget& list, CalculationOutcome& outcome,
                           const std::exception& error) {
  // The outcome takes the error first, because the list draws its failure line from the outcome.
  outcome.SetFailed(error);
  ListCalculationFailure(list, outcome);
  FollowLastCalculation(window);
}

void CarryProfileMenu(QWidget* window, const std::vector<QObject*>& controls) {
  for (QObject* control : controls) control->installEventFilter(window);
  // Every line edit under window loses its own context menu, not only those passed in controls.
  for (QLineEdit* field : window->findChildren<QLineEdit*>()) field->setContextMenuPolicy(Qt::PreventContextMenu);
}

void PopUpProfileMenu(const std::function<void(const QPoint&)>& hook, QMenu* menu, const QPoint& globalPos) {
  // A set hook replaces the popup entirely, and the menu is never shown.
  if (hook) {
    hook(globalPos);
    return;
  }
  menu->popup(globalPos);
}

}  // namespace shell
