#include "kiravel/app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>
#include <exception>
#include <optional>
#include <vector>

#include "kiravel/app/panel_database_window.h"
#include "kiravel/app/file_commands.h"
#include "kiravel/app/input_fields.h"
#include "section/qt/material_lists.h"
#include "shell/qt/check_window.h"
#include "shell/qt/held_cell_controls.h"
#include "shell/qt/input_fields.h"
#include "shell/qt/named_controls.h"
#include "shell/qt/result_list.h"
#include "kiravel/app/stiffener_host.h"
#include "kiravel/report/panel_sketch.h"
#include "shell/qt/side_window_results.h"
#include "shell/qt/unattended_batch.h"
#include "kiravel/app/side_windows.h"
#include "shell/number_parsing.h"
#include "kiravel/engine/panel_engine.h"
#include "platform/number_format.h"
#include "platform/qt/codepage.h"
#include "platform/qt/entry_boxes.h"
#include "platform/qt/message_box.h"
#include "platform/qt/painter_canvas.h"
#include "platform/qt/window_kit.h"
#include "platform/run_error.h"
#include "section/material_table.h"

namespace kiravel {
namespace {

QString Text(const std::string& cp1252) { return platform::FromCp1252(cp1252); }
using shell::Formatted;

}  // namespace

// ------------------------------------------------------------------ building

kiravel::kiravel(const QString& programFolder) : QMainWindow(nullptr) {
  setObjectName("kiravel");
  state_.view = this;
  BuildControls();
  BuildMenus();
  ConnectHandlers();
  SetTabOrder();
  InstallProfilePopup();
  inputFields_ = InstallPanelInputFields(this, state_, [this](const std::exception& e) { ListCalculationFailure(e); });
  // A dialog's failure: the dialog shows its box over itself, the main window
  // lists it in place of the results.
  stiffenerHost_ = std::make_unique<PanelStiffenerHost>(this, state_, [this](const std::exception& e) {
    ListCalculationFailure(e);
  });
  LoadStep(programFolder);
  activation_ = new platform::ActivationWatcher(this, [this] { Activated(); });
}

kiravel::~kiravel() {
  state_.view = &SilentPanelView();
  stiffenerHost_.reset();  // the dialogs go before the host they call
  delete capCurve_;         // it has no owner to take it along
}

void kiravel::UnloadStiffenerDialogs() { stiffenerHost_->dialogs().UnloadAll(); }

void kiravel::ConnectHandlers() {
  // Option buttons run their handling when they become selected, by the user
  // or from code (platform::SetOptionValue); a click on the selected button
  // changes nothing and runs nothing.
  const auto onSelect = [this](QRadioButton* button, std::function<void()> handler) {
    shell::OnOptionSelected(button, this, std::move(handler));
  };
  onSelect(opt_lrfd, [this] { SafetyFormatClick(Lrfd); });
  onSelect(opt_wsd, [this] { SafetyFormatClick(Wsd); });
  onSelect(optbuckling, [this] { CheckModeClick(Buckling); });
  onSelect(optyield, [this] { CheckModeClick(Yield); });
  onSelect(Option1, [this] { CheckModeClick(BucklingAndYield); });
  onSelect(Optcontyes, [this] { ContinuousChoiceClick(Recommended); });
  onSelect(optcontno, [this] { ContinuousChoiceClick(UserValues); });
  onSelect(optsnipedyes, [this] { SnipedChoiceClick(Recommended); });
  onSelect(optsnipedno, [this] { SnipedChoiceClick(UserValues); });
  onSelect(optTrans, [this] { WebStiffenerClick(Transverse); });
  onSelect(optLong, [this] { WebStiffenerClick(Longitudinal); });
  onSelect(optkpp_clamped, [this] { PlateFixationClick(0.0f); });
  onSelect(optkpp_simple, [this] { PlateFixationClick(1.0f); });

  connect(shear_chbox, &QCheckBox::clicked, this, [this](bool ticked) { ShearClick(ticked); });
  connect(z_chbox, &QCheckBox::clicked, this, [this](bool ticked) { ZstarClick(ticked); });
  connect(chkStiffness, &QCheckBox::clicked, this, [this](bool ticked) { StiffnessClick(ticked); });
  connect(def_chbox, &QCheckBox::clicked, this, [this](bool ticked) { DeformationClick(ticked); });
  connect(sstabcont, &QTabWidget::currentChanged, this, [this](int tab) { SupportTabChanged(tab); });
  connect(cbofyp, &QComboBox::currentIndexChanged, this, [this](int row) { MaterialClick(0, row); });
  connect(cbofys, &QComboBox::currentIndexChanged, this, [this](int row) { MaterialClick(1, row); });
  // A material the user chooses (the row shown again too) sets the yield
  // strength that a cell of the batch row held.
  for (const auto& [list, column] : {std::pair{cbofyp, "Material-plate"}, std::pair{cbofys, "Material-stiff"}}) {
    shell::LetCellGoOnChoice(list, state_.panel.heldCells, column, [this] {
      Recalculate();
      Trapped([this] { RefreshMainForm(); });
    });
  }

  connect(Command3, &QPushButton::clicked, this, [this] { PressureSignClick(); });
  connect(Command7, &QPushButton::clicked, this, [this] { StiffenerCurveClick(); });
  connect(Command6, &QPushButton::clicked, this, [this] { PlateCurveClick(); });
  connect(Command4, &QPushButton::clicked, this, [this] { PlateStiffenerCurveClick(); });
  connect(cmdpic, &QPushButton::clicked, this, [this] { ProfileButtonClick(); });

  OnCommand(mnunew, [this] { FileNew(*this); });
  OnCommand(mnuopen, [this] { FileOpen(*this); });
  OnCommand(mnusave, [this] { FileSave(*this); });
  OnCommand(mnusaveas, [this] { FileSaveAs(*this); });
  for (int k = 1; k < static_cast<int>(mnurecentfile.size()); ++k) {
    OnCommand(mnurecentfile[static_cast<size_t>(k)], [this, k] { FileOpenRecent(*this, k); });
  }
  OnCommand(mnuexit, [this] { close(); });

  OnCommand(mnuprbu, [this] { PrintCommand(BucklingReport); });
  OnCommand(mnupryi, [this] { FilePrintYield(); });
  OnCommand(mnuprbuyi, [this] { FilePrintBucklingYield(); });
  OnCommand(mnuprintbuckling, [this] { PrintCommand(BucklingReport); });
  OnCommand(mnuprintscantling, [this] { PrintCommand(YieldReport); });
  OnCommand(mnuprintbucklingscantling, [this] { PrintCommand(BucklingAndYieldReport); });
  OnCommand(mnuCapCurvePlate, [this] { PrintPlateCurve(); });
  OnCommand(mnuCapCurveStiff, [this] { PrintStiffenerCurve(); });
  OnCommand(mnuCapCurvePlateStiff, [this] { PrintPlateStiffenerCurves(); });

  OnCommand(mnuDatabase, [this] { ShowDatabaseWindow(state_, batch_, this); });

  ConnectSideWindows(*this);
}

void kiravel::InstallProfilePopup() {
  // The window's free area and the controls that carry the stiffener-profile
  // popup. Everything else (the result list, the material lists, the tab
  // control, Command3 to Command7, glasses5, Option1, optTrans, optLong,
  // shear_chbox, chkStiffness, fr23, fr24, the label "L =" and the rules)
  // has none.
  popupControls_ = {this, centralWidget(),
                    // frames
                    fr1, fr11, fr12, fr1c, fr1s, fr2, fr21, fr22, fr3, fr31, fr32, Frame3, Frame4,
                    // text boxes
                    ie, ifyp, ifys, igm, iident, il, ilg, ilkc, ilks, ilt, imcf, imcs, imsf, ip1, iproj,
                    is1, is2, isigx1, isigx2, isigy1, isigy3, it, itau1, iufa,
                    // option buttons
                    opt_lrfd, opt_wsd, optbuckling, optyield, Optcontyes, optcontno, optsnipedyes,
                    optsnipedno, optkpp_simple, optkpp_clamped,
                    // check boxes
                    def_chbox, z_chbox,
                    // buttons
                    chart1, cmd_uf, cmdpic, Command1, Command2, glasses2, picfig,
                    // picture boxes
                    pic1, pic21,
                    // labels
                    olk, prof, stiffprof, text_gm, text_uf};
  for (QLabel* label : captionLabels_) popupControls_.push_back(label);
  shell::CarryProfileMenu(this, popupControls_);

  // Enter in the material lists moves on (they have no popup).
  cbofyp->installEventFilter(this);
  cbofys->installEventFilter(this);
}

// ---------------------------------------------------------------- load step

void kiravel::LoadStep(const QString& programFolder) {
  state_.run.decimalProbe = shell::ProbeDecimalSeparatorWith(Test);

  state_.run.appPath = shell::ProgramFolderOf(programFolder);
  state_.run.lastDir = state_.run.appPath;

  NewFileDefaults(state_);
  ReadPanelTables(state_);
  ResolveMaterialsAndStiffener(state_);
  // The first refresh chooses the case's rows as a click would.
  section::FillMaterialLists(cbofyp, cbofys, state_.materials);

  RefreshMainForm();
  ShowCaption(kCaptionPrefix + state_.run.currentFile);

  if (windowState() == Qt::WindowNoState) {
    const QSize outer = StartupWindowSize(platform::ScreenDpi(this));
    const QSize decorations = frameGeometry().size() - size();
    resize(outer - decorations);
  }
  ApplyFrameLayout();
  Test->setVisible(false);
  LoadRecentFiles();

  shell::RunStartupBatch(this, state_.run.lastDir, [this] { return DummyBatchFiles(state_, batch_); });
}

// ------------------------------------------------------------- life events

void kiravel::Activated() {
  shell::RunActivation(this, [this] {
    Recalculate(true);
    LoadRecentFiles();
  });
}

void kiravel::FitStartOuterSize() {
  if (startSizeFitted_ || !isVisible() || windowState() != Qt::WindowNoState) return;
  const QSize decorations = frameGeometry().size() - size();
  if (decorations.width() <= 0 && decorations.height() <= 0) return;
  startSizeFitted_ = true;
  resize(StartupWindowSize(platform::ScreenDpi(this)) - decorations);
}

void kiravel::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  FitStartOuterSize();
}

void kiravel::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FitStartOuterSize();
}

void kiravel::closeEvent(QCloseEvent* event) { shell::EndProgramOnClose(event); }

template <typename Work>
void kiravel::Trapped(Work&& work) {
  try {
    work();
  } catch (const std::exception& e) {
    platform::ShowRunTimeError(this, e);
  }
}

void kiravel::Recalculate(bool again) {
  // A control that the refresh changes: the refresh calculates once, at its end.
  if (refresh_.AsksOnly()) return;
  shell::RecalculateShowingFailure(
      this, state_.run.lastCalculation, again, [this] { RecalculatePanel(state_); },
      [this](const std::exception& e) { ListCalculationFailure(e); });
}

void kiravel::ListCalculationFailure(const std::exception& error) {
  ShowCaseWithoutResults();
  shell::ListFailedCalculation(this, *ListView1, state_.run.lastCalculation, error);
}

void kiravel::ShowCaseWithoutResults() {
  const PanelCase& c = state_.panel;
  shell::SyncZstarControlsToCase(z_chbox, chart1, state_.run.checkMode, c.supportCondition == Continuous,
                                 c.optimizeZstar);
  if (Holds("z*-optimize") && state_.run.checkMode != Yield) shell::ShowNoChoice(z_chbox);
  // The recommended buckling length is a result of the stiffener's check:
  // a case without results has none. Nor have the boxes of recommended
  // values, which the check fills (the case may hold another case's); those
  // of a row that gives no choice between them and typed ones show none
  // either (shell::HoldRowCells).
  olk->clear();
  if (c.supportCondition == Continuous && c.contUserValues == Recommended) {
    for (QLineEdit* box : {ilkc, imcf, imcs}) box->clear();
  } else if (c.supportCondition != Continuous && c.snipedUserValues == Recommended) {
    for (QLineEdit* box : {ilks, imsf}) box->clear();
  }
}

void kiravel::ControlSet(std::string_view column) { state_.panel.heldCells.Drop(column); }

template <typename Work>
void kiravel::OnCommand(QAction* action, Work&& work) {
  platform::ConnectCommand(action, this, std::forward<Work>(work));
}

void kiravel::LoadRecentFiles() { shell::LoadRecentFilesMenu(recentFiles_, mnurecentfile); }

// ------------------------------------------------------------------ refresh

void kiravel::RefreshMainForm() {
  const shell::WindowRefresh::Scope refresh(refresh_, [this] { Recalculate(); });
  PanelCase& c = state_.panel;
  // Controls set here run their own handling when their state changes.
  iproj->setText(Text(c.proj));
  iident->setText(Text(c.ident));

  ifyp->setEnabled(c.fypMatIndex == state_.materials.matLast[0]);
  ifyp->setText(Formatted(c.fyp, "#000"));
  ifys->setText(Formatted(c.fys, "#000"));

  cbofyp->setCurrentIndex(c.fypMatIndex);
  cbofys->setCurrentIndex(c.fysMatIndex);

  ie->setText(Formatted(c.e, "0.00E+0"));

  // The safety-format handling sets gm to its default; the case's own factors win.
  shell::ShowSafetyFormat({opt_lrfd, opt_wsd, text_uf, cmd_uf, igm, iufa}, c, c.safetyFormat == Lrfd,
                          !Holds("Design-method"));

  fr24->setVisible(false);

  if (Holds("Cont Stiffener")) {
    shell::ShowNoChoice(sstabcont, noSupportTab_);
  } else {
    sstabcont->setCurrentIndex(c.supportCondition == Continuous ? 0 : 1);
  }
  if (c.supportCondition == Continuous && c.contUserValues == Recommended && !Holds("Rec lk/m-values")) {
    c.snipedUserValues = Recommended;
  }
  ShowBucklingChoice();
  if (c.supportCondition != Continuous) {
    if (c.stiffnessControl != 0) {
      platform::SetCheckValue(chkStiffness, true);
      fr24->setVisible(true);
      platform::SetOptionValue(c.webStiffenerDirection == Transverse ? optTrans : optLong, true);
    } else {
      platform::SetCheckValue(chkStiffness, false);
      fr24->setVisible(false);
    }
  }

  is1->setText(Formatted(c.s1, "#00"));
  is2->setText(Formatted(c.s2, "#00"));
  ilt->setText(Formatted(c.lt, "#00"));
  ilg->setText(Formatted(c.lg, "#00"));
  ShowBucklingValueBoxes();
  it->setText(Formatted(c.t, "#0.0"));
  il->setText(Formatted(c.l, "#00"));
  isigx1->setText(Formatted(c.sigx1, "##0.0"));
  isigx2->setText(Formatted(c.sigx2, "##0.0"));
  isigy1->setText(Formatted(c.sigy1, "##0.0"));
  isigy3->setText(Formatted(c.sigy3, "##0.0"));
  itau1->setText(Formatted(c.tau1, "##0.0"));
  ip1->setText(Formatted(c.p1, "##0.000"));

  // The tick shows the case's choice; setting it runs no calculation (its
  // handling follows the user's clicks only).
  def_chbox->setChecked(state_.run.inclDeformation != 0);

  platform::SetOptionValue(optbuckling, state_.run.checkMode == Buckling);
  if (Holds("kpp")) {
    shell::ShowNoChoice({optkpp_simple, optkpp_clamped});
  } else {
    platform::SetOptionValue(c.plateFixation != 0 ? optkpp_simple : optkpp_clamped, true);
  }
  if (Holds("Webreduction Vsd>0.5*Vrd")) {
    shell::ShowNoChoice(shear_chbox);
  } else {
    shell::ShowChoice(shear_chbox, c.considerShear != 0);
  }
  // A batch row's cell that the case holds in place of a field's value (a
  // choice's is shown as no choice made, above).
  if (inputFields_ != nullptr) inputFields_->ShowHeldCells();
}

void kiravel::ShowBucklingChoice() {
  const PanelCase& c = state_.panel;
  const std::optional<bool> typed = shell::BucklingValuesTyped(c);
  if (c.supportCondition == Continuous) {
    shell::ShowBucklingChoice(Optcontyes, optcontno, {ilkc, imcf, imcs}, typed);
    EnableTypedBucklingLength();
  } else {
    shell::ShowBucklingChoice(optsnipedyes, optsnipedno, {ilks, imsf}, typed);
  }
}

// ----------------------------------------------------------------- handlers

void kiravel::SafetyFormatClick(int16_t format) {
  ControlSet("Design-method");
  PanelCase& c = state_.panel;
  if (format == Lrfd) {
    c.gm = 1.15f;
    c.safetyFormat = Lrfd;
  } else {
    c.safetyFormat = Wsd;
    c.gm = 1.0f;
  }
  Recalculate();
  Trapped([this] { RefreshMainForm(); });
}

void kiravel::CheckModeClick(int16_t mode) {
  RunState& r = state_.run;
  switch (mode) {
    case Buckling:
      r.checkMode = Buckling;
      Recalculate();
      fr23->setVisible(false);
      break;
    case Yield:
      r.checkMode = Yield;
      state_.panel.stiffnessControl = 0;
      platform::SetCheckValue(chkStiffness, false);
      fr24->setVisible(false);
      Recalculate();
      fr23->setVisible(true);
      z_chbox->setEnabled(false);
      chart1->setEnabled(false);
      break;
    default:
      r.checkMode = BucklingAndYield;
      fr23->setVisible(true);
      Recalculate();
      break;
  }
}

void kiravel::SupportTabChanged(int tab) {
  if (tab == noSupportTab_) return;
  ControlSet("Cont Stiffener");
  PanelCase& c = state_.panel;
  if (tab == 0) {
    fr24->setVisible(false);
    c.supportCondition = Continuous;
  } else {
    c.supportCondition = Sniped;
    if (c.stiffnessControl == 1) fr24->setVisible(true);
  }
  ShowBucklingChoice();
  if (inputFields_ != nullptr) inputFields_->ShowHeldCells();
  Recalculate();
}

void kiravel::EnableTypedBucklingLength() {
  // A typed length that awaits its recommended value is typed once the case
  // has it (from its first calculation).
  const PanelCase& c = state_.panel;
  ilkc->setEnabled(c.contUserValues != Recommended && !Holds("Rec lk/m-values") && !c.lkcAwaitsRecommended);
}

void kiravel::ShowBucklingValueBoxes() {
  const PanelCase& c = state_.panel;
  // A value that its field refuses is shown as the case holds it; a typed
  // length that awaits its recommended value shows none yet.
  ilks->setText(Text(shell::ShownValue(shell::kLksField, c.lks, "#0")));
  ilkc->setText(c.lkcAwaitsRecommended ? QString() : Text(shell::ShownValue(shell::kLkcField, c.lkc, "#00")));
  imcs->setText(Text(shell::ShownValue(shell::kMcsField, c.mcs, "#0.0")));
  imsf->setText(Text(shell::ShownValue(shell::kMsfField, c.msf, "#0.0")));
  imcf->setText(Text(shell::ShownValue(shell::kMcfField, c.mcf, "#0.0")));
  if (inputFields_ != nullptr) inputFields_->ShowHeldCells();
}

void kiravel::ContinuousChoiceClick(int16_t userValues) {
  PanelCase& c = state_.panel;
  // Typed values start from the recommended values of the case as it stands.
  // Those the case holds are its last calculation's, or, for a case without
  // results, another case's: the moment factors are the fixed recommended
  // ones, and the buckling length, which only the stiffener's check gives,
  // waits for the case's first calculation (its box stays empty and closed to
  // typing till then). A row that gave no choice typed none.
  const bool fromRecommended =
      userValues == UserValues && shell::TypedValuesStartFromRecommended(c, c.contUserValues, calculationFailed());
  ControlSet(shell::kBucklingChoiceColumn);
  if (fromRecommended) {
    c.mcf = 24.0f;
    c.mcs = 12;
    c.lkcAwaitsRecommended = true;
  } else if (userValues == Recommended) {
    c.lkcAwaitsRecommended = false;
  }
  c.contUserValues = userValues;
  const bool typed = userValues == UserValues;
  imcf->setEnabled(typed);
  imcs->setEnabled(typed);
  EnableTypedBucklingLength();
  // The boxes show the values the case calculates with.
  if (typed) ShowBucklingValueBoxes();
  Recalculate();
}

void kiravel::SnipedChoiceClick(int16_t userValues) {
  PanelCase& c = state_.panel;
  // The recommended values of a sniped stiffener need no check: a case
  // without results takes those of its span as it stands.
  const bool fromRecommended =
      userValues == UserValues && shell::TypedValuesStartFromRecommended(c, c.snipedUserValues, calculationFailed());
  ControlSet(shell::kBucklingChoiceColumn);
  if (fromRecommended) {
    c.lks = c.l;
    c.msf = 8.0f;
  }
  c.snipedUserValues = userValues;
  const bool typed = userValues == UserValues;
  ilks->setEnabled(typed);
  imsf->setEnabled(typed);
  if (typed) ShowBucklingValueBoxes();
  Recalculate();
}

void kiravel::WebStiffenerClick(int16_t direction) {
  state_.panel.webStiffenerDirection = direction;
  Recalculate();
}

void kiravel::PlateFixationClick(float fixation) {
  ControlSet("kpp");
  state_.panel.plateFixation = fixation;
  Recalculate();
}

void kiravel::ShearClick(bool ticked) {
  ControlSet("Webreduction Vsd>0.5*Vrd");
  state_.panel.considerShear = ticked ? 1 : 0;
  Recalculate();
}

void kiravel::ZstarClick(bool ticked) {
  // The diagram shows the scan of the former choice.
  shell::CloseUsageFactorChart(this);
  ControlSet("z*-optimize");
  state_.panel.optimizeZstar = ticked ? 1 : 0;
  Recalculate();
}

void kiravel::MaterialClick(int list, int row) {
  // No row chosen (the list being filled or emptied) is no choice.
  if (row < 0) return;
  const auto k = static_cast<int16_t>(row);
  Trapped([&] {
    section::ChooseMaterial(state_.panel, state_.materials, list, k, ifyp, ifys,
                            [&] { list == 0 ? LookUpFyp(state_, k) : LookUpFys(state_, k); });
  });
  Recalculate();
}

void kiravel::StiffnessClick(bool ticked) {
  PanelCase& c = state_.panel;
  if (!ticked) {
    c.stiffnessControl = 0;
    fr24->setVisible(false);
  } else if (state_.run.checkMode == Yield) {
    ShowMessage(" Only valid for Stiffener Buckling Control", MessageIcon::None);
    // Taking the tick back runs the unticked handling, with its calculation, first.
    platform::SetCheckValue(chkStiffness, false);
  } else {
    c.stiffnessControl = 1;
    fr24->setVisible(true);
    platform::SetOptionValue(c.webStiffenerDirection == Transverse ? optTrans : optLong, true);
  }
  Recalculate();
}

void kiravel::DeformationClick(bool ticked) {
  state_.run.inclDeformation = ticked ? 1 : 0;
  Recalculate();
}

void kiravel::PressureSignClick() {
  PanelCase& c = state_.panel;
  // A cell with no number has no sign to change.
  if (Holds("pd")) return;
  // A zero pressure stays 0 rather than becoming -0, which would show as "-0.000".
  if (c.p1 != 0) c.p1 = -c.p1;
  ip1->setText(Formatted(c.p1, "##0.000"));
  Recalculate();
}

// ----------------------------------------------------------------- commands

void kiravel::ChooseStiffenerType(int16_t typeCode) {
  state_.panel.stiffenerType = typeCode;
  // The stiffener dialog of the type recalculates when it activates.
  stiffenerHost_->dialogs().Show(typeCode);
}

void kiravel::ProfileButtonClick() {
  if (stiffenerHost_->dialogs().Show(state_.panel.stiffenerType) != nullptr) return;
  shell::PopUpProfileMenu(profileMenuHook, mnustiff, cmdpic->mapToGlobal(QPoint(0, cmdpic->height())));
}

// ---------------------------------------------------------- popup, Enter keys

bool kiravel::eventFilter(QObject* watched, QEvent* event) {
  // A new size of the sketch box drops its drawing: draw it again.
  if (watched == pic21 && event->type() == QEvent::Resize) RedrawPanelSketch();
  if (watched == cbofyp || watched == cbofys) return section::PassEnterOn(watched, event, cbofyp, cbofys, ie);
  if (QPoint at; shell::IsProfileMenuRelease(this, watched, event, at)) {
    shell::PopUpProfileMenu(profileMenuHook, mnustiff, at);
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- PanelView

void kiravel::ShowStiffenerProfile(const std::string& text, std::string_view picture) {
  stiffprof->setText(Text(text));
  shell::ShowPictureOnButton(cmdpic, picture);
}

void kiravel::ShowCaption(const std::string& text) { setWindowTitle(platform::FromFileSystemPath(text)); }

void kiravel::RedrawPanelSketch() {
  // A curve recalculates the case at each of its points; the case is drawn
  // once, when it is recalculated after the curve.
  if (curveRunning_) return;
  platform::Canvas& canvas = pic21->canvas();
  canvas.SetScale(0, 75, 100, 0);
  canvas.Clear();
  DrawPanelSketch(canvas, state_.panel, 0, 2);
}

void kiravel::RefreshUsageFactorChart() { shell::RefillUsageFactorChart(this); }

void kiravel::SetWaitCursor(bool busy) {
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

// ------------------------------------------------------------- result list

void kiravel::ListResults(int16_t checkMode) {
  ++resultListFills_;
  EnableTypedBucklingLength();
  if (state_.run.lastCalculation.failed()) {
    ShowCaseWithoutResults();
    shell::ListCalculationFailure(*ListView1, state_.run.lastCalculation);
  } else {
    switch (checkMode) {
      case Buckling: ::kiravel::ListBucklingResults(state_, *this); break;
      case Yield: ::kiravel::ListScantlingResults(state_, *this); break;
      default: ::kiravel::ListAllResults(state_, *this); break;
    }
  }
  shell::FollowLastCalculation(this);
}

void kiravel::SyncZstarControls(const ZstarControls& controls) {
  // The case already holds the value: the check box's handling, which would
  // start a calculation in the middle of this one's list, must not run.
  shell::SyncZstarControls(z_chbox, chart1, controls);
}

void kiravel::ShowCalcWarning(const std::string& text) {
  // A message of the engine: told once for an input, and in a calculation of
  // the window over the whole list.
  ShowMessage(text, MessageIcon::Exclamation);
}

void kiravel::RedrawUsageFactorChart() { shell::RedrawUsageFactorChart(this); }

// ------------------------------------------------------------------ start-up

std::unique_ptr<kiravel> StartPanelProgram(const QString& programFolder) {
  return shell::StartProgram<kiravel>("Kiravel", programFolder);
}

}  // namespace kiravel
