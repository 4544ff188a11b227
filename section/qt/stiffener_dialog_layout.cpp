// Building and placing the stiffener dialogs: the controls of each type and
// the program's variations, laid out in frames beside the figure.
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <vector>

#include "platform/qt/entry_boxes.h"
#include "section/qt/stiffener_dialog.h"
#include "section/qt/stiffener_dialog_boxes.h"

namespace section {

using namespace dialog_boxes;

// ------------------------------------------------------------------ building

QVBoxLayout* StiffenerDialog::BuildFigure() {
  auto* figure = new QVBoxLayout;
  pic1 = new platform::PictureBox(this);
  pic1->setObjectName("pic1");
  pic1->setFixedSize(kFigureSide, kFigureSide);
  figure->addWidget(pic1);
  figtoscale = new QLabel(this);
  figtoscale->setObjectName("figtoscale");
  figtoscale->setAlignment(Qt::AlignHCenter);
  figtoscale->setFixedWidth(kFigureSide);
  figtoscale->setText(" ");
  figtoscale->setFixedHeight(figtoscale->sizeHint().height());
  figure->addWidget(figtoscale);
  // Clicks on pic1 are connected only where the variant sets figureToggle; without it the figure
  // reacts to no click at all.
  if (host_.variant().figureToggle) connect(pic1, &platform::PictureBox::clicked, this, [this] { FigureClick(); });
  return figure;
}

void StiffenerDialog::BuildOk() {
  // Made after the boxes: the first box, not OK, has the focus when the dialog shows.
  Command1 = new QPushButton("OK", this);
  Command1->setObjectName("Command1");
  Command1->setAutoDefault(false);
  connect(Command1, &QPushButton::clicked, this, [this] { OkClick(); });
  // OK closes the dialog also where the box left refuses its text.
  if (boxes_ != nullptr) boxes_->SetClosingButton(Command1);
}

void StiffenerDialog::Build() {
  const StiffenerDialogVariant& v = host_.variant();
  // Girder variants build their own arrangement through BuildGirder; everything below this return
  // is the stiffener dialogs' layout.
  if (v.girderFrames) {
    BuildGirder();
    return;
  }
  auto* outer = new QGridLayout(this);
  QVBoxLayout* figure = BuildFigure();
  figure->addStretch(1);
  // The figure spans rows 0 to 2 of column 0, beside the three frames; the stretch added above
  // keeps pic1 and figtoscale at the top of that column.
  outer->addLayout(figure, 0, 0, 3, 1);

  frameStiffener = new QGroupBox(v.profileFrame, this);
  frameStiffener->setObjectName("frameStiffener");
  auto* grid = new QGridLayout(frameStiffener);
  int row = 0;
  // Table dialogs get a list with read-only dimension labels, built-up dialogs editable boxes;
  // both advance row, so the properties follow directly underneath in the same grid.
  if (isTableDialog()) {
    BuildTableControls(grid, row);
  } else {
    BuildBoxes(grid, row);
  }
  BuildProperties(grid, row);
  grid->setColumnStretch(3, 1);
  outer->addWidget(frameStiffener, 0, 1);

  const bool flatBar = code_ == FlatbarTable || code_ == FlatbarBuiltUp;
  if (v.fullProperties) {
    frameEffective = new QGroupBox("Stiffener incl effective plate", this);
    frameEffective->setObjectName("frameEffective");
    auto* eff = new QGridLayout(frameEffective);
    // Each pair is the member to set and its object name; it is matched by index with captions, so
    // iy is captioned "Ie =" and wep2 "Wep =".
    const std::array<std::pair<QLabel**, const char*>, 6> labels{{{&se, "se"},
                                                                  {&ae, "ae"},
                                                                  {&zp, "zp"},
                                                                  {&iy, "iy"},
                                                                  {&wep2, "wep2"},
                                                                  {&wes2, "wes2"}}};
    const std::array<const char*, 6> captions{"se =", "Ae =", "zp =", "Ie =", "Wep =", "Wes ="};
    for (size_t i = 0; i < labels.size(); ++i) {
      eff->addWidget(new QLabel(captions[i], frameEffective), static_cast<int>(i), 0);
      *labels[i].first = NamedLabel(frameEffective, labels[i].second);
      eff->addWidget(*labels[i].first, static_cast<int>(i), 1);
    }
    eff->setColumnStretch(2, 1);
    outer->addWidget(frameEffective, 1, 1);
    // Flat bars of either kind get no local buckling frame, so frameLocal and pic2 are not created
    // for them.
    if (!flatBar) {
      frameLocal = new QGroupBox("Local buckling check, ref ch 9.1.1", this);
      frameLocal->setObjectName("frameLocal");
      auto* local = new QVBoxLayout(frameLocal);
      pic2 = new platform::PictureBox(frameLocal);
      pic2->setObjectName("pic2");
      pic2->SetBorder(platform::PictureBox::Border::None);
      pic2->setFixedSize(380, 64);
      local->addWidget(pic2);
      outer->addWidget(frameLocal, 2, 1);
    }
  }

  BuildOk();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Command1);
  // The OK row spans both columns below everything; the stretch pushes Command1 to the right.
  outer->addLayout(buttons, 3, 0, 1, 2);
  // SetFixedSize makes the dialog take its layout's size hint and keeps the user from resizing it.
  outer->setSizeConstraint(QLayout::SetFixedSize);
}

void StiffenerDialog::BuildTableControls(QGridLayout* grid, int& row, QLayout* beside) {
  cbo = new QComboBox(this);
  cbo->setObjectName("cbo");
  cbo->setEditable(false);
  cbo->setFixedWidth(180);
  // Girder dialogs place the list in the column beside the figure; otherwise it heads the frame,
  // spanning its three columns.
  if (beside != nullptr) {
    beside->addWidget(cbo);
  } else {
    grid->addWidget(cbo, row++, 0, 1, 3);
  }
  // A user's choice only: filling the list is no choice.
  connect(cbo, &QComboBox::activated, this, [this](int index) { Choose(index); });

  // Each entry gives the label member to set, its object name and its caption, in display order.
  std::vector<std::pair<QLabel**, std::pair<const char*, const char*>>> dims;
  switch (code_) {
    case FlatbarTable:
      dims = {{&sth, {"sth", "H ="}}, {&sttw, {"sttw", "tw ="}}};
      break;
    case BulbFlat:
      dims = {{&sth, {"sth", "H ="}}, {&sttw, {"sttw", "tw ="}}, {&stc, {"stc", "c ="}}, {&strr, {"strr", "r ="}}};
      // For the bulb flat, B and tf are the equivalent angle's flange values that
      // ComputeStiffenerSectionProperties derives; they are shown only where the variant sets
      // bulbFlatShowsB.
      if (host_.variant().bulbFlatShowsB) {
        dims.push_back({&stb, {"stb", "B ="}});
        dims.push_back({&sttf, {"sttf", "tf ="}});
      }
      break;
    // The L and T table dialogs both show H, B, tw and tf.
    default:
      dims = {{&sth, {"sth", "H ="}}, {&stb, {"stb", "B ="}}, {&sttw, {"sttw", "tw ="}}, {&sttf, {"sttf", "tf ="}}};
      break;
  }
  // Each dimension row has its caption in column 0 and its value label spanning columns 1 and 2,
  // matching the property rows added later.
  for (auto& [member, names] : dims) {
    grid->addWidget(new QLabel(names.second, frameStiffener), row, 0);
    *member = NamedLabel(frameStiffener, names.first);
    grid->addWidget(*member, row++, 1, 1, 2);
  }
}

void StiffenerDialog::BuildBoxes(QGridLayout* grid, int& row) {
  std::vector<QLineEdit*> order;
  // The order of BoxNames is the Enter order handed to EntryBoxes; for the panel's built-up L with
  // lOffsetBox set it is isth, istb, isttw, isttf, istaa.
  for (const char* name : BoxNames(code_, host_.variant().lOffsetBox)) {
    // RuleOf returns the first rule (H) for a name it does not know, so an unknown name would get
    // the "H =" caption.
    const BoxRule& rule = RuleOf(name);
    const char* caption = "H =";
    switch (rule.dim) {
      case Dim::H: caption = "H ="; break;
      case Dim::B: caption = "B ="; break;
      // The stiffener's RHS dialog writes "tw=", the girder's "tw =".
      case Dim::tw: caption = code_ == Rhs && !host_.variant().girderFrames ? "tw=" : "tw ="; break;
      case Dim::tf: caption = "tf ="; break;
      case Dim::a: caption = "a ="; break;
    }
    auto* box = new QLineEdit(frameStiffener);
    box->setObjectName(name);
    box->setFixedWidth(70);
    grid->addWidget(new QLabel(caption, frameStiffener), row, 0);
    grid->addWidget(box, row, 1);
    grid->addWidget(new QLabel("mm", frameStiffener), row++, 2);
    order.push_back(box);
    // Only the members for this type's boxes are assigned here; a box not in this type's list is
    // never created.
    const std::string_view n(name);
    if (n == "isth") isth = box;
    if (n == "istb") istb = box;
    if (n == "isttw") isttw = box;
    if (n == "isttf") isttf = box;
    if (n == "istaa") istaa = box;
    if (n == "ista") ista = box;
  }
  // EntryBoxes receives the boxes in Enter order and calls CommitBox with each box as it is left.
  boxes_ = new platform::EntryBoxes(this, order, [this](QLineEdit* box) { return CommitBox(box); });
}

void StiffenerDialog::BuildProperties(QGridLayout* grid, int& row) {
  const auto add = [&](QLabel** member, const char* name, const char* caption) {
    grid->addWidget(new QLabel(caption, frameStiffener), row, 0);
    *member = NamedLabel(frameStiffener, name);
    grid->addWidget(*member, row++, 1, 1, 2);
  };
  // The girder's stiffener dialogs show only As and Is plus the explanatory note, and return
  // before g, Iy or Iz are added.
  if (!host_.variant().fullProperties) {
    add(&sta, "sta", "As =");
    add(&stiy, "stiy", "Is =");
    iis = new QLabel("Is = Moment of Inertia of stiffener and plate with width equal to s", frameStiffener);
    iis->setObjectName("iis");
    iis->setWordWrap(true);
    grid->addWidget(iis, row++, 0, 1, 3);
    return;
  }
  // No Iz row for flat bars, the RHS or the trapezoid; every other type gets one.
  const bool hasIz = code_ != FlatbarTable && code_ != FlatbarBuiltUp && code_ != Rhs && code_ != Trapez;
  // Girder dialogs put a horizontal rule above the properties and list g before Ax, unlike the
  // stiffener dialogs below.
  if (host_.variant().girderFrames) {
    auto* rule = new QFrame(frameStiffener);
    rule->setFrameShape(QFrame::HLine);
    grid->addWidget(rule, row++, 0, 1, 3);
    add(&stg, "stg", "g =");
    add(&sta, "sta", "Ax =");
    add(&stiy, "stiy", "Iy =");
    if (hasIz) add(&stiz, "stiz", "Iz =");
    return;
  }
  add(&sta, "sta", "Ax =");
  add(&stg, "stg", "g =");
  add(&stiy, "stiy", "Iy =");
  if (hasIz) add(&stiz, "stiz", "Iz =");
}

// The girder dialogs: figure with the list (table dialogs) and OK beside it;
// the frames "Girder" and "Girder including effective plate" side by side,
// the section classes below them, and in the L and T dialogs the web in
// section class 4.
void StiffenerDialog::BuildGirder() {
  auto* outer = new QGridLayout(this);
  outer->addLayout(BuildFigure(), 0, 0);
  auto* beside = new QVBoxLayout;
  outer->addLayout(beside, 0, 1);

  frameStiffener = new QGroupBox(host_.variant().profileFrame, this);
  frameStiffener->setObjectName("frameGirder");
  auto* grid = new QGridLayout(frameStiffener);
  int row = 0;
  if (isTableDialog()) {
    BuildTableControls(grid, row, beside);
  } else {
    BuildBoxes(grid, row);
  }
  BuildOk();
  // OK sits under the list (for table dialogs) in the column beside the figure, aligned left; the
  // stretch keeps both at the top.
  beside->addWidget(Command1, 0, Qt::AlignLeft);
  beside->addStretch(1);
  BuildProperties(grid, row);
  // The stretch after the last row keeps the rows at the top when the frame is taller than its
  // content.
  grid->setRowStretch(row, 1);
  // Narrower values: two frames side by side under the figure.
  for (QLabel* value : frameStiffener->findChildren<QLabel*>()) {
    if (!value->objectName().isEmpty()) value->setFixedWidth(110);
  }
  // The list is narrowed only where this dialog built one, that is in the table dialogs.
  if (cbo != nullptr) cbo->setFixedWidth(150);
  outer->addWidget(frameStiffener, 1, 0);
  // The girder frames go beside frameStiffener in row 1, with the section classes in row 2 and the
  // web-class frame in row 3.
  BuildGirderFrames(outer, 1);
  outer->setSizeConstraint(QLayout::SetFixedSize);
}

void StiffenerDialog::BuildGirderFrames(QGridLayout* outer, int row) {
  const bool lOrT = code_ == LTable || code_ == LBuiltUp || code_ == TTable || code_ == TBuiltUp;
  const bool flatBar = code_ == FlatbarTable || code_ == FlatbarBuiltUp;

  frameEffective = new QGroupBox("Girder including effective plate", this);
  frameEffective->setObjectName("frameEffective");
  auto* eff = new QGridLayout(frameEffective);
  // r is shared by the add and heading lambdas; it counts the rows of frameEffective first and is
  // reset for the classes grid.
  int r = 0;
  const auto add = [&](QGridLayout* grid, QWidget* parent, QLabel** member, const char* name, const char* caption) {
    grid->addWidget(new QLabel(caption, parent), r, 0);
    *member = NamedLabel(parent, name);
    (*member)->setFixedWidth(110);
    (*member)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(*member, r++, 1);
  };
  const auto heading = [&](const char* text) {
    auto* label = new QLabel(text, frameEffective);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    eff->addWidget(label, r++, 0, 1, 2);
  };
  add(eff, frameEffective, &zp, "zp", "zp =");
  add(eff, frameEffective, &ez, "ez", "zp =");
  add(eff, frameEffective, &ae, "ae", "Ae =");
  add(eff, frameEffective, &iy, "iy", "Ie =");
  // Only the L and T dialogs split the moduli under the two headings and add the tension-side pair
  // wep1 and weg1.
  if (lOrT) heading("Plate in Compression:");
  add(eff, frameEffective, &wep2, "wep2", "Wep =");
  add(eff, frameEffective, &weg2, "weg2", "Weg =");
  if (lOrT) {
    heading("Plate in Tension:");
    add(eff, frameEffective, &wep1, "wep1", "Wep =");
    add(eff, frameEffective, &weg1, "weg1", "Weg =");
  }
  eff->setRowStretch(r, 1);
  outer->addWidget(frameEffective, row, 1);

  const char* classCaption = "Section classes acc to Eurocode 3 including eff. plate";
  if (code_ == BulbFlat) classCaption = "Section classes acc to Eurocode 3/ NS3472 including eff. plate";
  // The TBuiltUp, Rhs and Trapez captions differ from the default only by a double space before
  // "including".
  if (code_ == TBuiltUp || code_ == Rhs || code_ == Trapez) {
    classCaption = "Section classes acc to Eurocode 3  including eff. plate";
  }
  frameClasses = new QGroupBox(classCaption, this);
  frameClasses->setObjectName("frameClasses");
  auto* classesLayout = new QVBoxLayout(frameClasses);
  // The inner panel carries the bold font, so all class captions and values inside it are bold
  // while the group box title keeps its own font.
  auto* panel = new QWidget(frameClasses);
  QFont bold = panel->font();
  bold.setBold(true);
  panel->setFont(bold);
  classesLayout->addWidget(panel);
  auto* classes = new QGridLayout(panel);
  r = 0;
  classes->addWidget(new QLabel("Moment (M):", panel), r++, 0);
  add(classes, panel, &webclass2, "webclass2", "Plate in compression:");
  add(classes, panel, &webclass1, "webclass1", "Plate in tension:");
  // flangeclass1 goes in column 2 of the row just added (r - 1), beside webclass1 on the "Plate in
  // tension" row; flat bars and bulb flats get none.
  if (!flatBar && code_ != BulbFlat) {
    flangeclass1 = NamedLabel(panel, "flangeclass1");
    flangeclass1->setFixedWidth(110);
    classes->addWidget(flangeclass1, r - 1, 2);
  }
  auto* rule = new QFrame(panel);
  rule->setFrameShape(QFrame::HLine);
  classes->addWidget(rule, r++, 0, 1, 3);
  add(classes, panel, &webclassn, "webclassn", "Axial force (N):");
  classes->setColumnStretch(3, 1);
  outer->addWidget(frameClasses, row + 1, 0, 1, 2);

  // Only the L and T dialogs, table or built-up, get the web-in-class-4 frame.
  if (!lOrT) return;
  frameWebClass = new QGroupBox("Web in Section class 4", this);
  frameWebClass->setObjectName("frameWebClass");
  auto* web = new QGridLayout(frameWebClass);
  auto* webText = new QLabel(code_ == LTable ? "Local buckling of web taken into account according to Eurocode 3"
                                             : "Local buckling of web taken into account according to Eurocode 3/NS3472",
                             frameWebClass);
  webText->setWordWrap(true);
  web->addWidget(webText, 0, 0, 1, 3);
  oclassyes = new QRadioButton("Yes", frameWebClass);
  oclassyes->setObjectName("oclassyes");
  oclassyes->setToolTip("(According to Eurocode 3/NS3472)");
  oclassno = new QRadioButton("No", frameWebClass);
  oclassno->setObjectName("oclassno");
  web->addWidget(oclassyes, 1, 0);
  web->addWidget(oclassno, 1, 1);
  web->setColumnStretch(2, 1);
  // The user's clicks only: showing the case's option is no choice.
  connect(oclassyes, &QRadioButton::clicked, this, [this] { ChooseWebClass(0); });
  connect(oclassno, &QRadioButton::clicked, this, [this] { ChooseWebClass(1); });
  outer->addWidget(frameWebClass, row + 2, 0, 1, 2);
}

void StiffenerDialog::Load() {
  QWidget* owner = host_.ownerWindow();
  // The size it will show with: styled, laid out.
  ensurePolished();
  layout()->activate();
  adjustSize();
  // Without an owner window the dialog is sized but not moved.
  if (owner == nullptr) return;
  // The placement factor is looked up by type code; StiffenerDialogPosition centres the dialog
  // vertically on the owner and puts it at f of the free width horizontally, so f = 0 means flush
  // left and f = 1 flush right.
  move(StiffenerDialogPosition(owner->frameGeometry(), frameGeometry().size(),
                               host_.variant().placement[static_cast<size_t>(code_)]));
}

}  // namespace section
