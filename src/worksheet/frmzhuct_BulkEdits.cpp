// The bulk row edits of the menu 工程, each after its question; none is recorded for 撤消.
#include <exception>

#include "mainwindow/HydBudget.h"
#include "mainwindow/frmzhuct.h"
#include "worksheet/BulkRowEdits.h"

namespace hyd {

void frmzhuct::gcslql_Click() {
  try {
    if (GetHost().MsgBox("将所有项目的数量和算式清零，并且是不能恢复的。\r\n \r\n继续吗？", ui::kYesNo, ui::kExclamation,
                         "问题提示") != ui::kAnswerYes)
      return;
    worksheet::ClearQuantities(VSFlexGrid1);
    Pub().ProjectState.ProjectModified = 1;
  } catch (const std::exception&) {
  }
}

void frmzhuct::qcxmfl_Click() {
  try {
    if (GetHost().MsgBox("将所有工程定额的费率清除，并且是不能恢复的。\r\n \r\n继续吗？", ui::kYesNo, ui::kExclamation,
                         "问题提示") != ui::kAnswerYes)
      return;
    worksheet::ClearFeeRates(VSFlexGrid1);
    Pub().ProjectState.ProjectModified = 1;
  } catch (const std::exception&) {
  }
}

void frmzhuct::qcxmtz_Click() {
  try {
    if (GetHost().MsgBox("清除后，所有定额的调整数据是不能恢复的。\r\n确定吗？", ui::kOkCancel, ui::kInformation,
                         "信息提示") != ui::kAnswerOk)
      return;
    worksheet::ClearQuotaAdjustments(VSFlexGrid1);
    // The next collection of resources reads the library compositions again.
    Pub().ProjectState.ProjectCalculated = 0;
    Pub().ProjectState.ProjectModified = 1;
  } catch (const std::exception&) {
    GetHost().MsgBox("在清除定额调整数据时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

void frmzhuct::jshldyx_Click() {
  try {
    const ProjectState& project = Pub().ProjectState;
    const bool estimate = project.ProjectKind == 1;
    const char* question = estimate ? "所有项目的定额数量＝目、节数量，确定吗？" : "所有项目的定额数量＝节、小节数量，确定吗？";
    // The standard rows that close an estimate (31) or a bill (9) are left out.
    const int rows = VSFlexGrid1.Rows();
    const int lastRow = estimate ? rows - 32 : (project.ProjectKind == 3 && project.ProjectSubKind != 88 ? rows - 10 : rows - 1);
    if (GetHost().MsgBox(question, ui::kYesNo, ui::kExclamation, "问题提示") != ui::kAnswerYes) return;
    if (worksheet::GiveQuotaRowsItemQuantities(VSFlexGrid1, lastRow)) Pub().ProjectState.ProjectModified = 1;
  } catch (const std::exception&) {
    GetHost().MsgBox("在使定额数量等于目节时出错，请再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

}  // namespace hyd
