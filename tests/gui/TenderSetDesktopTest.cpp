// The tender set of the sample bill on the desktop host, whose fonts measure the pages: every sheet
// of every variant of 附01 is one page (its foot with it), so the page count the sheets print is the
// number of pages printed; and the whole set printed by 连打 into one PDF (tests/gui-grabs/
// tender-set.pdf, to be looked at) after a unit price edited in the 数据 tab, every tender table
// printing the same tender price.
#include <QFileDialog>
#include <QPrinterInfo>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgramGrabFixture.h"
#include "project/ProjectCommands.h"
#include "reports/preview/PreviewWindows.h"
#include "reports/preview/frmdyyl.h"
#include "reports/window/ReportWindows.h"
#include "reports/window/frmdywj.h"
#include "platform/text/PathText.h"

namespace {

class TenderSetDesktopTest : public test::ProgramGrabFixture {
 protected:
  hyd::frmdywj& OpenSampleBill(hyd::HydBudget& program) {
    hyd::frmzhuct& main = *program.frmzhuct;
    main.wjlbm(1).SetCaption(text::Utf8Of(ProgramFolder().Folder() / u8"示例文件夹" / u8"示例清单.qpj"));
    hyd::wjlbm_Click(main, 1);
    EXPECT_TRUE(program.Commands.Run("Gcxmjs"));
    return program.Module<hyd::ReportWindows>().frmdywj.Get();
  }

  static void Choose(hyd::frmdywj& w, const std::string& title) {
    w.Combo11.SetText(title);
    w.Combo11_Click();
  }
};

// The sample bill has five parts, so five sheets by chapters (and one window of 31 rows); the foot
// holds the bidder's signature lines and the date.
TEST_F(TenderSetDesktopTest, EverySheetOfEveryBillVariantIsOnePage) {
  hyd::HydBudget program(host, ProgramFolder().Path());
  ASSERT_TRUE(RunToMainWindow(program));
  hyd::frmdywj& w = OpenSampleBill(program);
  Choose(w, "附01  工程量清单");
  w.Check15.SetValue(ui::kChecked);  // 有页脚
  w.Check14.SetValue(ui::kChecked);  // 格式二: the bidder's foot
  auto& previews = program.Module<hyd::PreviewWindows>();
  const int expected[] = {5, 5, 1, 5, 5, 1, 1};
  for (int variant = 0; variant < 7; ++variant) {
    SCOPED_TRACE(variant);
    w.Combo1.UserSelect(variant);
    const int sheets = w.Report().SheetCount;
    EXPECT_EQ(sheets, expected[variant]);
    hyd::frmdyyl& preview = *previews.frmdyyl;
    for (int sheet = 1; sheet <= sheets; ++sheet) {
      SCOPED_TRACE(sheet);
      preview.Source().SetCurrentSheetNo(sheet);
      preview.DrawSheet();
      EXPECT_EQ(preview.vp.Doc().PageCount(), 1);
    }
    if (previews.frmdyyl.IsLoaded()) previews.frmdyyl->Unload();
  }
  w.Unload();
  program.frmzhuct->Unload();
}

// 土方开挖 (2010 m3) edited from 20.50 to 21 in 附01's 数据 tab: 2010 × 21 = 42210, the sample's
// only priced item, so its tender price (no day work, no contingency) is 42210 on 附01 in every
// layout, on 附02 and on the cover.
TEST_F(TenderSetDesktopTest, TheWholeTenderSetInOnePdf) {
  const std::filesystem::path pdf = test::GrabPath("tender-set").replace_extension(".pdf");
  std::filesystem::remove(pdf);
  hyd::HydBudget program(host, ProgramFolder().Path());
  ASSERT_TRUE(RunToMainWindow(program));
  if (!QPrinterInfo::availablePrinterNames().isEmpty())
    host.Printer().setPrinterName(QStringLiteral("hyd-test-printer-that-is-gone"));
  hyd::frmdywj& w = OpenSampleBill(program);
  w.Show();
  ASSERT_TRUE(test::PumpUntil([&] { return host.WindowOf(w) && host.WindowOf(w)->isVisible(); }));
  Choose(w, "附01  工程量清单");
  int item = 0;
  for (int r = 1; r < w.VSFlexGrid1.Rows(); ++r)
    if (w.VSFlexGrid1.TextMatrix(r, 1) == "土方开挖") item = r;
  ASSERT_GT(item, 0);
  w.VSFlexGrid1.SetTextMatrix(item, 4, "21");
  w.VSFlexGrid1_AfterEdit();
  ASSERT_EQ(w.BillTenderText, "42210");

  const std::vector<std::string> set = {"附01  工程量清单",       "附02  工程项目总价表",
                                        "附06  单价分析表（03表格式）", "附09  专项暂定金额汇总表",
                                        "附10  计日工汇总表",     "附14  单价分析表（01）",
                                        "附30  封面"};
  int ticked = 0;
  for (int i = 0; i < w.List2.ListCount(); ++i)
    for (const std::string& title : set)
      if (w.List2.List(i).find(title) != std::string::npos) {
        w.List2.SetSelected(i, true);
        ++ticked;
      }
  ASSERT_EQ(ticked, static_cast<int>(set.size()));
  // No printer: the batch asks once for the PDF file the whole set goes to.
  test::WhenShown("QFileDialog", [&pdf](QWidget& shown) {
    auto& d = static_cast<QFileDialog&>(shown);
    d.selectFile(QString::fromStdString(pdf.string()));
    QMetaObject::invokeMethod(&d, "accept", Qt::DirectConnection);
  });
  w.Command12_Click();
  test::Pump(300);
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const int pages = test::PdfPages(pdf);
  if (pages < 0) GTEST_SKIP() << test::NoPdfTools();
  // 附01 by chapters: the five parts, one page each; 附02, 附06, 附09, 附10, 附14 (its one item) and
  // the cover one page each.
  EXPECT_EQ(pages, 11);
  const std::string text = test::CommandOutput("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null");
  std::size_t at = 0, seen = 0;
  while ((at = text.find("42210", at)) != std::string::npos) ++seen, ++at;
  EXPECT_GE(seen, 5u);  // 附01's chapter total, 附02's part and total, 附06's and 附14's item, the cover
  EXPECT_EQ(text.find("41205"), std::string::npos) << "the unedited price printed somewhere";
  w.Unload();
  program.frmzhuct->Unload();
}

}  // namespace
