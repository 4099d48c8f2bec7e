// 附08 and 附14: the unit-price analysis of one priced item, two lines of item data and the
// column captions over 32 body lines a page. The two reports differ only in their head, widths,
// captions, alignments and failure text.
#include <string>
#include <vector>

#include "platform/text/Str.h"
#include "reports/layouts/AnalysisLayouts.h"

namespace hyd {

namespace {

using print::kAlignCenter;
using print::kAlignLeft;
using print::kAlignRight;

// Builds row 3 of the page head, one single-column cell per caption, centred; the texts must come
// in table column order, since index 0 becomes column 1. Both heads keep rows 1 and 2 for the item
// data, so row 3 has to stay the last header row.
std::vector<HeaderCell> Captions(const std::vector<std::string>& captions) {
  std::vector<HeaderCell> cells;
  for (std::size_t c = 0; c < captions.size(); ++c)
    cells.push_back({3, static_cast<int>(c) + 1, 1, 1, captions[c], kAlignCenter});
  return cells;
}

// The item data come from grid row 1: code, name, unit, quantity and price in columns 0 to 4. Each
// line is one cell across all seven columns, the facts held apart by runs of spaces, so a long
// value pushes those after it to the right.
std::vector<HeaderCell> Head08(const PagedSheetPage& p) {
  std::vector<HeaderCell> cells{
      {1, 1, 1, 7,
       "清单编号：" + p.Cell(1, 0) + text::Space(22) + "单位：" + p.Cell(1, 2) + text::Space(22) + "数量：" + p.Cell(1, 3), kAlignLeft},
      {2, 1, 1, 7, "分项名称：" + p.Cell(1, 1) + text::Space(29) + "单价：" + p.Cell(1, 4), kAlignLeft},
  };
  for (HeaderCell& c : Captions({"代号", "工料机名称", "单位", "数  量", "单  价", "合价（元）", "备  注"}))
    cells.push_back(std::move(c));
  return cells;
}

// Here grid row 1 holds the quantity in column 2 and the unit in column 3, the reverse of Head08.
// The spans must fill seven columns in each row: 1+1+1+4 in the first, 3+1+1+1+1 in the second.
std::vector<HeaderCell> Head14(const PagedSheetPage& p) {
  std::vector<HeaderCell> cells{
      {1, 1, 1, 1, "项目号", kAlignCenter},
      {1, 2, 1, 1, p.Cell(1, 0), kAlignCenter},
      {1, 3, 1, 1, "名称", kAlignCenter},
      {1, 4, 1, 4, p.Cell(1, 1), kAlignCenter},
      {2, 1, 1, 3, "单位：" + p.Cell(1, 3) + text::Space(8) + "数量：" + p.Cell(1, 2), kAlignCenter},
      {2, 4, 1, 1, "单价", kAlignCenter},
      {2, 5, 1, 1, p.Cell(1, 4), kAlignCenter},
      {2, 6, 1, 1, "总价", kAlignCenter},
      {2, 7, 1, 1, p.Cell(1, 5), kAlignCenter},
  };
  for (HeaderCell& c : Captions({"代号", "项目名称", "数量", "单位", "单价", "合价（元）", "备注"}))
    cells.push_back(std::move(c));
  return cells;
}

}  // namespace

// The parts both reports share; widths, head, alignments and error texts are left for the caller
// to fill in.
PagedSheetPlan UnitPriceAnalysisPagePlan(int cols) {
  PagedSheetPlan s;
  s.orientation = print::kPortrait;
  s.cols = cols;
  s.headerRows = 3;
  s.bodyRows = 32;
  // Grid row 0 holds captions and row 1 the item data that the head prints, so the body starts at
  // row 2.
  s.firstGridRow = 2;
  s.rowHeight = 370;
  return s;
}

PagedSheetPlan UnitPriceAnalysisLayoutPlan(int report) {
  const bool is08 = report == 28;
  PagedSheetPlan s = UnitPriceAnalysisPagePlan(7);
  // One height per header row, so the list must stay as long as headerRows.
  s.headerRowHeights = {370, 370, 390};
  if (is08) {
    // Seven widths adding up to 10000 twips, as in the other branch; widths, captions and
    // bodyAlign go by position and must change together.
    s.widths = [](const ReportPageOptions&) { return std::vector<double>{900, 3500, 700, 1300, 1100, 1500, 1000}; };
    s.head = Head08;
    s.bodyAlign = {kAlignCenter, kAlignLeft, kAlignCenter, kAlignRight, kAlignRight, kAlignRight, kAlignRight};
    s.dispatcherError = "预览单价分析表8时发生错误";
    s.workerError = "单价分析表3预览出错，请您检查后再试";
  } else {
    s.widths = [](const ReportPageOptions&) { return std::vector<double>{900, 3500, 1300, 700, 1100, 1200, 1300}; };
    s.head = Head14;
    // Quantity comes before unit in this report, so columns 3 and 4 are right-aligned and centred,
    // the other way round from 附08.
    s.bodyAlign = {kAlignCenter, kAlignLeft, kAlignRight, kAlignCenter, kAlignRight, kAlignRight, kAlignRight};
    s.dispatcherError = "预览工程单价分析表时发生错误";
    s.workerError = "工程单价分析表预览出错，请您检查后再试";
  }
  return s;
}

}  // namespace hyd
