// The user's own library kept in the editor and used by the project: a material, a machine with
// its shift costs and a quota with its composition and note are stored, the quota is typed into
// the worksheet, found in the library browser and priced by F5; deleted, it is gone everywhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "insertion/frmgcxm.h"
#include "pricing/SupplementaryEditorFixture.h"
#include "shared/WorksheetColumns.h"
#include "support/NewProject.h"

namespace {

namespace col = hyd::worksheet_columns;
using Lines = std::vector<std::string>;

class SupplementaryLibraryUseTest : public test::SupplementaryEditorFixture {
 protected:
  void SetUp() override {
    SupplementaryEditorFixture::SetUp();
    test::NewProjectRows(Pub(), Sheet(), ProgramFolder().Path(), 1);
    test::SetClassOneRates(Pub());
    // The budget prices of labour, machine crews and diesel as the unit-price window would set them.
    Tables().ResourceBudgetPrice[1] = 85;
    Tables().ResourceBudgetPrice[2] = 85;
    Tables().ResourceBudgetPrice[91] = 7.1;
  }

  grid::Grid& Sheet() { return Main().VSFlexGrid1; }

  using SupplementaryEditorFixture::RowOf;
  int RowOf(int id) {
    for (int r = 1; r < Sheet().Rows(); ++r)
      if (Sheet().TextMatrix(r, col::RowId) == std::to_string(id)) return r;
    ADD_FAILURE() << "no row " << id;
    return 1;
  }
  void Insert(int below, int id, const std::vector<std::pair<int, std::string>>& cells) {
    const int r = RowOf(below) + 1;
    Sheet().AddItem("", r);
    Sheet().SetTextMatrix(r, col::RowId, std::to_string(id));
    for (const auto& [c, t] : cells) Sheet().SetTextMatrix(r, c, t);
  }
  // The quota number typed into the row as the user types it.
  void TypeNumber(int id, const std::string& number) {
    const int r = RowOf(id);
    ASSERT_TRUE(Sheet().UserClick(r, col::QuotaNumber));
    ASSERT_TRUE(Sheet().UserKeyDown(ui::kKeyF2));
    ASSERT_TRUE(Sheet().UserChangeEditText(number));
    ASSERT_TRUE(Sheet().UserCommit());
  }

  // The three entries of the user's library: 405 土工格栅 (m2, limit 6), the machine 2302 (fixed
  // cost 310, labour 2, diesel 40 per shift, limit 800) and the quota 99002 per 100 m2 of labour
  // 3.5, 土工格栅 105 and the machine 0.2, with its note.
  void StoreTheLibrary() {
    WithEditor([&](hyd::frmbcde& w) {
      StoreMaterial(w, "土工格栅", "405", "m2", "6");
      w.SSTab1.UserSelectTab(1);
      w.Text4.SetText("土工格栅铺设机");
      w.Text5.SetText("2302");
      w.Combo2.SetText("台班");
      w.Text6.SetText("800");
      Type(w.VSFlexGrid5, 1, 3, "310");
      Type(w.VSFlexGrid5, 2, 3, "2");
      Type(w.VSFlexGrid5, 4, 3, "40");
      w.Command1.UserClick();
      EnterQuota(w, "土工格栅铺设", "99002", "100,m2");
      w.Command5.UserClick();  // the resource name list, to pick 405 and 2302 from
      for (const char* code : {"1", "405", "2302"}) w.VSFlexGrid10.UserDoubleClick(RowOf(w.VSFlexGrid10, code), 0);
      Type(w.VSFlexGrid7, 1, 3, "3.5");
      Type(w.VSFlexGrid7, 2, 3, "105");
      Type(w.VSFlexGrid7, 3, 3, "0.2");
      w.Command1.UserClick();
      w.Command5.UserClick();
      w.VSFlexGrid6.UserClick(RowOf(w.VSFlexGrid6, "99002"), 0);
      w.Command9.UserClick();
      w.Text10.SetText("工作内容：铺设、搭接、固定。");
      host.AnswerMsgBox("补充定额 99002 的说明已保存。", ui::kAnswerOk);
      w.Command10.UserClick();
    });
    ASSERT_EQ(host.PromptTexts(), Lines{"补充定额 99002 的说明已保存。"});
    host.ClearPrompts();
    // As the unit-price window would price the new material.
    Tables().ResourceBudgetPrice[405] = 6;
  }
};

TEST_F(SupplementaryLibraryUseTest, StoredEntriesArePricedInTheProject) {
  StoreTheLibrary();
  // The consumptions as they stand in the composition; the codes in ascending order.
  EXPECT_EQ(ReadFile("sjwjb\\bchde\\bcdesj.dpp").back(), "99002,1,3.5,405,105,2302,0.2,-1");
  EXPECT_EQ(ReadFile("sjwjb\\bchde\\bcdejx.dpp").back(), "2302,310,2,2,91,40");

  Insert(82, 100, {{col::Level, "1"}, {col::ItemNumber, "一"}, {col::Name, "护坡工程"}});
  Insert(100, 101, {{col::Quantity, "500"}, {col::FeeClass, "1"}});
  TypeNumber(101, "99002");
  const int r = RowOf(101);
  EXPECT_EQ(Sheet().TextMatrix(r, col::LibraryTag), "补充");
  EXPECT_NE(Sheet().TextMatrix(r, col::Name).find("土工格栅铺设"), std::string::npos);
  EXPECT_EQ(Sheet().TextMatrix(r, col::QuotaQuantity), "100");
  EXPECT_EQ(Sheet().TextMatrix(r, col::Unit), "m2");

  // The library browser lists the quota with its note.
  host.OnModal<hyd::frmgcxm>("frmgcxm", [&](hyd::frmgcxm& w) {
    for (int i = 0; i < w.Combo1.ListCount(); ++i)
      if (w.Combo1.List(i) == "补充定额") w.Combo1.UserSelect(i);
    int entry = -1;
    for (int i = 0; i < w.List2.ListCount(); ++i)
      if (w.List2.List(i) == "99002,土工格栅铺设,100,m2") entry = i;
    ASSERT_GE(entry, 0);
    w.List2.UserClickItem(entry);
    EXPECT_EQ(w.Text2.Text(), "工作内容为：\r\n  铺设、搭接、固定。");
    w.Command3.UserClick();
  });
  Main().dell_Click();

  // F5, by hand, 500 m2 = 5 × 100 m2, fee class 1:
  //   machine 2302: 310 + 2 × 85 + 40 × 7.1 = 764 per shift.
  //   labour 3.5 × 0.85 × 85 = 252.875 per 100 m2 → × 5 = 1264.375; material 105 × 6 × 5 = 3150;
  //   machine 0.2 × 764 × 5 = 764. B = 5178.375.
  //   measures 2 % 103.5675, site 1 % 51.78375, direct 5333.72625, indirect 8 % 426.6981,
  //   profit 7 % of 5760.42435 = 403.2297045, tax 3.41 % of 6163.6540545 = 210.180603258,
  //   total 6373.834657758 → 6373.83; unit price 6373.83 / 500 = 12.74766 → 12.75.
  ASSERT_TRUE(Program().Commands.Run("Gcxmjs"));
  EXPECT_EQ(host.PromptTexts(), Lines{});
  EXPECT_EQ(Sheet().TextMatrix(RowOf(101), col::BuildInstallCost), "6373.83");
  EXPECT_EQ(Sheet().TextMatrix(RowOf(101), col::UnitPrice), "12.75");
  EXPECT_EQ(Tables().ResourceInUse[2302], 2302);
}

TEST_F(SupplementaryLibraryUseTest, DeletedEntriesAreGoneEverywhere) {
  StoreTheLibrary();
  WithEditor([&](hyd::frmbcde& w) {
    w.SSTab1.UserSelectTab(2);
    w.VSFlexGrid6.UserClick(RowOf(w.VSFlexGrid6, "99002"), 0);
    host.AnswerMsgBox(ui::kAnswerYes);
    w.Command4.UserClick();
    w.SSTab1.UserSelectTab(0);
    w.VSFlexGrid2.UserClick(RowOf(w.VSFlexGrid2, "405"), 0);
    host.AnswerMsgBox(ui::kAnswerYes);
    w.Command4.UserClick();
  });
  // The worksheet no longer finds the quota: the old number comes back.
  Insert(82, 101, {{col::Quantity, "500"}, {col::FeeClass, "1"}, {col::LibraryTag, "补充"}});
  host.AnswerMsgBox("请检查需替换的定额号码，定额库中无法找到该定额号\r\n\r\n现在更改为替换前的定额号。", ui::kAnswerOk);
  TypeNumber(101, "99002");
  EXPECT_EQ(Sheet().TextMatrix(RowOf(101), col::QuotaNumber), "");
  // Nor does the editor, the browser's library or the next project.
  WithEditor([&](hyd::frmbcde& w) {
    EXPECT_EQ(RowOf(w.VSFlexGrid6, "99002"), -1);
    EXPECT_EQ(RowOf(w.VSFlexGrid2, "405"), -1);
  });
  for (const std::string& line : ReadFile("sjwjb\\bchde\\bcdemc.dpp")) EXPECT_FALSE(line.starts_with("99002"));
  test::NewProjectRows(Pub(), Sheet(), ProgramFolder().Path(), 1);
  EXPECT_EQ(Tables().ResourceCodes[405], 0);
  EXPECT_EQ(Tables().ResourceCodes[2302], 2302);  // the machine was kept
}

}  // namespace
