// Typing quota numbers into the worksheet: lookup in the shipped libraries, refusals and the
// not-found restore, the short a-b-c form and the quantity link.
#include "WorksheetFixture.h"
#include "worksheet/QuotaLibraryChoice.h"

namespace test {
namespace {

class QuotaNumberEntry : public WorksheetFixture {
 protected:
  // A quota's name keeps the project's indent.
  std::string Prefixed(const char* name) { return Main().Pub().DisplaySettings.QuotaNamePrefix + name; }
};

TEST_F(QuotaNumberEntry, KnownNumberFillsTheRowFromTheBudgetLibrary) {
  Fill(3, {{col::RowId, "100"}, {col::RowKind, "2"}, {col::QuotaSubstitution, "old"}});
  Type(3, col::QuotaNumber, "10001");
  EXPECT_EQ(Cell(3, col::QuotaNumber), "10001");
  EXPECT_EQ(Cell(3, col::Name), Prefixed("人工挖一般土方 Ⅰ～Ⅱ类土"));
  EXPECT_EQ(Cell(3, col::Unit), "m3");
  EXPECT_EQ(Cell(3, col::QuotaQuantity), "100");
  EXPECT_EQ(Cell(3, col::LibraryTag), "预算");
  EXPECT_EQ(Cell(3, col::RowKind), "");  // the former quota's adjustments go with it
  EXPECT_EQ(Cell(3, col::QuotaSubstitution), "");
  EXPECT_EQ(State().ProjectModified, 1);
  EXPECT_EQ(State().ProjectCalculated, 0);
  EXPECT_TRUE(host.Prompts().empty());
}

TEST_F(QuotaNumberEntry, ShortFormAndRetypedNumberKeepsAdjustments) {
  Fill(3, {{col::RowId, "100"}});
  Type(3, col::QuotaNumber, "1-0-2");
  EXPECT_EQ(Cell(3, col::QuotaNumber), "10002");
  EXPECT_EQ(Cell(3, col::Name), Prefixed("人工挖一般土方 Ⅲ类土"));
  Fill(3, {{col::QuotaSubstitution, "kept"}});
  Type(3, col::QuotaNumber, "10002");
  EXPECT_EQ(Cell(3, col::QuotaSubstitution), "kept");
}

TEST_F(QuotaNumberEntry, UnknownNumberOnATaggedRowRestoresTheOldOne) {
  Fill(3, {{col::RowId, "100"}});
  Type(3, col::QuotaNumber, "10001");
  State().ProjectModified = 0;
  host.AnswerMsgBox(std::string(kNotFound), ui::kAnswerOk);
  Type(3, col::QuotaNumber, "10999");
  EXPECT_EQ(Cell(3, col::QuotaNumber), "10001");
  EXPECT_EQ(host.Prompts().back().title, "问题提示");
  EXPECT_EQ(Cell(3, col::Name), Prefixed("人工挖一般土方 Ⅰ～Ⅱ类土"));
}

TEST_F(QuotaNumberEntry, NotFoundNeverRestoresTheNumberOfAnotherRow) {
  Fill(3, {{col::RowId, "100"}});
  Type(3, col::QuotaNumber, "10001");
  Fill(4, {{col::RowId, "101"}, {col::LibraryTag, "预算"}});
  host.AnswerMsgBox(std::string(kNotFound), ui::kAnswerOk);
  Type(4, col::QuotaNumber, "10999");
  EXPECT_EQ(Cell(4, col::QuotaNumber), "");
}

// Neither the budget nor the supplementary library has 10999 or 90999: the row stays empty and
// says why.
TEST_F(QuotaNumberEntry, UnknownNumberOnAnUntaggedRowSaysSo) {
  for (const char* number : {"10999", "90999"}) {
    Fill(3, {{col::RowId, "100"}});
    host.AnswerMsgBox(std::string(kNotFound), ui::kAnswerOk);
    Type(3, col::QuotaNumber, number);
    EXPECT_EQ(Cell(3, col::QuotaNumber), "") << number;
    EXPECT_EQ(Cell(3, col::LibraryTag), "") << number;
  }
  EXPECT_EQ(host.Prompts().size(), 2u);
}

// The supplementary library numbers its quotas below 99000 too (the shipped one 90001 to 90003):
// typed on a row without a tag they are found there, as the drop-down lists them. A quota no
// rule classes takes the class of the quota rows above it under its item.
TEST_F(QuotaNumberEntry, SupplementaryQuotaIsFoundAndTakesTheItemsClass) {
  Fill(1, {{col::RowId, "100"}, {col::Level, "1"}, {col::ItemNumber, "1"}, {col::Name, "护坡"}});
  Fill(2, {{col::RowId, "101"}, {col::QuotaNumber, "10024"}, {col::Name, "运土"}, {col::LibraryTag, "预算"},
           {col::FeeClass, "5  二类土石方工程"}});
  Fill(3, {{col::RowId, "102"}});
  Type(3, col::QuotaNumber, "90001");
  EXPECT_EQ(Cell(3, col::QuotaNumber), "90001");
  EXPECT_EQ(Cell(3, col::Name), Prefixed("生态袋护坡 土料装袋码放"));
  EXPECT_EQ(Cell(3, col::Unit), "m2");
  EXPECT_EQ(Cell(3, col::LibraryTag), "补充");
  EXPECT_EQ(Cell(3, col::FeeClass), "5  二类土石方工程");
  EXPECT_TRUE(host.Prompts().empty());
  // Under an item of its own, with no classed quota above it, it has none: F5 lists it.
  Fill(4, {{col::RowId, "103"}, {col::Level, "1"}, {col::ItemNumber, "2"}, {col::Name, "植草"}});
  Fill(5, {{col::RowId, "104"}});
  Type(5, col::QuotaNumber, "90002");
  EXPECT_EQ(Cell(5, col::LibraryTag), "补充");
  EXPECT_EQ(Cell(5, col::FeeClass), "");
}

// A typed quota takes the class its library and number give with the project's category, and the
// class's rates: 10024 is earth and rock work, class 5 in a 二类工程 project. A row that has a
// class keeps it when another quota is typed over it.
TEST_F(QuotaNumberEntry, TypedQuotaTakesTheClassOfItsNumber) {
  hyd::ProjectRecords& records = Main().Pub().ProjectRecords;
  records.ProjectProperties.ProjectCategory = "二类工程";
  hyd::FeeRateSet& fees = records.FeeRateSet;
  fees.FeeRateTable[hyd::FeeRateSet::MeasuresRateIndex(5)] = 2;
  fees.FeeRateTable[hyd::FeeRateSet::IndirectRateIndex(5)] = 8;
  Fill(3, {{col::RowId, "100"}});
  Type(3, col::QuotaNumber, "10024");
  EXPECT_EQ(Cell(3, col::FeeClass), "5  二类土石方工程");
  EXPECT_EQ(Cell(3, col::MeasuresRate), "2");
  EXPECT_EQ(Cell(3, col::SiteFundsRate), "");
  EXPECT_EQ(Cell(3, col::IndirectRate), "8");
  Type(3, col::QuotaNumber, "40001");
  EXPECT_EQ(Cell(3, col::FeeClass), "5  二类土石方工程");
}

TEST_F(QuotaNumberEntry, TaggedRowLooksUpItsOwnLibrary) {
  // 10001 is a budget number, but the row belongs to the installation budget library.
  Fill(3, {{col::RowId, "100"}, {col::LibraryTag, "安预"}});
  host.AnswerMsgBox(std::string(kNotFound), ui::kAnswerOk);
  Type(3, col::QuotaNumber, "10001");
  EXPECT_EQ(Cell(3, col::QuotaNumber), "");
  EXPECT_EQ(Cell(3, col::Name), "");
}

TEST_F(QuotaNumberEntry, ReservedStandardRowRefuses) {
  Fill(3, {{col::RowId, "12"}});
  host.AnswerMsgBox("本栏为软件保留项，不能改为定额", ui::kAnswerOk);
  Type(3, col::QuotaNumber, "10001");
  EXPECT_EQ(Cell(3, col::QuotaNumber), "");
  EXPECT_EQ(State().ProjectModified, 0);
  EXPECT_EQ(State().ProjectCalculated, 1);
}

TEST_F(QuotaNumberEntry, ItemRowRefuses) {
  Fill(3, {{col::RowId, "120"}, {col::Level, "1"}, {col::ItemNumber, "一"}, {col::Name, "建筑工程"}});
  host.AnswerMsgBox("本栏为项目节号或章节小节号，不能改为定额", ui::kAnswerOk);
  Type(3, col::QuotaNumber, "10001");
  EXPECT_EQ(Cell(3, col::QuotaNumber), "");
  EXPECT_EQ(Cell(3, col::Name), "建筑工程");
}

TEST_F(QuotaNumberEntry, RowUnderAUnitPriceItemRefuses) {
  Fill(2, {{col::RowId, "110"}, {col::RowKind, "DJ"}, {col::Level, "2"}});
  Fill(3, {{col::RowId, "111"}});
  host.AnswerMsgBox("上一栏的项目设置为单价乘数量\r\n\r\n因此本栏不能为工程定额！", ui::kAnswerOk);
  Type(3, col::QuotaNumber, "10001");
  EXPECT_EQ(Cell(3, col::QuotaNumber), "");
}

TEST_F(QuotaNumberEntry, LevelTwoRowWithoutNameBecomesAQuotaRow) {
  Fill(3, {{col::RowId, "100"}, {col::Level, "2"}});
  // Columns 0 to 2 are not all empty, so only the refusal of item rows would apply; the level
  // goes first because the row has no item number and no name.
  Type(3, col::QuotaNumber, "10001");
  EXPECT_EQ(Cell(3, col::Level), "");
}

TEST_F(QuotaNumberEntry, LinkedQuantityConvertsKilogramsToTonnes) {
  Main().SetQuantityLinked(true);
  Fill(2, {{col::RowId, "110"}, {col::Level, "2"}, {col::ItemNumber, "1"}, {col::Unit, "kg"}, {col::Quantity, "250"}});
  Fill(3, {{col::RowId, "111"}});
  Type(3, col::QuotaNumber, "21801");
  EXPECT_EQ(Cell(3, col::Unit), "t");
  EXPECT_EQ(Cell(3, col::Quantity), "0.25");
  // A quota row that already has a quantity keeps it.
  Fill(4, {{col::RowId, "112"}, {col::Quantity, "7"}});
  Type(4, col::QuotaNumber, "21801");
  EXPECT_EQ(Cell(4, col::Quantity), "7");
}

TEST_F(QuotaNumberEntry, NoLinkWhileThePanelReadsUnlinked) {
  Fill(2, {{col::RowId, "110"}, {col::Level, "2"}, {col::ItemNumber, "1"}, {col::Unit, "m3"}, {col::Quantity, "250"}});
  Fill(3, {{col::RowId, "111"}});
  Type(3, col::QuotaNumber, "10001");
  EXPECT_EQ(Cell(3, col::Quantity), "");
}

// On an untagged row the budget and supplementary libraries are both asked, the one the
// drop-down lists first; a tagged row asks its own library alone.
TEST(QuotaLibraryChoice, CandidatesOfAnUntaggedRow) {
  using hyd::worksheet::QuotaLibraryCandidates;
  const auto tags = [](std::string_view tag, double number) {
    std::vector<std::string_view> t;
    for (const auto& c : QuotaLibraryCandidates(tag, number, 1)) t.push_back(c.tag);
    return t;
  };
  using Tags = std::vector<std::string_view>;
  EXPECT_EQ(tags("", 10001), (Tags{"预算", "补充"}));
  EXPECT_EQ(tags("", 89999), (Tags{"预算", "补充"}));
  EXPECT_EQ(tags("", 90004), (Tags{"补充", "预算"}));
  EXPECT_EQ(tags("", 99001), (Tags{"补充"}));
  EXPECT_EQ(tags("预算", 90004), (Tags{"补充", "预算"}));
  EXPECT_EQ(tags("预算", 10001), (Tags{"预算"}));
  EXPECT_EQ(tags("补充", 10001), (Tags{"补充"}));
  EXPECT_EQ(tags("企业", 10001), (Tags{"企业"}));
  EXPECT_EQ(tags("", 150000), (Tags{"安概"}));
  EXPECT_TRUE(tags("", 300000).empty());
}

TEST(QuotaLibraryChoice, LastRuleThatHoldsWins) {
  using hyd::worksheet::ChooseQuotaLibrary;
  struct Case {
    const char* tag;
    double number;
    const char* expected;  // "" none
  } cases[] = {
      {"", 10001, "预算"},   {"预算", 150000, "安概"}, {"企业", 150000, "企业"}, {"", 250000, "安预"},
      {"", 99001, "补充"},   {"安预", 10001, "安预"},  {"", 100000, ""},         {"", 200000, ""},
      {"", 300000, ""},
  };
  for (const Case& c : cases) {
    const auto choice = ChooseQuotaLibrary(c.tag, c.number, 1);
    EXPECT_EQ(choice ? std::string(choice->tag) : std::string(), c.expected) << c.tag << " " << c.number;
  }
  EXPECT_FALSE(ChooseQuotaLibrary("", 10001, 0));
}

TEST(QuotaDashForm, OnlyWithTheFirstDashPastTheFirstCharacter) {
  using hyd::worksheet::ExpandQuotaDashForm;
  EXPECT_EQ(ExpandQuotaDashForm("1-2-3"), 12003);
  EXPECT_EQ(ExpandQuotaDashForm("10-2-3"), 102003);
  EXPECT_EQ(ExpandQuotaDashForm("1－2－3"), 12003);
  EXPECT_FALSE(ExpandQuotaDashForm("－1－2－3"));
  EXPECT_FALSE(ExpandQuotaDashForm("1-2"));
}

}  // namespace
}  // namespace test
