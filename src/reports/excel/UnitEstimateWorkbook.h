#pragma once
// The workbook of 12表 单位估价表 (dexcel12): one worksheet per unit estimate sheet, each laid out
// like the printed sheet (title, two head lines, the five-row item header, the body table) on the
// export frame.
#include "platform/grid/Grid.h"
#include "platform/xlsx/Worksheet.h"
#include "reports/excel/ExcelExport.h"

namespace hyd {

class frmdywj;

namespace excel {

// The window's title settings with the head and foot texts of the project's properties, which
// this export takes instead of the head and foot boxes.
ExportTexts UnitEstimateTextsOf(frmdywj& w);

// One sheet: the report grid as the sheet builder left it (row 0 the body captions, row 1 the
// item's header values, rows 2 on the body) in the layout of the variant (0 to 3; others as 0).
void WriteUnitEstimateSheet(xlsx::Worksheet& ws, const grid::Grid& g, int variant, const ExportTexts& texts);

// The export: asks whether the sheet on screen or every sheet (at most 250) goes out when there
// are two or more, then writes them. Every sheet is built again through the item list on the way;
// a sheet that fails to build ends the export there.
void ExportUnitEstimates(frmdywj& w);

}  // namespace excel
}  // namespace hyd
