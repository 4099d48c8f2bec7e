// The page layouts of the resource tables, each a description for one of two frames: the sheet
// windows by CurrentSheetNo of 附13, 附17 to 附19, 附21, 附23 and 附24, and the pages of one
// resource's usage sheet of 附22.
#include "reports/layouts/ResourcePriceLayouts.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "platform/grid/Grid.h"
#include "platform/print/Table.h"
#include "platform/ui/Host.h"
#include "platform/vb/Numbers.h"
#include "reports/preview/ReportPageSource.h"
#include "reports/preview/frmdyyl.h"

namespace hyd {

namespace {

using print::CellAddress;
using print::Document;
using print::TableSetting;
constexpr int L = print::kAlignLeft, C = print::kAlignCenter, R = print::kAlignRight;

// Head cells of one caption row.
std::vector<HeaderCell> Captions(std::initializer_list<const char*> texts) {
  // Table columns count from 1 in the order of the texts, so a caption's place in the list must
  // match its entry in widths and bodyAlign. Every cell spans one row and one column and is
  // centred.
  std::vector<HeaderCell> cells;
  int c = 1;
  for (const char* t : texts) cells.push_back({1, c++, 1, 1, t, C});
  return cells;
}

// Row 1 from the grid's caption row, column by column.
std::vector<HeaderCell> GridCaptions(const grid::Grid& g, int cols) {
  std::vector<HeaderCell> cells;
  // Table columns count from 1 and grid columns from 0, hence c - 1. Grid row 0 holds the captions
  // and is never copied as a body row, since the windows start at grid row 1 or later.
  for (int c = 1; c <= cols; ++c) cells.push_back({1, c, 1, 1, GridCell(g, 0, c - 1), C});
  return cells;
}

// The shared base of reports 47, 51 and 53: 32 table rows, one of them head. The window fields
// keep their defaults of 31 rows a sheet from grid row 1, so on sheet 2 the shift is 1 - 31 = -30
// and grid rows 32 to 62 land in table rows 2 to 32. Changing rows means changing rowsPerSheet
// with it.
ResourceSheetPlan PriceList(int cols, std::vector<double> widths, double firstHeight, std::vector<int> align,
                            std::string error) {
  ResourceSheetPlan s;
  s.cols = cols;
  s.rows = 32;
  s.widths = std::move(widths);
  s.headerHeights = {firstHeight};
  s.bodyHeight = 400;
  s.bodyAlign = std::move(align);
  s.error = std::move(error);
  return s;
}

ResourceSheetPlan BudgetPrices() {
  ResourceSheetPlan s = PriceList(5, {1000, 4500, 1200, 1400, 1800}, 700, {C, L, C, R, L},
                                  "预览工料机单价表时发生错误，请稍后试试。");
  s.head = [](const grid::Grid&) { return Captions({"代号", "工 料 机 名 称", "单位", "预算价（元）", "备  注"}); };
  return s;
}

ResourceSheetPlan MainMaterials() {
  ResourceSheetPlan s = PriceList(5, {3000, 1100, 1600, 1900, 2200}, 500, {L, C, C, C, L},
                                  "预览主要材料需求数量及单价时发生错误\r\n请稍后试试");
  s.head = [](const grid::Grid&) {
    return Captions({"材  料  名  称", "单  位", "数  量", "运至工地单价（元）", "备  注"});
  };
  return s;
}

ResourceSheetPlan ResourceSummary() {
  ResourceSheetPlan s = PriceList(7, {800, 3400, 900, 1100, 1000, 1400, 1280}, 700, {C, L, C, R, R, R, L},
                                  "预览工料机用量费用汇总表时发生错误\r\n请稍后试试");
  s.head = [](const grid::Grid&) {
    return Captions({"序号", "工 料 机 名 称", "单位", "数量", "预算价", "合价（元）", "备注"});
  };
  return s;
}

// One sheet whatever CurrentSheetNo says; the section heads bold, the explanations across the
// formula columns.
ResourceSheetPlan UtilityPrices() {
  ResourceSheetPlan s;
  s.cols = 5;
  s.rows = 20;
  // Grid row g goes to table row g + 1, so at most grid rows 1 to 19 fit the 20 table rows. The
  // row numbers fixed below are table rows and hold only while the grid keeps its order of lines.
  s.wholeGrid = true;
  s.widths = {800, 3000, 3500, 1300, 1380};
  s.headerHeights = {500};
  s.bodyHeight = 500;
  // The explanation rows, and the long formulas of the generator and of one supply point, which
  // take two lines.
  s.rowHeights = {{4, 1000}, {5, 700}, {6, 1100}, {9, 1000}, {10, 700}, {12, 1000}, {13, 700}};
  s.head = [](const grid::Grid& g) { return GridCaptions(g, 5); };
  s.bodyAlign = {C, L, L, R, L};
  s.boldRows = {2, 8, 11};
  s.bodyRow = [](Document& doc, const grid::Grid&, int, int t) {
    // Three columns from column 2 cover 2 to 4 and leave the last column free. These table rows
    // are grid rows 3, 5, 8 and 11; a row the grid does not reach gets no span, because this runs
    // only for copied rows.
    if (t == 4 || t == 6 || t == 9 || t == 12) doc.SetTableCell(TableSetting::kColSpan, 3.0, {t, 2});
  };
  s.error = "预览附24  电、水、风价计算表，请稍后试试";
  return s;
}

ResourceSheetPlan MachineAnalysis() {
  ResourceSheetPlan s;
  s.clearFirst = true;
  s.cols = 8;
  s.rows = 31;
  // Two head rows and 29 body rows fill the 31 table rows. Sheet 1 starts one grid row early: grid
  // rows 1 to 30 go to table rows 2 to 31, so grid row 1 falls on the second head row. Sheet 2 has
  // shift 1 - 29 = -28 and puts grid rows 31 to 59 in table rows 3 to 31.
  s.rowsPerSheet = 29;
  s.firstRow = 2;
  s.firstRowOfSheet1 = 1;
  s.tableRowOffset = 1;
  s.widths = {580, 2600, 1500, 1500, 950, 950, 950, 950};
  s.scaleWidths = s.scaleHeights = true;
  s.headerRows = 2;
  s.headerHeights = {450, 450};
  s.bodyHeight = 420;
  s.headerSize9 = true;
  s.head = [](const grid::Grid& g) {
    std::vector<HeaderCell> cells = {
        {1, 1, 2, 1, "序号"},
        {1, 2, 2, 1, "机械规格名称"},
        {1, 3, 2, 1, "预算单价\r\n(元)"},
        {1, 4, 2, 1, "一类费用\r\n(元)"},
        {1, 5, 1, 2, "二类费用(元)"},
        {1, 7, 2, 1, "三类费用\r\n(元)"},
        {1, 8, 2, 1, "补差\r\n(元)"},
    };
    // The lower head texts come from grid row 1 on whatever sheet is drawn. Later sheets depend on
    // this, as their window no longer includes that grid row.
    for (int c = 5; c <= 8; ++c) cells.push_back({2, c, 1, 1, GridCell(g, 1, c - 1)});
    return cells;
  };
  s.centredRows = 8;
  s.bodyAlign = {C, L, R, R, R, R, R, R};
  // Header row 2 takes the body alignment too.
  s.alignBeforeHead = false;
  s.error = "预览附表13时发生错误\r\n请稍后试试";
  return s;
}

ResourceSheetPlan MixAnalysis() {
  ResourceSheetPlan s;
  s.cols = 7;
  s.rows = 32;
  s.widths = {800, 3100, 1000, 1100, 1000, 1200, 1700};
  s.scaleWidths = true;
  s.headerHeights = {450};
  s.bodyHeight = 408;
  s.boldHeader = false;
  s.headerSize9 = true;
  s.head = [](const grid::Grid&) {
    std::vector<HeaderCell> cells = Captions({"序号", "材料规格名称", "单  位", "用  量", "单  价", "合  价", "备  注"});
    // Captions marks each cell centred. The mark is taken off here, leaving the head to the
    // row-level centring that centredRows sets for table rows 1 to 7.
    for (HeaderCell& c : cells) c.align = 0;
    return cells;
  };
  s.centredRows = 7;
  s.bodyAlign = {C, L, C, C, C, C, C};
  // A mix's head line has no number: its title runs across name, unit, quantity, price and amount.
  s.bodyRow = [](Document& doc, const grid::Grid& g, int gridRow, int t) {
    // Val gives 0 for an empty text and for one that does not start with a number, so both count
    // as a head line, as does a literal 0. The span covers columns 2 to 6.
    if (vb::Val(g.TextMatrix(gridRow, 0)) == 0) doc.SetTableCell(TableSetting::kColSpan, 5.0, {t, 2});
  };
  s.error = "预览附表18时发生错误，请稍后试试";
  return s;
}

ResourceSheetPlan MixProportions() {
  ResourceSheetPlan s;
  s.clearFirst = true;
  s.cols = 9;
  s.rows = 31;
  // Three head rows and 28 body rows make 31. Sheet 1 puts grid rows 2 to 29 in table rows 4 to
  // 31, and sheet 2, with shift 2 - 28 = -26, grid rows 30 to 57 in the same place. The count must
  // stay even, or a mix's two lines would be split between sheets.
  s.rowsPerSheet = 28;
  s.firstRow = 2;
  s.firstRowOfSheet1 = 2;
  s.tableRowOffset = 2;
  s.widths = {800, 1200, 1100, 1050, 1050, 1050, 1050, 1050, 1500};
  s.scaleWidths = s.scaleHeights = true;
  s.headerRows = 3;
  s.headerHeights = {630};
  s.bodyHeight = 410;
  s.headerSize9 = true;
  s.head = [](const grid::Grid& g) {
    std::vector<HeaderCell> cells;
    for (int c : {1, 2, 3, 9}) cells.push_back({1, c, 3, 1, GridCell(g, 0, c - 1)});
    for (int c = 4; c <= 8; ++c) {
      cells.push_back({1, c, 1, 1, GridCell(g, 0, c - 1)});
      cells.push_back({2, c, 1, 1, GridCell(g, 1, c - 1)});
    }
    return cells;
  };
  s.centredRows = 9;
  // Each mix's number, grade, gradation and price stand once beside its two lines.
  s.bodyRow = [](Document& doc, const grid::Grid&, int, int t) {
    // Body rows start at table row 4, so an even row is the first line of a pair. The last pair is
    // rows 30 and 31, which keeps the span inside the table.
    if (t % 2 != 0) return;
    for (int c : {1, 2, 3, 9}) doc.SetTableCell(TableSetting::kRowSpan, 2.0, {t, c});
  };
  s.error = "预览附表19时发生错误\r\n请稍后试试";
  return s;
}

}  // namespace

void ResourceSheetLayout::Draw(frmdyyl& preview) const {
  const ResourceSheetPlan& s = shape_;
  Document& doc = preview.vp.Doc();
  ReportPageSource& source = preview.Source();
  try {
    const ReportPageOptions o = source.Options();
    const grid::Grid& grid = source.ReportGrid();
    if (s.clearFirst) doc.Clear();
    doc.SetOrientation(s.orientation);
    if (!s.clearFirst) doc.Clear();
    // The window arithmetic below counts sheets from 1. The corrected number is stored back in the
    // source, so that the page box and later readers see the same sheet.
    if (source.CurrentSheetNo() < 1) source.SetCurrentSheetNo(1);
    const int sheet = source.CurrentSheetNo();
    preview.Text1.SetText(std::to_string(sheet));
    doc.StartDoc();
    preview.StartTitledTable(o.title, s.cols, s.rows);
    SetTableColumnWidths(doc, s.widths, s.cols, s.scaleWidths ? preview.PaperScale : 1.0);
    const CellAddress head{1, 1, s.headerRows, s.cols};
    if (o.headerShade) doc.SetTableCell(TableSetting::kBackColor, o.headerShadeColor, head);
    if (o.headerBold && s.boldHeader) doc.SetTableCell(TableSetting::kFontBold, true, head);
    if (s.headerSize9) doc.SetTableCell(TableSetting::kFontSize, 9.0, head);
    auto alignBody = [&] { AlignTableColumns(doc, s.bodyAlign, s.cols, 2, s.rows); };
    // The rows' own centring first: a cell's alignment holds over it.
    if (s.centredRows > 0)
      doc.SetTableCell(TableSetting::kRowAlign, static_cast<double>(print::kAlignCenter),
                       {1, 1, std::min(s.centredRows, s.rows), s.cols});
    // Body alignment starts at table row 2 whatever headerRows says, so with several head rows the
    // two overlap. Whichever is set later holds there: normally the head cells, but the body
    // columns when alignBeforeHead is false.
    if (s.alignBeforeHead) alignBody();
    if (s.head) SetHeaderCells(doc, s.head(grid));
    if (!s.alignBeforeHead) alignBody();
    for (int r : s.boldRows) doc.SetTableCell(TableSetting::kFontBold, true, {r, 1, r, s.cols});

    int first, last, shift;
    if (s.wholeGrid) {
      first = 1;
      last = grid.Rows() - 1;
      shift = 1;
    } else {
      first = sheet > 1 ? s.rowsPerSheet * (sheet - 1) + s.firstRow : s.firstRowOfSheet1;
      last = s.rowsPerSheet * sheet + s.firstRow - 1;
      shift = s.tableRowOffset - s.rowsPerSheet * (sheet - 1);
    }
    // The last sheet is usually short, so the window stops at the grid's last row. A sheet number
    // past the end leaves first above last, and the table is drawn with its head and empty body
    // rows.
    last = std::min(last, grid.Rows() - 1);
    for (int g = first; g <= last; ++g) {
      const int t = g + shift;
      // Rows that fall outside the table are skipped, which matters most for wholeGrid, where the
      // grid's length sets the window.
      if (t < 1 || t > s.rows) continue;
      for (int j = 0; j < grid.Cols() && j < s.cols; ++j) doc.SetTableCell(TableSetting::kText, grid.TextMatrix(g, j), {t, j + 1});
      if (s.bodyRow) s.bodyRow(doc, grid, g, t);
    }

    const double heightScale = s.scaleHeights ? preview.PaperScale : 1.0;
    // Heights go from general to particular: all rows, then the head rows, then single rows. Each
    // later setting replaces the earlier one for its row, so the order must stay.
    doc.SetTableCell(TableSetting::kRowHeight, s.bodyHeight * heightScale, {1, 1, s.rows, s.cols});
    for (int r = 1; r <= static_cast<int>(s.headerHeights.size()) && r <= s.rows; ++r)
      doc.SetTableCell(TableSetting::kRowHeight, s.headerHeights[static_cast<std::size_t>(r - 1)] * heightScale,
                       {r, 1, r, s.cols});
    for (const auto& [r, h] : s.rowHeights) doc.SetTableCell(TableSetting::kRowHeight, h * heightScale, {r, 1, r, s.cols});
    doc.EndTable();
    preview.Bjztsz();
    doc.EndDoc();
  } catch (const std::exception&) {
    preview.GetHost().MsgBox(s.error, ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

ResourceSheetPlan ResourceSheetLayoutPlan(int report) {
  switch (report) {
    case 40: return MachineAnalysis();
    case 47: return BudgetPrices();
    case 48: return MixAnalysis();
    case 49: return MixProportions();
    case 51: return MainMaterials();
    case 53: return ResourceSummary();
    // Report 54 comes through here, and so does any number without a case. A new report therefore
    // needs its own case before it is added to the registration loop.
    default: return UtilityPrices();
  }
}

PagedSheetPlan ResourceUsageLayoutPlan() {
  PagedSheetPlan s;
  s.cols = 6;
  s.headerRows = 1;
  s.bodyRows = 34;
  // With one caption row, a grid of 69 rows has 68 body rows and fills two pages, floor((69 - 2) /
  // 34) + 1 = 2; one more row opens a third.
  s.firstGridRow = 1;
  s.widths = [](const ReportPageOptions&) { return std::vector<double>{1000, 4000, 1100, 1200, 1200, 1500}; };
  s.rowHeight = 375;
  s.headerRowHeights = {370};
  s.head = [](const PagedSheetPage& p) {
    std::vector<HeaderCell> cells;
    for (int c = 1; c <= 6; ++c) cells.push_back({1, c, 1, 1, p.Cell(0, c - 1), C});
    return cells;
  };
  s.bodyAlign = {C, L, C, R, R, R};
  // The sheet's total line, the grid's last row, bold on the page that holds it.
  s.finish = [](Document& doc, const PagedSheetPage& p) {
    const int total = p.grid.Rows() - 1;
    // The test against 1 keeps the caption row from being taken for a total when the grid has
    // nothing below it. On a page whose firstRow is 35, a total in grid row 40 is table row 1 + 1
    // + 40 - 35 = 7.
    if (total >= p.firstRow && total <= p.lastRow && total >= 1)
      doc.SetTableCell(TableSetting::kFontBold, true, {p.TableRow(total), 1, p.TableRow(total), 6});
  };
  s.dispatcherError = "预览主要工料机用量分析表时发生错误";
  s.workerError = "在预览主要工料机用量分析表时出错，请您检查后再试";
  return s;
}

void RegisterResourceLayouts(PageLayoutTable& table) {
  for (int report : {40, 47, 48, 49, 51, 53, 54})
    table.Register(report, std::make_shared<ResourceSheetLayout>(ResourceSheetLayoutPlan(report)));
  // Report 52 runs over pages, so it takes the paged frame and stays out of the loop above, whose
  // reports choose their window by sheet number.
  table.Register(52, std::make_shared<PagedSheetLayout>(ResourceUsageLayoutPlan()));
  RegisterCompositeRateLayout(table);
}

}  // namespace hyd
