// Table 03's page on the desktop host: the preview shows the landscape sheet with its four-row
// header, the column numbers and the body, grabbed to tests/gui-grabs/layout-table03.png to be
// looked at.
#include <gtest/gtest.h>

#include "GuiTest.h"
#include "gui/FormWindow.h"
#include "gui/PreviewWidget.h"
#include "gui/QtHost.h"
#include "platform/ui/FormSlot.h"
#include "reports/PreviewFakeReport.h"
#include "reports/preview/PageLayoutTable.h"
#include "reports/preview/frmdyyl.h"

namespace {

// Feeds a fake report with made-up rows into the real preview form, finds the Qt widget the host
// made for the form's preview control, and grabs that widget's viewport. The checks cover only
// that the widget appears and counts one page; the look of the sheet is left to the picture.
TEST(LayoutTable03Grab, ShowsTheLandscapeSheet) {
  test::GuiApp();
  gui::QtHost host;
  host.SetQuitWhenLastWindowGoes(false);
  ui::Application app{host, "/tmp"};
  test::FakeReportWindow report;
  report.report = 3;
  report.Fill(41, 17);
  report.sheets = 2;
  report.options.title = "建筑安装工程费计算表";
  report.options.headTexts = {"建设项目名称：", "某水库", "编 制  范 围：", "枢纽工程", "", "单位：元"};
  const char* names[] = {"一", "枢纽工程", "土方开挖工程", "10001", "一般土方开挖（Ⅲ类土）人工挖装自卸汽车运输运距五公里"};
  for (int r = 1; r < 41; ++r) {
    report.grid.SetTextMatrix(r, 0, std::to_string(r));
    // Row 4 and every fifth row after it take the longest name, since 4 % 5 is 4; row 5 wraps
    // round to names[0].
    report.grid.SetTextMatrix(r, 1, names[r % 5]);
    report.grid.SetTextMatrix(r, 2, "m3");
    report.grid.SetTextMatrix(r, 3, "1250.00");
    // Row 1, column 4 gives 1000 + 148, so the cell reads 1148.49.
    for (int c = 4; c <= 14; ++c) report.grid.SetTextMatrix(r, c, std::to_string(r * 1000 + c * 37) + ".49");
    report.grid.SetTextMatrix(r, 15, "125.64");
  }
  hyd::PageLayoutTable layouts = hyd::DefaultPageLayouts();
  ui::FormSlot<hyd::frmdyyl> preview{[&] { return std::make_unique<hyd::frmdyyl>(app, report, layouts); }};
  preview->Show();
  gui::FormWindow* window = host.WindowOf(*preview);
  // A missing window and a widget of another class both end as null, which the assertion below
  // stops on.
  auto* widget = window ? qobject_cast<gui::PreviewWidget*>(window->WidgetOf(preview->vp)) : nullptr;
  ASSERT_NE(widget, nullptr);
  ASSERT_TRUE(test::PumpUntil([&] { return widget->isVisible(); }));
  EXPECT_EQ(widget->PageCount(), 1);
  preview->cdbgykxs.UserClick();  // page width
  test::Pump(100);
  test::SaveGrab(*widget->viewport(), "layout-table03");
  preview->Unload();
}

}  // namespace
