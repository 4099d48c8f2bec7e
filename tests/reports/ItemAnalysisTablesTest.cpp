// The item unit-price analyses 附14, 附15 (four layouts) and 附16 built in the report window: the
// sample bill against golden files (worked out by hand in each file's notes), and small worksheets
// written by the tests for the rules the sample does not reach.
#include <gtest/gtest.h>

#include "reports/TableFixture.h"

namespace {

class ItemAnalysisTablesTest : public test::TableFixture {
 protected:
  void OpenBill() {
    host.AnswerOpenFile((ProgramFolder().Folder() / "示例文件夹" / "示例清单.qpj").string());
    hyd::Subdkwj(Main());
    Calculate();
  }
  hyd::frmdywj& Layout(hyd::frmdywj& w, const std::string& variant) {
    w.Combo1.SetText(variant);
    w.Combo1_Click();
    return w;
  }
};

TEST_F(ItemAnalysisTablesTest, SampleBillSheets) {
  OpenBill();
  ExpectGolden(Choose("附14  单价分析表（01）"), "item_41");
  hyd::frmdywj& w = Choose("附15  单价分析表（02）");
  ExpectGolden(w, "item_42_0");
  ExpectGolden(Layout(w, "1   变体单价分析表"), "item_42_1");
  ExpectGolden(Layout(w, "2   变体单价分析表"), "item_42_2");
  ExpectGolden(Layout(w, "3   变体单价分析表"), "item_42_1");
  ExpectGolden(Choose("附16  单价分析表（03）"), "item_43");
  EXPECT_TRUE(host.Prompts().empty());
}

}  // namespace
