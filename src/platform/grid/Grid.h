#pragma once
// The grid control: every table of the programs. Rows and columns count from 0, fixed ones first;
// every row or column index outside the grid raises vb::Error 381, a bad setting 380. Lengths are
// twips, colours &H00BBGGRR (0 in a cell style: none of its own).
//
// Two channels, kept apart:
// - Program-visible events (the ui::Event members) fire exactly as the legacy control fired them:
//   changes made by code fire nothing, except that setting Row, Col or Select fires
//   BeforeRowColChange/AfterRowColChange when the current cell changes. Person input (the User…
//   members, called by tests and by the desktop host alike) fires the full sequences:
//     click          MouseDown → Before/AfterRowColChange → MouseUp → Click
//     double-click   the click, then DblClick, then MouseUp
//     right click    MouseDown, MouseUp only (nothing moves)
//     edit           KeyPress → BeforeEdit → StartEdit → ChangeEdit per change, KeyDownEdit per
//                    key → cell := EditText → AfterEdit → then the move the key or click asked for
//     Esc            closes the editor without AfterEdit
// - A host-only change notice through ui::ControlObserver (GridAspect, range in Notice()), batched
//   by BeginUpdate/EndUpdate or Redraw = false into one kAspectReset.
//
// Destruction from inside an event: every handler runs inside the program's event scope, so a
// form unloaded by a handler is destroyed only after the outermost event has returned. The grid
// stops the gesture as soon as its form has unloaded and fires nothing more. A holder that is no
// form can do the same: while InEvent() is true, call MarkForDestruction() and delete the grid once
// InEvent() turns false. Should a handler delete the grid outright, the grid notices through a
// liveness token held on the stack and touches none of its members again. The User… members return
// false in all these cases: the caller must not touch the grid afterwards.
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/grid/CellProperty.h"
#include "platform/grid/CellStyle.h"
#include "platform/grid/ComboSpec.h"
#include "platform/grid/GridRow.h"
#include "platform/grid/GridTypes.h"
#include "platform/grid/LargestNumbers.h"
#include "platform/grid/RowStore.h"
#include "platform/grid/StyleTable.h"
#include "platform/ui/Control.h"
#include "platform/ui/Event.h"
#include "platform/ui/EventScope.h"

namespace grid {

class Grid : public ui::Control {
 public:
  // A new grid has 50 rows and 10 columns, one fixed row and one fixed column, current cell (1, 1).
  explicit Grid(std::string name = {}, int index = -1);
  ~Grid() override;

  // ---- Cells and text --------------------------------------------------------------------------
  int Rows() const { return static_cast<int>(rows_.size()); }
  // Growing appends empty rows of the default height; shrinking drops rows from the end.
  void SetRows(int n);
  int Cols() const { return static_cast<int>(cols_.size()); }
  void SetCols(int n);
  int FixedRows() const { return fixedRows_; }
  void SetFixedRows(int n);  // 0..Rows, else 380
  int FixedCols() const { return fixedCols_; }
  void SetFixedCols(int n);

  // A view of the cell's text: valid until the cell is written, its row is set whole or removed,
  // or the columns change; writes to other cells leave it alone.
  TextRef TextMatrix(int r, int c) const {
    CheckCell(r, c);
    if (c == numbering_.col) [[unlikely]] SettleNumbersFor(r);
    return TextRef(rows_[static_cast<size_t>(r)].Text(texts_, c));
  }
  void SetTextMatrix(int r, int c, std::string_view text);
  // A whole row's texts in one step, one a column from column 0 (missing columns empty, extra
  // ones dropped): the strings are moved in as they are, and the change is told once for the
  // row. For filling many rows fast, as a file is read.
  void SetRowTexts(int r, std::vector<std::string> texts);
  // The same from views, copied in (they may be views of the grid's own texts).
  void SetRowTexts(int r, std::span<const std::string_view> texts);
  // The same where most texts are views into `within` (the line of a file they were cut from):
  // `within` is copied whole in one piece and those texts read from the copy; the others are
  // copied one by one.
  void SetRowTexts(int r, std::span<const std::string_view> texts, std::string_view within);
  // The same for a line already cut, the fastest way in: the row's own bytes become `line` and
  // then the pieces of `tail` one after another (at most kMaxLineBytes in all), and cell c the
  // text LineCell(offset, length) names in them (0 empty; the columns past cells.size() empty).
  // Each named text lies inside those bytes, which the caller sees to. The row takes the styles
  // of row `stylesOf` (-1: it keeps its own), as CopyRowStyles gives them.
  void SetRowLine(int r, std::string_view line, std::initializer_list<std::string_view> tail,
                  std::span<const uint32_t> cells, int stylesOf = -1);
  static constexpr size_t kMaxLineBytes = cell_text::kMaxLength;
  static constexpr uint32_t LineCell(size_t offset, size_t length) { return cell_text::Own(offset, length); }
  static constexpr std::string_view LineCellText(std::string_view bytes, uint32_t cell) {
    return cell == 0 ? std::string_view() : bytes.substr(cell_text::Offset(cell), cell_text::Length(cell));
  }
  // The texts of row r by column, for reading many rows fast; empty while no cell of the row was
  // ever written, and it may hold fewer entries than Cols (the rest are empty). Valid until the
  // row is set whole or removed or the columns change; each text as TextMatrix's.
  RowTextsView RowTexts(int r) const;
  // A cell read as a number (Val) and a number written as its plain text (CStr).
  double ValueMatrix(int r, int c) const;
  void SetValueMatrix(int r, int c, double value);

  // Empties the text, styles, data, pictures, check boxes and own combo lists of every cell, fixed
  // ones included; keeps Rows, Cols, sizes, outline and grid-wide settings.
  void Clear();
  // Inserts a row at index (0..Rows, -1 the end); tab-separated fields fill its cells from column 0.
  void AddItem(std::string_view item = {}, int index = -1);
  void RemoveItem(int r);
  // `count` empty rows inserted at index (0..Rows) / removed from row r on, in one step: one
  // notice for the whole block, so a block of a thousand rows costs one shift of the rows below.
  void AddItems(int index, int count);
  void RemoveItems(int r, int count);
  // Counts every change of a cell's text and of the rows' number or order (not of looks): a
  // caller that remembers it can tell that the texts are still as it last saw them, and no other
  // grid shows the same version.
  uint64_t TextVersion() const { return textVersion_; }
  // A number no other row of the grid holds, given anew whenever a text of row r changes (also
  // when the row is made); it goes with the row where rows are inserted, removed, moved or sorted.
  // A caller that remembers a row's stamp finds that row, its texts unchanged, wherever a row
  // still holds it. Stamps are text versions: a stamp at most a version seen means the row's
  // texts are as they were then: but for the numbers NumberRows owes its column, which change
  // neither the version nor the stamps.
  uint64_t RowStamp(int r) const {
    CheckRow(r);
    return rows_[static_cast<size_t>(r)].stamp;
  }
  // Every row's stamp, by row.
  std::vector<uint64_t> RowStamps() const;
  // Column c of rows r1..r2 (r1 <= r2) := text(r), asked once per row in order; a cell that holds
  // that text already is left alone. One notice for the rows written. Meant for a column that
  // follows the row order (a serial number) on a large grid: the rows are read ahead of the walk.
  void SetColumnTexts(int c, int r1, int r2, const std::function<std::string_view(int)>& text);
  // Column c of every row from `from` down := the row's index as decimal text (a serial number).
  // Every reader sees the numbers at once, but they are written only when a text of the column
  // is next read, or before the rows next move: a command that renumbers after each row it puts
  // back walks the rows below once, when they are read, not once a row.
  void NumberRows(int c, int from);
  // AddItems(index, count), then NumberRows(c, from) with from <= index, in one step: the
  // numbers not yet written need not be written before the rows below move.
  void AddItemsNumbered(int index, int count, int c, int from);
  // RowPosition(r) = i: moves row r to index i with everything it holds.
  void SetRowPosition(int r, int i);
  // Rows first .. first + from.size() - 1 := the rows now at from[0], from[1], ... (a permutation
  // of those indices, else 381 and nothing moves), with everything they hold, in one step: a move
  // of many rows costs one pass over the rows between, told once.
  void SetRowOrder(int first, std::span<const int> from);
  // max(floor, the largest number (Val) column c holds below row 0), floor >= 0 (380 else), so an
  // empty cell never counts; raises Val's error 6 where a cell of the column is beyond a double.
  // The first call reads every row; from then on the grid keeps the column's numbers above the
  // floor through every write of its cells and every row put in, taken out or emptied, and a
  // call costs a look at the largest. One column and floor at a time: a call for another one
  // reads every row again, as does the first call after Clear.
  double LargestNumber(int c, double floor) const;

  // ---- Sizes and visibility --------------------------------------------------------------------
  double ColWidth(int c) const;           // 0 hidden
  void SetColWidth(int c, double width);  // -1 the default
  double RowHeight(int r) const;          // the height it is drawn with (RowHeightMin applied)
  void SetRowHeight(int r, double height);
  double RowHeightMin() const { return rowHeightMin_; }
  void SetRowHeightMin(double h);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool on);
  int FrozenRows() const { return frozenRows_; }
  void SetFrozenRows(int n);
  int FrozenCols() const { return frozenCols_; }
  void SetFrozenCols(int n);
  int AllowUserResizing() const { return allowUserResizing_; }
  void SetAllowUserResizing(int setting);  // ResizeSetting
  // Shown: neither 0 high/wide nor inside a collapsed outline node.
  bool IsRowShown(int r) const;
  bool IsColShown(int c) const;

  // ---- Grid-wide look --------------------------------------------------------------------------
  // BackColor, ForeColor, ToolTipText and the grid font are the control's own.
  int32_t BackColorFixed() const { return backColorFixed_; }
  void SetBackColorFixed(int32_t c);
  int32_t BackColorBkg() const { return backColorBkg_; }
  void SetBackColorBkg(int32_t c);
  int32_t BackColorFrozen() const { return backColorFrozen_; }  // 0: as the other cells
  void SetBackColorFrozen(int32_t c);
  int32_t GridColor() const { return gridColor_; }
  void SetGridColor(int32_t c);  // also removes every border CellBorder drew
  int32_t TreeColor() const { return treeColor_; }
  void SetTreeColor(int32_t c);
  int GridLinesFixed() const { return gridLinesFixed_; }
  void SetGridLinesFixed(int style);  // 0..13
  const std::string& FontName() const { return Font().name; }
  void SetFontName(std::string name);
  double FontSize() const { return Font().size; }
  void SetFontSize(double points);
  bool FontBold() const { return Font().bold; }
  void SetFontBold(bool bold);
  const std::string& WallPaper() const { return wallPaper_; }
  void SetWallPaper(std::string picturePath);
  int ColAlignment(int c) const;
  void SetColAlignment(int c, int alignment);
  int FixedAlignment(int c) const;
  void SetFixedAlignment(int c, int alignment);

  // ---- Styles per cell and range ---------------------------------------------------------------
  // A range set writes every cell of r1..r2 × c1..c2 (either order); a get reads (r, c). Font parts
  // and alignment read the cell's effective value (its own, else the grid's or the column's).
  TextRef Cell(CellTextTag, int r, int c) const { return TextMatrix(r, c); }
  int32_t Cell(CellBackColorTag, int r, int c) const;
  int32_t Cell(CellForeColorTag, int r, int c) const;
  int Cell(CellAlignmentTag, int r, int c) const;
  bool Cell(CellFontBoldTag, int r, int c) const;
  bool Cell(CellFontItalicTag, int r, int c) const;
  bool Cell(CellFontUnderlineTag, int r, int c) const;
  std::string Cell(CellFontNameTag, int r, int c) const;
  double Cell(CellFontSizeTag, int r, int c) const;
  int Cell(CellCheckedTag, int r, int c) const;
  std::optional<std::string> Cell(CellDataTag, int r, int c) const;
  std::string Cell(CellPictureTag, int r, int c) const;
  int Cell(CellPictureAlignmentTag, int r, int c) const;

  void SetCell(CellTextTag, int r1, int c1, int r2, int c2, std::string_view v);
  void SetCell(CellBackColorTag, int r1, int c1, int r2, int c2, int32_t v);
  void SetCell(CellForeColorTag, int r1, int c1, int r2, int c2, int32_t v);
  void SetCell(CellAlignmentTag, int r1, int c1, int r2, int c2, int v);
  void SetCell(CellFontBoldTag, int r1, int c1, int r2, int c2, bool v);
  void SetCell(CellFontItalicTag, int r1, int c1, int r2, int c2, bool v);
  void SetCell(CellFontUnderlineTag, int r1, int c1, int r2, int c2, bool v);
  void SetCell(CellFontNameTag, int r1, int c1, int r2, int c2, std::string_view v);
  void SetCell(CellFontSizeTag, int r1, int c1, int r2, int c2, double v);
  // 0 none, 2 unchecked, any other value (1, true, -1) ticks; a ticked cell reads 1.
  void SetCell(CellCheckedTag, int r1, int c1, int r2, int c2, int v);
  void SetCell(CellDataTag, int r1, int c1, int r2, int c2, std::optional<std::string> v);
  void SetCell(CellPictureTag, int r1, int c1, int r2, int c2, std::string_view v);
  void SetCell(CellPictureAlignmentTag, int r1, int c1, int r2, int c2, int v);
  template <typename Tag, typename Value>
  void SetCell(Tag tag, int r, int c, Value&& v) { SetCell(tag, r, c, r, c, std::forward<Value>(v)); }

  // Draws a border round the selected cells (widths in pixels; vert/horiz are the inner lines).
  void CellBorder(int32_t color, int left, int top, int right, int bottom, int vert, int horiz);
  // The style a renderer draws (null: none of its own).
  const CellStyle* StyleAt(int r, int c) const;
  // The style ids of row r by column (0 none), for reading many cells fast: empty while no cell
  // of the row has had a style. Cells holding one id hold one style, StyleOf(id) (null for 0).
  // Both are valid until the grid next changes.
  std::span<const uint32_t> RowStyleIds(int r) const;
  const CellStyle* StyleOf(uint32_t id) const { return id ? &styleTable_.Get(id) : nullptr; }
  // Every cell of row `to` takes the style of the same cell of row `from`: what setting the
  // same styles on it one range at a time gives, for a reader styling row after row alike.
  void CopyRowStyles(int from, int to);

  // ---- Merges (display only) -------------------------------------------------------------------
  int MergeCells() const { return mergeCells_; }
  void SetMergeCells(int setting);  // MergeSetting
  bool MergeRow(int r) const;
  void SetMergeRow(int r, bool on);
  bool MergeCol(int c) const;
  void SetMergeCol(int c, bool on);
  // The block of equal neighbouring texts that (r, c) shows as; (r, c, r, c) when unmerged.
  void GetMergedRange(int r, int c, int& r1, int& c1, int& r2, int& c2) const;

  // ---- Outline ---------------------------------------------------------------------------------
  // A node's block is the rows after it up to the next node of the same or a lower level.
  bool IsSubtotal(int r) const;
  void SetIsSubtotal(int r, bool node);
  int RowOutlineLevel(int r) const;
  void SetRowOutlineLevel(int r, int level);
  int IsCollapsed(int r) const;  // OutlineState
  void SetIsCollapsed(int r, int state);
  int OutlineBar() const { return outlineBar_; }
  void SetOutlineBar(int setting);
  int OutlineCol() const { return outlineCol_; }
  void SetOutlineCol(int c);

  // ---- Current cell and selection --------------------------------------------------------------
  // -1 while the grid has no movable row (column). Setting fires BeforeRowColChange (cancel keeps
  // the old cell) and AfterRowColChange when the cell changes; an open editor is committed first.
  int Row() const { return row_; }
  void SetRow(int r);
  int Col() const { return col_; }
  void SetCol(int c);
  int RowSel() const { return rowSel_; }
  void SetRowSel(int r);
  int ColSel() const { return colSel_; }
  void SetColSel(int c);
  void Select(int r1, int c1);
  void Select(int r1, int c1, int r2, int c2);
  // Normalised: r1 <= r2, c1 <= c2; whole rows in the by-row and list-box modes.
  void GetSelection(int& r1, int& c1, int& r2, int& c2) const;
  int SelectionMode() const { return selectionMode_; }
  void SetSelectionMode(int mode);
  // List-box mode: each row's own state, which travels with the row. Other modes: the rows of the
  // selected block.
  bool IsSelected(int r) const;
  void SetIsSelected(int r, bool on);
  int SelectedRows() const;
  int SelectedRow(int i) const;  // i-th selected row, top down; 381 past the count
  // The rows whose own selected state is set (the list-box selection), top down, looked for
  // outward from row `near`: a selection about `near` is found without a walk of every row.
  std::vector<int> ListSelection(int near) const;

  // ---- Scroll, geometry, mouse -----------------------------------------------------------------
  // Clamped as far as the grid allows: the last row cannot scroll above the bottom of the control.
  int TopRow() const { return topRow_; }
  void SetTopRow(int r);
  int LeftCol() const { return leftCol_; }
  void SetLeftCol(int c);
  // The area the host draws cells in (twips, within the borders and scroll bars); the scroll
  // limits, page moves and keeping a cell in view count with it. 0 until a host says: the
  // control's own size. A host that draws every row and column a whole number of `unit` twips
  // high or wide (its pixel) says so, and those counts use the sizes as drawn.
  void SetShownExtent(double width, double height, double unit = 0) {
    shownWidth_ = width;
    shownHeight_ = height;
    shownUnit_ = unit;
  }
  double ShownWidth() const { return shownWidth_ > 0 ? shownWidth_ : Width(); }
  double ShownHeight() const { return shownHeight_ > 0 ? shownHeight_ : Height(); }
  // Twips from the grid's left/top edge at the current scroll; hidden rows and columns are 0 wide.
  double ColPos(int c) const;
  double RowPos(int r) const;
  // The current cell's rectangle (0 without a current cell).
  double CellLeft() const;
  double CellTop() const;
  double CellWidth() const;
  double CellHeight() const;
  // The cell under the last mouse event, -1 outside the cells.
  int MouseRow() const { return mouseRow_; }
  int MouseCol() const { return mouseCol_; }

  // ---- Editing ---------------------------------------------------------------------------------
  int Editable() const { return editable_; }
  void SetEditable(int setting);  // EditableSetting
  // The open editor's text; without an editor the current cell's text. Setting it fires nothing.
  std::string EditText() const;
  void SetEditText(std::string_view text);
  // Opens the editor on the current cell (BeforeEdit → StartEdit), whatever Editable says.
  void EditCell();
  bool IsEditing() const { return editing_; }
  // Closes the editor: commit writes the cell and fires AfterEdit; otherwise nothing fires.
  void FinishEditing(bool commit = true);
  int EditCaret() const { return editCaret_; }  // characters before the caret
  // An editor opened by a click on the current cell holds its whole text selected: the first
  // character typed replaces it, Backspace or Delete empties it, a caret key ends the selection.
  // (F2, Enter and EditCell open it with the caret after the text.)
  bool EditTextSelected() const { return editAllSelected_; }

  // ---- Combo lists and cell buttons ------------------------------------------------------------
  const std::string& ComboList() const { return comboList_; }
  void SetComboList(std::string list);
  const std::string& ComboList(int r, int c) const;  // the cell's own; "" uses the grid's
  void SetComboList(int r, int c, std::string list);
  // What the open editor offers (the cell's own list, else the grid's).
  ComboSpec EditorList() const;

  // ---- Drag ------------------------------------------------------------------------------------
  int ExplorerBar() const { return explorerBar_; }
  void SetExplorerBar(int setting);

  // ---- Sorting ---------------------------------------------------------------------------------
  // Rows r1..r2 by key columns c1..c2 left to right, stable. kind is a SortKind.
  void Sort(int kind, int r1, int r2, int c1, int c2);

  // ---- Events (besides the control's own) ------------------------------------------------------
  ui::Event<int /*oldRow*/, int /*oldCol*/, int /*newRow*/, int /*newCol*/, bool& /*cancel*/>
      BeforeRowColChange;
  ui::Event<int, int, int, int> AfterRowColChange;
  ui::Event<int /*row*/, int /*col*/, bool& /*cancel*/> BeforeEdit;
  ui::Event<int, int, bool&> StartEdit;
  ui::Event<int, int> AfterEdit;
  ui::Event<> ChangeEdit;
  ui::Event<int /*row*/, int /*col*/, int& /*keyCode*/, int /*shift*/> KeyDownEdit;
  ui::Event<int, int> CellButtonClick;
  ui::Event<int /*row*/, int& /*position*/> BeforeMoveRow;

  // ---- A person at the grid --------------------------------------------------------------------
  // r, c name the cell under the pointer (-1 outside the cells); button is a MouseButton, shift a
  // ShiftState mask. Each returns false when the grid was destroyed or marked for destruction.
  bool UserMouseDown(int r, int c, int button = kLeftButton, int shift = 0);
  bool UserMouseMove(int r, int c, int button = 0, int shift = 0);
  bool UserMouseUp(int r, int c, int button = kLeftButton, int shift = 0);
  // The second press of a double-click (DblClick); the release that follows is UserMouseUp.
  bool UserMouseDoublePress(int r, int c, int shift = 0);
  bool UserClick(int r, int c, int button = kLeftButton, int shift = 0);
  bool UserDoubleClick(int r, int c, int shift = 0);
  // A key without a character of its own, or Enter, Esc, Backspace, Space (they also raise KeyPress).
  // On a form the key takes the form's path: menu shortcuts, then the form's KeyPreview, then the
  // grid. While the editor is open the key is the editor's: KeyDownEdit and the editing (Enter
  // commits, Esc closes, Tab and the arrows commit and move), no KeyDown, KeyPress or KeyUp, and
  // the form's preview does not see it. The key that opens the editor has its KeyDown and
  // KeyPress; its release is the editor's.
  bool UserKeyDown(int keyCode, int shift = 0);
  // A typed character (also one the input method delivers): a stroke of the key that types it
  // (the input-method key kKeyProcess for characters no key types) carrying the character.
  bool UserKeyPress(char32_t ch);
  bool UserTypeText(std::string_view utf8);
  bool UserCommit() { return UserKeyDown(ui::kKeyReturn); }
  bool UserEscape() { return UserKeyDown(ui::kKeyEscape); }
  // The editor's whole text replaced (paste, input method): ChangeEdit.
  bool UserChangeEditText(std::string_view text);
  // Picks entry i of the current cell's drop-down (opening the editor when needed): the entry
  // becomes the editor's text (ChangeEdit) and the editor stays open, as after typing, so that
  // Enter, Tab, an arrow or leaving the cell commits it and Esc drops it. 381 for a bad index.
  bool UserPickCombo(int i);
  // The drop-down button of the current cell (a cell with a list): opens the editor keeping the
  // text, for the host to drop its list. Does nothing while the editor is open or the cell has no
  // list.
  bool UserDropDown();
  // Whether the current cell shows a drop-down button: it has a list and the grid may be edited.
  bool ShowsDropDownButton() const;
  // The ellipsis button of the current cell.
  bool UserClickCellButton();
  // The +/- button of an outline node in the outline bar.
  bool UserToggleNode(int r);
  // Drags the fixed cell of row `row` to index `position` (ExplorerBar = move rows).
  bool UserDragRow(int row, int position);
  bool UserResizeCol(int c, double width);
  bool UserResizeRow(int r, double height);
  bool UserScroll(int topRow, int leftCol);
  // The focus leaves the grid: an open editor is committed. A move of the focus to another control
  // of the form commits the same way by itself, AfterEdit running before LostFocus.
  bool UserLeave();

  // The control's person input seen through a plain ui::Control (a renderer that knows no grid):
  // a click or double-click on the current cell (outside the cells when there is none), and a key
  // as UserKeyDown.
  void UserClick() override;
  void UserDblClick() override;
  void UserKey(int keyCode, int shift = 0) override;
  // While the editor is open its clipboard, undo and delete keys are its own (no menu shortcut
  // takes them): Ctrl+C, Ctrl+X, Ctrl+V, Ctrl+Z, Ctrl+A, Shift+Del, Ctrl+Ins, Shift+Ins.
  bool OwnsKey(int keyCode, int shift) const override;

  // ---- Re-entrancy and the host notice ---------------------------------------------------------
  bool InEvent() const { return eventDepth_ > 0; }
  void MarkForDestruction();
  bool MarkedForDestruction() const { return life_->closing; }

  void BeginUpdate();
  void EndUpdate();
  bool Redraw() const { return redraw_; }
  void SetRedraw(bool on);
  // The change being told while the observer's ControlChanged runs.
  const GridNotice& Notice() const { return notice_; }

 private:
  struct Life {
    bool alive = true;
    bool closing = false;
  };
  // Person input reaches a grid that is shown and enabled on a form that has not unloaded.
  enum class Reach { kYes, kIgnored, kGone };
  Reach PersonReach() const;
  bool FormUnloaded() const;
  // Moves the focus here for a person's press or key; false when that ended the grid's life.
  bool TakeFocus();
  // Outcome of a step that may fire events: kHalt means the grid is gone or closing, so the caller
  // returns at once without touching a member.
  enum class Flow { kGo, kRefused, kHalt };

  template <typename... Args, typename... Actual>
  bool Fire(const ui::Event<Args...>& event, Actual&&... args);

  // Inline: every cell read and write goes through them.
  void CheckRow(int r) const {
    if (r < 0 || r >= Rows()) [[unlikely]] RaiseBadIndex();
  }
  void CheckCol(int c) const {
    if (c < 0 || c >= Cols()) [[unlikely]] RaiseBadIndex();
  }
  void CheckCell(int r, int c) const { CheckRow(r); CheckCol(c); }
  [[noreturn]] static void RaiseBadIndex();
  void CheckRange(int& r1, int& c1, int& r2, int& c2) const;
  const CellStyle* FindStyle(int r, int c) const;
  // Gives (r, c) the style `id`; a row takes ids for its whole width at its first style.
  void PutStyle(int r, int c, uint32_t id);
  // Rewrites the style of (r, c) through fn (a copy, interned again); no notice.
  template <typename Fn> void ModifyStyle(int r, int c, Fn&& fn);
  // Rewrites every style of the range through fn. `property` names the one small setting fn
  // makes, to `value`, so that the result can be remembered (-1: fn is not remembered).
  template <typename Fn>
  void ForEachStyle(int r1, int c1, int r2, int c2, int property, int64_t value, Fn&& fn);
  // One setting of a small value (a colour, an alignment, a font flag) over one style, and the
  // style it gave, so that the same setting row after row is not built and interned again. Style
  // ids hold until the table is swept, which the sweep count tells.
  struct StyleRewrite {
    uint64_t sweeps = 0;
    int property = -1;
    int64_t value = 0;
    uint32_t from = 0, to = 0;
  };
  const StyleRewrite* FindRewrite(int property, int64_t value, uint32_t from) const;
  void RememberRewrite(int property, int64_t value, uint32_t from, uint32_t to);
  bool ToggleChecked(int r, int c);  // ticks or unticks a check box; false if the cell has none

  // Silent repairs after code changed the shape: nothing fires.
  void AfterShapeChange();
  // After rows first .. end - 1 were put in, or rows taken out at first (end == first) of which
  // `gone` is the least node level (kNoNode none): the fixed rows kept within the rows, the
  // outline and the current cell repaired.
  void AfterRowsChange(int first, int end, int gone);
  // `count` empty rows at index, without the numbers' settling (the callers' part).
  void InsertRows(int index, int count);
  void ClampCurrent();
  void CancelEditSilently();
  void InvalidateOutline() { outlineDirty_ = true; }
  void RebuildOutline() const;
  // Rows first .. end - 1 stand changed (new, or their node changed), or rows were taken out at
  // first (end == first); `level` is the least outline level of the nodes among the rows that
  // changed, before and after (kNoNode none). Only the rows whose chain of open nodes that can
  // change are passed over again.
  static constexpr int kNoNode = 0x7fffffff;
  void OutlineChanged(int first, int end, int level);
  // The least level of the nodes among rows first .. last - 1 (kNoNode none).
  int LeastNodeLevel(size_t first, size_t last) const;
  // A row's level as a node's (one of the greatest level still counts as a node).
  static int NodeLevel(const GridRow& row) { return row.outlineLevel < kNoNode ? row.outlineLevel : kNoNode - 1; }
  bool HiddenByOutline(int r) const;
  double StoredRowHeight(int r) const;
  double DrawnColWidth(int c) const;
  // Row r's height and column c's width as the host draws them (0 when hidden), for scrolling.
  double ShownRowHeight(int r) const;
  double ShownColWidth(int c) const;
  int MaxTopRow() const;
  int MaxLeftCol() const;

  void Tell(int aspect, int r1 = -1, int c1 = -1, int r2 = -1, int c2 = -1);
  bool NoticesHeld() const { return updateDepth_ > 0 || !redraw_; }
  void ReleaseNotices();

  // Current-cell moves, editing and input.
  Flow MoveCurrent(int r, int c, bool byUser, int shift = 0);
  Flow CommitEdit();
  Flow BeginEdit(std::optional<char32_t> typed, bool selectText = false);
  void CloseEditor();
  Flow TypeIntoEditor(char32_t ch);
  Flow EditorKey(int keyCode, int shift);
  // A clipboard, undo or select-all key in the open editor; kRefused when the key is none of them.
  Flow EditorCommand(int keyCode, int shift);
  // Ctrl+V or Shift+Ins on a cell without an editor: the editor opens with the clipboard's first
  // line as the new text.
  Flow PasteIntoCell();
  Flow NavigateKey(int keyCode, int shift);
  Flow MoveBy(int dRow, int dCol, bool extend);
  Flow CharacterKey(int keyAscii);
  bool IsMovableCell(int r, int c) const;
  // Each part of a key stroke, after the form's shortcuts and preview (or straight from the User…
  // members on no form): to the grid's KeyDown/KeyPress/KeyUp, or to the open editor.
  void DeliverKeyDown(int& keyCode, int shift) override;
  void DeliverKeyPress(int& keyAscii) override;
  void DeliverKeyUp(int& keyCode, int shift) override;
  bool KeysToEditor() const override { return editing_ || keyOwner_ != KeyOwner::kGrid; }
  // A key stroke of a grid on no form; false when it ended the grid's life.
  bool KeyStroke(int keyCode, int shift, int keyAscii);
  // The focus moves to another control of the form: the open edit is committed.
  void FocusLeaving() override;
  // The form is unloading: the grid fires nothing more.
  void Detached() override;
  int NextShownRow(int r, int step) const;
  int NextShownCol(int c, int step) const;
  int PageRows() const;
  void ScrollIntoView(int r, int c);
  void UpdateListSelection(int r, int shift);
  float CellCentreX(int c) const;
  float CellCentreY(int r) const;

  // The text of column c of `row`, "" where it holds none.
  std::string_view TextAt(const GridRow& row, int c) const { return row.Text(texts_, c); }
  // Cells (r1..r2, c) := text(r) where they hold another text; the first and last row written
  // (-1 none). No notice; each row written takes a new stamp (a version of its own) but for
  // `owed`: the numbers NumberRows owes, which the readers saw already, written: those rows keep theirs.
  std::pair<int, int> WriteColumnTexts(int c, int r1, int r2, const std::function<std::string_view(int)>& text,
                                       bool owed = false);
  // The numbers NumberRows owes its readers, written: before the rows move or their texts are read.
  // A reader of a const grid writes them too: they are the texts it reads, told and counted when
  // they were asked for.
  void SettleNumbers() const;
  // Before cell (r, numbered column) is read: the numbers, unless the cell holds its own text.
  void SettleNumbersFor(int r) const;
  // Cell (r, c) was written: inside the numbered rows it keeps its text when the numbers are.
  void KeepWrittenNumber(int r, int c);
  // Cell (row, c) := a new slot of the pool holding `text` (which may be a view of the row); its
  // id.
  uint32_t TakeSlot(GridRow& row, int c, std::string_view text);
  // Cell (row, c) := text, which may be a view of any of the grid's texts; an empty text for a
  // cell that holds none takes no slot.
  void PutText(GridRow& row, int c, std::string_view text);
  // The rows' texts let go (before the rows are dropped or emptied).
  void ReleaseTexts(GridRow& row);
  void ReleaseTexts(size_t first, size_t last);
  // Row := `texts` (those past the columns left out), copied into a new block of the row (a text
  // too long for it into a slot) before the row's old texts are let go; should that fail, the
  // row is as it was.
  template <typename Text>
  void TakeTexts(std::span<Text> texts, GridRow& row, std::string_view within = {});
  // Room a row set whole keeps after its texts, for a short text written later (the serial
  // number every worksheet row takes, a first amount).
  static constexpr size_t kRowTextRoom = 8;
  // A text of the row changed (or the row is new): a new version, the row's stamp.
  void Restamp(GridRow& row) { row.stamp = ++textVersion_; }
  void Restamp(size_t first, size_t last) {
    for (size_t r = first; r < last; ++r) Restamp(rows_[r]);
  }

  TextPool texts_;
  RowStore rows_;
  // The blocks of rows set from lines (a file's rows, one after another) are cut from slabs.
  RowSlab::Cutter lineSlabs_;
  // The numbers LargestNumber keeps: column `col` (-1 none) of every row, those above `floor`.
  struct Largest {
    int col = -1;
    double floor = 0;
    LargestNumbers numbers;
  };
  mutable Largest largest_;
  // A cell's number as LargestNumber counts it: Val, +infinity where Val raises its overflow.
  static double NumberOf(std::string_view text);
  // The kept numbers after the kept column's cell went from `before` to `after` (NumberOf); they
  // are let go should that fail, and read afresh when next asked for.
  void Recount(double before, double after);
  // The kept numbers without those of rows first .. last - 1 (before the rows go).
  void ForgetNumbers(size_t first, size_t last);
  // Rows first .. last - 1 are about to go: the counts kept over the rows (numbers, selected
  // rows, outline nodes that hide rows) without them.
  void Uncount(size_t first, size_t last);
  // A node that hides rows below it: collapsed, or showing subtotals only.
  static bool HidesRows(const GridRow& row) {
    return row.isSubtotal && (row.outlineState == kOutlineCollapsed || row.outlineState == kOutlineSubtotals);
  }
  // The kept column's number of `row`.
  double KeptNumber(const GridRow& row) const { return NumberOf(TextAt(row, largest_.col)); }
  // PutText of the kept column.
  void PutKeptText(GridRow& row, int c, std::string_view text);
  // Row r's texts were written whole (its kept number `before`, where `counted`): the kept
  // numbers, the numbering, its stamp and the observer learn it.
  void RowTextsWritten(int r, bool counted, double before) {
    if (counted) Recount(before, KeptNumber(rows_[r]));
    KeepWrittenNumber(r, numbering_.col);
    Restamp(rows_[r]);
    if (Cols() > 0) Tell(kAspectCells, r, 0, r, Cols() - 1);
  }
  // No numbers kept.
  void ForgetLargest() const;
  // The numbers NumberRows has yet to write: column `col` (-1 none) of the rows from `from` to the
  // last, but for the rows in `own` (ascending), written since.
  struct Numbering {
    int col = -1;
    int from = 0;
    std::vector<int> own;
  };
  Numbering numbering_;
  StyleTable styleTable_;
  std::array<StyleRewrite, 8> rewrites_{};
  size_t nextRewrite_ = 0;
  std::vector<GridColumn> cols_;
  int fixedRows_ = 1, fixedCols_ = 1;
  int frozenRows_ = 0, frozenCols_ = 0;
  double rowHeightMin_ = 0;
  bool wordWrap_ = false;
  int allowUserResizing_ = kResizeNone;

  int32_t backColorFixed_ = static_cast<int32_t>(0x8000000F);
  int32_t backColorBkg_ = static_cast<int32_t>(0x8000000C);
  int32_t backColorFrozen_ = 0;
  int32_t gridColor_ = static_cast<int32_t>(0x80000010);
  int32_t treeColor_ = static_cast<int32_t>(0x80000010);
  int gridLinesFixed_ = 2;
  std::string wallPaper_;

  int mergeCells_ = kMergeNever;
  int outlineBar_ = kOutlineBarNone;
  int outlineCol_ = 0;
  mutable bool outlineDirty_ = true;  // the rows' outlineShade is not the outline's
  // The rows that are nodes hiding rows: while there are none, no row is hidden by the outline
  // and rows put in or taken out need no new outline.
  int hidingNodes_ = 0;
  int selectedCount_ = 0;  // the rows whose own selected state is set

  int row_ = 1, col_ = 1, rowSel_ = 1, colSel_ = 1;
  int selectionMode_ = kSelectionFree;
  int listAnchor_ = -1;
  int topRow_ = 1, leftCol_ = 1;
  double shownWidth_ = 0, shownHeight_ = 0, shownUnit_ = 0;
  int mouseRow_ = -1, mouseCol_ = -1;

  int editable_ = kEditNone;
  bool editing_ = false;
  int editRow_ = -1, editCol_ = -1;
  std::string editText_;
  int editCaret_ = 0;
  bool editAllSelected_ = false;
  std::string editUndo_;  // what Ctrl+Z in the editor gives back (the text before the edit)
  // Who has the key being pressed, from its KeyDown to its KeyUp: the grid's events, the editor,
  // or nobody (a KeyDownEdit handler cancelled it, or a KeyDown handler or the key itself opened
  // the editor: the rest of the stroke is spent).
  enum class KeyOwner { kGrid, kEditor, kSpent };
  KeyOwner keyOwner_ = KeyOwner::kGrid;
  std::string comboList_;
  int explorerBar_ = kExplorerBarNone;

  // The press a following release belongs to.
  struct Press {
    bool active = false;
    int row = -1, col = -1;
    bool wasCurrent = false;   // the pressed cell was already current: a mouse edit may follow
    bool inEditor = false;     // the press went to the open editor
    bool doublePress = false;  // second press of a double-click
    bool noMouseEdit = false;  // the first click of a double-click leaves the edit to it
  } press_;

  int updateDepth_ = 0;
  // Each grid counts from a base of its own, so that a version stands for one grid's texts even
  // where a grid takes the place of another.
  static uint64_t NewTextVersionBase();
  uint64_t textVersion_ = NewTextVersionBase();
  bool redraw_ = true;
  bool noticePending_ = false;
  GridNotice notice_;

  int eventDepth_ = 0;
  std::shared_ptr<Life> life_ = std::make_shared<Life>();
};

// Runs one handler inside an event scope of the program, so that a form unloaded by the handler
// is destroyed only after the outermost event. False: stop at once, the grid is gone, marked, or
// its form has unloaded.
template <typename... Args, typename... Actual>
bool Grid::Fire(const ui::Event<Args...>& event, Actual&&... args) {
  if (life_->closing) return false;
  if (!event.IsConnected()) return true;
  std::shared_ptr<Life> life = life_;  // outlives *this if the handler deletes the grid
  {
    ui::EventScope scope(*this);
    ++eventDepth_;
    try {
      event(std::forward<Actual>(args)...);
    } catch (...) {
      if (life->alive) --eventDepth_;
      throw;
    }
    if (!life->alive) return false;
    --eventDepth_;
  }
  return life->alive && !life->closing && !FormUnloaded();
}

}  // namespace grid
