#pragma once
// The page layout of a table of fixed columns, driven by its description: clear, orientation,
// sheet number, title, page head, a table of one header row and a fixed number of body rows
// copied from the report grid, page foot. Most estimate and appendix tables are this procedure
// with their own columns, rows a sheet, header size and error text.
//
//   SheetTableSpec shape;
//   shape.columns = {{900, "编号", print::kAlignCenter}, {4000, "工程或费用名称", print::kAlignLeft}, …};
//   shape.errorText = "预览表格01表时发生错误";
//   table.Register(1, std::make_shared<SheetTableLayout>(shape));
#include <optional>
#include <string>
#include <vector>

#include "platform/print/Document.h"
#include "platform/print/Table.h"
#include "reports/preview/PageLayout.h"

namespace hyd {

// A body alignment that leaves the column at the control's default.
inline constexpr int kDefaultAlign = 0;
// A column that shows no report-grid column (a gap between two blocks).
inline constexpr int kNoGridColumn = -2;

struct LayoutColumn {
  double width = 1200;  // twips on A4; the preview's PaperScale multiplies it
  std::string header;
  int bodyAlign = print::kAlignLeft;  // or kDefaultAlign
  int gridColumn = -1;  // the report-grid column shown (from 0); -1: the table column's own index
  bool scaled = true;   // false: the width stays as it is on A3
};

struct SheetTableSpec {
  int orientation = print::kPortrait;
  std::vector<LayoutColumn> columns;
  int rowsPerSheet = 30;      // report-grid rows a sheet, as the table builder counts sheets
  int firstGridRow = 1;       // the first body row of the report grid
  double rowHeight = 420;     // twips on A4, every row
  std::optional<double> headerRowHeight;  // twips on A4; none: rowHeight
  std::optional<double> headerSizeOnA4;  // the header row's size on A4; none: the body size
  bool lowSheetDrawsFirst = false;       // a sheet below 1 draws sheet 1; else nothing
  // The failure message, followed by CR LF and "请稍后试试" (title "问题提示").
  std::string errorText = "预览表格时发生错误";
};

class SheetTableLayout : public PageLayout {
 public:
  explicit SheetTableLayout(SheetTableSpec shape) : shape_(std::move(shape)) {}
  void Draw(frmdyyl& preview) const override;

  // Draws sheet CurrentSheetNo with a description made for this drawing.
  static void DrawSheet(frmdyyl& preview, const SheetTableSpec& shape);
  // Draws report-grid rows first to last (clipped to the grid) under the header row.
  static void DrawRows(frmdyyl& preview, const SheetTableSpec& shape, int first, int last);

 private:
  SheetTableSpec shape_;
};

}  // namespace hyd
