// The workbooks of 附14, 附15 and 附16 for the sample bill's one item 土方开挖 (the grids of the golden
// files item_41, item_42_0 and item_43, 34 rows each), read back as a spreadsheet program reads
// them (text that reads as a number comes back as a number); and the ruled box of a longer item.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/TableFixture.h"
#include "platform/text/PathText.h"

namespace {

using ::testing::Contains;
using ::testing::Not;

class ItemAnalysisWorkbookTest : public test::TableFixture {
 protected:
  void SetUp() override {
    if (!test::CanReadWorkbooks()) GTEST_SKIP() << test::NoWorkbookReader();
    TableFixture::SetUp();
    host.SetNow({2026, 5, 1, 9, 5, 7});
    host.AnswerOpenFile(text::Utf8Of(ProgramFolder().Folder() / u8"示例文件夹" / u8"示例清单.qpj"));
    hyd::Subdkwj(Main());
    Calculate();
    Pub().ProjectRecords.ProjectProperties.ContractSection = "A标";
  }

};

TEST_F(ItemAnalysisWorkbookTest, SampleItem) {
  const struct {
    const char* title;
    std::vector<std::string> lines;
    std::vector<std::string> absent;
  } cases[] = {
      // The item number and the step numbers of column A are text; the item the bill's 2010 × 20.50 =
      // 41205. Grid row 2 (1 直接费 … 18.53) on row 6; its 元 (grid column 3) in F; the ladder's last
      // row, grid row 33, on row 37.
      {"附14  单价分析表（01）",
       {"sheet 1", "cell A1 str 单  价  分  析  表", "merge A1:I1", "merge A3:B3", "cell A3 str 项目号",
        "cell C3 str 1", "cell F3 str 土方开挖", "cell C4 str m3", "cell E4 int 2010", "cell G4 float 20.5",
        "cell I4 int 41205", "cell B5 str 工料机名称", "cell E5 str 数量", "cell A6 str 1", "cell B6 str 直接费",
        "cell F6 str 元", "cell H6 float 18.53", "cell B37 str 建筑安装工程费", "cell H37 float 20.5", "merge B37:D37",
        "cell A2 str 建设项目名称：示例渠道工程清单", "cell G2 str 合同段：A标", "titles $1:$5 None",
        "footer 编制：示例 | 复核： | &D", "height 37 19.0 False"},
       {"merge B38:D38", "height 38"}},
      // The default layout: 单位 in E, 单价 F, 数量 G; row 4 名称 … and an empty merged G4:I4.
      {"附15  单价分析表（02）",
       {"cell A3 str 编号", "cell B3 str 1", "merge B3:E3", "cell G3 str m3", "cell I3 float 20.5", "cell B4 str 土方开挖",
        "merge G4:I4", "cell E5 str 单位", "cell G5 str 数量", "cell A6 str 一", "cell B6 str 人工", "cell E6 str 元",
        "cell H6 float 18.44", "cell A2 str 货币单位：人民币元", "cell G2 str 第1页共1页"},
       {"cell G4 str"}},
      // 数量 (grid column 2) lands in G, 单位 in E and 单价 in F; no row-2 texts and no foot.
      {"附16  单价分析表（03）",
       {"cell A3 str 项目编号", "cell C3 str 1", "cell F3 str m3", "cell H3 str 20.50元/m3", "merge H3:I3",
        "cell C4 str 土方开挖", "merge F4:I4", "cell E5 str 单位", "cell F5 str 单价", "cell G5 str 数量",
        "cell B7 str 人工", "cell E7 str 工日", "cell F7 int 85", "cell G7 float 0.217", "cell H7 float 18.44",
        "footer None | None | None"},
       {"cell A2 str"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    const std::vector<std::string> dump = ExportedWorkbook(Choose(c.title));
    for (const std::string& line : c.lines) EXPECT_THAT(dump, Contains(line)) << line;
    for (const std::string& prefix : c.absent)
      for (const std::string& line : dump) EXPECT_NE(line.rfind(prefix, 0), 0u) << line;
    if (std::getenv("HYD_DUMP"))
      for (const std::string& line : dump) std::cerr << line << "\n";
  }
  EXPECT_TRUE(host.Prompts().empty());
}

// 附14 of an item with 60 materials more: rows 2 and 3, the labour group and line, the material
// group and 61 lines (7 to 67, 999 of the other two quota rows the last), the machine group (68)
// leave row 69 free, so 69 + 1 (an empty row) + 9 fee rows = 79 grid rows; the last grid line, row
// 78, lands on worksheet row 82, where the ruled box and the row heights end.
TEST_F(ItemAnalysisWorkbookTest, LongItemBoxEndsWithTheLastLine) {
  std::string composition = "10001,1,18.6";
  for (int k = 100; k < 160; ++k) composition += "," + std::to_string(k) + ",1";
  Sheet().SetTextMatrix(RowOf(201), hyd::worksheet_columns::QuotaComposition, composition);
  hyd::frmdywj& w = Choose("附14  单价分析表（01）");
  ASSERT_EQ(w.VSFlexGrid1.Rows(), 79);
  const std::vector<std::string> dump = ExportedWorkbook(w);
  for (const char* line : {"cell B82 str 建筑安装工程费", "height 82 19.0 False", "merge B82:D82", "merge B78:D78"})
    EXPECT_THAT(dump, Contains(line)) << line;
  EXPECT_THAT(dump, Not(Contains("height 83 19.0 False")));
  bool ruled = false;
  for (const std::string& line : dump) ruled = ruled || (line.rfind("look I82 ", 0) == 0 && line.find("thin thin thin thin") != std::string::npos);
  EXPECT_TRUE(ruled);
}

// Two items, every sheet: one worksheet each, 附15's page text numbering the sheet being written
// against the two sheets, and the item box left on the last one.
TEST_F(ItemAnalysisWorkbookTest, EverySheetOfTwoItems) {
  namespace col = hyd::worksheet_columns;
  Insert(203, 300, {{col::Level, "2"}, {col::ItemNumber, " 2"}, {col::Name, "土方回填"}, {col::Unit, "m3"}, {col::Quantity, "100"}});
  Insert(300, 301, {{col::QuotaNumber, "10002"}, {col::Unit, "m3"}, {col::Quantity, "100"}, {col::FeeClass, "1"},
                    {col::LibraryTag, "预算"}, {col::QuotaQuantity, "100"}, {col::BuildInstallCost, "1"},
                    {col::QuotaComposition, "10002,1,28.3,999,10"}});
  hyd::frmdywj& w = Choose("附15  单价分析表（02）");
  ASSERT_EQ(w.Combo9.ListCount(), 2);
  host.AnswerMsgBox(ui::kAnswerNo);
  const std::vector<std::string> dump = ExportedWorkbook(w);
  for (const char* line : {"sheet 1", "sheet 2", "cell G2 str 第1页共2页", "cell G2 str 第2页共2页", "cell B4 str 土方开挖",
                           "cell B4 str 土方回填"})
    EXPECT_THAT(dump, Contains(line)) << line;
  EXPECT_EQ(w.Combo9.Text(), w.Combo9.List(1));
}

}  // namespace
