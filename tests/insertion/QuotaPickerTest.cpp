// The quota-number picker opened from the quota property panel's 定额组合 button on the shipped
// libraries: what it lists and preselects for the current row, and the number it hands back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "insertion/frmdehm.h"
#include "quotapanels/QuotaPanelFixture.h"

namespace {

using test::QuotaPanelFixture;
namespace col = hyd::worksheet_columns;
namespace qp = hyd::quotapanels;

class QuotaPickerTest : public QuotaPanelFixture {
 protected:
  // A click on the panel's 定额组合 cell shows the picture button; its click opens the picker.
  void Pick(std::function<void(hyd::frmdehm&)> script) {
    ASSERT_TRUE(Properties().UserClick(qp::kCombinationRow, 1));
    ASSERT_TRUE(Main().Command2.Visible());
    host.OnModal<hyd::frmdehm>("frmdehm", std::move(script));
    Main().Command2.UserClick();
  }
};

TEST_F(QuotaPickerTest, HandsTheChosenNumberToTheQuotaPanel) {
  TypeQuota(3, "10001");
  Pick([&](hyd::frmdehm& w) {
    EXPECT_EQ(w.Caption(), "10001 " + Cell(3, col::Name));
    // The section above 10001 is chosen and listed, and the quota after it offered.
    EXPECT_EQ(w.List1.Text(), "土1,人工挖运土方");
    EXPECT_EQ(w.List2.ListCount(), 8);
    EXPECT_EQ(w.List2.Text(), "10002,人工挖一般土方 Ⅲ类土,100,m3");
    EXPECT_EQ(w.Label1.Caption(), w.List2.Text());
    // Another pick, then 确定.
    w.List2.UserClickItem(4);
    EXPECT_EQ(w.Label1.Caption(), "10005,人工挖柱坑土方 Ⅲ类土 深≤2m,100,m3");
    w.Command1.UserClick();
  });
  EXPECT_EQ(Properties().TextMatrix(qp::kCombinationRow, 1), "10005");
  EXPECT_EQ(Panel().QuotaPickerCaller, 6);
  // The picker writes nothing into the worksheet.
  EXPECT_EQ(Cell(3, col::QuotaCombination), "");
}

TEST_F(QuotaPickerTest, LastQuotaOfItsSectionOffersNothing) {
  TypeQuota(3, "10008");
  Properties().SetTextMatrix(qp::kCombinationRow, 1, "旧值");
  Pick([&](hyd::frmdehm& w) {
    EXPECT_EQ(w.List2.ListIndex(), -1);
    EXPECT_EQ(w.Label1.Caption(), "");
    // Enter is OK: with nothing selected it closes without writing.
    w.UserKey(ui::kKeyReturn);
  });
  EXPECT_EQ(Properties().TextMatrix(qp::kCombinationRow, 1), "旧值");
}

TEST_F(QuotaPickerTest, SupplementaryRowListsTheWholeLibrary) {
  Fill(3, {{col::LibraryTag, "补充"}});
  TypeQuota(3, "90001");
  ASSERT_EQ(Cell(3, col::LibraryTag), "补充");
  Pick([&](hyd::frmdehm& w) {
    EXPECT_EQ(w.List1.ListIndex(), -1);
    EXPECT_EQ(w.List2.ListCount(), 4);  // bcdemc.dpp's four quota lines
    EXPECT_EQ(w.List2.Text(), "90002,植草护坡 满铺草皮,100,m2");
    w.UserKey(ui::kKeyEscape);
  });
  EXPECT_EQ(host.ModalForms(), std::vector<std::string>{"frmdehm"});
}

TEST_F(QuotaPickerTest, AdjustmentDialogGetsTheFirstFreeAuxiliaryQuota) {
  TypeQuota(3, "10001");
  ui::TextBox boxes[3];
  ui::Label labels[3];
  boxes[0].SetText("10003");
  Main().Program().Module<hyd::QuotaPickerTargets>().AdjustmentDialogSlots = [&] {
    return std::array<hyd::insertion::AuxiliaryQuotaSlot, 3>{{{&boxes[0], &labels[0]}, {&boxes[1], &labels[1]},
                                                              {&boxes[2], &labels[2]}}};
  };
  Panel().QuotaPickerCaller = 8;
  host.OnModal<hyd::frmdehm>("frmdehm", [](hyd::frmdehm& w) { w.List2.UserDblClick(); });
  Main().Program().Commands.Run("frmdehm");
  EXPECT_EQ(boxes[0].Text(), "10003");
  EXPECT_EQ(boxes[1].Text(), "10002");
  EXPECT_EQ(labels[1].Caption(), "[100m3]  人工挖一般土方 Ⅲ类土");
  EXPECT_EQ(boxes[2].Text(), "");
}

}  // namespace
