// The raw-data check table, the worksheet in the shape of table 01 and every cover printed as a
// user prints them and painted into PDFs under tests/gui-grabs/ (check-24.pdf, form-25-0.pdf …,
// cover-estimate-0.pdf …, cover-bill-3.pdf), to be looked at; their texts read back with pdftotext.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/PathText.h"
#include "TablePdfFixture.h"
#include "reports/window/ReportWindows.h"

namespace {

class CheckFormCoverPdf : public test::TablePdfFixture {
 protected:
  // The underlined blanks print as blanks of pdftotext's own too: the texts are compared
  // without any.
  static bool Holds(const std::string& text, const std::string& t) {
    return WithoutBlanks(text).find(WithoutBlanks(t)) != std::string::npos;
  }
  // The sample opened and calculated, and the report window opened on it afresh (a bill's window
  // builds 附02 as it opens, which gives the cover its total).
  void OpenSample(const char* file) {
    if (IsOpen()) Open().Unload();
    host.AnswerOpenFile(text::Utf8Of(ProgramFolder().Folder() / u8"示例文件夹" / text::PathOf(file)));
    hyd::Subdkwj(Main());
    Calculate();
    hyd::ProjectProperties& p = Pub().ProjectRecords.ProjectProperties;
    p.OwnerName = "某水利局";
    p.CompileScope = "渠首及干渠";
    p.ContractSection = "QD-01";
    p.ReviewedBy = "李四";
    p.CompilingUnit = "某设计院";
  }
};

// The sample estimate's covers (43268.43 yuan, see the golden files of CheckFormCoverTest) and
// the sample bill's (附02's 41205 yuan), each format on one page.
TEST_F(CheckFormCoverPdf, EveryCoverPrinted) {
  const struct {
    const char* sample;
    const char* file;
    int format;
    std::vector<std::string> texts;
  } cases[] = {
      {"示例概算.qpj", "cover-estimate-0", 0, {"水利工程概算书", "建设单位：某水利局", "工程造价：43268元", "编制日期：2026-5-1", "**某设计院**"}},
      {"示例概算.qpj", "cover-estimate-1", 1, {"示例渠道工程初步设计概算", "（渠首及干渠）", "第一册", "复核人：李四", "2026-5-1"}},
      {"示例概算.qpj", "cover-estimate-2", 2, {"初步设计概算", "水利基本造价：", "4.3268万元", "建设期贷款利息：", "0.0000万元"}},
      {"示例清单.qpj", "cover-bill-0", 0, {"水利工程标底书", "工程造价：41205元"}},
      {"示例清单.qpj", "cover-bill-1", 1, {"示例渠道工程清单工程量清单", "编制人：示例"}},
      {"示例清单.qpj", "cover-bill-2", 2, {"工程量清单报价表", "合同编号：QD-", "(或委托代理人):", "及 注 册 证 号:"}},
      {"示例清单.qpj", "cover-bill-3", 3, {"投  标  总  价", "投标总价(小写):", "(大写):", "编  制  时  间:"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    OpenSample(c.sample);
    hyd::frmdywj& w = Choose("附30  封面");
    w.Combo1.UserSelect(c.format);
    const std::string text = PrintToPdf(w, c.file);
    if (text.empty()) continue;  // no poppler on this machine
    EXPECT_EQ(PagesOf(text), 1);
    for (const std::string& t : c.texts) EXPECT_TRUE(Holds(text, t)) << t;
  }
}

// The sample estimate's 33 grid rows: two sheets of the check table (30 rows a sheet) and of
// layout 0 (31 rows a sheet); layouts 1 and 2 fit on one.
TEST_F(CheckFormCoverPdf, CheckTableAndTheThreeLayoutsOfTable01Form) {
  OpenSample("示例概算.qpj");
  const std::string check = PrintToPdf(Choose("附04  原始数据核对表"), "check-24", 2);
  if (!check.empty()) {
    EXPECT_TRUE(Holds(check, "原 始 数 据 核 对 表"));
    EXPECT_TRUE(Holds(check, "项目节或定额名称"));
    EXPECT_TRUE(Holds(check, "工程总投资（14+26）"));  // the last row, on sheet 2
  }
  const struct {
    int variant;
    std::size_t sheets;
    std::vector<std::string> texts;
  } cases[] = {
      {0, 2, {"工 程 量 清 单 报 表", "综合单价", "10001", "43268"}},
      {1, 1, {"单 价 分 析 表", "1)", "0.622", "21.53"}},
      {2, 1, {"总     概     算     表", "土方开挖工程", "100"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variant);
    hyd::frmdywj& w = Choose("附05  工程量清单（01表格式）");
    if (c.variant > 0) w.Combo1.UserSelect(c.variant);
    const std::string text = PrintToPdf(w, "form-25-" + std::to_string(c.variant), c.sheets);
    if (text.empty()) continue;
    EXPECT_EQ(PagesOf(text), static_cast<int>(c.sheets));
    for (const std::string& t : c.texts) EXPECT_TRUE(Holds(text, t)) << t;
  }
}

}  // namespace
