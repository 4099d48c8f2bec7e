/*
 * Joins the grid's cells into text lines, leaving out as many right-hand columns as the caller
 * asks for.
 */
#include "reports/window/ReportClipboard.h"

namespace hyd {

int ClipboardDroppedColumns(int16_t n) {
  switch (n) {
    case 26: case 31: case 51: case 52: return 1;
    case 3: case 21: return 2;  // 03表: the page's sums and the quota-row mark
    default: return 0;
  }
}

std::string ReportClipboardText(const grid::Grid& report, std::string_view title, int droppedColumns) {
  // A count of Cols() or more leaves no cells, yet each row still adds its CR LF.
  const int kept = report.Cols() - droppedColumns;
  std::string body;
  for (int r = 0; r < report.Rows(); ++r) {
    for (int c = 0; c < kept; ++c) {
      if (c > 0) body += '\\';
      body += report.TextMatrix(r, c);
    }
    body += "\r\n";
  }
  std::string out(title);
  out += "\r\n";
  return out + body;
}

}  // namespace hyd
