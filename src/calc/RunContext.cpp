#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>
#include <string>

#include "calc/CalcCells.h"
#include "calc/CalculationRun.h"
#include "calc/RowsSince.h"
#include "calc/UnsetFeeClasses.h"
#include "platform/vb/Error.h"
#include "shared/CostBaseTokens.h"
#include "shared/Evaluator.h"
#include "shared/NumberFormatting.h"
#include "shared/WorksheetColumns.h"

namespace hyd::calc {

namespace col = worksheet_columns;

namespace {

// The blank and "DJ" marks come before the numbers: a number that cannot be read must not leave
// them unset.
void Refresh(RunContext::RowNumbers& n, int c, std::string_view text) {
  switch (c) {
    case col::Level:
      n.levelBlank = IsBlankText(text);
      n.level = NumberOf(text);
      break;
    case col::Fixed: n.fixedBlank = IsBlankText(text); break;
    case col::ItemNumber: n.itemNumberBlank = IsBlankText(text); break;
    case col::Name: n.nameBlank = IsBlankText(text); break;
    case col::QuotaNumber:
      n.quotaBlank = IsBlankText(text);
      n.quotaNumber = NumberOf(text);
      break;
    case col::Quantity: n.quantity = NumberOf(text); break;
    case col::FeeClass: n.feeClass = FeeClassInUse(text); break;
    case col::RowId:
      n.rowId = NumberOf(text);
      n.idValid = n.rowId > -2147483648.5 && n.rowId < 2147483647.5;
      n.id = n.idValid ? WholeNumber(n.rowId) : 0;
      break;
    case col::RowKind:
      n.dj = TrimmedView(text) == "DJ";
      n.kind = NumberOf(text);
      break;
    case col::BuildInstallCost: n.amount = NumberOf(text); break;
    default: break;
  }
}

// A number beyond a double fails where a stage reads it, not while the cache is filled: the row
// is then read from its cells.
void RefreshOrMark(RunContext::RowNumbers& n, int c, std::string_view text) {
  try {
    Refresh(n, c, text);
  } catch (const vb::Error&) {
    n.unreadable = true;
  }
}

constexpr int kCachedColumns[] = {col::Fixed,    col::Level, col::ItemNumber, col::Name,           col::QuotaNumber,
                                   col::Quantity, col::FeeClass, col::RowId,   col::RowKind, col::BuildInstallCost};

// The text an owed amount stands for.
std::string OwedAmountText(const RowNumbers& n) { return n.amountOwedBlank ? std::string() : NumberText(n.amountOwed); }

bool IsCached(int c) {
  for (int k : kCachedColumns)
    if (k == c) return true;
  return false;
}

}  // namespace

void RunContext::LoadRowCache() {
  FlushLevelMarks();  // the rows are read anew from their cells
  const int rows = sheet.Rows();
  std::vector<RowNumbers> kept = std::move(state.KeptRowNumbers);
  const std::vector<uint64_t> stamps = std::move(state.KeptRowStamps);
  const uint64_t keptVersion = state.KeptRowNumbersVersion;
  state.KeptRowNumbers.clear();
  state.KeptRowStamps.clear();
  state.KeptRowNumbersVersion = 0;
  // The collection's numbers serve the first filling of the run at most.
  ScannedRowNumbers scanned = std::move(this->scanned);
  this->scanned = {};
  rowsFrom.clear();
  rowsTakenFrom = 0;
  // No text changed since the last completed run: its numbers, as it left them, are the cells'.
  if (keptVersion != 0 && keptVersion == sheet.TextVersion() && kept.size() == static_cast<std::size_t>(rows)) {
    rowsTakenFrom = keptVersion;
    cache = std::move(kept);
    for (RowNumbers& n : cache) n.unchanged = true;
    return;
  }
  // A grid too narrow for the cached columns fails where the cell is read, as it always did.
  if (sheet.Cols() <= *std::max_element(std::begin(kCachedColumns), std::end(kCachedColumns))) {
    cache.assign(static_cast<std::size_t>(rows), RowNumbers{});
    for (int r = 0; r < rows; ++r)
      for (int c : kCachedColumns) RefreshOrMark(cache[static_cast<std::size_t>(r)], c, sheet.TextMatrix(r, c));
    return;
  }
  // Rows of the last run found again by their stamps: a row whose texts did not change since takes
  // the numbers that run left it, wherever rows were inserted, removed or moved; only the rows
  // written since are read. (A later stamp than that run's version is a row written or made since.)
  const bool follow = keptVersion != 0 && !kept.empty() && stamps.size() == kept.size();
  if (!follow) {
    // The collection of this run read every row as it scanned, and no text changed since.
    if (scanned.version != 0 && scanned.version == sheet.TextVersion() &&
        scanned.rows.size() == static_cast<std::size_t>(rows) && rows > 0) {
      cache = std::move(scanned.rows);
      ReadRow(0, cache.front());
      return;
    }
    cache.assign(static_cast<std::size_t>(rows), RowNumbers{});
    for (int r = 0; r < rows; ++r) ReadRow(r, cache[static_cast<std::size_t>(r)]);
    return;
  }
  // The run's own walk, unless its start made it for the collection too.
  if (!since.Of(sheet, keptVersion, stamps.size())) since = FollowStamps(sheet, stamps, keptVersion);
  rowsTakenFrom = keptVersion;
  if (since.inPlace) {
    // Every row where it was, but for rows written since (an edit in place): taken as they stand.
    cache = std::move(kept);
    for (RowNumbers& n : cache) n.unchanged = true;
    for (const int32_t r : since.written) {
      RowNumbers& n = cache[static_cast<std::size_t>(r)];
      n = RowNumbers{};
      ReadRow(r, n);
    }
    return;
  }
  rowsFrom = since.from;
  std::vector<char> held(kept.size(), 0);  // a row of the last run some row now is
  // Each row's numbers made once, taken or read, not filled first and then written over.
  cache.clear();
  cache.reserve(rowsFrom.size());
  for (std::size_t r = 0; r < rowsFrom.size(); ++r) {
    if (const int32_t from = rowsFrom[r]; from >= 0) {
      cache.push_back(kept[static_cast<std::size_t>(from)]);
      cache.back().unchanged = true;
      held[static_cast<std::size_t>(from)] = 1;
      continue;
    }
    ReadRow(static_cast<int>(r), cache.emplace_back());
  }
  // A row written since stands in the place of the row of the last run that no row holds any
  // more, where the walk finds one: the row itself before the edit, whose kept costing may still
  // be its own (its cells are compared).
  std::size_t expected = 0;
  for (std::size_t r = 0; r < rowsFrom.size(); ++r) {
    if (cache[r].unchanged) {
      expected = static_cast<std::size_t>(rowsFrom[r]) + 1;
      continue;
    }
    if (expected < held.size() && !held[expected]) {
      rowsFrom[r] = static_cast<int32_t>(expected);
      held[expected] = 1;
    }
    ++expected;
  }
}

namespace {

// FeeClassInUse of a fee class cell, the commonest texts in place: one or two digits.
[[gnu::always_inline]] inline int16_t FeeClassOf(std::string_view text) {
  const unsigned a = text.empty() ? 10u : static_cast<unsigned>(static_cast<unsigned char>(text[0])) - '0';
  if (a <= 9) {
    if (text.size() == 1) return static_cast<int16_t>(a);
    const unsigned b = static_cast<unsigned>(static_cast<unsigned char>(text[1])) - '0';
    if (text.size() == 2 && b <= 9) {
      const unsigned k = a * 10 + b;
      return k <= static_cast<unsigned>(FeeRateSet::kMaxClass) ? static_cast<int16_t>(k) : int16_t{0};
    }
  }
  return FeeClassInUse(text);
}

// A row's numbers from its texts: `kEvery`, the row holds a text for every column read (nearly
// every row does), so none is looked for past the row's texts. Throws where a number is beyond a
// double.
template <bool kEvery>
[[gnu::always_inline]] inline void ReadEveryNumber(const grid::RowTextsView& cells, RowNumbers& n) {
  // A row may hold fewer than the grid's columns (the rest empty).
  const auto text = [&cells](int c) -> std::string_view {
    if constexpr (kEvery) return cells.Bare(static_cast<std::size_t>(c));
    return static_cast<std::size_t>(c) < cells.size() ? cells.Bare(static_cast<std::size_t>(c)) : std::string_view();
  };
  n.fixedBlank = IsBlankText(text(col::Fixed));
  n.itemNumberBlank = IsBlankText(text(col::ItemNumber));
  n.nameBlank = IsBlankText(text(col::Name));
  const std::string_view level = text(col::Level), quota = text(col::QuotaNumber), kind = text(col::RowKind);
  n.levelBlank = IsBlankText(level);
  n.quotaBlank = IsBlankText(quota);
  n.dj = TrimmedView(kind) == "DJ";
  n.level = level.empty() ? 0 : NumberOf(level);
  n.quotaNumber = quota.empty() ? 0 : NumberOf(quota);
  n.quantity = NumberOf(text(col::Quantity));
  n.feeClass = FeeClassOf(text(col::FeeClass));
  n.rowId = NumberOf(text(col::RowId));
  n.idValid = n.rowId > -2147483648.5 && n.rowId < 2147483647.5;
  // A whole identifier, as nearly every one is, is its own rounding.
  const int32_t whole = n.idValid ? static_cast<int32_t>(n.rowId) : 0;
  n.id = !n.idValid ? 0 : whole == n.rowId ? whole : WholeNumber(n.rowId);
  n.kind = kind.empty() ? 0 : NumberOf(kind);
  const std::string_view amount = text(col::BuildInstallCost);
  n.amount = amount.empty() ? 0 : NumberOf(amount);
}

constexpr std::size_t kLastReadColumn = *std::max_element(std::begin(kCachedColumns), std::end(kCachedColumns));

}  // namespace

void ReadRowNumbers(const grid::RowTextsView& cells, RowNumbers& n) {
  try {
    // Every column in one go; a row with a number beyond a double is read column by column.
    if (cells.size() > kLastReadColumn) [[likely]] ReadEveryNumber<true>(cells, n);
    else ReadEveryNumber<false>(cells, n);
  } catch (const vb::Error&) {
    const auto text = [&cells](int c) -> std::string_view {
      return static_cast<std::size_t>(c) < cells.size() ? std::string_view(cells[static_cast<std::size_t>(c)]) : std::string_view();
    };
    n = RowNumbers{};
    for (int c : kCachedColumns) RefreshOrMark(n, c, text(c));
  }
}

void RunContext::ReadRow(int r, RowNumbers& n) const { ReadRowNumbers(sheet.RowTexts(r), n); }

double RunContext::ValueOfCell(int r, int c) const { return NumberOf(sheet.TextMatrix(r, c)); }

bool RunContext::BlankCell(int r, int c) const { return IsBlankText(sheet.TextMatrix(r, c)); }
std::string RunContext::Trimmed(int r, int c) const { return std::string(TrimmedView(sheet.TextMatrix(r, c))); }

void RunContext::Set(int r, int c, std::string_view text) {
  // A level mark or an amount not yet in its cell is the cell's text for the run: this text
  // replaces it.
  if ((c == col::Level || c == col::BuildInstallCost) && static_cast<std::size_t>(r) < cache.size()) {
    RowNumbers& n = cache[static_cast<std::size_t>(r)];
    bool& owed = c == col::Level ? n.levelMarkOwed : n.amountTextOwed;
    if (owed) [[unlikely]] {
      owed = false;
      if (sheet.TextMatrix(r, c) == text) {
        RefreshOrMark(n, c, text);
        return;
      }
    }
  }
  if (sheet.TextMatrix(r, c) == text) return;
  sheet.SetTextMatrix(r, c, text);
  ++textsWritten;
  if (collected && CollectedRows::Reads(c)) collected->Written(r);
  const bool costed = RowCostMemo::Costed(c);
  if (costed) costedCellsWritten = true;
  if (r < 0 || static_cast<std::size_t>(r) >= cache.size()) return;
  RowNumbers& n = cache[static_cast<std::size_t>(r)];
  // What the kept costing and the report's list were found by.
  if (costed || c == col::Name || c == col::QuotaNumber) n.unchanged = false;
  if (c == col::BuildInstallCost) n.amountFinal = n.amountOfKnown = false;
  else if (c == col::UnitPrice) n.unitPriceKnown = n.unitPriceOwed = false;
  else if (c == col::MaterialPriceDifference) n.differenceOfKnown = false;
  else if (c == col::EstimateAmount) n.estimateAmountEmpty = false;
  if (IsCached(c)) RefreshOrMark(n, c, text);
  // A row now read from its cells reads its amount there too.
  if (n.unreadable && n.amountTextOwed) [[unlikely]] Set(r, col::BuildInstallCost, OwedAmountText(n));
}
void RunContext::SetNumber(int r, int c, double x) { Set(r, c, NumberText(x)); }

void RunContext::SetAmount(int r, double x) {
  const int decimals = Decimals().FeeAmountDecimals;
  RowNumbers* n = static_cast<std::size_t>(r) < cache.size() ? &cache[static_cast<std::size_t>(r)] : nullptr;
  // The cell is compared below: a sum owed is written first, as the roll-up would have.
  if (n && n->amountTextOwed) [[unlikely]] Set(r, col::BuildInstallCost, OwedAmountText(*n));
  // The figure the cell was given last, unchanged: it holds what this would leave.
  if (n && n->amountOfKnown && n->amountOfDecimals == decimals && SameBits(n->amountOf, x)) {
    if (n->amountOfFinal) {
      n->amountFinal = true;
      n->amountDecimals = static_cast<int16_t>(decimals);
    }
    return;
  }
  bool final = false;
  // The amount of the last run, unchanged, stands as it is written.
  const grid::TextRef now = sheet.TextMatrix(r, col::BuildInstallCost);
  if (HoldsAmountTextOf(now, x, decimals)) final = x > 0 || now.find_first_not_of("-0.") != std::string::npos;
  else Set(r, col::BuildInstallCost, FormatAmountOf(x, decimals, &final));
  if (!n) return;
  if (final) {
    n->amountFinal = true;
    n->amountDecimals = static_cast<int16_t>(decimals);
  }
  n->amountOfKnown = true;
  n->amountOfFinal = final;
  n->amountOfDecimals = static_cast<int16_t>(decimals);
  n->amountOf = x;
}

void RunContext::WriteUnitPrice(int r, double price, int decimals) {
  RowNumbers* n = static_cast<std::size_t>(r) < cache.size() ? &cache[static_cast<std::size_t>(r)] : nullptr;
  // The cell holds this price already: also the one the preparation left it, when it did.
  if (n && n->unitPriceKnown && n->unitPriceDecimals == decimals && SameBits(n->unitPrice, price)) {
    n->unitPriceOwed = false;
    return;
  }
  // The price of the last run, left by the preparation, stands where it is this run's too.
  if (n && n->unitPriceOwed && HoldsUnitPriceTextOf(sheet.TextMatrix(r, col::UnitPrice), price, decimals)) n->unitPriceOwed = false;
  else Set(r, col::UnitPrice, price != 0 ? FormatUnitPriceOf(price, decimals) : std::string());
  if (n) {
    n->unitPriceKnown = true;
    n->unitPriceDecimals = static_cast<int16_t>(decimals);
    n->unitPrice = price;
  }
}

void RunContext::ClearOwedUnitPrices() {
  for (std::size_t r = 0; r < cache.size(); ++r)
    if (cache[r].unitPriceOwed) Set(static_cast<int>(r), col::UnitPrice, "");
}

void RunContext::FlushLevelMarks() {
  for (const int32_t r : levelMarksOwed) {
    if (static_cast<std::size_t>(r) >= cache.size() || !cache[static_cast<std::size_t>(r)].levelMarkOwed) continue;
    cache[static_cast<std::size_t>(r)].levelMarkOwed = false;
    Set(r, col::Level, "99");
  }
  levelMarksOwed.clear();
  FlushOwedAmounts();  // the same readers read the amounts
}

void RunContext::OweAmount(int r, double x) {
  RowNumbers* n = static_cast<std::size_t>(r) < cache.size() ? &cache[static_cast<std::size_t>(r)] : nullptr;
  // A row read from its cells, and a figure whose text may not read back as a plain number, the
  // way every cell is written.
  if (!n || n->unreadable || !(std::fabs(x) < 1e15)) {
    SetNumber(r, col::BuildInstallCost, x);
    return;
  }
  if (n->amountTextOwed) {
    if (!n->amountOwedBlank && SameBits(n->amountOwed, x)) return;
  } else {
    n->amountTextOwed = true;
    amountsOwed.push_back(r);
  }
  n->amountOwedBlank = false;
  n->amountOwed = x;
  // As Set's reading of NumberText(x) leaves the numbers, and as a write leaves what is known of
  // the cell's text.
  n->amount = TrimmedTextValue(x);
  n->amountFinal = n->amountOfKnown = false;
}

void RunContext::EmptyAmount(int r, bool owed) {
  RowNumbers* n = static_cast<std::size_t>(r) < cache.size() ? &cache[static_cast<std::size_t>(r)] : nullptr;
  // An empty cell stays as it is, as Set leaves it.
  if (!owed || !n || n->unreadable || n->amountTextOwed || sheet.TextMatrix(r, col::BuildInstallCost).empty()) {
    Set(r, col::BuildInstallCost, "");
    return;
  }
  n->amountTextOwed = n->amountOwedBlank = true;
  amountsOwed.push_back(r);
  n->amount = 0;
  n->amountFinal = n->amountOfKnown = false;
}

void RunContext::FlushOwedAmounts() {
  for (const int32_t r : amountsOwed) {
    if (static_cast<std::size_t>(r) >= cache.size() || !cache[static_cast<std::size_t>(r)].amountTextOwed) continue;
    Set(r, col::BuildInstallCost, OwedAmountText(cache[static_cast<std::size_t>(r)]));
  }
  amountsOwed.clear();
}

bool RunContext::FormatOwedAmount(int r, int decimals) {
  if (static_cast<std::size_t>(r) >= cache.size() || !cache[static_cast<std::size_t>(r)].amountTextOwed) return false;
  RowNumbers& n = cache[static_cast<std::size_t>(r)];
  n.amountTextOwed = false;
  if (n.amountOwedBlank || n.amount == 0) {
    Set(r, col::BuildInstallCost, "");
    return true;
  }
  // FormatAmountText(NumberText(x)) is FormatAmountOf(x): the text the final pass gives the sum's
  // number text, known without writing that.
  const grid::TextRef now = sheet.TextMatrix(r, col::BuildInstallCost);
  if (HoldsAmountTextOf(now, n.amountOwed, decimals)) RefreshOrMark(n, col::BuildInstallCost, now);
  else Set(r, col::BuildInstallCost, FormatAmountOf(n.amountOwed, decimals));
  return true;
}

int32_t RunContext::IdOfCell(int r) const {
  if (r >= 0 && static_cast<std::size_t>(r) < cache.size() && !cache[static_cast<std::size_t>(r)].unreadable)
    throw IncompleteRun{"标识号超出范围"};  // the row numbers hold it beyond 32 bits
  const double v = Value(r, col::RowId);
  if (!(v > -2147483648.5 && v < 2147483647.5)) throw IncompleteRun{"标识号超出范围"};
  return WholeNumber(v);
}

bool RunContext::IsDJCell(int r) const { return TrimmedView(sheet.TextMatrix(r, col::RowKind)) == "DJ"; }

bool RunContext::EvaluateCostFormula(int r, std::string_view formula, double& value) {
  FlushLevelMarks();  // a formula may read any cell
  ModPubVar& p = pub;
  p.TextRecordBuffer.LineBuffer = std::string(formula);
  p.ProjectState.FormulaContextRow = r;
  FormulaContext ctx{sheet, p.TextRecordBuffer, p.ProjectState, p.ProjectCostTotals, p.RowCostResult,
                     p.RowRateVector, p.ResourceTables.ResourceBudgetPrice[1], p.DisplaySettings.FeeAmountDecimals,
                     formulaMessage};
  ResolveCostBaseTokens(ctx);
  formulas.evaluator.Evaluate(p.TextRecordBuffer.LineBuffer, false);
  value = NumberOf(formulas.evaluatorResultText);
  if (formulas.evaluator.Error() != 0) {
    AddProblem(r, "公式出错");
    return false;
  }
  return true;
}

void RunContext::AddProblem(int r, std::string_view reason) {
  ProblemRows.push_back(Trimmed(r, col::Name) + "  第" + std::to_string(r) + "行（" + std::string(reason) + "）");
}

void RunContext::AddUnpriced(int r, const SharedReason& reason) {
  // Rows that lack a price mostly lack it together: room for the rows left (up to 65,536) at the
  // first one, so that a long list is not moved again and again as it grows.
  if (UnpricedRows.empty()) UnpricedRows.reserve(static_cast<std::size_t>(std::clamp(Rows() - r, 1, 65536)));
  // The texts are read when the list is written; a grid too narrow for them fails here, where the
  // row is priced, as it always did.
  if (sheet.Cols() <= std::max<int>(col::Name, col::QuotaNumber)) {
    static_cast<void>(sheet.TextMatrix(r, col::Name));
    static_cast<void>(sheet.TextMatrix(r, col::QuotaNumber));
  }
  // Braced: an aggregate, which the fuzzers' clang cannot build from parentheses (emplace_back).
  UnpricedRows.push_back({r, r, reason});
}

void RunContext::RemoveRow(int r) {
  FlushLevelMarks();  // while the row numbers are still the rows'
  sheet.RemoveItem(r);
  costedCellsWritten = true;
  if (collected) collected->Clear();  // its rows by index no longer the worksheet's
  // The listed rows below it now stand a row higher; their numbers in the list stay.
  for (auto row = UnpricedRows.rbegin(); row != UnpricedRows.rend() && row->at > r; ++row) --row->at;
}

std::string RunContext::FeeAmountText(double x) const { return FormatAmountOf(x, Decimals().FeeAmountDecimals); }
void RunContext::SetFeeAmount(int r, int c, double x) {
  const int decimals = Decimals().FeeAmountDecimals;
  // The price difference remembers its figure as the amount does.
  RowNumbers* n = c == col::MaterialPriceDifference && static_cast<std::size_t>(r) < cache.size()
                      ? &cache[static_cast<std::size_t>(r)]
                      : nullptr;
  if (n && n->differenceOfKnown && n->differenceOfDecimals == decimals && SameBits(n->differenceOf, x)) return;
  if (!HoldsAmountTextOf(sheet.TextMatrix(r, c), x, decimals)) Set(r, c, FormatAmountOf(x, decimals));
  if (!n) return;
  n->differenceOfKnown = true;
  n->differenceOfDecimals = static_cast<int16_t>(decimals);
  n->differenceOf = x;
}
std::string RunContext::UnitPriceText(double x) const { return FormatUnitPriceOf(x, Decimals().UnitPriceDecimals); }

}  // namespace hyd::calc
