#include <initializer_list>

#include "adjustment/AdjustmentComputation.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"

namespace hyd::adjustment {

namespace rc = result_col;

namespace {

// The code ranges the rules pick their rows by, in one place: they are the quota book's own and
// look odd side by side (the material coefficient reaches 1000, the tide machine range 2500).
struct CodeRange {
  long from, to;
  bool Holds(long code) const { return code >= from && code <= to; }
};
constexpr CodeRange kLabour{1, 9};
constexpr CodeRange kCoefficientMaterial{10, 1000};
constexpr CodeRange kCoefficientMachine{1001, 2499};
constexpr CodeRange kTideMachine{1001, 2500};
constexpr CodeRange kVentilationMachines{1790, 1804};
constexpr CodeRange kAnchorMixes{930, 940};
constexpr long kStoneCode = 121;
constexpr long kLabourCode = 1;

double Number(const ::grid::Grid& g, int r, int c) { return vb::Val(g.TextMatrix(r, c)); }
long Code(const ::grid::Grid& g, int r) { return vb::FixTo<long>(vb::Val(g.TextMatrix(r, rc::Code))); }
double Result(const ::grid::Grid& g, int r) { return Number(g, r, rc::Result); }
void SetResult(::grid::Grid& g, int r, double v) { g.SetTextMatrix(r, rc::Result, vb::CStr(v)); }

bool OneOf(long code, std::initializer_list<long> codes) {
  for (long c : codes)
    if (c == code) return true;
  return false;
}

template <class Pick, class Factor>
void Multiply(::grid::Grid& g, Pick pick, Factor factor) {
  for (int r = 1; r < g.Rows(); ++r) {
    const long code = Code(g, r);
    if (pick(code)) SetResult(g, r, Result(g, r) * factor(code));
  }
}

void EmbeddedStone(double p, ::grid::Grid& g, const ::grid::Grid& mixes, const ResourceTables& tables) {
  const double labourAddition = RubbleLabourAddition(p);
  for (int j = 1; j < mixes.Rows(); ++j) {
    if (vb::Val(mixes.TextMatrix(j, mix_col::QuotaCode)) == 0) break;
    const long m = vb::FixTo<long>(vb::Val(mixes.TextMatrix(j, mix_col::Code)));
    if (!(m > 550 && m < 930)) continue;
    for (int r = 1; r < g.Rows(); ++r) {
      const long code = Code(g, r);
      if (code == kLabourCode && Number(g, r, rc::Typed) == 0 && labourAddition >= 0)
        SetResult(g, r, Number(g, r, rc::Quota) + labourAddition);
      if (code == m) {
        SetResult(g, r, Result(g, r) * (1 - p / 100));
        break;
      }
    }
    const double s = vb::Val(mixes.TextMatrix(j, mix_col::Amount)) * p / 100 * 1.67;
    int stone = -1;
    for (int r = 1; r < g.Rows() && stone < 0; ++r)
      if (Code(g, r) == kStoneCode) stone = r;
    if (stone < 0) {
      SetResult(g, AddResourceRow(g, tables, kStoneCode, true), s);
    } else if (Number(g, stone, rc::Typed) == 0) {
      SetResult(g, stone, Number(g, stone, rc::Quota) + s);
    }
  }
}

void RebarClass(bool gradeI, ::grid::Grid& g, const ResourceTables& tables) {
  const long target = gradeI ? 15 : 16;
  const long sourceA = 14, sourceB = gradeI ? 16 : 15;
  double s = 0;
  for (int r = 1; r < g.Rows(); ++r) {
    const long code = Code(g, r);
    if (code == sourceA || code == sourceB) s += Result(g, r);
    if (code > 16) break;
  }
  bool targetFound = false;
  for (int r = 1; r < g.Rows(); ++r) {
    const long code = Code(g, r);
    if (code == target) {
      SetResult(g, r, s);
      targetFound = true;
    } else if (code == sourceA || code == sourceB) {
      g.SetTextMatrix(r, rc::Result, "");
    }
    if (code > 16) break;
  }
  if (!targetFound) SetResult(g, AddResourceRow(g, tables, target, true), s);
}

}  // namespace

double RubbleLabourAddition(double p) {
  if (p == 5) return 3.3;
  if (p == 10) return 4.4;
  if (p == 15) return 5.8;
  if (p == 20) return 7.8;
  if (p > 20) return 5.8 + (p - 15) * 0.4;
  return -1;
}

double SmoothBlastingFactor(long code, double a) {
  const int line = a <= 50 ? 0 : a <= 100 ? 1 : 2;
  static constexpr double kLabour[] = {1.15, 1.1, 1.05};
  static constexpr double kExplosives[] = {1.22, 1.16, 1.13};
  if (code == 1) return kLabour[line];
  if (OneOf(code, {20, 24, 178}) || OneOf(code, {1074, 1075})) return kExplosives[line];
  if (OneOf(code, {79, 84, 85, 87})) return 1.1;
  return 0;
}

double VentilationFactor(double length) {
  if (length <= 200) return 1;
  if (length <= 600) return 1.23;
  if (length <= 1000) return 1.63;
  if (length <= 1400) return 2.17;
  return 2.17 + vb::Int((length - 1400.001) / 400 + 1);
}

void ApplySpecialRules(const SpecialRules& rules, ::grid::Grid& g, const ::grid::Grid& mixes,
                       const ResourceTables& tables) {
  if (rules.rubblePercent != 0) EmbeddedStone(rules.rubblePercent, g, mixes, tables);
  if (rules.smoothBlasting)
    Multiply(g, [&](long code) { return SmoothBlastingFactor(code, rules.tunnelArea) != 0; },
             [&](long code) { return SmoothBlastingFactor(code, rules.tunnelArea); });
  if (rules.ventilation) {
    const double factor = VentilationFactor(rules.tunnelLength);
    Multiply(g, [](long code) { return kVentilationMachines.Holds(code); }, [&](long) { return factor; });
  }
  if (rules.tidalBore || rules.nonTidalBore) {
    const double labour = rules.nonTidalBore ? 1.427 : 1.67;
    const double machine = rules.nonTidalBore ? 1.13 : 1.33;
    Multiply(g, [](long code) { return kLabour.Holds(code) || kTideMachine.Holds(code); },
             [&](long code) { return kLabour.Holds(code) ? labour : machine; });
  }
  if (rules.anchor)
    Multiply(g,
             [](long code) {
               return kLabour.Holds(code) || kAnchorMixes.Holds(code) || OneOf(code, {24, 38, 178, 274, 1075});
             },
             [&](long) { return rules.anchorFactor; });
  if (rules.gradeI != rules.gradeII) RebarClass(rules.gradeI, g, tables);
  const double labour = rules.labour == 0 ? 1 : rules.labour;
  const double material = rules.material == 0 ? 1 : rules.material;
  const double machine = rules.machine == 0 ? 1 : rules.machine;
  Multiply(g,
           [](long code) {
             return kLabour.Holds(code) || kCoefficientMaterial.Holds(code) || kCoefficientMachine.Holds(code);
           },
           [&](long code) {
             return kLabour.Holds(code) ? labour : kCoefficientMaterial.Holds(code) ? material : machine;
           });
}

}  // namespace hyd::adjustment
