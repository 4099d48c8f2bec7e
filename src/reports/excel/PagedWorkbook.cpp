/*
 * Exports a report sheet by sheet from the window's live grid. ExportPagedReport hands
 * ExportSheets a writer; ExportSheets settles which sheets go out and, when all are wanted,
 * selects each in the page list so that the grid is rebuilt before the writer runs.
 * WritePagedSheet then puts the plan's own blocks and the common frame on the worksheet. The grid
 * is shared by all sheets, so one must be written before the next is selected.
 */
#include "reports/excel/PagedWorkbook.h"

#include <algorithm>
#include <stdexcept>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/xlsx/Range.h"
#include "platform/xlsx/Workbook.h"
#include "reports/excel/AppendixWorkbook.h"
#include "reports/excel/ExcelExport.h"
#include "reports/window/frmdywj.h"

namespace hyd::excel {

namespace {

ui::ComboBox& PageListOf(frmdywj& w, ItemBox box) {
  switch (box) {
    case ItemBox::kCombo3: return w.Combo3;
    case ItemBox::kCombo8: return w.Combo8;
    case ItemBox::kCombo9: break;
  }
  return w.Combo9;
}

}  // namespace

void SetPagedFoot(xlsx::Worksheet& ws, frmdywj& w) {
  const ProjectProperties& p = w.Program().ModPubVar.ProjectRecords.ProjectProperties;
  // The plan's footer flag decides whether this runs at all; Check15 only decides whether the foot
  // texts appear.
  SetPageFoot(ws, w.Check15.Value() == ui::kChecked, "编制：" + p.CompiledBy, "复核：" + p.ReviewedBy);
}

void WritePagedSheet(xlsx::Worksheet& ws, const grid::Grid& g, frmdywj& w, const PagedWorkbookPlan& s) {
  if (s.head) s.head(ws, g, w);
  ws.SetValue(xlsx::Range::Cell(1, 1), w.Text7.Text());
  SetPageSetup(ws, s.orientation, s.printTitleRows);
  ws.pageSetup.printTitleColumns = s.printTitleColumns;
  SetColumnWidths(ws, s.widths);
  const xlsx::Range title = xlsx::Range::Cells(1, 1, 1, s.lastColumn);
  SetTitleRange(ws, title);
  SetTitleFont(ws, title, ExportTextsOf(w));
  // Runs after the title is set, so formats that touch row 1 act on the finished title.
  if (s.formats) s.formats(ws, g, w);
  TextColumns(ws, s.textColumns);
  if (s.footer) SetPagedFoot(ws, w);
  // Repeated here for plans without a foot, which skip SetPageFoot and its centring.
  ws.pageSetup.centerHorizontally = true;
}

void ExportSheets(frmdywj& w, ItemBox pageList, int entriesPerSheet,
                  const std::function<void(xlsx::Worksheet&)>& write) {
  ReportSettings& report = w.Report();
  const int count = report.SheetCount;
  bool all = false;
  if (count >= 2) {
    const std::string question = "本表格共有：" + std::to_string(count) +
                                 "页；输出本页请按是，全部输出请按否（最大250页）。\r\n全部导出到Excel较慢，请等待。";
    const int answer = w.GetHost().MsgBox(question, ui::kYesNoCancel, ui::kInformation, "问题提示");
    // Cancel leaves before RunExport starts, so no workbook is made.
    if (answer != ui::kAnswerYes && answer != ui::kAnswerNo) return;
    all = answer == ui::kAnswerNo;
  }
  const int current = report.CurrentSheetNo < 1 ? 1 : report.CurrentSheetNo;
  const int first = all ? 1 : current;
  const int last = all ? std::min(count, kMostExportedSheets) : current;
  ui::ComboBox& list = PageListOf(w, pageList);
  RunExport(w, [&](xlsx::Workbook& book) {
    // The new workbook's own sheet takes the last page: no empty "Sheet1" is left behind.
    for (int n = first; n < last; ++n) book.AddSheet();
    for (int n = first; n <= last; ++n) {
      xlsx::Worksheet& ws = all ? book.Sheet(n) : book.ActiveSheet();
      if (all) {
        // Sheets count from 1 and list entries from 0: with two entries a sheet, sheet 3 is at
        // entry 4.
        const int entry = entriesPerSheet * (n - 1);
        if (entry >= list.ListCount()) throw std::runtime_error("no such sheet");
        // A failed build shows only as a changed count, so it is read before and after the
        // selection.
        const int failures = w.BuildFailures();
        list.SetText(list.List(entry));
        if (w.BuildFailures() != failures) throw std::runtime_error("sheet not built");
      }
      book.Rename(ws, std::to_string(n));
      write(ws);
    }
  });
}

void ExportPagedReport(frmdywj& w, const PagedWorkbookPlan& plan) {
  ExportSheets(w, plan.pageList, plan.entriesPerSheet,
               [&](xlsx::Worksheet& ws) { WritePagedSheet(ws, w.VSFlexGrid1, w, plan); });
}

}  // namespace hyd::excel
