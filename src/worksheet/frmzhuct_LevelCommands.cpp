// 升级, 降级 and 向下等差填充 of the worksheet's context menu.
#include <exception>

#include "mainwindow/HydBudget.h"
#include "mainwindow/frmzhuct.h"
#include "platform/vb/Error.h"
#include "worksheet/LevelsAndFill.h"

namespace hyd {

namespace {

// Both level commands come through here and differ only in delta, -1 or +1. The block is anchored
// on ProjectState.CurrentRow, not on the grid's own cursor row, so CurrentRow must already name
// the intended row. The project counts as modified only when ShiftLevelBlock returns true.
void ShiftCurrentBlock(frmzhuct& w, int delta) {
  try {
    const int anchor = w.Pub().ProjectState.CurrentRow;
    if (worksheet::ShiftLevelBlock(w.VSFlexGrid1, anchor, delta, w.Pub().DisplaySettings, w.Menuxsjdxs.Checked()))
      w.Pub().ProjectState.ProjectModified = 1;
  } catch (const std::exception&) {
  }
}

}  // namespace

void frmzhuct::Menushj_Click() { ShiftCurrentBlock(*this, -1); }

void frmzhuct::Menujiangj_Click() { ShiftCurrentBlock(*this, +1); }

void frmzhuct::menuxxdctc_Click() {
  try {
    const worksheet::FillContext ctx{VSFlexGrid1, Pub().DisplaySettings, Pub().ProjectState.ProjectKind == 3};
    // The fill starts from the grid's current cell, unlike the level commands above, which start
    // from CurrentRow.
    if (worksheet::FillDown(ctx, VSFlexGrid1.Row(), VSFlexGrid1.Col())) Pub().ProjectState.ProjectModified = 1;
  } catch (const vb::Error& e) {
    GetHost().MsgBox(e.Number() == vb::kOverflow ? "在向下等差填充时序数过大，请减小试试。" : "在向下等差填充时出错，请再试试。",
                     ui::kOkOnly, ui::kInformation, "信息提示");
  } catch (const std::exception&) {
    GetHost().MsgBox("在向下等差填充时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

}  // namespace hyd
