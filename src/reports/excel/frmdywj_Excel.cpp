// 到Excel of the estimate tables: the grid in the report's own workbook layout.
#include "reports/excel/EstimateWorkbook.h"
#include "reports/excel/UnitEstimateWorkbook.h"
#include "reports/window/frmdywj.h"

#include <stdexcept>

namespace hyd {

void frmdywj::dexcel20() {
  const excel::EstimateWorkbookLayout* layout = excel::EstimateWorkbookLayoutOf(Report().CurrentReportNo);
  if (!layout) throw std::runtime_error("no workbook layout");
  excel::RunExport(*this, [&](xlsx::Workbook& book) {
    excel::WriteEstimateSheet(book.Sheet(1), VSFlexGrid1, excel::ExportTextsOf(*this), *layout);
  });
}

void frmdywj::dexcel12() { excel::ExportUnitEstimates(*this); }

}  // namespace hyd
