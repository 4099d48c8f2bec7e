// hydbudget on the desktop host: a report built in the report window is previewed in the real
// preview window (its pages on screen), stepped to its second sheet, and closed with Esc.
#include <QFontMetricsF>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GuiTest.h"
#include "gui/Fonts.h"
#include "gui/FormWindow.h"
#include "gui/PreviewWidget.h"
#include "gui/QtHost.h"
#include "mainwindow/HydBudget.h"
#include "platform/print/Layout.h"
#include "platform/ui/Keys.h"
#include "reports/preview/PreviewWindows.h"
#include "reports/window/ReportSheets.h"
#include "reports/window/ReportWindows.h"
#include "support/ProgramFolderFixture.h"
#include "support/SamePages.h"
#include "support/ScriptedHost.h"

namespace {

class PreviewDesktopTest : public test::ProgramFolderFixture {
 protected:
  PreviewDesktopTest() { test::GuiApp(); host.SetQuitWhenLastWindowGoes(false); }
  // The estimator started with its main window shown, over an estimate taken as calculated.
  static bool StartCalculatedEstimate(hyd::HydBudget& program) {
    program.Services.RegisterFileType = [](std::string_view) {};
    program.Run();
    if (!test::PumpUntil([&] { return program.frmzhuct.IsLoaded(); })) return false;
    program.ModPubVar.ProjectState.ProjectCalculated = 1;
    program.ModPubVar.ProjectState.ProjectKind = 1;
    return true;
  }
  gui::QtHost host;
};

TEST_F(PreviewDesktopTest, TheReportWindowsPreviewShowsTheReportsPages) {
  hyd::HydBudget program(host, ProgramFolder().Path());
  ASSERT_TRUE(StartCalculatedEstimate(program));

  // A small 05表 builder: 45 lines, two sheets of 30.
  hyd::ReportBuilder builder;
  builder.Build = [](hyd::frmdywj& w) {
    grid::Grid& g = w.VSFlexGrid1;
    g.SetRows(46);
    g.SetCols(6);
    const char* captions[] = {"编号", "项 目 名 称", "单 位", "数 量", "单 价", "合 价"};
    for (int c = 0; c < 6; ++c) g.SetTextMatrix(0, c, captions[c]);
    for (int r = 1; r < 46; ++r) {
      g.SetTextMatrix(r, 0, std::to_string(r));
      g.SetTextMatrix(r, 1, "土方开挖" + std::to_string(r));
      g.SetTextMatrix(r, 5, std::to_string(r * 10) + ".00");
    }
    w.Label2.SetCaption("建筑工程概算表");
    w.Text7.SetText("建筑工程概算表");
    w.SetSheetLabels(1, hyd::SheetCountOf(*hyd::SheetRuleOf(5), g.Rows()));
  };
  program.Module<hyd::ReportWindows>().Builders.Register(5, std::move(builder));
  hyd::frmdywj& report = program.Module<hyd::ReportWindows>().frmdywj.Get();
  report.Combo11.SetText("05表  建筑工程概算表");
  report.Combo11_Click();
  ASSERT_TRUE(report.Command3.Enabled());

  auto& slot = program.Module<hyd::PreviewWindows>().frmdyyl;
  int pagesShown = -1;
  std::string sheetAfterStep;
  QImage shot;
  // While the modal preview is open: look at it, step a sheet, close it with Esc.
  std::function<void()> look = [&] {
    gui::FormWindow* window = slot.IsLoaded() ? host.WindowOf(*slot) : nullptr;
    auto* widget = window ? qobject_cast<gui::PreviewWidget*>(window->WidgetOf(slot->vp)) : nullptr;
    if (!widget || !widget->isVisible()) return void(QTimer::singleShot(50, look));
    pagesShown = widget->PageCount();
    shot = window->grab().toImage();
    slot->Command10.UserClick();
    sheetAfterStep = slot->Text1.Text();
    slot->Text1.UserKey(ui::kKeyEscape);
  };
  QTimer::singleShot(50, look);
  report.Command3.UserClick();  // 预览, modal

  EXPECT_EQ(pagesShown, 1);
  EXPECT_EQ(sheetAfterStep, "2");
  EXPECT_FALSE(slot.IsLoaded());
  EXPECT_EQ(program.ModPubVar.ProjectRecords.ReportSettings.CurrentSheetNo, 1);
  ASSERT_FALSE(shot.isNull());
  EXPECT_FALSE(test::LooksBlank(shot));
  shot.save(QString::fromStdString(test::GrabPath("preview-desktop").string()), "PNG");
}

// The preview shows the pages its sheet's fit on one page laid out: closed by the close box and
// opened again, and again after another report is chosen, the pages shown are each time those
// of the document as it stands (laid out afresh to compare), and the form goes when closed. Its
// window is kept hidden between previews and shows each new one.
TEST_F(PreviewDesktopTest, EachPreviewShowsThePagesOfItsOwnSheet) {
  hyd::HydBudget program(host, ProgramFolder().Path());
  ASSERT_TRUE(StartCalculatedEstimate(program));
  // 05表 of 45 lines (two sheets of 30) and 08表 of 12 lines, with names of their own.
  const auto builderOf = [](int reportNo, int lines, std::string name, std::string title) {
    hyd::ReportBuilder builder;
    builder.Build = [reportNo, lines, name, title](hyd::frmdywj& w) {
      grid::Grid& g = w.VSFlexGrid1;
      g.SetRows(lines + 1);
      g.SetCols(6);
      for (int r = 1; r <= lines; ++r) {
        g.SetTextMatrix(r, 0, std::to_string(r));
        g.SetTextMatrix(r, 1, name + std::to_string(r));
        g.SetTextMatrix(r, 5, std::to_string(r * 10) + ".00");
      }
      w.Label2.SetCaption(title);
      w.Text7.SetText(title);
      w.SetSheetLabels(1, hyd::SheetCountOf(*hyd::SheetRuleOf(static_cast<int16_t>(reportNo)), g.Rows()));
    };
    return builder;
  };
  auto& reports = program.Module<hyd::ReportWindows>();
  reports.Builders.Register(5, builderOf(5, 45, "土方开挖", "建筑工程概算表"));
  reports.Builders.Register(8, builderOf(8, 12, "临时道路", "临时工程概算表"));
  hyd::frmdywj& report = reports.frmdywj.Get();
  auto& slot = program.Module<hyd::PreviewWindows>().frmdyyl;

  const struct {
    const char* report;
    bool closeBox;  // else Esc
    const char* name;  // a name the first sheet shows
  } previews[] = {{"05表  建筑工程概算表", true, "土方开挖1"},
                  {"05表  建筑工程概算表", false, "土方开挖30"},
                  {"08表  临时工程概算表", true, "临时道路12"}};
  gui::FormWindow* firstWindow = nullptr;
  std::vector<QImage> pagesSeen;  // the preview widget as each preview showed it
  for (const auto& preview : previews) {
    SCOPED_TRACE(preview.report);
    if (report.Combo11.Text() != preview.report) {
      report.Combo11.SetText(preview.report);
      report.Combo11_Click();
    }
    ASSERT_TRUE(report.Command3.Enabled());
    bool looked = false;
    std::function<void()> look = [&] {
      gui::FormWindow* window = slot.IsLoaded() ? host.WindowOf(*slot) : nullptr;
      auto* widget = window ? qobject_cast<gui::PreviewWidget*>(window->WidgetOf(slot->vp)) : nullptr;
      if (!widget || !widget->isVisible()) return void(QTimer::singleShot(20, look));
      looked = true;
      if (!firstWindow) firstWindow = window;
      EXPECT_EQ(window, firstWindow);
      EXPECT_EQ(window->windowTitle(), QStringLiteral("打印预览"));
      const print::Document& doc = slot->vp.Doc();
      const std::vector<print::Page> afresh = doc.Pages();
      print::Pagination shown(doc);
      EXPECT_EQ(widget->PageCount(), static_cast<int>(afresh.size()));
      test::ExpectSamePages(afresh, shown);
      bool named = false;
      for (const print::PageCell& cell : shown.At(0).cells) named = named || (!cell.lines.empty() && cell.lines[0] == preview.name);
      EXPECT_TRUE(named) << preview.name;
      pagesSeen.push_back(widget->grab().toImage());
      if (preview.closeBox) window->close();
      else slot->Text1.UserKey(ui::kKeyEscape);
    };
    QTimer::singleShot(20, look);
    report.Command3.UserClick();  // 预览, modal
    EXPECT_TRUE(looked);
    EXPECT_FALSE(slot.IsLoaded());
    EXPECT_FALSE(firstWindow->isVisible());
    test::Pump(10);
  }
  // The same report shows the same page again; the other report's page, not the one before.
  ASSERT_EQ(pagesSeen.size(), 3u);
  EXPECT_EQ(pagesSeen[0], pagesSeen[1]);
  EXPECT_NE(pagesSeen[1], pagesSeen[2]);
}

// Figures are measured from their characters' advances instead of being shaped: in every font
// the reports, grids and previews print in (the faces Linux resolves them to included), bold and
// regular, at every size from 5 points (a pixel or two a digit, where rounding bites) up, each
// must come out as wide as Qt shapes it, to the twip, or a column fitted to its widest figure
// would be narrower than the figure drawn. A face whose digits kern (the Times stand-in kerns
// "11") must be shaped: the run of 1s would measure wider added up.
TEST_F(PreviewDesktopTest, FiguresMeasureAsWideAsTheyAreShaped) {
  const char* names[] = {"宋体", "新宋体", "黑体", "仿宋_GB2312", "楷体_GB2312", "Times New Roman", "Arial"};
  const double sizes[] = {5, 6, 7, 7.5, 8, 9, 10, 10.5, 11, 12, 14, 16, 18, 22};
  const char* figures[] = {"0", "7", "11", "0.00", "-12.50", "1,234,567.89", "12.5%", "+0.3", "3-1-2-001",
                           "1.1.1.1.1", "500101001001", "--", "...", "%", "99999999999.99", "1-1", "1111111111",
                           "-0.005", "1 234.50", "12.5×3", "1,234.50元", "35626.17万元", "×", " 12 "};
  for (const char* name : names)
    for (double size : sizes)
      for (bool bold : {false, true}) {
        const ui::FontSpec font{name, size, bold};
        const QFontMetricsF shaped(gui::ToQFont(font));
        for (const char* figure : figures) {
          const double expected = std::ceil(shaped.horizontalAdvance(QString::fromUtf8(figure))) * 15;
          EXPECT_EQ(host.TextWidth(font, figure), expected) << name << " " << size << (bold ? " bold " : " ") << figure;
        }
        // A text with a figure's characters and others in it is shaped whole as before.
        EXPECT_EQ(host.TextWidth(font, "12.5m3"), std::ceil(shaped.horizontalAdvance(QStringLiteral("12.5m3"))) * 15)
            << name;
      }
}

// A text is shaped once a font and its width kept: measured again it must come out as shaped,
// in its own font only (the same text in another size, weight or face is shaped for that one),
// and as shaped again once so many texts were measured that the kept widths were let go.
TEST_F(PreviewDesktopTest, TextsMeasuredAgainAreAsWideAsShaped) {
  const ui::FontSpec fonts[] = {{"宋体", 9}, {"宋体", 9, true}, {"宋体", 12}, {"黑体", 9}, {"Times New Roman", 9}};
  const char* texts[] = {"建筑安装工程费计算表", "单 位", "m3", "项目名称", "直接费（元）", "第一部分 建筑工程", "", "合计\r\n（元）",
                         "Ａ", "人工费 材料费"};
  const auto shaped = [](const ui::FontSpec& font, const char* text) {
    QString s = QString::fromUtf8(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    double widest = 0;
    for (const QString& line : s.split(QLatin1Char('\n')))
      widest = std::max(widest, QFontMetricsF(gui::ToQFont(font)).horizontalAdvance(line));
    return std::ceil(widest) * 15;
  };
  const auto measureAll = [&](const char* pass) {
    for (const ui::FontSpec& font : fonts)
      for (const char* text : texts)
        EXPECT_EQ(host.TextWidth(font, text), shaped(font, text))
            << pass << ": " << font.name << " " << font.size << (font.bold ? " bold " : " ") << text;
  };
  measureAll("first");
  measureAll("again");
  // More texts of one font than are kept: the widths are let go and the texts shaped anew.
  for (int i = 0; i < 9000; ++i) host.TextWidth(fonts[0], "第" + std::to_string(i) + "项");
  measureAll("after many");
}

// A long text of few characters (a unit estimate's list of items) is measured from its
// characters' advances once they are checked against each other: every line it wraps into must
// break where shaping each piece whole breaks it.
TEST_F(PreviewDesktopTest, ALongListWrapsAsShapingEachPieceWrapsIt) {
  struct ShapingHost : test::ScriptedHost {
    double TextWidth(const ui::FontSpec& font, std::string_view text) override {
      return std::ceil(QFontMetricsF(gui::ToQFont(font)).horizontalAdvance(QString::fromUtf8(text.data(), static_cast<int>(text.size())))) * 15;
    }
  } shaping;
  std::string items = "项 1";
  for (int i = 2; i < 400; ++i) items += "、项 " + std::to_string(i / 3) + (i % 11 == 0 ? "（续）" : "");
  const std::string figures = [] {
    std::string s;
    for (int i = 0; i < 300; ++i) s += std::to_string(i * 37 % 1000) + ".5 m3, ";
    return s;
  }();
  const std::string amounts = [] {
    std::string s;
    for (int i = 0; i < 200; ++i) s += std::to_string(i * 53 % 1000) + ".5×3 = " + std::to_string(i % 97) + ".50万元；";
    return s;
  }();
  // Once a long text has been checked, the short texts of its characters are added up too.
  const char* pieces[] = {"12.5×3", "1.50万元", "37.50 = ", "万元", "×", "；", "1111"};
  for (const ui::FontSpec& font : {ui::FontSpec{"宋体", 9}, ui::FontSpec{"宋体", 7.5, true}, ui::FontSpec{"黑体", 12},
                                   ui::FontSpec{"仿宋_GB2312", 10.5}, ui::FontSpec{"Times New Roman", 6}})
    for (const std::string& text : {items, figures, amounts}) {
      for (double width : {1500.0, 4000.0, 9000.0}) {
        EXPECT_EQ(host.TextWidth(font, text), shaping.TextWidth(font, text)) << font.name << " " << width;
        EXPECT_EQ(print::WrapText(host, font, text, width), print::WrapText(shaping, font, text, width))
            << font.name << " " << font.size << " " << width;
      }
      for (const char* piece : pieces) EXPECT_EQ(host.TextWidth(font, piece), shaping.TextWidth(font, piece)) << font.name << " " << piece;
    }
}

}  // namespace
