#include "section/qt/stiffener_dialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <tuple>
#include <vector>

#include "platform/number_format.h"
#include "platform/qt/codepage.h"
#include "platform/qt/entry_boxes.h"
#include "platform/qt/message_box.h"
#include "platform/qt/window_kit.h"
#include "platform/run_error.h"

namespace section {
namespace {

constexpr std::array<const char*, 10> kDialogNames{"stiffl",  "stifflb", "stifft",   "stifftb",  "stifff",
                                                   "stifffb", "stiffhp", "stiffrhs", "stiffusp", "stiffib"};

// pic1 is square: 3405 x 3404 twips.
constexpr int kFigureSide = 227;

enum class Dim { H, B, tw, tf, a };

// A dimension box: what leaving it stores, shows and tests.
struct BoxRule {
  const char* name;
  Dim dim;
  const char* format;
  double low;
  const char* message;
  bool reset;  // false: the value stays as typed after the warning
  double resetValue;
};

constexpr std::array<BoxRule, 6> kBoxRules{{
    {"isth", Dim::H, "##0", 5, " H >= 5 ", false, 0},
    {"istb", Dim::B, "##0", 5, " B >= 5 ", false, 0},
    {"isttw", Dim::tw, "##0.0", 0.1, " tw >= 0.1 ", true, 0.1},
    {"isttf", Dim::tf, "##0.0", 0.1, " tf >= 0.1 ", true, 0.1},
    {"istaa", Dim::a, "##0.0", 0, " a >= 0 ", true, 0},
    {"ista", Dim::a, "##0", 0, " a >= 0 ", false, 0},
}};

const BoxRule& RuleOf(std::string_view name) {
  for (const BoxRule& r : kBoxRules) {
    if (name == r.name) return r;
  }
  return kBoxRules[0];
}

// The boxes of each built-up dialog, in Enter order.
std::vector<const char*> BoxNames(int16_t code, bool lOffsetBox) {
  switch (code) {
    case FlatbarBuiltUp: return {"isth", "isttw"};
    case LBuiltUp:
      if (lOffsetBox) return {"isth", "istb", "isttw", "isttf", "istaa"};
      return {"isth", "istb", "isttw", "isttf"};
    case TBuiltUp:
    case IBuiltUp: return {"isth", "istb", "isttw", "isttf"};
    case Rhs: return {"isth", "istb", "isttw"};
    case Trapez: return {"isth", "istb", "ista", "isttw"};
    default: return {};
  }
}

double BuiltUpDims::*MemberOf(Dim dim) {
  switch (dim) {
    case Dim::H: return &BuiltUpDims::H;
    case Dim::B: return &BuiltUpDims::B;
    case Dim::tw: return &BuiltUpDims::tw;
    case Dim::tf: return &BuiltUpDims::tf;
    case Dim::a: return &BuiltUpDims::a;
  }
  return &BuiltUpDims::H;
}

// The member of each instance that the records keep in single precision.
bool IsSingle(int16_t code, Dim dim) {
  switch (code) {
    case LBuiltUp: return dim == Dim::a;
    case TBuiltUp:
    case IBuiltUp: return dim == Dim::tf;
    case FlatbarBuiltUp:
    case Rhs:
    case Trapez: return dim == Dim::tw;
    default: return false;
  }
}

QString Text(const std::string& cp1252) { return platform::FromCp1252(cp1252); }

std::string Mm(double value, const char* format) { return platform::FormatNumber(value, format) + " mm"; }

QLabel* NamedLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  // Fixed sizes: the dialog keeps the size it was placed with.
  label->setFixedWidth(200);
  label->setText(" ");
  label->setFixedHeight(label->sizeHint().height());
  return label;
}

}  // namespace

const char* StiffenerDialogName(int16_t typeCode) {
  if (typeCode < 0 || typeCode > 9) return nullptr;
  return kDialogNames[static_cast<size_t>(typeCode)];
}

StiffenerDialogVariant PanelStiffenerDialogVariant() {
  StiffenerDialogVariant v;
  v.captions = {"L-table", "L-built-up", "T-table",     "T-built-up",     "Flatbar-table",
                "Flatbar-built-up", "Bulb Flats ", "RHS", "Trapez-profile", "I-built-up"};
  v.placement = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.7, 0.8, 1};
  return v;
}

StiffenerDialogVariant GirderStiffenerDialogVariant() {
  StiffenerDialogVariant v = PanelStiffenerDialogVariant();
  for (size_t i = 0; i < v.captions.size(); ++i) v.captions[i] = "Stiffener: " + v.captions[i];
  v.captions[BulbFlat] = "Stiffener: Bulb Flat";
  v.placement[Rhs] = 0.8;
  v.placement[Trapez] = 0.9;
  v.fullProperties = false;
  v.figureToggle = false;
  v.flatBarActivationSwitchesFigure = false;
  v.tableCloseRecalculates = false;
  v.lOffsetBox = false;
  v.trapezClosingRereadsA = true;
  v.tOkRereadsBoxes = true;
  v.bulbFlatShowsB = false;
  return v;
}

void ShowStoredStiffenerFigure(StiffenerDialog& dialog) {
  dialog.ClearFigure();
  if (const char* name = StiffenerFigureName(dialog.typeCode())) dialog.ShowStoredPicture(name);
}

QPoint StiffenerDialogPosition(const QRect& owner, const QSize& dialog, double f) {
  const double top = owner.top() + (owner.height() - dialog.height()) / 2.0;
  const double left = owner.left() + f * (owner.width() - dialog.width());
  return {static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top))};
}

StiffenerDialog::StiffenerDialog(StiffenerDialogHost& host, int16_t typeCode)
    : QWidget(host.ownerWindow(), Qt::Dialog), host_(host), code_(typeCode) {
  setObjectName(StiffenerDialogName(typeCode));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(host.variant().captions[static_cast<size_t>(typeCode)]);
  Build();
  new platform::ActivationWatcher(this, [this] { Activate(); });
}

StiffenerDialog::~StiffenerDialog() = default;

bool StiffenerDialog::isTableDialog() const {
  return code_ == LTable || code_ == TTable || code_ == FlatbarTable || code_ == BulbFlat;
}

void StiffenerDialog::SetLabel(QLabel* label, const std::string& text) {
  if (label != nullptr) label->setText(Text(text));
}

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

// ----------------------------------------------------------------- sequences

template <typename Work>
bool StiffenerDialog::Run(Work&& work) {
  try {
    work();
    return true;
  } catch (const std::exception& e) {
    host_.ReportFailure(e);
    return false;
  }
}

void StiffenerDialog::Warn(const char* text) {
  platform::ShowMessage(this, QString::fromLatin1(text), platform::MessageStyle::Exclamation);
}

void StiffenerDialog::Activate() {
  const StiffenerDialogVariant& v = host_.variant();
  Run([&] {
    if (code_ == FlatbarBuiltUp && v.flatBarActivationSwitchesFigure) {
      int16_t& mode = host_.figureMode();
      mode = mode == 0 ? 1 : 0;
    } else {
      pic1->canvas().SetScale(0, 75, 100, 0);
      pic1->SetBorder(platform::PictureBox::Border::None);
    }
    host_.stiffenerType() = code_;
    host_.MakeCurrent(code_);
    host_.Recalculate();
    if (isTableDialog()) {
      FillCombo();
      ShowDimensions();
    } else {
      FillBoxes();
    }
    host_.ShowProperties(*this);
    host_.ShowFigure(*this);
  });
}

void StiffenerDialog::Choose(int row) {
  Run([&] {
    host_.tableRow(code_) = platform::ToInt16(row);
    host_.MakeCurrent(host_.stiffenerType());
    ShowDimensions();
    host_.Recalculate();
    host_.ShowProperties(*this);
    host_.ShowFigure(*this);
  });
}

void StiffenerDialog::FillCombo() {
  const ProfileTables& t = host_.tables();
  const QSignalBlocker block(cbo);
  cbo->clear();
  const auto f = [](float value) { return platform::FormatSingle(value); };
  switch (code_) {
    case LTable:
      for (int i = 0; i <= t.lprofLast; ++i) {
        const AngleRow& r = t.lprof[static_cast<size_t>(i)];
        cbo->addItem(Text("L" + f(r.h) + "x" + f(r.b) + "x" + f(r.tw) + "x" + f(r.tf)));
      }
      break;
    case TTable:
      for (int i = 0; i <= t.tprofLast; ++i) {
        const TeeRow& r = t.tprof[static_cast<size_t>(i)];
        cbo->addItem(Text("T" + f(r.h) + "x" + f(r.b) + "x" + f(r.tw) + "x" + f(r.tf)));
      }
      break;
    case FlatbarTable:
      for (int i = 0; i <= t.fprofLast; ++i) {
        const FlatBarRow& r = t.fprof[static_cast<size_t>(i)];
        cbo->addItem(Text("Fb" + f(r.h) + "x" + f(r.t)));
      }
      break;
    case BulbFlat:
      for (int i = 0; i <= t.bfprofLast; ++i) {
        const BulbFlatRow& r = t.bfprof[static_cast<size_t>(i)];
        cbo->addItem(Text("BF " + f(r.h) + "x" + f(r.tw)));
      }
      break;
    default:
      break;
  }
  // A row beyond the list (a damaged input file) selects nothing.
  const int row = host_.tableRow(code_);
  cbo->setCurrentIndex(row >= 0 && row < cbo->count() ? row : -1);
}

void StiffenerDialog::ShowDimensions() {
  const StiffenerProfile& p = host_.stiffener();
  SetLabel(sth, Mm(p.H, "##0"));
  SetLabel(sttw, Mm(p.tw, "##0.0"));
  if (code_ == BulbFlat) {
    SetLabel(stc, Mm(p.c, "##0.0"));
    SetLabel(strr, Mm(p.r, "##0.0"));
    SetLabel(stb, Mm(p.B, "##0.0"));
  } else if (code_ != FlatbarTable) {
    SetLabel(stb, Mm(p.B, "##0"));
    SetLabel(sttf, Mm(p.tf, "##0.0"));
  }
}

void StiffenerDialog::FillBoxes() {
  const StiffenerProfile& p = host_.stiffener();
  const auto fill = [](QLineEdit* box, double value, const char* format) {
    if (box != nullptr) box->setText(Text(platform::FormatNumber(value, format)));
  };
  fill(isth, p.H, "##0");
  fill(istb, p.B, "##0");
  fill(ista, p.c, "##0");
  fill(isttw, p.tw, "##0.0");
  fill(isttf, p.tf, "##0.0");
  fill(istaa, p.a, "##0.0");
}

void StiffenerDialog::CommitBox(QLineEdit* box) {
  const BoxRule& rule = RuleOf(box->objectName().toStdString());
  BuiltUpDims& dims = host_.builtUpDims(code_);
  double& member = dims.*MemberOf(rule.dim);
  try {
    std::string text = platform::ToCp1252(box->text());
    const float value = host_.ParseNumber(text);
    member = value;
    box->setText(Text(platform::FormatNumber(member, rule.format)));
    if (member < rule.low) {
      Warn(rule.message);
      if (rule.reset) {
        member = IsSingle(code_, rule.dim) ? static_cast<double>(static_cast<float>(rule.resetValue)) : rule.resetValue;
        // The box shows the value the calculation uses.
        box->setText(Text(platform::FormatNumber(member, rule.format)));
      }
      boxes_->FocusBack(box);
    }
    host_.MakeCurrent(host_.stiffenerType());
    host_.Recalculate();
    host_.ShowProperties(*this);
    host_.ShowFigure(*this);
  } catch (const platform::RunError& e) {
    if (e.code() == platform::ErrorCode::TypeMismatch) {
      Warn("Input string mismatch ");
      boxes_->FocusBack(box);
    } else {
      host_.ReportFailure(e);
    }
  } catch (const std::exception& e) {
    host_.ReportFailure(e);
  }
}

void StiffenerDialog::FigureClick() {
  Run([&] {
    int16_t& mode = host_.figureMode();
    mode = mode == 0 ? 1 : 0;
    host_.ShowFigure(*this);
    figtoscale->setText(mode == 1 ? "Figure not to scale" : "Figure to scale");
  });
}

void StiffenerDialog::mouseReleaseEvent(QMouseEvent* event) {
  QWidget::mouseReleaseEvent(event);
  // The flat-bar table dialog toggles its figure on a click on its background too.
  if (code_ == FlatbarTable && event->button() == Qt::LeftButton && host_.variant().figureToggle) FigureClick();
}

void StiffenerDialog::OkClick() {
  if (code_ == TBuiltUp && host_.variant().tOkRereadsBoxes) {
    BuiltUpDims& dims = host_.builtUpDims(code_);
    const std::array<std::tuple<QLineEdit*, Dim, const char*, double, const char*>, 4> boxes{{
        {isth, Dim::H, "##0", 5, " H >= 5 "},
        {istb, Dim::B, "##0.0", 5, " B >= 5 "},
        {isttw, Dim::tw, "##0.0", 1, " tw >= 1 "},
        {isttf, Dim::tf, "##0.0", 1, " tf >= 1 "},
    }};
    for (const auto& [box, dim, format, low, message] : boxes) {
      try {
        std::string text = platform::ToCp1252(box->text());
        dims.*MemberOf(dim) = host_.ParseNumber(text);
      } catch (const platform::RunError&) {
        // An unreadable text keeps the stored value.
      }
      box->setText(Text(platform::FormatNumber(dims.*MemberOf(dim), format)));
      if (dims.*MemberOf(dim) < low) {
        Warn(message);
        box->setFocus(Qt::OtherFocusReason);
      }
    }
    close();
    Run([&] { host_.Recalculate(); });
    return;
  }
  close();
}

// ------------------------------------------------------------------- closing

void StiffenerDialog::Unload() {
  unloading_ = true;
  close();
}

void StiffenerDialog::RereadOnClosing(QLineEdit* box, const char* format, double low, const char* message) {
  if (box == nullptr) return;
  double& member = host_.builtUpDims(code_).*MemberOf(RuleOf(box->objectName().toStdString()).dim);
  // Closing changes only what the user typed: a box left untouched keeps the
  // stored value (not its rounded text), and a text that cannot be converted
  // keeps it too.
  if (box->isModified()) {
    try {
      std::string text = platform::ToCp1252(box->text());
      member = host_.ParseNumber(text);
    } catch (const platform::RunError& e) {
      if (e.code() != platform::ErrorCode::TypeMismatch) throw;
    }
  }
  box->setText(Text(platform::FormatNumber(member, format)));
  if (member < low) Warn(message);
}

void StiffenerDialog::Closing() {
  const StiffenerDialogVariant& v = host_.variant();
  if (isTableDialog()) {
    if (!v.tableCloseRecalculates) return;
    Run([&] {
      // The flat-bar table dialog leaves the current stiffener to the calculation.
      if (code_ != FlatbarTable) host_.MakeCurrent(host_.stiffenerType());
      host_.Recalculate();
    });
    return;
  }
  Run([&] {
    RereadOnClosing(isth, "##0", 5, " H >= 5 ");
    RereadOnClosing(istb, "##0.0", 5, " B >= 5 ");
    if (code_ == Trapez && v.trapezClosingRereadsA) RereadOnClosing(ista, "##0.0", 0, " a >= 0 ");
    host_.MakeCurrent(host_.stiffenerType());
    host_.Recalculate();
  });
}

void StiffenerDialog::closeEvent(QCloseEvent* event) {
  // A command's unload (File > Open) must not write the boxes' texts over
  // the case it has just read.
  if (!unloading_) Closing();
  event->accept();
}

// ------------------------------------------------------------ figure box

void StiffenerDialog::ClearFigure() {
  pic1->SetBorder(platform::PictureBox::Border::FixedSingle);
  pic1->SetPicture(platform::StoredPicture(kBlankPicture));
}

void StiffenerDialog::ShowStoredPicture(std::string_view name) {
  pic1->SetBorder(platform::PictureBox::Border::None);
  // The box keeps its square size, so that a later drawing to scale stays to scale.
  pic1->SetPicture(platform::StoredPicture(name));
}

platform::Canvas& StiffenerDialog::FigureCanvas() { return pic1->canvas(); }

void StiffenerDialog::SetFigureCaption(std::string_view caption) {
  figtoscale->setText(QString::fromLatin1(caption.data(), static_cast<qsizetype>(caption.size())));
}

// ----------------------------------------------------------------- registry

StiffenerDialog* StiffenerDialogs::Show(int16_t typeCode) {
  if (typeCode < 0 || typeCode > 9) return nullptr;
  QPointer<StiffenerDialog>& dialog = dialogs_[static_cast<size_t>(typeCode)];
  // A closed dialog is hidden until it is deleted: the next showing loads anew.
  if (dialog == nullptr || !dialog->isVisible()) {
    dialog = new StiffenerDialog(host_, typeCode);
    // Placed once shown, when the window knows the size of its frame.
    dialog->show();
    dialog->Load();
  }
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
  return dialog;
}

StiffenerDialog* StiffenerDialogs::Loaded(int16_t typeCode) const {
  if (typeCode < 0 || typeCode > 9) return nullptr;
  StiffenerDialog* dialog = dialogs_[static_cast<size_t>(typeCode)];
  return dialog != nullptr && dialog->isVisible() ? dialog : nullptr;
}

StiffenerDialogs::~StiffenerDialogs() {
  for (QPointer<StiffenerDialog>& dialog : dialogs_) delete dialog.data();
}

void StiffenerDialogs::UnloadAll() {
  for (QPointer<StiffenerDialog>& dialog : dialogs_) {
    if (dialog == nullptr) continue;
    StiffenerDialog* d = dialog;
    dialog = nullptr;
    d->Unload();
  }
}

void ShowStiffenerDialog(StiffenerDialogs& dialogs, StiffenerDialogHost& host) { dialogs.Show(host.stiffenerType()); }

}  // namespace section
