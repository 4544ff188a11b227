#include "solvane/app/girder_input_fields.h"

#include <QFrame>
#include <QWidget>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "platform/number_format.h"
#include "shell/number_parsing.h"

namespace solvane {
namespace {

// How a numeric field tests its value after showing it.
enum class FieldRule {
  None,          // no test
  Range,         // low <= value <= high
  ShownAtLeast,  // the text shown, read back, >= low (Young's modulus)
};

struct NumericFieldRule {
  const char* name;
  const char* format;
  FieldRule rule;
  double low, high;
  const char* message;
  // Recalculate after a failed test with the value kept ("always"), or only
  // when the value passes ("in range only").
  bool alwaysRecalculate;
};

using Member = std::variant<float GirderCase::*, double GirderCase::*>;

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
const std::array<Member, 22> kMembers{{
    &GirderCase::gm,       &GirderCase::ufa,     &GirderCase::fyp,
    &GirderCase::fys,     &GirderCase::e,         &GirderCase::lkc,
    &GirderCase::mcs,     &GirderCase::mcf,     &GirderCase::lks,
    &GirderCase::msf,     &GirderCase::l1,       &GirderCase::l2,
    &GirderCase::lg,       &GirderCase::lpp,     &GirderCase::lt,
    &GirderCase::s1,       &GirderCase::t,         &GirderCase::sigx1,
    &GirderCase::sigx3, &GirderCase::sigy1, &GirderCase::tau1,
    &GirderCase::p1,
}};

// The Enter chain; the material lists pass Enter on themselves. A control
// that cannot take the focus is passed by along the same chain.
constexpr std::array<std::pair<const char*, const char*>, 26> kEnterOrder{{
    {"iproj", "iident"}, {"iident", "igm"}, {"igm", "iufa"},     {"iufa", "cbofyp"},   {"cbofyp", "cbofys"},
    {"cbofys", "ie"},    {"ifyp", "ifys"},  {"ifys", "ie"},      {"ie", "il1"},        {"ilkc", "imcs"},
    {"imcs", "imcf"},    {"imcf", "il1"},   {"ilks", "imsf"},    {"imsf", "il1"},      {"il1", "il2"},
    {"il2", "ilg"},      {"ilg", "ilpp"},   {"ilpp", "ilt"},     {"ilt", "is1"},       {"is1", "it"},
    {"it", "isigx1"},    {"isigx1", "isigx3"}, {"isigx3", "isigy1"}, {"isigy1", "itau1"}, {"itau1", "ip1"},
    {"ip1", "iproj"},
}};

// The arrow ring of the geometry and stress fields: Down forward, Up back.
constexpr std::array<const char*, 12> kArrowRing{"il1", "il2",    "ilg",    "ilpp",   "ilt",   "is1",
                                                 "it",  "isigx1", "isigx3", "isigy1", "itau1", "ip1"};

}  // namespace

shell::InputFields* InstallGirderInputFields(QWidget* window, GirderState& state, std::function<void()> calculate,
                                             std::function<void()> projectLeft,
                                             std::function<void(const std::exception&)> calculationFailed) {
  shell::InputFieldTable table;
  for (size_t i = 0; i < kNumericFields.size(); ++i) {
    const NumericFieldRule& f = kNumericFields[i];
    const Member member = kMembers[i];
    const char* format = f.format;
    shell::NumericField field;
    field.name = QLatin1String(f.name);
    field.store = [&state, member](float value) { std::visit([&](auto m) { state.girder.*m = value; }, member); };
    // A 32-bit member is shown from its own digits.
    field.shown = [&state, member, format] {
      return std::visit([&](auto m) { return platform::FormatNumber(state.girder.*m, format); }, member);
    };
    field.keepWarned = f.alwaysRecalculate;
    if (f.rule != FieldRule::None) {
      const FieldRule rule = f.rule;
      const double low = f.low, high = f.high;
      const std::string message = f.message;
      field.test = [&state, member, rule, low, high, message](const std::string& shownText)
          -> std::optional<std::string> {
        bool accepted = true;
        if (rule == FieldRule::ShownAtLeast) {
          // Young's modulus is judged by its display: 999.9 shows 1.00E+3 and passes.
          std::string shown = shownText;
          accepted = shell::ParseNumber(shown, state.run.decimalProbe) >= low;
        } else {
          const double v = std::visit([&](auto m) { return static_cast<double>(state.girder.*m); }, member);
          accepted = v >= low && v <= high;
        }
        if (accepted) return std::nullopt;
        return message;
      };
    }
    table.numeric.push_back(std::move(field));
  }
  table.textFields = {"iproj", "iident"};
  table.storeText = [&state, projectLeft = std::move(projectLeft)](const QString& name, const std::string& text) {
    if (name == QLatin1String("iproj")) {
      state.girder.proj = text;
      if (projectLeft) projectLeft();
    } else {
      state.girder.ident = text;
    }
  };
  for (const auto& [from, to] : kEnterOrder) table.enterChain.emplace_back(QLatin1String(from), QLatin1String(to));
  table.enterTarget = [&state](const QString& from) {
    if (from != QLatin1String("ie")) return QString();
    const GirderCase& c = state.girder;
    if (c.supportCondition == Continuous && c.contUserValues == 1) return QString("ilkc");
    if (c.supportCondition == Sniped && c.snipedUserValues == 1) return QString("ilks");
    return QString("il1");
  };
  // Down goes forward, Up backward, both around the ring; Left and Right edit.
  const size_t n = kArrowRing.size();
  for (size_t i = 0; i < n; ++i) {
    table.arrows.push_back({QLatin1String(kArrowRing[i]), QLatin1String(kArrowRing[(i + 1) % n]),
                            QLatin1String(kArrowRing[(i + n - 1) % n]), QString(), QString()});
  }
  table.decimalProbe = [&state] { return state.run.decimalProbe; };
  table.calculate = [calculate = std::move(calculate)](const QString&) { calculate(); };
  table.calculationFailed = std::move(calculationFailed);
  return new shell::InputFields(window, std::move(table));
}

}  // namespace solvane
