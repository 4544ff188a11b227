// The New-file state of the panel program: the one place where the defaults
// of a case are written.

#include "kiravel/engine/panel_engine.h"

namespace kiravel {

// Writes every default of a new case: the panel case, the stiffener profile and the run state,
// leaving no earlier case's value behind.
void NewFileDefaults(PanelState& s) {
  PanelCase& c = s.panel;
  c.proj = "Project";
  c.ident = "Test";
  c.safetyFormat = Lrfd;
  c.gm = 1.15f;
  c.ufa = 1.0f;
  c.fypMatIndex = 2;
  c.fysMatIndex = 2;
  // Modulus in MPa; stresses below are in MPa with compression negative, lengths in mm.
  c.e = 210000.0f;
  c.supportCondition = Continuous;
  c.contUserValues = Recommended;
  c.snipedUserValues = Recommended;
  c.lkc = 3000;
  c.lkcAwaitsRecommended = false;
  c.mcs = 12;
  c.mcf = 24.0f;
  c.lks = 3000;
  c.msf = 8.0f;
  c.optimizeZstar = 0;
  c.considerShear = 0;
  c.stiffnessControl = 0;
  c.webStiffenerDirection = Transverse;
  c.plateFixation = 0.0f;
  c.kpp = 1.0f;
  // Span, transverse span and girder length all 3000 mm, so Lg is not below s1 + s2 = 1300 and
  // CorrectPanelInput makes no change to it.
  c.l = 3000;
  c.lt = 3000.0f;
  c.s1 = 600;
  c.s2 = 700;
  c.s1s2 = 1200;  // recomputed before every calculation
  c.lg = 3000.0f;
  c.t = 20;
  c.sigx1 = -100;
  c.sigx2 = -100.0f;
  c.sigy1 = -30;
  c.sigy3 = -30.0f;
  c.tau1 = 40.0f;
  c.p1 = 0.03;  // double precision, unlike a typed pressure
  c.stiffenerType = section::LTable;
  // An empty not-found text marks the stiffener as known, so RequireKnownStiffener lets the case
  // run.
  c.stiffenerNotFound.clear();
  c.heldCells.Clear();
  c.stiffenerBfRow = 10;
  c.stiffenerLRow = 0;
  c.stiffenerTRow = 0;
  c.stiffenerFbRow = 0;
  c.stiffenerLbDims = {200, 90, 9, 12, 0};
  c.stiffenerTbDims = {200, 90, 9, 12, 0};
  c.stiffenerFbDims = {200, 0, 9, 0, 0};
  c.stiffenerRhsDims = {200, 90, 9, 0, 0};
  c.stiffenerUspDims = {200, 90, 9, 0, 50};
  c.stiffenerIbDims = {200, 90, 9, 12, 0};

  StiffenerProfile& p = s.stiffener;
  p.H = 200;
  p.B = 90;
  p.tw = 9;
  p.tf = 12;
  p.a = 0;
  p.c = 50;
  p.r = 10;
  p.tGov = 12.0f;

  RunState& r = s.run;
  r.currentFile = "New File";
  r.caseFromBatch = false;
  r.batchRow.clear();
  r.figureMode = StoredPicture;
  r.checkMode = Buckling;
  r.reportKind = BucklingReport;
  r.inclDeformation = 0;
  // The last calculation's error text and record are cleared so no result of the previous case
  // remains.
  r.calcError.clear();
  r.lastCalculation.NewCase();
  r.brandColour = 0x005598;
}

}  // namespace kiravel
