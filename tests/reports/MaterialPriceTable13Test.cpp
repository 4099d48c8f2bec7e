// Table 13 on build-ups stored as the material price calculator stores them: each of the
// calculator's 21 cells followed by "┊".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/TableFixture.h"

namespace {

constexpr const char* kTitle = "13表  材料预算单价计算表";

std::string BuildUp(const std::vector<std::string>& cells) {
  std::string s;
  for (const std::string& c : cells) s += c + "┊";
  return s;
}

class MaterialPriceTable13Test : public test::TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    OpenSample();
  }
  vb::Array<std::string>& BuildUps() { return Pub().ResourceTables.MaterialPriceBuildUp; }
};

// Two materials of the calculator, entered there cement first, then sand; a third build-up has a
// blank name. Figures as the calculator worked them out:
// - 12 水泥: freight (0.45 × 12 + 2.5 × 1 + 0) × 1.05 = 8.295, stored 8.3; source + freight
//   320 + 8.3 = 328.3; loss 1 % of it 3.283 → 3.28; storage 2.2 % of 328.3 + 3.28 = 7.29476 → 7.29;
//   budget price 328.3 + 3.28 + 7.29 = 338.87.
// - 5 中砂: freight (0.5 × 10 + 3 × 2 + 1) × 1 = 12; 60 + 12 = 72; loss 0.03 % → 0.0216 → .02;
//   storage rate 0, so 0; packaging returned 1.5: 72 + .02 − 1.5 = 70.52.
// The table lists sand (code 5) before cement (code 12), each with the calculator's own serial;
// the loss rate .03 and amount .02 get their "0" before the point, the zero rate and amount of
// sand are emptied, the packaging value is not shown, the empty other-costs field of cement is
// the 0 of its formula.
TEST_F(MaterialPriceTable13Test, MaterialsInCodeOrderWithTheirFreightFormula) {
  BuildUps()[12] = BuildUp({"1", "水泥 P.O42.5", "12", "t", "320", "某水泥厂", "汽车 30km", "1.05", ".45", "12", "2.5",
                            "1", "", "8.3", "328.3", "1", "3.28", "2.2", "7.29", "0", "338.87"});
  BuildUps()[5] = BuildUp({"2", "中砂", "5", "m3", "60", "砂场", "汽车 10km", "1", ".5", "10", "3", "2", "1", "12", "72",
                           ".03", ".02", "0", "0", "1.5", "70.52"});
  BuildUps()[20] = BuildUp({"3", " ", "20", "kg", "5", "", "", "1", "1", "1", "1", "1", "1", "2", "7", "1", ".07", "1",
                            ".07", "0", "7.14"});
  hyd::frmdywj& w = Choose(kTitle);
  EXPECT_TRUE(host.Prompts().empty());
  ExpectGolden(w, "table13_two_materials");
  const grid::Grid& g = w.VSFlexGrid1;
  EXPECT_EQ(g.FixedRows(), 2);
  EXPECT_EQ(g.FixedCols(), 1);
}

// 27 materials fill one sheet of 27 lines, 28 need a second; none leaves the caption rows and
// one sheet.
TEST_F(MaterialPriceTable13Test, SheetsOfTwentySevenMaterials) {
  const struct {
    int materials;
    int rows;
    const char* count;
  } cases[] = {{0, 2, "共 1 页"}, {27, 29, "共 1 页"}, {28, 30, "共 2 页"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.materials);
    for (int code = 1; code <= 1000; ++code) BuildUps()[code].clear();
    for (int code = 1; code <= c.materials; ++code)
      BuildUps()[code * 10] = BuildUp({std::to_string(code), "材料" + std::to_string(code), std::to_string(code * 10),
                                       "t", "10", "", "", "1", "", "", "", "", "", "", "10", "", "", "", "", "", "10"});
    hyd::frmdywj& w = Choose(kTitle);
    EXPECT_EQ(w.VSFlexGrid1.Rows(), c.rows);
    EXPECT_EQ(w.Label3.Caption(), c.count);
    if (c.materials > 0) {
      EXPECT_EQ(w.VSFlexGrid1.TextMatrix(2, 8), "(0×0+0×0+0)×1");
    }
  }
}

}  // namespace
