// The enterprise tab and the code lists of the supplementary editor: resources adopted into the
// open project and dropped again, the code query and its corrections, and 还原名称.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pricing/SupplementaryEditorFixture.h"
#include "pricing/supplementary/SupplementaryLists.h"
#include "platform/sys/Paths.h"

namespace {

using test::SupplementaryEditorFixture;
using Lines = std::vector<std::string>;
namespace sup = hyd::supplementary;

class SupplementaryResourcesTest : public SupplementaryEditorFixture {
 protected:
  void WriteEnterprise(const Lines& lines) { WriteFile("sjwjb\\qydesj\\qydeglj.dpp", lines); }
  static void ChooseProvince(hyd::frmbcde& w) {
    w.SSTab1.UserSelectTab(3);
    w.Combo5.UserSelect(0);
  }
  static Lines Row(const grid::Grid& g, int r, int cols) {
    Lines out;
    for (int c = 0; c < cols; ++c) out.push_back(g.TextMatrix(r, c));
    return out;
  }
};

TEST_F(SupplementaryResourcesTest, EnterpriseListIsReadUpToItsFirstLineOfText) {
  // A blank line is passed over; a line of text ends the list; codes outside 1..2499 are no rows.
  const Lines lines = {"九九,企业定额工料机", "401,土工格室, m2 ,12.5,-1", "", "2302,履带吊 25t,台班,980,-1┊420,2,2,91,30",
                       "402,碎石垫层料,m3,85,-1", "2500,太大,m,1,-1", "-3,负的,m,1,-1", "2499,最后,台班,1,-1",
                       "以下不读", "403,读不到,m,1,-1"};
  const std::vector<sup::EnterpriseResource> read = sup::ReadEnterpriseResources(lines, sup::kEnterpriseProvince);
  ASSERT_EQ(read.size(), 4u);
  EXPECT_EQ(read[0].unit, "m2");
  EXPECT_EQ(read[1].machineData, "420,2,2,91,30");
  EXPECT_EQ(read[2].machineData, "");  // a material after a machine has none
  EXPECT_EQ(read[3].code, "2499");

  WriteEnterprise(lines);
  WithEditor([&](hyd::frmbcde& w) {
    ChooseProvince(w);
    EXPECT_EQ(w.VSFlexGrid8.Rows(), 6);  // caption, four resources, the empty row
    EXPECT_EQ(Row(w.VSFlexGrid8, 2, 5), (Lines{"2302", "履带吊 25t", "台班", "980", "420,2,2,91,30"}));
  });
}

TEST_F(SupplementaryResourcesTest, MissingEnterpriseListIsReported) {
  std::filesystem::remove(ProgramFolder().File("sjwjb\\qydesj\\qydeglj.dpp"));
  WithEditor([&](hyd::frmbcde& w) {
    host.AnswerMsgBox("文件：" + sys::DisplayPath(ProgramFolder().Path() + "\\sjwjb\\qydesj\\qydeglj.dpp  不存在，请重新安装本软件。"),
                      ui::kAnswerOk);
    ChooseProvince(w);
    EXPECT_EQ(w.VSFlexGrid8.Rows(), 2);
  });
}

TEST_F(SupplementaryResourcesTest, AdoptingTakesVacantAndSupplementaryCodesOnly) {
  WriteEnterprise({"401,土工格室,m2,12.5,-1", "398,草皮 优质,m2,8,-1", "10,不能用,t,1,-1",
                   "2302,履带吊 25t,台班,980,-1┊420,2,2,91,30", "1500,补充机械一,台班,1,-1┊0,2,1"});
  Tables().ResourceName[1500] = "补充机械1500";  // a generated placeholder name
  WithEditor([&](hyd::frmbcde& w) {
    ChooseProvince(w);
    w.VSFlexGrid8.SetTextMatrix(6, 0, "3000");  // typed by the user into the empty row
    w.VSFlexGrid8.SetRows(8);
    host.AnswerMsgBox("代号为 [10] 的工料机，为部颁概预算定额所有；\r\n\r\n不能采用本名称、单位和基价。", ui::kAnswerOk);
    host.AnswerMsgBox("代号为[3000]的工料机，不符合本软件的要求；\r\n\r\n代号必须在1～999之间。", ui::kAnswerOk);
    host.AnswerMsgBox("完成赋值，可以在本文件中采用该工料机。", ui::kAnswerOk);
    w.Command6.UserClick();
    // 显示补充 lists what the project now has as supplementary, a price 0 as "0".
    Tables().ResourceLimitPrice[399] = 0;
    w.Command8.UserClick();
    EXPECT_EQ(Column(w.VSFlexGrid9, 0), (Lines{"398", "399", "401", "1500", "2301", "2302", ""}));
    EXPECT_EQ(w.VSFlexGrid9.TextMatrix(2, 3), "0");
  });
  EXPECT_EQ(Tables().ResourceName[401], "土工格室");
  EXPECT_EQ(Tables().ResourceSupplementMark[401], -1);
  EXPECT_EQ(Tables().ResourceName[398], "草皮 优质");
  EXPECT_EQ(Tables().ResourceName[10], "水泥 32.5");
  EXPECT_EQ(Tables().MachineComposition[1302], "2302,420,2,2,91,30");
  EXPECT_EQ(Tables().MachineComposition[500], "");  // fixed cost 0: no composition
  // Nothing of it reaches a file.
  EXPECT_EQ(ReadFile("sjwjb\\bchde\\bcdecl.dpp").size(), 3u);
}

TEST_F(SupplementaryResourcesTest, RestoringBringsBackExactlyTheLibrarysOwn) {
  WriteEnterprise({"401,土工格室,m2,12.5,-1", "398,草皮 优质,m2,8,-1"});
  WithEditor([&](hyd::frmbcde& w) {
    ChooseProvince(w);
    host.AnswerMsgBox(ui::kAnswerOk);
    w.Command6.UserClick();
    host.AnswerMsgBox("恢复后已采用的某省补充工料机，将不能识别。\r\n\r\n确定吗？", ui::kAnswerYes);
    w.Command7.UserClick();
    w.Command8.UserClick();
    EXPECT_EQ(Column(w.VSFlexGrid9, 0), (Lines{"398", "399", "2301", ""}));
  });
  EXPECT_EQ(Tables().ResourceCodes[401], 0);
  EXPECT_EQ(Tables().ResourceName[398], "草皮");
}

TEST_F(SupplementaryResourcesTest, CodeListsShowAllSupplementaryVacantAndLibraryCodes) {
  Tables().ResourceLimitPrice[398] = 0;
  WithEditor([&](hyd::frmbcde& w) {
    w.SSTab1.UserSelectTab(4);
    grid::Grid& g = w.VSFlexGrid11;
    w.Command11.UserClick();
    EXPECT_EQ(g.Rows(), 2501);  // codes 1..2499 in their own rows and one empty row
    EXPECT_EQ(Row(g, 399, 6), (Lines{"399", "生态袋 含土料", "399", "个", "4.2", "-1"}));
    // dhmc.dpp "1,人工,工日,85": a library code, mark 0.
    EXPECT_EQ(Row(g, 1, 6), (Lines{"1", "人工", "1", "工日", "85", "0"}));
    const int vacant = 6;  // nothing in the catalogue at 6
    ASSERT_EQ(Tables().ResourceCodes[vacant], 0);
    EXPECT_EQ(Row(g, vacant, 6), (Lines{"6", "", "6", "", "", "-2"}));
    // bcdecl.dpp's 398, 399 and 2301, then the empty row.
    w.Command12.UserClick();
    EXPECT_EQ(g.Rows(), 5);
    EXPECT_EQ(Row(g, 1, 6), (Lines{"1", "草皮", "398", "m2", "", "-1"}));
    EXPECT_EQ(g.TextMatrix(3, 2), "2301");
    w.Command15.UserClick();
    EXPECT_EQ(Row(g, 1, 6), (Lines{"1", "人工", "1", "工日", "85", ""}));
    EXPECT_EQ(RowOf(g, "草皮"), -1);
    w.Command13.UserClick();
    EXPECT_EQ(g.TextMatrix(1, 2), "6");
    EXPECT_EQ(g.TextMatrix(1, 5), "-2");
    // A shorter listing after a longer one leaves one empty row and nothing of the longer one.
    w.Command11.UserClick();
    w.Command12.UserClick();
    EXPECT_EQ(g.Rows(), 5);
    EXPECT_EQ(g.TextMatrix(4, 2), "");
  });
}

TEST_F(SupplementaryResourcesTest, CodeQueryCorrectsTheTablesAndRestoreUndoesIt) {
  WithEditor([&](hyd::frmbcde& w) {
    w.SSTab1.UserSelectTab(4);
    grid::Grid& g = w.VSFlexGrid11;
    w.Command11.UserClick();
    // A library code: renamed for this project, not made supplementary.
    Type(g, 10, 1, "水泥 P.O 32.5");
    // A vacant code: defined as a supplementary resource in use.
    Type(g, 6, 1, "临时材料");
    Type(g, 6, 4, "9.9");
    // The code itself cannot be typed over.
    g.UserClick(10, 2);
    EXPECT_EQ(g.Editable(), grid::kEditNone);
  });
  EXPECT_EQ(Tables().ResourceName[10], "水泥 P.O 32.5");
  EXPECT_EQ(Tables().ResourceSupplementMark[10], 0);
  EXPECT_EQ(Tables().ResourceCodes[6], 6);
  EXPECT_EQ(Tables().ResourceSupplementMark[6], -1);
  EXPECT_EQ(Tables().ResourceInUse[6], 6);
  EXPECT_DOUBLE_EQ(Tables().ResourceLimitPrice[6], 9.9);
  Tables().ResourceLimitPrice[10] = 1;
  WithEditor([&](hyd::frmbcde& w) {
    w.SSTab1.UserSelectTab(4);
    host.AnswerMsgBox("将工料机名称和单位还原为原始状态,确定吗?", ui::kAnswerYes);
    w.Command14.UserClick();
    EXPECT_FALSE(w.IsLoaded());  // 还原名称 closes the window
  });
  // dhmc.dpp "10,水泥 32.5,t,330".
  EXPECT_EQ(Tables().ResourceName[10], "水泥 32.5");
  EXPECT_DOUBLE_EQ(Tables().ResourceLimitPrice[10], 330);
  EXPECT_EQ(Tables().ResourceName[6], "临时材料");
}

}  // namespace
