// Every report the report window offers, for the sample estimate and the sample bill: built from
// the list as the user picks it, shown in the preview, printed and sent to a workbook, each
// without a failure message. The walk takes whatever the catalogue enables, so a report joins it the moment
// its builder is registered.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/text/TextFile.h"
#include "reports/TableFixture.h"
#include "reports/preview/PreviewWindows.h"
#include "reports/window/ReportSheets.h"

namespace {

class CatalogueWalkTest : public test::TableFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(CatalogueWalkTest, EveryEnabledReportBuiltPreviewedPrintedAndExported) {
  host.SetNow({2026, 5, 1, 9, 5, 7});
  host.AnswerOpenFile((ProgramFolder().Folder() / u8"示例文件夹" / GetParam()).string());
  hyd::Subdkwj(Main());
  Calculate();
  hyd::frmdywj& w = Open();
  auto& previews = Program().Module<hyd::PreviewWindows>();
  int walked = 0;
  for (int i = 0; i < w.Combo11.ListCount(); ++i) {
    if (!w.Combo11.ItemEnabled(i)) continue;
    const std::string title = w.Combo11.List(i);
    SCOPED_TRACE(title);
    host.ClearPrompts();
    w.Combo11.SetText(title);
    w.Combo11_Click();
    EXPECT_TRUE(host.Prompts().empty()) << host.Prompts().front().text;

    hyd::frmdyyl& preview = previews.frmdyyl.Get();
    EXPECT_TRUE(host.Prompts().empty()) << host.Prompts().front().text;
    EXPECT_FALSE(preview.vp.Doc().Blocks().empty());
    preview.Unload();

    const std::size_t printed = host.Printed().size();
    w.Command2.UserClick();  // 打印: every sheet
    EXPECT_TRUE(host.Prompts().empty()) << host.Prompts().front().text;
    EXPECT_GT(host.Printed().size(), printed);

    // A report shown item by item, when it has several sheets, asks whether the sheet on screen
    // or all go out: this one. Other reports go out whole without a question.
    const bool asks = hyd::IsItemByItem(w.Report().CurrentReportNo) && w.Report().SheetCount >= 2;
    if (asks) host.AnswerMsgBox([](const test::ScriptedHost::Prompt& p) { return p.buttons == 0 ? ui::kAnswerOk : ui::kAnswerYes; });
    const std::size_t opened = host.ShellOpened().size();
    w.Command6.UserClick();
    for (const auto& p : host.Prompts()) EXPECT_NE(p.buttons, 0) << "failure: " << p.text;
    ASSERT_EQ(host.ShellOpened().size(), opened + 1);
    EXPECT_EQ(text::ReadFileBytes(host.ShellOpened().back()).substr(0, 2), "PK");
    std::filesystem::remove(host.ShellOpened().back());
    ++walked;
  }
  EXPECT_GT(walked, 0);
}

INSTANTIATE_TEST_SUITE_P(SampleProjects, CatalogueWalkTest, ::testing::Values("示例概算.qpj", "示例清单.qpj"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.index == 0 ? "Estimate" : "Bill");
                         });

}  // namespace
