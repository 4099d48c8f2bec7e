// The recomputation of the composition pane from the quota's properties: each rule's worked
// examples, one table row a case.
#include "QuotaPanelFixture.h"
#include "platform/text/TextFile.h"

namespace test {
namespace {

struct Expect {
  long code;
  const char* result;
};

struct RuleCase {
  const char* name;
  std::vector<Line3> lines;
  std::vector<std::pair<int, const char*>> properties;
  std::vector<Expect> expected;
};

class CompositionRules : public QuotaPanelFixture, public ::testing::WithParamInterface<RuleCase> {
 protected:
  void SetUp() override {
    QuotaPanelFixture::SetUp();
    TypeQuota(3, "10001");
  }
};

TEST_P(CompositionRules, Results) {
  const RuleCase& c = GetParam();
  SetLines(c.lines);
  for (const auto& [row, value] : c.properties) SetProperty(row, value);
  Main().Subbg5sx();
  for (const Expect& e : c.expected) {
    ASSERT_GT(Line(e.code), 0) << c.name << " code " << e.code;
    EXPECT_EQ(At(e.code, qp::kAdjustedResult), e.result) << c.name << " code " << e.code;
  }
}

const RuleCase kCases[] = {
    {"unchanged", {{1, "18.6", ""}, {999, "8", ""}}, {}, {{1, "18.6"}, {999, "8"}}},
    {"typed quantity replaces", {{1, "18.6", "20"}}, {}, {{1, "20"}}},
    {"combination with ×", {{1, "18.6", ""}, {999, "8", ""}}, {{qp::kCombinationRow, "10002×2"}}, {{1, "75.2"}, {999, "28"}}},
    {"combination with *", {{1, "18.6", ""}}, {{qp::kCombinationRow, "10002*2"}}, {{1, "75.2"}}},
    {"combination without coefficient", {{1, "18.6", ""}}, {{qp::kCombinationRow, "10002"}}, {{1, "46.9"}}},
    {"combination coefficient 0", {{1, "18.6", ""}}, {{qp::kCombinationRow, "10002*0"}}, {{1, "46.9"}}},
    {"combination below 1", {{1, "18.6", ""}}, {{qp::kCombinationRow, ".5"}}, {{1, "18.6"}}},
    {"typed quantity ignores a share", {{1, "18.6", "2"}}, {{qp::kCombinationRow, "10002*2"}}, {{1, "2"}}},
    {"combination appends", {{999, "8", ""}}, {{qp::kCombinationRow, "10002"}}, {{1, "28.3"}, {999, "18"}}},
    {"stone 15%", {{1, "10", ""}, {560, "1.03", ""}}, {{qp::kStoneRow, "15"}},
     {{1, "15.8"}, {560, "0.8755"}, {121, "0.258"}}},
    {"stone 25%", {{1, "10", ""}, {560, "1", ""}}, {{qp::kStoneRow, "25"}}, {{1, "19.8"}, {560, "0.75"}}},
    {"stone 12% leaves labour", {{1, "10", ""}, {560, "1", ""}, {121, "0.1", ""}}, {{qp::kStoneRow, "12"}},
     {{1, "10"}, {560, "0.88"}, {121, "0.3004"}}},
    {"stone with typed labour", {{1, "10", "11"}, {560, "1", ""}}, {{qp::kStoneRow, "15"}}, {{1, "11"}}},
    {"blasting 50", {{1, "10", ""}, {20, "1", ""}, {84, "1", ""}, {1074, "1", ""}}, {{qp::kBlastingRow, "50"}},
     {{1, "11.5"}, {20, "1.22"}, {84, "1.1"}, {1074, "1.22"}}},
    {"blasting 100", {{1, "10", ""}, {24, "1", ""}}, {{qp::kBlastingRow, "100"}}, {{1, "11"}, {24, "1.16"}}},
    {"blasting 101", {{1, "10", ""}, {24, "1", ""}}, {{qp::kBlastingRow, "101"}}, {{1, "10.5"}, {24, "1.13"}}},
    {"tunnel 200", {{1790, "1", ""}}, {{qp::kTunnelRow, "200"}}, {{1790, "1"}}},
    {"tunnel 1400", {{1790, "1", ""}}, {{qp::kTunnelRow, "1400"}}, {{1790, "2.17"}}},
    {"tunnel 1500", {{1800, "1", ""}}, {{qp::kTunnelRow, "1500"}}, {{1800, "3.17"}}},
    {"tunnel 1800", {{1800, "1", ""}}, {{qp::kTunnelRow, "1800"}}, {{1800, "3.17"}}},
    {"tunnel 2000", {{1804, "1", ""}, {1805, "1", ""}}, {{qp::kTunnelRow, "2000"}}, {{1804, "4.17"}, {1805, "1"}}},
    {"tidal 1", {{1, "10", ""}}, {{qp::kTidalRow, "1[默认种类]"}}, {{1, "10"}}},
    {"tidal 2", {{1, "10", ""}, {2500, "1", ""}}, {{qp::kTidalRow, "2[涌潮地区]"}}, {{1, "16.7"}, {2500, "1.33"}}},
    {"tidal 3", {{1, "10", ""}, {1001, "1", ""}}, {{qp::kTidalRow, "3[非涌潮地区]"}}, {{1, "14.2"}, {1001, "1.13"}}},
    {"anchor", {{1, "10", ""}, {38, "1", ""}, {39, "1", ""}}, {{qp::kAnchorRow, "0.8"}}, {{1, "8"}, {38, "0.8"}, {39, "1"}}},
    {"rebar 2", {{14, "0.5", ""}, {16, "0.6", ""}}, {{qp::kRebarRow, "2[光圆钢筋]"}}, {{15, "1.1"}, {14, "0"}, {16, "0"}}},
    {"rebar 2 without rebar", {{1, "1", ""}}, {{qp::kRebarRow, "2[光圆钢筋]"}}, {{15, "0"}}},
    {"rebar 3", {{14, "0.5", ""}, {15, "0.25", ""}, {16, "1", ""}}, {{qp::kRebarRow, "3[带肋钢筋]"}}, {{16, "0.75"}, {15, "0"}}},
    {"factors", {{1, "10", ""}, {410, "1", ""}, {1001, "2", ""}},
     {{qp::kLabourRow, "1.1"}, {qp::kMaterialRow, ""}, {qp::kMachineRow, "0.5"}}, {{1, "11"}, {410, "1"}, {1001, "1"}}},
    {"factors compound after the rules", {{1, "10", ""}}, {{qp::kTidalRow, "3[非涌潮地区]"}, {qp::kLabourRow, "2"}}, {{1, "28.4"}}},
    {"rounding by unit", {{11, "1.234567", ""}, {410, "1.234567", ""}}, {}, {{11, "1.23457"}, {410, "1.2346"}}},
};

INSTANTIATE_TEST_SUITE_P(WorkedExamples, CompositionRules, ::testing::ValuesIn(kCases));

class CompositionShares : public QuotaPanelFixture {};

TEST_F(CompositionShares, BracketedAuxiliaryAmounts) {
  text::WriteLines(ProgramFolder().File("sjwjb/bchde/bcdesj.dpp"), {"90001,1,(1.03),999,2,-1"});
  TypeQuota(3, "10001");
  Sheet().SetTextMatrix(3, col::LibraryTag, "补充");
  SetLines({{1, "1.2", "2"}});
  SetProperty(qp::kCombinationRow, "90001*0.5");
  Main().Subbg5sx();
  EXPECT_EQ(At(1, qp::kCombinationShare), "(0.515)");
  EXPECT_EQ(At(1, qp::kAdjustedResult), "2.515");
  EXPECT_EQ(At(999, qp::kCombinationShare), "1");  // appended
  // Appended lines have no bracket case.
  SetLines({{999, "1", ""}});
  Main().Subbg5sx();
  EXPECT_EQ(At(1, qp::kCombinationShare), "0");
}

TEST_F(CompositionShares, EmptyPanesAreLeftAlone) {
  TypeQuota(3, "10001");
  Sheet().Select(6, col::Name);  // a row without a quota: the worksheet empties the panes
  SetLines({{1, "1.2", ""}});
  Composition().SetTextMatrix(1, qp::kAdjustedResult, "keep");
  Main().Subbg5sx();
  EXPECT_EQ(At(1, qp::kAdjustedResult), "keep");
}

}  // namespace
}  // namespace test
