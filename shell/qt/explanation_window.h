#pragma once
// The small windows that explain an input of a main window: one picture (our
// own drawing of the subject the caption names) or one text, closed by a click
// on it (and, where the window says so, on its background) or by the close
// box. One window per name; opening it again shows the one window.

#include <QDialog>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

#include "shell/qt/side_window_results.h"

class QLabel;
class QPainter;

namespace shell {

// A picture drawn into the given size (pixels).
using ExplanationDrawing = std::function<void(QPainter& painter, QSize size)>;

// A further label of a window (a caption, a value, a unit); a click on it
// closes the window as a click on the text does.
struct ExplanationLabel {
  QString name;
  QRect twips;
  QString text;
  bool framed = false;  // a framed, centred value box
};

// What one window shows; places and sizes in twips.
struct ExplanationSettings {
  QString name;         // "InfoUF", the window's object name
  QString caption;
  QSize clientTwips;
  QRect contentTwips;   // the picture, or the text
  ExplanationDrawing picture;  // null: the window shows text instead
  QString text;                // the text label, Arial textPoints
  QString textName = "stress_text";
  double textPoints = 9.75;
  bool textIsFailure = false;  // the text is a failed calculation's line, in red
  std::vector<ExplanationLabel> labels;
  QString heading;             // the label Label1 above the picture (Arial 12), when given
  QRect headingTwips;
  bool centreOnScreen = false;    // else on the owner
  bool backgroundCloses = false;  // a click on the window outside the picture
};

class ExplanationWindow : public QDialog, public FollowsCalculation {
  Q_OBJECT

 public:
  ExplanationWindow(QWidget* owner, ExplanationSettings settings);

  // A window that shows a value of the calculation reads its settings again
  // after each calculation (its text and its labels' texts).
  void FollowSettings(std::function<ExplanationSettings()> settings) { source_ = std::move(settings); }
  void ShowLastCalculation() override;

  QLabel* Picture1 = nullptr;    // the picture, when the window has one
  QLabel* stress_text = nullptr; // the text, when the window has one (named textName)
  std::vector<QLabel*> labels;   // the further labels
  QLabel* Label1 = nullptr;      // the heading, when the window has one

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void ShowTextColour();

  ExplanationSettings settings_;
  std::function<ExplanationSettings()> source_;
};

ExplanationWindow* ShowExplanation(QWidget* owner, const ExplanationSettings& settings);
// The window of the settings as they are at each calculation of the owner.
ExplanationWindow* ShowExplanation(QWidget* owner, const std::function<ExplanationSettings()>& settings);

}  // namespace shell
