// Item commands on the worksheet: numbering in order (目节按顺序编号), the unit price × quantity
// gate (单价乘数量) and the 增加行 items of the context menu.
#include <exception>

#include "mainwindow/HydBudget.h"
#include "mainwindow/frmzhuct.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/InsertionLevel.h"
#include "worksheet/ItemNumbering.h"
#include "worksheet/RowInsertion.h"
#include "worksheet/RowStyle.h"
#include "worksheet/UnitPriceGate.h"
#include "worksheet/WorksheetCells.h"

namespace hyd {

namespace col = worksheet_columns;

namespace {

// The red part sits in the lowest byte: 0xFF is 255, 0x80 is 128 and the blue byte above them is
// 0.
constexpr int32_t kOrangeFrameColor = 0x0080FF;  // RGB(255, 128, 0)

worksheet::RowInsertionRules Rules(const ModPubVar& pub) {
  return {pub.ProjectState.ProjectKind, pub.ProjectState.ProjectSubKind, static_cast<double>(pub.DisplaySettings.RowHeight)};
}

}  // namespace

void frmzhuct::Subasxbh() {
  ProjectState& project = Pub().ProjectState;
  if (project.ProjectKind == 3) {
    GetHost().MsgBox("工程量清单不能自动按顺序编号,请手工修改", ui::kOkOnly, ui::kInformation, "问题提示");
    return;
  }
  worksheet::NumberingResult result;
  try {
    result = worksheet::NumberItemsInOrder(VSFlexGrid1, Pub().DisplaySettings);
  } catch (const std::exception&) {
    result.Failed = true;
  }
  // New numbers are a change of the project: the save question must not be skipped.
  if (result.Changed) project.ProjectModified = 1;
  // Changed and Failed are tested separately, so a run that numbered some rows and then reported
  // failure both marks the project and shows the message.
  if (result.Failed) GetHost().MsgBox("在对目节号进行编号时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
}

void frmzhuct::gljslcdj() {
  try {
    const int row = VSFlexGrid1.Row();
    Pub().ProjectState.CurrentRow = row;
    if (row < 1) return;
    // The gate only decides; it is this switch that acts. The unit price dialog opens for kOpen
    // alone, two outcomes explain the refusal in a message, and kNothing ends silently.
    switch (worksheet::DecideUnitPriceGate(VSFlexGrid1, row, Rules(Pub()))) {
      case worksheet::UnitPriceGate::kOpen:
        // The four ones frame the outer edges of the selection, and the two zeros leave out lines
        // between its cells.
        VSFlexGrid1.CellBorder(kOrangeFrameColor, 1, 1, 1, 1, 0, 0);
        ShowUnitPriceRow();
        break;
      case worksheet::UnitPriceGate::kEmptyRow:
        GetHost().MsgBox(worksheet::kEmptyRowMessage, ui::kOkOnly, ui::kInformation, "问题提示");
        break;
      case worksheet::UnitPriceGate::kHasSubItems:
        GetHost().MsgBox(worksheet::kHasSubItemsMessage, ui::kOkOnly, ui::kInformation, "信息提示");
        break;
      case worksheet::UnitPriceGate::kNothing:
        break;
    }
  } catch (const std::exception&) {
  }
}

// The menu index is taken directly as an AddedRowKind, so the order of the menu items and the enum
// values must stay in step. kBefore inserts above through Gljcrqh; the other kinds go through
// Chrh.
void frmzhuct::Yjcdzqh_Click(int index) {
  using worksheet::AddedRowKind;
  grid::Grid& sheet = VSFlexGrid1;
  ProjectState& project = Pub().ProjectState;
  try {
    const auto kind = static_cast<AddedRowKind>(index);
    const bool inserted = kind == AddedRowKind::kBefore ? Gljcrqh() : Chrh();
    // Only a row this command inserted takes a level; a refused insertion leaves every row alone.
    if (inserted && kind != AddedRowKind::kQuota && Menuzdbdj.Checked()) {
      // A row inserted before takes over the index in CurrentRow and pushes the clicked row down
      // by one. With CurrentRow at 5, kBefore gives target 5 and clicked 6; the other kinds give
      // target 6 and clicked 5.
      const int target = kind == AddedRowKind::kBefore ? project.CurrentRow : project.CurrentRow + 1;
      const int clicked = kind == AddedRowKind::kBefore ? target + 1 : project.CurrentRow;
      const long level = worksheet::AddedRowLevel(sheet, kind, clicked);
      // The level also indexes the display arrays below, so a value outside 0 to 101 is dropped
      // before it is written or used there.
      if (level < 0 || level > 101) return;
      sheet.SetTextMatrix(target, col::Level, std::to_string(level));
      if (Menuxsjdxs.Checked()) {
        const DisplaySettings& display = Pub().DisplaySettings;
        sheet.SetCell(grid::CellAlignment, target, col::Name, display.LevelNameAlignment[level]);
        // The colour runs from the Level column to the last one; columns left of Level keep
        // theirs.
        sheet.SetCell(grid::CellForeColor, target, col::Level, target, kWorksheetColumnCount - 1,
                      display.LevelTextColor[level]);
        worksheet::MakeOutlineNode(sheet, target);
      }
    }
    project.ProjectModified = 1;
  } catch (const std::exception&) {
  }
}

}  // namespace hyd
