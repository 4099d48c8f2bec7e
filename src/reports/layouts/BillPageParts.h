#pragma once
// What the page layouts of the bill family, the paged sheets and the analysis sheets share: a
// table cell's text read back, the long-name rule of 截除03表过长的项目名称, and the shaded and
// bold caption rows.
#include <string>

#include "platform/print/Document.h"
#include "reports/preview/ReportPageSource.h"

namespace hyd::bill_page {

// The text of a cell of the table being drawn ("" when it holds none).
std::string TableText(const print::Document& doc, int row, int col);

// A text longer than `length` characters: cut to that length when the option says so, else set
// in `smallSize` points on A4.
void LongText(print::Document& doc, const ReportPageOptions& o, const std::string& text, int row, int col,
              long length, double smallSize);

// Rows 1 to headerRows, columns 1 to cols: the shade colour and bold type the options ask for.
void ShadeAndBold(print::Document& doc, const ReportPageOptions& o, int headerRows, int cols);

}  // namespace hyd::bill_page
