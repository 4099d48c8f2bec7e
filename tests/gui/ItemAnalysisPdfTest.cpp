// The item unit-price analyses of the sample bill printed as a user prints them and painted into
// PDFs under tests/gui-grabs/ (item-41.pdf, item-42-0.pdf … item-43.pdf), to be looked at; their
// texts read back with pdftotext.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TablePdfFixture.h"
#include "platform/text/PathText.h"

namespace {

class ItemAnalysisPdf : public test::TablePdfFixture {};

// The one item 土方开挖 of the sample bill (see the golden files item_41 … of the report tests):
// one sheet a report, one page a sheet.
TEST_F(ItemAnalysisPdf, SampleBillAnalyses) {
  host.AnswerOpenFile(text::Utf8Of(ProgramFolder().Folder() / u8"示例文件夹" / u8"示例清单.qpj"));
  hyd::Subdkwj(Main());
  Calculate();
  const struct {
    const char* title;
    int variant;  // -1: none
    const char* file;
    std::vector<std::string> texts;
  } cases[] = {
      {"附14  单价分析表（01）", -1, "item-41", {"项目号", "土方开挖", "41205", "建筑安装工程费"}},
      {"附15  单价分析表（02）", 0, "item-42-0", {"10001+10003+10002", "直接工程费小计", "建筑安装工程费", "3.41 %"}},
      {"附15  单价分析表（02）", 1, "item-42-1", {"名称及规格", "1.1.1", "20.50元/m"}},
      {"附15  单价分析表（02）", 2, "item-42-2", {"其他材料费", "定额单位"}},
      {"附16  单价分析表（03）", -1, "item-43", {"工料定额", "人工费", "直接工程费小计", "20.50元/m"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    hyd::frmdywj& w = Choose(c.title);
    if (c.variant >= 0) w.Combo1.UserSelect(c.variant);
    const std::string text = PrintToPdf(w, c.file);
    if (text.empty()) continue;  // no poppler on this machine
    EXPECT_EQ(PagesOf(text), 1);
    for (const std::string& t : c.texts) EXPECT_NE(text.find(t), std::string::npos) << t;
  }
}

}  // namespace
