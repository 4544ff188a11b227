// The bracket guideline window: its controls, events and the display of the
// guideline computed by the engine.

#include "solvane/app/bracket_window.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/number_format.h"
#include "platform/qt/codepage.h"
#include "platform/qt/entry_boxes.h"
#include "platform/qt/message_box.h"
#include "platform/qt/window_kit.h"
#include "platform/run_error.h"
#include "shell/qt/window_place.h"
#include "solvane/app/bracket_pictures.h"

namespace solvane {
namespace {

// The large picture's size: BracketPicture writes the dimension names only at a width of 100 or
// more, so this 227-pixel picture gets them.
constexpr QSize kPictureSize(227, 228);
// The icon size of the type buttons: at 48 pixels wide it stays under 100, so BracketPicture draws
// the icons without dimension names.
constexpr QSize kButtonPictureSize(48, 48);

// Plain text, so a guideline text is never taken as rich text by the label.
QLabel* Label(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

QLabel* Underlined(const QString& text, QWidget* parent) {
  QLabel* label = Label(text, parent);
  QFont font = label->font();
  font.setUnderline(true);
  label->setFont(font);
  return label;
}

}  // namespace

// The controls are built top to bottom in one column inside fr1. The window is sized only after
// the guideline has filled its texts, so that sizeHint measures the filled labels.
BracketWindow::BracketWindow(GirderState& state, NumberParser parse, QWidget* owner)
    : QWidget(owner), state_(state), parse_(std::move(parse)) {
  setObjectName(QStringLiteral("Bracket"));
  setWindowTitle(QStringLiteral("Girder Bracket Guideline"));
  QFont arial(QStringLiteral("Arial"));
  arial.setPointSizeF(9);
  setFont(arial);

  fr1 = new QFrame(this);
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(fr1);
  auto* column = new QVBoxLayout(fr1);

  Frame1 = new QGroupBox(QStringLiteral("Bracket type"), fr1);
  Frame1->setStyleSheet(QStringLiteral("QGroupBox { color: blue; }"));
  auto* types = new QHBoxLayout(Frame1);
  auto* group = new QButtonGroup(this);
  // Pointers to the members, so that the loop stores button k in cmd_pic1 to cmd_pic3 through
  // index k - 1.
  QToolButton** buttons[] = {&cmd_pic1, &cmd_pic2, &cmd_pic3};
  for (int k = 1; k <= 3; ++k) {
    QToolButton* button = new QToolButton(Frame1);
    button->setCheckable(true);
    button->setIcon(QIcon(BracketPicture(k, kButtonPictureSize)));
    button->setIconSize(kButtonPictureSize);
    button->setObjectName(QStringLiteral("cmd_pic%1").arg(k));
    // The group is exclusive by default, so checking one type button unchecks the other two.
    group->addButton(button, k);
    types->addWidget(button);
    // k is captured by value, so each button passes its own type.
    connect(button, &QToolButton::clicked, this, [this, k] { ChooseType(static_cast<int16_t>(k)); });
    *buttons[k - 1] = button;
  }
  column->addWidget(Frame1);

  pic = new QLabel(fr1);
  pic->setFixedSize(kPictureSize);
  column->addWidget(pic, 0, Qt::AlignHCenter);

  auto* girderRow = new QHBoxLayout;
  Label3 = Label(QStringLiteral("Girder: "), fr1);
  girder = Label(QString(), fr1);
  girderRow->addWidget(Label3);
  girderRow->addWidget(girder, 1);
  column->addLayout(girderRow);

  Label9 = Underlined(QStringLiteral("Scantling requirement (DNV-Ship Rules, Pt3, Ch 1, Sec 3):"), fr1);
  column->addWidget(Label9);
  txt_rec1 = Label(QString(), fr1);
  column->addWidget(txt_rec1);

  auto* thicknessRow = new QHBoxLayout;
  Label7 = Label(QStringLiteral("Bracket thickness tb ="), fr1);
  itb = new QLineEdit(fr1);
  itb->setObjectName(QStringLiteral("itb"));
  itb->setFixedWidth(platform::TwipsToPixels(855));
  Label2 = Label(QStringLiteral("mm"), fr1);
  thicknessRow->addWidget(Label7);
  thicknessRow->addWidget(itb);
  thicknessRow->addWidget(Label2);
  thicknessRow->addStretch(1);
  column->addLayout(thicknessRow);
  // EntryBoxes calls ThicknessLeft when itb is left with a typed text; true keeps the box refused.
  boxes_ = new platform::EntryBoxes(this, {itb}, [this](QLineEdit*) { return ThicknessLeft(); });
  // Enter moves on to the first bracket type.
  boxes_->SetEnterMove([this](QLineEdit*) { cmd_pic1->setFocus(Qt::TabFocusReason); });

  auto* girderKind = new QHBoxLayout;
  opt_gird_0 = new QRadioButton(QStringLiteral("Bottom/Deck girder"), fr1);
  opt_gird_1 = new QRadioButton(QStringLiteral("Other type of girder"), fr1);
  girderKind->addWidget(opt_gird_0);
  girderKind->addWidget(opt_gird_1);
  column->addLayout(girderKind);
  // Only clicks store the choice; Activate sets the buttons from the state without going through
  // here.
  connect(opt_gird_0, &QRadioButton::clicked, this, [this] { ChooseGirder(0); });
  connect(opt_gird_1, &QRadioButton::clicked, this, [this] { ChooseGirder(1); });

  txt_rec3 = Label(QString(), fr1);
  // It also holds why there is no arm length, which may be a long line.
  txt_rec3->setWordWrap(true);
  column->addWidget(txt_rec3);
  auto* areas = new QGridLayout;
  osa = Label(QStringLiteral("Stiffener Area A(s1) ="), fr1);
  os1 = Label(QString(), fr1);
  osb = Label(QStringLiteral("Stiffener Area A(s2) ="), fr1);
  os2 = Label(QString(), fr1);
  areas->addWidget(osa, 0, 0);
  areas->addWidget(os1, 0, 1);
  areas->addWidget(osb, 1, 0);
  areas->addWidget(os2, 1, 1);
  column->addLayout(areas);

  Label8 = Underlined(QStringLiteral("Buckling requirement (DNV-RP-C201,ch 9.2):"), fr1);
  column->addWidget(Label8);
  od01 = Label(QString(), fr1);
  od02 = Label(QString(), fr1);
  od03 = Label(QString(), fr1);
  column->addWidget(od01);
  column->addWidget(od02);
  column->addWidget(od03);

  auto* line = new QFrame(fr1);
  line->setFrameShape(QFrame::HLine);
  column->addWidget(line);

  auto* marks = new QGridLayout;
  c11 = Label(QStringLiteral("Bracket thickness:  "), fr1);
  c1 = Label(QString(), fr1);
  Label1 = Label(QStringLiteral("Bracket dimension d/d0:  "), fr1);
  c2 = Label(QString(), fr1);
  // The two marks are bold; SetMark sets their text and colour.
  for (QLabel* mark : {c1, c2}) {
    QFont bold = mark->font();
    bold.setBold(true);
    mark->setFont(bold);
  }
  marks->addWidget(c11, 0, 0);
  marks->addWidget(c1, 0, 1);
  marks->addWidget(Label1, 1, 0);
  marks->addWidget(c2, 1, 1);
  marks->setColumnStretch(2, 1);
  column->addLayout(marks);

  txt_rec2 = Label(QString(), fr1);
  column->addWidget(txt_rec2);
  Label6 = Label(QStringLiteral("Note: Stiffener to be buckling checked with Kiravel as a sniped stiffener."), fr1);
  column->addWidget(Label6);

  // Load: the box shows the girder's web thickness, and tb takes the value
  // the box shows, so that box and guideline agree.
  std::string shown = platform::FormatNumber(state_.profile.tw, "0.0");
  // tb is parsed from the very text the box shows. With tw 11.96 and the "0.0" format, the box
  // shows "12.0" and tb becomes 12.0, not 11.96. Only when that text does not parse does tb take
  // tw itself.
  itb->setText(platform::FromCp1252(shown));
  try {
    state_.bracket.tb = parse_(shown);
  } catch (const platform::RunError&) {
    state_.bracket.tb = state_.profile.tw;
  }
  // The texts are filled before the frame is fixed, because the fixed size is taken from sizeHint.
  UpdateBracketGuideline();
  // A fixed single border without minimise and maximise boxes, owned by the
  // girder window like the other side windows, at the size of its contents.
  shell::SetFixedDialogFrame(this, sizeHint());
  FitHeight();

  // On each activation, Activate reapplies the stored girder choice and computes the guideline
  // again.
  watcher_ = new platform::ActivationWatcher(this, [this] { Activate(); });
}

BracketWindow::~BracketWindow() = default;

void BracketWindow::ShowGirderText(const std::string& text) {
  girder->setText(platform::FromCp1252(text));
}

void BracketWindow::Activate() {
  // The radio buttons follow the state: any otherGirder other than 0 selects opt_gird_1.
  platform::SetOptionValue(state_.bracket.otherGirder != 0 ? opt_gird_1 : opt_gird_0, true);
  UpdateBracketGuideline();
}

void BracketWindow::ChooseType(int16_t type) {
  state_.bracket.bracketType = type;
  UpdateBracketGuideline();
}

void BracketWindow::ChooseGirder(int16_t otherGirder) {
  state_.bracket.otherGirder = otherGirder;
  UpdateBracketGuideline();
}

// The colour index is turned into an RGB value by ResultColourRgb; WindowText is the colour of a
// label's text.
void BracketWindow::SetMark(QLabel* label, const std::string& text, int16_t colour) {
  label->setText(platform::FromCp1252(text));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor::fromRgb(static_cast<QRgb>(shell::ResultColourRgb(colour))));
  label->setPalette(palette);
}

void BracketWindow::UpdateBracketGuideline() {
  // The guideline is computed anew from the state on every call, so each control shows the current
  // state rather than a kept result.
  const BracketGuideline g = ComputeBracketGuideline(state_);
  const int type = g.bracketType;
  // A type outside 1 to 3 leaves the picture and the checked button as they were.
  if (type >= 1 && type <= 3) {
    pic->setPixmap(BracketPicture(type, kPictureSize));
    QToolButton* buttons[] = {cmd_pic1, cmd_pic2, cmd_pic3};
    // setChecked does not emit clicked, so this never calls ChooseType again.
    buttons[type - 1]->setChecked(true);
  }
  auto show = [](QLabel* label, const std::string& text) {
    label->setText(platform::FromCp1252(text));
  };
  show(txt_rec1, g.txtRec1);
  // A cause takes txt_rec3's place, in red, instead of the arm-length text.
  if (g.cause.empty()) {
    SetMark(txt_rec3, g.txtRec3, shell::Black);
  } else {
    SetMark(txt_rec3, g.cause, shell::Red);
  }
  show(od01, g.od01);
  show(od02, g.od02);
  show(od03, g.od03);
  // Only the captions are hidden; os1 and os2 still take whatever text the guideline gives them.
  osa->setVisible(g.osaVisible);
  osb->setVisible(g.osbVisible);
  show(os1, g.os1);
  show(os2, g.os2);
  show(txt_rec2, g.txtRec2);
  SetMark(c1, g.c1, g.c1Colour);
  SetMark(c2, g.c2, g.c2Colour);
  FitHeight();
}

void BracketWindow::FitHeight() {
  // The window keeps its width; its height follows a cause that takes more
  // than the one line of the arm length.
  if (minimumWidth() != maximumWidth() || !layout()->hasHeightForWidth()) return;
  // The texts just set, not those the layouts measured last.
  fr1->layout()->invalidate();
  fr1->updateGeometry();
  // The outer layout gives the height needed at the fixed width, which includes the wrapped lines
  // of txt_rec3.
  setFixedHeight(layout()->totalHeightForWidth(width()));
}

void BracketWindow::closeEvent(QCloseEvent* event) {
  // Closing is a command: a thickness typed is committed first. Closing is
  // never refused: a text that is no number keeps the thickness stored last.
  platform::EntryBoxes::CommitPendingBoxesBeforeClosing(this);
  event->accept();
}

bool BracketWindow::ThicknessLeft() {
  // In a text that does not parse, a type mismatch refuses the box. Any other parse error puts the
  // last stored thickness back. A parsed value is always stored.
  float value = 0;
  try {
    std::string text = platform::ToCp1252(itb->text());
    value = parse_(text);
  } catch (const platform::RunError& e) {
    if (e.code() == platform::ErrorCode::TypeMismatch) {
      platform::ShowMessage(this, QStringLiteral("Input string mismatch "), platform::MessageStyle::Exclamation);
      boxes_->FocusBack(itb);
      // The box keeps the text and the focus; tb is not changed.
      return true;
    }
    // A number no thickness holds: the guideline keeps the thickness it was
    // made with, and the box shows it again.
    boxes_->PutBack(itb, platform::FromCp1252(platform::FormatNumber(state_.bracket.tb, "#00")), QString(), e);
    return true;
  }
  try {
    // tb keeps the parsed value, while the box shows it again in the "#00" format.
    state_.bracket.tb = value;
    itb->setText(platform::FromCp1252(platform::FormatNumber(value, "#00")));
    // A value under 1 is still stored and used. The message and the focus only ask for a new
    // entry, and the function still returns false.
    if (value < 1) {
      platform::ShowMessage(this, QStringLiteral(" tb >= 1 "), platform::MessageStyle::Exclamation);
      boxes_->FocusBack(itb);
    }
    platform::EntryBoxes::SetBackground(itb, platform::EntryBoxes::kLeftColour);
    UpdateBracketGuideline();
  } catch (const platform::RunError& e) {
    // A failure while computing the guideline is reported, and the typed value stays accepted.
    platform::ShowRunTimeError(this, e);
  }
  return false;
}

}  // namespace solvane
