// The resource tables of the report window for the sample estimate 示例概算.qpj with a machine
// row and two concrete rows added and the materials priced as the unit-price window would, opened
// and calculated (F5), each compared cell by cell with its golden file.
//
// How the golden files were checked (written once with HYD_UPDATE_GOLDEN=1, then by hand against
// the added rows and the shipped tables): the rows add 10021 on 500 m3 (per 100 m3: 工日 .8,
// 其他材料费 5, machines 1001 .32, 1011 .16, 1041 2.48), 80 m3 of "1,120,551,103,1041,2.5" and
// 40 m3 of "1,150,553,103": machines 1001 1.6, 1011 0.8, 1041 12.4 + 2 = 14.4 shifts; mixes 551
// 82.4 m3, 553 41.2 m3. F5 prices the mixes from hntpb.dpp at the budget prices (551: .245 × 330 +
// .52 × 82 + .84 × 60 + .15 × .478 = 173.9617 → 173.96; 553: .305 × 365 + .47 × 82 + .85 × 60 +
// .15 × .478 = 200.9367 → 200.94) and the machines in use (1001: 520 + 2.7 × 26 + 72 × 7.1 = 1101.4).
// - sample_A13: every machine with a budget price; jxtb.dpp lines, the components at their limit
//   prices (机上人工 85, 柴油 7.1, 电 .86, 水 .65): 1001 crew 2.7 × 85 = 229.5, power 72 × 7.1 = 511.2;
//   1011 2.4 × 85 = 204, 53 × 7.1 = 376.3; 1041 204, 52 × 7.1 = 369.2; 1080 204, 860 × .86 + 8 × .65 =
//   744.8; 1160 1.2 × 85 = 102, 130 × .86 = 111.8; 1161 no crew, 45 × .86 = 38.7. First-class costs
//   × factor 1; the differences as F5 left them; no road tax.
// - sample_A17: the codes with a budget price in code order; remarks from the limit prices of the
//   shipped list and the test's extra difference of cement (补差:12.5/限价:330元), the machines'
//   differences as 补差; .16 and .478 with their "0", the remarks short (限价:.86元).
// - sample_A18: the two mixes, each component at its budget price (no component has an over-limit
//   difference): .245 × 330 = 80.85, .52 × 82 = 42.64, .84 × 60 = 50.4, .15 × .478 = .0717 → 0.07;
//   .305 × 365 = 111.325 → 111.33, .47 × 82 = 38.54, .85 × 60 = 51.
// - sample_A19: reference prices 365 / 1000 capped at 0.3, sand 325 and stone 306 and admixture 340
//   unpriced (empty), water .478; C15's cement 10 and both mixes' sand 31 and stone 33 are in no
//   group, so C15 shows water only (.15, .15 × .478 → 0.07); C25 cement 11: 305 kg, .305 × 300 = 91.5.
//   Grades "C15" and "C25" from the names, which name no gradation after a colon.
// - sample_A21: 水泥 (10) 82.4 × .245 = 20.188 → 20.19; 425# (11) 41.2 × .305 = 12.566 → 12.57; code
//   31 (the row "钢管", 中砂 in the shipped list) 82.4 × .52 + 41.2 × .47 = 62.212 → 62.21; 柴油 from
//   the shifts 1.6 × 72 + 0.8 × 53 + 14.4 × 52 = 906.4; no sand or stone code of the table in
//   demand, so the headings alone; 24 rows, one sheet.
// - sample_A22 / sample_A22_3: the resource list 91, 10, 1041 (three sheets); the item 土方开挖工程
//   (2010 m3) uses diesel through the shifts, 906.4 kg, 906.4 / 2010 = .45094 → 0.451, and 14.4
//   shifts of 1041, 14.4 / 2010 = .00716 → 0.007; no level-1 item, so no heading; the unit of the
//   resource in the total row.
// - sample_A23: labour 435.965 (the sample) + 500 × .8 × .85 / 100 + 80 × 120 × .85 / 100 + 40 ×
//   150 × .85 / 100 = 571.965 工日 × 85 = 48617.025 → 48617.03; 551 82.4 × 173.96 = 14334.304 →
//   14334.3 (its limit price 173.99 does not lie below the budget price, so the budget price shows);
//   553 41.2 × 200.94 = 8278.728 → 8278.73; 999 185.2 + 25 = 210.2; machines at their shift prices
//   (1.6 × 1101.4 = 1762.24, 0.8 × 758.7 = 606.96, 14.4 × 661.6 = 9527.04, sum 11896.24); 四: fixed
//   costs 1.6 × 520 + 0.8 × 320 + 14.4 × 230 = 4400, crew 1.6 × 2.7 + 0.8 × 2.4 + 14.4 × 2.4 = 40.8 ×
//   26 = 1060.8, diesel 906.4 × 7.1 = 6435.44, sum 11896.24; 五 = 48617.03 + 22823.23 + 11896.24 =
//   83336.5; profit and tax as the calculation's totals; 十二 the totals' construction cost.
// - sample_A24: the saved lines put into the formulas with their leading zeros (0.815, 0.962), the
//   water and air rows by the full formula (flag E20 is 0) with the pumps and the compressor at the
//   shift costs saved with the lines (233.8 + 48.7 = 282.5; 1168.8), and the price of one supply
//   point: water 282.5 / (1 − 8 %) / 150 / .75 + .05 = 2.77947 → 2.779, air 1168.8 / (1 − 10 %) /
//   40 / .8 / 60 + .005 = .681389 → 0.681.
#include <gtest/gtest.h>

#include "reports/ResourceSampleFixture.h"

namespace {

class ResourceReportTablesTest : public test::ResourceSample<test::TableFixture> {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    OpenResourceSample();
  }
};

TEST_F(ResourceReportTablesTest, SampleWithMachinesAndConcrete) {
  const struct {
    const char* title;
    const char* golden;
  } cases[] = {
      {"附13  机械台班单价分析表", "sample_A13"},         {"附17  工料机预算价格表", "sample_A17"},
      {"附18  混凝土砂浆单价分析表", "sample_A18"},       {"附19  砼及砂浆配合比单价分析表", "sample_A19"},
      {"附21  主要材料需求数量及单价", "sample_A21"},     {"附22  主要工料机用量分析表", "sample_A22"},
      {"附23  工料机用量费用汇总表", "sample_A23"},       {"附24  电、水、风价计算表", "sample_A24"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    host.ClearPrompts();
    hyd::frmdywj& w = Choose(c.title);
    EXPECT_TRUE(host.Prompts().empty());
    ExpectGolden(w, c.golden);
  }
  // The machine's own sheet, chosen in the resource box.
  hyd::frmdywj& w = Choose("附22  主要工料机用量分析表");
  w.Combo9.SetText(w.Combo9.List(2));
  EXPECT_TRUE(host.Prompts().empty());
  ExpectGolden(w, "sample_A22_3");
}

}  // namespace
