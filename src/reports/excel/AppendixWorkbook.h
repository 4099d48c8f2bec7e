#pragma once
// The workbook export of the appendix reports (到Excel of 附01 and on, dexcel80): one run of fixed
// phases for every report, each report's values being one AppendixLayout.
//
//   1. a new workbook, its first worksheet current
//   2. the set-up merges (setupMerges)
//   3. the copy: grid columns 0 to C − columnLimit, every grid row r to worksheet row
//      r + rowOffset (or the layout's own `copy`), each cell as its text
//   4. the title: A1 = the title box as typed (unless title is false)
//   5. row 4 wrapped
//   6. the borders of the copied block, A4 to (R + borderEnd, last copied column), unless borders
//      is false
//   7. the report's layout block (`block`): page set-up, widths, title range and font, looks
//   8. the head rows 2 and 3 and the page foot (`head`)
//   9. A2 to (R + 5, C + 5) centred down; the sheet centred across its page
//
// A report joins by giving its builder the export hook of its layout, in the install function
// that registers the builder:
//
//   hyd::excel::AppendixLayout l;
//   l.reportNo = 29;
//   l.block = [](hyd::excel::AppendixSheet& s) {
//     hyd::excel::SetPageSetup(s.ws(), 1, "$1:$4");
//     hyd::excel::SetColumnWidths(s.ws(), {13, 13, 36, 13});
//     ...
//   };
//   l.head = hyd::excel::AppendixHead::kNone;
//   b.Export = hyd::excel::AppendixExport(l);
//
// A block reads R and C, the grid and the window's texts from the AppendixSheet and writes only
// to its current worksheet. A failure anywhere shows the export's message and the workbook is
// still saved and opened as far as it got (RunExport).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/grid/Grid.h"
#include "platform/xlsx/Range.h"
#include "platform/xlsx/Workbook.h"
#include "reports/excel/ExcelExport.h"

namespace hyd {

class frmdywj;

namespace excel {

// What the export reads of the report window and the project, taken when it starts.
struct AppendixInputs {
  const grid::Grid* grid = nullptr;  // the report grid VSFlexGrid1
  std::string title;                 // Text7, as typed
  std::string titleFont;             // Combo4, blanks trimmed
  bool titleBold = false;            // Check1 "加粗"
  std::string head[6];               // Text12(0) to Text12(5), blanks trimmed
  bool footer = false;               // Check15 "有页脚"
  std::string variantText;           // Combo1, as it stands
  int variant = 0;                   // the number Combo1's text starts with (0 when none)
  // The project's properties and kind.
  std::string projectName, compileScope, compiledBy, reviewedBy, contractSection;
  int projectKind = 0, projectSubKind = 0;
  // What only the bill of quantities reads.
  bool oneSheet = false;                    // Check6 "一张表格"
  std::string billTotal;                    // Label16's caption
  std::string tenderPrice;                  // what 附01 prints under 工程总造价 and 投标价
  const grid::Grid* projectGrid = nullptr;  // the project's worksheet
};

AppendixInputs AppendixInputsOf(frmdywj& w);

// One export under way: what the copy and the layout block read and write.
struct AppendixLayout;

struct AppendixSheet {
  const AppendixLayout& layout;
  xlsx::Workbook& book;
  xlsx::Worksheet* sheet;  // the current worksheet
  const AppendixInputs& in;
  const grid::Grid& grid;
  int R = 0, C = 0;    // the grid's row and column counts
  int lastColumn = 0;  // the worksheet column of the last copied grid column, C − columnLimit + 1

  xlsx::Worksheet& ws() { return *sheet; }
};

// The head rows 2 and 3 and the page foot of the finish. T(n) is head box n, trimmed.
enum class AppendixHead {
  kProject,          // A2:D2 "建设项目名称：" + project name, A3:D3 "编 制  范 围：" + scope; the foot
  kProjectWide,      // A2:E2 and A3:E3 merged first, then as kProject, whose merges replace them
  kBoxesPaged,       // A2:C2 T(0) + T(1), A3:C3 T(2) + T(3), D3 "第1页 共1页"; no foot
  kBoxRow3Merged,    // A3:B3 merged, left: T(2) + T(3); no foot
  kBoxRow3Across,    // rows 2 and 3 merged over the copied columns, left: T(0) + T(1), T(2) + T(3); no foot
  kBoxRow3,          // A2 = T(0) + T(1) (left), A3 = T(2) + T(3); no foot
  kBoxRow3AndG3,     // A3 = T(2) + T(3), G3 = T(4) + T(5); no foot
  kProjectNameRow3,  // A3:B3 merged, left: "建设项目名称：" + project name; no foot
  kNone,
};

struct AppendixLayout {
  int16_t reportNo = 0;
  int columnLimit = 1;                   // grid columns 0 to C − columnLimit are copied
  std::vector<std::string> setupMerges;  // merged before anything is written
  int rowOffset = 4;                     // the worksheet row of grid row 0 in the general copy
  std::function<void(AppendixSheet&)> copy;  // a copy of its own instead of the general one
  bool title = true;                     // A1 = the title box
  bool borders = true;                   // the copied block bordered
  int borderEnd = 3;                     // ... down to worksheet row R + borderEnd
  std::function<void(AppendixSheet&)> block;  // the layout block; none leaves the phases alone
  AppendixHead head = AppendixHead::kProject;
  std::string textColumns;               // columns of codes, by letter ("AB"): text cells
};

// Writes the report into `book` by the layout (phases 2 to 9 above).
void WriteAppendixWorkbook(xlsx::Workbook& book, const AppendixInputs& in, const AppendixLayout& layout);

// The whole export from the report window: its inputs, the workbook, saved and opened.
void ExportAppendix(frmdywj& w, const AppendixLayout& layout);
// The Export hook of a report builder that exports by `layout` (copied into the hook).
std::function<void(frmdywj&)> AppendixExport(const AppendixLayout& layout);
// The layout of report `reportNo` among `layouts`; nullptr when it has none there.
const AppendixLayout* FindAppendixLayout(const std::vector<AppendixLayout>& layouts, int16_t reportNo);

// ---- Copies of their own (set as AppendixLayout::copy) ------------------------------------------
// From row 4; a row from grid row 1 on whose serial number (column 0) reads as 0 has B to F of
// its worksheet row merged before it is copied.
void CopySpanningUnnumberedRows(AppendixSheet& s);
// A4:A6, B4:B6, C4:C6 and I4:I6 merged; grid rows 0 and 1 to rows 4 and 5, grid rows from 2 one
// row lower (row 6 stays empty), each pair 2–3, 4–5 … sharing merged cells in columns A, B, C, I.
void CopyPairedRows(AppendixSheet& s);

// ---- Looks the layout blocks share ---------------------------------------------------------------
// Column widths from column A on, in characters (0 hides the column).
void SetColumnWidths(xlsx::Worksheet& ws, const std::vector<double>& widths);
// Whole columns, by letter ("ABD"), centred both ways.
void CentreColumns(xlsx::Worksheet& ws, std::string_view letters);
// Whole columns, by letter, aligned across as `across` (a xlsx::HAlign) and centred down.
void AlignColumns(xlsx::Worksheet& ws, std::string_view letters, int across);
// The title font from the window: its font name, bold when ticked (else left), `size` points.
void WindowTitleFont(AppendixSheet& s, const xlsx::Range& range, double size);
// The fixed title font: 新宋体, bold, 20 points, whatever the window says.
void FixedTitleFont(xlsx::Worksheet& ws, const xlsx::Range& range);
// One font size over the range.
void FontSize(xlsx::Worksheet& ws, const xlsx::Range& range, double size);
// The range's text wrapped in its cells.
void WrapText(xlsx::Worksheet& ws, const xlsx::Range& range);

}  // namespace excel
}  // namespace hyd
