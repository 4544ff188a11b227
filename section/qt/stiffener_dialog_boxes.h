#pragma once
// The dimension boxes of the built-up stiffener dialogs: what leaving each box
// stores, shows and tests, and which boxes each dialog has, in Enter order.
// Shared by the dialog's layout and its handlers.

#include <QLabel>
#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/number_format.h"
#include "platform/qt/codepage.h"
#include "section/stiffener_profile.h"

namespace section::dialog_boxes {

// pic1 is square: 3405 x 3404 twips.
inline constexpr int kFigureSide = 227;

enum class Dim { H, B, tw, tf, a };

// A dimension box: what leaving it stores, shows and tests.
struct BoxRule {
  const char* name;
  Dim dim;
  const char* format;
  double low;
  const char* message;
  bool reset;  // false: the value stays as typed after the warning
  double resetValue;
};

inline constexpr std::array<BoxRule, 6> kBoxRules{{
    {"isth", Dim::H, "##0", 5, " H >= 5 ", false, 0},
    {"istb", Dim::B, "##0", 5, " B >= 5 ", false, 0},
    {"isttw", Dim::tw, "##0.0", 0.1, " tw >= 0.1 ", true, 0.1},
    {"isttf", Dim::tf, "##0.0", 0.1, " tf >= 0.1 ", true, 0.1},
    {"istaa", Dim::a, "##0.0", 0, " a >= 0 ", true, 0},
    {"ista", Dim::a, "##0", 0, " a >= 0 ", false, 0},
}};

inline const BoxRule& RuleOf(std::string_view name) {
  for (const BoxRule& r : kBoxRules) {
    if (name == r.name) return r;
  }
  return kBoxRules[0];
}

// The boxes of each built-up dialog, in Enter order.
inline std::vector<const char*> BoxNames(int16_t code, bool lOffsetBox) {
  switch (code) {
    case FlatbarBuiltUp: return {"isth", "isttw"};
    case LBuiltUp:
      if (lOffsetBox) return {"isth", "istb", "isttw", "isttf", "istaa"};
      return {"isth", "istb", "isttw", "isttf"};
    case TBuiltUp:
    case IBuiltUp: return {"isth", "istb", "isttw", "isttf"};
    case Rhs: return {"isth", "istb", "isttw"};
    case Trapez: return {"isth", "istb", "ista", "isttw"};
    default: return {};
  }
}

inline double BuiltUpDims::*MemberOf(Dim dim) {
  switch (dim) {
    case Dim::H: return &BuiltUpDims::H;
    case Dim::B: return &BuiltUpDims::B;
    case Dim::tw: return &BuiltUpDims::tw;
    case Dim::tf: return &BuiltUpDims::tf;
    case Dim::a: return &BuiltUpDims::a;
  }
  return &BuiltUpDims::H;
}

// The member of each instance that the records keep in single precision.
inline bool IsSingle(int16_t code, Dim dim) {
  switch (code) {
    case LBuiltUp: return dim == Dim::a;
    case TBuiltUp:
    case IBuiltUp: return dim == Dim::tf;
    case FlatbarBuiltUp:
    case Rhs:
    case Trapez: return dim == Dim::tw;
    default: return false;
  }
}


inline QString Text(const std::string& cp1252) { return platform::FromCp1252(cp1252); }

inline std::string Mm(double value, const char* format) { return platform::FormatNumber(value, format) + " mm"; }

inline QLabel* NamedLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  // Fixed sizes: the dialog keeps the size it was placed with.
  label->setFixedWidth(200);
  label->setText(" ");
  label->setFixedHeight(label->sizeHint().height());
  return label;
}


}  // namespace section::dialog_boxes
