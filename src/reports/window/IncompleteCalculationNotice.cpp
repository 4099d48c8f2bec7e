/*
 * Builds one message box from the two flags, row counts and sample lines held in CalculationState,
 * the incompletely priced rows first and the imprecise amounts after a blank line. With neither
 * flag set it returns silently.
 */
#include "reports/window/IncompleteCalculationNotice.h"

#include <string>

#include "calc/Calculation.h"
#include "mainwindow/HydBudget.h"
#include "platform/ui/Host.h"

namespace hyd {

void NoticeIncompleteCalculation(HydBudget& program) {
  calc::CalculationState& state = program.Module<calc::CalculationState>();
  if (!state.IncompleteNoticeDue && !state.InexactNoticeDue) return;
  auto rowsOf = [](const std::vector<std::string>& lines, std::size_t count) {
    std::string text;
    for (const std::string& line : lines) text += "\r\n  " + line;
    // The lines may be fewer than the rows: 20 lines with a count of 35 end in ……共35行, while equal
    // numbers add nothing.
    if (count > lines.size()) text += "\r\n  ……共" + std::to_string(count) + "行";
    return text;
  };
  std::string text;
  if (state.IncompleteNoticeDue)
    text = "本工程有" + std::to_string(state.IncompleteRowCount) + "行定额计价不全（见计算信息），表中其单价不含未计价的工料机。" +
           rowsOf(state.IncompleteRowLines, state.IncompleteRowCount);
  if (state.InexactNoticeDue) {
    if (!text.empty()) text += "\r\n\r\n";
    text += "本工程有" + std::to_string(state.InexactRowCount) +
            "行的金额超出计算精度（见计算信息），表中这些金额的分位不准确。" + rowsOf(state.InexactRowLines, state.InexactRowCount);
  }
  // Cleared before the box opens, so that a call arriving while it is shown does not repeat the
  // notice.
  state.IncompleteNoticeDue = false;
  state.InexactNoticeDue = false;
  program.GetHost().MsgBox(text, ui::kOkOnly, ui::kExclamation, "问题提示");
}

}  // namespace hyd
