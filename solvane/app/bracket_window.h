#pragma once
// The window "Bracket" (caption "Girder Bracket Guideline"): the bracket
// guideline for the girder and the required section modulus of the last
// calculation. Modeless, owned by the girder main window; it never starts a
// calculation, and shows each one's outcome at once (a failure in place of
// the guideline, never the guideline of the case before). Controls keep their
// form names as member names.

#include <QWidget>
#include <functional>
#include <string>

#include "shell/qt/side_window_results.h"
#include "solvane/engine/bracket_guideline.h"
#include "solvane/engine/girder_state.h"

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace platform {
class ActivationWatcher;
class EntryBoxes;
}

namespace solvane {

class BracketWindow : public QWidget, public shell::FollowsCalculation {
  Q_OBJECT

 public:
  // The suite's conversion of an input text to a number (it may rewrite the
  // text; a text that is no number raises the type-mismatch error).
  using NumberParser = std::function<float(std::string& text)>;

  BracketWindow(GirderState& state, NumberParser parse, QWidget* owner);
  ~BracketWindow() override;

  // The girder's profile text (written by SetCurrentGirder through the view).
  void ShowGirderText(const std::string& text);

  // UpdateBracketGuideline: the guideline of the current state in the controls.
  void UpdateBracketGuideline();
  void ShowLastCalculation() override { UpdateBracketGuideline(); }

  // Controls, named as on the form.
  QFrame* fr1;
  QGroupBox* Frame1;
  QToolButton* cmd_pic1;
  QToolButton* cmd_pic2;
  QToolButton* cmd_pic3;
  QLabel* pic;
  QLabel* Label3;
  QLabel* girder;
  QLabel* Label9;
  QLabel* txt_rec1;
  QLabel* Label7;
  QLineEdit* itb;
  QLabel* Label2;
  QRadioButton* opt_gird_0;
  QRadioButton* opt_gird_1;
  QLabel* txt_rec3;
  QLabel* osa;
  QLabel* os1;
  QLabel* osb;
  QLabel* os2;
  QLabel* Label8;
  QLabel* od01;
  QLabel* od02;
  QLabel* od03;
  QLabel* c11;
  QLabel* c1;
  QLabel* Label1;
  QLabel* c2;
  QLabel* txt_rec2;
  QLabel* Label6;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Activate();
  void ChooseType(int16_t type);
  void ChooseGirder(int16_t otherGirder);
  // Leaving itb with a text typed: true when the text is refused.
  bool ThicknessLeft();
  void SetMark(QLabel* label, const std::string& text, int16_t colour);
  void FitHeight();

  GirderState& state_;
  NumberParser parse_;
  platform::ActivationWatcher* watcher_ = nullptr;
  platform::EntryBoxes* boxes_ = nullptr;
};

}  // namespace solvane
