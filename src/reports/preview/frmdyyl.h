#pragma once
// The print preview "打印预览": one sheet of the report that the report window built, drawn as a
// complete page document on the print control vp by the page layout of the report, with sheet and
// page steps, zoom and display modes, printing (the document shown, every sheet, a range, odd or
// even sheets, copies through the printer dialog) and RTF export of the sheet shown. The page
// frame procedures (Btztsz, Btwbzt, Bttisz, Bjztsz) draw the title, page head, body font and page
// foot of every layout.
//
// Reached two ways: shown modally over the report window (预览), or loaded and never shown, when
// the report window's 打印 runs Qbdy and then unloads it. Load sets the page up and draws the
// current sheet; the close (any way of closing) puts the report window's item boxes back on their
// first entry and CurrentSheetNo on 1.
#include <string>
#include <string_view>

#include "platform/print/PrintView.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/TextBox.h"
#include "reports/preview/PageLayoutTable.h"
#include "reports/preview/ReportPageSource.h"

namespace hyd {

class frmdyyl : public ui::Form {
 public:
  // source and layouts must outlive the window.
  frmdyyl(ui::Application& app, ReportPageSource& source, const PageLayoutTable& layouts);

  ReportPageSource& Source() const { return source_; }

  // ---- Members the page layouts share --------------------------------------------------
  double PaperScale = 1.0;  // 1.0 on A4, 1.4142 on A3: multiplies widths and heights in twips
  int PageCount = 0, CurrentPageNo = 0;
  int PageFirstRow = 0, PageLastRow = 0;                // reports 12, 27, 28, 41, 42, 43, 52
  int SubitemPageFirstRow = 0, SubitemPageLastRow = 0;  // report 23

  // ---- Controls ------------------------------------------------------------------------
  ui::CommandButton Command3{"Command3"};    // "设置": the pop-up menu
  ui::CommandButton Command9{"Command9"};    // previous sheet
  ui::TextBox Text1{"Text1"};                // sheet shown
  ui::TextBox Text2{"Text2"};                // number of sheets
  ui::CommandButton Command10{"Command10"};  // next sheet
  ui::CommandButton Command2{"Command2"};    // previous page
  ui::Label Label1{"Label1"};                // page shown
  ui::CommandButton Command1{"Command1"};    // next page
  ui::CommandButton Command13{"Command13"};  // "打印本页"
  ui::CommandButton Command15{"Command15"};  // "全部打印"
  ui::TextBox Text3{"Text3"};                // first sheet of the print range
  ui::TextBox Text4{"Text4"};                // last sheet of the print range
  print::PrintView vp;
  ui::StatusBar StatusBar1{"StatusBar1"};

  ui::MenuItem cdbgczcd{"cdbgczcd", "右键菜单"};
  ui::MenuItem cdbgdyby{"cdbgdyby", "打印本页"};
  ui::MenuItem cdbgqbdy{"cdbgqbdy", "全部打印"};
  ui::MenuItem Cdbgdyjs{"Cdbgdyjs", "打印奇数"};
  ui::MenuItem Cdbgdyos{"Cdbgdyos", "打印偶数"};
  ui::MenuItem cdbgfg1{"cdbgfg1", "-"};
  ui::MenuItem cdbgxsff{"cdbgxsff", "显示方法"};
  ui::MenuItem cdbgzyxs{"cdbgzyxs", "整页显示"};
  ui::MenuItem cdbgykxs{"cdbgykxs", "页宽显示"};
  ui::MenuItem cdbgsyxs{"cdbgsyxs", "双页显示"};
  ui::MenuItem cdbgzxxs{"cdbgzxxs", "最小显示"};
  ui::MenuItem cdbglsxs{"cdbglsxs", "拉伸显示"};
  ui::MenuItem cdbgxsbl{"cdbgxsbl", "显示比例"};
  ui::MenuItem cdbgbl150{"cdbgbl150", "比例 150%"};
  ui::MenuItem cdbgbl125{"cdbgbl125", "比例 125%"};
  ui::MenuItem cdbgbl100{"cdbgbl100", "比例 100%"};
  ui::MenuItem cdbgbl90{"cdbgbl90", "比例 90%"};
  ui::MenuItem cdbgbl80{"cdbgbl80", "比例 80%"};
  ui::MenuItem cdbgbl70{"cdbgbl70", "比例 70%"};
  ui::MenuItem cdbgbl60{"cdbgbl60", "比例 60%"};
  ui::MenuItem cdbgbl50{"cdbgbl50", "比例 50%"};
  ui::MenuItem cdbgbl25{"cdbgbl25", "比例 25%"};
  ui::MenuItem cdbgfg2{"cdbgfg2", "-"};
  ui::MenuItem cdbgxyy{"cdbgxyy", "下一页"};
  ui::MenuItem cdbgsyy{"cdbgsyy", "上一页"};
  ui::MenuItem cdbgfg3{"cdbgfg3", "-"};
  ui::MenuItem munrtf{"munrtf", "导出到RTF"};
  ui::MenuItem cdbgdysz{"cdbgdysz", "打印设置"};
  ui::MenuItem cdbgfg4{"cdbgfg4", "-"};
  ui::MenuItem cdbggbyl{"cdbggbyl", "关闭预览"};

  // ---- Drawing through the page builder table -------------------------------------------
  // Draws the current sheet with the layout of CurrentReportNo (nothing for a report outside
  // the table); also the report window's 打印本页.
  void DrawSheet();
  // The same with the layout of another variant of the report: the report window's 打印本页
  // prints 附01 in its variant "2   变体工程量清单" whatever variant it shows.
  void DrawSheetAs(std::string_view variant);
  // Draws page CurrentPageNo with the worker of a multi-page report.
  void DrawPage();
  // For a multi-page dispatcher: the sheet has pageCount pages; page 1 becomes the page shown,
  // with its page window, Label1 and the page buttons.
  void StartPages(int pageCount);
  // The report-grid rows of page p of a multi-page report (PageFirstRow … or SubitemPage…).
  void SetPageWindow(int page);
  static bool IsMultiPage(int reportNo);

  // ---- Page frame ---------------------------------------------------------------------
  void Btztsz();  // title font, centred
  void Btwbzt();  // page head lines, left-aligned afterwards
  void Bttisz();  // body font of every cell of the table being built
  void Bjztsz();  // page foot, when the report window asks for one
  // The title of the report in its font, the page head, then a table of cols × rows cells
  // in the body font, left open for the cells.
  void StartTitledTable(const std::string& title, int cols, int rows);

  // ---- Navigation -------------------------------------------------------------------
  void Command10_Click();  // next sheet
  void Command9_Click();   // previous sheet
  void Command1_Click();   // next page
  void Command2_Click();   // previous page
  void SetDisplayMode(int mode);
  void SetZoomPercent(int percent);
  void StatusBar1_PanelClick(ui::StatusPanel& panel);

  // ---- Printing -------------------------------------------------------------------
  void Command13_Click();  // prints the document shown
  void Command15_Click();  // Qbdy, or Subfbdy when a range is set
  void Qbdy();             // every sheet from sheet 1
  void Subfbdy();          // sheets Text3 to Text4
  void Cdbgdyjs_Click();   // odd sheets of the range
  void Cdbgdyos_Click();   // even sheets of the range
  void cdbgdysz_Click();   // printer dialog, then copies of the document shown

  // ---- RTF export -------------------------------------------------------------------
  void munrtf_Click();

  // ---- Window -----------------------------------------------------------------------
  void Form_Load();
  void Form_Resize();
  void Form_KeyPress(int& keyAscii);
  void Form_Unload(int& cancel);
  void vp_MouseDown(int button, int shift, float x, float y);
  void Command3_Click();
  void Text3_Change();
  void Text4_Change();

  // The document drawn, to the printer last chosen (a file named after the report).
  void PrintDocument();

 private:
  const PageLayout* Layout() const;
  void BuildControls();
  void BuildMenus();
  void ConnectHandlers();
  void EnablePopup();
  // The steps without their own traps, for the print walks to stop where they fail.
  void NextSheet();
  void PreviousSheet();
  void RedrawShownSheet();
  void NextPage();
  void PrintSheet();
  enum class Parity { kAll, kOdd, kEven };
  void PrintRange(Parity parity);
  int ShownSheet() const;
  int SheetTotal() const;

  ReportPageSource& source_;
  const PageLayoutTable& layouts_;
};

}  // namespace hyd
