#pragma once
// What every program's host of profile dialogs does alike: it hands the
// dialogs the records of one member of its case (type, table rows and
// built-up dimensions), its state's tables and figure mode, and counts and
// runs its recalculation and its failure reporter. The program gives the
// member's records, its current profile, its procedures and its figure.

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "section/qt/stiffener_dialog.h"
#include "section/qt/stiffener_dialog_host.h"

namespace section {

// The records of a member that its dialogs edit.
struct ProfileRecords {
  int16_t& type;
  int16_t &lRow, &tRow, &fbRow, &bfRow;
  BuiltUpDims &lb, &tb, &fb, &rhs, &usp;
  BuiltUpDims* ib = nullptr;  // nullptr for a member that has no built-up I

  // The chosen row of a table type; the L's for any other type.
  int16_t& TableRow(int16_t typeCode) const {
    switch (typeCode) {
      case TTable: return tRow;
      case FlatbarTable: return fbRow;
      case BulbFlat: return bfRow;
      default: return lRow;
    }
  }
  // The typed dimensions of a built-up type; the L's for any other type.
  BuiltUpDims& Dims(int16_t typeCode) const {
    switch (typeCode) {
      case TBuiltUp: return tb;
      case FlatbarBuiltUp: return fb;
      case Rhs: return rhs;
      case Trapez: return usp;
      case IBuiltUp: return ib != nullptr ? *ib : lb;
      default: return lb;
    }
  }
};

// The stiffener of a case that names its records stiffenerType,
// stiffenerLRow ... stiffenerIbDims (the panel's and the girder's).
template <typename Case>
ProfileRecords StiffenerRecordsOf(Case& c) {
  return {c.stiffenerType,   c.stiffenerLRow,   c.stiffenerTRow,   c.stiffenerFbRow,
          c.stiffenerBfRow,  c.stiffenerLbDims, c.stiffenerTbDims, c.stiffenerFbDims,
          c.stiffenerRhsDims, c.stiffenerUspDims, &c.stiffenerIbDims};
}

// The host of one member's dialogs. Member gives the program's side as
// static functions of its State (the program's state object, whose tables
// and run.figureMode the dialogs use):
//   Records(State&)                       the member's records (ProfileRecords)
//   CurrentDims(const State&)             the current profile's dimensions
//   WebClassOption(State&)                the girder's web-class option, or nullptr
//   WebClassChosen(State&), WebClassSet(State&)  where a case may hold no
//                                         choice of it (webClassChosen)
//   ParseNumber(State&, std::string&)     the program's number parser
//   MakeCurrent(State&, int16_t type)     the current profile of the type
//   Recalculate(State&)                   the program's recalculation
//   ShowProperties(State&, StiffenerDialog&)
//   ShowSectionProperties(State&, StiffenerDialog&)
//   ShowFigure(State&, StiffenerDialogs&, StiffenerDialog&)
// Every override lives here, so that the dialogs deleted with the host still
// find the program's side.
template <typename Member>
class ProgramDialogHost : public StiffenerDialogHost {
 public:
  using State = typename Member::State;

  // report shows a failure of the dialogs' steps in place of the owner's
  // results (the dialog shows the run-time error box over itself).
  ProgramDialogHost(QWidget* owner, State& state, StiffenerDialogVariant variant,
                    std::function<void(const std::exception&)> report)
      : owner_(owner), state_(state), variant_(std::move(variant)), report_(std::move(report)), dialogs_(*this) {}

  StiffenerDialogs& dialogs() { return dialogs_; }
  // How many recalculations the dialogs have started (for the tests' bounds).
  int recalculations() const { return recalculations_; }

  QWidget* ownerWindow() override { return owner_; }
  const StiffenerDialogVariant& variant() const override { return variant_; }
  int16_t& stiffenerType() override { return Member::Records(state_).type; }
  int16_t& tableRow(int16_t typeCode) override { return Member::Records(state_).TableRow(typeCode); }
  BuiltUpDims& builtUpDims(int16_t typeCode) override { return Member::Records(state_).Dims(typeCode); }
  OutlineDims currentDims() const override { return Member::CurrentDims(state_); }
  const ProfileTables& tables() const override { return state_.tables; }
  int16_t& figureMode() override { return state_.run.figureMode; }
  int16_t* webClassOption() override { return Member::WebClassOption(state_); }
  bool webClassChosen() override {
    if constexpr (requires { Member::WebClassChosen(state_); }) {
      return Member::WebClassChosen(state_);
    } else {
      return true;
    }
  }
  void WebClassChosen() override {
    if constexpr (requires { Member::WebClassSet(state_); }) Member::WebClassSet(state_);
  }
  float ParseNumber(std::string& text) override { return Member::ParseNumber(state_, text); }
  void MakeCurrent(int16_t typeCode) override { Member::MakeCurrent(state_, typeCode); }
  void Recalculate() override {
    ++recalculations_;
    Member::Recalculate(state_);
  }
  void ShowProperties(StiffenerDialog& dialog) override { Member::ShowProperties(state_, dialog); }
  void ShowSectionProperties(StiffenerDialog& dialog) override { Member::ShowSectionProperties(state_, dialog); }
  void ShowFigure(StiffenerDialog& dialog) override { Member::ShowFigure(state_, dialogs_, dialog); }
  void ReportFailure(const std::exception& error) override {
    if (report_) report_(error);
  }
  bool calculationFailed() const override { return state_.run.lastCalculation.failed(); }

 private:
  QPointer<QWidget> owner_;
  State& state_;
  StiffenerDialogVariant variant_;
  std::function<void(const std::exception&)> report_;
  StiffenerDialogs dialogs_;
  int recalculations_ = 0;
};

}  // namespace section
