// 取费 > 检查空行和错误行 and 检查定额数量取费: reports into the information box and the
// data-information window, whose own 计算信息 keeps showing the last calculation's report.
#include <exception>
#include <string>

#include "mainwindow/HydBudget.h"
#include "mainwindow/frmzhuct.h"
#include "worksheet/ProjectChecks.h"

namespace hyd {

void frmzhuct::ShowCheckReport(const std::string& report) {
  std::string& calculationReport = Pub().ProjectCostTotals.CalculationReport;
  const std::string kept = calculationReport;
  calculationReport = report;
  Text1.SetText(report);
  try {
    program_.Commands.Run("frmcdjsxx");
  } catch (...) {
    calculationReport = kept;
    throw;
  }
  calculationReport = kept;
}

void frmzhuct::cdhsrcwjc_Click() {
  try {
    const ProjectState& project = Pub().ProjectState;
    ShowCheckReport(worksheet::RowErrorReport(VSFlexGrid1, project.ProjectKind, project.ProjectSubKind));
  } catch (const std::exception&) {
    GetHost().MsgBox("在对行输入错误检查时出错，请再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

void frmzhuct::cdxmslqfjc_Click() {
  try {
    ShowCheckReport(worksheet::QuotaQuantityAndFeeReport(VSFlexGrid1));
  } catch (const std::exception&) {
  }
}

}  // namespace hyd
