// Every estimate table of the report window for the sample estimate 示例概算.qpj, opened and
// calculated from the shipped libraries, compared cell by cell with its golden file.
//
// How the golden files were checked: each was written once by the test (HYD_UPDATE_GOLDEN=1),
// then read line by line against the sample's worksheet after F5 and the rules of its table:
// - sample_01 / sample_01_1: the rows listed (full: amount above 0 and no quota number; condensed:
//   RowId 99 or less), each amount in the column of its part (part one in 建安工程费, the summary
//   rows in 合  计), the row totals, whole numbers "####0", zero cells empty, 总 概 算 表 for the
//   stage 概算项目.
// - sample_03: one report row per worksheet row up to the row before RowId 21. The three quota
//   rows priced by hand from desjwj.dpp ("10001,1,18.6,999,8", "10002,1,28.3,999,10",
//   "10003,1,42.5,999,12"): the sample's quantity over its column 18, the 100 m3 a quota covers
//   (1250 / 100, 460 / 100, 300 / 100), gives 12.5, 4.6 and 3 quota units; labour 85 × 0.85 a
//   工日 (10001: 18.6 × 72.25 × 12.5 = 16798.125 → 16798.13), 其他材料费 at 1, 8 a unit (100);
//   the sample stores no fee rates, so measures fee, site fee, indirect fee and 施工技术装备费 are 0
//   (empty), direct cost = direct works cost (16898.125); profit 7 % (1182.86875 → 1182.87), tax
//   3.41 % of direct cost + profit (616.5619 → 616.56); 定额阶段系数 (column 16) what the
//   calculation's stage coefficient 1.05 adds: 0.05 × (16898.125 + 1182.86875 + 616.5619) =
//   934.878 → 934.88. Column 17 is the costing's own total, as the worksheet holds it: 18697.5557 ×
//   1.05 = 19632.433 → 19632.43, the sum of the columns before it; unit price 19632.43 / 1250 →
//   15.71.
//   The item row (level 2, prefix " ") carries the sums of the three; the other level-2 rows
//   (基本预备费, 价差预备费) have no group, so nothing. Quota numbers hidden (the default), "18" in
//   the last column of the quota rows. The hidden column before it tells the page how the rows
//   add up: "2" the item heads a group of level 2; its quota rows carry the whole yuan of 合计
//   their item's 43268.43 (43268) gives them, shared out over 19632.43, 16474.57 and 7161.43:
//   19632 + 16474 + 7161 = 43267 rounded down, the one yuan left to the largest fraction (.57):
//   "=19632", "=16475", "=7161"; every standard row "-0.5" with its whole-yuan figure as 01表
//   prints it (43268 for part one and its totals, 0 for the empty ones).
// - sample_04: fee classes 1 to 14 named as the sample's fee record names them, rows 15 to 29
//   empty, no rates (the sample stores none).
// - sample_05: the one item of part one (土方开挖工程) with its quantity, unit price and
//   quantity × unit price rounded to a whole number.
// - sample_07: the two codes with a budget price after F5, in code order: 1 人工 at the sample's
//   85 and 999 其他材料费 at the sample's 1 (机上人工 and 安装人工 are used by no row or machine of
//   the sample, so the default 26 is not left on them); each remark the limit price of the shipped
//   resource list (85, 1), the sample storing no differences; all in the left half, one sheet.
// - sample_06, sample_08, sample_09: the sample has no rows in parts two to five: the part heads
//   83 and 84 alone in 06, the header row alone in 08 and 09.
// - sample_10: the four part heads 96 to 99 without amounts.
// - sample_13: the sample keeps no material price build-ups, so the two caption rows alone, one
//   sheet.
// - sample_A11: the item row (目1) with the sums of its three quota rows, one blank row, the total
//   row; the component columns empty (no component rates in the sample), the Σ columns the row
//   costing's measures and indirect fees (0 in the sample, so empty).
#include <gtest/gtest.h>

#include "reports/TableFixture.h"

namespace {

class TableGoldenTest : public test::TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    OpenSample();
  }
};

TEST_F(TableGoldenTest, SampleEstimateTables) {
  const struct {
    const char* title;
    const char* golden;
  } cases[] = {
      {"01表  总概（预）算表", "sample_01"},
      {"01-1表  汇总概（估）算表", "sample_01_1"},
      {"03表  建筑安装工程费计算表", "sample_03"},
      {"04表  措施费及间接费综合费率计算表", "sample_04"},
      {"05表  建筑工程概算表", "sample_05"},
      {"06表  设备及安装工程概算表", "sample_06"},
      {"07表  人工、材料、机械单价汇总表", "sample_07"},
      {"08表  临时工程概算表", "sample_08"},
      {"09表  独立费用概算表", "sample_09"},
      {"10表  淹没或场地征用概算表", "sample_10"},
      {"附11  综合费率计算表", "sample_A11"},
      {"13表  材料预算单价计算表", "sample_13"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    host.ClearPrompts();
    hyd::frmdywj& w = Choose(c.title);
    EXPECT_TRUE(host.Prompts().empty()) << c.title;
    ExpectGolden(w, c.golden);
  }
}

// The window opens on table 03, built by its builder.
TEST_F(TableGoldenTest, WindowOpensOnTable03) {
  hyd::frmdywj& w = Open();
  EXPECT_EQ(w.Text7.Text(), "建 筑 安 装 工 程 费 计 算 表");
  ExpectGolden(w, "sample_03");
}

}  // namespace
