#pragma once
// The girder with its effective plate flange: section values for the three
// plate widths (leYield for the yield checks, LeBending for the section
// moduli, Le for buckling), the plastic neutral axis, the Eurocode 3 section
// classes of web and flange, the class-4 reductions, the shear of the web with
// the reduction for high shear, and the figure outline.
//
// Heights are measured up from the plate's mid-plane; the girder stands on the
// plate's upper face (t/2). Areas mm2, heights mm, inertias mm4, moduli mm3,
// forces kN, zstar m.

#include <cstdint>

#include "section/profile_outline.h"
#include "solvane/section/girder_profile.h"

namespace solvane {

// The girder with the plate width Le (buckling) and LeBending (moduli).
struct EffectiveSection {
  double zp = 0;    // elastic neutral axis, width Le
  double zt = 0;    // from that axis to the girder top
  double zpl = 0;   // plastic neutral axis, from the plate's outer face
  double Ie = 0;    // width Le
  double Wep1 = 0, Weg1 = 0;  // point 1, plate in tension (reduced: class 4, shear)
  double Wep2 = 0, Weg2 = 0;  // point 2, plate in compression (reduced: class 4)
  double Atot = 0;  // A + w t of the last width, Le
  double Ae = 0;    // less the ineffective part of a class-4 web under axial force
  float AeShear = 0;  // Ae less the web area removed for shear
};

// The girder with the plate width leYield (leYield itself belongs to the
// effective widths).
struct YieldSection {
  double AeYield = 0;
  double IyYield = 0;
  double WypField = 0;
  float WygField = 0;
  double WypYield = 0, WygYield = 0;  // reduced for shear when that applies
};

// Eurocode 3 classes 1 to 4.
struct SectionClasses {
  double webClass1 = 0;  // bending, plate in tension (point 1)
  double webClass2 = 0;  // bending, plate in compression (point 2)
  double webClassN = 0;  // axial compression
  int16_t flangeClass = 0;
};

using GirderOutline = section::ProfileOutline;

// Shear of the web and the start of z*, members of the buckling results.
struct WebShear {
  double Vsd = 0;
  float Vrd = 0;
  float UFlv = 0;
  float webReduction = 0;  // per cent of the web area removed for shear (0: none)
  double zstar = 0;
  double zpInt = 0;        // whole mm, the top of the z* scan
  int16_t ztInt = 0;       // whole mm, the bottom of the z* scan
};

// What the section computation reads of the case and the effective widths.
struct GirderSectionInput {
  int16_t girderType = 0;
  double t = 0;
  float fyp = 0, fys = 0, gm = 0;
  double p1 = 0, lg = 0;
  float extraVSd = 0;
  int16_t supportCondition = 0, considerShear = 0, ignoreWebClass4 = 0;
  double leYield = 0, LeBending = 0, Le = 0, lmean = 0;
};

// The ten steps of the section computation, writing every record above
// (zpInt and ztInt only for a continuous girder) and GirderProfile.r for the
// L from the table (the figure's root fillet). A zero divisor or a root of a
// negative number raises the platform's run-time error; a deep section whose
// scan bounds leave the 16-bit range raises Overflow.
void ComputeGirderSection(const GirderSectionInput& in, GirderProfile& g, EffectiveSection& es,
                          YieldSection& ys, SectionClasses& classes, WebShear& shear,
                          GirderOutline& outline);

// The section of a class-4 web in bending (EN 1993-1-5 4.4): a flange Bf x tf
// on one web hw x tw with the plate strip LeBending x t, the ineffective hole
// of the compressed depth bc lying between the effective parts be1 (at the
// compressed end) and be2 (next to the neutral axis); ψ the stress ratio.
// compressedAtTop: the compressed zone at the web top (point 1), else at the
// web foot (point 2). Atot is the area with the plate width Le.
struct ReducedWebSection {
  double ksigma = 0, lambdaP = 0, rho = 0;
  double z = 0;     // neutral axis above the plate's mid-plane
  double Ired = 0;
  double Wep = 0, Weg = 0;
};
ReducedWebSection ComputeReducedWebSection(const GirderProfile& g, double Bf, double tf, double t,
                                           double LeBending, double Atot, double eps, double bc,
                                           double psi, bool compressedAtTop);

// Class (1 to 4) of an internal web after EN 1993-1-1 Table 5.2: dT and dTpl
// the depths on the tension side of the elastic and the plastic neutral axis,
// c the web depth, tw its thickness, eps = sqrt(235/fy).
int16_t GetWebClass(double dT, double dTpl, double c, double tw, double eps);

// The four classes of the girder (step 5 of the section computation).
void ClassifyGirderSection(int16_t girderType, const GirderProfile& g, double t, double zp,
                           double zpl, double eps, SectionClasses& classes);

}  // namespace solvane
