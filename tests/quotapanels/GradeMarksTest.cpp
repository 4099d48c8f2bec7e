/*
 * Checks that marking a quota name with a mix or steel grade replaces a grade already there and
 * otherwise appends the mark after " ~", so that repeated marking does not pile up grades.
 */
#include "quotapanels/GradeMarks.h"

#include <gtest/gtest.h>

namespace hyd::quotapanels {
namespace {

TEST(GradeMarks, MixGrade) {
  struct Case {
    const char* name;
    char letter;
    double grade;
    const char* expected;
  };
  // A grade is replaced whole, decimals included (C20.5 becomes C25), and grade 0 leaves the name
  // alone.
  const Case cases[] = {
      {"现浇混凝土", 'C', 25, "现浇混凝土 ~C25"},
      {"C20混凝土底板", 'C', 25, "C25混凝土底板"},
      {"浆砌石", 'M', 7.5, "浆砌石 ~M7.5"},
      {"浆砌石 ~M7.5", 'M', 10, "浆砌石 ~M10"},
      {"混凝土C20.5坝体", 'C', 25, "混凝土C25坝体"},
      // Letters that start no grade are words, not grades.
      {"PVC管安装", 'C', 25, "PVC管安装 ~C25"},
      {"混凝土C坝体", 'C', 25, "混凝土C坝体 ~C25"},
      {"C20混凝土", 'C', 0, "C20混凝土"},
  };
  for (const Case& c : cases) EXPECT_EQ(MarkMixGrade(c.name, c.letter, c.grade), c.expected) << c.name;
  EXPECT_EQ(ReadMixGrade(" C25二级配").grade, 25);
  EXPECT_EQ(ReadMixGrade("M7.5水泥砂浆").letter, 'M');
  // Letter 0 means that no grade was found.
  EXPECT_EQ(ReadMixGrade("水泥砂浆").letter, 0);
}

TEST(GradeMarks, SteelGrade) {
  struct Case {
    const char* name;
    int choice;
    const char* expected;
  };
  // A replaced steel mark ends the name: in 钢筋R235制作 the tail 制作 goes too. A mix mark such as ~C25
  // stays.
  const Case cases[] = {
      {"钢筋制作安装", 3, "钢筋制作安装 ~HRB335"},
      {"钢筋制作安装 ~HRB335", 2, "钢筋制作安装 ~R235"},
      {"钢筋制作安装 ~R235", 1, "钢筋制作安装 ~R235"},
      {"钢筋R235制作", 3, "钢筋HRB335"},
      {"HDPE管", 2, "HDPE管 ~R235"},
      {"墙体 ~C25", 3, "墙体 ~C25 ~HRB335"},
  };
  for (const Case& c : cases) EXPECT_EQ(MarkSteelGrade(c.name, c.choice), c.expected) << c.name;
}

}  // namespace
}  // namespace hyd::quotapanels
