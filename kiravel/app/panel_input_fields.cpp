/*
 * Supplies the panel program's tables and hooks to the shared input-field machinery. Three
 * constant tables describe the numeric fields (format, rule, limits, message), the Enter-key order
 * and the arrow-key grid. kMembers maps each numeric-field index to a PanelCase member, so its
 * order must match kNumericFields entry for entry. PanelInputFields reads and writes state_.panel
 * through those indices, keeps s1s2 in step after a spacing is stored, runs the two
 * program-specific tests, and recalculates the panel on request.
 */
#include "kiravel/app/panel_input_fields.h"

#include <QLineEdit>
#include <array>
#include <cmath>

#include "kiravel/engine/panel_engine.h"
#include "platform/number_format.h"
#include "platform/qt/codepage.h"
#include "platform/run_error.h"

namespace kiravel {
namespace {

using shell::CaseField;
using shell::FieldRule;
using shell::NumericFieldRule;

// Upper limit for fields bounded only from below; no finite entry exceeds it.
constexpr double kNoLimit = HUGE_VAL;

// The panel's own tests: "il" limits the lateral-torsional buckling length to
// the span; "itau1" tests the shear stress against TauRd.
constexpr FieldRule kSpan = FieldRule::Program;
// Test tells the two program rules apart only by this value; any other rule that reaches Test is
// handled as the span.
constexpr FieldRule kShear = FieldRule::ProgramLeft;

// The index of an entry here is the field index every method below receives; itau1 is entry 15 and
// il entry 5.
constexpr std::array<NumericFieldRule, 22> kNumericFields{{
    {"ie", "0.00E+0", FieldRule::ShownAtLeast, 1000, kNoLimit, " 1000 <= E-modulus ", true},
    {"ifyp", "#00", FieldRule::Range, 50, 2000, " 50 <= fyp <= 2000 ", true},
    {"ifys", "#00", FieldRule::Range, 50, 2000, " 50 <= fys <= 2000 ", true},
    {"igm", "#0.00", FieldRule::Range, 0.5, 2.5, " 0.5 < gm < 2.5 ", false},
    {"iufa", "#0.00", FieldRule::Range, 0.5, 1.5, " 0.5 < UF < 1.5 ", false},
    {"il", "#00", kSpan, 50, kNoLimit, " l >= 50 ", true},
    {"ilg", "#00", FieldRule::Range, 50, kNoLimit, " Lg >= 50 ", true},
    // t >= 0.1 compares the stored 32-bit value with the 64-bit 0.1: a typed 0.1 passes.
    {"it", "#0.0", FieldRule::Range, 0.1, kNoLimit, " 0.1 <= t ", true},
    {"is1", "#00", FieldRule::Range, 10, kNoLimit, " 10 <= s1  ", true},
    {"is2", "#00", FieldRule::Range, 10, kNoLimit, " 10 <= s2 ", true},
    {"ilt", "#00", FieldRule::Range, 50, kNoLimit, " 50 <= lt ", true},
    {"isigx1", "##0.0", FieldRule::None, 0, 0, "", true},
    {"isigx2", "##0.0", FieldRule::None, 0, 0, "", true},
    {"isigy1", "##0.0", FieldRule::None, 0, 0, "", true},
    {"isigy3", "##0.0", FieldRule::None, 0, 0, "", true},
    {"itau1", "##0.0", kShear, 0, 0, "", true},
    {"ip1", "##0.000", FieldRule::None, 0, 0, "", true},
    {"ilkc", "#0", FieldRule::Range, 50, kNoLimit, " 50 <= lkc ", false},
    {"imcs", "#0.0", FieldRule::Range, 3, 40, " 3 <= moment factor <= 40 ", false},
    {"imcf", "#0.0", FieldRule::Range, 3, 40, " 3 < moment factor < 40 ", false},
    {"ilks", "#0", FieldRule::Range, 50, kNoLimit, " 50 <= lks ", false},
    {"imsf", "#0.0", FieldRule::Range, 3, 40, " 3 < moment factor < 40 ", false},
}};

// The members, in the order of kNumericFields.
const std::array<CaseField<PanelCase>, 22> kMembers{{
    {"ie", &PanelCase::e},         {"ifyp", &PanelCase::fyp},     {"ifys", &PanelCase::fys},
    {"igm", &PanelCase::gm},       {"iufa", &PanelCase::ufa},     {"il", &PanelCase::l},
    {"ilg", &PanelCase::lg},       {"it", &PanelCase::t},         {"is1", &PanelCase::s1},
    {"is2", &PanelCase::s2},       {"ilt", &PanelCase::lt},       {"isigx1", &PanelCase::sigx1},
    {"isigx2", &PanelCase::sigx2}, {"isigy1", &PanelCase::sigy1}, {"isigy3", &PanelCase::sigy3},
    {"itau1", &PanelCase::tau1},   {"ip1", &PanelCase::p1},       {"ilkc", &PanelCase::lkc},
    {"imcs", &PanelCase::mcs},     {"imcf", &PanelCase::mcf},     {"ilks", &PanelCase::lks},
    {"imsf", &PanelCase::msf},
}};

// Enter order; the material lists pass Enter on themselves, they stand here so
// that a field that cannot take the focus is passed by along the same order.
constexpr std::array<shell::EnterStep, 26> kEnterOrder{{
    {"iproj", "iident"}, {"iident", "igm"},   {"igm", "iufa"},      {"iufa", "cbofyp"},
    {"cbofyp", "cbofys"}, {"cbofys", "ie"},   {"ifyp", "ifys"},     {"ifys", "ie"},
    {"ilkc", "imcs"},     {"imcs", "imcf"},   {"imcf", "il"},       {"ilks", "imsf"},
    {"imsf", "il"},       {"il", "ilg"},      {"ilg", "it"},        {"it", "is1"},
    {"is1", "is2"},       {"is2", "ilt"},     {"ilt", "isigx1"},    {"isigx1", "isigx2"},
    {"isigx2", "isigy1"}, {"isigy1", "isigy3"}, {"isigy3", "itau1"}, {"itau1", "ip1"},
    {"ip1", "iproj"},     {"ie", "il"},  // ie's own target depends on the stiffener, see NextAfterModulus
}};

// The ring of the geometry column and the stress grid.
constexpr std::array<shell::ArrowTargets, 12> kArrowGrid{{
    {"il", "ilg", "ip1", nullptr, nullptr},
    {"ilg", "it", "il", nullptr, nullptr},
    {"it", "is1", "ilg", nullptr, nullptr},
    {"is1", "is2", "it", nullptr, nullptr},
    {"is2", "ilt", "is1", nullptr, nullptr},
    {"ilt", "isigx1", "is2", nullptr, nullptr},
    {"isigx1", "isigy1", "ilt", "ilt", "isigx2"},
    {"isigx2", "isigy3", "itau1", "isigx1", "isigy1"},
    {"isigy1", "itau1", "isigx1", "isigx2", "isigy3"},
    {"isigy3", "ip1", "isigx2", "isigy1", "itau1"},
    {"itau1", "isigx2", "isigy1", "isigy3", "ip1"},
    {"ip1", "il", "isigy3", "itau1", "il"},
}};

// Design shear resistance TauRd = fyp / sqrt(3) / gm, Ch 7.4.
double ShearResistance(float fyp, float gm) {
  // The division is done in double. For example, fyp 355 and gm 1.15 give 355 / 1.732 = 204.96,
  // then 204.96 / 1.15 = 178.2 MPa.
  return platform::CheckedDiv(platform::CheckedDiv(fyp, std::sqrt(3.0)), gm);
}

// Does no bounds check, so index must lie in 0..21, the same index used for kNumericFields.
const CaseField<PanelCase>& Member(int index) { return kMembers[static_cast<size_t>(index)]; }

}  // namespace

std::span<const NumericFieldRule> PanelInputFields::NumericFields() const { return kNumericFields; }
std::span<const shell::EnterStep> PanelInputFields::EnterOrder() const { return kEnterOrder; }
std::span<const shell::ArrowTargets> PanelInputFields::ArrowKeys() const { return kArrowGrid; }

// Store, Value and Shown all reach the member through the same index, and Shown formats it with
// that entry's format, for example "#00" for il.
void PanelInputFields::Store(int index, float value) { shell::StoreMember(state_.panel, Member(index), value); }
double PanelInputFields::Value(int index) const { return shell::MemberValue(state_.panel, Member(index)); }
std::string PanelInputFields::Shown(int index) const {
  return shell::ShownMember(state_.panel, Member(index), kNumericFields[static_cast<size_t>(index)].format);
}

// Overrides the fixed ie to il step in kEnterOrder. A continuous stiffener with user values goes
// to ilkc and a sniped one with user values to ilks; from there the table leads back to il through
// imcs and imcf, or through imsf.
std::string PanelInputFields::NextAfterModulus() const {
  const PanelCase& c = state_.panel;
  if (c.supportCondition == Continuous && c.contUserValues == 1) return "ilkc";
  if (c.supportCondition == Sniped && c.snipedUserValues == 1) return "ilks";
  return "il";
}

void PanelInputFields::Stored(int index) {
  // Only the two spacings need a follow-up, so that s1s2 always equals their sum; for example, s1
  // 600 and s2 700 give 1300.
  const std::string_view name = kNumericFields[static_cast<size_t>(index)].name;
  if (name == "is1" || name == "is2") state_.panel.s1s2 = state_.panel.s1 + state_.panel.s2;
}

bool PanelInputFields::Test(int index, std::string& message) {
  PanelCase& c = state_.panel;
  const NumericFieldRule& f = kNumericFields[static_cast<size_t>(index)];
  // The message is set before the result, so it is ready whether or not the test fails.
  if (f.rule == kShear) {
    const double tauRd = ShearResistance(c.fyp, c.gm);
    message = " Tau < TauRd =" + platform::FormatNumber(tauRd, "0") + " MPa, ref ch 7.4 in DNV-RP-C201 ";
    // The test fails only when TauRd, rounded to single precision, is below the size of tau1;
    // equality passes. For example, TauRd 178.2 with tau1 -180 fails, and the message shows "178".
    return !(platform::ToSingle(tauRd) < std::fabs(c.tau1));
  }
  // The span: the lateral-torsional buckling length is only ever lowered to it here.
  if (c.l < f.low) return false;
  // A larger lt is clipped to the span; a smaller lt stays as typed.
  if (c.lt > c.l) c.lt = static_cast<float>(c.l);
  // The ilt box is rewritten with lt even when lt did not change, and is skipped only if the
  // window has no child named ilt.
  if (auto* ilt = window_->findChild<QLineEdit*>(QStringLiteral("ilt"))) {
    ilt->setText(platform::FromCp1252(platform::FormatNumber(c.lt, "#00")));
  }
  return true;
}

// Recalculates from the whole panel state, not only from the field just stored.
void PanelInputFields::Recalculate() { RecalculatePanel(state_); }

}  // namespace kiravel
