#include "launcher/launcher_window.h"

#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QToolButton>
#include <cmath>
#include <utility>

#include "launcher/button_pictures.h"
#include "platform/qt/system_colour.h"
#include "platform/qt/window_kit.h"

namespace launcher {
namespace {

// Form colours: system colours (&H800000nn&) come from the desktop's palette.
constexpr std::uint32_t kMenuBar = 0x80000004u;
constexpr std::uint32_t kWindowBackground = 0x80000005u;
constexpr std::uint32_t kWhite = 0xFFFFFFu;
constexpr std::uint32_t kPic1Grey = 0xE0E0E0u;
constexpr std::uint32_t kBandGrey = 0xC0C0C0u;

// A box in twips, relative to its container.
struct Twips {
  double left, top, width, height;
};

void Place(QWidget* widget, const Twips& box) {
  widget->setGeometry(platform::TwipsToPixels(box.left), platform::TwipsToPixels(box.top),
                      platform::TwipsToPixels(box.width), platform::TwipsToPixels(box.height));
}

void SetBackground(QWidget* widget, QPalette::ColorRole role, std::uint32_t colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, platform::FormColour(colour, palette));
  widget->setPalette(palette);
}

QFont Arial(double points, bool bold) {
  QFont font("Arial");
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace

LauncherWindow::LauncherWindow(ProgramStarter starter, QString programFolder)
    : QWidget(nullptr), starter_(std::move(starter)), programFolder_(std::move(programFolder)) {
  setObjectName("Tarvisk_Morrek");
  setWindowTitle(" TARVISK DNV-RP_C201");
  // Fixed single border: a title with its system menu, minimise and close, no maximise.
  setWindowFlags(platform::FixedBorderFlags(Qt::Window, platform::MinimiseBox::Shown));
  setWindowIcon(LauncherIcon());
  setAutoFillBackground(true);
  SetBackground(this, QPalette::Window, kMenuBar);
  BuildControls();
}

void LauncherWindow::BuildControls() {
  pic1 = new QFrame(this);
  pic1->setObjectName("pic1");
  pic1->setAutoFillBackground(true);
  SetBackground(pic1, QPalette::Window, kPic1Grey);
  pic1->resize(platform::TwipsToPixels(9360), platform::TwipsToPixels(8145));

  pic2 = new QFrame(pic1);
  pic2->setObjectName("pic2");
  pic2->setAutoFillBackground(true);
  SetBackground(pic2, QPalette::Window, kBandGrey);
  Place(pic2, {0, 0, 11070, 2430});
  pic2->installEventFilter(this);

  const auto headerLabel = [this](const char* name, const QString& caption, double points, const Twips& box) {
    auto* label = new QLabel(caption, pic2);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(Arial(points, true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, platform::FormColour(kWindowBackground, palette));
    label->setPalette(palette);
    Place(label, box);
    return label;
  };
  pr21 = headerLabel("pr21", "TARVISK DNV-RP-C201, ver 2.2", 27.75, {585, 135, 8145, 720});
  pr22 = headerLabel("pr22", "Buckling Strength of Plated Structures", 12, {1395, 855, 6480, 345});
  pr23 = headerLabel("pr23", "according to", 12, {1305, 1170, 6480, 345});
  pr24 = headerLabel("pr24", "DNV-RP-C201/OS-C101/102 ", 12, {945, 1575, 7920, 345});

  const auto plainButton = [this](const char* name, const QString& caption, double left, double top) {
    auto* button = new QPushButton(caption, pic1);
    button->setObjectName(name);
    Place(button, {left, top, 2500, 1700});
    return button;
  };
  cmd_ulmeno = plainButton("cmd_ulmeno", "ULMENO", 1665, 2835);
  cmd_kiravel = plainButton("cmd_kiravel", "KIRAVEL", 1620, 5040);
  cmd_solvane = plainButton("cmd_solvane", "SOLVANE", 5220, 5040);

  cmd_ulmeno_db = PictureButton("cmd_ulmeno_db", "ULMENO - DB", PlatePicture(), kWhite);
  cmd_ulmeno_db->setToolTip(" Batch version 1-1000 plates ");
  Command4 = PictureButton("Command4", "FESKARI ", FreeEdgePlatePicture(), kWindowBackground);
  Place(Command4, {5220, 2835, 2500, 1700});
  cmd_kiravel_db = PictureButton("cmd_kiravel_db", "KIRAVEL - DB ", StiffenedPanelPicture(), kWindowBackground);
  cmd_kiravel_db->setToolTip(" Batch version 1-1000 stiffeners ");
  cmd_solvane_db = PictureButton("cmd_solvane_db", "SOLVANE - DB ", GirderPicture(), kWindowBackground);
  cmd_solvane_db->setToolTip(" Batch version 1-1000 girder ");
  Command9 = PictureButton("Command9", "Exit", QIcon(), kWhite);
  Place(Command9, {3240, 7155, 2625, 495});

  connect(cmd_ulmeno_db, &QToolButton::clicked, this, [this] { StartProgram("ulmeno-db"); });
  connect(Command4, &QToolButton::clicked, this, [this] { StartProgram("feskari-db"); });
  connect(cmd_kiravel_db, &QToolButton::clicked, this, [this] { StartProgram("kiravel-db"); });
  connect(cmd_solvane_db, &QToolButton::clicked, this, [this] { StartProgram("solvane-db"); });
  connect(Command9, &QToolButton::clicked, this, &QWidget::close);
}

// A graphical button: its picture above its caption. The database buttons
// get their places at load, from the plain buttons.
QToolButton* LauncherWindow::PictureButton(const char* name, const QString& caption, const QIcon& picture,
                                           std::uint32_t background) {
  auto* button = new QToolButton(pic1);
  button->setObjectName(name);
  button->setText(caption);
  button->setFont(Arial(15.75, false));
  button->setToolButtonStyle(picture.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextUnderIcon);
  button->setIcon(picture);
  button->setIconSize(QSize(112, 70));
  SetBackground(button, QPalette::Button, background);
  button->resize(platform::TwipsToPixels(2500), platform::TwipsToPixels(1700));
  return button;
}

void LauncherWindow::showEvent(QShowEvent* event) {
  if (!loaded_ && !event->spontaneous()) {
    loaded_ = true;
    LoadStep();
  }
  QWidget::showEvent(event);
}

void LauncherWindow::LoadStep() {
  // The size of a 96 dpi screen, whatever the screen's resolution: twips stay
  // 15 to a logical pixel, so pic1 and its buttons fit at any scaling.
  if (windowState() == Qt::WindowNoState) {
    const QSizeF start = platform::StartWindowSize(96.0);
    const QSize outer(static_cast<int>(std::lround(start.width())), static_cast<int>(std::lround(start.height())));
    setFixedSize(outer - (frameGeometry().size() - size()));
    if (const QScreen* screen = this->screen()) {
      const QRect desktop = screen->availableGeometry();
      move(desktop.left() + (desktop.width() - outer.width()) / 2, desktop.top() + (desktop.height() - outer.height()) / 2);
    }
  }
  PlacePic1();
  cmd_ulmeno_db->move(cmd_ulmeno->pos());
  cmd_kiravel_db->move(cmd_kiravel->pos());
  cmd_solvane_db->move(cmd_solvane->pos());
  cmd_ulmeno->hide();
  cmd_kiravel->hide();
  cmd_solvane->hide();
}

// pic1 sits in the middle of the window, a little above centre: the 1.1 lifts
// it by a tenth of half its height.
void LauncherWindow::PlacePic1() {
  const QSize window = frameGeometry().size();
  const QSize inner = pic1->contentsRect().size();
  pic1->move(static_cast<int>(std::lround(window.width() / 2.0 - inner.width() / 2.0)),
             static_cast<int>(std::lround(window.height() / 2.0 - 1.1 * inner.height() / 2.0)));
}

// A window started maximised gets its real size only after it is shown.
void LauncherWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (loaded_) PlacePic1();
}

bool LauncherWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == pic2 && event->type() == QEvent::Paint) CentreHeaderLabels();
  return QWidget::eventFilter(watched, event);
}

// Centred on pic1's width, not on the wider band's.
void LauncherWindow::CentreHeaderLabels() {
  for (QLabel* label : {pr21, pr22, pr23, pr24}) {
    label->move((pic1->width() - label->width()) / 2, label->y());
  }
}

// A program that cannot be started (missing, not executable) is ignored: the
// launcher stays as it was and shows nothing.
void LauncherWindow::StartProgram(const char* executable) {
  starter_(ProgramPath(programFolder_, QString::fromLatin1(executable)));
}

}  // namespace launcher
