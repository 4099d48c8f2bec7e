// The main window's row primitives: insert after and before, delete one or several rows, the
// multi-row drag, and undo and redo of deletions. Which rows each spares is decided in
// RowInsertion; the history of deleted rows lives in the window's worksheet state.
#include <algorithm>
#include <exception>
#include <stdexcept>

#include "mainwindow/HydBudget.h"
#include "mainwindow/frmzhuct.h"
#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/CurrentRowRefresh.h"
#include "worksheet/LevelsAndFill.h"
#include "worksheet/RowHistory.h"
#include "worksheet/RowInsertion.h"
#include "worksheet/RowStyle.h"
#include "worksheet/WorksheetCells.h"
#include "worksheet/WorksheetWindowState.h"

namespace hyd {

namespace col = worksheet_columns;
using worksheet::RowHistory;
using worksheet::UndoRecord;

namespace {

worksheet::RowInsertionRules InsertionRules(const ModPubVar& pub) {
  return {pub.ProjectState.ProjectKind, pub.ProjectState.ProjectSubKind, static_cast<double>(pub.DisplaySettings.RowHeight)};
}

ui::MenuItem* FindIn(const std::vector<ui::MenuItem*>& items, std::string_view name) {
  for (ui::MenuItem* item : items) {
    if (item->Name() == name) return item;
    if (ui::MenuItem* found = FindIn(item->Items(), name)) return found;
  }
  return nullptr;
}

void EnableCommand(frmzhuct& window, std::string_view menuName, const char* buttonKey, bool enabled) {
  if (ui::MenuItem* item = FindIn(window.Menus(), menuName)) item->SetEnabled(enabled);
  if (ui::ToolbarButton* button = window.Toolbar1.Buttons().Find(buttonKey)) button->SetEnabled(enabled);
}

}  // namespace

// ---- Insertion -----------------------------------------------------------------------------------

bool frmzhuct::Chrh() { return InsertRowsBelow(1); }

bool frmzhuct::InsertRowsBelow(int count) {
  RowHistory& history = Worksheet().History;
  bool inserted = false;
  try {
    const int row = VSFlexGrid1.Row();
    Pub().ProjectState.CurrentRow = row;
    if (TreeView4.Visible() && Pub().ProjectRecords.ProjectProperties.AllowInsertInTreeView == 0) {
      GetHost().MsgBox("请转换到表格状态下插入行。", ui::kOkOnly, ui::kInformation, "信息提示");
    } else if (count > 0 && row >= 1 && worksheet::MayInsertBelow(VSFlexGrid1, row, InsertionRules(Pub()))) {
      // Each later row would go below a new row, which no set spares: one block does the same.
      worksheet::InsertEmptyRows(VSFlexGrid1, row + 1, count, InsertionRules(Pub()));
      ShowRowPosition();
      if (history.KeepUndoOnInsert != 1) DisableUndoAndRedo();
      inserted = true;
    }
  } catch (const std::exception&) {
    GetHost().MsgBox("在插入后一行时出错，请再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
  history.KeepUndoOnInsert = 0;
  return inserted;
}

bool frmzhuct::Gljcrqh() {
  RowHistory& history = Worksheet().History;
  bool inserted = false;
  try {
    const int row = VSFlexGrid1.Row();
    Pub().ProjectState.CurrentRow = row;
    if (TreeView4.Visible()) {
      GetHost().MsgBox("请转换到表格状态下插入前行。", ui::kOkOnly, ui::kInformation, "信息提示");
    } else if (row >= 1 && worksheet::MayInsertAbove(VSFlexGrid1, row, InsertionRules(Pub()))) {
      worksheet::InsertEmptyRow(VSFlexGrid1, row, InsertionRules(Pub()));
      ShowRowPosition();
      if (history.KeepUndoOnInsert != 1) DisableUndoAndRedo();
      inserted = true;
    }
    history.KeepUndoOnInsert = 0;
    Pub().ProjectState.ProjectModified = 1;
  } catch (const std::exception&) {
    history.KeepUndoOnInsert = 0;
    GetHost().MsgBox("在插入前一行时出错，请再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
  return inserted;
}

void frmzhuct::ShowRowPosition() {
  // The current row keeps its number, but the count it shows beside it changed.
  const int row = VSFlexGrid1.Row();
  if (row < 1 || row >= VSFlexGrid1.Rows()) return;
  ui::StatusPanel& panel = StatusBar1.Panels()("stazt4");
  panel.SetText(worksheet::RowPositionPanelText(VSFlexGrid1, row, Pub().ProjectState.ProjectKind, panel.Text()));
}

void frmzhuct::DisableUndoAndRedo() {
  RowHistory& history = Worksheet().History;
  history.UndoList.Clear();
  history.RedoList.Clear();
  ShowUndoState();
}

void frmzhuct::ShowUndoState() {
  const RowHistory& history = Worksheet().History;
  EnableCommand(*this, "cdchex", "撤消", !history.UndoList.Empty());
  EnableCommand(*this, "cdhuif", "恢复", !history.RedoList.Empty());
}

void frmzhuct::scx_Click() {
  // The row now at that place gets the current-row refresh (the deletion runs it).
  shchh();
}

// ---- Deletion ------------------------------------------------------------------------------------


bool frmzhuct::shchh() {
  ProjectState& project = Pub().ProjectState;
  int16_t& allowInTree = Pub().ProjectRecords.ProjectProperties.AllowInsertInTreeView;
  const int16_t allowBefore = allowInTree;
  bool deleted = false;
  try {
    ui::Node* node = nullptr;
    if (TreeView4.Visible()) {
      node = TreeView4.SelectedItem();
      if (node == nullptr) return false;
      if (node->Children() > 0) {
        GetHost().MsgBox("请选定本节点下的子节点后再定额。", ui::kOkOnly, ui::kInformation, "信息提示");
        return false;
      }
      allowInTree = 1;
      // A node whose row has gone (or was replaced) deletes nothing: the grid's current row is
      // not the row the user chose in the tree.
      const int row = OutlineNodeRow(*node);
      if (row < 1) {
        allowInTree = allowBefore;
        return false;
      }
      VSFlexGrid1.Select(row, col::Name);
    }
    if (DeleteRows(1) == 1) {
      deleted = true;
      if (node != nullptr) TreeView4.Nodes().Remove(*node);
    }
  } catch (const std::exception&) {
  }
  allowInTree = allowBefore;
  (void)project;
  return deleted;
}

bool frmzhuct::ConfirmStrandingDeletion(int first, int last) {
  if (Worksheet().DeletionConfirmed) return true;
  if (worksheet::DeletionStrandsRows(VSFlexGrid1, first, last))
    return GetHost().MsgBox("所选行中有项目节，删除后其下的行将归入上一项目节。是否删除？", ui::kYesNo, ui::kQuestion,
                            "问题提示") == ui::kAnswerYes;
  // A priced item goes with its amount: the total drops by it, so the user says so first.
  if (const int r = worksheet::PricedItemRowIn(VSFlexGrid1, first, last); r != 0) {
    const std::string amount = worksheet::CellTrimmed(VSFlexGrid1, r, col::BuildInstallCost);
    return GetHost().MsgBox("所选行中有计价的项目“" + worksheet::CellTrimmed(VSFlexGrid1, r, col::Name) + "”" +
                                (amount.empty() ? std::string() : "（金额" + amount + "）") +
                                "，删除后其金额不再计入造价。是否删除？",
                            ui::kYesNo, ui::kQuestion, "问题提示") == ui::kAnswerYes;
  }
  return true;
}

void frmzhuct::DeleteBlockRowByRow(int top, int bottom) {
  // The block is asked about once, as a whole: its own item rows take their rows along.
  if (!ConfirmStrandingDeletion(top, std::min(bottom, VSFlexGrid1.Rows() - 1))) return;
  struct Confirmed {
    bool& flag;
    explicit Confirmed(bool& f) : flag(f) { flag = true; }
    ~Confirmed() { flag = false; }
  } confirmed(Worksheet().DeletionConfirmed);
  for (int i = top; i <= bottom && top < VSFlexGrid1.Rows(); ++i) {
    VSFlexGrid1.SetRow(top);
    if (!program_.Commands.Run("shchh")) break;
  }
}

int frmzhuct::DeleteRows(int count) {
  ProjectState& project = Pub().ProjectState;
  RowHistory& history = Worksheet().History;
  grid::Grid& sheet = VSFlexGrid1;
  const worksheet::RowInsertionRules rules = InsertionRules(Pub());
  const int start = sheet.Row();
  project.CurrentRow = start;
  if (start < 1 || start >= sheet.Rows()) return 0;

  // Each run deletes the row that is then current: the rows from `start` down, and once the last
  // row has gone the grid's current row is the new last row, so the runs go on upward. A spared
  // row ends them. The rows found are removed in one block.
  int first = start, last = start - 1;  // the block removed, original indexes
  std::vector<UndoRecord> records;
  int rowsLeft = sheet.Rows() - sheet.FixedRows();
  auto spared = [&](int row) {
    if (rules.FreeTable()) return rowsLeft <= 1;
    return !worksheet::MayDelete(sheet, row, rules);
  };
  while (static_cast<int>(records.size()) < count) {
    int row = 0;
    int recordedIndex = 0;
    if (last + 1 < sheet.Rows()) {
      row = last + 1;
      recordedIndex = start;
    } else {
      row = first - 1;
      recordedIndex = row;
      if (row < sheet.FixedRows()) break;
    }
    if (spared(row)) break;
    UndoRecord record = worksheet::RecordRow(sheet, row);
    record.Row = recordedIndex;
    records.push_back(std::move(record));
    if (row > last) last = row;
    else first = row;
    --rowsLeft;
  }
  if (records.empty()) return 0;
  if (!ConfirmStrandingDeletion(first, last)) return 0;

  if (history.UndoList.Empty()) history.RedoList.Clear();
  for (UndoRecord& record : records) history.UndoList.PushDroppingOldest(std::move(record));
  sheet.RemoveItems(first, last - first + 1);
  ShowUndoState();
  project.CurrentRow = sheet.Row();
  project.ProjectModified = 1;
  project.ProjectCalculated = 0;
  // Another row now stands at the current place; the grid fires no change for it.
  RefreshCurrentRow();
  return static_cast<int>(records.size());
}

void frmzhuct::cdshdh() {
  try {
    if (TreeView4.Visible()) {
      GetHost().MsgBox("请转换到表格状态下删除多行。", ui::kOkOnly, ui::kInformation, "信息提示");
      return;
    }
    ProjectProperties& properties = Pub().ProjectRecords.ProjectProperties;
    properties.InputBoxMode = 4;
    properties.InputBoxText.clear();
    if (program_.Services.frmsrkl) program_.Services.frmsrkl(*this);
    const double n = vb::Val(properties.InputBoxText);
    if (n < 1) return;
    DeleteRows(vb::CLng(n));
  } catch (const std::exception&) {
    GetHost().MsgBox("在删除多行时出错，请再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

// ---- Drag ----------------------------------------------------------------------------------------

void frmzhuct::cdtddoh_Click() {
  VSFlexGrid1.SetFixedCols(1);
  VSFlexGrid1.SetSelectionMode(grid::kSelectionListBox);
}

void frmzhuct::cdqxtd_Click() {
  VSFlexGrid1.SetFixedCols(1);
  VSFlexGrid1.SetSelectionMode(grid::kSelectionFree);
}

void frmzhuct::VSFlexGrid1_BeforeMoveRow(int row, int& position) {
  grid::Grid& sheet = VSFlexGrid1;
  try {
    const worksheet::RowInsertionRules rules = InsertionRules(Pub());
    const int target = position;
    // Neither the rows that move nor the row they are dropped on may be a standard row.
    const bool targetMovable = target >= 1 && target < sheet.Rows() && worksheet::MayDrag(sheet, target, rules);
    if (sheet.SelectionMode() != grid::kSelectionListBox) {
      if (!targetMovable || !worksheet::MayDrag(sheet, row, rules)) position = row;
      else if (position != row) Pub().ProjectState.ProjectModified = 1;
      return;
    }
    position = row;
    const int current = sheet.Row();
    if (current < 1 || !worksheet::MayDrag(sheet, current, rules) || !targetMovable) return;
    if (sheet.SelectedRows() < 1) return;
    const std::vector<int> selected = sheet.ListSelection(current);
    for (const int s : selected)
      if (!worksheet::MayDrag(sheet, s, rules)) return;
    // The block moves in one step, to where moving its rows one at a time would put them.
    const worksheet::RowOrder order = worksheet::DragOrder(selected, row, target, sheet.Rows() - 1);
    sheet.SetRowOrder(order.first, order.from);
    Pub().ProjectState.ProjectModified = 1;
  } catch (const std::exception&) {
    position = row;
  }
}

// ---- Undo and redo -------------------------------------------------------------------------------

void frmzhuct::Subchex() {
  ProjectState& project = Pub().ProjectState;
  RowHistory& history = Worksheet().History;
  grid::Grid& sheet = VSFlexGrid1;
  try {
    if (!history.UndoList.Empty()) {
      const UndoRecord record = history.UndoList.Newest();
      const int at = record.Row;
      if (at < 1 || at > sheet.Rows()) throw std::out_of_range("undo row");
      if (TreeView4.Visible() && Pub().ProjectRecords.ProjectProperties.AllowInsertInTreeView == 0) {
        GetHost().MsgBox("请转换到表格状态下插入行。", ui::kOkOnly, ui::kInformation, "信息提示");
        return;
      }
      if (at - 1 >= sheet.FixedRows()) sheet.SetRow(at - 1);
      // The row goes back into its own place, never over the row standing there.
      worksheet::InsertRowsRenumbered(sheet, at, 1);
      sheet.SetRowHeight(at, Pub().DisplaySettings.RowHeight);
      worksheet::WriteRowCells(sheet, at, record.Cells);
      worksheet::StyleRowByLevel(sheet, at, Pub().DisplaySettings, worksheet::QuotaTest::kBeforeLevel);
      worksheet::WriteRowLooks(sheet, at, record.Looks);
      history.RedoList.PushIfRoom(record);
      history.UndoList.DropNewest();
      ShowRowPosition();
    }
    ShowUndoState();
    project.ProjectModified = 1;
    project.ProjectCalculated = 0;
  } catch (const std::exception&) {
    GetHost().MsgBox("在撤消时出错，请再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

void frmzhuct::Subhuif() {
  ProjectState& project = Pub().ProjectState;
  RowHistory& history = Worksheet().History;
  grid::Grid& sheet = VSFlexGrid1;
  try {
    if (!history.RedoList.Empty()) {
      UndoRecord record = history.RedoList.Newest();
      // Only the row the record describes goes: at its recorded place, or, when rows moved since,
      // wherever its RowId now stands. Its Serial is left out: an undo after the one that put the
      // row back renumbered it, and the row is still the one the record describes.
      int row = -1;
      auto describes = [&](int r) {
        const int columns = std::min(sheet.Cols(), kWorksheetColumnCount);
        for (int c = 0; c < kWorksheetColumnCount; ++c) {
          if (c == col::Serial) continue;
          const std::string& recorded = record.Cells[static_cast<size_t>(c)];
          if (c < columns ? sheet.TextMatrix(r, c) != recorded : !recorded.empty()) return false;
        }
        return true;
      };
      if (record.Row >= 1 && record.Row < sheet.Rows() && describes(record.Row)) {
        row = record.Row;
      } else if (record.RowId() != 0) {
        for (int r = 1; r < sheet.Rows() && row < 0; ++r)
          if (worksheet::CellNumber(sheet, r, col::RowId) == record.RowId() && describes(r)) row = r;
      }
      if (row < 0) {
        history.RedoList.DropNewest();
        ShowUndoState();
        throw std::runtime_error("redo row gone");
      }
      record.Row = row;
      sheet.SetRow(row);
      history.UndoList.PushDroppingOldest(record);
      sheet.RemoveItem(row);
      history.RedoList.DropNewest();
      RefreshCurrentRow();
    }
    ShowUndoState();
    project.CurrentRow = sheet.Row();
    project.ProjectModified = 1;
    project.ProjectCalculated = 0;
  } catch (const std::exception&) {
    GetHost().MsgBox("在恢复时出错，请再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

}  // namespace hyd
