#include "corpnorm/CorpSplitters.h"

namespace corp {

std::vector<std::string> SplitBar3(std::string_view line) { return hyd::SplitRecord(line, kBar3); }
std::vector<std::string> SplitComma5(std::string_view line) { return hyd::SplitRecord(line, kComma5); }
std::vector<std::string> SplitComma20(std::string_view line) { return hyd::SplitRecord(line, kComma20); }
std::vector<std::string> SplitComma199(std::string_view line) { return hyd::SplitRecord(line, kComma199); }

}  // namespace corp
