#pragma once
// The frame every workbook export of the report window shares: the texts it takes from the
// window, the page set-up, title, head lines and page foot that every sheet gets, and the run
// that saves and opens the workbook. The exporters of the report families (EstimateWorkbook,
// UnitEstimateWorkbook) lay out their sheets on these pieces.
#include <functional>
#include <string>
#include <string_view>

#include "platform/xlsx/Workbook.h"

namespace hyd {

class frmdywj;

namespace excel {

// Excel's own names of the report window's settings, as the exports read them.
struct ExportTexts {
  std::string title;       // Text7, as typed
  std::string titleFont;   // Combo4, blanks trimmed
  bool titleBold = false;  // Check1 "加粗"
  std::string head[4];     // Text12(0) to Text12(3)
  bool footer = false;     // Check15 "有页脚"
  std::string footLeft;    // Text9
  std::string footCentre;  // Text10
  double profitRate = 0;   // the fee rates table 03 shows in its header
  double taxRate = 0;
};

ExportTexts ExportTextsOf(frmdywj& w);

// Page set-up of every exported sheet: A4, top margin 60, bottom 40, header 0 (points), the
// orientation (1 portrait, 2 landscape) and the rows repeated on every page ("$1:$4").
void SetPageSetup(xlsx::Worksheet& ws, int orientation, const std::string& titleRows);

// The title range merged and centred both ways.
void SetTitleRange(xlsx::Worksheet& ws, const xlsx::Range& range);
// The title font over `range`: the window's font name, bold only when ticked (else left as it
// is), 20 points.
void SetTitleFont(xlsx::Worksheet& ws, const xlsx::Range& range, const ExportTexts& texts);

// Every cell of the range centred both ways (or only horizontally).
void Centre(xlsx::Worksheet& ws, const xlsx::Range& range, bool vertically = true);
// Horizontal alignment (a xlsx::HAlign, or 0 to leave it) and, when `down`, centred vertically.
void Align(xlsx::Worksheet& ws, const xlsx::Range& range, int across, bool down);

// Item codes, quota numbers and resource codes are text cells: a twelve-digit code would show in
// scientific notation and "1.10" or "001" would lose their zeros. AsText marks a range,
// TextColumns whole columns by letter ("AB").
void AsText(xlsx::Worksheet& ws, const xlsx::Range& range);
void TextColumns(xlsx::Worksheet& ws, std::string_view letters);

// The two head lines, A2:D2 and A3:D3, merged, left-aligned and centred vertically.
void SetHeadLines(xlsx::Worksheet& ws, const std::string& row2, const std::string& row3);

// The page head and foot: footer margin 20, empty page headers, and when `footer` is set the left
// and centre foot texts and the date on the right, all in 10-point type; the sheet centred on the
// page across.
void SetPageFoot(xlsx::Worksheet& ws, bool footer, const std::string& left, const std::string& centre);

// One export: `fill` writes a new workbook, which is then saved into the export folder and
// opened. A failure on the way shows the export's message; what was written so far is saved and
// opened all the same, as far as it got.
void RunExport(frmdywj& w, const std::function<void(xlsx::Workbook&)>& fill);

inline constexpr std::string_view kExportFailed = "打印到EXCEL出错，因EXCEL版本问题或打印机未安装。";

}  // namespace excel
}  // namespace hyd
