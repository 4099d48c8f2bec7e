#include "quota/FeeClassRules.h"

#include "platform/text/Str.h"

namespace hyd::quota {

WorkType WorkTypeOf(std::string_view libraryTag, double q) {
  const std::string tag = text::Trim(libraryTag);
  // The enterprise library keeps the budget library's chapters and numbers, so its quotas take
  // the budget classes; supplementary quotas are classed by hand.
  if (tag == "预算" || tag == "企业") {
    if (q >= 10000 && q < 40000) return WorkType::kEarthRock;
    if (q >= 40000 && q < 50000) return WorkType::kConcrete;
    if (q >= 50000 && q < 60000) return WorkType::kEarthRock;
    if (q >= 60000 && q < 70000) return WorkType::kFoundation;
    if (q >= 70094 && q <= 70119) return WorkType::kConcrete;
    if (q >= 70120 && q <= 70129) return WorkType::kFoundation;
    if (q >= 70000 && q < 80000) return WorkType::kEarthRock;
    if (q == 80020 || q == 80021 || q == 80043 || (q >= 80049 && q <= 80067)) return WorkType::kConcrete;
    if (q >= 80000 && q < 90000) return WorkType::kEarthRock;
    return WorkType::kNone;
  }
  if (tag == "安概" && q >= 100000 && q < 190000) return WorkType::kInstallation;
  if (tag == "安预" && q >= 200000 && q < 290000) return WorkType::kInstallation;
  return WorkType::kNone;
}

std::optional<int> CategoryBase(std::string_view projectCategory) {
  const std::string c = text::Trim(projectCategory);
  if (c == "一类工程") return 1;
  if (c == "二类工程") return 5;
  if (c == "三类工程" || c.empty()) return 10;
  return std::nullopt;
}

int FeeClassOf(WorkType type, int b) {
  switch (type) {
    case WorkType::kEarthRock: return b;
    case WorkType::kConcrete: return b + 1;
    case WorkType::kFoundation: return b + 2;
    case WorkType::kInstallation: return b == 1 ? b + 3 : b + 4;
    case WorkType::kNone: break;
  }
  return -1;
}

}  // namespace hyd::quota
