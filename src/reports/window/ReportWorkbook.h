#pragma once
// The plain workbook of a report that has no exporter of its own: the title, the head texts, the
// report grid's cells as text (hidden columns left out) and the foot texts.
#include "platform/xlsx/Workbook.h"

namespace hyd {

class frmdywj;

xlsx::Workbook PlainReportWorkbook(frmdywj& window);

// Every sheet made to print as the report prints: each column at least as wide as the widest
// figure it holds (with the separators a number format adds), the sheet's width fitted to one
// page across, on the paper chosen (a paper code; 0 leaves each sheet's own). A column hidden
// (width 0) stays hidden.
inline constexpr double kDefaultColumnWidth = 8.43;
void FitForPrint(xlsx::Workbook& book, int paperSize);
// Writes the workbook, fitted for print on its sheets' paper, into the export folder and opens
// it; a file that cannot be opened is named.
void SaveAndOpenReportWorkbook(frmdywj& window, xlsx::Workbook book);

}  // namespace hyd
