/*
 * Keeps the girder and stiffener profile dialogs of one owner window in a hidden child object,
 * found by name and made on first need. Each Show call finds the set, binds it to the given state
 * and asks the girder or stiffener host to show the dialog of a type code. The Loaded and Unload
 * calls never create a set. The failure reporter is a member of the set, and the hosts hold a
 * reference to it, so a reporter set after the hosts exist still reaches them.
 */
#include "solvane/app/girder_dialogs.h"

#include <QObject>
#include <QWidget>
#include <memory>

#include "platform/run_error.h"
#include "solvane/app/girder_dialog_hosts.h"
#include "solvane/section/girder_profile.h"

namespace solvane {
namespace {

// The dialogs of one owner window: a hidden child of the owner, so that they
// go with it. It is made for one state; a call with another state unloads
// the dialogs of the earlier one first.
class GirderDialogSet : public QObject {
 public:
  explicit GirderDialogSet(QWidget* owner) : QObject(owner), owner_(owner) { setObjectName(kName); }

  static constexpr const char* kName = "girderDialogSet";

  // A null owner raises InvalidCall; with make false, a missing set gives nullptr. Only direct
  // children are searched, so a set that belongs to a child window is not taken for the owner's.
  static GirderDialogSet* Of(QWidget* owner, bool make) {
    if (owner == nullptr) throw platform::RunError(platform::ErrorCode::InvalidCall);
    auto* set = owner->findChild<GirderDialogSet*>(kName, Qt::FindDirectChildrenOnly);
    if (set == nullptr && make) set = new GirderDialogSet(owner);
    return set;
  }

  // For the same state, the hosts and their loaded dialogs are kept. For another state, the old
  // dialogs are unloaded before their hosts are destroyed, and the new hosts get the owner and
  // this set's reporter member.
  void Use(GirderState& state) {
    if (state_ == &state) return;
    Unload();
    girder_.reset();
    stiffener_.reset();
    state_ = &state;
    girder_ = std::make_unique<GirderProfileHost>(owner_, state, report);
    stiffener_ = std::make_unique<GirderStiffenerHost>(owner_, state, report);
  }

  void Unload() {
    if (girder_) girder_->dialogs().UnloadAll();
    if (stiffener_) stiffener_->dialogs().UnloadAll();
  }

  GirderProfileHost* girder() const { return girder_.get(); }
  GirderStiffenerHost* stiffener() const { return stiffener_.get(); }

  // The hosts are given this member by reference, so replacing it through
  // SetGirderDialogFailureReporter also affects hosts already made; an empty reporter leaves
  // failures unreported.
  GirderDialogFailureReporter report;

 private:
  QWidget* owner_;
  GirderState* state_ = nullptr;
  std::unique_ptr<GirderProfileHost> girder_;
  std::unique_ptr<GirderStiffenerHost> stiffener_;
};

}  // namespace

void SetGirderDialogFailureReporter(QWidget* owner, GirderDialogFailureReporter report) {
  GirderDialogSet::Of(owner, true)->report = std::move(report);
}

QWidget* ShowGirderProfileDialog(QWidget* owner, GirderState& state, int16_t typeCode) {
  // The type code is checked before any set is made or bound to the state.
  CheckGirderType(typeCode);
  GirderDialogSet* set = GirderDialogSet::Of(owner, true);
  set->Use(state);
  return set->girder()->dialogs().Show(typeCode);
}

QWidget* ShowGirderDialog(QWidget* owner, GirderState& state) {
  const int16_t type = state.girder.girderType;
  // ShowGirderDialog does nothing for a code without a dialog.
  if (type < section::LTable || type > section::Trapez) return nullptr;
  return ShowGirderProfileDialog(owner, state, type);
}

QWidget* ShowGirderStiffenerDialog(QWidget* owner, GirderState& state, int16_t typeCode) {
  // Stiffener codes run from LTable to IBuiltUp. An explicit code outside that range raises here,
  // while ShowCurrentGirderStiffenerDialog returns nullptr for one.
  if (typeCode < section::LTable || typeCode > section::IBuiltUp) {
    throw platform::RunError(platform::ErrorCode::IndexOutOfRange);
  }
  GirderDialogSet* set = GirderDialogSet::Of(owner, true);
  set->Use(state);
  return set->stiffener()->dialogs().Show(typeCode);
}

QWidget* ShowCurrentGirderStiffenerDialog(QWidget* owner, GirderState& state) {
  const int16_t type = state.girder.stiffenerType;
  if (type < section::LTable || type > section::IBuiltUp) return nullptr;
  return ShowGirderStiffenerDialog(owner, state, type);
}

QWidget* LoadedGirderProfileDialog(QWidget* owner, int16_t typeCode) {
  // Never creates a set: with no set, or with a set not yet bound to a state, the result is
  // nullptr.
  const GirderDialogSet* set = GirderDialogSet::Of(owner, false);
  return set != nullptr && set->girder() != nullptr ? set->girder()->dialogs().Loaded(typeCode) : nullptr;
}

QWidget* LoadedGirderStiffenerDialog(QWidget* owner, int16_t typeCode) {
  const GirderDialogSet* set = GirderDialogSet::Of(owner, false);
  return set != nullptr && set->stiffener() != nullptr ? set->stiffener()->dialogs().Loaded(typeCode) : nullptr;
}

void UnloadGirderDialogs(QWidget* owner) {
  // Unloads without creating a set; the set and its hosts stay bound to their state.
  if (GirderDialogSet* set = GirderDialogSet::Of(owner, false)) set->Unload();
}

}  // namespace solvane
