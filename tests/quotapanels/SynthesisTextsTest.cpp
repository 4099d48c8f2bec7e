// The five texts that the synthesiser's 确定 assembles from the synthesised resource list: the
// status, the coefficient text, the mix text, the composition, the note and the name suffix.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "quotapanels/SynthesiserData.h"

namespace {

namespace sy = hyd::synthesiser;

// 269 and 274 have no grade in their names, while 733 has one, so the notes show both forms:
// 砂浆→M7.5 uses the plain name, C25 →C30 the grade.
const std::map<long, std::string> kNames{
    {1, "人工"}, {102, "水泥"}, {269, "混凝土"}, {274, "砂浆"}, {733, "C25混凝土 碎石二级配"},
    {734, "C30混凝土 碎石二级配"}, {931, "M7.5水泥砂浆"}, {1101, "振捣器 插入式 2.2kW"}};

sy::SynthesisInput Input(std::vector<sy::SynthesisRow> rows) {
  sy::SynthesisInput in;
  in.rows = std::move(rows);
  // A code absent from kNames, such as 3001, gets an empty name instead of throwing as at() would.
  in.resourceName = [](long code) {
    const auto it = kNames.find(code);
    return it == kNames.end() ? std::string() : it->second;
  };
  return in;
}

struct TextsCase {
  const char* what;
  sy::SynthesisInput input;
  int status;
  const char* coefficients;
  const char* mix;
  const char* composition;
  const char* note;
  const char* suffix;
};

// m1 is the code of the mix being replaced and m2 the code taking its place, 0 for none. Labour 1
// means no scaling; .9 alone is enough for status 2, even with choice false.
sy::SynthesisInput With(sy::SynthesisInput in, double m1, double m2, const char* m2Text, double q, bool choice,
                        double labour = 1) {
  in.ownMix = m1;
  in.replacementMix = m2;
  in.replacementText = m2Text;
  in.mixConsumption = q;
  in.anyChoice = choice;
  in.labour = labour;
  return in;
}

class SynthesisTextsTest : public ::testing::TestWithParam<TextsCase> {};

TEST_P(SynthesisTextsTest, Texts) {
  const TextsCase& c = GetParam();
  const sy::SynthesisTexts t = sy::BuildSynthesisTexts(c.input);
  EXPECT_EQ(t.status, c.status);
  // With another status these three texts are not compared, so the empty strings in the "nothing
  // chosen" case claim nothing about them. The mix text and the suffix are compared in each case.
  if (t.status == 2) {
    EXPECT_EQ(t.coefficients, c.coefficients);
    EXPECT_EQ(t.composition, c.composition);
    EXPECT_EQ(t.note, c.note);
  }
  EXPECT_EQ(t.mix, c.mix);
  EXPECT_EQ(t.nameSuffix, c.suffix);
}

// A row holds the code, the quota's own amount, the typed change and the result. Here 0.35 changed
// to 0.4 gives "102,0.4" in both the coefficient text and the composition.
const std::vector<sy::SynthesisRow> kCement{{1, "2", "", "2"}, {102, "0.35", "0.4", "0.4"}};
const std::vector<sy::SynthesisRow> kTwoPlaceholders{{1, "2", "", "2"}, {269, "1.03", "", "1.03"}, {274, ".3", "", ".3"}};

// After 19998 the mix text runs in fours: old code, its consumption, new code, its consumption, as
// in 274,.3,931,.3. In the composition the replaced mix keeps its code with an empty amount:
// "274,,931,.3".
INSTANTIATE_TEST_SUITE_P(
    Cases, SynthesisTextsTest,
    ::testing::Values(
        TextsCase{"one change", With(Input(kCement), 0, 0, "", 0, true), 2,
                  "0,0,0 ,0 ,0 ,0 ,0 ,0 ,0 ,0 ,0 ,0,0,0,19994,102,0.4", "", "1,2,102,0.4", "量[102)水泥:0.35→0.400]",
                  ""},
        TextsCase{"nothing chosen", With(Input(kCement), 0, 0, "", 0, false), 0, "", "", "", "", ""},
        // The placeholder not chosen in Combo1 names itself as its replacement.
        TextsCase{"two placeholders", With(Input(kTwoPlaceholders), 274, 0, "", .3, true), 2,
                  "0,0,0 ,0 ,0 ,0 ,0 ,0 ,0 ,0 ,0 ,0,0,0,19994,",
                  "0,0,0,0,0,0,0,0,0,0,0,19998,274,.3,274,.3,269,1.03,269,1.03", "1,2,269,1.03,274,.3", "量", ""},
        TextsCase{"mortar replaced", With(Input({{274, ".3", "", ""}, {931, "", "", ".3"}}), 274, 931, "931,  M7.5水泥砂浆", .3, true),
                  2, "0,0,0 ,0 ,0 ,0 ,0 ,0 ,0 ,0 ,0 ,0,0,0,19994,", "0,0,0,0,0,0,0,0,0,0,0,19998,274,.3,931,.3",
                  "274,,931,.3", "量,配[砂浆→M7.5]", " ~M7.5"},
        TextsCase{"mix for mix", With(Input({{733, "1.03", "", ""}, {734, "", "", "1.03"}}), 733, 734, "734,  C30混凝土", 1.03, true),
                  2, "0,0,0 ,0 ,0 ,0 ,0 ,0 ,0 ,0 ,0 ,0,0,0,19994,", "0,0,0,0,0,0,0,0,0,0,0,19998,733,1.03,734,1.03",
                  "733,,734,1.03", "量,配[C25 →C30]", " ~C30"},
        // Codes of 2500 and above take no part; a labour coefficient goes into field 1.
        TextsCase{"labour coefficient", With(Input({{1, "2", "", "1.8"}, {3001, "5", "3", "3"}}), 0, 0, "", 0, false, .9), 2,
                  ".9,0,0 ,0 ,0 ,0 ,0 ,0 ,0 ,0 ,0 ,0,0,0,19994,", "", "1,1.8", "量,工×.9", ""}),
    [](const ::testing::TestParamInfo<TextsCase>& info) {
      // GoogleTest accepts only letters, digits and underscores in a parameter name, and each name
      // must be unique in the suite. Only spaces are converted here, so a new case text must avoid
      // other punctuation.
      std::string name = info.param.what;
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

TEST(MixGrade, FirstCOrMAndTheNumberAfterIt) {
  EXPECT_EQ(sy::MixGrade(" C25混凝土 "), "C25");
  EXPECT_EQ(sy::MixGrade("M7.5水泥砂浆"), "M7.5");
  // A number without C or M before it is no grade, and the match is case-sensitive, so c20 gives
  // an empty text too.
  EXPECT_EQ(sy::MixGrade("水泥浆 水灰比0.5"), "");
  EXPECT_EQ(sy::MixGrade("c20"), "");
}

}  // namespace
