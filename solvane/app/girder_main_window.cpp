#include "solvane/app/girder_main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QChartView>
#include <optional>
#include <vector>

#include "platform/number_format.h"
#include "platform/qt/codepage.h"
#include "platform/qt/entry_boxes.h"
#include "platform/qt/message_box.h"
#include "platform/qt/window_kit.h"
#include "platform/run_error.h"
#include "section/profile_tables.h"
#include "section/qt/material_lists.h"
#include "shell/number_parsing.h"
#include "shell/qt/check_window.h"
#include "shell/qt/held_cell_controls.h"
#include "shell/qt/input_fields.h"
#include "shell/qt/named_controls.h"
#include "shell/qt/program_window.h"
#include "shell/qt/result_list.h"
#include "shell/qt/side_window_results.h"
#include "shell/qt/unattended_batch.h"
#include "shell/qt/window_place.h"
#include "solvane/app/bracket_window.h"
#include "solvane/app/girder_database_window.h"
#include "solvane/app/girder_dialogs.h"
#include "solvane/app/girder_file_commands.h"
#include "solvane/app/girder_input_fields.h"
#include "solvane/app/girder_print.h"
#include "solvane/app/girder_result_list.h"
#include "solvane/app/girder_side_windows.h"
#include "solvane/engine/girder_engine.h"
#include "solvane/report/girder_sketch.h"

namespace solvane {
namespace {

QString Text(const std::string& cp1252) { return platform::FromCp1252(cp1252); }
using shell::Formatted;

}  // namespace

GirderMainWindow::GirderMainWindow(const QString& programFolder) : QMainWindow(nullptr) {
  setObjectName("solvane");
  state_.view = this;
  batch_ = std::make_unique<GirderBatchDatabase>();
  QFont font("Arial");
  font.setPointSize(9);
  setFont(font);
  BuildControls();
  BuildMenus();
  ConnectHandlers();
  ConnectGirderSideWindows(*this);
  SetGirderDialogFailureReporter(this, [this](const std::exception& e) { ListCalculationFailure(e); });
  InstallProfilePopup();
  inputFields_ = InstallGirderInputFields(
      this, state_, [this] { RecalculateGirder(state_); },
      [this] {
        pic21->SetBorder(platform::PictureBox::Border::FixedSingle);
      },
      [this](const std::exception& e) { ListCalculationFailure(e); });
  // A fixed single border without minimise and maximise boxes.
  setWindowFlags(platform::FixedBorderFlags(Qt::Window, platform::MinimiseBox::None));
  LoadStep(programFolder);
  activation_ = new platform::ActivationWatcher(this, [this] { Activated(); });
}

GirderMainWindow::~GirderMainWindow() {
  // The dialogs read the state: they go before it does. The engine must not
  // show anything in a window being destroyed.
  UnloadGirderDialogs(this);
  state_.view = &SilentGirderView();
}

// ------------------------------------------------------------------ load step

void GirderMainWindow::LoadStep(const QString& programFolder) {
  // 1 to 3: the program folder and the decimal separator.
  state_.run.appPath = shell::ProgramFolderOf(programFolder);
  state_.run.lastDir = state_.run.appPath;
  state_.run.decimalProbe = shell::ProbeDecimalSeparatorWith(inptest);

  // 4 to 7: size, layout and the recent files.
  shell::FitProgramWindow(this);
  LayOut();
  LoadRecentFiles();

  // 8 to 12: the New-file case, the tables, the look-ups and the controls.
  NewGirderFileDefaults(state_);
  ReadGirderTables(state_);
  LookUpFyp(state_, state_.girder.fypMatIndex);
  LookUpFys(state_, state_.girder.fysMatIndex);
  // An empty table, or a row of zeros, stops the start naming its file.
  const int16_t girderType = state_.girder.girderType, stiffenerType = state_.girder.stiffenerType;
  section::SetUpProfileNamingItsTable(state_.run.appPath, girderType,
                                      [&] { SetCurrentGirder(state_, girderType); });
  section::SetUpProfileNamingItsTable(state_.run.appPath, stiffenerType,
                                      [&] { SetCurrentStiffener(state_, stiffenerType); });
  RefreshMainForm();
  ShowCaption(kCaptionPrefix + state_.run.currentFile);

  // 13: the start-up batch through dummy.solvi and dummy.solvo.
  shell::RunStartupBatch(this, state_.run.lastDir, [this] { return DummyBatchFiles(state_, *batch_).Text(); });
}

void GirderMainWindow::closeEvent(QCloseEvent* event) { shell::EndProgramOnClose(event); }

// -------------------------------------------------------------- calculation

template <typename Work>
void GirderMainWindow::Trapped(Work&& work) {
  try {
    work();
  } catch (const std::exception& e) {
    platform::ShowRunTimeError(this, e);
    ListCalculationFailure(e);
  }
}

template <typename Work>
void GirderMainWindow::OnCommand(QAction* action, Work&& work) {
  platform::ConnectCommand(action, this, [this, work = std::forward<Work>(work)] { Trapped(work); });
}

void GirderMainWindow::OnSelected(QRadioButton* option, std::function<void()> work) {
  shell::OnOptionSelected(option, this, std::move(work));
}

void GirderMainWindow::OnClick(QPushButton* button, std::function<void()> work) {
  connect(button, &QPushButton::clicked, this, [this, work = std::move(work)] { Trapped(work); });
}

void GirderMainWindow::Activated() {
  // The frame is known once the window system has framed the window: the
  // outer size is the start size then, and the frames follow the client area.
  const QSize before = size();
  shell::FitProgramWindowWhenFramed(this);
  if (size() != before) LayOut();
  shell::RunActivation(this, [this] {
    // A failure told already stays listed; it is not told again.
    Recalculate(true);
    LoadRecentFiles();
  });
}

void GirderMainWindow::Recalculate(bool again) {
  // A control that the refresh changes: the refresh calculates once, at its end.
  if (refresh_.AsksOnly()) return;
  shell::RecalculateShowingFailure(
      this, state_.run.lastCalculation, again, [this] { RecalculateGirder(state_); },
      [this](const std::exception& e) { ListCalculationFailure(e); });
}

void GirderMainWindow::ListCalculationFailure(const std::exception& error) {
  ShowZstarChoice(state_.run.checkMode);
  shell::ListFailedCalculation(this, *ListView1, state_.run.lastCalculation, error);
}

void GirderMainWindow::ShowZstarChoice(int16_t checkMode) {
  const GirderCase& c = state_.girder;
  shell::SyncZstarControlsToCase(z_chbox, chart1, checkMode, c.supportCondition == Continuous, c.optimizeZstar);
  if (Holds("z*-optimize") && checkMode != Yield) shell::ShowNoChoice(z_chbox);
}

// ---------------------------------------------------------------- refresh

void GirderMainWindow::RefreshGirderMainForm() {
  const shell::WindowRefresh::Scope refresh(refresh_, [this] { Recalculate(); });
  GirderCase& c = state_.girder;
  iproj->setText(Text(c.proj));
  iident->setText(Text(c.ident));
  section::FillMaterialLists(cbofyp, cbofys, state_.materials);
  ifyp->setEnabled(c.fypMatIndex == state_.materials.matLast[0]);
  ifyp->setText(Formatted(c.fyp, "#000"));
  ifys->setText(Formatted(c.fys, "#000"));
  ie->setText(Formatted(c.e, "0.00E+0"));

  // The safety format's handler sets gm and refreshes, nested. A control of
  // a batch row's cell that the case holds shows no choice made.
  shell::ShowSafetyFormat({opt_lrfd, opt_wsd, text_uf, cmd_uf, igm, iufa}, c, c.safetyFormat == Lrfd,
                          !Holds("Design-method"));

  cbofyp->setCurrentIndex(c.fypMatIndex);
  cbofys->setCurrentIndex(c.fysMatIndex);

  if (Holds("Cont Girder")) {
    shell::ShowNoChoice(sstabcont, noSupportTab_);
  } else {
    sstabcont->setCurrentIndex(c.supportCondition != Continuous ? 1 : 0);
  }
  ShowBucklingChoice();
  ShowBucklingValueBoxes();

  if (Holds("Effective width of plate")) {
    shell::ShowNoChoice({owidthyes, owidthno});
  } else {
    platform::SetOptionValue(c.widthMethod == Method1 ? owidthyes : owidthno, true);
  }
  glasses3->setVisible(c.widthMethod == Method1);

  is1->setText(Formatted(c.s1, "#00"));
  il1->setText(Formatted(c.l1, "#00"));
  il2->setText(Formatted(c.l2, "#00"));
  ilt->setText(Formatted(c.lt, "#00"));
  ilg->setText(Formatted(c.lg, "#00"));
  ilpp->setText(Formatted(c.lpp, "#00"));
  it->setText(Formatted(c.t, "#0.0"));
  isigx1->setText(Formatted(c.sigx1, "##0.0"));
  isigx3->setText(Formatted(c.sigx3, "##0.0"));
  isigy1->setText(Formatted(c.sigy1, "##0.0"));
  itau1->setText(Formatted(c.tau1, "##0.0"));
  ip1->setText(Formatted(c.p1, "##0.000"));
  ShowCheckBox(stiff_chbox, "Stiffener cont through girder", c.stiffContinuous == 1);
  if (state_.run.checkMode == Buckling) {
    platform::SetOptionValue(optbuckling, true);
  } else {
    platform::SetOptionValue(optbuckling, false);
  }
  // A batch row's cell that the case holds in place of a field's value.
  if (inputFields_ != nullptr) inputFields_->ShowHeldCells();
}

void GirderMainWindow::RefreshGirderCheckBoxes() {
  const shell::WindowRefresh::Scope refresh(refresh_, [this] { Recalculate(); });
  ShowCheckBox(shear_chbox, "Webreduction Vsd>0.5*Vrd", state_.girder.considerShear != 0);
  ShowCheckBox(yield_chbox, "Only control point 2", state_.girder.onlyPoint2 != 0);
}

void GirderMainWindow::ShowCheckBox(QCheckBox* box, std::string_view column, bool ticked) {
  if (Holds(column)) {
    shell::ShowNoChoice(box);
  } else {
    shell::ShowChoice(box, ticked);
  }
}

void GirderMainWindow::ShowBucklingChoice() {
  const GirderCase& c = state_.girder;
  const std::optional<bool> typed = shell::BucklingValuesTyped(c);
  if (c.supportCondition == Continuous) {
    shell::ShowBucklingChoice(Optcontyes, optcontno, {ilkc, imcs, imcf}, typed);
  } else {
    shell::ShowBucklingChoice(optsnipedyes, optsnipedno, {ilks, imsf}, typed);
  }
}

// ---------------------------------------------------------------- handlers

void GirderMainWindow::ConnectHandlers() {
  OnSelected(opt_lrfd, [this] { SafetyFormatClick(Lrfd); });
  OnSelected(opt_wsd, [this] { SafetyFormatClick(Wsd); });
  OnSelected(optbuckling, [this] { CheckModeClick(Buckling); });
  OnSelected(optyield, [this] { CheckModeClick(Yield); });
  OnSelected(Option1, [this] { CheckModeClick(BucklingAndYield); });
  OnSelected(Optcontyes, [this] { BucklingChoiceClick(Continuous, Recommended); });
  OnSelected(optcontno, [this] { BucklingChoiceClick(Continuous, UserValues); });
  OnSelected(optsnipedyes, [this] { BucklingChoiceClick(Sniped, Recommended); });
  OnSelected(optsnipedno, [this] { BucklingChoiceClick(Sniped, UserValues); });
  OnSelected(owidthyes, [this] { WidthMethodClick(Method1); });
  OnSelected(owidthno, [this] { WidthMethodClick(Method2); });
  connect(sstabcont, &QTabWidget::currentChanged, this, [this](int tab) { SupportTabChanged(tab); });
  connect(stiff_chbox, &QCheckBox::clicked, this, [this](bool ticked) {
    CheckBoxClick(&GirderCase::stiffContinuous, "Stiffener cont through girder", ticked);
  });
  connect(shear_chbox, &QCheckBox::clicked, this,
          [this](bool ticked) { CheckBoxClick(&GirderCase::considerShear, "Webreduction Vsd>0.5*Vrd", ticked); });
  connect(yield_chbox, &QCheckBox::clicked, this,
          [this](bool ticked) { CheckBoxClick(&GirderCase::onlyPoint2, "Only control point 2", ticked); });
  connect(z_chbox, &QCheckBox::clicked, this, [this](bool ticked) {
    shell::CloseUsageFactorChart(this);
    CheckBoxClick(&GirderCase::optimizeZstar, "z*-optimize", ticked);
  });
  connect(cbofyp, &QComboBox::currentIndexChanged, this, [this](int row) { MaterialClick(0, row); });
  connect(cbofys, &QComboBox::currentIndexChanged, this, [this](int row) { MaterialClick(1, row); });
  // A material the user chooses (the row shown again too) sets the yield
  // strength that a cell of the batch row held.
  for (const auto& [list, column] : {std::pair{cbofyp, "Material-plate"}, std::pair{cbofys, "Material-stiff"}}) {
    shell::LetCellGoOnChoice(list, state_.girder.heldCells, column, [this] {
      Recalculate();
      Trapped([this] { RefreshGirderMainForm(); });
    });
  }
  OnClick(Command3, [this] { PressureSignClick(); });
  OnClick(bracket_pic, [this] { ShowBracketWindow(); });
  OnClick(cmdpic_gird, [this] { ShowGirderDialog(this, state_); });
  OnClick(cmdpic_stiff, [this] { ShowCurrentGirderStiffenerDialog(this, state_); });

  OnCommand(mnunew, [this] { FileNew(); });
  OnCommand(mnuopen, [this] { GirderFileOpen(*this); });
  OnCommand(mnusave, [this] { GirderFileSave(*this); });
  OnCommand(mnusaveas, [this] { GirderFileSaveAs(*this); });
  for (int k = 1; k < static_cast<int>(mnurecentfile.size()); ++k) {
    OnCommand(mnurecentfile[static_cast<size_t>(k)], [this, k] { GirderFileOpenRecent(*this, k); });
  }
  OnCommand(mnuexit, [this] { close(); });
  OnCommand(mnuDatabase, [this] { ShowGirderDatabaseWindow(state_, *batch_, this); });
  for (size_t k = 0; k < mnugirdertype.size(); ++k) {
    OnCommand(mnugirdertype[k], [this, k] { ChooseGirderType(static_cast<int16_t>(k)); });
  }
  for (size_t k = 0; k < mnustiffenertype.size(); ++k) {
    OnCommand(mnustiffenertype[k], [this, k] { ChooseStiffenerType(static_cast<int16_t>(k)); });
  }
  const auto print = [this](int16_t kind) {
    PrintGirderReportOfKind(this, {iproj->text(), iident->text()}, state_, kind);
  };
  OnCommand(mnuprintbuckling, [print] { print(BucklingReport); });
  OnCommand(mnuprintyield, [print] { print(YieldReport); });
  OnCommand(mnuprintbucklingyield, [print] { print(BucklingAndYieldReport); });
}

void GirderMainWindow::SafetyFormatClick(int16_t format) {
  ControlSet("Design-method");
  GirderCase& c = state_.girder;
  c.gm = format == Lrfd ? 1.15f : 1.0f;
  c.safetyFormat = format;
  Recalculate();
  Trapped([this] { RefreshGirderMainForm(); });
}

void GirderMainWindow::CheckModeClick(int16_t mode) {
  state_.run.checkMode = mode;
  Recalculate();
  if (mode == Yield) {
    z_chbox->setEnabled(false);
    chart1->setEnabled(false);
  }
}

void GirderMainWindow::SupportTabChanged(int tab) {
  if (tab == noSupportTab_) return;
  ControlSet("Cont Girder");
  GirderCase& c = state_.girder;
  c.supportCondition = tab != 0 ? Sniped : Continuous;
  ShowBucklingChoice();
  if (inputFields_ != nullptr) inputFields_->ShowHeldCells();
  Recalculate();
}

void GirderMainWindow::ShowBucklingValueBoxes() {
  const GirderCase& c = state_.girder;
  // A value that its field refuses is shown as the case holds it.
  ilkc->setText(Text(shell::ShownValue(shell::kLkcField, c.lkc, "#00")));
  imcf->setText(Text(shell::ShownValue(shell::kMcfField, c.mcf, "#0.0")));
  imcs->setText(Text(shell::ShownValue(shell::kMcsField, c.mcs, "#0.0")));
  ilks->setText(Text(shell::ShownValue(shell::kLksField, c.lks, "#0")));
  imsf->setText(Text(shell::ShownValue(shell::kMsfField, c.msf, "#0.0")));
  if (inputFields_ != nullptr) inputFields_->ShowHeldCells();
}

void GirderMainWindow::BucklingChoiceClick(int16_t support, int16_t userValues) {
  GirderCase& c = state_.girder;
  int16_t& choice = support == Continuous ? c.contUserValues : c.snipedUserValues;
  // Typed values start from the recommended values of the case as it stands
  // (its span): those the case holds are another case's where it has no
  // results and never took its own (a row that gave no choice typed none).
  const bool fromRecommended =
      userValues == UserValues && shell::TypedValuesStartFromRecommended(c, choice, calculationFailed());
  ControlSet(shell::kBucklingChoiceColumn);
  if (fromRecommended) SetRecommendedGirderValues(c, support);
  choice = userValues;
  const std::vector<QLineEdit*> boxes =
      support == Continuous ? std::vector<QLineEdit*>{ilkc, imcf, imcs} : std::vector<QLineEdit*>{ilks, imsf};
  for (QLineEdit* field : boxes) field->setEnabled(userValues == UserValues);
  // The boxes show the values the case calculates with.
  if (userValues == UserValues) ShowBucklingValueBoxes();
  Recalculate();
}

void GirderMainWindow::WidthMethodClick(int16_t method) {
  ControlSet("Effective width of plate");
  state_.girder.widthMethod = method;
  Recalculate();
  glasses3->setVisible(method == Method1);
}

void GirderMainWindow::CheckBoxClick(int16_t GirderCase::*member, std::string_view column, bool ticked) {
  ControlSet(column);
  state_.girder.*member = ticked ? 1 : 0;
  Recalculate();
}

void GirderMainWindow::MaterialClick(int list, int row) {
  // No row chosen (the list being filled or emptied) is no choice.
  if (row < 0) return;
  const auto k = static_cast<int16_t>(row);
  Trapped([&] {
    section::ChooseMaterial(state_.girder, state_.materials, list, k, ifyp, ifys,
                            [&] { list == 0 ? LookUpFyp(state_, k) : LookUpFys(state_, k); });
  });
  Recalculate();
}

void GirderMainWindow::PressureSignClick() {
  GirderCase& c = state_.girder;
  // A cell with no number has no sign to change.
  if (Holds("pd")) return;
  c.p1 = -c.p1;
  ip1->setText(Formatted(c.p1, "##0.000"));
  Recalculate();
}

void GirderMainWindow::FileNew() {
  // The case has no file any more, and the caption says so: Save asks for a name.
  NewGirderFileDefaults(state_);
  ShowCaption(kCaptionPrefix + state_.run.currentFile);
  RefreshMainForm();
  Recalculate();
}

void GirderMainWindow::ChooseGirderType(int16_t typeCode) {
  CheckGirderType(typeCode);
  state_.girder.girderType = typeCode;
  // The dialog's activation makes the type current and recalculates.
  ShowGirderProfileDialog(this, state_, typeCode);
  ShowTrippingInfoButton();
}

void GirderMainWindow::ShowTrippingInfoButton() {
  const int16_t type = state_.girder.girderType;
  glasses4->setVisible(type <= section::TBuiltUp || type == section::BulbFlat);
}

void GirderMainWindow::CloseProfileDialogs() { UnloadGirderDialogs(this); }

void GirderMainWindow::ChooseStiffenerType(int16_t typeCode) {
  if (typeCode < 0 || typeCode > section::IBuiltUp) throw platform::RunError(platform::ErrorCode::IndexOutOfRange);
  state_.girder.stiffenerType = typeCode;
  ShowGirderStiffenerDialog(this, state_, typeCode);
}

void GirderMainWindow::ShowBracketWindow() {
  if (bracketWindow_ == nullptr) {
    bracketWindow_ = new BracketWindow(
        state_, [this](std::string& text) { return shell::ParseNumber(text, state_.run.decimalProbe); }, this);
    // Its girder label is written by the calculation's profile step, before
    // the girder's checks: a girder that cannot exist is named too, and its
    // failure is the case's, which the list shows already.
    try {
      SetCurrentGirder(state_, state_.girder.girderType);
    } catch (const std::exception&) {
    }
    // Centred on this window once it is framed, and whole on the screen.
    shell::ShowSideWindow(bracketWindow_, [this] { return shell::CentredOnOwner(bracketWindow_, this); });
    return;
  }
  bracketWindow_->show();
  bracketWindow_->raise();
}

void GirderMainWindow::LoadRecentFiles() { shell::LoadRecentFilesMenu(recentFiles_, mnurecentfile); }

// ---------------------------------------------------------- context menu

void GirderMainWindow::InstallProfilePopup() {
  // The window's surface, its frames, captions and most controls carry the
  // profile menu. The material lists, the safety-format and check-mode
  // options, shear_chbox, yield_chbox, the buttons cmd_uf, glasses4 to
  // glasses6, CmdResult, chart1, bracket_pic and Command3, the labels text_gm,
  // text_uf and lab_err and the frames fr23 and fr_err have none.
  popupControls_.insert(popupControls_.end(),
                        {this, centralWidget(), fr1, fr11, fr12, fr13, fr1c, fr1s, fr2, fr21, fr22, fr3, fr31,
                         sstabcont->widget(0), sstabcont->widget(1), girderprof, stiffenerprof, olk, iproj, iident,
                         igm, iufa, ifyp, ifys, ie, ilkc, imcs, imcf, ilks, imsf, il1, il2, ilg, ilpp, ilt, is1, it,
                         isigx1, isigx3, isigy1, itau1, ip1, Optcontyes, optcontno, optsnipedyes, optsnipedno,
                         owidthyes, owidthno, stiff_chbox, z_chbox, cmdpic_gird, cmdpic_stiff, glasses2, glasses3,
                         pic21, ListView1->viewport(), sstabcont, sstabcont->tabBar()});
  shell::CarryProfileMenu(this, popupControls_);
  // Enter in the material lists moves on (they have no popup).
  cbofyp->installEventFilter(this);
  cbofys->installEventFilter(this);
}

bool GirderMainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == cbofyp || watched == cbofys) return section::PassEnterOn(watched, event, cbofyp, cbofys, ie);
  if (QPoint at; shell::IsProfileMenuRelease(this, watched, event, at)) {
    shell::PopUpProfileMenu(profileMenuHook, mnuprofile, at);
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

// ------------------------------------------------------------------- view

void GirderMainWindow::ShowGirderProfile(const std::string& text, std::string_view picture) {
  girderprof->setText(Text(text));
  shell::ShowPictureOnButton(cmdpic_gird, picture);
  girderprof->repaint();
}

void GirderMainWindow::ShowBracketGirder(const std::string& text) {
  if (bracketWindow_ != nullptr) bracketWindow_->ShowGirderText(text);
}

void GirderMainWindow::ShowStiffenerProfile(const std::string& text, std::string_view picture) {
  stiffenerprof->setText(Text(text));
  shell::ShowPictureOnButton(cmdpic_stiff, picture);
}

void GirderMainWindow::ListResults(int16_t checkMode) {
  ++resultListFills_;
  // The z* controls follow the case, also one that has no results.
  ShowZstarChoice(checkMode);
  if (state_.run.lastCalculation.failed()) {
    shell::ListCalculationFailure(*ListView1, state_.run.lastCalculation);
    shell::FollowLastCalculation(this);
    return;
  }
  const GirderResultView view = GirderResultRows(state_, checkMode);
  shell::PrepareResultList(*ListView1, view.ratioWidth);
  for (const shell::ResultRow& row : view.rows) shell::AddResultRow(*ListView1, row);
  shell::FitResultColumns(*ListView1);
  // The buckling and the combined view have an open diagram redrawn.
  if (checkMode != Yield) {
    if (auto* chart = shell::VisibleUsageFactorChart(this)) chart->MSChart1->viewport()->update();
  }
  shell::FollowLastCalculation(this);
}

void GirderMainWindow::RedrawGirderSketch() { DrawGirderSketchBox(pic21->canvas(), state_); }

void GirderMainWindow::RefreshUsageFactorChart() { shell::RefillUsageFactorChart(this); }

void GirderMainWindow::ShowCaption(const std::string& text) { setWindowTitle(platform::FromFileSystemPath(text)); }

void GirderMainWindow::RefreshMainForm() {
  const shell::WindowRefresh::Scope refresh(refresh_, [this] { Recalculate(); });
  ShowTrippingInfoButton();
  RefreshGirderMainForm();
  RefreshGirderCheckBoxes();
}

// ------------------------------------------------------------------ start

std::unique_ptr<GirderMainWindow> StartGirderProgram(const QString& programFolder) {
  return shell::StartProgram<GirderMainWindow>("Solvane", programFolder);
}

}  // namespace solvane
