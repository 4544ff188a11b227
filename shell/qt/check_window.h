#pragma once
// What the check programs' main windows do alike, given their own controls,
// texts and types: the start and the end of the program and its folder, and
// an engine message in a box (every program, platform/qt/held_messages.h); for the
// stiffened-panel programs (panel and girder) also the controls built by
// name, the safety-format choice, the guarded recalculation (its failure
// listed, the engine's messages shown after the window lists its outcome),
// the profile context menu and the view of the engine by control name.

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/number_format.h"
#include "platform/qt/codepage.h"
#include "platform/qt/message_box.h"
#include "platform/qt/window_kit.h"
#include "platform/run_error.h"
#include "shell/calculation_outcome.h"
#include "shell/field_ranges.h"
#include "shell/qt/named_controls.h"
#include "platform/qt/held_messages.h"

class QCheckBox;
class QCloseEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QObject;
class QPoint;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QWidget;

namespace shell {

// Builds the program's main window; when its load step fails, shows the
// failure's message (which names the file) and returns nothing: no window is
// shown. Boxes without a title of their own show productWord.
template <typename Window>
std::unique_ptr<Window> StartProgram(const QString& productWord, const QString& programFolder) {
  platform::SetMessageTitle(productWord);
  try {
    return std::make_unique<Window>(programFolder);
  } catch (const platform::RunError& e) {
    platform::ShowMessage(nullptr, platform::FromCp1252(e.what()), platform::MessageStyle::Exclamation);
    return nullptr;
  }
}

// A number in one of the suite's formats ("0.00", "#00", ...), as a box shows it.
template <typename T>
QString Formatted(T value, std::string_view pattern) {
  return platform::FromCp1252(platform::FormatNumber(value, pattern));
}

// Closing the main window ends the program; nothing is asked or saved.
void EndProgramOnClose(QCloseEvent* event);

// The program folder as the state keeps it (the file system's own bytes),
// without a trailing separator.
std::string ProgramFolderOf(const QString& programFolder);
// The decimal separator of the locale, read back from the hidden probe box.
int16_t ProbeDecimalSeparatorWith(QLineEdit* probe);

// Controls built with their object names, as the engine addresses them.
// The controls of the frame "Safety format", in their order: the options
// "LRFD" and "WSD", the caption and box of gm, the caption and box of the
// usage factor and its explanation button.
std::tuple<QRadioButton*, QRadioButton*, QLabel*, QLineEdit*, QLabel*, QLineEdit*, QPushButton*>
AddSafetyFormatControls(QGroupBox* frame);
// The check modes' options in frame: "Buckling", "Yield", "Buckling + Yield  ".
std::tuple<QRadioButton*, QRadioButton*, QRadioButton*> AddCheckModeOptions(QGroupBox* frame);
// The check box "Optimize z*:" in frame.
QCheckBox* AddZstarBox(QGroupBox* frame);
QLineEdit* NamedTextBox(QWidget* parent, const char* name);
QGroupBox* NamedFrame(QWidget* parent, const char* name, const QString& title = QString());
QRadioButton* NamedOption(QWidget* parent, const char* name, const QString& text);
QCheckBox* NamedCheckBox(QWidget* parent, const char* name, const QString& text);
QPushButton* NamedButton(QWidget* parent, const char* name, const QString& text);

// Runs work when option becomes selected, by the user or by the program
// (platform::SetOptionValue); a click on the selected option runs nothing.
void OnOptionSelected(QRadioButton* option, QObject* context, std::function<void()> work);

// The safety format's controls: the LRFD and WSD options, the usage factor's
// caption and its explanation button, the boxes of gm and the usage factor.
struct SafetyFormatControls {
  QRadioButton* lrfd;
  QRadioButton* wsd;
  QLabel* ufCaption;
  QPushButton* ufInfo;
  QLineEdit* gm;
  QLineEdit* ufa;
};
// Selects the case's format (the option runs its handler, which sets gm)
// and shows its usage-factor caption; the explanation belongs to WSD only.
void SelectSafetyFormat(const SafetyFormatControls& controls, bool lrfd);
// gm and the usage factor as shown (code page 1252) in their boxes.
void ShowSafetyFactors(const SafetyFormatControls& controls, const std::string& gm, const std::string& ufa);
// The usage factor's caption while the case holds no choice of a format.
inline constexpr const char* kNoSafetyFormatCaption = "Usage Factor, UF/n0 =";
// Shows the case's safety format and factors: the handler that the option
// runs sets gm, the case's own gm and ufa are put back after it (as they
// were, never rounded; a value their fields refuse as held). A format that
// the case holds no choice of (chosen false: its batch row gives none) shows
// neither option ticked and the usage factor as neither allowable nor basic
// (kNoSafetyFormatCaption, no explanation), and runs no handler.
template <typename Case>
void ShowSafetyFormat(const SafetyFormatControls& controls, Case& c, bool lrfd, bool chosen = true) {
  const auto ufa = c.ufa;
  const auto gm = c.gm;
  if (chosen) {
    SelectSafetyFormat(controls, lrfd);
  } else {
    for (QRadioButton* option : {controls.lrfd, controls.wsd}) platform::SetOptionValue(option, false);
    controls.ufCaption->setText(kNoSafetyFormatCaption);
    controls.ufInfo->setVisible(false);
  }
  c.ufa = ufa;
  c.gm = gm;
  ShowSafetyFactors(controls, ShownValue(kGmField, c.gm, "0.00"), ShownValue(kUfField, c.ufa, "0.00"));
}

// Runs a recalculation. The engine's messages that it raises wait until the
// window lists its results, or its failure (platform::HeldViewMessages). A
// failure is handed to listFailure, so that the window shows it in place of
// the results; then come the messages, then the failure's run-time error box
// (again: no input started it, and a failure told already is not told again).
// A calculation that only repeats the one before it tells no failure that
// the outcome has told for the same input.
void RecalculateShowingFailure(QWidget* window, CalculationOutcome& outcome, bool again,
                               const std::function<void()>& calculate,
                               const std::function<void(const std::exception&)>& listFailure);
// A window's refresh: while it shows a case in its controls, the handlers of
// the controls that change calculate nothing, they ask for a calculation;
// when every control shows the case, the refresh calculates once if one was
// asked for. So one refresh tells each failure once, and the window is whole
// before any box.
class WindowRefresh {
 public:
  // Whether a refresh is under way; a recalculation then only asks.
  bool AsksOnly() {
    if (depth_ == 0) return false;
    asked_ = true;
    return true;
  }

  // One refresh (they nest): calculate runs once at the end of the outermost
  // one when a handler asked for it.
  class Scope {
   public:
    Scope(WindowRefresh& refresh, std::function<void()> calculate)
        : refresh_(refresh), calculate_(std::move(calculate)) {
      ++refresh_.depth_;
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() {
      if (--refresh_.depth_ > 0 || !refresh_.asked_) return;
      refresh_.asked_ = false;
      calculate_();
    }

   private:
    WindowRefresh& refresh_;
    std::function<void()> calculate_;
  };

 private:
  int depth_ = 0;
  bool asked_ = false;
};

// A failed calculation: outcome keeps the failure, the result list shows its
// failure line in place of the results and the side windows follow.
void ListFailedCalculation(QWidget* window, QTreeWidget& list, CalculationOutcome& outcome,
                           const std::exception& error);

// The controls that carry the profile context menu report to window's event
// filter; a text box's own context menu would come before the profile menu.
void CarryProfileMenu(QWidget* window, const std::vector<QObject*>& controls);
// Pops up the profile menu at globalPos, or calls hook instead when it is set
// (tests cannot wait on a menu).
void PopUpProfileMenu(const std::function<void(const QPoint&)>& hook, QMenu* menu, const QPoint& globalPos);

// What a main window does for its engine's view (View: the program's view
// interface, Icon its message icon) by the controls' object names.
template <typename Window, typename View, typename Icon>
class ViewByName : public View {
 public:
  void ShowText(std::string_view control, const std::string& text) override {
    ShowNamedText(self(), control, text);
  }
  void SetEnabled(std::string_view control, bool enabled) override { SetNamedEnabled(self(), control, enabled); }
  void SetVisible(std::string_view control, bool visible) override { SetNamedVisible(self(), control, visible); }
  void SetFocus(std::string_view control) override { FocusNamed(self(), control); }
  void ShowMessage(const std::string& text, Icon icon) override {
    // A calculation that only repeats the one before it (an activation, a
    // click into a dialog) tells nothing that a calculation of the same input
    // has told: the window's result list and error frame still say it.
    if (!self()->state().run.lastCalculation.Tells(text)) return;
    platform::ShowViewMessage(self(), text, icon == Icon::Exclamation);
  }

 private:
  Window* self() const { return static_cast<Window*>(const_cast<ViewByName*>(this)); }
};

}  // namespace shell
