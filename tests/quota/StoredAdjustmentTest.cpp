#include "quota/StoredAdjustment.h"

#include <gtest/gtest.h>

#include "quota/StoredAdjustmentNote.h"
#include "quota/StoredPaneAdjustment.h"

namespace hyd {
namespace {

QuotaSubstitution TunnelExample() {
  QuotaSubstitution s;
  s.labourCoefficient = 1.1;
  s.tunnelVentilation = true;
  s.tunnelLength = 700;
  s.quantityAdjustments = {{410, "0.55"}, {1001, "0.6"}};
  return s;
}

TEST(StoredAdjustment, SubstitutionWrittenInItsFieldForms) {
  EXPECT_EQ(EncodeQuotaSubstitution(TunnelExample()),
            "1.1,0,0, 0, 0, 1, 0,700,0, 0,0,0, 0, 0,19994,410,0.55,1001,0.6");
  QuotaSubstitution nothing;
  nothing.labourCoefficient = 0.9;
  EXPECT_EQ(EncodeQuotaSubstitution(nothing), ".9,0,0, 0, 0, 0, 0,0,0, 0,0,0, 0, 0,19994,");
}

TEST(StoredAdjustment, SubstitutionDecodedAndReencodedToTheSameText) {
  for (const std::string cell : {std::string("1.1,0,0, 0, 0, 1, 0,700,0, 0,0,0, 0, 0,19994,410,0.55,1001,0.6"),
                                 std::string(".9,0,1.2, 1, 0, 0, 1,0,35, 1,.8,15, 0, 1,19994,"),
                                 std::string("0,0,0, 0, 1, 0, 0,0,0, 0,0,0, 1, 0,19994,20, 1.5")}) {
    EXPECT_EQ(EncodeQuotaSubstitution(DecodeQuotaSubstitution(cell)), cell) << cell;
  }
  const QuotaSubstitution s = DecodeQuotaSubstitution("1.1,0,0, 0, 0, 1, 0,700,0, 0,0,0, 0, 0,19994,410,0.55,1001,0.6");
  EXPECT_TRUE(s.tunnelVentilation);
  EXPECT_FALSE(s.tidalBore);
  EXPECT_DOUBLE_EQ(s.tunnelLength, 700);
  ASSERT_EQ(s.quantityAdjustments.size(), 2u);
  EXPECT_EQ(s.quantityAdjustments[1].code, 1001);
  EXPECT_EQ(s.quantityAdjustments[1].text, "0.6");
}

TEST(StoredAdjustment, SubstitutionPairsNeedTheMarkerAndEndAtCodeZero) {
  EXPECT_TRUE(DecodeQuotaSubstitution("1,0,0, 0, 0, 0, 0,0,0, 0,0,0, 0, 0,19995,410,1").quantityAdjustments.empty());
  EXPECT_EQ(DecodeQuotaSubstitution("1,0,0, 0, 0, 0, 0,0,0, 0,0,0, 0, 0,19994,410,1,0,5,7,1")
                .quantityAdjustments.size(), 1u);
  // Negative coefficients are not taken.
  EXPECT_DOUBLE_EQ(DecodeQuotaSubstitution("-2").labourCoefficient, 0);
}

TEST(StoredAdjustment, CombinationForms) {
  QuotaCombination aux;
  aux.auxiliaryNumbers = {"10012", "10013", ""};
  aux.auxiliaryCoefficients = {"1.5", "2", ""};
  EXPECT_EQ(EncodeQuotaCombination(aux), "10012,1.5,10013,2,,");
  QuotaCombination mixes;
  mixes.mixes = {{269, 1.03, 612, 1.03}};
  EXPECT_EQ(EncodeQuotaCombination(mixes), "0,0,0,0,0,0,0,0,0,0,0,19998,269,1.03,612,1.03");
  QuotaCombination both = aux;
  both.mixes = mixes.mixes;
  EXPECT_EQ(EncodeQuotaCombination(both), "10012,1.5,10013,2,,,0,0,0,0,0,19998,269,1.03,612,1.03");
  EXPECT_EQ(EncodeQuotaCombination(QuotaCombination{}), "");
  for (const QuotaCombination& c : {aux, mixes, both}) {
    EXPECT_EQ(EncodeQuotaCombination(DecodeQuotaCombination(EncodeQuotaCombination(c))), EncodeQuotaCombination(c));
  }
}

TEST(StoredAdjustment, CombinationReadsAtMostFiveMixes) {
  std::string cell = "0,0,0,0,0,0,0,0,0,0,0,19998";
  for (int i = 0; i < 7; ++i) cell += ",560,1,565,1.02";
  EXPECT_EQ(DecodeQuotaCombination(cell).mixes.size(), 5u);
  const QuotaCombination small = DecodeQuotaCombination("9000,2,10020,3");
  EXPECT_EQ(small.auxiliaryNumbers[0], "");
  EXPECT_EQ(small.auxiliaryNumbers[1], "10020");
}

TEST(StoredAdjustment, CompositionForms) {
  EXPECT_EQ(EncodeAdjustedComposition({{2, "12.5"}, {410, "0.55"}, {1001, "0.6"}}), "2,12.5,410,0.55,1001,0.6,-1");
  EXPECT_EQ(EncodeAdjustedComposition({}), ",-1");
  EXPECT_EQ(EncodeLibraryComposition(90001, {{2, "10.5"}, {410, "1.2"}}), "90001,2,10.5,410,1.2,-1");
}

TEST(StoredAdjustment, CompositionPairsByForm) {
  const auto adjusted = ReadCompositionPairs("2,12.5,410,(0.55),-1", true);
  ASSERT_EQ(adjusted.size(), 2u);
  EXPECT_EQ(adjusted[1].text, "(0.55)");
  EXPECT_DOUBLE_EQ(adjusted[1].value, 0);
  const auto library = ReadCompositionPairs("10001,1,.35,20,1.2,-1", false);
  ASSERT_EQ(library.size(), 2u);
  EXPECT_EQ(library[0].code, 1);
  EXPECT_DOUBLE_EQ(library[0].value, 0.35);
  EXPECT_TRUE(ReadCompositionPairs(",-1", true, CompositionEnd::CodeNotPositive).empty());
  EXPECT_TRUE(ReadCompositionPairs(",,,,5,1", true).empty());
  // The costing runs past a code 0; the panes stop there.
  EXPECT_EQ(ReadCompositionPairs("1,1,0,0,5,2,-1", true).size(), 3u);
  EXPECT_EQ(ReadCompositionPairs("1,1,0,0,5,2,-1", true, CompositionEnd::CodeNotPositive).size(), 1u);
}

TEST(StoredAdjustment, RoundingByUnit) {
  EXPECT_DOUBLE_EQ(RoundConsumption(410, "m3", 1.234567, 0.500001), 1.2346);
  EXPECT_DOUBLE_EQ(RoundConsumption(410, "吨", 1.234567, 0.500001), 1.23457);
  EXPECT_DOUBLE_EQ(RoundConsumption(11, "kg", 1.234567, 0.500001), 1.23457);
}

TEST(StoredAdjustment, PriceOverridesAndFeeSwitches) {
  EXPECT_EQ(EncodePriceOverrides({{410, 350.5}, {1001, 86.2}}), "410, 350.5,1001, 86.2");
  const auto prices = ReadPriceOverrides("410, 350.5,1001, 86.2,0,5,7");
  ASSERT_EQ(prices.size(), 2u);
  EXPECT_DOUBLE_EQ(prices[0].value, 350.5);

  EXPECT_EQ(EncodeFeeSwitches(kAllFeesCharged), "");
  EXPECT_EQ(EncodeFeeSwitches({true, true, true, true, true, true, false}), "222,1,1,1,1,1,1,0");

  struct Case {
    const char* cell;
    bool present;
    FeeSwitchSet charged;
    bool stageKept;
  };
  const Case cases[] = {
      {"", false, kAllFeesCharged, true},
      {"221,0,0", false, kAllFeesCharged, true},
      {"222,1,1,1,1,1,1,0", true, {true, true, true, true, true, true, false}, false},
      {"222,0,1,1,1,1,1", true, {false, true, true, true, true, true, false}, true},
      {"222", true, {false, false, false, false, false, false, false}, true},
      {"222,1,1,1,1,1,1,0,,,,,x", true, {true, true, true, true, true, true, false}, true},
  };
  for (const Case& c : cases) {
    const FeeSwitchReading r = ReadFeeSwitches(c.cell);
    EXPECT_EQ(r.present, c.present) << c.cell;
    EXPECT_EQ(r.charged, c.charged) << c.cell;
    EXPECT_EQ(r.stageKept, c.stageKept) << c.cell;
  }
}

TEST(StoredAdjustment, KindDecision) {
  AdjustmentKindInputs in;
  EXPECT_EQ(DecideAdjustmentKind(in), 0);
  in.anyConsumptionChanged = true;
  EXPECT_EQ(DecideAdjustmentKind(in), 2);
  in.auxiliaryNumbers[2] = "10001";
  EXPECT_EQ(DecideAdjustmentKind(in), 4);
  EXPECT_EQ(EncodeRowKind(0), "");
  EXPECT_EQ(EncodeRowKind(4), "4");
}

TEST(StoredAdjustmentNote, WorkedExamples) {
  AdjustmentNoteParts priceOnly;
  priceOnly.priceOverridden = true;
  EXPECT_EQ(BuildAdjustmentNote(priceOnly), "价");

  AdjustmentNoteParts full;
  full.kind = kCombinedKind;
  full.combination.auxiliaryNumbers = {"10012", "10013", ""};
  full.combination.auxiliaryCoefficients = {"1.5", "2", ""};
  full.quantities = {{410, "水泥", "0.5", "0.55"}, {1001, "推土机", " 0.1 ", ".2"}};
  full.mixes = {{560, "C20混凝土", 565, "C25混凝土"}, {600, "C30", 600, "C30"}};
  full.substitution.labourCoefficient = 0.9;
  full.substitution.tunnelVentilation = true;
  full.substitution.gradeIISteel = true;
  full.priceOverridden = true;
  EXPECT_EQ(BuildAdjustmentNote(full),
            "组[+10012×1.5+10013×2],量[410)水泥:0.5→0.550 1001)推土机:0.1→0.200],配[C20 →C25],工×.9,通钢,价");

  AdjustmentNoteParts placeholder;
  placeholder.kind = kAdjustedKind;
  placeholder.mixes = {{269, "", 612, "C25二级配"}};
  EXPECT_EQ(BuildAdjustmentNote(placeholder), "量,配[砼→C25]");
}

TEST(StoredPaneAdjustment, PropertiesSections) {
  QuotaProperties p;
  p.values[1] = "2[光圆钢筋]";
  p.values[12] = p.values[13] = p.values[14] = "1.00";
  EXPECT_EQ(EncodeQuotaProperties(p, false), " ,2[光圆钢筋], , , , , , , , , , ,1.00,1.00,1.00");
  EXPECT_EQ(EncodeQuotaProperties(p, true), " ,2[光圆钢筋], , , , , , , , , , ,1.00,1.00,1.00 ┊  ┊  ┊  ┊ ");
  p.values[8] = "1,5";
  p.replacements = {{600, 270}};
  const std::string cell = EncodeQuotaProperties(p, true);
  const QuotaProperties back = DecodeQuotaProperties(cell);
  EXPECT_EQ(back.values[0], "");
  EXPECT_EQ(back.values[1], "2[光圆钢筋]");
  EXPECT_EQ(back.values[8], "15");
  ASSERT_EQ(back.replacements.size(), 1u);
  EXPECT_EQ(back.replacements[0].replaced, 270);
  EXPECT_EQ(EncodeQuotaProperties(back, true), cell);
}

TEST(StoredPaneAdjustment, FeeSwitchesOfTheList) {
  EXPECT_EQ(EncodePaneFeeSwitches({true, true, true, true, true}), "");
  EXPECT_EQ(EncodePaneFeeSwitches({true, true, false, true, true}), "222,1,1,1,1,0,1,1");
  EXPECT_EQ(EncodePaneFeeSwitches({false, false, false, false, false}), "222,0,1,0,1,0,0,0");
  EXPECT_EQ(ReadPaneFeeSwitches("222,0,1,1,1,1,1,1"), (PaneFeeSwitches{false, true, true, true, true}));
  EXPECT_EQ(ReadPaneFeeSwitches("1,0,0"), (PaneFeeSwitches{true, true, true, true, true}));
  EXPECT_EQ(EncodePaneQuantities({{20, 0.5}}), "20,.5");
}

}  // namespace
}  // namespace hyd
