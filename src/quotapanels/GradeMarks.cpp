#include "quotapanels/GradeMarks.h"

#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "quota/FieldNumbers.h"

namespace hyd::quotapanels {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the grade number at `at`: digits with at most one "." between digits.
std::size_t GradeLength(const std::string& s, std::size_t at) {
  std::size_t end = at;
  while (end < s.size() && IsDigit(s[end])) ++end;
  if (end + 1 < s.size() && s[end] == '.' && IsDigit(s[end + 1])) {
    ++end;
    while (end < s.size() && IsDigit(s[end])) ++end;
  }
  return end - at;
}

}  // namespace

MixGrade ReadMixGrade(const std::string& mixName) {
  const std::string name = text::Trim(mixName);
  const std::size_t at = name.find_first_of("CM");
  if (at == std::string::npos) return {};
  return {name[at], FieldNumber(std::string_view(name).substr(at + 1))};
}

std::string MarkMixGrade(const std::string& name, char letter, double grade) {
  if (grade == 0) return name;
  const std::string gradeText = vb::StrTrim(grade);
  for (std::size_t at = 0; at + 1 < name.size(); ++at) {
    if ((name[at] == 'C' || name[at] == 'M') && IsDigit(name[at + 1])) {
      const std::size_t length = GradeLength(name, at + 1);
      return name.substr(0, at + 1) + gradeText + name.substr(at + 1 + length);
    }
  }
  return name + " ~" + std::string(1, letter) + gradeText;
}

std::string MarkSteelGrade(const std::string& name, int choice) {
  if (choice != 2 && choice != 3) return name;
  const std::string grade = choice == 2 ? "R235" : "HRB335";
  for (std::size_t at = 0; at < name.size(); ++at) {
    if (name[at] == '~' && at + 1 < name.size() && (name[at + 1] == 'R' || name[at + 1] == 'H'))
      return name.substr(0, at + 1) + grade;
    if (name[at] == 'R' && at + 1 < name.size() && IsDigit(name[at + 1])) return name.substr(0, at) + grade;
    if (name.compare(at, 3, "HRB") == 0 && at + 3 < name.size() && IsDigit(name[at + 3]))
      return name.substr(0, at) + grade;
  }
  return name + " ~" + grade;
}

}  // namespace hyd::quotapanels
