// The tender set of the sample bill on the desktop host, whose fonts measure the pages: every sheet
// of every variant of 附01 is one page (its foot with it), so the page count the sheets print is the
// number of pages printed.
#include <gtest/gtest.h>

#include <string>

#include "ProgramGrabFixture.h"
#include "project/ProjectCommands.h"
#include "reports/preview/PreviewWindows.h"
#include "reports/preview/frmdyyl.h"
#include "reports/window/ReportWindows.h"
#include "reports/window/frmdywj.h"

namespace {

class TenderSetDesktopTest : public test::ProgramGrabFixture {
 protected:
  hyd::frmdywj& OpenSampleBill(hyd::HydBudget& program) {
    hyd::frmzhuct& main = *program.frmzhuct;
    main.wjlbm(1).SetCaption((ProgramFolder().Folder() / "示例文件夹" / "示例清单.qpj").string());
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

}  // namespace
