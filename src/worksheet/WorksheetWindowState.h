#pragma once
// What the main window keeps for its worksheet between events: the edit's recorded quota number,
// the formula box's pick mode and decimals, the note hover cell, the quota browser's mode, the
// window's evaluator, the history of deleted rows and the two row clipboards.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/vb/Random.h"
#include "shared/Evaluator.h"
#include "worksheet/OutlineTree.h"
#include "worksheet/RowHistory.h"

namespace hyd::worksheet {

struct WorksheetWindowState {
  // The number column 4 held when its edit began (0 when it held no quota number).
  double ReplacedQuotaNumber = 0;
  // The row the quota drop-down was opened on, and whether it is open.
  int32_t QuotaDropDownRow = 0;
  bool QuotaDropDownOpen = false;
  bool FillingQuotaDropDown = false;  // the list is being filled: its selection is no choice
  // The decimals of the formula being edited ("3位" …), for one edit.
  std::string FormulaDecimalsText;
  // 8 while the formula box Text5 edits a quantity formula.
  int16_t FormulaBoxPickMode = 0;
  // Set by the expression calculator while it is open: a clicked cell becomes a reference in it.
  std::function<void(int row, int col)> CalculatorPick;
  // The row the formula box writes to, and that row's quantity text as it was when the box
  // opened: a box closed without a formula gives it back.
  int32_t FormulaBoxRow = 0;
  std::string FormulaBoxQuantity;
  // The quantity cell's text when its edit began, given back when a formula cannot be evaluated.
  std::string QuantityAtEditStart;
  // The unit price and amount cells' text when their edit began, given back when an entry is refused.
  std::string AmountAtEditStart;
  // The cell whose note pop-up was shown last; -1 while none is.
  int32_t LastNoteRow = -1;
  int32_t LastNoteCol = -1;
  // 0 add, 2 replace: how the quota browser opens.
  int16_t QuotaBrowserMode = 0;
  std::string QuotaBrowserCaption;

  // 撤消 and 恢复 of row deletions.
  RowHistory History;
  // Set while a block deletion that has asked once removes its rows one by one.
  bool DeletionConfirmed = false;
  // The node clipboard (项目节复制, List1) and the block clipboard (行块复制, List2): whole rows,
  // top row first. They outlive the project, so a copy can go into another one.
  std::vector<RowCells> NodeClipboard;
  std::vector<RowCells> BlockClipboard;

  // The texts the outline tree's nodes were last built with.
  OutlineTexts OutlineTreeTexts = OutlineTexts::kSwitch;
  // Set when the last node clicked no longer matched its row and the tree was built again: the
  // double-click that began with that click opens nothing.
  bool OutlineNodeWasStale = false;

  vb::RandomSequence Random;
  std::unique_ptr<Evaluator> FormulaEvaluator;  // created on first use and kept
};

}  // namespace hyd::worksheet
