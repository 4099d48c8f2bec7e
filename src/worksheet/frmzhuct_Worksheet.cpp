// The main window's worksheet events and services: each one hands the grid and the shared
// records to its algorithm in this folder.
#include <exception>
#include <utility>

#include "calc/Calculation.h"
#include "mainwindow/CommandCatalogue.h"
#include "mainwindow/HydBudget.h"
#include "mainwindow/frmzhuct.h"
#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "quota/Subdb1G.h"
#include "shared/CellReferences.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/CurrentRowRefresh.h"
#include "worksheet/DoubleClickTarget.h"
#include "worksheet/PickMode.h"
#include "worksheet/QuotaDataList.h"
#include "worksheet/RowInformation.h"
#include "worksheet/RowInsertion.h"
#include "worksheet/WorksheetAfterEdit.h"
#include "worksheet/WorksheetCells.h"
#include "worksheet/WorksheetMenus.h"
#include "worksheet/WorksheetSetup.h"
#include "worksheet/WorksheetWindowState.h"

namespace hyd {

namespace col = worksheet_columns;
using worksheet::WorksheetWindowState;

namespace {

// Colours hold blue in the high byte, then green, then red: in 0x80C0FF, 0x80 is blue 128, 0xC0 is
// green 192 and 0xFF is red 255. Typing a value in the usual red-first order would swap red and
// blue.
constexpr int32_t kHeadMarkColor = 0x80C0FF;    // RGB(255, 192, 128)
constexpr int32_t kOrangeFrameColor = 0x0080FF;  // RGB(255, 128, 0)

}  // namespace

// The state is made on the first request and then kept by the window, so handlers can take the
// reference without a null test and share one object: what StartEdit stores there, AfterEdit finds
// again.
WorksheetWindowState& frmzhuct::Worksheet() {
  if (!worksheet_) worksheet_ = std::make_shared<WorksheetWindowState>();
  return *worksheet_;
}

// The handlers capture the bare window pointer, so the connections must not outlive the window.
void frmzhuct::ConnectWorksheetHandlers() {
  VSFlexGrid1.StartEdit.Connect([this](int r, int c, bool& cancel) { VSFlexGrid1_StartEdit(r, c, cancel); });
  VSFlexGrid1.AfterEdit.Connect([this](int r, int c) { VSFlexGrid1_AfterEdit(r, c); });
  VSFlexGrid1.Click.Connect([this] { VSFlexGrid1_Click(); });
  VSFlexGrid1.DblClick.Connect([this] { VSFlexGrid1_DblClick(); });
  VSFlexGrid1.MouseUp.Connect([this](int b, int s, float x, float y) { VSFlexGrid1_MouseUp(b, s, x, y); });
  VSFlexGrid1.MouseMove.Connect([this](int b, int s, float x, float y) { VSFlexGrid1_MouseMove(b, s, x, y); });
  VSFlexGrid1.BeforeRowColChange.Connect(
      [this](int r0, int c0, int r1, int c1, bool& cancel) { VSFlexGrid1_BeforeRowColChange(r0, c0, r1, c1, cancel); });
  VSFlexGrid1.AfterRowColChange.Connect(
      [this](int r0, int c0, int r1, int c1) { VSFlexGrid1_AfterRowColChange(r0, c0, r1, c1); });
  VSFlexGrid1.BeforeMoveRow.Connect([this](int row, int& position) { VSFlexGrid1_BeforeMoveRow(row, position); });
  VSFlexGrid1.KeyDown.Connect([this](int& key, int shift) { VSFlexGrid1_KeyDown(key, shift); });
  VSFlexGrid1.KeyPress.Connect([this](int& key) { VSFlexGrid1_KeyPress(key); });
  VSFlexGrid1.KeyDownEdit.Connect([this](int r, int c, int& key, int shift) { VSFlexGrid1_KeyDownEdit(r, c, key, shift); });
  VSFlexGrid1.ChangeEdit.Connect([this] { VSFlexGrid1_ChangeEdit(); });
  List5.Click.Connect([this] { List5_Click(); });
  Text5.KeyDown.Connect([this](int& key, int shift) { Text5_KeyDown(key, shift); });
  Text5.Change.Connect([this] { Text5_Change(); });
  VSFlexGrid2.Click.Connect([this] { VSFlexGrid2_Click(); });
  // A change of cell runs the click handler too, so moving through this grid with the keyboard has
  // the same effect as clicking in it.
  VSFlexGrid2.AfterRowColChange.Connect([this](int, int, int, int) { VSFlexGrid2_Click(); });
  VSFlexGrid2.StartEdit.Connect([this](int r, int c, bool& cancel) { VSFlexGrid2_StartEdit(r, c, cancel); });
  VSFlexGrid2.AfterEdit.Connect([this](int r, int c) { VSFlexGrid2_AfterEdit(r, c); });
  TreeView4.NodeClick.Connect([this](ui::Node& node) { TreeView4_NodeClick(node); });
  TreeView4.MouseUp.Connect([this](int b, int s, float x, float y) { TreeView4_MouseUp(b, s, x, y); });
  TreeView4.DblClick.Connect([this] { TreeView4_DblClick(); });
  // The flag is fromTop: true starts at row 1, column 0, false at the cell after the current one.
  // The two replace buttons below follow the same pattern.
  Command3.Click.Connect([this] { SearchSheet(true); });
  Command4.Click.Connect([this] { SearchSheet(false); });
  Command5.Click.Connect([this] { ReplaceInSheet(true); });
  Command6.Click.Connect([this] { ReplaceInSheet(false); });
  Command7.Click.Connect([this] { Command7_Click(); });
  List5.SetVisible(false);
  Add(List5);
  worksheet::BuildWorksheetMenus(*this);
}

// ---- Column set-up, selection, outline ---------------------------------------------------------

void frmzhuct::SetUpWorksheet() {
  // The kind decides the captions and which entries are enabled. A kind other than 1 or 3 matches
  // none of the caption branches and keeps the captions that are already there.
  const ProjectState& project = Pub().ProjectState;
  try {
    ProgressBar1.SetVisible(false);
    ui::ToolbarButton& itemButton = Toolbar2.Buttons()(3);
    if (project.ProjectKind == 1) {
      itemButton.SetCaption("项目");
      itemButton.SetToolTipText("添加项目");
    } else if (project.ProjectKind == 3) {
      itemButton.SetCaption("清单");
      itemButton.SetToolTipText("添加清单");
    }
    // The exchange hands over the set-up of the rows just read and leaves an empty one in its
    // place, so it is used once. A later set-up with no new reading in between starts from the
    // empty value and does not apply the old rows again.
    worksheet::SetUpWorksheetGrid(VSFlexGrid1,
                                  {project.ProjectKind, StartupFinished == 0, std::exchange(Pub().ProjectRecords.RowsReadSetUp, {})},
                                  Pub().DisplaySettings);
    const std::string_view hint = worksheet::StartingHint(project.ProjectKind);
    // An empty hint leaves the panel's text as it is.
    if (!hint.empty()) StatusBar1.Panels()("stazt4").SetText(std::string(hint));
    DisableUndoAndRedo();
    // This touches the menu entries alone and no row: they go back to checked with a "hide"
    // caption, which fits a grid whose rows are all showing.
    ResetVisibilityEntries();
    // The summary rows can be hidden in an estimate only; section numbers are a bill's.
    cdycbfe.SetEnabled(project.ProjectKind == 1);
    cdxjqjjh.SetEnabled(project.ProjectKind == 3);
    if (project.ProjectKind == 3) cdxjqjjh.SetCaption("小节前加节号");
    if (project.ProjectKind == 1) jshldyx.SetCaption("定额数量＝目、节");
    if (project.ProjectKind == 3) jshldyx.SetCaption("定额数量＝节、小节");
    // The same test as Bill in the sheet commands: kind 3 with sub-kind 88 is a free table and
    // does not get this entry.
    cdtjzxzdj.SetEnabled(project.ProjectKind == 3 && project.ProjectSubKind != 88);
  } catch (const std::exception&) {
    GetHost().MsgBox("在设置表格格式时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

// The four arguments are results, not input. A failure is swallowed here, so callers set them to
// zero first and read defined values in any case. The selected block is stored last, after the
// statistics, so a failure on the way leaves the previous block in place.
void frmzhuct::GetSelection1(int& row1, int& col1, int& row2, int& col2) {
  try {
    VSFlexGrid1.GetSelection(row1, col1, row2, col2);
    StatusBar1.Panels()("stazt5").SetText(worksheet::SelectionStatisticsText(VSFlexGrid1, row1, col1, row2, col2));
    SelectedBlockTop = row1;
    SelectedBlockBottom = row2;
  } catch (const std::exception&) {
  }
}

// Clears the mark of the outline form and opens the nodes without going through SwitchTableForm.
// That method picks its direction from this same mark, so its next run enters the outline form.
void frmzhuct::ZXbsjzk() {
  try {
    Menuxsjdxs.SetChecked(false);
    worksheet::ExpandEveryNode(VSFlexGrid1);
  } catch (const std::exception&) {
  }
}

// ---- Cell entry ----------------------------------------------------------------------------------

void frmzhuct::VSFlexGrid1_StartEdit(int row, int col, bool& /*cancel*/) {
  // Nothing here sets cancel, so this handler never refuses an edit; it only records what the cell
  // held before. In the tests below, col before the double colon is the namespace of column
  // numbers, and elsewhere it is the parameter, because a name in front of :: is not looked up
  // among variables.
  WorksheetWindowState& state = Worksheet();
  if (row < 1 || col < 0) return;
  // Every edit of a quota number records the number it replaces, so a refused number never
  // brings back one from an older edit.
  if (col == col::QuotaNumber) {
    // Numbers below 10000 are recorded as 0, meaning there is no quota number to bring back: 10250
    // is kept as 10250, while 35 or an empty cell gives 0.
    const double number = worksheet::CellNumber(VSFlexGrid1, row, col);
    state.ReplacedQuotaNumber = number >= 10000 ? number : 0;
  }
  // The old text has to be saved now, since the cell holds the new text by the time AfterEdit
  // runs. Unit price and build-install cost share one slot, which is enough while one cell is
  // edited at a time.
  if (col == col::Quantity) state.QuantityAtEditStart = VSFlexGrid1.TextMatrix(row, col);
  if (col == col::UnitPrice || col == col::BuildInstallCost) state.AmountAtEditStart = VSFlexGrid1.TextMatrix(row, col);
  // Text columns switch the input method on for typing Chinese while the button 输入法 is down.
  if ((col < col::Quantity || col == col::Remark) && InputMethodFlag != 0) GetHost().ToggleInputMethod();
}

// The row and column of the event are ignored and do not enter the context, so the edited cell has
// to be the grid's current one. ReplaceInSheet keeps to this by selecting the found cell before it
// calls this handler.
void frmzhuct::VSFlexGrid1_AfterEdit(int /*row*/, int /*col*/) {
  worksheet::AfterEditContext ctx{VSFlexGrid1, Pub(), program_.Data, GetHost(), Worksheet()};
  // The panel's wording is itself the switch: quantities are linked when the trimmed text is
  // exactly this word. Changing the word where the panel is written turns the link off here.
  ctx.quantityLinked = text::Trim(StatusBar1.Panels()("stazt6").Text()) == "相关";
  ctx.outlineForm = Menuxsjdxs.Checked();
  ctx.formulaBoxVisible = Text5.Visible();
  ctx.statusHint2 = StatusBar1.Panels()("stazt2").Text();
  ctx.showQuotaPanels = [this] { Subydde(); };
  // The quantity formulas that name the edited cell follow it; empty while nobody provides it.
  if (program_.Commands.Has("Subsxjss")) ctx.refreshFormulas = [this] { program_.Commands.Run("Subsxjss"); };
  worksheet::RunAfterEdit(ctx);
}

// ---- Mouse ---------------------------------------------------------------------------------------

void frmzhuct::VSFlexGrid1_Click() {
  try {
    LastClickedGrid = 1;
    // The row comes from the shared state, which MouseUp and Bg1yd keep up to date, and it may be
    // out of range once rows are removed, hence the test before it is used.
    const int row = Pub().ProjectState.CurrentRow;
    if (row < 1 || row >= VSFlexGrid1.Rows()) return;
    WorksheetWindowState& state = Worksheet();
    // The other-fee and unit price windows take the reference themselves, while they wait for one.
    if (Pub().ProjectState.OtherFeePickMode == 8 && program_.Commands.Has("frmqtfy.Pick"))
      program_.Commands.Run("frmqtfy.Pick");
    if (Pub().ProjectState.UnitPriceRowPickMode == 8 && program_.Commands.Has("frmdjcsl.Pick"))
      program_.Commands.Run("frmdjcsl.Pick");
    // The value 8 marks a pick mode as waiting for a cell. The modes are tested one after another
    // without else, so one click serves each of them that is waiting.
    if (state.FormulaBoxPickMode == 8) {
      worksheet::InsertReference(Text5, worksheet::CellReferenceText(VSFlexGrid1, row, VSFlexGrid1.Col()));
      // The focus goes back to the formula box so that typing continues after the inserted
      // reference.
      Text5.SetFocus();
      VSFlexGrid1.SetCell(grid::CellBackColor, VSFlexGrid1.Row(), VSFlexGrid1.Col(), kFormulaMarkColor);
    }
    if (Pub().ProjectState.CalculatorPickMode == 8 && state.CalculatorPick) state.CalculatorPick(row, VSFlexGrid1.Col());
  } catch (const std::exception&) {
  }
}

void frmzhuct::VSFlexGrid1_MouseUp(int button, int /*shift*/, float /*x*/, float /*y*/) {
  try {
    ProjectState& project = Pub().ProjectState;
    // The commands take their row from the shared state, so it is brought in line with the grid
    // before any menu opens.
    project.CurrentRow = VSFlexGrid1.Row();
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    if (VSFlexGrid1.Col() == col::FeeClass && project.CurrentRow >= 1 &&
        worksheet::IsQuotaRow(VSFlexGrid1, project.CurrentRow)) {
      if (button == grid::kLeftButton) ShowFeeClassMenu();
      if (Pub().DisplaySettings.ShowFeeRatesInFeeMode == 0) worksheet::ShowFeeRateView(VSFlexGrid1);
    }
    if (button == grid::kRightButton) {
      const int mouseRow = VSFlexGrid1.MouseRow();
      const int mouseCol = VSFlexGrid1.MouseCol();
      // A right click over a data cell selects that cell first, so the context menu acts on what
      // is under the mouse. Over the headings the current cell stays as it was.
      if (mouseRow >= VSFlexGrid1.FixedRows() && mouseCol >= VSFlexGrid1.FixedCols()) {
        VSFlexGrid1.Select(mouseRow, mouseCol);
        project.CurrentRow = mouseRow;
      }
      // This has to follow the selection above, or the statistics and the stored block would
      // describe the old one when the menu opens.
      GetSelection1(r1, c1, r2, c2);
      ShowWorksheetContextMenu();
      return;
    }
    // In the fee-class column a left click leaves the statistics and the stored block unchanged,
    // also on rows that are not quota rows.
    if (VSFlexGrid1.Col() != col::FeeClass) GetSelection1(r1, c1, r2, c2);
  } catch (const std::exception&) {
  }
}

void frmzhuct::VSFlexGrid1_MouseMove(int button, int /*shift*/, float /*x*/, float /*y*/) {
  try {
    // The task-pane trees draw their lines only while the mouse is over them.
    constexpr int kPlusMinusPictureText = 3;
    // This event comes with each small movement of the mouse, so the styles are set only when one
    // of the three trees differs.
    if (TreeView1.Style() != kPlusMinusPictureText || TreeView3.Style() != kPlusMinusPictureText ||
        TreeView5.Style() != kPlusMinusPictureText) {
      for (ui::TreeView* tree : {&TreeView1, &TreeView3, &TreeView5}) tree->SetStyle(kPlusMinusPictureText);
    }
    // With a button held down the user is dragging, and notes neither open nor close.
    if (button != 0) return;
    WorksheetWindowState& state = Worksheet();
    const int row = VSFlexGrid1.MouseRow();
    // With a note open for row 5, column 3, the mouse may be at (5,3) or (5,4) without effect; at
    // (5,5) or (6,3) the note closes.
    const int column = VSFlexGrid1.MouseCol();
    // The pop-up sits one column to the right of its cell: moving onto it keeps it open.
    if (row == state.LastNoteRow && (column == state.LastNoteCol || column == state.LastNoteCol + 1)) return;
    if (state.LastNoteRow >= 0 && state.LastNoteCol >= 0) {
      // The window takes the focus back: an open note pop-up stores its text and closes.
      SetFocus();
      VSFlexGrid1.SetFocus();
      // Minus one in both fields means that no note is open. The method goes on after closing, so
      // moving straight onto another cell with a note opens that one in the same event.
      state.LastNoteRow = state.LastNoteCol = -1;
    }
    if (row <= 0 || column <= 0) return;
    const auto note = VSFlexGrid1.Cell(grid::CellData, row, column);
    if (!note) return;
    ShowCellNote(row, column);
    // The position is remembered after the call, so if showing the note throws, no note counts as
    // open.
    state.LastNoteRow = row;
    state.LastNoteCol = column;
  } catch (const std::exception&) {
  }
}

void frmzhuct::VSFlexGrid1_DblClick() {
  using worksheet::DoubleClickTarget;
  try {
    ProjectState& project = Pub().ProjectState;
    const int row = VSFlexGrid1.Row();
    const int column = VSFlexGrid1.Col();
    if (row < 1) return;
    // The windows are opened by command name with no arguments, so the row they are to work on
    // travels through the shared state and must be set before the switch.
    project.CurrentRow = row;
    auto orangeFrame = [this] { VSFlexGrid1.CellBorder(kOrangeFrameColor, 1, 1, 1, 1, 0, 0); };
    WorksheetWindowState& state = Worksheet();
    // The choice of target is made entirely in ChooseDoubleClickTarget; the switch carries it out.
    // A new target needs a case here as well, or the double-click does nothing.
    switch (worksheet::ChooseDoubleClickTarget(VSFlexGrid1, row, column, project.ProjectKind, project.ProjectSubKind)) {
      case DoubleClickTarget::kCalculator: orangeFrame(); ShowCalculator(); break;
      case DoubleClickTarget::kItemTable: ShowItemTable(); break;
      case DoubleClickTarget::kItemTemplate: ShowItemTemplate(); break;
      case DoubleClickTarget::kQuotaBrowserAdd:
        // Mode and caption are written before the browser opens, as its command receives no
        // arguments. Mode 0 goes with adding under an item, mode 2 with replacing the quota of
        // this row.
        state.QuotaBrowserMode = 0;
        state.QuotaBrowserCaption = "定额编号名称  [" + worksheet::CellTrimmed(VSFlexGrid1, row, col::ItemNumber) + "/" +
                                    worksheet::CellTrimmed(VSFlexGrid1, row, col::Name) + "]";
        ShowQuotaBrowser();
        break;
      case DoubleClickTarget::kQuotaBrowserReplace:
        state.QuotaBrowserMode = 2;
        state.QuotaBrowserCaption = "定额编号名称  [" +
                                    worksheet::DecimalText(worksheet::CellNumber(VSFlexGrid1, row, col::QuotaNumber)) +
                                    "/" + worksheet::CellTrimmed(VSFlexGrid1, row, col::Name) + "]";
        ShowQuotaBrowser();
        break;
      case DoubleClickTarget::kQuotaAdjustment: ShowQuotaAdjustment(); break;
      case DoubleClickTarget::kAddQuotaCommand: cdtjxm_Click(); break;
      case DoubleClickTarget::kUnitPriceRow: orangeFrame(); ShowUnitPriceRow(); break;
      case DoubleClickTarget::kInsuranceFees: ShowInsuranceFees(); break;
      case DoubleClickTarget::kOtherFeesModeless: ShowOtherFees(false); break;
      case DoubleClickTarget::kOtherFeesModal: ShowOtherFees(true); break;
      case DoubleClickTarget::kNothing: break;
    }
  } catch (const std::exception&) {
  }
}

// The windows a double-click opens belong to other parts of the program: each runs the window's
// command when that part has registered it.
void frmzhuct::ShowCalculator() { program_.Commands.Run("frmjsq"); }
void frmzhuct::ShowItemTable() { program_.Commands.Run("frmxmjm"); }
void frmzhuct::ShowItemTemplate() { program_.Commands.Run("frmgclqd"); }
void frmzhuct::ShowQuotaBrowser() { program_.Commands.Run("frmgcxm"); }
void frmzhuct::ShowQuotaAdjustment() {
  program_.Commands.Run("frmdetz");
  // The dialog is modal: the row it wrote (or cleared) is shown at once.
  RefreshCurrentRow();
}
void frmzhuct::cdtjxm_Click() { program_.Commands.Run("cdtjxm"); }
void frmzhuct::ShowUnitPriceRow() { program_.Commands.Run("frmdjcsl"); }
void frmzhuct::ShowInsuranceFees() { program_.Commands.Run("frmbxf"); }
void frmzhuct::ShowOtherFees(bool /*modal*/) { program_.Commands.Run("frmqtfy"); }
// The note window is an optional service: while none is set, the call does nothing.
void frmzhuct::ShowCellNote(int row, int col) {
  if (program_.Services.ShowCellNote) program_.Services.ShowCellNote(row, col);
}

// ---- Current-row refresh -------------------------------------------------------------------------

void frmzhuct::VSFlexGrid1_BeforeRowColChange(int oldRow, int oldCol, int, int, bool&) {
  try {
    // The old cell may no longer exist, for instance after rows were removed, so both indexes are
    // checked against the present size. Writing colour 0 takes off the head marks that
    // AfterRowColChange put on.
    if (oldRow >= 0 && oldRow < VSFlexGrid1.Rows() && VSFlexGrid1.FixedCols() > 0)
      VSFlexGrid1.SetCell(grid::CellBackColor, oldRow, 0, 0);
    if (oldCol >= 0 && oldCol < VSFlexGrid1.Cols()) VSFlexGrid1.SetCell(grid::CellBackColor, 0, oldCol, 0);
    const DisplaySettings& display = Pub().DisplaySettings;
    // The first column that scrolls: with 1 fixed and 3 frozen columns it is column 4. The row
    // colour starts there, and AfterRowColChange computes the same start, so the two must change
    // together.
    const int first = VSFlexGrid1.FrozenCols() + VSFlexGrid1.FixedCols();
    if (display.SelectedRowColorOn == 1 && oldRow > 0 && oldRow < VSFlexGrid1.Rows() && first < VSFlexGrid1.Cols())
      VSFlexGrid1.SetCell(grid::CellBackColor, oldRow, first, oldRow, VSFlexGrid1.Cols() - 1, 0);
  } catch (const std::exception&) {
  }
}

void frmzhuct::VSFlexGrid1_AfterRowColChange(int, int, int newRow, int newCol) {
  try {
    // A negative index means there is no current cell, so nothing is marked or refreshed.
    if (newRow < 0 || newCol < 0) return;
    if (VSFlexGrid1.FixedCols() > 0) VSFlexGrid1.SetCell(grid::CellBackColor, newRow, 0, kHeadMarkColor);
    VSFlexGrid1.SetCell(grid::CellBackColor, 0, newCol, kHeadMarkColor);
    const DisplaySettings& display = Pub().DisplaySettings;
    const int first = VSFlexGrid1.FrozenCols() + VSFlexGrid1.FixedCols();
    if (display.SelectedRowColorOn == 1 && newRow > 0 && first < VSFlexGrid1.Cols())
      VSFlexGrid1.SetCell(grid::CellBackColor, newRow, first, newRow, VSFlexGrid1.Cols() - 1, display.SelectedRowColor);
    RefreshCurrentRow();
  } catch (const std::exception&) {
  }
}

// Bg1yd goes first because it puts the current row into the shared state. Both methods catch their
// own standard exceptions, so a failure in the first does not keep the second from running.
void frmzhuct::RefreshCurrentRow() {
  Bg1yd();
  RefreshQuotaPanels();
}

void frmzhuct::RefreshQuotaPanels() {
  try {
    const int row = VSFlexGrid1.Row();
    // 1000 itself counts as a quota number here; anything lower, or a row outside the grid,
    // empties the panels instead.
    if (row >= 1 && row < VSFlexGrid1.Rows() && worksheet::CellNumber(VSFlexGrid1, row, col::QuotaNumber) >= 1000) {
      Subydde();
    } else {
      // Cutting the grid down to its fixed rows drops the data and keeps the headings.
      VSFlexGrid5.SetRows(VSFlexGrid5.FixedRows());
      for (int r = 1; r < VSFlexGrid6.Rows(); ++r)
        if (VSFlexGrid6.Cols() > 1) VSFlexGrid6.SetTextMatrix(r, 1, "");
      // Rows 13 to 15 fall back to 1.00 rather than blank. This must come after the loop above,
      // which would otherwise wipe them.
      for (int r = 13; r <= 15; ++r)
        if (r < VSFlexGrid6.Rows() && VSFlexGrid6.Cols() > 1) VSFlexGrid6.SetTextMatrix(r, 1, "1.00");
    }
  } catch (const std::exception&) {
  }
}

// Everything shown about the current row is rebuilt here: edit state, buttons, menu items, status
// panels, row data, quota list and information text. An invalid current cell returns early and
// leaves the display as it was.
void frmzhuct::Bg1yd() {
  try {
    const int row = VSFlexGrid1.Row();
    const int column = VSFlexGrid1.Col();
    if (row < 1 || row >= VSFlexGrid1.Rows() || column < 0) return;
    ProjectState& project = Pub().ProjectState;
    RememberedRow = row;
    RememberedCol = column;
    project.CurrentRow = row;

    ui::StatusPanel& panel2 = StatusBar1.Panels()("stazt2");
    ui::StatusPanel& panel3 = StatusBar1.Panels()("xinxi");
    ui::StatusPanel& panel4 = StatusBar1.Panels()("stazt4");
    // The present panel texts go in with the row, and the result carries the texts to show. They
    // are written back further down, so the decision itself changes no control.
    worksheet::RowRefreshInput input{project.ProjectKind, project.ProjectSubKind,
                                     Pub().DisplaySettings.LockGridRows, panel2.Text(), panel3.Text(), panel4.Text()};
    const worksheet::RowRefreshResult result = worksheet::DecideRowRefresh(VSFlexGrid1, row, column, input);

    VSFlexGrid1.SetEditable(result.editable ? grid::kEditKeyboard : grid::kEditNone);
    for (int i : {3, 4}) Toolbar2.Buttons()(i).SetEnabled(result.rowCommands);
    for (int i : {12, 13}) Toolbar1.Buttons()(i).SetEnabled(result.rowCommands);
    // Button 4 was just set together with button 3 and now gets its own rule; in the reverse order
    // the general rule would overwrite it.
    Toolbar2.Buttons()(4).SetEnabled(result.addQuotaButton);
    // The row command set's menu items; one whose command nobody provides stays disabled.
    const auto setRowItem = [this](ui::MenuItem& item, bool enabled) {
      // An item without a catalogue entry follows the row's rule alone. One with an entry also
      // needs its command to be available.
      item.SetEnabled(enabled && (!FindCommandEntry(MenuCommandEntries(), item.Name()) || MenuCommandAvailable(item.Name())));
    };
    for (ui::MenuItem* item : {&cdtjx, &crx, &scx, &fzhih, &Yjcdzj, &yjshch, &yjcdtjx}) setRowItem(*item, result.rowCommands);
    setRowItem(cdtjxm, result.addQuotaMenu);
    Toolbar1.Buttons()(19).SetEnabled(result.unitPriceButton);
    // This has to come after the buttons are enabled above, because those calls look at the row
    // and not at whether a command exists.
    DisableButtonsWithoutCommands();
    panel2.SetText(result.panel2);
    panel3.SetText(result.panel3);
    panel4.SetText(result.panel4);

    // Row-data panel: the row's main cells.
    static constexpr int kRowDataColumns[] = {2, 3, 4, 5, 6, 7, 15, 16, 25};
    // Entry i of the table fills row i of the panel, so i = 6 shows column 15. The table's order
    // must match the panel's row labels, and the bound 9 its length.
    for (int i = 0; i < 9 && i < VSFlexGrid2.Rows() && VSFlexGrid2.Cols() > 1; ++i)
      VSFlexGrid2.SetTextMatrix(i, 1, worksheet::CellTrimmed(VSFlexGrid1, row, kRowDataColumns[i]));
    // For a quota row the third line is overwritten with number and library tag, such as 10250[A],
    // so it has to follow the loop.
    if (worksheet::IsQuotaRow(VSFlexGrid1, row) && VSFlexGrid2.Rows() > 2 && VSFlexGrid2.Cols() > 1)
      VSFlexGrid2.SetTextMatrix(2, 1, worksheet::CellTrimmed(VSFlexGrid1, row, col::QuotaNumber) + "[" +
                                          worksheet::CellTrimmed(VSFlexGrid1, row, col::LibraryTag) + "]");

    // The panels are read back here, so their new texts must already be in place.
    std::string info = worksheet::RowInformationText(VSFlexGrid1, row, column, panel2.Text(), panel3.Text(), panel4.Text());
    // The text is shown once before the look-ups below and again at the end with the costs. If a
    // look-up throws, the row's basic information is still on screen.
    Text1.SetText(info);

    const ProjectProperties& properties = Pub().ProjectRecords.ProjectProperties;
    worksheet::QuotaDataListInput listInput{Pub().ResourceTables};
    listInput.buildingLabourFactor = properties.BuildingLabourFactor;
    listInput.installLabourFactor = vb::Val(properties.InstallLabourFactorText);
    // Each look-up starts from a fresh record, so nothing is carried over from the previous quota.
    // The lambda borrows the window and lives no longer than this call.
    listInput.lookUpComposition = [this](double number, const std::string& tag) {
      QuotaRecordLookup lookup;
      lookup.QuotaLookupNumber = number;
      lookup.QuotaLookupTag = tag;
      Subdb1G(lookup, program_.Data, GetHost());
      return lookup.QuotaDataLine;
    };
    worksheet::RefreshQuotaDataList(VSFlexGrid1, row, VSFlexGrid3, listInput);

    // A composition of 0 adds the note that costs come after calculation. The cost analysis needs
    // a positive one and the cursor in the quota number column; a negative value adds neither.
    const double composition = worksheet::CellNumber(VSFlexGrid1, row, col::QuotaComposition);
    if (composition == 0) info += worksheet::kCostsAfterCalculationNote;
    if (column == col::QuotaNumber && composition > 0) {
      // The calculation takes its row from CostRow and leaves its answer in RowCostResult, so the
      // row is set before the call and the result read right after it.
      project.CostRow = row;
      calc::Gcjafjs(program_);
      info += worksheet::UnitCostAnalysisText(Pub().RowCostResult, worksheet::CellNumber(VSFlexGrid1, row, col::Quantity));
    }
    Text1.SetText(info);

    ui::StatusPanel& panel1 = StatusBar1.Panels()("stazt1");
    // Only the neutral word is replaced by the one for a modified project; any other text in the
    // panel is left standing.
    if (text::Trim(panel1.Text()) == "状态" && project.ProjectModified == 1) panel1.SetText("修改");
  } catch (const std::exception&) {
  }
}

}  // namespace hyd
