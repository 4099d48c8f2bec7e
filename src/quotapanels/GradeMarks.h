#pragma once
// The grade marks that a stored quota row carries in its name: the grade of its concrete or mortar
// mix (C25, M7.5) and of its reinforcing steel (R235, HRB335).
#include <string>

namespace hyd::quotapanels {

// The name with the mix grade: the number of the first grade token (a "C" or "M" directly
// followed by digits) replaced by the grade; a name without one gets " ~C" or " ~M" and the grade
// appended. A grade of 0 leaves the name. Letters that do not start a grade ("PVC管") are no
// token, and only the digits of the old grade are replaced.
std::string MarkMixGrade(const std::string& name, char letter, double grade);

// The name with the steel grade of rebar choice 2 ("R235") or 3 ("HRB335"): a steel grade token
// ("R" or "HRB" directly followed by digits) or the steel marker ("~R", "~H") is replaced together
// with what follows it; without either " ~R235" or " ~HRB335" is appended, so the mix marker
// " ~C25" and words such as "HDPE管" are left alone. Other choices leave the name.
std::string MarkSteelGrade(const std::string& name, int choice);

// The mix grade of a composition line's name: its first "C" or "M" and the number after it.
struct MixGrade {
  char letter = 0;  // 0: the name has neither letter
  double grade = 0;
};
MixGrade ReadMixGrade(const std::string& mixName);

}  // namespace hyd::quotapanels
