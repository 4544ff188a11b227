/*
 * Builds a fixed-size, non-modal explanation dialog from an ExplanationSettings: an optional
 * heading, then either a pixmap painted once by the settings' drawing or a text label, then any
 * extra labels. Every child filters its own mouse events so that a left click on it closes the
 * window. A window bound to a settings function refreshes only its text, text colour and label
 * texts in ShowLastCalculation. ShowExplanation reuses a visible window of the same object name
 * instead of opening a second one.
 */
#include "shell/qt/explanation_window.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <utility>

#include "shell/qt/window_place.h"
#include "shell/result_text.h"

namespace shell {
namespace {

QRect Place(const QRect& twips) { return TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()); }

// Labels wrap their words and are anchored top-left, so a text longer than its place grows
// downward and is cut off at the label's bottom.
QLabel* Label(QWidget* parent, const QString& name, const QRect& place, double points, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(place);
  QFont font("Arial");
  font.setPointSizeF(points);
  label->setFont(font);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

}  // namespace

ExplanationWindow::ExplanationWindow(QWidget* owner, ExplanationSettings settings)
    : QDialog(owner), settings_(std::move(settings)) {
  setObjectName(settings_.name);
  setWindowTitle(settings_.caption);
  setFont(QFont("Arial", 9));
  setModal(false);
  SetFixedDialogFrame(this, TwipsSize(settings_.clientTwips.width(), settings_.clientTwips.height()));
  setAutoFillBackground(true);
  QPalette background = palette();
  background.setColor(QPalette::Window, palette().color(QPalette::Base));  // the system's window colour
  setPalette(background);

  if (!settings_.heading.isEmpty()) {
    Label1 = Label(this, "Label1", Place(settings_.headingTwips), 12, settings_.heading);
  }
  const QRect content = Place(settings_.contentTwips);
  if (settings_.picture) {
    // The drawing is painted once, at construction, into a white pixmap of the content's pixel
    // size. Later calculations never repaint it.
    QPixmap pixmap(content.size());
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    settings_.picture(painter, content.size());
    // The painter must be ended before the pixmap is handed to the label, or the label could show
    // an unfinished image.
    painter.end();
    Picture1 = new QLabel(this);
    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(content);
    Picture1->setPixmap(pixmap);
    // Each child gets this window as its event filter. That is how a click on it reaches
    // eventFilter and closes the window.
    Picture1->installEventFilter(this);
  } else {
    stress_text = Label(this, settings_.textName, content, settings_.textPoints, settings_.text);
    stress_text->installEventFilter(this);
    ShowTextColour();
  }
  for (const ExplanationLabel& extra : settings_.labels) {
    QLabel* label = Label(this, extra.name, Place(extra.twips), 9, extra.text);
    if (extra.framed) {
      label->setFrameShape(QFrame::Box);
      label->setAlignment(Qt::AlignCenter);
    }
    label->installEventFilter(this);
    labels.push_back(label);
  }
}

void ExplanationWindow::ShowTextColour() {
  QPalette colours = stress_text->palette();
  colours.setColor(QPalette::WindowText, settings_.textIsFailure
                                             ? QColor::fromRgb(static_cast<QRgb>(ResultColourRgb(Red)))
                                             : palette().color(QPalette::WindowText));
  stress_text->setPalette(colours);
}

void ExplanationWindow::ShowLastCalculation() {
  // Without a settings function the window keeps the settings it was built with.
  if (!source_) return;
  settings_ = source_();
  if (stress_text != nullptr) {
    stress_text->setText(settings_.text);
    ShowTextColour();
  }
  // Labels are matched by index up to the shorter of the two lists. New settings can change the
  // texts but not add, remove or move labels.
  for (size_t k = 0; k < labels.size() && k < settings_.labels.size(); ++k) labels[k]->setText(settings_.labels[k].text);
}

bool ExplanationWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
      (watched == Picture1 || watched == stress_text ||
       std::find(labels.begin(), labels.end(), watched) != labels.end())) {
    close();
    // The release is consumed, so the clicked child does not handle it after the window has
    // closed.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void ExplanationWindow::mouseReleaseEvent(QMouseEvent* event) {
  // Only clicks on the dialog's own surface arrive here: clicks on the picture, text and labels
  // are handled in eventFilter.
  if (settings_.backgroundCloses && event->button() == Qt::LeftButton) {
    close();
    return;
  }
  QDialog::mouseReleaseEvent(event);
}

ExplanationWindow* ShowExplanation(QWidget* owner, const std::function<ExplanationSettings()>& settings) {
  // The settings function is called once for the first contents, then kept for later calculations.
  // An already open window of that name also switches to following this function.
  ExplanationWindow* window = ShowExplanation(owner, settings());
  window->FollowSettings(settings);
  return window;
}

ExplanationWindow* ShowExplanation(QWidget* owner, const ExplanationSettings& settings) {
  // When a window of this name is visible it is brought forward as it is, and the settings passed
  // here are ignored.
  auto* window = VisibleSideWindow<ExplanationWindow>(owner, settings.name);
  if (window != nullptr) {
    ShowSideWindow(window);
    return window;
  }
  window = new ExplanationWindow(owner, settings);
  window->setAttribute(Qt::WA_DeleteOnClose);
  const bool onScreen = settings.centreOnScreen;
  ShowSideWindow(window, [=] { return onScreen ? CentredOnScreen(window) : CentredOnOwner(window, owner); });
  return window;
}

}  // namespace shell
