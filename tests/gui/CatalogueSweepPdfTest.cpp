// Every report the catalogue lists for the sample estimate and the sample bill, printed as a
// user prints it and painted into tests/gui-grabs/sweep-<kind>-<n>.pdf, and exported to Excel
// beside it (.xlsx), to be looked at: each prints and exports without a message.
#include <gtest/gtest.h>

#include <string>

#include "platform/text/PathText.h"
#include "TablePdfFixture.h"

namespace {

class CatalogueSweepPdf : public test::TablePdfFixture {
 protected:
  void Sweep(const char* sample, const std::string& kind) {
    host.AnswerOpenFile(text::Utf8Of(ProgramFolder().Folder() / u8"示例文件夹" / text::PathOf(sample)));
    hyd::Subdkwj(Main());
    Calculate();
    hyd::frmdywj& w = Open();
    for (int i = 0; i < w.Combo11.ListCount(); ++i) {
      if (!w.Combo11.ItemEnabled(i)) continue;
      const std::string title = w.Combo11.List(i);
      SCOPED_TRACE(title);
      Choose(title);
      const std::size_t before = host.Printed().size();
      w.Command2.UserClick();  // 打印
      EXPECT_GT(host.Printed().size(), before);
      for (const auto& prompt : host.Prompts()) ADD_FAILURE() << prompt.text;
      host.ClearPrompts();
      const std::filesystem::path pdf = test::GrabPath("sweep-" + kind + "-" + std::to_string(i)).replace_extension(".pdf");
      WritePdf(pdf, before);
      EXPECT_GE(test::PdfPages(pdf), 1);
      // 到Excel: the workbook it opens, kept beside the PDF.
      const std::size_t opened = host.ShellOpened().size();
      // A report of one item a sheet, of several sheets, asks first: 否 exports them all.
      const bool asks = (title.starts_with("12表") || title.starts_with("附03")) && w.Label3.Caption() != "共 1 页";
      if (asks) host.AnswerMsgBox([](const auto&) { return ui::kAnswerNo; });
      w.Command6.UserClick();
      for (const auto& prompt : host.Prompts())
        if (!asks || !prompt.text.starts_with("本表格共有")) ADD_FAILURE() << prompt.text;
      host.ClearPrompts();
      if (host.ShellOpened().size() != opened + 1) {
        ADD_FAILURE() << "no workbook opened";
        continue;
      }
      std::filesystem::rename(host.ShellOpened().back(), std::filesystem::path(pdf).replace_extension(".xlsx"));
    }
  }
};

TEST_F(CatalogueSweepPdf, EveryReportOfTheSampleEstimate) { Sweep("示例概算.qpj", "estimate"); }
TEST_F(CatalogueSweepPdf, EveryReportOfTheSampleBill) { Sweep("示例清单.qpj", "bill"); }

}  // namespace
