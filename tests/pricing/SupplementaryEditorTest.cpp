// The supplementary editor on the shipped library: what it lists when it opens, the picks into
// the entry boxes, the quota display, editing the compositions, the notes and deletion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow/ProgramTexts.h"
#include "platform/text/TextFileTesting.h"
#include "pricing/SupplementaryEditorFixture.h"
#include "shared/OutsideFiles.h"
#include "platform/sys/Paths.h"
#include "platform/text/PathText.h"

namespace {

using test::SupplementaryEditorFixture;
using Lines = std::vector<std::string>;

class SupplementaryEditorTest : public SupplementaryEditorFixture {};

TEST_F(SupplementaryEditorTest, OpensOnTheMaterialTabWithTheLibrarySplitIntoItsLists) {
  Tables().ResourceLimitPrice[398] = 0;  // shown as an empty cell
  WithEditor([&](hyd::frmbcde& w) {
    EXPECT_EQ(w.Caption(), "补充材料  代号必须在1～1000之间");
    EXPECT_EQ(w.SSTab1.Tab(), 0);
    EXPECT_FALSE(w.Command4.Enabled());
    EXPECT_FALSE(w.Command3.Visible());
    EXPECT_FALSE(w.SSTab1.TabEnabled(5));
    // Supplementary materials 398 and 399 and the machine 2301, each list with one empty row.
    EXPECT_EQ(Column(w.VSFlexGrid2, 1), (Lines{"398", "399", ""}));
    EXPECT_EQ(w.VSFlexGrid2.TextMatrix(1, 3), "");
    EXPECT_EQ(w.VSFlexGrid2.TextMatrix(2, 3), "4.2");
    EXPECT_EQ(Column(w.VSFlexGrid4, 1), (Lines{"2301", ""}));
    EXPECT_EQ(w.VSFlexGrid4.TextMatrix(1, 2), "1600.1");
    // The library lists end with their last entry: no empty row; materials below 1000, machines
    // from 1000, nothing above 2500.
    const grid::Grid& materials = w.VSFlexGrid1;
    EXPECT_EQ(materials.TextMatrix(1, 1), "1");
    EXPECT_NE(materials.TextMatrix(materials.Rows() - 1, 1), "");
    EXPECT_LT(std::stol(materials.TextMatrix(materials.Rows() - 1, 1)), 1000);
    const grid::Grid& machines = w.VSFlexGrid3;
    EXPECT_EQ(machines.TextMatrix(1, 1), "1001");
    EXPECT_EQ(machines.TextMatrix(machines.Rows() - 1, 1), "2499");
    // The quotas of bcdemc.dpp in number order, then the empty row.
    EXPECT_EQ(Column(w.VSFlexGrid6, 1), (Lines{"90001", "90002", "90003", "99001", ""}));
    EXPECT_EQ(w.VSFlexGrid7.Rows(), 50);
    EXPECT_EQ(w.VSFlexGrid5.TextMatrix(4, 1), "柴    油");
    EXPECT_EQ(w.VSFlexGrid5.TextMatrix(4, 2), "kg");
    EXPECT_EQ(w.Combo3.ListCount(), 37);
    EXPECT_EQ(w.Combo3.List(25), "1,米·股");
  });
}

TEST_F(SupplementaryEditorTest, QuotaNamesInAnyOrderAreListedByNumber) {
  WriteFile("sjwjb\\bchde\\bcdemc.dpp", {"90003,丙,1,m", "90001,甲,1,m", "90002,乙,1,m"});
  WithEditor([&](hyd::frmbcde& w) { EXPECT_EQ(Column(w.VSFlexGrid6, 0), (Lines{"甲", "乙", "丙", ""})); });
}

TEST_F(SupplementaryEditorTest, MissingNamesFileIsReportedAndTheRestLoads) {
  std::filesystem::remove(ProgramFolder().File("sjwjb\\bchde\\bcdemc.dpp"));
  host.AnswerMsgBox([&](const test::ScriptedHost::Prompt& p) {
    EXPECT_EQ(p.text, "文件：" + sys::DisplayPath(ProgramFolder().Path() + "\\sjwjb\\bchde\\bcdemc.dpp  不存在，请重新安装本软件。"));
    EXPECT_EQ(p.icon, ui::kExclamation);
    return ui::kAnswerOk;
  });
  WithEditor([&](hyd::frmbcde& w) {
    EXPECT_EQ(Column(w.VSFlexGrid6, 1), Lines{""});
    EXPECT_FALSE(w.Command5.Visible());  // the later steps ran
  });
}

TEST_F(SupplementaryEditorTest, TabsSetTheCaptionAndTheButtons) {
  WithEditor([&](hyd::frmbcde& w) {
    w.SSTab1.UserSelectTab(2);
    EXPECT_EQ(w.Caption(), "补充定额  代号必须大于90000");
    EXPECT_TRUE(w.Command3.Visible());
    EXPECT_TRUE(w.Command5.Visible());
    EXPECT_TRUE(w.Command9.Visible());
    EXPECT_FALSE(w.Command10.Visible());
    w.SSTab1.UserSelectTab(4);
    EXPECT_EQ(w.Caption(), "补充定额  工料代号1～1000、机械代号1001～2499");
    for (ui::CommandButton* b : {&w.Command1, &w.Command3, &w.Command4, &w.Command5}) EXPECT_FALSE(b->Visible());
    w.SSTab1.UserSelectTab(1);
    EXPECT_EQ(w.Caption(), "补充机械  代号必须在1000～2499之间");
    EXPECT_TRUE(w.Command1.Visible());
    EXPECT_FALSE(w.Command3.Visible());
  });
}

TEST_F(SupplementaryEditorTest, PickingAnEntryFillsTheBoxesAndDecidesOnDeletion) {
  WithEditor([&](hyd::frmbcde& w) {
    w.VSFlexGrid2.UserClick(2, 0);
    EXPECT_EQ(w.Text1.Text(), "生态袋 含土料");
    EXPECT_EQ(w.Text2.Text(), "399");
    EXPECT_EQ(w.Combo1.Text(), "个");
    EXPECT_EQ(w.Text3.Text(), "4.2");
    EXPECT_TRUE(w.Command4.Enabled());
    w.VSFlexGrid1.UserClick(1, 0);
    EXPECT_EQ(w.Text2.Text(), "1");
    EXPECT_FALSE(w.Command4.Enabled());
    // The empty last row of the supplementary list empties the boxes.
    w.VSFlexGrid2.UserClick(3, 0);
    EXPECT_EQ(w.Text1.Text(), "");
    EXPECT_TRUE(w.Command4.Enabled());
  });
}

TEST_F(SupplementaryEditorTest, MachinePickShowsTheShiftCosts) {
  WriteFile("sjwjb\\bchde\\bcdejx.dpp", {"2301,760,2,2.7,91,86,92,0,93,5"});
  WithEditor([&](hyd::frmbcde& w) {
    w.SSTab1.UserSelectTab(1);
    const grid::Grid& costs = w.VSFlexGrid5;
    // jxtb.dpp: "1001,520,2,2.7,91,72".
    w.VSFlexGrid3.UserClick(1, 0);
    EXPECT_EQ(w.Text5.Text(), "1001");
    EXPECT_EQ(costs.TextMatrix(1, 3), "520");
    EXPECT_EQ(costs.TextMatrix(2, 3), "2.7");
    EXPECT_EQ(costs.TextMatrix(4, 3), "72");
    // The supplementary machine: a quantity 0 shows as 0, code 93 has no cost row.
    w.VSFlexGrid4.UserClick(1, 0);
    EXPECT_EQ(w.Combo2.Text(), "台班");
    EXPECT_EQ(costs.TextMatrix(1, 3), "760");
    EXPECT_EQ(costs.TextMatrix(3, 3), "0");
    EXPECT_EQ(costs.TextMatrix(4, 3), "86");
    EXPECT_EQ(costs.TextMatrix(5, 3), "");
  });
}

TEST_F(SupplementaryEditorTest, QuotaDisplayShowsNamesCompositionBasePriceAndNote) {
  WriteFile("sjwjb\\bchde\\bcdesj.dpp", {"90001,1,18.5,399,820,-1,12.5", "90002,1,9.6,398,105,-1"});
  WriteFile("sjwjb\\bchde\\bcdesm.dpp", {"90001     工作内容：装袋。  "});
  WithEditor([&](hyd::frmbcde& w) {
    w.SSTab1.UserSelectTab(2);
    w.VSFlexGrid6.UserClick(1, 0);
    EXPECT_EQ(w.Text7.Text(), "生态袋护坡 土料装袋码放");
    EXPECT_EQ(w.Text8.Text(), "90001");
    EXPECT_EQ(w.Combo3.Text(), "100,m2");
    EXPECT_EQ(w.Text9.Text(), "12.5");
    EXPECT_EQ(w.Text10.Text(), "工作内容：装袋。");
    const grid::Grid& g = w.VSFlexGrid7;
    EXPECT_EQ((Lines{g.TextMatrix(1, 0), g.TextMatrix(1, 1), g.TextMatrix(1, 2), g.TextMatrix(1, 3)}),
              (Lines{"人工", "1", "工日", "18.5"}));
    EXPECT_EQ(g.TextMatrix(2, 1), "399");
    EXPECT_EQ(g.TextMatrix(3, 1), "");
    // Nothing after the -1 (as 生效 stores a quota): the price its composition comes to, from the
    // limit prices: labour 1 at 85 (dhmc.dpp) × 9.6 = 816, turf 398 at 6.5 (bcdecl.dpp) × 105 =
    // 682.5; 1498.5.
    w.VSFlexGrid6.UserClick(2, 0);
    EXPECT_EQ(w.Text9.Text(), "1498.5");
    EXPECT_EQ(w.Text10.Text(), "");
    EXPECT_TRUE(w.Command4.Enabled());
  });
}

// 排序 puts the composition in code order, works out the base price from the limit prices, and
// leaves one cell current instead of the whole list marked by the sort.
TEST_F(SupplementaryEditorTest, SortComputesTheBasePriceAndMarksNoMoreThanOneCell) {
  WithEditor([&](hyd::frmbcde& w) {
    EnterQuota(w, "土工布铺设", "90004", "100,m2");
    grid::Grid& g = w.VSFlexGrid7;
    Type(g, 1, 1, "399");
    Type(g, 1, 3, "107");
    Type(g, 3, 1, "1");
    Type(g, 3, 3, "2.4");
    w.Command3.UserClick();
    EXPECT_EQ(Column(g, 1)[0], "1");
    EXPECT_EQ(Column(g, 1)[1], "399");
    EXPECT_EQ(Column(g, 1)[2], "");
    // labour 1 at 85 × 2.4 = 204, bag 399 at 4.2 (bcdecl.dpp) × 107 = 449.4: 653.4.
    EXPECT_EQ(w.Text9.Text(), "653.4");
    EXPECT_EQ((std::vector<int>{g.Row(), g.Col(), g.RowSel(), g.ColSel()}), (std::vector<int>{1, 1, 1, 1}));
  });
}

// A quota in the list whose names line is gone shows empty boxes, not the quota picked before:
// 生效 would otherwise store the old quota's name under it.
TEST_F(SupplementaryEditorTest, QuotaWithoutNamesLineClearsTheBoxes) {
  WithEditor([&](hyd::frmbcde& w) {
    w.SSTab1.UserSelectTab(2);
    w.VSFlexGrid6.UserClick(1, 0);
    ASSERT_EQ(w.Text8.Text(), "90001");
    w.VSFlexGrid6.SetTextMatrix(2, 1, "90009");
    w.VSFlexGrid6.UserClick(2, 0);
    EXPECT_EQ(w.Text7.Text(), "");
    EXPECT_EQ(w.Text8.Text(), "");
    EXPECT_EQ(w.Combo3.Text(), "");
  });
}

TEST_F(SupplementaryEditorTest, QuotaTenThousandIsShown) {
  WriteFile("sjwjb\\bchde\\bcdemc.dpp", {"10000,整万号,1,m"});
  WriteFile("sjwjb\\bchde\\bcdesj.dpp", {"10000,1,2,-1"});
  WithEditor([&](hyd::frmbcde& w) {
    w.SSTab1.UserSelectTab(2);
    w.VSFlexGrid6.UserClick(1, 0);
    EXPECT_EQ(w.Text8.Text(), "10000");
    EXPECT_EQ(w.VSFlexGrid7.TextMatrix(1, 3), "2");
  });
}

TEST_F(SupplementaryEditorTest, BrokenCompositionIsReported) {
  WriteFile("sjwjb\\bchde\\bcdesj.dpp", {"90001,1,18.5,7000,2,-1"});
  WithEditor([&](hyd::frmbcde& w) {
    w.SSTab1.UserSelectTab(2);
    host.AnswerMsgBox("在显示补充定额时出错，请再试试。", ui::kAnswerOk);
    w.VSFlexGrid6.UserClick(1, 0);
    EXPECT_EQ(w.VSFlexGrid7.TextMatrix(1, 1), "1");  // what was shown before the bad code stays
  });
}

TEST_F(SupplementaryEditorTest, CompositionTakesKnownCodesOnce) {
  WithEditor([&](hyd::frmbcde& w) {
    w.SSTab1.UserSelectTab(2);
    grid::Grid& g = w.VSFlexGrid7;
    Type(g, 1, 1, "1");
    EXPECT_EQ(g.TextMatrix(1, 0), "人工");
    EXPECT_EQ(g.TextMatrix(1, 2), "工日");
    Type(g, 2, 1, "1");  // twice: refused
    EXPECT_EQ(g.TextMatrix(2, 1), "");
    Type(g, 2, 1, "2600");  // beyond the codes a quota may use
    EXPECT_EQ(g.TextMatrix(2, 1), "");
    Type(g, 2, 1, "1999");  // not defined
    EXPECT_EQ(g.TextMatrix(2, 1), "");
    // The quantity of a row without code cannot be typed.
    g.UserClick(3, 3);
    EXPECT_EQ(g.Editable(), grid::kEditNone);
    // Double-click removes a line, the rows below move up and the list keeps 50 rows.
    Type(g, 2, 1, "398");
    Type(g, 3, 1, "399");
    g.UserDoubleClick(2, 0);
    EXPECT_EQ(g.TextMatrix(2, 1), "399");
    EXPECT_EQ(g.Rows(), 50);
    g.UserDoubleClick(49, 0);
    EXPECT_EQ(g.Rows(), 50);
  });
}

TEST_F(SupplementaryEditorTest, ResourceNameListPicksIntoTheFirstEmptyRow) {
  WithEditor([&](hyd::frmbcde& w) {
    w.SSTab1.UserSelectTab(2);
    w.Command5.UserClick();
    ASSERT_TRUE(w.Frame10.Visible());
    EXPECT_FALSE(w.Frame8.Visible());
    grid::Grid& names = w.VSFlexGrid10;
    const int r398 = RowOf(names, "398");
    ASSERT_GT(r398, 0);
    names.UserDoubleClick(r398, 0);
    EXPECT_EQ(w.VSFlexGrid7.TextMatrix(1, 1), "398");
    EXPECT_EQ(w.VSFlexGrid7.TextMatrix(1, 0), "草皮");
    names.UserDoubleClick(r398, 0);  // already there: nothing more
    EXPECT_EQ(w.VSFlexGrid7.TextMatrix(2, 1), "");
    // 查 by name walks through the matches and starts over.
    w.Text11.SetText("水泥");
    w.Command16.UserClick();
    const int first = names.Row();
    EXPECT_NE(names.TextMatrix(first, 0).find("水泥"), std::string::npos);
    w.Command16.UserClick();
    EXPECT_GT(names.Row(), first);
    // 查 by code.
    w.Text11.SetText("2301");
    w.FindStartRow = 1;
    w.Command16.UserClick();
    EXPECT_EQ(names.TextMatrix(names.Row(), 1), "2301");
    // Clicked again the quota list comes back.
    w.Command5.UserClick();
    EXPECT_TRUE(w.Frame8.Visible());
    EXPECT_FALSE(w.Frame10.Visible());
  });
}

TEST_F(SupplementaryEditorTest, NoteIsSavedUnderTheChosenQuota) {
  WriteFile("sjwjb\\bchde\\bcdesm.dpp", {"", "90001   旧说明", "  ", "90003   其三"});
  WithEditor([&](hyd::frmbcde& w) {
    w.SSTab1.UserSelectTab(2);
    w.Command9.UserClick();
    ASSERT_TRUE(w.Text10.Visible());
    ASSERT_TRUE(w.Command10.Visible());
    w.VSFlexGrid6.UserClick(1, 0);
    w.Text10.SetText("新说明\r\n第二行");
    // One click stores the note and says so.
    host.AnswerMsgBox("补充定额 90001 的说明已保存。", ui::kAnswerOk);
    w.Command10.UserClick();
    w.VSFlexGrid6.UserClick(2, 0);
    w.Text10.SetText("其二");
    host.AnswerMsgBox("补充定额 90002 的说明已保存。", ui::kAnswerOk);
    w.Command10.UserClick();
    // The empty last row is no quota: its note would belong to nobody.
    w.VSFlexGrid6.UserClick(5, 0);
    host.AnswerMsgBox("请先在补充定额号中选定一个补充定额，再保存说明。", ui::kAnswerOk);
    w.Command10.UserClick();
  });
  // Blank lines dropped; 90001 replaced in place (its line break a blank); 90002 added at the end.
  EXPECT_EQ(ReadFile("sjwjb\\bchde\\bcdesm.dpp"), (Lines{"90001   新说明 第二行", "90003   其三", "90002   其二"}));
}

// 定额说明 opens on the note of the quota chosen before, not on an empty box.
TEST_F(SupplementaryEditorTest, TheNoteBoxOpensOnTheChosenQuotasNote) {
  WriteFile("sjwjb\\bchde\\bcdesm.dpp", {"90001   甲的说明", "90003   其三"});
  WithEditor([&](hyd::frmbcde& w) {
    w.SSTab1.UserSelectTab(2);
    w.VSFlexGrid6.UserClick(RowOf(w.VSFlexGrid6, "90003"), 0);
    w.Command9.UserClick();
    EXPECT_EQ(w.Text10.Text(), "其三");
    w.VSFlexGrid6.UserClick(RowOf(w.VSFlexGrid6, "90002"), 0);
    EXPECT_EQ(w.Text10.Text(), "");
    w.VSFlexGrid6.UserClick(RowOf(w.VSFlexGrid6, "90001"), 0);
    EXPECT_EQ(w.Text10.Text(), "甲的说明");
    // Hidden and shown again: the chosen quota's note once more.
    w.Command9.UserClick();
    EXPECT_FALSE(w.Text10.Visible());
    w.Command9.UserClick();
    EXPECT_EQ(w.Text10.Text(), "甲的说明");
  });
}

TEST_F(SupplementaryEditorTest, DeletingAMachineRemovesItFromBothFilesAndTheTables) {
  WriteFile("sjwjb\\bchde\\bcdejx.dpp", {"2301,760,2,2.7,91,86", "2303,100,2,1"});
  WriteFile("sjwjb\\bchde\\bcdecl.dpp", {"", "398,草皮,m2,6.5,-1", "2301,长臂液压挖掘机 1.2m3,台班,1600.1,-1",
                                        "", "23010,不是它,m,1,-1"});
  WithEditor([&](hyd::frmbcde& w) {
    w.SSTab1.UserSelectTab(1);
    w.VSFlexGrid4.UserClick(1, 0);
    host.AnswerMsgBox([](const test::ScriptedHost::Prompt& p) {
      EXPECT_EQ(p.text, "删除本补充机械，可能引起用到本机械的定额无法使用\r\n确实要删除？");
      EXPECT_EQ(p.icon, ui::kExclamation);
      EXPECT_EQ(p.buttons, ui::kYesNo);
      return ui::kAnswerYes;
    });
    w.Command4.UserClick();
    EXPECT_EQ(Column(w.VSFlexGrid4, 1), Lines{""});
    EXPECT_EQ(w.Text5.Text(), "");
  });
  EXPECT_EQ(ReadFile("sjwjb\\bchde\\bcdejx.dpp"), Lines{"2303,100,2,1"});
  // Leading empty lines go, an empty line after the first kept one stays.
  EXPECT_EQ(ReadFile("sjwjb\\bchde\\bcdecl.dpp"), (Lines{"398,草皮,m2,6.5,-1", "", "23010,不是它,m,1,-1"}));
  EXPECT_EQ(Tables().ResourceCodes[2301], 0);
  EXPECT_EQ(Tables().ResourceName[2301], "");
  EXPECT_EQ(Tables().ResourceSupplementMark[2301], 0);
}

TEST_F(SupplementaryEditorTest, DeletingAQuotaKeepsItsNoteAndTheOtherLines) {
  const std::string notes = text::ReadFileBytes(ProgramFolder().File("sjwjb\\bchde\\bcdesm.dpp"));
  WithEditor([&](hyd::frmbcde& w) {
    w.SSTab1.UserSelectTab(2);
    // The empty last row asks nothing.
    w.VSFlexGrid6.UserClick(5, 0);
    w.Command4.UserClick();
    w.VSFlexGrid6.UserClick(1, 0);
    host.AnswerMsgBox("删除本补充补充，可能引起用到本补充定额的项目错误\r\n确实要删除？", ui::kAnswerYes);
    w.Command4.UserClick();
    EXPECT_EQ(Column(w.VSFlexGrid6, 1), (Lines{"90002", "90003", "99001", ""}));
    EXPECT_EQ(w.VSFlexGrid7.TextMatrix(1, 1), "");
    // No: nothing goes.
    host.AnswerMsgBox(ui::kAnswerNo);
    w.Command4.UserClick();
  });
  EXPECT_EQ(ReadFile("sjwjb\\bchde\\bcdemc.dpp"),
            (Lines{"90002,植草护坡 满铺草皮,100,m2", "90003,长臂挖掘机清淤 Ⅲ类土,100,m3", "99001,单价×数量,1,元"}));
  // The shipped data line of 90002, now the first.
  EXPECT_EQ(ReadFile("sjwjb\\bchde\\bcdesj.dpp").front(), "90002,1,9.6,398,105,502,12,999,8,-1");
  EXPECT_EQ(text::ReadFileBytes(ProgramFolder().File("sjwjb\\bchde\\bcdesm.dpp")), notes);
}

// The files are rewritten before anything else changes: when they cannot be, the material is
// still in the list, in the tables and in the files.
TEST_F(SupplementaryEditorTest, AFailedDeletionChangesNothing) {
  const std::vector<std::string> before = LibraryBytes();
  WithEditor([&](hyd::frmbcde& w) {
    w.VSFlexGrid2.UserClick(1, 0);
    host.AnswerMsgBox(ui::kAnswerYes);
    // The disk is full: it is said, with the library's folder.
    host.AnswerMsgBox(hyd::DiskFullInFolderText(text::Utf8Of(ProgramFolder().File("sjwjb\\bchde"))), ui::kAnswerOk);
    text::testing::FailWritesAfterBytes(0);
    w.Command4.UserClick();
    text::testing::StopFailingWrites();
    EXPECT_EQ(Column(w.VSFlexGrid2, 1), (Lines{"398", "399", ""}));
  });
  EXPECT_EQ(LibraryBytes(), before);
  EXPECT_EQ(Tables().ResourceCodes[398], 398);
}

// Enter closes the window, but not over typing that 生效 has not stored: it asks first. Esc
// closes at once.
TEST_F(SupplementaryEditorTest, EnterAsksBeforeItClosesOverUnstoredTyping) {
  const std::vector<std::string> before = LibraryBytes();
  const std::string question(hyd::kDiscardTypingQuestion);
  WithEditor([&](hyd::frmbcde& w) {
    // A material typed, Enter in 限价: No keeps the window and every box.
    w.Text1.UserType("草垫");
    w.Text2.UserType("397");
    w.Combo1.SetText("m2");
    w.Text3.SetFocus();
    w.Text3.UserType("32");
    host.AnswerMsgBox(question, ui::kAnswerNo);
    w.Text3.UserKey(ui::kKeyReturn);
    ASSERT_TRUE(w.IsLoaded());
    EXPECT_EQ(w.Text1.Text(), "草垫");
    EXPECT_EQ(w.Text3.Text(), "32");
    // Stored with 生效, Enter closes without a question.
    w.Command1.UserClick();
    EXPECT_EQ(Tables().ResourceCodes[397], 397);
    w.Text3.SetFocus();
    w.Text3.UserKey(ui::kKeyReturn);
    EXPECT_FALSE(w.IsLoaded());
  });
  WithEditor([&](hyd::frmbcde& w) {
    // A stored entry picked from a list is no typing; a consumption typed into a shown quota is.
    w.VSFlexGrid2.UserClick(1, 0);
    w.SSTab1.UserSelectTab(2);
    w.VSFlexGrid6.UserClick(RowOf(w.VSFlexGrid6, "90001"), 0);
    Type(w.VSFlexGrid7, 1, 3, "9");
    host.AnswerMsgBox(question, ui::kAnswerYes);
    w.UserKey(ui::kKeyReturn);
    EXPECT_FALSE(w.IsLoaded());
  });
  WithEditor([&](hyd::frmbcde& w) {
    // Opened again: tab 0 whatever was shown before; nothing typed, Enter closes at once.
    EXPECT_EQ(w.SSTab1.Tab(), 0);
    w.VSFlexGrid4.UserClick(1, 0);
    w.UserKey(ui::kKeyReturn);
    EXPECT_FALSE(w.IsLoaded());
  });
  WithEditor([&](hyd::frmbcde& w) {
    w.Text1.UserType("未存");
    w.UserKey(ui::kKeyEscape);
    EXPECT_FALSE(w.IsLoaded());
  });
  EXPECT_EQ(host.PromptTexts(), (Lines{question, question}));
  EXPECT_EQ(Tables().ResourceCodes[406], 0);
  EXPECT_NE(LibraryBytes(), before);  // 397 only
  EXPECT_EQ(ReadFile("sjwjb\\bchde\\bcdecl.dpp").back(), "397,草垫,m2,32,-1");
}

TEST_F(SupplementaryEditorTest, ToolbarButtonOpensTheEditorOverTheMainWindow) {
  ASSERT_TRUE(Main().Toolbar2.Buttons()("bcde").Enabled());
  bool shown = false;
  host.OnModal<hyd::frmbcde>("frmbcde", [&](hyd::frmbcde& w) {
    shown = true;
    EXPECT_EQ(w.Owner(), &Main());
    EXPECT_EQ(w.BorderStyle(), ui::kBorderFixedDialog);
    EXPECT_FALSE(w.MinButton());
    EXPECT_FALSE(w.ShowInTaskbar());
    w.Command2.UserClick();
  });
  Main().Toolbar2.UserClickButton(Main().Toolbar2.Buttons()("bcde"));
  EXPECT_TRUE(shown);
}

}  // namespace
