// The resource tables on small worksheets and resource tables written by the tests, the figures
// worked out by hand in each case: which resources are listed and how their figures are made
// up, the number forms, the sheets, the table files looked up (and the faults mended: a missing
// supplementary machine table, 附19's empty last sheet, a composition without an end mark, a quota
// row whose totals fail, the section factors left behind).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "reports/ResourceWorksheetFixture.h"

namespace {

namespace col = hyd::worksheet_columns;
using V = std::vector<std::string>;

constexpr int32_t kBlue = 192 << 16;

class ResourcePriceRulesTest : public test::ResourceWorksheetFixture {
 protected:
  hyd::frmdywj& Build(const char* title) {
    host.ClearPrompts();
    return Choose(title);
  }
  std::string Cell(int r, int c) { return Open().VSFlexGrid1.TextMatrix(r, c); }
  int Rows() { return Open().VSFlexGrid1.Rows(); }
  int16_t SheetCount() { return Pub().ProjectRecords.ReportSettings.SheetCount; }
  // A quota row priced by the last calculation (the tables that count priced rows only).
  int AddPriced(const std::string& composition, const std::string& q = "100", const std::string& Q = "100") {
    const int r = AddQuota(composition, q, Q);
    Sheet().SetTextMatrix(r, col::BuildInstallCost, "1");
    return r;
  }
  void Remove(const char* file) { std::filesystem::remove(ProgramFolder().File(file)); }
};

// ---- 附13 -----------------------------------------------------------------------------------------

constexpr const char* kA13 = "附13  机械台班单价分析表";

TEST_F(ResourcePriceRulesTest, MachineAnalysisSplitsEachShiftPrice) {
  // Crew labour at its limit price 85 (budget 26), diesel without a limit at its budget 7.5,
  // electricity at its limit .86 (budget 1.2); first-class costs × 1.1.
  Define(2, "机上人工", "工日", 26, 85);
  Define(91, "柴油", "kg", 7.5);
  Define(500, "电", "kW·h", 1.2, .86);
  Res().FixedCostFactor = 1.1;
  // The project's own composition wins over jxtb.dpp's "1001,520,…": 300 × 1.1 = 330; the
  // second crew pair 2.5 × 85 = 212.5; power 10 × 7.5 + 100 × .86 = 161; the shift price
  // 1000.005 to cents 1000.01; road tax and difference unrounded.
  Define(1001, "挖掘机", "台班", 1000.005);
  Res().MachineComposition[1] = "1001,300,2,1,2,2.5,91,10,500,100";
  Res().MachineRoadTax[1] = 12.345;
  Res().OverLimitDifference[1001] = .5;
  // A first-class cost of .004 × 1.1 rounds to 0: empty.
  Define(1011, "推土机", "台班", 5);
  Res().MachineComposition[11] = "1011,.004";
  Define(1010, "不计价", "台班", 0);  // no budget price: no row
  // A supplementary machine without a name, found in neither table.
  Define(1888, " ", "台班", 50);
  Res().OverLimitDifference[1888] = 3;
  // bcdejx.dpp "2301,760,2,2.7,91,86": 836, 2.7 × 85 = 229.5, 86 × 7.5 = 645.
  Define(2301, "补充机械甲", "台班", 900);

  hyd::frmdywj& w = Build(kA13);
  EXPECT_TRUE(host.Prompts().empty());
  EXPECT_EQ(w.Combo6.Text(), "8");
  EXPECT_EQ(w.Label2.Caption(), "附13  机械台班单价分析表");
  EXPECT_EQ(w.Text7.Text(), "机械台班单价分析表");
  ASSERT_EQ(Rows(), 6);
  EXPECT_EQ(Line(1), (V{"序号", "机械规格名称", "台班单价(元)", "一类费用(元)", "人 工", "动 力", "三类费用(元)", "补差(元)"}));
  EXPECT_EQ(Line(2), (V{"1", "挖掘机", "1000.01", "330", "212.5", "161", "12.345", "0.5"}));
  EXPECT_EQ(Line(3), (V{"2", "推土机", "5", "", "", "", "", ""}));
  EXPECT_EQ(Line(4), (V{"3", "补充机械1888", "50", "", "", "", "", "3"}));
  EXPECT_EQ(w.VSFlexGrid1.Cell(grid::CellForeColor, 4, 1), kBlue);
  EXPECT_EQ(Line(5), (V{"4", "补充机械甲", "900", "836", "229.5", "645", "", ""}));
  EXPECT_EQ(SheetCount(), 1);
}

TEST_F(ResourcePriceRulesTest, MachineAnalysisSheetsOf29Machines) {
  const struct {
    int machines, rows, sheets;
  } cases[] = {{0, 3, 1}, {29, 31, 1}, {30, 32, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.machines);
    for (long k = 1001; k <= 1100; ++k) Res().ResourceBudgetPrice[k] = 0;
    for (int i = 0; i < c.machines; ++i) Define(1001 + i, "机械", "台班", 1);
    hyd::frmdywj& w = Build(kA13);
    EXPECT_EQ(Rows(), c.rows);
    EXPECT_EQ(SheetCount(), c.sheets);
    EXPECT_EQ(w.Label3.Caption(), "共 " + std::to_string(c.sheets) + " 页");
  }
}

TEST_F(ResourcePriceRulesTest, MachineAnalysisWithoutTheMachineTables) {
  Define(2, "机上人工", "工日", 26, 85);
  Define(1001, "挖掘机", "台班", 1101.4);
  Define(2301, "补充机械甲", "台班", 900);
  // No supplementary table: it holds no machine, 1001 is still analysed from jxtb.dpp.
  Remove("sjwjb\\bchde\\bcdejx.dpp");
  Build(kA13);
  EXPECT_TRUE(host.Prompts().empty());
  EXPECT_EQ(Line(2), (V{"1", "挖掘机", "1101.4", "520", "229.5", "", "", ""}));
  EXPECT_EQ(Line(3), (V{"2", "补充机械甲", "900", "", "", "", "", ""}));
  // Without the library's table the first lookup fails; the rows before it stay.
  Remove("sjwjb\\dhsjz\\jxtb.dpp");
  Res().MachineComposition[1] = "1001,520,2,2.7";
  host.AnswerMsgBox(ui::kAnswerOk);
  Build(kA13);
  ASSERT_EQ(host.Prompts().size(), 1u);
  EXPECT_EQ(host.Prompts()[0].text, "附表13发生错误，请点击计算按钮后再预览或打印");
  EXPECT_EQ(host.Prompts()[0].title, "问题提示");
  EXPECT_EQ(Cell(2, 3), "520");
  EXPECT_EQ(Cell(3, 1), "补充机械甲");
}

// ---- 附17 -----------------------------------------------------------------------------------------

constexpr const char* kA17 = "附17  工料机预算价格表";

TEST_F(ResourcePriceRulesTest, BudgetPricesWithTheirRemarks) {
  Define(10, "水泥", "t", 330, 300);
  Res().ExtraPriceDifference[10] = 12.5;
  Define(11, "水泥 42.5", "t", 365, 300);
  Define(12, "零星材料", "kg", .5);
  Res().ExtraPriceDifference[12] = .5;
  Define(20, "未定价", "t", 0);  // in use without a budget price: not listed
  Res().ResourceInUse[20] = 20;
  // A mix's over-limit difference replaces the material remark; without one the material
  // remark stands.
  Define(551, "C15", "m3", 200);
  Res().ExtraPriceDifference[551] = 5;
  Res().OverLimitDifference[551] = 3;
  Define(552, "C20", "m3", 210);
  Res().ExtraPriceDifference[552] = 5;
  Define(1001, "挖掘机", "台班", 1101.4);
  Res().MachineRoadTax[1] = 15.2;
  Res().OverLimitDifference[1001] = 3;
  Define(1002, "推土机", "台班", 900);
  Define(2600, "其他", "项", 7);
  Define(6000, "末项", "项", 1);
  Res().ResourceBudgetPrice[6001] = 1;  // above 6000: never listed

  hyd::frmdywj& w = Build(kA17);
  EXPECT_TRUE(host.Prompts().empty());
  EXPECT_EQ(w.Text7.Text(), "工料机预算价格表");
  const std::vector<V> expected = {
      {"代号", "工料机名称及规格", "单位", "预算价（元）", "备注"},
      {"10", "水泥", "t", "330", "补差:12.5/限价:300元"},
      {"11", "水泥 42.5", "t", "365", "限价:300元"},
      {"12", "零星材料", "kg", "0.5", "补差:.5元"},
      {"551", "C15", "m3", "200", "补差:3元"},
      {"552", "C20", "m3", "210", "补差:5元"},
      {"1001", "挖掘机", "台班", "1101.4", "养税:15.2/补差:3元"},
      {"1002", "推土机", "台班", "900", ""},
      {"2600", "其他", "项", "7", ""},
      {"6000", "末项", "项", "1", ""},
  };
  ASSERT_EQ(Rows(), static_cast<int>(expected.size()));
  for (int r = 0; r < Rows(); ++r) EXPECT_EQ(Line(r), expected[r]) << r;

  // 格式化数据: two decimals, a price that shows 0.00 is emptied.
  w.Check19.SetValue(ui::kChecked);
  Res().ResourceBudgetPrice[12] = .004;
  Res().ResourceBudgetPrice[11] = 12.5;
  Build(kA17);
  EXPECT_EQ(Cell(2, 3), "12.50");
  EXPECT_EQ(Cell(3, 3), "");
}

TEST_F(ResourcePriceRulesTest, BudgetPricesInSheetsOf31) {
  const struct {
    int resources, rows, sheets;
  } cases[] = {{0, 19, 1}, {31, 32, 1}, {32, 33, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.resources);
    for (long k = 1; k <= 40; ++k) Res().ResourceBudgetPrice[k] = 0;
    for (int i = 1; i <= c.resources; ++i) Define(i, "资源", "t", 1);
    Build(kA17);
    EXPECT_EQ(Rows(), c.rows);
    EXPECT_EQ(SheetCount(), c.sheets);
  }
}

// ---- 附18 and 附19 --------------------------------------------------------------------------------

constexpr const char* kA18 = "附18  混凝土砂浆单价分析表";
constexpr const char* kA19 = "附19  砼及砂浆配合比单价分析表";

TEST_F(ResourcePriceRulesTest, MixAnalysisListsTheComponentsOfEachMix) {
  // 550 in use with no stored composition: hntpb.dpp's line "550,C10混凝土 卵石二级配,10,.212,31,
  // .56,33,.82,502,.15,-1" is stored; 31 has an over-limit difference, so its limit price 80
  // prices it; 502 is no code of the library (0, no name).
  Define(550, "C10混凝土", "m3", 180);
  Res().ResourceInUse[550] = 550;
  Res().OverLimitDifference[550] = 2;
  Define(10, "水泥", "t", 330);
  Define(31, "中砂", "m3", 82, 80);
  Res().OverLimitDifference[31] = 1;
  Define(33, "卵石", "m3", 60);
  Res().ResourceName[502] = Res().ResourceUnit[502] = "";
  // Priced but unused: its composition is looked up by the code in use (0) and not found.
  Define(551, "C15混凝土", "m3", 170);
  // A stored composition of another code is not this mix's.
  Define(560, "C20混凝土", "m3", 150);
  Res().MixComposition[560 - 549] = "999,x,10,1,-1";
  // q × p = .5 × 24.69 = 12.345 gives 12.35; 1 × 12.3449 gives 12.34.
  Define(601, "试验砂浆", "m3", 40);
  Res().MixComposition[601 - 549] = "601,试验砂浆,20,.5,21,1,-1";
  Define(20, "外加料甲", "kg", 24.69);
  Define(21, "外加料乙", "kg", 12.3449);

  hyd::frmdywj& w = Build(kA18);
  EXPECT_TRUE(host.Prompts().empty());
  EXPECT_EQ(Res().MixComposition[1], "550,C10混凝土 卵石二级配,10,.212,31,.56,33,.82,502,.15,-1");
  EXPECT_EQ(Res().MixComposition[2], "");
  const std::string title = "C10混凝土  预算价：180元";
  const std::vector<V> expected = {
      {"序号", "材料规格名称", "单位", "用量", "单价", "合计", "备注"},
      {"", title, title, title, title, title, "补差：2元"},
      {"10", "水泥", "t", "0.212", "330", "69.96", ""},
      {"31", "中砂", "m3", "0.56", "80", "44.8", ""},
      {"33", "卵石", "m3", "0.82", "60", "49.2", ""},
      {"0", "", "", "0.15", "", "", ""},
      {"", "试验砂浆  预算价：40元", "试验砂浆  预算价：40元", "试验砂浆  预算价：40元", "试验砂浆  预算价：40元",
       "试验砂浆  预算价：40元", ""},
      {"20", "外加料甲", "kg", "0.5", "24.69", "12.35", ""},
      {"21", "外加料乙", "kg", "1", "12.3449", "12.34", ""},
      {"", "", "", "", "", "", ""},
  };
  ASSERT_EQ(Rows(), static_cast<int>(expected.size()));
  for (int r = 0; r < Rows(); ++r) EXPECT_EQ(Line(r), expected[r]) << r;
  EXPECT_EQ(w.VSFlexGrid1.Cell(grid::CellForeColor, 1, 1), kBlue);
  EXPECT_TRUE(w.VSFlexGrid1.MergeRow(1));
}

TEST_F(ResourcePriceRulesTest, MixAnalysisShowsEightComponentsAndNeedsTheMixTable) {
  Define(600, "九料混凝土", "m3", 300);
  Res().MixComposition[600 - 549] = "600,九料混凝土,10,1,11,1,12,1,13,1,31,1,33,1,40,1,41,1,502,1,-1";
  Build(kA18);
  EXPECT_EQ(Rows(), 1 + 1 + 8 + 1);
  EXPECT_EQ(Cell(9, 3), "1");
  // A mix that must be looked up, without the mix table: the build ends with its message.
  Define(550, "C10混凝土", "m3", 180);
  Res().ResourceInUse[550] = 550;
  Remove("sjwjb\\dhsjz\\hntpb.dpp");
  host.AnswerMsgBox(ui::kAnswerOk);
  Build(kA18);
  ASSERT_EQ(host.Prompts().size(), 1u);
  EXPECT_EQ(host.Prompts()[0].text, "附表18发生错误，请点击计算按钮后再预览或打印");
}

TEST_F(ResourcePriceRulesTest, MixProportionsGradeGradationAndCappedPrices) {
  // Reference prices: cement 350 / 1000 capped at 0.3; sand 75 capped, written "60"; stone 306
  // at 45; water .65; admixture 340 at 2.
  Define(11, "水泥 42.5", "t", 350);
  Define(12, "水泥 32.5", "t", 280);
  Define(325, "中砂", "m3", 75);
  Define(306, "碎石", "m3", 45);
  Define(502, "水", "m3", .65);
  Define(340, "减水剂", "kg", 2);
  Define(999, "其他", "元", 1);
  const struct {
    long code;
    const char* name;
    const char* composition;  // after the code and name
    V quantities, amounts;    // columns 1 to 8 of the two rows
  } mixes[] = {
      // .3 t of cement at 350 capped to 300: 300 kg, 90; sand .5 at 60: 30; water .15 × .65 =
      // .0975 → 0.1; 999 in no group leaves no trace.
      {551, "C20混凝土 卵石:40mm", "11,.3,325,.5,502,.15,999,3",
       {"C20", "二级配", "300", "0.5", "", "0.15", "", "200"}, {"", "", "90", "30", "", "0.1", "", ""}},
      // 280 a tonne: .3 × 280 = 84; stone .8 × 45 = 36; admixture 2.5 × 2 = 5.
      {552, "M7.5砂浆", "12,.3,306,.8,340,2.5", {"M7.5砂浆", "", "300", "", "0.8", "", "2.5", "200"},
       {"", "", "84", "", "36", "", "5", ""}},
      // The last "C" wins and keeps what follows it; ":60" names no gradation; ":20" does.
      {553, "C15 C30二级:20", "", {"C30", "一级配", "", "", "", "", "", "200"}, {"", "", "", "", "", "", "", ""}},
      {554, "砂浆C", "", {"C", "", "", "", "", "", "", "200↵补差:2.5元"}, {"", "", "", "", "", "", "", ""}},
      {555, "C25:60", "", {"C25", "", "", "", "", "", "", "200"}, {"", "", "", "", "", "", "", ""}},
  };
  for (const auto& m : mixes) {
    Define(m.code, m.name, "m3", 200);
    Res().MixComposition[m.code - 549] = std::to_string(m.code) + "," + m.name + "," + m.composition + ",-1";
  }
  Res().OverLimitDifference[554] = 2.5;
  Build(kA19);
  EXPECT_TRUE(host.Prompts().empty());
  EXPECT_EQ(Line(1), (V{"序号", "强度等级", "级配", "0.3", "60", "45", "0.65", "2", "预算价格\r\n(元/m3)"}));
  ASSERT_EQ(Rows(), 2 + 2 * 5);
  int r = 2, serial = 1;
  for (const auto& m : mixes) {
    SCOPED_TRACE(m.name);
    V quantities = Line(r), amounts = Line(r + 1);
    for (std::string& cell : quantities) cell = text::Replace(cell, "\r\n", "↵");
    EXPECT_EQ(quantities[0], std::to_string(serial++));
    EXPECT_EQ(V(quantities.begin() + 1, quantities.end()), m.quantities);
    EXPECT_EQ(V(amounts.begin() + 1, amounts.end()), m.amounts);
    r += 2;
  }
}

TEST_F(ResourcePriceRulesTest, MixProportionsFourteenMixesASheet) {
  // Two rows a mix below the two caption rows: a full last sheet opens no empty one.
  const struct {
    int mixes, sheets;
  } cases[] = {{0, 1}, {13, 1}, {14, 1}, {15, 2}, {28, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mixes);
    for (long k = 550; k < 600; ++k) Res().ResourceBudgetPrice[k] = 0;
    for (int i = 0; i < c.mixes; ++i) {
      const long code = 560 + i;
      Define(code, "C20", "m3", 200);
      Res().MixComposition[code - 549] = std::to_string(code) + ",C20,-1";
    }
    Build(kA19);
    EXPECT_EQ(Rows(), 2 + 2 * c.mixes);
    EXPECT_EQ(SheetCount(), c.sheets);
  }
}

// ---- 附21 -----------------------------------------------------------------------------------------

constexpr const char* kA21 = "附21  主要材料需求数量及单价";

TEST_F(ResourcePriceRulesTest, MainMaterialsWithoutQuotaRows) {
  Define(10, "水泥", "t", 330, 300);
  Res().ExtraPriceDifference[10] = 5;
  hyd::frmdywj& w = Build(kA21);
  EXPECT_TRUE(host.Prompts().empty());
  EXPECT_EQ(w.Combo6.Text(), "10");
  ASSERT_EQ(Rows(), 24);
  EXPECT_EQ(Line(2), (V{"  水泥", "吨", "", "330", "补差:5/限价:300元"}));
  EXPECT_EQ(Line(20), (V{"6、砂", "", "", "", ""}));
  EXPECT_EQ(Line(21), (V{"7、碎石", "", "", "", ""}));
  EXPECT_EQ(Line(23), (V{"9、生石灰", "吨", "", "", ""}));
  EXPECT_EQ(w.Label1.Caption(), "第1页  共1页");
  EXPECT_EQ(w.Label3.Caption(), "共 1 页");
}

TEST_F(ResourcePriceRulesTest, MainMaterialsCountMixesAndMachineShifts) {
  Define(107, "河砂", "m3", 60);
  Define(320, "不列", "m3", 0);
  // 200 m3 of a quota of 100 m3 at .3 t of cement: .6 t.
  AddQuota("10001,10,.3", "200", "100");
  // 10 m3 of mix 550 (hntpb.dpp: 10 .212, 31 .56, 33 .82, 502 .15): 2.12 t more cement.
  AddQuota("10002,550,10");
  // Sand 107 directly: 12.345 → 12.35 in its own row under 6、砂.
  AddQuota("10003,107,12.345");
  // A mortar is not broken down; a mix of nine components counts its first eight (8 t of 525#).
  AddQuota("10004,941,1,560,1");
  Res().MixComposition[941 - 549] = "941,砂浆,10,100,-1";
  Res().MixComposition[560 - 549] = "560,九料,12,1,12,1,12,1,12,1,12,1,12,1,12,1,12,1,12,1,-1";
  // Two shifts of a machine burning 5 kg petrol a shift: 10 kg.
  AddQuota("10005,1001,2");
  Res().MachineComposition[1] = "1001,100,92,5";
  // .004 t of asphalt shows empty.
  AddQuota("10006,96,.004");
  // Ninety-nine pairs and no end mark: counted to the last field the splitter fills.
  std::string endless = "10007";
  for (int i = 0; i < 100; ++i) endless += ",15,1";
  AddQuota(endless);
  Build(kA21);
  EXPECT_TRUE(host.Prompts().empty());
  EXPECT_EQ(Cell(2, 2), "2.72");
  EXPECT_EQ(Cell(4, 2), "8");
  EXPECT_EQ(Cell(7, 2), "99");
  EXPECT_EQ(Cell(12, 2), "");
  EXPECT_EQ(Cell(18, 2), "10");
  EXPECT_EQ(Line(21), (V{"  河砂", "立方米", "12.35", "60", ""}));
  EXPECT_EQ(Cell(22, 0), "7、碎石");
  EXPECT_EQ(Rows(), 25);
}

TEST_F(ResourcePriceRulesTest, MainMaterialsEveryStoneAndSandRow) {
  // All four sand and fifteen stone codes in demand: 24 + 19 = 43 rows, two sheets.
  std::string composition = "10001";
  for (long c : {107L, 325L, 326L, 327L}) composition += "," + std::to_string(c) + ",1";
  for (long c = 305; c <= 319; ++c) composition += "," + std::to_string(c) + ",.5";
  AddQuota(composition);
  hyd::frmdywj& w = Build(kA21);
  EXPECT_EQ(Rows(), 43);
  EXPECT_EQ(Cell(26, 2), "0.5");
  EXPECT_EQ(SheetCount(), 2);
  EXPECT_EQ(w.Label1.Caption(), "第1页  共2页");
}

// ---- 附22 -----------------------------------------------------------------------------------------

constexpr const char* kA22 = "附22  主要工料机用量分析表";

TEST_F(ResourcePriceRulesTest, UsageSheetsOfTheMainResources) {
  Define(102, "钢筋", "t", 3000);
  Define(215, "炸药", "kg", 12);
  Define(330, "不列", "kg", 1);
  Define(1001, "挖掘机", "台班", 1000);
  Res().MainMaterialCodes = "102,215,0,330";
  Res().MainMachineCodes = "1001";
  hyd::frmdywj& w = Build(kA22);
  ASSERT_EQ(w.Combo9.ListCount(), 3);
  EXPECT_EQ(w.Combo9.List(0), "102、  钢筋");
  EXPECT_EQ(w.Combo9.List(2), "1001、  挖掘机");
  EXPECT_EQ(w.Combo9.Text(), "102、  钢筋");
  EXPECT_EQ(SheetCount(), 3);
  EXPECT_EQ(w.Label1.Caption(), "第 1页  共 3页");
  // Without main resources: one sheet of no item, the total row at 19.
  Res().MainMaterialCodes = "";
  Res().MainMachineCodes = "";
  Build(kA22);
  EXPECT_EQ(w.Combo9.ListCount(), 0);
  EXPECT_EQ(SheetCount(), 1);
  ASSERT_EQ(Rows(), 20);
  EXPECT_EQ(Cell(19, 1), "合计用量");
}

TEST_F(ResourcePriceRulesTest, UsageBreaksDownMixesAndShiftsOnlyForTheirComponents) {
  Define(2, "机上人工", "工日", 26);
  Define(10, "水泥", "t", 330);
  Define(91, "柴油", "kg", 7);
  Define(325, "中砂", "m3", 80);
  Define(1001, "挖掘机", "台班", 1000);
  Res().MixComposition[552 - 549] = "552,C20,325,.5,10,.3,-1";
  Res().MachineComposition[1] = "1001,500,2,2,91,5";
  Res().MainMaterialCodes = "325,10,91,2";
  AddItem("1", "一、主体工程");
  // The item's section factors: labour × 1.1, machines × 1.05.
  AddItem("2", "土方", "3322,1.1,0,1.05");
  // 20 m3 of 552 on a quota row of 200 (per 100: 10); 2 machine shifts; 10 工日 of crew.
  AddPriced("10001,552,10,1001,1,2,5", "200", "100");
  AddQuota("10002,552,100");  // not priced: adds nothing
  AddItem("1", "二、无用项");
  AddItem("2", "空项");
  AddPriced("10003,999,1");
  const struct {
    int entry;
    const char* usage;   // column 5 of the item row
    const char* perUnit;  // column 4: per unit of the item's quantity 0 (empty)
  } cases[] = {
      // Sand in the mix: 20 × .5 = 10.
      {0, "10", ""},
      // Cement (10) is no ingredient of the set: the mix is not broken down, nothing used.
      {1, "", ""},
      // Diesel through the shifts: 2 × 1.05 shifts × 5 kg = 10.5.
      {2, "10.5", ""},
      // Crew: 10 × 1.1 = 11 directly, and 2.1 × 2 through the shifts: 15.2.
      {3, "15.2", ""},
  };
  const hyd::PriceAdjustment& f = Pub().ProjectRecords.PriceAdjustment;
  const double labour = f.LabourFactor, machine = f.MachineFactor;
  hyd::frmdywj& w = Build(kA22);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    w.Combo9.SetText(w.Combo9.List(c.entry));
    EXPECT_TRUE(host.Prompts().empty());
    if (*c.usage == 0) {
      // Both headings went with nothing under them.
      ASSERT_EQ(Rows(), 2);
      EXPECT_EQ(Line(1)[1], "合计用量");
      continue;
    }
    ASSERT_EQ(Rows(), 4);
    EXPECT_EQ(Line(1), (V{"", "一、主体工程", "", "", "", "", ""}));
    EXPECT_EQ(Line(2), (V{"", "土方", "", "", c.perUnit, c.usage, ""}));
    EXPECT_EQ(Line(3)[5], c.usage);
    EXPECT_EQ(w.Report().CurrentSheetNo, c.entry + 1);
    // The walk's section factors are not left behind for the next calculation.
    EXPECT_EQ(f.LabourFactor, labour);
    EXPECT_EQ(f.MachineFactor, machine);
  }
}

// ---- 附23 -----------------------------------------------------------------------------------------

constexpr const char* kA23 = "附23  工料机用量费用汇总表";

TEST_F(ResourcePriceRulesTest, ResourceSummaryOfAProjectWithoutPricedRows) {
  Build(kA23);
  EXPECT_TRUE(host.Prompts().empty());
  ASSERT_EQ(Rows(), 28);
  EXPECT_EQ(Line(1), (V{"一", "人工", "元", "", "", "", ""}));
  EXPECT_EQ(Line(2), (V{"", "", "", "", "", "", ""}));
  EXPECT_EQ(Line(18), (V{"四", "其他", "元", "", "", "", ""}));
  EXPECT_EQ(Line(19), (V{"1", "不变费用及养路税费", "元", "", "1", "", ""}));
  EXPECT_EQ(Line(20)[1], "直接费合计(工料机合计)");
  EXPECT_EQ(Line(27)[1], "建筑安装工程费");
  EXPECT_EQ(SheetCount(), 1);
}

TEST_F(ResourcePriceRulesTest, ResourceSummaryPricesAndDecimals) {
  Define(2, "机上人工", "工日", 26);
  Define(10, "水泥", "t", 12, 10);
  Define(31, "中砂", "m3", 82);
  Define(1001, "挖掘机", "台班", 1000);
  Res().MachineComposition[1] = "1001,500,2,2";
  AddItem("2", "土方", "3322,1.1,0,1.05");
  // Per 100: labour code 2 10 → 11 (× 1.1); cement 1.23456 t (× 1), 3 decimals; sand 1.23456
  // m3, 2; machine 2 shifts → 2.1 (× 1.05).
  AddPriced("10001,2,10,10,1.23456,31,1.23456,1001,2");
  AddItem("2", "石方");  // the next item resets the factors
  AddPriced("10002,2,1");
  Build(kA23);
  EXPECT_TRUE(host.Prompts().empty());
  EXPECT_EQ(Line(1), (V{"一", "人工", "元", "", "", "312", ""}));
  EXPECT_EQ(Line(2), (V{"2", "机上人工", "工日", "12", "26", "312", ""}));
  // Cement at its limit price 10 below its budget price 12: 1.23456 × 10 = 12.3456 → 12.35.
  EXPECT_EQ(Line(3), (V{"二", "材料", "元", "", "", "113.58", ""}));
  EXPECT_EQ(Line(4), (V{"10", "水泥", "t", "1.235", "10", "12.35", "限价:10元"}));
  EXPECT_EQ(Line(5), (V{"31", "中砂", "m3", "1.23", "82", "101.23", ""}));
  EXPECT_EQ(Line(6), (V{"三", "机械", "元", "", "", "2100", ""}));
  EXPECT_EQ(Line(7), (V{"1001", "挖掘机", "台班", "2.1", "1000", "2100", ""}));
  // 四: 2.1 shifts × 500 fixed + 2.1 × 2 工日 × 26 = 1050 + 109.2.
  EXPECT_EQ(Line(8), (V{"四", "其他", "元", "", "", "1159.2", ""}));
  EXPECT_EQ(Line(9), (V{"1", "不变费用及养路税费", "元", "1050", "1", "1050", ""}));
  EXPECT_EQ(Line(10), (V{"2", "机上人工", "工日", "4.2", "26", "109.2", ""}));
  EXPECT_EQ(Line(11)[0], "五");
}

TEST_F(ResourcePriceRulesTest, ResourceSummaryStopsAtARowWhoseTotalsFail) {
  Define(1, "人工", "工日", 85);
  AddItem("2", "土方");
  AddPriced("10001,1,10");
  Open();  // before the row that no costing can read
  AddPriced("10002,1,5,40000,1");  // a code beyond a 16-bit number
  host.AnswerMsgBox(ui::kAnswerOk);
  host.AnswerMsgBox(ui::kAnswerOk);
  Build(kA23);
  ASSERT_EQ(host.Prompts().size(), 2u);
  EXPECT_EQ(host.Prompts()[0].text, "在对分项工料机数量统计时出错，请再试试。");
  EXPECT_EQ(host.Prompts()[1].text, "附表23发生错误，请点击计算按钮后再预览或打印");
  EXPECT_EQ(host.Prompts()[1].title, "问题提示");
}

// ---- 附24 -----------------------------------------------------------------------------------------

constexpr const char* kA24 = "附24  电、水、风价计算表";

TEST_F(ResourcePriceRulesTest, UtilityPricesWithoutSavedInputs) {
  hyd::frmdywj& w = Build(kA24);
  EXPECT_TRUE(host.Prompts().empty());
  ASSERT_EQ(Rows(), 20);
  EXPECT_EQ(Line(1), (V{"一", "电价", "", "", ""}));
  EXPECT_EQ(Line(10), (V{"三", "风价", "", "", ""}));
  EXPECT_EQ(Line(3), (V{"", "", "", "", ""}));
  // The explanation rows stay marked for merging, filled or not.
  for (int r : {3, 5, 8, 11}) EXPECT_TRUE(w.VSFlexGrid1.MergeRow(r)) << r;
  EXPECT_FALSE(w.VSFlexGrid1.MergeRow(4));
  EXPECT_FALSE(w.Text8.Visible());
  EXPECT_EQ(w.Label1.Caption(), "第 1页  共 1页");
}

// The saved lines of the calculator, worked by hand:
// - electricity: grid .815 / (1 − 5 %) / (1 − 8 %) + .03 = .96249 → .962; generator (1350.6 +
//   120.4) / 200 / 8 / .8 / .85 / (1 − 5 %) / (1 − 8 %) + .03 = 1.5769, plus the cooling water .05
//   = 1.627; the price .962 × 90 % + 1.627 × 10 % = 1.0285 → 1.029. The generator and its pump are
//   listed at the shift costs the calculator used (1350.6, 120.4), not at their budget prices.
// - simplified water at E = .752: (.752 × .7 + .04) × 1.15 + .02 = .67136 → .671; air (.752 × .13 +
//   .02) × 1.15 + .002 = .137424 → .137.
// - full water: pumps 264.62 + 71.38 = 336; one point 336 / (1 − 20 %) / 50 / 4.2 + .02 = 2.02; the
//   typed point 2.02 at 100 % gives 2.02.
// - full air: compressor 576, no pump; 576 / (1 − 20 %) / 10 / 4.8 / 60 + .01 = .26.
TEST_F(ResourcePriceRulesTest, UtilityPricesBySimplifiedAndFullFormulas) {
  Define(500, "电", "kW·h", .752);
  Define(1001, "柴油发电机 200kW", "台班", 0);
  Define(1160, "离心水泵", "台班", 233.8);
  Define(1161, "潜水泵", "台班", 48.7);
  Define(1713, "空气压缩机 9m3/min", "台班", 0);
  const std::string electricity = ".962,.815,5,8,.03,1.627,1350.6,120.4,200,8,.8,.85,5,8,.03,.05,1.029,90,10,";
  Res().UtilityPriceInputs[1] = electricity + "1";
  Res().UtilityPriceInputs[2] = "1001,1160";
  Res().UtilityPriceInputs[4] = "0,0,0,0,0,0,0,0,4.2,12.5,.02,0,.671,0,0,0,.671,100,0,0,0";
  Res().UtilityPriceInputs[5] = "";
  Res().UtilityPriceInputs[7] = "0,0,0,0,0,0,0,0,4.8,12.5,.0015,0,.137,0,0,0,.137,100,0,0,0";
  Build(kA24);
  EXPECT_TRUE(host.Prompts().empty());
  EXPECT_EQ(Line(1), (V{"一", "电价", "0.962×90%+1.627×10%＝", "1.029", ""}));
  EXPECT_EQ(Cell(2, 2), "0.815/（1－5%）/（1－8%）+0.03＝");
  EXPECT_EQ(Cell(4, 2), "（1350.6+120.4）/200/8/0.8/0.85/（1－5%）/（1－8%）+0.03＝");
  EXPECT_EQ(Cell(5, 1).substr(Cell(5, 1).rfind("%")), "%、柴油发电机 200kW(1350.6元/台班) 、离心水泵(120.4元/台班) ");
  // The flag of the electricity line: both water and air by the simplified formula at the
  // electricity price of now; no point price.
  EXPECT_EQ(Line(7), (V{"二", "水价", "（0.752×0.7+0.04）×1.15+0.02＝", "0.671", ""}));
  EXPECT_EQ(Cell(8, 1), "说明：水价计算采用简化法");
  EXPECT_EQ(Line(9), (V{"", "", "", "", ""}));
  EXPECT_EQ(Line(10), (V{"三", "风价", "（0.752×0.13+0.02）×1.15+0.002 = ", "0.137", ""}));
  EXPECT_EQ(Cell(11, 2), "说明：风价计算采用简化法");
  EXPECT_TRUE(Open().VSFlexGrid1.MergeRow(11));

  // The full formulas: each machine at its cost in the saved line, then the price of one supply
  // point, so that the printed figures give the printed price.
  Res().UtilityPriceInputs[1] = electricity + "0";
  Res().UtilityPriceInputs[4] = "336,264.62,71.38,0,0,0,0,50,4.2,20,.02,2.02,2.02,0,0,0,2.02,100,0,0,0";
  Res().UtilityPriceInputs[5] = "1160,1161";
  Res().UtilityPriceInputs[7] = "576,576,0,0,0,0,0,10,4.8,20,.01,.26,.26,0,0,0,.26,100,0,0,0";
  Res().UtilityPriceInputs[8] = "1713,0,0,0,0";
  Build(kA24);
  EXPECT_EQ(Line(7), (V{"二", "水价", "2.02×100%+0×0%+0×0%+0×0%＝", "2.02", ""}));
  EXPECT_EQ(Cell(8, 1),
            "说明：各单机台班出水量之和＝50m3/时、能量利用系数K＝4.2、管路水量损失＝20%、管路维护摊销费及其他费用＝0.02元/m3\r\n"
            "离心水泵(264.62元/台班) 潜水泵(71.38元/台班) ");
  EXPECT_EQ(Line(9), (V{"", "某取水点施工用水价格", "336/（1－20%）/50/4.2+0.02＝", "2.02", ""}));
  EXPECT_EQ(Line(10), (V{"三", "风价", "0.26×100%+0×0%+0×0%+0×0%＝", "0.26", ""}));
  EXPECT_EQ(Cell(11, 1),
            "说明：各单机台班出风量之和＝10立方米/分、能量利用系数K＝4.8、管路风量损耗＝20%、管路维护摊销费＝0.01元/m3\r\n"
            "空气压缩机 9m3/min(576元/台班) ");
  EXPECT_EQ(Line(12), (V{"", "某供风点施工用风价格", "（576+0）/（1－20%）/10/4.8/60+0.01＝", "0.26", ""}));
}

}  // namespace
