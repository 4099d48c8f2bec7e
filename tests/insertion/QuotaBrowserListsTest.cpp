// What the browser and the picker read from a library's files: which lines of a names file go
// into the section and quota lists, the consumptions of one quota, the keyword split and search,
// and what the picker hands back. Small made-up files, one table of cases per reader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "insertion/QuotaBrowserLists.h"
#include "insertion/QuotaPickerLists.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"

namespace {

namespace ins = hyd::insertion;
using Lines = std::vector<std::string>;

hyd::LineTable Table(Lines lines) { return hyd::LineTable(std::move(lines)); }

// A budget names file: two chapters, a heading numbered 20000, a "第" line that is no chapter.
const Lines kBudget = {
    "一、土方工程", "土1,人工挖土", "10001,人工挖土 Ⅰ类,100,m3", "10002,人工挖土 Ⅱ类,100,m3",
    "", "土2,机械挖土", "10021,挖掘机挖土,100,m3", "第一节 说明",
    "二、石方工程", "20000,石方工程总目,1,项", "石1,一般石方", "20001,一般石方开挖,100,m3",
};

TEST(ChapterLists, BudgetChapterHoldsItsUntitledLinesAndQuotas) {
  const hyd::LineTable names = Table(kBudget);
  struct Case {
    int chapter;
    Lines titles, quotas;
  };
  const Case cases[] = {
      // The "第" line stays in chapter 1: only a numeral at the very start opens a chapter.
      {1, {"一、土方工程", "土1,人工挖土", "土2,机械挖土", "第一节 说明"},
       {"10001,人工挖土 Ⅰ类,100,m3", "10002,人工挖土 Ⅱ类,100,m3", "10021,挖掘机挖土,100,m3"}},
      // 20000, a whole multiple of 10000, is in neither list.
      {2, {"二、石方工程", "石1,一般石方"}, {"20001,一般石方开挖,100,m3"}},
      // A chapter after the file's last one leaves both lists empty.
      {5, {}, {}},
  };
  for (const Case& c : cases) {
    const hyd::ChapterListing listing = ins::ListNumeralChapter(names, c.chapter, 9);
    EXPECT_EQ(listing.titles, c.titles) << c.chapter;
    EXPECT_EQ(listing.quotas, c.quotas) << c.chapter;
  }
}

TEST(ChapterLists, EnterpriseListsHeadingsAsSectionsAndLeavesOutLinesOfDi) {
  const hyd::ChapterListing listing = ins::ListEnterpriseChapter(Table(kBudget), 2);
  // 20000 is a numbered heading (a whole multiple of 1000): a section by number and name, no quota.
  EXPECT_EQ(listing.titles, (Lines{"二、石方工程", "20000  石方工程总目", "石1,一般石方"}));
  EXPECT_EQ(listing.quotas, (Lines{"20001,一般石方开挖,100,m3"}));
  EXPECT_EQ(ins::ListEnterpriseChapter(Table(kBudget), 1).titles,
            (Lines{"一、土方工程", "土1,人工挖土", "土2,机械挖土"}));
  // "第…章" opens a chapter as the enterprise editor stores it; "第一节" does not.
  const hyd::LineTable typed = Table({"第一章,泵站工程", "91000,泵站土建工程,0,", "91001,泵房,100,m3", "第一节 说明",
                                      "第二章 渠道工程", "92001,渠道,100,m3"});
  EXPECT_EQ(ins::ListEnterpriseChapter(typed, 1).titles, (Lines{"91000  泵站土建工程"}));
  EXPECT_EQ(ins::ListEnterpriseChapter(typed, 1).quotas, (Lines{"91001,泵房,100,m3"}));
  EXPECT_EQ(ins::ListEnterpriseChapter(typed, 2).quotas, (Lines{"92001,渠道,100,m3"}));
  // A numbered heading's key is its number; another heading's its first field.
  EXPECT_EQ(ins::SectionKeyOf("91000  泵站土建工程"), "91000");
  EXPECT_EQ(ins::SectionKeyOf("土1,人工挖土"), "土1");
  EXPECT_EQ(ins::SectionKeyOf("  "), "");
}

TEST(ChapterLists, InstallationNumeralsUpToEighteen) {
  const hyd::LineTable names = Table({"十、照明", "210001,照明安装,1,套", "十二、起重设备", "212001,桥式起重机安装,1,台",
                                      "十八、其他", "218001,其他安装,1,项"});
  struct Case {
    int chapter;
    Lines quotas;
  };
  // "十二" belongs to chapter 12, "十" followed by another character to chapter 10.
  const Case cases[] = {{10, {"210001,照明安装,1,套"}}, {12, {"212001,桥式起重机安装,1,台"}}, {18, {"218001,其他安装,1,项"}}};
  for (const Case& c : cases) EXPECT_EQ(ins::ListNumeralChapter(names, c.chapter, 18).quotas, c.quotas) << c.chapter;
}

TEST(ChapterLists, SupplementaryByChapterAndWhole) {
  const hyd::LineTable names =
      Table({"补充定额", "10000,整一万,1,项", "10001,甲,1,m3", "19999,乙,1,m3", "90001,丙,1,m2", "99999,丁,1,项"});
  // Chapter k lists the numbers whose first four characters read 1000k to 1000k + 999.
  EXPECT_EQ(ins::ListSupplementaryChapter(names, 1), (Lines{"10000,整一万,1,项", "10001,甲,1,m3", "19999,乙,1,m3"}));
  EXPECT_EQ(ins::ListSupplementaryChapter(names, 9), (Lines{"90001,丙,1,m2", "99999,丁,1,项"}));
  // The whole library: above 10000 and below 99999, both bounds left out.
  EXPECT_EQ(ins::ListSupplementaryLibrary(names), (Lines{"10001,甲,1,m3", "19999,乙,1,m3", "90001,丙,1,m2"}));
}

TEST(ChapterLists, SupplementaryQuotasAppendedOutOfOrderAreListedByNumber) {
  // The editor appends each new quota at the end of the file, whatever its number.
  const hyd::LineTable names =
      Table({"99001,单价×数量,1,元", "90003,丙,100,m3", "10002,乙,1,m3", "90001,甲,100,m2", "10001,丁,1,m3"});
  EXPECT_EQ(ins::ListSupplementaryChapter(names, 9), (Lines{"90001,甲,100,m2", "90003,丙,100,m3", "99001,单价×数量,1,元"}));
  EXPECT_EQ(ins::ListSupplementaryChapter(names, 0),
            (Lines{"10001,丁,1,m3", "10002,乙,1,m3", "90001,甲,100,m2", "90003,丙,100,m3", "99001,单价×数量,1,元"}));
}

TEST(ChapterLists, HeadingQuotasRunToTheNextUntitledLine) {
  const hyd::LineTable names = Table(kBudget);
  struct Case {
    const char* heading;
    Lines quotas;
  };
  const Case cases[] = {
      // A blank line has no number: it ends the heading as a title line would.
      {" 土1,人工挖土 ", {"10001,人工挖土 Ⅰ类,100,m3", "10002,人工挖土 Ⅱ类,100,m3"}},
      // The last heading of the file runs to its end.
      {"石1,一般石方", {"20001,一般石方开挖,100,m3"}},
      {"土9,不存在", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ins::ListHeadingQuotas(names, c.heading), c.quotas) << c.heading;
}

TEST(Consumptions, RowsOfTheQuotaFromItsDataLine) {
  const hyd::LineTable data = Table({
      "10001,1,18.6,6001,3,999,(按实计算),32,.5,-1",
      "10002,1,2",
      "10002,30,1.25",
      "10003,1,1,-1",
      "10003,2,2",
  });
  struct Case {
    const char* line;
    std::vector<std::pair<long, std::string>> rows;
  };
  const Case cases[] = {
      // 6001 is left out; a bracketed amount is shown as written; .5 gets its zero.
      {"10001,人工挖土,100,m3", {{1, "18.6"}, {999, "(按实计算)"}, {32, "0.5"}}},
      // Without a closing code the next line of the same number starts the list again.
      {"10002,甲,100,m3", {{30, "1.25"}}},
      // A closing code ends the reading: the later line of the same number is not read.
      {"10003,乙,100,m3", {{1, "1"}}},
  };
  for (const Case& c : cases) {
    const auto rows = ins::QuotaConsumptions(data, c.line);
    ASSERT_TRUE(rows) << c.line;
    std::vector<std::pair<long, std::string>> got;
    for (const ins::ConsumptionRow& row : *rows) got.emplace_back(row.code, row.consumption);
    EXPECT_EQ(got, c.rows) << c.line;
  }
  EXPECT_FALSE(ins::QuotaConsumptions(data, "10009,无数据,100,m3"));
  EXPECT_EQ(ins::ConsumptionText(" （另计） "), "（另计）");
}

TEST(Keywords, SplitAtSingleBlanksIntoThreeSlots) {
  struct Case {
    const char* text;
    std::array<std::string, 3> slots;
  };
  const Case cases[] = {
      {"混凝土 墙体 厚 泵送", {"混凝土", "墙体", "厚"}},  // a fourth word is dropped
      {"混凝土  墙体", {"混凝土", "", "墙体"}},           // two blanks: an empty keyword between
      {"挖土", {"挖土", "", ""}},
      {"", {"", "", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(ins::SplitKeywords(c.text), c.slots) << c.text;
}

TEST(Keywords, SearchAndNarrowCompareCharactersExactly) {
  const hyd::LineTable names = Table({"40001,基础混凝土,100,m3", "40003,墙体混凝土 厚≤0.5m,100,m3",
                                      "40013,泵送混凝土 墙体 厚≤1m,100,m3", "60001,Concrete,1,m3"});
  Lines hits = ins::LinesContaining(names, "混凝土");
  EXPECT_EQ(hits.size(), 3u);
  ins::NarrowByKeyword(hits, "墙体");
  EXPECT_EQ(hits, (Lines{"40003,墙体混凝土 厚≤0.5m,100,m3", "40013,泵送混凝土 墙体 厚≤1m,100,m3"}));
  // A keyword no entry holds leaves the list as it was.
  ins::NarrowByKeyword(hits, "闸门");
  EXPECT_EQ(hits.size(), 2u);
  // Case counts.
  EXPECT_TRUE(ins::LinesContaining(names, "concrete").empty());
  EXPECT_EQ(ins::LinesContaining(names, "Concrete").size(), 1u);
}

TEST(PickerLists, SectionsQuotasAndThePreselectedSection) {
  const hyd::LineTable names = Table({"一、土方工程", "土1,人工挖土", "10001,甲,100,m3", "10002,乙,100,m3", "土2,机械挖土",
                                      "150 说明行", "10021,丙,100,m3", "20000,整数行,1,项", "10022,丁,100,m3",
                                      "50 另一说明", "10031,戊,100,m3"});
  // The section line last listed before 10021 is "150 说明行", entry 3 of the section list.
  const ins::PickerListing budget = ins::ListPickerLibrary(names, false, 10021);
  EXPECT_EQ(budget.sections,
            (Lines{"一、土方工程", "土1,人工挖土", "土2,机械挖土", "150 说明行", "50 另一说明"}));
  EXPECT_TRUE(budget.quotas.empty());
  EXPECT_EQ(budget.preselected, 3);
  // The supplementary library lists every quota line at once and preselects nothing.
  const ins::PickerListing supplementary = ins::ListPickerLibrary(names, true, 10021);
  EXPECT_EQ(supplementary.quotas.size(), 6u);
  EXPECT_EQ(supplementary.preselected, 0);

  // 150 does not end a section, 50 does; a line numbered 20000 is listed.
  EXPECT_EQ(ins::ListPickerSection(names, "土2,机械挖土"),
            (Lines{"10021,丙,100,m3", "20000,整数行,1,项", "10022,丁,100,m3"}));
}

TEST(PickerLists, NumberAndDescriptionOfThePickedLine) {
  const auto picked = ins::PickQuotaLine("20003,一般石方开挖,100,m3");
  ASSERT_TRUE(picked);
  EXPECT_EQ(picked->number, "20003");
  EXPECT_EQ(picked->description, "[100m3]  一般石方开挖");
  EXPECT_FALSE(ins::PickQuotaLine("石1,一般石方"));
  EXPECT_FALSE(ins::PickQuotaLine("150 说明行"));
}

TEST(PickerLists, FirstFreeAuxiliarySlotTakesTheQuota) {
  struct Case {
    const char* name;
    std::array<const char*, 3> before;
    int filled;  // 1..3, 0 for none
  };
  const Case cases[] = {
      {"all free", {"", "", ""}, 1},
      {"slot 1 taken", {"10001", "", ""}, 2},
      {"slots 1 and 2 taken", {"10001", "10002", ""}, 3},
      {"only slot 2 taken", {"", "10002", ""}, 1},
      {"blanks count as taken", {" ", "", ""}, 2},
      {"all taken", {"10001", "10002", "10003"}, 0},
  };
  const ins::PickedQuota quota{"20003", "[100m3]  一般石方开挖"};
  for (const Case& c : cases) {
    std::array<ui::TextBox, 3> numbers;
    std::array<ui::Label, 3> labels;
    std::array<ins::AuxiliaryQuotaSlot, 3> slots;
    for (int i = 0; i < 3; ++i) {
      numbers[i].SetText(c.before[i]);
      slots[i] = {&numbers[i], &labels[i]};
    }
    EXPECT_EQ(ins::FillFirstFreeSlot(slots, quota), c.filled != 0) << c.name;
    for (int i = 0; i < 3; ++i) {
      const bool here = c.filled == i + 1;
      EXPECT_EQ(numbers[i].Text(), here ? "20003" : c.before[i]) << c.name << " slot " << i + 1;
      EXPECT_EQ(labels[i].Caption(), here ? quota.description : "") << c.name << " slot " << i + 1;
    }
  }
}

}  // namespace
