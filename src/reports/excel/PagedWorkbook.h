#pragma once
// The workbook of a report printed one sheet per item or resource (附03, 附07, 附08, 附14 to 附16,
// 附22, and 12表): the question whether the sheet on screen or every sheet goes out, one worksheet
// per sheet named by its number, each sheet built again through the report's page list on the
// way, and the frame every such worksheet shares — the report's own head and grid copy, the title
// in A1, A4 page set-up, column widths, the title row, the report's own formats, the page foot.
//
//   PagedWorkbookPlan s;
//   s.pageList = ItemBox::kCombo9;  s.orientation = 1;  s.printTitleRows = "$1:$4";
//   s.widths = {8, 30, 6, 10, 10, 12, 8};                // Excel's character units, from A
//   s.head = [](xlsx::Worksheet& ws, const grid::Grid& g, frmdywj& w) { … copy g from row 5 … };
//   s.formats = [](xlsx::Worksheet& ws, const grid::Grid& g, frmdywj& w) { … borders, fonts … };
//   builder.Export = [s](frmdywj& w) { excel::ExportPagedReport(w, s); };   // dexcelNN
#include <functional>
#include <string>
#include <vector>

#include "platform/grid/Grid.h"
#include "platform/xlsx/Worksheet.h"
#include "reports/preview/ReportPageSource.h"

namespace hyd {

class frmdywj;

namespace excel {

using SheetBlock = std::function<void(xlsx::Worksheet&, const grid::Grid&, frmdywj&)>;

struct PagedWorkbookPlan {
  ItemBox pageList = ItemBox::kCombo9;  // Combo3 (附03), Combo8 (附07) or Combo9
  int entriesPerSheet = 1;              // 附03: two entries a sheet, sheet n at entry 2n − 2
  int orientation = 1;                  // 1 portrait, 2 landscape
  std::string printTitleRows, printTitleColumns;
  int lastColumn = 1;                   // the title row is merged from A to this column
  std::vector<double> widths;           // column widths from A
  bool footer = true;                   // the page foot with the compiler and reviewer
  SheetBlock head;                      // head merges, head lines and the copy of the grid
  SheetBlock formats;                   // alignments, fonts, heights, borders, head texts
  std::string textColumns;              // columns of codes and quota numbers, by letter: text cells
};

// Writes one worksheet of the report from the grid as it stands.
void WritePagedSheet(xlsx::Worksheet& ws, const grid::Grid& g, frmdywj& w, const PagedWorkbookPlan& plan);

// The sheet walk every paged export shares: the question (with two or more sheets), then one
// worksheet per sheet, at most 250, named by its number and filled by `write` from the grid. In
// the all-sheets walk each sheet is first built again through `pageList`; a sheet that fails to
// build (its builder said so) ends the export there, instead of writing the sheet before under
// its number.
void ExportSheets(frmdywj& w, ItemBox pageList, int entriesPerSheet,
                  const std::function<void(xlsx::Worksheet&)>& write);

// dexcel23, dexcel27, dexcel28, dexcel41, dexcel42, dexcel43, dexcel52: the walk with the frame.
void ExportPagedReport(frmdywj& w, const PagedWorkbookPlan& plan);

// The page foot of the paged reports: the compiler and reviewer of the project's properties.
void SetPagedFoot(xlsx::Worksheet& ws, frmdywj& w);

inline constexpr int kMostExportedSheets = 250;

}  // namespace excel
}  // namespace hyd
