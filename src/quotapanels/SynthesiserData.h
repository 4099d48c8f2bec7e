#pragma once
// What the concrete quota synthesiser knows of the budget library: its files, the quota ranges
// it serves, the resource classes its coefficients scale, and the five texts its 确定 assembles
// from the synthesised resource list.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hyd::synthesiser {

inline constexpr std::string_view kBudgetNamesFile = "sjwjb\\dhsjz\\debhmc.dpp";
inline constexpr std::string_view kBudgetDataFile = "sjwjb\\dhsjz\\desjwj.dpp";
inline constexpr std::string_view kAdjustableResourcesFile = "sjwjb\\dhsjz\\yszntz.dpp";

// The mixing and transport quotas of the budget library.
inline constexpr double kFirstMixTransportQuota = 40384;
inline constexpr double kLastMixTransportQuota = 40576;
// The pseudo quota of a mixing or transport step that is not counted.
inline constexpr double kNotCountedQuota = 10000;

// The tunnel quotas whose two detonators 84 and 85 are alternatives: 20009-20108, 20527-20604,
// 20641-21090.
bool IsAlternativeDetonatorQuota(double number);

// A consumption written in brackets (either width), shown but not priced.
bool IsBracketed(std::string_view consumption);

enum class ResourceClass { kNone, kLabour, kMaterial, kMachine };
// Labour 1-9, materials 10-999 and the composite items 4001-5999, machines 1000-2499.
ResourceClass ClassOf(double code);

// One row of the synthesised resource list as 确定 reads it.
struct SynthesisRow {
  double code = 0;
  std::string quotaAmount;  // column 4 定额数量
  std::string change;       // column 5 数量调整
  std::string result;       // column 6 调整结果
};

struct SynthesisInput {
  std::vector<SynthesisRow> rows;
  double ownMix = 0;           // Combo1's code (m1)
  double replacementMix = 0;   // Combo2's code (m2)
  std::string replacementText; // Combo2's text
  double mixConsumption = 0;   // the quota's consumption of its own mix (q)
  double labour = 1, material = 1, machine = 1;  // the coefficients of the ticked item
  // Combo2, a Combo3 box or Combo7 holds a number above 0.
  bool anyChoice = false;
  std::function<std::string(long code)> resourceName;
};

struct SynthesisTexts {
  int status = 0;             // 0 plain quota, 2 adjusted quota
  std::string coefficients;   // QuotaSubstitution
  std::string mix;            // QuotaCombination
  std::string composition;    // QuotaComposition without its closing -1
  std::string note;           // AdjustmentNote
  std::string nameSuffix;     // after the quota's name: " ~C25"
};

SynthesisTexts BuildSynthesisTexts(const SynthesisInput& in);

// The grade of a mix by its name: its first "C" or "M" and the number after it (C25, M7.5);
// "" when the name holds neither letter.
std::string MixGrade(std::string_view name);

}  // namespace hyd::synthesiser
