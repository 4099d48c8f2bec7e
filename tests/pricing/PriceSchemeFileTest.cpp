// The scheme files of the material price calculator: a route and a source saved for one
// material and loaded into the sheets of another.
#include <filesystem>

#include <gtest/gtest.h>

#include "MaterialCalculatorFixture.h"

namespace {

using namespace hyd::matcalc;

class PriceSchemeFileTest : public test::MaterialCalculatorFixture {
 protected:
  void SetUp() override {
    MaterialCalculatorFixture::SetUp();
    NewProjectUsing({1, 14, 32});
  }
  static constexpr const char* kRoutes = "sjwjb\\车船养路费\\运输费用方案.txt";
  static constexpr const char* kSources = "sjwjb\\车船养路费\\原价计算方案.txt";
};

TEST_F(PriceSchemeFileTest, SavedForOneMaterialLoadedIntoAnother) {
  // No scheme folder yet: saving makes it.
  std::filesystem::remove_all(ProgramFolder().File("sjwjb\\车船养路费"));
  WithCalculator([this](Calculator& c) {
    Pick(c, 14);
    Pick(c, 32);
    grid::Grid& b = c.VSFlexGrid1;
    b.UserClick(2, bu::Name);  // steel
    c.SSTab1.UserSelectTab(2);
    grid::Grid& routes = c.VSFlexGrid3;
    TypeCells(routes, 1, {{1, "码头-工地"}, {2, "船舶"}, {3, "0"}, {4, "12"}, {5, "3.5"}, {6, "2"}, {7, "0"}, {8, "5"}, {9, "0.4"}});
    routes.UserClick(1, 1);
    c.Command8.UserClick();
    EXPECT_EQ(c.List2.Items(), (std::vector<std::string>{"14,钢筋,码头-工地,船舶,0,12,3.5,2,0,5"}));
    // The blank row has no place: refused.
    routes.UserClick(2, 1);
    host.AnswerMsgBox("没有材料代号或起讫地点，不能保存运输费用方案。", ui::kAnswerOk);
    c.Command8.UserClick();

    c.SSTab1.UserSelectTab(3);
    grid::Grid& sources = c.VSFlexGrid4;
    TypeCells(sources, 1, {{1, "甲钢厂"}, {2, "0"}, {3, "1"}});
    sources.UserClick(1, 1);
    c.Command11.UserClick();

    // Crushed stone: its sheets are empty, the schemes load into them.
    c.SSTab1.UserSelectTab(0);
    b.UserClick(3, bu::Name);
    c.SSTab1.UserSelectTab(2);
    ASSERT_EQ(routes.Rows(), 2);
    EXPECT_EQ(routes.TextMatrix(1, 0), "32");
    c.Command5.UserClick();
    ASSERT_EQ(c.List2.ListCount(), 1);
    c.List2.UserClickItem(0);
    c.List2.UserDblClick();
    // Place, tool and rate as saved ("0" kept), the numbers with 0 as empty cells; the weight is
    // not part of a scheme, nor the code.
    std::vector<std::string> row1(routes.RowTexts(1).begin(), routes.RowTexts(1).end());
    EXPECT_EQ(row1, (std::vector<std::string>{"32", "码头-工地", "船舶", "0", "12", "3.5", "2", "", "5", ""}));
    // A second load goes below: the last row now has a place.
    c.List2.UserDblClick();
    ASSERT_EQ(routes.Rows(), 3);
    EXPECT_EQ(routes.TextMatrix(2, 1), "码头-工地");
    EXPECT_EQ(routes.TextMatrix(2, 9), "");

    c.SSTab1.UserSelectTab(3);
    c.Command10.UserClick();
    c.List3.UserClickItem(0);
    c.List3.UserDblClick();
    EXPECT_EQ(sources.TextMatrix(1, 1), "甲钢厂");
    EXPECT_EQ(sources.TextMatrix(1, 2), "");  // a saved price of 0 comes back empty
    c.Command2.UserClick();
  });
  EXPECT_EQ(ReadFile(kRoutes), (std::vector<std::string>{"14,钢筋,码头-工地,船舶,0,12,3.5,2,0,5"}));
  EXPECT_EQ(ReadFile(kSources), (std::vector<std::string>{"14,钢筋,甲钢厂,0"}));
  // Each material keeps its own rows.
  EXPECT_EQ(Tables().TransportCostRows[14], "14,码头-工地,船舶,0,12,3.5,2,0,5,0.4");
  EXPECT_EQ(Tables().TransportCostRows[32], "32,码头-工地,船舶,0,12,3.5,2,,5,,码头-工地,船舶,0,12,3.5,2,,5,");
  EXPECT_EQ(Tables().OriginalPriceRows[32], "32,甲钢厂,,");
}

// Blank lines and blanks around lines are not listed; a line without a code above 0 is listed
// but loads nothing.
TEST_F(PriceSchemeFileTest, ListedTrimmedAndLoadedOnlyWithACode) {
  WriteFile(kSources, {"  14,钢筋,乙钢厂,3600  ", "", "   ", "0,无,丙厂,1"});
  WithCalculator([](Calculator& c) {
    Pick(c, 14);
    c.VSFlexGrid1.UserClick(2, bu::Name);
    c.SSTab1.UserSelectTab(3);
    c.Command10.UserClick();
    EXPECT_EQ(c.List3.Items(), (std::vector<std::string>{"14,钢筋,乙钢厂,3600", "0,无,丙厂,1"}));
    c.List3.UserClickItem(1);
    c.List3.UserDblClick();
    EXPECT_EQ(c.VSFlexGrid4.TextMatrix(1, 1), "");
    c.List3.UserClickItem(0);
    c.List3.UserDblClick();
    EXPECT_EQ(c.VSFlexGrid4.TextMatrix(1, 2), "3600");
    c.UserKey(ui::kKeyEscape);
  });
}

}  // namespace
