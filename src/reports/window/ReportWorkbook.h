#pragma once
// The plain workbook of a report that has no exporter of its own: the title, the head texts, the
// report grid's cells as text (hidden columns left out) and the foot texts.
#include "platform/xlsx/Workbook.h"

namespace hyd {

class frmdywj;

xlsx::Workbook PlainReportWorkbook(frmdywj& window);

// Writes the workbook into the export folder and opens it; a file that cannot be opened is named.
void SaveAndOpenReportWorkbook(frmdywj& window, const xlsx::Workbook& book);

}  // namespace hyd
