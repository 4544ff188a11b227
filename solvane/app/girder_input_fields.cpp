#include "solvane/app/girder_input_fields.h"

#include <array>
#include <cmath>

namespace solvane {
namespace {

using shell::CaseField;
using shell::FieldRule;
using shell::NumericFieldRule;

constexpr double kNoLimit = HUGE_VAL;

constexpr std::array<NumericFieldRule, 22> kNumericFields{{
    {"igm", "#0.00", FieldRule::Range, 0.5, 2.5, " 0.5 < gm < 2.5 ", false},
    {"iufa", "#0.00", FieldRule::Range, 0.5, 1.5, " 0.5 < UF < 1.5 ", false},
    {"ifyp", "#00", FieldRule::Range, 50, 2000, " 50 <= fyp <= 2000 ", true},
    {"ifys", "#00", FieldRule::Range, 50, 2000, " 50 <= fys <= 2000 ", true},
    {"ie", "0.00E+0", FieldRule::ShownAtLeast, 1000, kNoLimit, " 1000 <= E-modulus ", true},
    {"ilkc", "#0", FieldRule::Range, 50, kNoLimit, " 50 <= lkc ", false},
    {"imcs", "#0.0", FieldRule::Range, 3, 40, " 3 <= moment factor <= 40 ", false},
    {"imcf", "#0.0", FieldRule::Range, 3, 40, " 3 < moment factor < 40 ", false},
    {"ilks", "#0", FieldRule::Range, 50, kNoLimit, " 50 <= lks ", false},
    {"imsf", "#0.0", FieldRule::Range, 3, 40, " 3 < moment factor < 40 ", false},
    {"il1", "#00", FieldRule::Range, 50, kNoLimit, " l1 >= 50 ", true},
    {"il2", "#00", FieldRule::Range, 50, kNoLimit, " l2 >= 50 ", true},
    {"ilg", "#00", FieldRule::Range, 50, kNoLimit, " Lg >= 50 ", true},
    {"ilpp", "#00", FieldRule::None, 0, 0, "", true},
    {"ilt", "#00", FieldRule::Range, 50, kNoLimit, " 50 <= lt ", true},
    {"is1", "#00", FieldRule::Range, 10, kNoLimit, " 10 <= s1  ", true},
    // t >= 0.1 compares the stored 32-bit value with the 64-bit 0.1: a typed 0.1 passes.
    {"it", "#0.0", FieldRule::Range, 0.1, kNoLimit, " 0.1 <= t ", true},
    {"isigx1", "##0.0", FieldRule::None, 0, 0, "", true},
    {"isigx3", "##0.0", FieldRule::None, 0, 0, "", true},
    {"isigy1", "##0.0", FieldRule::None, 0, 0, "", true},
    {"itau1", "##0.0", FieldRule::None, 0, 0, "", true},
    {"ip1", "##0.000", FieldRule::None, 0, 0, "", true},
}};

// The members, in the order of kNumericFields. ufa is a double: the field's
// value reaches it as typed, never rounded to what the field shows.
const std::array<CaseField<GirderCase>, 22> kMembers{{
    {"igm", &GirderCase::gm},       {"iufa", &GirderCase::ufa},     {"ifyp", &GirderCase::fyp},
    {"ifys", &GirderCase::fys},     {"ie", &GirderCase::e},         {"ilkc", &GirderCase::lkc},
    {"imcs", &GirderCase::mcs},     {"imcf", &GirderCase::mcf},     {"ilks", &GirderCase::lks},
    {"imsf", &GirderCase::msf},     {"il1", &GirderCase::l1},       {"il2", &GirderCase::l2},
    {"ilg", &GirderCase::lg},       {"ilpp", &GirderCase::lpp},     {"ilt", &GirderCase::lt},
    {"is1", &GirderCase::s1},       {"it", &GirderCase::t},         {"isigx1", &GirderCase::sigx1},
    {"isigx3", &GirderCase::sigx3}, {"isigy1", &GirderCase::sigy1}, {"itau1", &GirderCase::tau1},
    {"ip1", &GirderCase::p1},
}};

// The Enter chain; the material lists pass Enter on themselves. A control
// that cannot take the focus is passed by along the same chain.
constexpr std::array<shell::EnterStep, 26> kEnterOrder{{
    {"iproj", "iident"}, {"iident", "igm"}, {"igm", "iufa"},     {"iufa", "cbofyp"},   {"cbofyp", "cbofys"},
    {"cbofys", "ie"},    {"ifyp", "ifys"},  {"ifys", "ie"},      {"ie", "il1"},        {"ilkc", "imcs"},
    {"imcs", "imcf"},    {"imcf", "il1"},   {"ilks", "imsf"},    {"imsf", "il1"},      {"il1", "il2"},
    {"il2", "ilg"},      {"ilg", "ilpp"},   {"ilpp", "ilt"},     {"ilt", "is1"},       {"is1", "it"},
    {"it", "isigx1"},    {"isigx1", "isigx3"}, {"isigx3", "isigy1"}, {"isigy1", "itau1"}, {"itau1", "ip1"},
    {"ip1", "iproj"},
}};

// The arrow ring of the geometry and stress fields: Down forward, Up back.
constexpr std::array<shell::ArrowTargets, 12> kArrowRing{{
    {"il1", "il2", "ip1", nullptr, nullptr},       {"il2", "ilg", "il1", nullptr, nullptr},
    {"ilg", "ilpp", "il2", nullptr, nullptr},      {"ilpp", "ilt", "ilg", nullptr, nullptr},
    {"ilt", "is1", "ilpp", nullptr, nullptr},      {"is1", "it", "ilt", nullptr, nullptr},
    {"it", "isigx1", "is1", nullptr, nullptr},     {"isigx1", "isigx3", "it", nullptr, nullptr},
    {"isigx3", "isigy1", "isigx1", nullptr, nullptr}, {"isigy1", "itau1", "isigx3", nullptr, nullptr},
    {"itau1", "ip1", "isigy1", nullptr, nullptr},  {"ip1", "il1", "itau1", nullptr, nullptr},
}};

const CaseField<GirderCase>& Member(int index) { return kMembers[static_cast<size_t>(index)]; }

}  // namespace

std::span<const NumericFieldRule> GirderInputFields::NumericFields() const { return kNumericFields; }
std::span<const shell::EnterStep> GirderInputFields::EnterOrder() const { return kEnterOrder; }
std::span<const shell::ArrowTargets> GirderInputFields::ArrowKeys() const { return kArrowRing; }

void GirderInputFields::Store(int index, float value) { shell::StoreMember(state_.girder, Member(index), value); }
double GirderInputFields::Value(int index) const { return shell::MemberValue(state_.girder, Member(index)); }
std::string GirderInputFields::Shown(int index) const {
  return shell::ShownMember(state_.girder, Member(index), kNumericFields[static_cast<size_t>(index)].format);
}

std::string GirderInputFields::NextAfterModulus() const {
  const GirderCase& c = state_.girder;
  if (c.supportCondition == Continuous && c.contUserValues == 1) return "ilkc";
  if (c.supportCondition == Sniped && c.snipedUserValues == 1) return "ilks";
  return "il1";
}

}  // namespace solvane
