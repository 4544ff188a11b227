// The current girder and stiffener of the girder program and the yield
// strengths of plate and girder, shown on the main window.

#include "platform/number_format.h"
#include "shell/batch_run.h"
#include "solvane/engine/girder_engine.h"
#include "solvane/engine/girder_view.h"

namespace solvane {

ProfileSource GirderSourceOf(const GirderCase& c) {
  ProfileSource source;
  source.lRow = c.girderLRow;
  source.tRow = c.girderTRow;
  source.fbRow = c.girderFbRow;
  source.bfRow = c.girderBfRow;
  source.lbDims = c.girderLbDims;
  source.tbDims = c.girderTbDims;
  source.fbDims = c.girderFbDims;
  source.rhsDims = c.girderRhsDims;
  source.uspDims = c.girderUspDims;
  return source;
}

ProfileSource StiffenerSourceOf(const GirderCase& c) {
  return {c.stiffenerLRow,   c.stiffenerTRow,    c.stiffenerFbRow,   c.stiffenerBfRow,
          c.stiffenerLbDims, c.stiffenerTbDims,  c.stiffenerFbDims,  c.stiffenerRhsDims,
          c.stiffenerUspDims, c.stiffenerIbDims};
}

void ReadGirderTables(GirderState& s) { section::ReadStiffenerTables(s.tables, s.materials, s.run.appPath); }

void LookUpFyp(GirderState& s, double materialRow) {
  section::LookUpYieldStrength(s.materials, 0, materialRow, s.girder.t, s.girder.fyp);
  s.view->ShowText("ifyp", platform::FormatNumber(s.girder.fyp, "#000"));
}

void LookUpFys(GirderState& s, double materialRow) {
  section::LookUpYieldStrength(s.materials, 1, materialRow, s.profile.tGov, s.girder.fys);
  s.view->ShowText("ifys", platform::FormatNumber(s.girder.fys, "#000"));
}

void ShowCurrentGirderDimensions(GirderState& s, int16_t typeCode) {
  if (const std::string& typed = s.girder.girderNotFound; !typed.empty()) {
    // Named as its row names it; no section of it stands on the window.
    s.view->ShowGirderProfile(typed, "");
    s.view->ShowBracketGirder(typed);
    return;
  }
  GirderProfile& g = s.profile;
  // A dimension with no number: the profile as its row gives it, whatever
  // its section.
  if (const std::string* cell = s.girder.heldCells.Text(kGirderColumn)) {
    s.view->ShowGirderProfile(*cell, GirderPictureName(typeCode));
    s.view->ShowBracketGirder(*cell);
    return;
  }
  SetGirderProfileDimensions(g, typeCode, s.tables, GirderSourceOf(s.girder));
  const std::string text = GirderProfileText(typeCode, g.H, g.B, g.tw, g.tf);
  s.view->ShowGirderProfile(text, GirderPictureName(typeCode));
  // The bracket window names the girder of every type, so that it never shows
  // the profile of an earlier girder.
  s.view->ShowBracketGirder(text);
}

void ShowCurrentStiffenerDimensions(GirderState& s, int16_t typeCode) {
  if (const std::string& typed = s.girder.stiffenerNotFound; !typed.empty()) {
    s.view->ShowStiffenerProfile(typed, "");
    return;
  }
  StiffenerProfile& st = s.stiffener;
  if (const std::string* cell = s.girder.heldCells.Text(kStiffenerColumn)) {
    s.view->ShowStiffenerProfile(*cell, section::StiffenerPictureName(typeCode));
    return;
  }
  SetGirderStiffenerDimensions(st, typeCode, s.tables, StiffenerSourceOf(s.girder));
  s.view->ShowStiffenerProfile(GirderProfileText(typeCode, st.H, st.B, st.tw, st.tf),
                               section::StiffenerPictureName(typeCode));
}

namespace {

void MakeGirderSection(GirderState& s, int16_t typeCode) {
  SetGirderProfile(s.profile, typeCode, s.tables, GirderSourceOf(s.girder));
  LookUpFys(s, s.girder.fysMatIndex);
}

void MakeStiffenerSection(GirderState& s, int16_t typeCode) {
  SetGirderStiffener(s.stiffener, typeCode, s.tables, StiffenerSourceOf(s.girder), s.girder.s1, s.girder.t);
}

// A step whose failure leaves only its own label as it was.
template <typename Step>
void OnItsOwn(Step step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

}  // namespace

void SetCurrentGirder(GirderState& s, int16_t typeCode) {
  // The label names the case's girder also when its section cannot be made;
  // one that no table gave has none to make.
  ShowCurrentGirderDimensions(s, typeCode);
  if (s.girder.girderNotFound.empty()) MakeGirderSection(s, typeCode);
}

void SetCurrentStiffener(GirderState& s, int16_t typeCode) {
  // The label names the case's stiffener also when its section cannot be made.
  ShowCurrentStiffenerDimensions(s, typeCode);
  if (s.girder.stiffenerNotFound.empty()) MakeStiffenerSection(s, typeCode);
}

void ShowCurrentProfiles(GirderState& s) {
  const GirderCase& c = s.girder;
  OnItsOwn([&] { ShowCurrentGirderDimensions(s, c.girderType); });
  OnItsOwn([&] { ShowCurrentStiffenerDimensions(s, c.stiffenerType); });
}

void MakeCurrentSections(GirderState& s) {
  // Nothing of the case is made or calculated with a profile it does not hold.
  if (!s.girder.girderNotFound.empty() || !s.girder.stiffenerNotFound.empty()) {
    throw shell::InputRefused(std::string(shell::kProfileNotFoundComment));
  }
  MakeGirderSection(s, s.girder.girderType);
  MakeStiffenerSection(s, s.girder.stiffenerType);
}

void ShowGirderCaseInput(GirderState& s) {
  ShowCurrentProfiles(s);
  ApplyRecommendedGirderValues(s);
  s.view->RedrawGirderSketch();
}

void SetUpGirderCase(GirderState& s) {
  const GirderCase& c = s.girder;
  LookUpFyp(s, c.fypMatIndex);
  ShowCurrentProfiles(s);
  MakeCurrentSections(s);
  LookUpFys(s, c.fysMatIndex);
}

void ComputeGirderEffectiveSection(GirderState& s) {
  const GirderCase& c = s.girder;
  GirderSectionInput in;
  in.girderType = c.girderType;
  in.t = c.t;
  in.fyp = c.fyp;
  in.fys = c.fys;
  in.gm = c.gm;
  in.p1 = c.p1;
  in.lg = c.lg;
  in.extraVSd = c.extraVSd;
  in.supportCondition = c.supportCondition;
  in.considerShear = c.considerShear;
  in.ignoreWebClass4 = c.ignoreWebClass4;
  in.leYield = s.width.leYield;
  in.LeBending = s.width.LeBending;
  in.Le = s.width.Le;
  in.lmean = s.width.lmean;
  ComputeGirderSection(in, s.profile, s.section, s.yield, s.classes, s.buckling, s.outline);
}

}  // namespace solvane
