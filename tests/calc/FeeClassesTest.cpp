// Automatic fee classes: the rule table, the category bases, the rows covered and the rates
// written, on a bare worksheet; the question and the category refusal in the started program.
#include <gtest/gtest.h>

#include <string>

#include "calc/FeeClasses.h"
#include "mainwindow/ProgramFixture.h"
#include "project/ProjectRecords.h"
#include "shared/WorksheetColumns.h"
#include "shared/records/ProjectState.h"

namespace {

namespace col = hyd::worksheet_columns;
using hyd::calc::WorkType;

// The cases stand on both sides of the range limits, since a limit moved by one would put a quota
// into another fee class.
TEST(FeeClassRulesTest, LibraryAndNumberGiveTheWorkType) {
  struct Case {
    const char* tag;
    double q;
    WorkType type;
  };
  // The tag picks the set of ranges and the number the range within it: 40000 is concrete under 预算
  // but has no work type under 补充. Blanks around the tag do not matter. The foundation range
  // inside the 70000s runs from 70120 to 70129, with concrete just below it and earth and rock
  // just above.
  const Case cases[] = {
      {"预算", 10000, WorkType::kEarthRock},    {"预算", 39999, WorkType::kEarthRock},
      {"预算", 40000, WorkType::kConcrete},     {"预算", 50000, WorkType::kEarthRock},
      {"预算", 60000, WorkType::kFoundation},   {"预算", 70093, WorkType::kEarthRock},
      {"预算", 70094, WorkType::kConcrete},     {"预算", 70119, WorkType::kConcrete},
      {"预算", 70120, WorkType::kFoundation},   {"预算", 70129, WorkType::kFoundation},
      {"预算", 70130, WorkType::kEarthRock},    {"预算", 80020, WorkType::kConcrete},
      {"预算", 80021, WorkType::kConcrete},     {"预算", 80043, WorkType::kConcrete},
      {"预算", 80044, WorkType::kEarthRock},    {"预算", 80048, WorkType::kEarthRock},
      {"预算", 80049, WorkType::kConcrete},     {"预算", 80067, WorkType::kConcrete},
      {"预算", 80068, WorkType::kEarthRock},    {"预算", 90000, WorkType::kNone},
      {" 安概 ", 100000, WorkType::kInstallation}, {"安概", 190000, WorkType::kNone},
      {"安预", 190000, WorkType::kNone},        {"安预", 200000, WorkType::kInstallation},
      {"补充", 40000, WorkType::kNone},
      // The enterprise library is numbered as the budget library: the same ranges.
      {"企业", 10001, WorkType::kEarthRock},    {"企业", 40000, WorkType::kConcrete},
      {"企业", 70120, WorkType::kFoundation},   {"企业", 90001, WorkType::kNone},
  };
  for (const Case& c : cases) EXPECT_EQ(hyd::calc::WorkTypeOf(c.tag, c.q), c.type) << c.tag << " " << c.q;
}

// The base is the class number of earth and rock work in that category. An empty category counts
// as the third one, while an unknown name gives no value, which callers must handle apart from a
// base.
TEST(FeeClassRulesTest, CategoryGivesTheClasses) {
  EXPECT_EQ(hyd::calc::CategoryBase(" 一类工程 "), 1);
  EXPECT_EQ(hyd::calc::CategoryBase("二类工程"), 5);
  EXPECT_EQ(hyd::calc::CategoryBase("三类工程"), 10);
  EXPECT_EQ(hyd::calc::CategoryBase(""), 10);
  EXPECT_FALSE(hyd::calc::CategoryBase("四类工程").has_value());
  // Installation is not at a fixed distance from the base: 1 + 3 = 4 in the first category, but 5
  // + 4 = 9 and 10 + 4 = 14 in the others. There the dredging classes 8 and 13 lie in between, and
  // none of the four work types leads to them.
  const int expected[3][4] = {{1, 2, 3, 4}, {5, 6, 7, 9}, {10, 11, 12, 14}};
  const int bases[3] = {1, 5, 10};
  const WorkType types[4] = {WorkType::kEarthRock, WorkType::kConcrete, WorkType::kFoundation,
                             WorkType::kInstallation};
  for (int b = 0; b < 3; ++b)
    for (int t = 0; t < 4; ++t) EXPECT_EQ(hyd::calc::FeeClassOf(types[t], bases[b]), expected[b][t]);
}

// Runs the assignment on a bare sheet with a made-up rate table, without starting the program. Row
// 0 is the heading, and AddRow returns the row number that the expectations use.
class FeeClassSheetTest : public ::testing::Test {
 protected:
  FeeClassSheetTest() {
    sheet.SetCols(40);
    sheet.SetRows(1);
    const char* names[] = {"0  不计综合费率", "1  一类土石方工程", "2  一类混凝土工程", "3  一类基础处理工程",
                           "4  一类安装工程",     "5  二类土石方工程", "6  二类混凝土工程", "7  二类基础处理工程",
                           "8  二类疏浚工程",     "9  二类安装工程",       "10 三类土石方工程", "11 三类混凝土工程",
                           "12 三类基础处理工程", "13 三类疏浚工程",       "14 三类安装工程"};
    // The rates differ by class and by kind, so a written cell tells which entry it came from:
    // class 5 would give 5.5, 5 and 15. Class 6 alone has a site rate of 0 besides class 0, to
    // show how a zero rate is written.
    for (int k = 0; k <= 14; ++k) {
      fees.FeeClassNames[k] = names[k];
      fees.FeeRateTable[hyd::FeeRateSet::MeasuresRateIndex(k)] = k + 0.5;
      fees.FeeRateTable[hyd::FeeRateSet::SiteRateIndex(k)] = k == 6 ? 0 : k;
      fees.FeeRateTable[hyd::FeeRateSet::IndirectRateIndex(k)] = 10 + k;
    }
  }
  int AddRow(const std::string& number, const std::string& tag, const std::string& feeClass = {}) {
    const int r = sheet.Rows();
    sheet.SetRows(r + 1);
    sheet.SetTextMatrix(r, col::QuotaNumber, number);
    sheet.SetTextMatrix(r, col::LibraryTag, tag);
    sheet.SetTextMatrix(r, col::FeeClass, feeClass);
    return r;
  }
  std::string Cell(int r, int c) { return sheet.TextMatrix(r, c); }

  grid::Grid sheet;
  hyd::FeeRateSet fees;
  hyd::ProjectState state;
};

// The options {false, 5} mean all rows, whether or not they have a class, with the bases of
// category two. An empty result means that no row was at fault.
TEST_F(FeeClassSheetTest, AllRowsOfCategoryTwo) {
  state.ProjectSubKind = 88;
  // The class already entered is replaced: concrete is 5 + 1 = 6, so the measures rate is 6.5 and
  // the indirect rate 16.
  const int concrete = AddRow("40000", "预算", "1  一类土石方工程");
  const int foundation = AddRow("70120", "预算");
  const int earth = AddRow("80045", "预算");
  // 90000 has no work type, so the class in the cell stays and only its rates are written again: 3
  // + 0.5 = 3.5.
  const int kept = AddRow("90000", "预算", "3  一类基础处理工程");
  const int supplement = AddRow("40001", "补充");
  // A row without a quota number gets no rates at all, not even those of class 0.
  const int item = AddRow("", "", "");
  const int last = AddRow("10000", "预算");
  EXPECT_FALSE(hyd::calc::AssignFeeClasses(sheet, fees, state, {false, 5}));
  EXPECT_EQ(Cell(concrete, col::FeeClass), "6  二类混凝土工程");
  EXPECT_EQ(Cell(concrete, col::MeasuresRate), "6.5");
  EXPECT_EQ(Cell(concrete, col::SiteFundsRate), "");  // a rate of 0 leaves the cell empty
  EXPECT_EQ(Cell(concrete, col::IndirectRate), "16");
  EXPECT_EQ(Cell(foundation, col::FeeClass), "7  二类基础处理工程");
  EXPECT_EQ(Cell(earth, col::FeeClass), "5  二类土石方工程");
  EXPECT_EQ(Cell(kept, col::FeeClass), "3  一类基础处理工程");
  EXPECT_EQ(Cell(kept, col::MeasuresRate), "3.5");  // rates refreshed from the kept class
  EXPECT_EQ(Cell(supplement, col::FeeClass), "");
  EXPECT_EQ(Cell(supplement, col::MeasuresRate), "0.5");  // class 0
  EXPECT_EQ(Cell(item, col::MeasuresRate), "");
  EXPECT_EQ(Cell(last, col::FeeClass), "5  二类土石方工程");  // a free table is covered to its end
}

// With {true, 1} a row that has any class text is left alone, and in a project of kind 1 the last
// three rows are footers that get no class even when they look like quotas.
TEST_F(FeeClassSheetTest, OnlyRowsWithoutClassAndNotTheLastThreeOfAnEstimate) {
  state.ProjectKind = 1;
  // Class 0 counts as a class that has been set. The odd rate 99 shows that the rates of such a
  // row are not refreshed either.
  const int withClass = AddRow("40000", "预算", "0  不计综合费率");
  sheet.SetTextMatrix(withClass, col::MeasuresRate, "99");
  const int blank = AddRow("100000", "安概");
  const int footers[3] = {AddRow("40000", "预算"), AddRow("40000", "预算"), AddRow("40000", "预算")};
  EXPECT_FALSE(hyd::calc::AssignFeeClasses(sheet, fees, state, {true, 1}));
  EXPECT_EQ(Cell(withClass, col::FeeClass), "0  不计综合费率");
  EXPECT_EQ(Cell(withClass, col::MeasuresRate), "99");
  EXPECT_EQ(Cell(blank, col::FeeClass), "4  一类安装工程");
  for (int r : footers) EXPECT_EQ(Cell(r, col::FeeClass), "");
}

// The class number is read from the front of the cell, and 40 is beyond the table. The row before
// it would have become class 11, yet stays empty: one bad row keeps the whole sheet as it was, and
// the result names that row.
TEST_F(FeeClassSheetTest, ClassBeyondTheTableChangesNothing) {
  const int first = AddRow("40000", "预算");
  const int wrong = AddRow("40000", "补充", "40 其他");
  const auto problem = hyd::calc::AssignFeeClasses(sheet, fees, state, {false, 10});
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->row, wrong);
  EXPECT_EQ(Cell(first, col::FeeClass), "");
  EXPECT_EQ(Cell(first, col::MeasuresRate), "");
}

class FeeClassProgramTest : public test::ProgramFixture {};

// Three runs of the same command on one quota row: refused for its category, cancelled at the
// question, and carried out. Each answer is queued before the run that asks for it.
TEST_F(FeeClassProgramTest, QuestionCategoryAndModifiedFlag) {
  Start();
  hyd::ModPubVar& pub = Pub();
  grid::Grid& sheet = Main().VSFlexGrid1;
  pub.ProjectState.ProjectKind = 0;
  pub.ProjectState.ProjectSubKind = 88;
  sheet.SetRows(2);
  sheet.SetTextMatrix(1, col::QuotaNumber, "40000");
  sheet.SetTextMatrix(1, col::LibraryTag, "预算");
  sheet.SetTextMatrix(1, col::FeeClass, "");
  // Cleared after the cells are filled, so that a 1 at the end can only come from the command.
  pub.ProjectState.ProjectModified = 0;

  pub.ProjectRecords.ProjectProperties.ProjectCategory = "特类工程";
  host.AnswerMsgBox(ui::kAnswerOk);
  Program().Commands.Run("zdfxqf");
  ASSERT_FALSE(host.Prompts().empty());
  EXPECT_NE(host.Prompts().back().text.find("特类工程"), std::string::npos);
  EXPECT_EQ(sheet.TextMatrix(1, col::FeeClass), "");

  // A known category gets as far as the question; cancelling there must leave both the sheet and
  // the modified flag untouched.
  pub.ProjectRecords.ProjectProperties.ProjectCategory = "一类工程";
  host.AnswerMsgBox(ui::kAnswerCancel);
  Program().Commands.Run("zdfxqf");
  EXPECT_EQ(sheet.TextMatrix(1, col::FeeClass), "");
  EXPECT_EQ(pub.ProjectState.ProjectModified, 0);

  // No stands for all quota rows, Yes for only those without a class. 40000 is concrete, so
  // category one gives class 1 + 1 = 2.
  host.AnswerMsgBox(ui::kAnswerNo);
  Program().Commands.Run("zdfxqf");
  EXPECT_EQ(host.Prompts().back().text,
            "对没有设置项取费(Y),对所有定额按设置分项取费(N)或取消\r\n\r\n取费后请您再检查一次!(补充定额不参加取费)");
  EXPECT_EQ(sheet.TextMatrix(1, col::FeeClass), pub.ProjectRecords.FeeRateSet.FeeClassNames[2]);
  EXPECT_EQ(pub.ProjectState.ProjectModified, 1);
}

}  // namespace
