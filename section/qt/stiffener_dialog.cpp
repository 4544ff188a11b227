#include "section/qt/stiffener_dialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <tuple>
#include <vector>

#include "platform/number_format.h"
#include "platform/qt/codepage.h"
#include "platform/qt/entry_boxes.h"
#include "platform/qt/held_messages.h"
#include "platform/qt/message_box.h"
#include "platform/qt/window_kit.h"
#include "platform/run_error.h"
#include "section/qt/stiffener_dialog_boxes.h"

namespace section {

using namespace dialog_boxes;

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

StiffenerDialogVariant GirderProfileDialogVariant() {
  StiffenerDialogVariant v;
  v.names = {"girderl", "girderlb", "girdert", "girdertb", "girderf", "girderfb", "girderhp", "girderrhs", "girderusp",
             nullptr};
  v.lastType = Trapez;
  v.captions = {"Girder: L-table",   "Girder: L-built-up", "Girder: T-table", "Girder: T-built-up",
                "Girder: Flatbar-table", "Girder: Flatbar-built-up", "Girder: Bulb Flat", "Girder: RHS",
                "Girder: Trapez-profile", ""};
  v.placement = {0.1, 0.2, 0.3, 0.4, 0.6, 0.7, 0.8, 0.9, 1.0, 0};
  v.profileFrame = "Girder";
  v.girderFrames = true;
  v.flatBarActivationSwitchesFigure = false;
  v.flatBarBackgroundToggles = false;
  v.tableCloseRecalculates = false;
  v.flatbarTableOkRecalculates = true;
  v.trapezClosingRereadsA = true;
  v.trapezClosingStoresA = false;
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
  setObjectName(host.variant().names[static_cast<size_t>(typeCode)]);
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

// ----------------------------------------------------------------- sequences

template <typename Work>
bool StiffenerDialog::Run(Work&& work, Told told) {
  const int shown = platform::MessagesShown();
  // The engine's messages come when the dialog and its owner show the new
  // case, or its failure.
  const platform::HeldViewMessages held(host_.ownerWindow());
  try {
    work();
    platform::ForgetShownFailure(this);
    return true;
  } catch (const std::exception& e) {
    Failed(e, told, shown);
    return false;
  }
}

void StiffenerDialog::Failed(const std::exception& error, Told told, int shownBefore) {
  // The former case's results must not stay shown as if they were this one's,
  // here or in the owner window.
  ClearProperties();
  host_.ReportFailure(error);
  // The figure of the case comes before the box: with no calculation of the
  // case it is the type's stored picture.
  try {
    host_.ShowFigure(*this);
  } catch (const std::exception&) {
    // The box tells the failure; a figure that cannot be drawn stays blank.
  }
  platform::ShowHeldViewMessages(host_.ownerWindow());
  // The box comes over the dialog, which stays active and usable after it. A
  // failure that an activation or a closing meets again is not told again,
  // nor one behind a message of the same input.
  if (told == Told::Again) {
    platform::ShowRunTimeErrorOnce(this, error);
  } else if (platform::MessagesShown() == shownBefore) {
    platform::ShowRunTimeError(this, error);
  }
}

void StiffenerDialog::MakeCurrent(int16_t typeCode) {
  sectionMade_ = false;
  host_.MakeCurrent(typeCode);
  sectionMade_ = typeCode == code_;
}

void StiffenerDialog::ShowProperties() {
  if (host_.calculationFailed()) {
    ClearProperties();
  } else {
    host_.ShowProperties(*this);
  }
}

void StiffenerDialog::ClearProperties() {
  // Every value that a calculation or the profile's section gives; the
  // dimensions the user chose or typed stay.
  for (QLabel* label : {sta, stg, stiy, stiz, se, ae, zp, iy, wep2, wes2, ez, wep1, weg1, weg2, webclass1, webclass2,
                        webclassn, flangeclass1}) {
    if (label != nullptr) label->clear();
  }
  // The bulb flat's equivalent flange thickness is a property, not a dimension.
  if (code_ == BulbFlat && sttf != nullptr) sttf->clear();
  if (pic2 != nullptr) pic2->canvas().Clear();
  // A section that exists keeps its own properties: the case's failure (a
  // stress it holds no number of, a refused material factor) is none of its
  // section's, and only what the case calculates with it goes.
  if (!sectionMade_ || host_.stiffenerType() != code_) return;
  try {
    host_.ShowSectionProperties(*this);
  } catch (const std::exception&) {
    // The labels stay empty.
  }
}

void StiffenerDialog::Warn(const char* text) {
  platform::ShowMessage(this, QString::fromLatin1(text), platform::MessageStyle::Exclamation);
}

void StiffenerDialog::Activate() {
  // What was typed in a box and not committed (the user went to another
  // window) is committed before the boxes are filled again.
  if (boxes_ != nullptr && !boxes_->CommitFocusedBox()) return;
  const platform::HeldViewMessages held(host_.ownerWindow());
  const StiffenerDialogVariant& v = host_.variant();
  const int shown = platform::MessagesShown();
  bool current = false;  // the dialog's profile is the case's
  std::exception_ptr failure;
  try {
    if (code_ == FlatbarBuiltUp && v.flatBarActivationSwitchesFigure) {
      int16_t& mode = host_.figureMode();
      mode = mode == 0 ? 1 : 0;
    } else {
      pic1->canvas().SetScale(0, 75, 100, 0);
      pic1->SetBorder(platform::PictureBox::Border::None);
    }
    host_.stiffenerType() = code_;
    MakeCurrent(code_);
    current = true;
    host_.Recalculate();
  } catch (const std::exception&) {
    failure = std::current_exception();
  }
  // The dimensions show also after a failed calculation, and before its box:
  // the dialog is where the user mends them. A row that cannot be made
  // current (beyond the table, from a damaged file) can still be replaced by
  // a choice in the list.
  try {
    if (isTableDialog()) {
      FillCombo();
      if (current) ShowDimensions();
    } else {
      FillBoxes();
    }
    if (!failure) {
      ShowProperties();
      if (current) host_.ShowFigure(*this);
      platform::ForgetShownFailure(this);
    }
  } catch (const std::exception&) {
    if (!failure) failure = std::current_exception();
  }
  if (!failure) return;
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    Failed(e, Told::Again, shown);
  }
}

void StiffenerDialog::Choose(int row) {
  Run([&] {
    host_.tableRow(code_) = platform::ToInt16(row);
    MakeCurrent(host_.stiffenerType());
    ShowDimensions();
    host_.Recalculate();
    ShowProperties();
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
  const OutlineDims p = host_.currentDims();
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
  ShowWebClassOption();
}

void StiffenerDialog::ShowWebClassOption() {
  const int16_t* option = host_.webClassOption();
  // setChecked runs no click step: the case holds the option already, or
  // no choice of it.
  if (oclassyes == nullptr || option == nullptr) return;
  if (!host_.webClassChosen()) {
    for (QRadioButton* choice : {oclassyes, oclassno}) platform::SetOptionValue(choice, false);
    return;
  }
  (*option != 0 ? oclassno : oclassyes)->setChecked(true);
}

void StiffenerDialog::ChooseWebClass(int16_t value) {
  Run([&] {
    host_.WebClassChosen();
    *host_.webClassOption() = value;
    host_.Recalculate();
    ShowProperties();
  });
}

void StiffenerDialog::FillBoxes() {
  // The dialog's own dimensions, as the case holds them: also those of a
  // section that cannot exist, which no current profile takes.
  const BuiltUpDims& dims = host_.builtUpDims(code_);
  for (QLineEdit* box : {isth, istb, ista, isttw, isttf, istaa}) {
    if (box == nullptr) continue;
    const BoxRule& rule = RuleOf(box->objectName().toStdString());
    box->setText(Text(platform::FormatNumber(dims.*MemberOf(rule.dim), rule.format)));
  }
  ShowWebClassOption();
}

bool StiffenerDialog::CommitBox(QLineEdit* box) {
  const BoxRule& rule = RuleOf(box->objectName().toStdString());
  BuiltUpDims& dims = host_.builtUpDims(code_);
  double& member = dims.*MemberOf(rule.dim);
  const int shown = platform::MessagesShown();
  const platform::HeldViewMessages held(host_.ownerWindow());
  float value = 0;
  try {
    std::string text = platform::ToCp1252(box->text());
    value = host_.ParseNumber(text);
  } catch (const platform::RunError& e) {
    if (e.code() == platform::ErrorCode::TypeMismatch) {
      Warn("Input string mismatch ");
      boxes_->FocusBack(box);
      return true;
    }
    // A number no dimension holds: the section keeps the dimension it was
    // calculated with, and the box shows it again.
    boxes_->PutBack(box, Text(platform::FormatNumber(member, rule.format)), QString(), e);
    return true;
  }
  try {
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
    MakeCurrent(host_.stiffenerType());
    host_.Recalculate();
    ShowProperties();
    host_.ShowFigure(*this);
    platform::ForgetShownFailure(this);
  } catch (const platform::RunError& e) {
    if (e.code() == platform::ErrorCode::TypeMismatch) {
      Warn("Input string mismatch ");
      boxes_->FocusBack(box);
      return true;
    }
    Failed(e, Told::ByInput, shown);
  } catch (const std::exception& e) {
    Failed(e, Told::ByInput, shown);
  }
  // The value stays stored, also where the calculation failed with it: the
  // dialog stays open for the user to correct it.
  return false;
}

void StiffenerDialog::FigureClick() {
  // A switch of the figure calculates nothing: a failure of the case told
  // already stays told (the closing that follows does not tell it again).
  const int shown = platform::MessagesShown();
  const platform::HeldViewMessages held(host_.ownerWindow());
  try {
    int16_t& mode = host_.figureMode();
    mode = mode == 0 ? 1 : 0;
    host_.ShowFigure(*this);
    // The caption says what the figure shows: a case without a calculation
    // (a section that cannot exist) has no section to draw to scale, and
    // shows the stored picture in either mode.
    figtoscale->setText(figureToScale_ ? "Figure to scale" : "Figure not to scale");
  } catch (const std::exception& e) {
    Failed(e, Told::Again, shown);
  }
}

void StiffenerDialog::mouseReleaseEvent(QMouseEvent* event) {
  QWidget::mouseReleaseEvent(event);
  // The flat-bar table dialog toggles its figure on a click on its background too.
  const StiffenerDialogVariant& v = host_.variant();
  if (code_ == FlatbarTable && event->button() == Qt::LeftButton && v.figureToggle && v.flatBarBackgroundToggles) {
    FigureClick();
  }
}

void StiffenerDialog::OkClick() {
  // OK and the closing it runs are one action: the closing's checks of H and
  // B do not repeat a warning or a failure that OK has shown already.
  const platform::DistinctMessages once;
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
    Run([&] { host_.Recalculate(); }, Told::Again);
    return;
  }
  close();
  if (code_ == FlatbarTable && host_.variant().flatbarTableOkRecalculates) {
    Run([&] { host_.Recalculate(); }, Told::Again);
  }
}

// ------------------------------------------------------------------- closing

void StiffenerDialog::Unload() {
  unloading_ = true;
  close();
}

void StiffenerDialog::RereadOnClosing(QLineEdit* box, const char* format, double low, const char* message,
                                      bool store) {
  if (box == nullptr) return;
  const BoxRule& rule = RuleOf(box->objectName().toStdString());
  double& stored = host_.builtUpDims(code_).*MemberOf(rule.dim);
  // A value only tested is read into a scratch number.
  double scratch = stored;
  double& member = store ? stored : scratch;
  // The value is read as the box shows it, so that a fractional H or B takes
  // the rounded value that the box, the main window and the report show, and
  // the check calculates with. A box the user has not typed into is read as
  // it shows the stored value: the case may have changed under the dialog
  // (File > New, a database row) since the box was filled. A text that
  // cannot be converted keeps the stored value.
  std::string text = box->isModified() ? platform::ToCp1252(box->text()) : platform::FormatNumber(stored, rule.format);
  try {
    member = host_.ParseNumber(text);
  } catch (const platform::RunError& e) {
    if (e.code() != platform::ErrorCode::TypeMismatch) throw;
  }
  box->setText(Text(platform::FormatNumber(member, format)));
  if (member < low) Warn(message);
}

void StiffenerDialog::Closing() {
  const StiffenerDialogVariant& v = host_.variant();
  if (isTableDialog()) {
    if (!v.tableCloseRecalculates) return;
    Run(
        [&] {
          // The flat-bar table dialog leaves the current stiffener to the calculation.
          if (code_ != FlatbarTable) host_.MakeCurrent(host_.stiffenerType());
          host_.Recalculate();
        },
        Told::Again);
    return;
  }
  Run(
      [&] {
        RereadOnClosing(isth, "##0", 5, " H >= 5 ");
        RereadOnClosing(istb, "##0.0", 5, " B >= 5 ");
        if (code_ == Trapez && v.trapezClosingRereadsA) {
          RereadOnClosing(ista, "##0.0", 0, " a >= 0 ", v.trapezClosingStoresA);
        }
        host_.MakeCurrent(host_.stiffenerType());
        host_.Recalculate();
      },
      Told::Again);
}

void StiffenerDialog::closeEvent(QCloseEvent* event) {
  // A command's unload (File > Open) must not write the boxes' texts over
  // the case it has just read.
  if (!unloading_) {
    // Closing is a command: what is typed is committed first (once, with its
    // messages). Closing is never refused: a box that refuses its text keeps
    // the value stored last.
    const platform::DistinctMessages once;
    platform::EntryBoxes::CommitPendingBoxesBeforeClosing(this);
    Closing();
  }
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
  figureToScale_ = caption == kFigureToScale;
  figtoscale->setText(QString::fromLatin1(caption.data(), static_cast<qsizetype>(caption.size())));
}

// ----------------------------------------------------------------- registry

StiffenerDialog* StiffenerDialogs::Show(int16_t typeCode) {
  if (typeCode < 0 || typeCode > host_.variant().lastType) return nullptr;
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

