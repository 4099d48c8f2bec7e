// The properties pane VSFlexGrid6 with the fee-switch list List6 and its buttons.
#include <string>

#include "mainwindow/HydBudget.h"
#include "mainwindow/frmzhuct.h"
#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "quota/FieldNumbers.h"
#include "quota/StoredPaneAdjustment.h"
#include "quotapanels/PanelCells.h"
#include "quotapanels/QuotaPanelHandlers.h"
#include "quotapanels/QuotaPanelState.h"
#include "shared/Splitters.h"
#include "shared/WorksheetColumns.h"

namespace hyd::quotapanels {

namespace {

namespace col = worksheet_columns;

// Looks at the row the panes were filled from, which need not be the worksheet's current row.
// PanelRow is 0 when nothing is shown and may point past the end after rows were deleted, so the
// bounds are tested before any cell is read.
bool PanelRowHasQuota(frmzhuct& main) {
  const int row = main.Program().Module<QuotaPanelState>().PanelRow;
  if (row < 1 || row >= main.VSFlexGrid1.Rows()) return false;
  return FieldNumber(main.VSFlexGrid1.TextMatrix(row, col::QuotaNumber)) > 0;
}

// Unlike PanelRowHasQuota this takes the worksheet's current row, and non-blank text in the quota
// number column is enough, even if it is no number.
bool CurrentRowHasQuota(frmzhuct& main) {
  const int row = main.Pub().ProjectState.CurrentRow;
  if (row < 1 || row >= main.VSFlexGrid1.Rows()) return false;
  return !text::Trim(main.VSFlexGrid1.TextMatrix(row, col::QuotaNumber)).empty();
}

void HideSmallControls(frmzhuct& main) {
  for (ui::Control* c : std::initializer_list<ui::Control*>{&main.Command2, &main.List6, &main.Command13,
                                                           &main.Command14, &main.Command8})
    c->SetVisible(false);
}

}  // namespace

// Closes whatever editor was open before choosing a new one, so a click outside the value column
// ends with the list, the buttons and the drop-down gone. Without a quota in the panel row it
// returns before touching anything.
void PropertiesClick(frmzhuct& main, int r, int c) {
  grid::Grid& props = main.VSFlexGrid6;
  try {
    if (!PanelRowHasQuota(main)) return;
    const int row = main.Program().Module<QuotaPanelState>().PanelRow;
    const std::string switches = main.VSFlexGrid1.TextMatrix(row, col::FeeSwitches);
    props.SetComboList("");
    HideSmallControls(main);
    if (c != 1) return;
    if (r == kFeeRow) {
      const std::vector<std::string> f = SplitAdjustmentCell(switches, 20);
      // Without the marker the cell holds no fee switches, and the entries are then shown ticked.
      // With it, an entry is ticked when its field holds 1.
      const bool stored = FieldNumber(switches) == kFeeSwitchMarker;
      // Field positions in list order: entry 0 reads field 2, entry 1 field 4, entry 4 field 8.
      // Fields 3 and 5 are passed over, so the position can't be worked out from the index.
      constexpr int kFields[] = {2, 4, 6, 7, 8};
      for (int i = 0; i < 5 && i < main.List6.ListCount(); ++i)
        main.List6.SetSelected(i, !stored || AdjustmentFieldNumber(f, kFields[i]) == 1);
      const float left = static_cast<float>(props.ColWidth(0));
      const float width = static_cast<float>(props.ColWidth(1));
      main.List6.Move(left, main.List6.Top(), width, 1200);
      for (ui::Control* ctl : std::initializer_list<ui::Control*>{&main.List6, &main.Command13, &main.Command14,
                                                                 &main.Command8})
        ctl->SetVisible(true);
      // Lines the buttons up with the right edge of the value column: column widths 900 and 2000
      // with a button 600 wide give 2300. When the columns are too narrow for that, the buttons
      // stay where they are.
      const float buttonLeft = left + width - main.Command13.Width();
      if (buttonLeft > 0) {
        main.Command13.Move(buttonLeft, main.Command13.Top(), main.Command13.Width(), main.Command13.Height());
        main.Command14.Move(buttonLeft, main.Command14.Top(), main.Command14.Width(), main.Command14.Height());
        main.Command8.Move(buttonLeft, 1200 - 80, main.Command8.Width(), main.Command8.Height());
      }
    } else if (r == kRebarRow) {
      props.SetEditable(grid::kEditKeyboardMouse);
      props.SetComboList("|1[默认种类]|2[光圆钢筋]|3[带肋钢筋]");
    } else if (r == kTidalRow) {
      props.SetEditable(grid::kEditKeyboardMouse);
      props.SetComboList("|1[默认种类]|2[涌潮地区]|3[非涌潮地区]");
    } else if (r == kCombinationRow) {
      // Right-aligned in the same way, but the top follows the row's position, so the button sits
      // on the combination row itself.
      const float left = static_cast<float>(props.ColWidth(0) + props.ColWidth(1)) - main.Command2.Width();
      main.Command2.Move(left, static_cast<float>(props.RowPos(kCombinationRow)), main.Command2.Width(),
                         main.Command2.Height());
      main.Command2.SetVisible(true);
    }
  } catch (...) {
    main.Program().GetHost().MsgBox("在移动定额属性表格时出错,请再试试", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

// Takes back the colour that PropertiesAfterRowColChange put on the two header cells. The old
// position is checked against the current size because the grid may have fewer rows or columns by
// now.
void PropertiesBeforeRowColChange(frmzhuct& main, int oldRow, int oldCol) {
  grid::Grid& props = main.VSFlexGrid6;
  try {
    if (props.FixedCols() > 0 && oldRow >= 0 && oldRow < props.Rows()) props.SetCell(grid::CellBackColor, oldRow, 0, 0);
    if (oldCol >= 0 && oldCol < props.Cols()) props.SetCell(grid::CellBackColor, 0, oldCol, 0);
  } catch (...) {
  }
}

void PropertiesAfterRowColChange(frmzhuct& main, int newRow, int newCol) {
  grid::Grid& props = main.VSFlexGrid6;
  // The value column is typed into in place; the fee summary is edited through its list.
  props.SetEditable(newCol == 1 && newRow != kFeeRow ? grid::kEditKeyboardMouse : grid::kEditNone);
  // Has to follow the general SetEditable above: the rebar and tidal rows set their own edit mode
  // and drop-down in there.
  PropertiesClick(main, newRow, newCol);
  try {
    if (newRow < 0 || newCol < 0) return;
    // Column 0 is a row header only when the grid has fixed columns; otherwise the mark would
    // colour a data cell.
    if (props.FixedCols() > 0) props.SetCell(grid::CellBackColor, newRow, 0, kMarkColor);
    props.SetCell(grid::CellBackColor, 0, newCol, kMarkColor);
  } catch (...) {
  }
}

void PropertiesAfterEdit(frmzhuct& main) {
  try {
    if (!CurrentRowHasQuota(main)) return;
    grid::Grid& props = main.VSFlexGrid6;
    for (int r : {kLabourRow, kMaterialRow, kMachineRow}) {
      // An emptied factor becomes 1.00, which scales nothing, before Subbg5bc runs.
      if (Blank(props, r, 1)) props.SetTextMatrix(r, 1, "1.00");
    }
    main.Subbg5bc();
  } catch (...) {
  }
}

bool RefuseFactorThatIsNoNumber(frmzhuct& main, int row, int col) {
  if (col != 1 || (row != kLabourRow && row != kMaterialRow && row != kMachineRow)) return false;
  grid::Grid& props = main.VSFlexGrid6;
  // Judged as the store keeps it: without commas.
  const std::string typed = StripCommasFrom(text::Trim(props.TextMatrix(row, col)));
  // An emptied cell is no error here; PropertiesAfterEdit fills it with 1.00.
  if (text::Trim(typed).empty() || vb::IsNumericText(typed)) return false;
  // Depends on PropertyTextAtEditStart having been set when this edit began. The cell is put back
  // before the message appears.
  props.SetTextMatrix(row, col, main.Program().Module<QuotaPanelState>().PropertyTextAtEditStart);
  main.Program().GetHost().MsgBox("请输入数字。", ui::kOkOnly, ui::kInformation, "信息提示");
  return true;
}

// Builds one mark per list entry in list order: with the third entry alone unticked the cell reads
// "措√ 间√ 利× 税√ 定√". The token order must therefore match the order of List6.
void FeeSwitchSummary(frmzhuct& main) {
  static constexpr const char* kTokens[5][2] = {{"措√", "措×"}, {"间√", "间×"}, {"利√", "利×"}, {"税√", "税×"}, {"定√", "定×"}};
  try {
    std::string summary;
    for (int i = 0; i < 5 && i < main.List6.ListCount(); ++i) {
      if (i > 0) summary += " ";
      summary += kTokens[i][main.List6.Selected(i) ? 0 : 1];
    }
    main.VSFlexGrid6.SetTextMatrix(kFeeRow, 1, summary);
  } catch (...) {
    main.Program().GetHost().MsgBox("在写入费率情况时出错,请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

void ClearFeeSwitches(frmzhuct& main) {
  for (int i = 0; i < main.List6.ListCount(); ++i) main.List6.SetSelected(i, false);
}

void RestoreFeeSwitches(frmzhuct& main) {
  for (int i = 0; i < main.List6.ListCount(); ++i) main.List6.SetSelected(i, true);
}

void ApplyFeeSwitches(frmzhuct& main) {
  try {
    if (!CurrentRowHasQuota(main)) return;
    // Runs before the controls are hidden. If it throws, the hiding is skipped and the list stays
    // open with its ticks.
    main.Subbg5bc();
    for (ui::Control* c : std::initializer_list<ui::Control*>{&main.Command13, &main.Command14, &main.Command8,
                                                             &main.List6})
      c->SetVisible(false);
  } catch (...) {
  }
}

void PickCombinationQuota(frmzhuct& main) {
  try {
    // Set before the command runs, so that the value is in place when the picker opens.
    main.Program().Module<QuotaPanelState>().QuotaPickerCaller = 6;
    main.Program().Commands.Run("frmdehm");
  } catch (...) {
  }
}

}  // namespace hyd::quotapanels
