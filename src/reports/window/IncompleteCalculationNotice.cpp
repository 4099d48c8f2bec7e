#include "reports/window/IncompleteCalculationNotice.h"

#include <string>

#include "calc/Calculation.h"
#include "mainwindow/HydBudget.h"
#include "platform/ui/Host.h"

namespace hyd {

void NoticeIncompleteCalculation(HydBudget& program) {
  calc::CalculationState& state = program.Module<calc::CalculationState>();
  if (!state.IncompleteNoticeDue) return;
  state.IncompleteNoticeDue = false;
  std::string text;
  if (state.IncompleteRowCount > 0) {
    text = "本工程有" + std::to_string(state.IncompleteRowCount) +
           "行定额计价不全（见计算信息），表中其单价不含未计价的工料机。";
    for (const std::string& line : state.IncompleteRowLines) text += "\r\n  " + line;
    if (state.IncompleteRowCount > state.IncompleteRowLines.size())
      text += "\r\n  ……共" + std::to_string(state.IncompleteRowCount) + "行";
  }
  if (!state.UnsetFeeClassLines.empty()) {
    if (!text.empty()) text += "\r\n\r\n";
    text += "本工程有" + std::to_string(state.UnsetFeeClassLines.size()) +
            "个费率号未设费率（见计算信息），表中其定额行的措施费、间接费按零计算。";
    for (const std::string& line : state.UnsetFeeClassLines) text += "\r\n  " + line;
  }
  program.GetHost().MsgBox(text, ui::kOkOnly, ui::kExclamation, "问题提示");
}

}  // namespace hyd
