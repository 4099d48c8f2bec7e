// The synthesiser window as it opens on the shipped budget library: what each kind of quota
// offers, the grid of the quota's own record, the remembered choices, the family menu, the
// coefficient list, Restore, Cancel and Esc.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/vb/Error.h"

#include "quotapanels/SynthesiserFixture.h"

namespace {

using test::SynthesiserFixture;
namespace sc = hyd::synth_col;
namespace col = hyd::worksheet_columns;

// Each test opens the window and looks at its controls from inside the script, then ends it with
// Command3 or Esc; what must outlast the window is checked after Open. SetUp makes row 3 current,
// with blanks around its name, and gives a budget price to labour alone. State carried between
// openings lives in Choices, so several tests open the window more than once.
class SynthesiserWindowTest : public SynthesiserFixture {
 protected:
  void SetUp() override {
    SynthesiserFixture::SetUp();
    // Only code 1 is priced, so the grid can show 85 for labour and an empty price for the
    // concrete.
    Main().Program().ModPubVar.ResourceTables.ResourceBudgetPrice[1] = 85;
    Fill(3, {{col::Name, "  垫层混凝土 "}, {col::RowId, "120"}});
    Sheet().Select(3, col::Name);
    State().CurrentRow = 3;
  }
};

TEST_F(SynthesiserWindowTest, ConcreteQuotaOffersItsMixesAndMixingQuotas) {
  // Only 269 and 508 are listed: the first fills Combo1 and Combo2, the second Combo3(0). No code
  // is left over for Combo7, which stays hidden.
  Open(kFoundation, "40001,269,508", [](hyd::frmdezntz& w) {
    // The caption takes the name of the current row without the blanks around it.
    EXPECT_EQ(w.Caption(), "定额合成器    [垫层混凝土]");
    EXPECT_EQ(w.Text1.Text(), "40001");
    EXPECT_EQ(w.Text2.Text(), "基础混凝土");
    EXPECT_EQ(w.Text3.Text(), "100");
    EXPECT_EQ(w.Text4.Text(), "m3");
    EXPECT_EQ(w.Text5.Text(), "");
    EXPECT_EQ(w.SSTab1.Tab(), 1);
    EXPECT_TRUE(w.Combo1.Visible());
    EXPECT_EQ(w.Combo1.Text(), "269,  混凝土");
    // The crushed-stone family 730-796 that the resource list names.
    ASSERT_EQ(w.Combo2.ListCount(), 9);
    EXPECT_EQ(w.Combo2.List(0), "730,  C10混凝土 碎石二级配");
    EXPECT_EQ(w.Combo2.List(8), "742,  C25混凝土 碎石三级配");
    EXPECT_TRUE(w.Command1.Visible());
    ASSERT_TRUE(w.Combo3(0).Visible());
    // The entry 10000 comes first and has only a number and a name; the real quotas also carry
    // their amount and unit.
    const std::vector<std::string> mixing{"10000,不计混凝土拌制", "40384,搅拌机拌制混凝土 0.4m3,100,m3",
                                          "40385,搅拌机拌制混凝土 0.8m3,100,m3",
                                          "40390,强制式搅拌机拌制混凝土 1.5m3,100,m3",
                                          "40395,搅拌楼拌制混凝土 2×1.5m3,100,m3", "40401,灰浆搅拌机拌制砂浆,100,m3"};
    EXPECT_EQ(w.Combo3(0).Items(), mixing);
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(w.Combo3(i).Visible()) << i;
    EXPECT_FALSE(w.Combo7.Visible());
    // The quota's own record, one row per pair, unchanged until a tab is clicked.
    const grid::Grid& g = w.VSFlexGrid1;
    // The heading and the seven pairs of the quota's record: 1, 269, 502, 505, 508, 999 and 1101.
    ASSERT_EQ(g.Rows(), 8);
    EXPECT_EQ(g.TextMatrix(0, sc::Name), "规  格  名  称");
    EXPECT_EQ(g.TextMatrix(0, sc::FirstCombination), "组合1");
    EXPECT_EQ(g.ColWidth(sc::Result), 850);
    EXPECT_EQ(At(w, "269", sc::QuotaAmount), "103");
    EXPECT_EQ(At(w, "269", sc::Result), "103");
    EXPECT_EQ(At(w, "269", sc::Price), "");
    EXPECT_EQ(At(w, "1", sc::Name), "人工");
    EXPECT_EQ(At(w, "1", sc::Unit), "工日");
    EXPECT_EQ(At(w, "1", sc::Price), "85");
    // Nothing has been adjusted yet, so the change column is empty and the result equals the
    // quota's amount.
    EXPECT_EQ(At(w, "1", sc::Change), "");
    w.Command3.UserClick();
  });
  EXPECT_TRUE(host.Prompts().empty());
}

TEST_F(SynthesiserWindowTest, WhatEachKindOfQuotaOffers) {
  // A mixing code listed before the placeholder finds no mixing quotas read yet.
  Open(kFoundation, "40001,508,269", [](hyd::frmdezntz& w) {
    // The codes are handled in the order of the line: 508 comes before 269 here, so only the fixed
    // entry is offered.
    EXPECT_EQ(w.Combo3(0).Items(), std::vector<std::string>{"10000,不计混凝土拌制"});
    w.Command3.UserClick();
  });
  // The tunnel quotas keep one of their two detonators.
  Open("20011,平洞石方开挖 风钻钻孔 断面≤5m2 岩石级别Ⅸ～Ⅹ,100,m3", "", [](hyd::frmdezntz& w) {
    // The adjustable line is empty, so the two detonators come from the quota itself.
    EXPECT_EQ(w.Combo7.Items(), (std::vector<std::string>{"84,  电雷管", "85,  非电毫秒雷管"}));
    EXPECT_TRUE(w.Combo7.Visible());
    EXPECT_FALSE(w.Combo1.Visible());
    EXPECT_EQ(w.List1.ListCount(), 0);
    EXPECT_EQ(w.SSTab1.Tab(), 1);
    EXPECT_EQ(At(w, "84", sc::QuotaAmount), "220");
    w.Command3.UserClick();
  });
  // Coefficient items bring the tab 其他信息 to the front and no resource choice.
  Open(kFoundation, "40001,人工×1.2,定额*1.05", [](hyd::frmdezntz& w) {
    EXPECT_EQ(w.SSTab1.Tab(), 3);
    // The items are the fields after the quota number, unchanged and in their order.
    EXPECT_EQ(w.List1.Items(), (std::vector<std::string>{"人工×1.2", "定额*1.05"}));
    for (ui::ComboBox* box : {&w.Combo1, &w.Combo2, &w.Combo7}) EXPECT_FALSE(box->Visible()) << box->Name();
    // The grid was not adjusted by that: nothing is painted.
    EXPECT_EQ(w.VSFlexGrid1.Cell(grid::CellBackColor, 1, 1), 0);
    w.Command3.UserClick();
  });
  // Any other listed resource becomes an alternative; a mortar placeholder offers the mortars.
  Open("30011,浆砌块石 护坡,100,m3", "30011,1,121,274,1056,1153", [](hyd::frmdezntz& w) {
    // Five codes less the mortar 274, which goes to Combo1, leave 1, 121, 1056 and 1153.
    EXPECT_EQ(w.Combo7.ListCount(), 4);
    EXPECT_EQ(w.Combo7.List(1), "121,  块石");
    EXPECT_EQ(w.Combo1.Text(), "274,  砂浆");
    EXPECT_EQ(w.Combo2.List(0), "930,  M5水泥砂浆");
    // The button for the concrete families is not offered for a mortar.
    EXPECT_FALSE(w.Command1.Visible());
    w.Command3.UserClick();
  });
}

TEST_F(SynthesiserWindowTest, BracketedAndFractionalConsumptions) {
  Open("40390,强制式搅拌机拌制混凝土 1.5m3,100,m3", "", [](hyd::frmdezntz& w) {
    // The bracketed amount is shown as it is stored but counts as 0 in the result.
    EXPECT_EQ(At(w, "269", sc::QuotaAmount), "(100)");
    EXPECT_EQ(At(w, "269", sc::Result), "0");
    EXPECT_EQ(At(w, "1030", sc::QuotaAmount), "0.6");
    w.Command3.UserClick();
  });
}

TEST_F(SynthesiserWindowTest, MissingDataFileAndMissingQuota) {
  // The answer has to be waiting before Open, because the message comes up in the course of that
  // call.
  host.AnswerMsgBox(ui::kAnswerOk);
  Open("40999,不存在的定额,100,m3", "", [](hyd::frmdezntz& w) {
    // Without a record the grid stays at ten rows, none of them with a code.
    EXPECT_EQ(w.VSFlexGrid1.Rows(), 10);
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, sc::Code), "");
    w.Command3.UserClick();
  });
  EXPECT_EQ(host.PromptTexts(), std::vector<std::string>{"没有该定额号，请确定有定额后再试试。"});
  // Cleared so that the count of two below covers the second half only.
  host.ClearPrompts();
  // Without the quota data file there are two messages, first for the file and then for the quota
  // that cannot be found, hence two answers.
  std::filesystem::remove(ProgramFolder().File("sjwjb/dhsjz/desjwj.dpp"));
  host.AnswerMsgBox(ui::kAnswerOk);
  host.AnswerMsgBox(ui::kAnswerOk);
  Open(kFoundation, "40001,269,508", [](hyd::frmdezntz& w) {
    EXPECT_EQ(w.VSFlexGrid1.Rows(), 10);
    w.Command3.UserClick();
  });
  ASSERT_EQ(host.Prompts().size(), 2u);
  // The folder in the middle of the text differs from run to run, so only its beginning and its
  // end are compared.
  EXPECT_EQ(host.Prompts()[0].text.find("文件："), 0u);
  EXPECT_NE(host.Prompts()[0].text.find("desjwj.dpp  不存在，请重新安装本软件。"), std::string::npos);
  EXPECT_EQ(host.Prompts()[0].icon, ui::kExclamation);
  EXPECT_EQ(host.Prompts()[0].title, "问题提示");
  EXPECT_EQ(host.Prompts()[1].text, "没有该定额号，请确定有定额后再试试。");
}

TEST_F(SynthesiserWindowTest, FeeClassesUpTo29AndRememberedChoices) {
  hyd::FeeRateSet& fees = Main().Program().ModPubVar.ProjectRecords.FeeRateSet;
  fees.FeeClassNames[29] = "29 自定义类";
  // Class 30 has a name too, yet the list must end at 29.
  fees.FeeClassNames[30] = "30 不提供";
  // Blanks around a remembered choice are dropped before it is looked up.
  Choices().QuotaAdjustChoices[12] = " 733,  C25混凝土 碎石二级配 ";
  // The number 40384 is on offer but under another name. The whole text has to match, so the box
  // stays empty.
  Choices().QuotaAdjustChoices[13] = "40384,不在这里";
  Open(kFoundation, kFoundationAdjustable, [](hyd::frmdezntz& w) {
    EXPECT_EQ(w.Combo8.List(w.Combo8.ListCount() - 1), "29 自定义类");
    EXPECT_EQ(w.Combo8.Text(), "");
    EXPECT_EQ(w.Combo2.Text(), "733,  C25混凝土 碎石二级配");
    EXPECT_EQ(w.Combo3(0).Text(), "");
    w.Command3.UserClick();
  });
}

TEST_F(SynthesiserWindowTest, FamilyMenuRefillsTheReplacementMixes) {
  Open(kFoundation, kFoundationAdjustable, [this](hyd::frmdezntz& w) {
    w.Combo2.SetText("733,  C25混凝土 碎石二级配");
    // The choice is queued before the click, since the click itself brings up the menu.
    host.ChoosePopupItem("menugzshj");
    w.Command1.UserClick();
    // Refilling the list also drops the mix chosen before, which belongs to the other family.
    EXPECT_EQ(w.Combo2.Text(), "");
    ASSERT_EQ(w.Combo2.ListCount(), 10);  // the named mortars 930-942
    EXPECT_EQ(w.Combo2.List(9), "942,  M10水泥石灰砂浆");
    host.ChoosePopupItem("menubsts");
    w.Command1.UserClick();
    EXPECT_EQ(w.Combo2.Items(), (std::vector<std::string>{"706,  C20泵送混凝土 卵石", "707,  C25泵送混凝土 卵石"}));
    w.Command3.UserClick();
  });
  EXPECT_EQ(host.PopupMenus(), (std::vector<std::string>{"menuhnt", "menuhnt"}));
}

// Ticking an item clears the one ticked before it, and ticking the same item again clears it too,
// so at most one coefficient applies.
TEST_F(SynthesiserWindowTest, OneCoefficientItemTickedAtATime) {
  Open(kFoundation, "40001,人工×1.2,机械×1.1", [](hyd::frmdezntz& w) {
    w.List1.UserCheckItem(0);
    w.List1.UserCheckItem(1);
    EXPECT_FALSE(w.List1.Selected(0));
    EXPECT_TRUE(w.List1.Selected(1));
    w.Command3.UserClick();
  });
  Open(kFoundation, "40001,人工×1.2", [](hyd::frmdezntz& w) {
    w.List1.UserCheckItem(0);
    EXPECT_TRUE(w.List1.Selected(0));
    w.List1.UserCheckItem(0);
    EXPECT_FALSE(w.List1.Selected(0));
    w.Command3.UserClick();
  });
}

// Restore clears the quantity, the fee class, the replacement mix, the mixing quota and the
// alternative resource. The concrete placeholder, the quota's own data and the combine box are
// left as they were.
TEST_F(SynthesiserWindowTest, RestoreEmptiesTheChoicesOnly) {
  Open(kFoundation, "40001,269,502,505,508,1101", [](hyd::frmdezntz& w) {
    w.Text5.SetText("12");
    w.Combo8.SetText("2  一类混凝土工程");
    w.Combo2.SetText(ItemOf(w.Combo2, "733"));
    w.Combo3(0).SetText(ItemOf(w.Combo3(0), "40384"));
    w.Combo7.SetText(ItemOf(w.Combo7, "502"));
    w.Check1.SetValue(ui::kChecked);
    w.Command4.UserClick();
    for (const ui::ComboBox* box : {&w.Combo8, &w.Combo2, &w.Combo7}) EXPECT_EQ(box->Text(), "") << box->Name();
    EXPECT_EQ(w.Combo3(0).Text(), "");
    EXPECT_EQ(w.Text5.Text(), "");
    EXPECT_EQ(w.Combo1.Text(), "269,  混凝土");
    EXPECT_EQ(w.Check1.Value(), ui::kChecked);
    EXPECT_EQ(w.Text2.Text(), "基础混凝土");
    w.Command3.UserClick();
  });
}

// Three openings in turn: Esc drops the tick, so the second starts unticked; Cancel stores it, so
// the third starts ticked.
TEST_F(SynthesiserWindowTest, CancelKeepsTheCombineBoxEscDoesNot) {
  Open(kFoundation, kFoundationAdjustable, [](hyd::frmdezntz& w) {
    w.Check1.SetValue(ui::kChecked);
    w.UserKey(ui::kKeyEscape);
    EXPECT_TRUE(w.HasUnloaded());
  });
  EXPECT_EQ(Choices().CombineQuotasChoice, 0);
  Open(kFoundation, kFoundationAdjustable, [](hyd::frmdezntz& w) {
    EXPECT_EQ(w.Check1.Value(), ui::kUnchecked);
    w.Check1.SetValue(ui::kChecked);
    w.Command3.UserClick();
  });
  EXPECT_EQ(Choices().CombineQuotasChoice, 1);
  Open(kFoundation, kFoundationAdjustable, [](hyd::frmdezntz& w) {
    EXPECT_EQ(w.Check1.Value(), ui::kChecked);
    w.Command3.UserClick();
  });
  // Neither way out writes a row below the current row 3 or marks the project as changed.
  EXPECT_EQ(Sheet().TextMatrix(4, col::Name), "");
  EXPECT_EQ(State().ProjectModified, 0);
}

}  // namespace

namespace {

using test::SynthesiserFixture;
namespace col = hyd::worksheet_columns;

// These tests start from the fixture's plain worksheet, without the named row 3 of the window
// tests.
class SynthesiserHandOverTest : public SynthesiserFixture {};

TEST_F(SynthesiserHandOverTest, QuotasTheAdjustableResourcesFileListsGoToTheSynthesiser) {
  hyd::HydBudget& program = Main().Program();
  EXPECT_TRUE(program.Commands.Has("frmdezntz"));
  // An old value in a slot the hand-over does not fill, to show that it is emptied.
  Choices().QuotaAdjustChoices[4] = "旧";
  // The script is registered first because HandOverToSynthesiser shows the window itself and
  // returns only after it has ended.
  host.OnModal<hyd::frmdezntz>("frmdezntz", [this](hyd::frmdezntz& w) {
    EXPECT_EQ(Choices().QuotaAdjustChoices[3], "40001,1,269,502,505,508,1101");
    EXPECT_EQ(w.Text1.Text(), "40001");
    // Beside the window that opened it (none here: the screen's left edge), centred on the
    // main window's height.
    EXPECT_EQ(w.Left(), 0);
    // The limit of 0 keeps the top edge on the screen when the window is taller than the main
    // window.
    EXPECT_EQ(w.Top(), std::max(0.0f, (Main().Height() - w.Height()) / 2));
    EXPECT_EQ(w.Width(), 7125);
    w.Command3.UserClick();
  });
  // The blanks at both ends are removed before the line is stored in slot 1. True tells the caller
  // that the synthesiser has taken the quota.
  EXPECT_TRUE(hyd::HandOverToSynthesiser(program, " 40001,基础混凝土,100,m3 ", nullptr));
  EXPECT_EQ(Choices().QuotaAdjustChoices[1], "40001,基础混凝土,100,m3");
  EXPECT_EQ(Choices().QuotaAdjustChoices[4], "");
  // A detonator quota goes over without a line of its own.
  host.OnModal<hyd::frmdezntz>("frmdezntz", [](hyd::frmdezntz& w) { w.Command3.UserClick(); });
  EXPECT_TRUE(hyd::HandOverToSynthesiser(program, "20011,平洞石方开挖,100,m3", nullptr));
  EXPECT_EQ(Choices().QuotaAdjustChoices[3], "");
  // Other quotas are inserted as usual.
  EXPECT_FALSE(hyd::HandOverToSynthesiser(program, "10001,人工挖一般土方,100,m3", nullptr));
  EXPECT_FALSE(hyd::HandOverToSynthesiser(program, "40500,混凝土泵输送混凝土 30m3/h,100,m3", nullptr));
  // Only the two accepted quotas opened a window; the refused ones returned false without showing
  // anything.
  EXPECT_EQ(host.ModalForms().size(), 2u);
  // With the adjustable-resources file gone the call throws. A false would tell the caller to
  // insert the quota as usual.
  std::filesystem::remove(ProgramFolder().File("sjwjb/dhsjz/yszntz.dpp"));
  EXPECT_THROW(hyd::HandOverToSynthesiser(program, "40001,基础混凝土,100,m3", nullptr), vb::Error);
}

// Enter pressed in the quantity box, not on the button, must still write the row and close the
// window.
TEST_F(SynthesiserHandOverTest, EnterRunsOk) {
  Sheet().Select(1, col::Name);
  Open(kFoundation, kFoundationAdjustable, [](hyd::frmdezntz& w) {
    w.Text5.SetFocus();
    w.UserKey(ui::kKeyReturn);
    EXPECT_TRUE(w.HasUnloaded());
  });
  EXPECT_EQ(Cell(2, col::QuotaNumber), "40001");
}

}  // namespace
