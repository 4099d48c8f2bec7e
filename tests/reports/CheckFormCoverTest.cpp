// The raw-data check table 附04, the worksheet in the shape of table 01 附05 (its three layouts)
// and the cover 附30 of the sample estimate 示例概算.qpj and the sample bill 示例清单.qpj, opened
// and calculated, compared with golden files.
//
// How the golden files were checked, against the samples' worksheets after F5. The estimate has
// 32 rows below its captions: one item 土方开挖工程 of 2010 m3 over the quota rows 10001, 10003 and
// 10002 of 1250, 460 and 300 m3, which the row costing prices (see sample_03) at 19632.43,
// 16474.57 and 7161.43, unit prices 15.71, 35.81 and 23.87; the item 43268.43, unit price 21.53.
// The bill prices the same quota rows without the estimate's stage coefficient 1.05: 18697.55,
// 15690.07 and 6820.41 (unit prices 14.96, 34.11, 22.73), 41208.03 in all, a unit price of 20.50;
// a bill's item is its quantity × that price, 2010 × 20.50 = 41205, on the worksheet and on 附02.
// - check_24_*: every worksheet row, the caption row the worksheet's own ("级别", "项目节号" …);
//   quota rows show their empty adjustment notes in column 8 and their library 预算 in column 9;
//   the samples have no formulas, coefficients or fee records. The estimate's 33 rows give
//   Int(31 / 30) + 1 = 2 sheets, the bill's 20 rows one.
// - form_25_*: layout 0 of the estimate lists rows 1 to 32, of the bill rows 1 to R − 9 = 11 (the
//   five chapters and the bill total, RowId 8); amounts in whole yuan: 19632, 16475 (16474.57 +
//   0.50001), 7161, 43268 (41205 in the bill: 18698, 15690, 6820); the estimate's 33 grid rows
//   give Int(31 / 31) + 1 = 2 sheets. Layout 1: the item line 43268.43 / 2010 = 21.527 → 21.53
//   (41208.03 / 2010 = 20.501 → 20.5), then "1)" to "3)": 1250 / 2010 = 0.6219 → 0.622, 460 /
//   2010 → 0.229, 300 / 2010 → 0.149; amounts 19632.43 / 2010 = 9.767 → 9.77, 8.196 → 8.2,
//   3.563 → 3.56 (bill 9.302 → 9.3, 7.806 → 7.81, 3.393 → 3.39). Layout 2: the non-quota rows,
//   level-2 rows after the prefix " "; the share of the last worksheet row's amount (43268.43,
//   the bill's tender price 41205), so the item shows 100; 总概算表 for 概算项目 with its
//   概算 caption, the bill 总预算表.
// - cover_*: the samples' properties (name 示例渠道工程 / 示例渠道工程清单, compiled by 示例, stage
//   概算项目, no unit, so row 9 of format 0 is "****"); format 0's 工程造价 the estimate's last row
//   43268.43 → 43268元, the bill's 附02 total 41205元; the date line with the host's 2026-5-1
//   (打印当前日期); format 0's 工程规模 the scale (none) and row 8 审核 and 编制 the reviewer (none) and
//   the compiler 示例; format 2 of the estimate 水利基本造价 Int(43268.43) / 10000 = 4.3268万元,
//   建筑安装工程费 the part rows 82 to 85 (43268.43 on row 82) → 4.3268万元, the other four groups
//   0.0000万元.
#include <gtest/gtest.h>

#include "reports/TableFixture.h"
#include "platform/text/PathText.h"

namespace {

class SampleCheckFormCover : public test::TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    host.SetNow({2026, 5, 1, 9, 5, 7});
  }
  void OpenFile(const char* name) {
    host.AnswerOpenFile(text::Utf8Of(ProgramFolder().Folder() / u8"示例文件夹" / text::PathOf(name)));
    hyd::Subdkwj(Main());
    Calculate();
  }
  // Each report and variant of the list, compared with golden/<prefix>_<suffix>.txt.
  void ExpectTables(const std::string& suffix, int covers) {
    const struct {
      const char* title;
      int variant;
      const char* golden;
    } cases[] = {
        {"附04  原始数据核对表", -1, "check_24"}, {"附05  工程量清单（01表格式）", -1, "form_25"},
        {"附05  工程量清单（01表格式）", 1, "form_25_1"}, {"附05  工程量清单（01表格式）", 2, "form_25_2"},
        {"附30  封面", -1, "cover_0"}, {"附30  封面", 1, "cover_1"},
        {"附30  封面", 2, "cover_2"}, {"附30  封面", 3, "cover_3"},
    };
    for (const auto& c : cases) {
      if (std::string(c.golden) == "cover_3" && covers < 4) continue;
      SCOPED_TRACE(c.golden);
      host.ClearPrompts();
      hyd::frmdywj& w = Choose(c.title);
      if (c.variant >= 0) w.Combo1.UserSelect(c.variant);
      EXPECT_TRUE(host.Prompts().empty());
      ExpectGolden(w, std::string(c.golden) + "_" + suffix);
    }
  }
};

TEST_F(SampleCheckFormCover, SampleEstimate) {
  OpenFile("示例概算.qpj");
  ExpectTables("estimate", 3);
  // An estimate is offered no tender cover.
  EXPECT_EQ(Open().Combo1.ListCount(), 3);
}

TEST_F(SampleCheckFormCover, SampleBill) {
  OpenFile("示例清单.qpj");
  ExpectTables("bill", 4);
}

// The three reports are offered in the report list of both kinds of project, and 打印本页 and
// 到Excel are enabled with them.
TEST_F(SampleCheckFormCover, OfferedInTheReportList) {
  for (const char* file : {"示例概算.qpj", "示例清单.qpj"}) {
    SCOPED_TRACE(file);
    if (IsOpen()) Open().Unload();
    OpenFile(file);
    hyd::frmdywj& w = Open();
    for (const char* title : {"附04  原始数据核对表", "附05  工程量清单（01表格式）", "附30  封面"}) {
      int index = -1;
      for (int i = 0; i < w.Combo11.ListCount(); ++i)
        if (w.Combo11.List(i) == title) index = i;
      ASSERT_GE(index, 0) << title;
      EXPECT_TRUE(w.Combo11.ItemEnabled(index)) << title;
      Choose(title);
      EXPECT_TRUE(w.Command5.Enabled()) << title;
      EXPECT_TRUE(w.Command6.Enabled()) << title;
    }
  }
}

}  // namespace
