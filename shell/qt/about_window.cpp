/*
 * Builds the about dialog from AboutSettings, with labels and pictures placed in twips and the
 * rule drawn in paintEvent. The dialog filters its controls' mouse events. A move over a link
 * underlines it. A left release closes the window on the title, subject, version or icon, opens
 * the help file on help contents, and opens a mail link on the mailbox. Moving over the background
 * clears both underlines. ShowAboutWindow reuses a visible window or creates one that is deleted
 * on close.
 */
#include "shell/qt/about_window.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>
#include <algorithm>
#include <utility>

#include "platform/qt/settings.h"
#include "platform/qt/window_kit.h"
#include "shell/qt/brand.h"
#include "shell/qt/shell_open.h"
#include "shell/qt/window_place.h"

namespace shell {
namespace {

// The fixed client height in twips; the width comes from the settings.
constexpr int kClientHeight = 3390;

QLabel* Label(QWidget* parent, const char* name, const QRect& place, double points, bool bold = false) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(place);
  QFont font("Arial");
  font.setPointSizeF(points);
  font.setBold(bold);
  label->setFont(font);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

void SetColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

}  // namespace

QString SpacedProductWord(const QString& word) {
  QString spaced;
  // The blank follows every letter, the last one included, so "ab" gives "A B ".
  for (const QChar c : word.toUpper()) {
    spaced += c;
    spaced += ' ';
  }
  return spaced;
}

AboutWindow::AboutWindow(QWidget* owner, AboutSettings settings) : QDialog(owner), settings_(std::move(settings)) {
  setObjectName("about");
  setFont(QFont("Arial", 9));
  setModal(settings_.modal);
  SetFixedDialogFrame(this, TwipsSize(settings_.clientWidth, kClientHeight));
  setAutoFillBackground(true);
  QPalette background = palette();
  background.setColor(QPalette::Window, palette().color(QPalette::Base));  // the system's window colour
  setPalette(background);
  setMouseTracking(true);

  const QString word = SpacedProductWord(settings_.productWord);
  setWindowTitle("About " + word);
  const QColor black(Qt::black);
  ab1 = Label(this, "ab1", TwipsRect(1440, 180, 4380, 555), 27.75, true);
  ab1->setText(word);
  ab2 = Label(this, "ab2", TwipsRect(settings_.ab2Place.x(), settings_.ab2Place.y(), settings_.ab2Width, 240), 9.75);
  ab2->setText(settings_.subject);
  ab3 = Label(this, "ab3", TwipsRect(1485, 1125, settings_.ab3Width, 540), 9.75);
  ab3->setText(settings_.version);
  ab4 = Label(this, "ab4", TwipsRect(2880, 2295, 3675, 270), 9.75);
  ab4->setText(NoticeLine());
  ab5 = Label(this, "ab5", TwipsRect(2880, 2610, 1515, 225), 9.75);
  ab5->setText("Help contents");
  ab6 = Label(this, "ab6", TwipsRect(2880, 2880, 1515, 270), 9.75);
  // Read from the settings under the product word's application, "About" section, "Mail" key; an
  // empty value hides the link below.
  mailbox_ = platform::GetSetting(settings_.productWord, "About", "Mail");
  ab6->setText(mailbox_);
  // The mailbox is the user's: a longer one may take the width up to the window's edge.
  ab6->resize(std::clamp(ab6->sizeHint().width(), ab6->width(), width() - ab6->x()), ab6->height());
  // The clamp keeps the designed width as its least and the window's right edge as its most: at x
  // 192 in a window 506 wide, a hint of 400 gives 314.
  ab6->setVisible(!mailbox_.isEmpty());
  for (QLabel* label : {ab2, ab3, ab4}) SetColour(label, black);
  for (QLabel* label : {ab1, ab5, ab6}) SetColour(label, settings_.titleColour);

  const QRect icon = TwipsRect(180, 405, 1005, 1005);
  Picture5 = new QLabel(this);
  Picture5->setObjectName("Picture5");
  Picture5->setGeometry(icon);
  Picture5->setPixmap(ProgramIcon(icon.width(), settings_.titleColour));
  const QRect logo = TwipsRect(settings_.logoPlace.x(), settings_.logoPlace.y(), 2250, 885);
  Picture1 = new QLabel(this);
  Picture1->setObjectName("Picture1");
  Picture1->setGeometry(logo);
  Picture1->setPixmap(SuiteLogo(logo.width(), logo.height(), settings_.titleColour));
  // A horizontal rule at 1800 twips down, from the left edge to lineEnd; paintEvent draws it.
  Line1 = QLine(0, platform::TwipsToPixels(1800), platform::TwipsToPixels(settings_.lineEnd),
                platform::TwipsToPixels(1800));

  for (QLabel* control : {ab1, ab2, ab3, ab4, ab5, ab6, Picture5, Picture1}) {
    // A control keeps its own mouse moves: only the background takes the underline away.
    control->setAttribute(Qt::WA_NoMousePropagation);
    control->setMouseTracking(true);
    // The filter sends every mouse event of these controls to eventFilter first.
    control->installEventFilter(this);
  }
}

void AboutWindow::ShellExec(const QString& path, int /*style*/, const QString& /*operation*/) {
  OpenLink(this, QUrl(path));
}

void AboutWindow::SetUnderline(QLabel* label, bool on) {
  QFont font = label->font();
  font.setUnderline(on);
  label->setFont(font);
}

// Moves over a link are underlined but still passed on. Left releases on the handled controls
// return true, so the label does nothing further with them. The notice line, the logo and other
// buttons fall through to QDialog.
bool AboutWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    if (watched == ab5) SetUnderline(ab5, true);
    if (watched == ab6) SetUnderline(ab6, true);
  } else if (event->type() == QEvent::MouseButtonRelease &&
             static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (watched == ab1 || watched == ab2 || watched == ab3 || watched == Picture5) {
      close();
      return true;
    }
    if (watched == ab5) {
      // The help file is opened only when FindProgramFile accepts its path; the release is
      // consumed either way.
      if (FindProgramFile(this, settings_.helpContents)) {
        ShellExec(QUrl::fromLocalFile(settings_.helpContents).toString(), 1, "open");
      }
      return true;
    }
    if (watched == ab6) {
      ShellExec("mailto:" + mailbox_, 1, "open");
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Only background moves reach the dialog, because every control keeps its own moves; with tracking
// on, no button needs to be held.
void AboutWindow::mouseMoveEvent(QMouseEvent* event) {
  SetUnderline(ab5, false);
  SetUnderline(ab6, false);
  QDialog::mouseMoveEvent(event);
}

void AboutWindow::paintEvent(QPaintEvent* event) {
  // The base class paints first, so the rule lies over the filled background.
  QDialog::paintEvent(event);
  QPainter p(this);
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(Line1);
}

AboutWindow* ShowAboutWindow(QWidget* owner, const AboutSettings& settings) {
  // The lookup is by the object name "about", which the constructor sets; the two must match for
  // the one window to be found again.
  auto* window = VisibleSideWindow<AboutWindow>(owner, "about");
  if (window != nullptr) {
    ShowSideWindow(window);
    return window;
  }
  window = new AboutWindow(owner, settings);
  window->setAttribute(Qt::WA_DeleteOnClose);
  // Only a new window gets the centring placement; a window already shown keeps where it is.
  ShowSideWindow(window, [window] { return CentredOnScreen(window); });
  return window;
}

}  // namespace shell
