// The output commands: print, preview, print the sheet, clipboard, workbook, unit price × factor.
#include "mainwindow/HydBudget.h"
#include "reports/window/IncompleteCalculationNotice.h"
#include "reports/window/ReportBuilderTable.h"
#include "reports/window/ReportClipboard.h"
#include "reports/window/ReportWindowCommands.h"
#include "reports/window/ReportWorkbook.h"
#include "reports/window/Trapped.h"
#include "reports/window/frmdywj.h"

namespace hyd {
namespace {

// A command of another window that must be there; a missing one is a failure of the button.
void RunOrFail(const CommandTable& commands, std::string_view name) {
  if (!commands.Run(name)) throw std::runtime_error("command not available");
}

}  // namespace

// A button whose target is not there yet, or a report that has no builder yet, is disabled.
void frmdywj::UpdateOutputButtons() {
  const CommandTable& commands = program_.Commands;
  const bool built = Builders().Has(Report().CurrentReportNo);
  Command2.SetEnabled(built && commands.Has(kPrintAllCommand));
  Command3.SetEnabled(built && commands.Has(kPreviewCommand));
  Command5.SetEnabled(built && commands.Has(kPrintSheetCommand));
  Command4.SetEnabled(built);
  Command6.SetEnabled(built);
  Command9.SetEnabled(built && commands.Has(kUnitPriceFactorCommand));
}

void frmdywj::Command2_Click() {
  NoticeIncompleteCalculation(program_);
  if (!Trapped([&] { RunOrFail(program_.Commands, kPrintAllCommand); }))
    Problem("全部打印时出现错误，请与编者联系。");
}

void frmdywj::Command3_Click() {
  NoticeIncompleteCalculation(program_);
  if (!Trapped([&] { RunOrFail(program_.Commands, kPreviewCommand); }))
    Problem("在打印预览时发生错误，请重新试试。");
}

void frmdywj::Command5_Click() {
  NoticeIncompleteCalculation(program_);
  if (!Trapped([&] { RunOrFail(program_.Commands, kPrintSheetCommand); }))
    Problem("分页打印时出现错误，请与编者联系。");
}

void frmdywj::Command4_Click() {
  const bool ok = Trapped([&] {
    const std::string text =
        ReportClipboardText(VSFlexGrid1, Label2.Caption(), ClipboardDroppedColumns(Report().CurrentReportNo));
    GetHost().ClipboardClear();
    GetHost().ClipboardSetText(text);
    Problem("表格中数据已复制到剪切板，您可粘贴到其他程序中。");
  });
  if (!ok) Problem("在复制数据到剪切板时出错，请与编者联系。");
}

void frmdywj::Command6_Click() {
  NoticeIncompleteCalculation(program_);
  const bool ok = Trapped([&] {
    const ReportBuilder* b = Builders().Find(Report().CurrentReportNo);
    if (b && b->Export) b->Export(*this);
    else SaveAndOpenReportWorkbook(*this, PlainReportWorkbook(*this));
  });
  if (!ok) Problem("打印到EXCEL出错，因EXCEL版本问题或打印机未安装。");
}

void frmdywj::Command9_Click() {
  if (!Trapped([&] { RunOrFail(program_.Commands, kUnitPriceFactorCommand); }))
    Problem("在启动单价×系数窗体时出错，请再试试。");
}

}  // namespace hyd
