/*
 * Shapes the two item analysis tables from the report window's options and prints them through the
 * paged sheet layout. A registered layout holds only a function that makes the plan; each Draw or
 * DrawPage reads the options, builds a plan and hands the call to a temporary paged layout. Both
 * plans start from the shared unit price analysis plan and replace its widths, column map, header
 * and messages. The page number and row range live in the preview, so nothing is lost when the
 * temporary layout goes.
 */
#include "reports/layouts/ItemAnalysisLayouts.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/grid/Grid.h"
#include "platform/text/Str.h"
#include "platform/ui/Host.h"
#include "reports/layouts/AnalysisLayouts.h"
#include "reports/preview/frmdyyl.h"

namespace hyd {
namespace {

using print::kAlignCenter;
using print::kAlignLeft;
using print::kAlignRight;
using print::TableSetting;

// A paged sheet whose shape follows the options at every drawing.
class OptionShapedLayout : public PageLayout {
 public:
  using Shape = std::function<PagedSheetPlan(const ReportPageOptions&)>;
  OptionShapedLayout(Shape shape, std::string dispatcherError)
      : shape_(std::move(shape)), dispatcherError_(std::move(dispatcherError)) {}

  void Draw(frmdyyl& preview) const override {
    if (const auto layout = Current(preview)) layout->Draw(preview);
  }
  // Reads the options again rather than reusing Draw's plan, so a page turned after an option
  // change follows the new options.
  void DrawPage(frmdyyl& preview) const override {
    if (const auto layout = Current(preview)) layout->DrawPage(preview);
  }

 private:
  // Returns null after showing the message when the options or the plan cannot be had; both
  // callers then draw nothing. Errors in the drawing itself are handled by the paged layout.
  std::unique_ptr<PagedSheetLayout> Current(frmdyyl& preview) const {
    try {
      return std::make_unique<PagedSheetLayout>(shape_(preview.Source().Options()));
    } catch (const std::exception&) {
      preview.GetHost().MsgBox(dispatcherError_ + "\r\n" + "请稍后试试", ui::kOkOnly, ui::kInformation, "问题提示");
      return nullptr;
    }
  }

  Shape shape_;
  std::string dispatcherError_;
};

constexpr const char* kDispatcher15 = "预览工程单价分析表时发生错误";
constexpr const char* kDispatcher16 = "预览项目单价分析表时发生错误";

}  // namespace

PagedSheetPlan ItemAnalysis15LayoutPlan(const ReportPageOptions& o) {
  const std::string variant = text::Trim(o.variant);
  const bool known = variant == "0   默认单价分析表" || variant == "1   变体单价分析表" ||
                     variant == "2   变体单价分析表" || variant == "3   变体单价分析表";
  // Variants 1 and 3 print the quantity before the unit price.
  const bool swapped = variant == "1   变体单价分析表" || variant == "3   变体单价分析表";
  PagedSheetPlan s = UnitPriceAnalysisPagePlan(7);
  // Seven columns, 10000 wide in total; the swap of quantity and unit price leaves the widths
  // where they are.
  s.widths = [](const ReportPageOptions&) { return std::vector<double>{900, 3500, 700, 1100, 1300, 1200, 1300}; };
  // Variants 1 to 3 print the item's heading above the table (the page frame) instead.
  const double headingHeight = variant == "0   默认单价分析表" ? 370 : 0;
  // A height of 0 collapses the two heading rows but keeps them in the table, so captions stay in
  // row 3 and body lines start in row 4 in every known variant.
  if (known) s.headerRowHeights = {headingHeight, headingHeight, 370};
  // Maps grid columns to table columns. Normally 3 goes to 4 and 4 to 5; swapped, 3 goes to 5 and
  // 4 stays at 4. The 0 for an unknown variant lies outside the table, so the paged layout skips
  // each body cell.
  s.tableColumn = [known, swapped](int j) {
    if (!known) return 0;
    if (swapped && j == 3) return 5;
    if (swapped && j == 4) return 4;
    return j + 1;
  };
  // Captures by value because the function runs after this one has returned. Grid row 1 supplies
  // the item's number, name, unit and price from columns 0 to 3.
  s.head = [tableColumn = s.tableColumn, known](const PagedSheetPage& p) {
    std::vector<HeaderCell> cells{
        {1, 1, 1, 1, "编号", kAlignCenter},           {1, 2, 1, 2, p.Cell(1, 0), kAlignCenter},
        {1, 4, 1, 1, "单位", kAlignCenter},           {1, 5, 1, 1, p.Cell(1, 2), kAlignCenter},
        {1, 6, 1, 1, "单价", kAlignCenter},           {1, 7, 1, 1, p.Cell(1, 3), kAlignCenter},
        {2, 1, 1, 1, "名称", kAlignCenter},           {2, 2, 1, 2, p.Cell(1, 1), kAlignCenter},
        {2, 4, 1, 1, "说明", kAlignCenter},           {2, 5, 1, 3, text::Trim(p.options.analysedQuota), kAlignCenter},
    };
    if (known)
      for (int j = 0; j < p.grid.Cols(); ++j) {
        // The captions in grid row 0 pass through the same map as the body, so a swapped column
        // moves together with its caption.
        const int c = tableColumn(j);
        if (c >= 1 && c <= 7) cells.push_back({3, c, 1, 1, p.Cell(0, j), kAlignCenter});
      }
    return cells;
  };
  s.centredRowsUpTo = 3;
  s.bodyAlign = {kAlignCenter, kAlignLeft, kAlignCenter, kAlignRight, kAlignRight, kAlignRight, kAlignRight};
  s.dispatcherError = kDispatcher15;
  s.workerError = "工程单价分析表预览出错，请您检查后再试";
  return s;
}

PagedSheetPlan ItemAnalysis16LayoutPlan(const ReportPageOptions& o) {
  const bool other = o.otherAnalysisFormat;
  PagedSheetPlan s = UnitPriceAnalysisPagePlan(8);
  s.widths = [](const ReportPageOptions&) { return std::vector<double>{900, 900, 2700, 1000, 1000, 1100, 1200, 1200}; };
  // The name spans columns 2 and 3; the quantity comes after unit and unit price.
  s.tableColumn = [](int j) {
    if (j == 2) return 6;
    return j <= 4 ? j + 1 : j + 2;
  };
  s.headerRowHeights = other ? std::vector<double>{0, 0, 390} : std::vector<double>{370, 370, 390};
  s.head = [other](const PagedSheetPage& p) {
    std::vector<HeaderCell> cells;
    if (other) {
      // Collapsed: the page frame prints these lines above the table.
      cells = {{1, 1, 1, 2, "工程或费用名称：", kAlignCenter}, {1, 3, 1, 2, p.Cell(1, 1), kAlignLeft},
               {1, 5, 1, 2, "综合单价(元)：", kAlignCenter},   {1, 7, 1, 2, p.Cell(1, 4), kAlignLeft}};
    } else {
      cells = {{1, 1, 1, 2, "项目编号", kAlignCenter}, {1, 3, 1, 1, p.Cell(1, 0), kAlignCenter},
               {1, 4, 1, 1, "单位", kAlignCenter},     {1, 5, 1, 1, p.Cell(1, 3), kAlignCenter},
               {1, 6, 1, 1, "单价", kAlignCenter},     {1, 7, 1, 2, p.Cell(1, 4), kAlignCenter},
               {2, 1, 1, 2, "项目名称", kAlignCenter}, {2, 3, 1, 1, p.Cell(1, 1), kAlignCenter},
               {2, 4, 1, 1, "内容", kAlignCenter},     {2, 5, 1, 4, text::Trim(p.options.analysedQuota), kAlignCenter}};
    }
    // The null entry is column 3, covered by the two-column caption before it; the loop skips it
    // so that no text is set under the span.
    const char* captions[] = {"序号", "工料名称", nullptr, "单位", "单价", other ? "工料定额" : "工料数量", "合价", "备注"};
    for (int c = 1; c <= 8; ++c)
      if (captions[c - 1]) cells.push_back({3, c, 1, c == 2 ? 2 : 1, captions[c - 1], kAlignCenter});
    return cells;
  };
  const int nameAlign = other ? kAlignCenter : kAlignLeft;
  s.bodyAlign = {kAlignCenter, nameAlign, nameAlign, kAlignCenter, kAlignRight, kAlignRight, kAlignRight, kAlignRight};
  s.finish = [](print::Document& doc, const PagedSheetPage& p) {
    // Rows 4 to 35 are the 32 body lines under three header rows; the bounds are literals and must
    // change with either count. The span matches the one of the caption in row 3.
    for (int r = 4; r <= 35; ++r) doc.SetTableCell(TableSetting::kColSpan, 2.0, {r, 2});
    // Bold covers the two heading rows only; the shade takes in the captions too.
    if (p.options.headerBold) doc.SetTableCell(TableSetting::kFontBold, false, {3, 1, 3, 8});
  };
  s.dispatcherError = kDispatcher16;
  s.workerError = "在预览工程单价分析表时出错，请您检查后再试";
  return s;
}

// The message is passed to the wrapper too, because a plan that fails to build cannot supply its
// own.
void RegisterItemAnalysisLayouts(PageLayoutTable& table) {
  table.Register(42, std::make_shared<OptionShapedLayout>(ItemAnalysis15LayoutPlan, kDispatcher15));
  table.Register(43, std::make_shared<OptionShapedLayout>(ItemAnalysis16LayoutPlan, kDispatcher16));
}

}  // namespace hyd
