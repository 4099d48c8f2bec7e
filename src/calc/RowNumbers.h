#pragma once
// The numbers a calculation reads from a worksheet row again and again, decoded once, and what
// it knows the row's figures hold. Kept from one completed run to the next for every row whose
// texts did not change in between, wherever rows were inserted, removed or moved.
#include <cstdint>
#include <vector>

namespace grid {
class RowTextsView;
}

namespace hyd::calc {

struct RowNumbers {
  double level = 0, quotaNumber = 0, quantity = 0, rowId = 0, kind = 0, amount = 0;
  int32_t id = 0;  // rowId as a whole number; idValid false when it lies beyond 32 bits
  bool idValid = true;
  bool dj = false, quotaBlank = true;
  // Blank cells the calculation never writes but Level, which Set keeps current.
  bool fixedBlank = true, levelBlank = true, itemNumberBlank = true, nameBlank = true;
  // A number of the row is beyond a double: its numbers are read from the cells when asked.
  bool unreadable = false;
  // Taken from the last completed run, the row's texts as that run left them, and none written
  // since that the costing reads, nor its name or quota number (which the report lists).
  bool unchanged = false;
  // What the run last wrote into the amount and the unit price, while the cells hold it: an
  // amount already in its format for `amountDecimals` places, a unit price formatted from
  // `unitPrice` with `unitPriceDecimals`. A later stage that would write the same leaves them.
  bool amountFinal = false, unitPriceKnown = false;
  // The preparation left the last run's unit price for the roll-up to write over (or clear).
  bool unitPriceOwed = false;
  // The pricing marked the quota row with level 99 here and not yet in its cell
  // (RunContext::MarkQuotaLevel).
  bool levelMarkOwed = false;
  // The preparation emptied the estimate amount and the run has not written it since: it reads
  // as 0 without its cell.
  bool estimateAmountEmpty = false;
  // The amount's text for the run, not yet written into its cell (RunContext::OweAmount): an
  // item's sum as NumberText(amountOwed), or empty (`amountOwedBlank`) as the preparation left it.
  bool amountTextOwed = false, amountOwedBlank = false;
  double amountOwed = 0;
  int16_t amountDecimals = 0, unitPriceDecimals = 0;
  int16_t feeClass = 0;  // the class the row's fee class names, as FeeClassInUse reads it
  double unitPrice = 0;
  // The figure the pricing last put into the amount and into the price difference, with the
  // decimals it had, while the cells hold what it left there (`amountOfFinal`: as amountFinal
  // says it): the same figure again, as the next run gives a row that did not change, is not
  // checked against the text once more.
  bool amountOfKnown = false, amountOfFinal = false, differenceOfKnown = false;
  int16_t amountOfDecimals = 0, differenceOfDecimals = 0;
  double amountOf = 0, differenceOf = 0;
};

// A row's numbers from its texts taken at once (grid::Grid::RowTexts); a row with a number
// beyond a double is read column by column and marked unreadable.
void ReadRowNumbers(const grid::RowTextsView& cells, RowNumbers& n);

// The numbers of rows 1 on as the collection's scan read them (row 0 left as made), handed to the
// run's row cache: they hold while the texts stand at `version`, for the scan writes none of the
// cells they are read from.
struct ScannedRowNumbers {
  std::vector<RowNumbers> rows;
  uint64_t version = 0;
};

}  // namespace hyd::calc
