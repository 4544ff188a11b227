// Building and placing the stiffener dialogs: the controls of each type and
// the program's variations, laid out in frames beside the figure.
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "platform/qt/entry_boxes.h"
#include "section/qt/stiffener_dialog.h"
#include "section/qt/stiffener_dialog_boxes.h"

namespace section {

using namespace dialog_boxes;

// ------------------------------------------------------------------ building

void StiffenerDialog::Build() {
  const StiffenerDialogVariant& v = host_.variant();
  auto* outer = new QGridLayout(this);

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
  figure->addStretch(1);
  outer->addLayout(figure, 0, 0, 3, 1);
  if (v.figureToggle) connect(pic1, &platform::PictureBox::clicked, this, [this] { FigureClick(); });

  frameStiffener = new QGroupBox("Stiffener", this);
  frameStiffener->setObjectName("frameStiffener");
  auto* grid = new QGridLayout(frameStiffener);
  int row = 0;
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

  Command1 = new QPushButton("OK", this);
  Command1->setObjectName("Command1");
  Command1->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Command1);
  outer->addLayout(buttons, 3, 0, 1, 2);
  connect(Command1, &QPushButton::clicked, this, [this] { OkClick(); });
  outer->setSizeConstraint(QLayout::SetFixedSize);
}

void StiffenerDialog::BuildTableControls(QGridLayout* grid, int& row) {
  cbo = new QComboBox(frameStiffener);
  cbo->setObjectName("cbo");
  cbo->setEditable(false);
  cbo->setFixedWidth(180);
  grid->addWidget(cbo, row++, 0, 1, 3);
  // A user's choice only: filling the list is no choice.
  connect(cbo, &QComboBox::activated, this, [this](int index) { Choose(index); });

  std::vector<std::pair<QLabel**, std::pair<const char*, const char*>>> dims;
  switch (code_) {
    case FlatbarTable:
      dims = {{&sth, {"sth", "H ="}}, {&sttw, {"sttw", "tw ="}}};
      break;
    case BulbFlat:
      dims = {{&sth, {"sth", "H ="}}, {&sttw, {"sttw", "tw ="}}, {&stc, {"stc", "c ="}}, {&strr, {"strr", "r ="}}};
      if (host_.variant().bulbFlatShowsB) {
        dims.push_back({&stb, {"stb", "B ="}});
        dims.push_back({&sttf, {"sttf", "tf ="}});
      }
      break;
    default:
      dims = {{&sth, {"sth", "H ="}}, {&stb, {"stb", "B ="}}, {&sttw, {"sttw", "tw ="}}, {&sttf, {"sttf", "tf ="}}};
      break;
  }
  for (auto& [member, names] : dims) {
    grid->addWidget(new QLabel(names.second, frameStiffener), row, 0);
    *member = NamedLabel(frameStiffener, names.first);
    grid->addWidget(*member, row++, 1, 1, 2);
  }
}

void StiffenerDialog::BuildBoxes(QGridLayout* grid, int& row) {
  std::vector<QLineEdit*> order;
  for (const char* name : BoxNames(code_, host_.variant().lOffsetBox)) {
    const BoxRule& rule = RuleOf(name);
    const char* caption = "H =";
    switch (rule.dim) {
      case Dim::H: caption = "H ="; break;
      case Dim::B: caption = "B ="; break;
      case Dim::tw: caption = code_ == Rhs ? "tw=" : "tw ="; break;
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
    const std::string_view n(name);
    if (n == "isth") isth = box;
    if (n == "istb") istb = box;
    if (n == "isttw") isttw = box;
    if (n == "isttf") isttf = box;
    if (n == "istaa") istaa = box;
    if (n == "ista") ista = box;
  }
  boxes_ = new platform::EntryBoxes(this, order, [this](QLineEdit* box) { CommitBox(box); });
}

void StiffenerDialog::BuildProperties(QGridLayout* grid, int& row) {
  const auto add = [&](QLabel** member, const char* name, const char* caption) {
    grid->addWidget(new QLabel(caption, frameStiffener), row, 0);
    *member = NamedLabel(frameStiffener, name);
    grid->addWidget(*member, row++, 1, 1, 2);
  };
  if (!host_.variant().fullProperties) {
    add(&sta, "sta", "As =");
    add(&stiy, "stiy", "Is =");
    iis = new QLabel("Is = Moment of Inertia of stiffener and plate with width equal to s", frameStiffener);
    iis->setObjectName("iis");
    iis->setWordWrap(true);
    grid->addWidget(iis, row++, 0, 1, 3);
    return;
  }
  add(&sta, "sta", "Ax =");
  add(&stg, "stg", "g =");
  add(&stiy, "stiy", "Iy =");
  if (code_ != FlatbarTable && code_ != FlatbarBuiltUp && code_ != Rhs && code_ != Trapez) {
    add(&stiz, "stiz", "Iz =");
  }
}

void StiffenerDialog::Load() {
  QWidget* owner = host_.ownerWindow();
  // The size it will show with: styled, laid out.
  ensurePolished();
  layout()->activate();
  adjustSize();
  if (owner == nullptr) return;
  move(StiffenerDialogPosition(owner->frameGeometry(), frameGeometry().size(),
                               host_.variant().placement[static_cast<size_t>(code_)]));
}

}  // namespace section
