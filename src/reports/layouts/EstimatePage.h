#pragma once
// The frame the estimate layouts of several header rows share: clear, orientation, sheet box,
// title, page head, a table of fixed counts with the body font, the layout's own cells, page foot;
// any failure shows the layout's message and leaves the document as far as it was drawn.
#include <functional>
#include <string>
#include <vector>

#include "platform/print/Document.h"
#include "reports/preview/ReportPageSource.h"

namespace grid {
class Grid;
}

namespace hyd {

class frmdyyl;

struct EstimatePageSpec {
  int orientation = print::kPortrait;
  int cols = 1, rows = 1;
  bool showsSheet = true;  // puts CurrentSheetNo into the preview's sheet box
  std::string errorText;   // followed by CR LF and "请稍后试试", title "问题提示"
  std::string errorTitle = "问题提示";
  bool errorTail = true;   // false: the error text alone, without "请稍后试试"
  bool paperA4 = false;    // the page is A4 whatever paper the report window chose
  // The title paragraph; none: the title box's text and CR LF.
  std::function<std::string(const ReportPageOptions&, const grid::Grid&)> title;
  // The page head under the title; none: the page frame's head lines (Btwbzt).
  std::function<void(print::Document&, const ReportPageOptions&)> head;
  // Run after the page foot, before the document ends: a layout whose sheet must stay one page
  // makes room there (the foot is only known once printed).
  std::function<void(print::Document&)> fit;
};

// A header cell: its top-left cell, how far it spans, its text (lines joined by CR LF) and, when
// not 0, its cell alignment.
struct HeaderCell {
  int row = 1, col = 1, rowSpan = 1, colSpan = 1;
  std::string text;
  int align = 0;
};

using TableCells = std::function<void(print::Document&, const ReportPageOptions&, const grid::Grid&)>;

void DrawEstimatePage(frmdyyl& preview, const EstimatePageSpec& shape, const TableCells& cells);

// Each cell's span first, then its text, then its alignment.
void SetHeaderCells(print::Document& doc, const std::vector<HeaderCell>& cells);

// The report-grid rows of sheet n, a sheet of `perSheet` rows from grid row 1: last < first when
// nothing is printed (a sheet below 1, or past the grid's end).
struct SheetRows {
  int first = 1, last = 0;
};
SheetRows RowsOfSheet(int sheet, int perSheet, int gridRows);

}  // namespace hyd
