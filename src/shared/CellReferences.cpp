/*
 * Turns the bracketed cell references of a formula into numbers taken from the worksheet, and
 * colours the cells a formula names. Resolving runs in two steps that share LineBuffer: the
 * bracket texts are collected first, then valued and put back into the same text. Marking uses the
 * same scan and row lookup but works on MarkedFormulaText, and remembers the replaced colours in
 * the project state until the marks are taken off. Failures in either path end the work without
 * passing an exception on.
 */
#include "shared/CellReferences.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "shared/FormulaNumber.h"
#include "shared/WorksheetColumns.h"
#include "shared/WorksheetRowLookup.h"

namespace hyd {

BracketScan ScanBracketTexts(std::string_view text, std::size_t limit) {
  BracketScan scan;
  if (text::Len(text) > kFormulaTextLimit) {
    scan.failed = true;
    return scan;
  }
  // "[" and "]" are single bytes that never occur inside a UTF-8 sequence, so bytes will do.
  const std::size_t length = text.size();
  std::size_t p = 0;
  while (p < length) {
    if (text[p] != '[' || p + 1 == length) {
      ++p;
      continue;
    }
    // The search takes the first "]", so a second "[" before it belongs to the same entry: "[1[2]"
    // gives one text, not two.
    const std::size_t q = text.find(']', p + 1);
    if (q == std::string_view::npos || scan.entries.size() == limit) {
      scan.failed = true;
      return scan;
    }
    scan.entries.emplace_back(text.substr(p, q - p + 1));
    p = q + 1;
  }
  return scan;
}

CellReferenceParts ReadCellReference(std::string_view bracketText) {
  const std::size_t comma = bracketText.find(',');
  if (comma == std::string_view::npos) return {};
  // With the comma at position 0 the length comma - 1 would wrap round and the column text would
  // be read as the row.
  const std::string_view rowText =
      comma >= 1 ? bracketText.substr(1, comma - 1) : std::string_view();
  CellReferenceParts parts;
  // For "[12,3]" the comma is at 3, so the row part is "12" and the column part "3]", which Val
  // reads as 3 because it stops at the bracket.
  parts.row = vb::CLng(vb::Val(rowText));
  parts.col = vb::CInt(vb::Val(bracketText.substr(comma + 1)));
  return parts;
}

std::optional<double> ReferencedCellValue(const grid::Grid& worksheet, CellReferenceParts parts) {
  if (parts.row == 0) return std::nullopt;
  // FindRowById gives 0 when no row matches, so 0 can't be used as a data row here.
  const int row = FindRowById(worksheet, parts.row);
  if (row == 0) return std::nullopt;
  return vb::Val(worksheet.TextMatrix(row, parts.col));
}

std::string ReplaceBracketEntries(std::string text, const std::vector<std::string>& entries,
                                  const std::vector<std::string>& values) {
  // The lists may differ in length: up to 200 entries can arrive with at most 30 values.
  const std::size_t count = std::min(entries.size(), values.size());
  for (std::size_t i = 0; i < count; ++i) {
    // Searching from the start each time handles duplicates: "[1,2]+[1,2]" with 5 twice becomes
    // "5+[1,2]", then "5+5".
    const std::size_t at = text.find(entries[i]);
    if (at == std::string::npos) continue;
    text.replace(at, entries[i].size(), text::Trim(values[i]));
  }
  return text;
}

std::optional<std::vector<std::string>> CollectBracketList(FormulaContext& ctx) {
  vb::Array<std::string>& fields = ctx.records.FieldArray;
  for (long i = 1; i <= kClearedFieldSlots; ++i) fields[i].clear();
  BracketScan scan = ScanBracketTexts(ctx.records.LineBuffer, kResolverListLimit);
  for (std::size_t i = 0; i < scan.entries.size(); ++i) {
    fields[static_cast<long>(i) + 1] = scan.entries[i];
  }
  if (scan.failed) return std::nullopt;
  // The move is written out because a member of a local is not moved implicitly on return.
  return std::move(scan.entries);
}

bool ValueAndReplace(FormulaContext& ctx, const std::vector<std::string>& entries,
                     const BracketEntryValuer& valueOf) {
  try {
    const std::size_t count = std::min(entries.size(), kValuedEntries);
    std::vector<std::string> values;
    values.reserve(count);
    // All values are computed before LineBuffer is assigned, which is what keeps the old text when
    // one of them throws.
    for (std::size_t i = 0; i < count; ++i) values.push_back(valueOf(entries[i]));
    ctx.records.LineBuffer = ReplaceBracketEntries(ctx.records.LineBuffer, entries, values);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::string FormulaFailureMessage(const grid::Grid& worksheet, int32_t row) {
  std::string name;
  // An unknown row or a grid too narrow for the name column leaves the name empty, and the message
  // is still built.
  if (row >= 0 && row < worksheet.Rows() && worksheet.Cols() > WorksheetColumn::Name) {
    name = text::Trim(worksheet.TextMatrix(row, WorksheetColumn::Name));
  }
  return "在分解  [" + name + "]  编码时出错，请检查公式后再试试。";
}

void ShowFormulaFailure(FormulaContext& ctx) {
  if (ctx.messages) {
    ctx.messages(FormulaFailureMessage(ctx.worksheet, ctx.state.FormulaContextRow),
                 kInformationTitle);
  }
}

void ResolveGridReferences(FormulaContext& ctx) {
  const auto entries = CollectBracketList(ctx);
  if (!entries) return;
  // Reset before the walk because the valuer below just sets it: one missing reference leaves it
  // at 1 even if later ones are found.
  ctx.state.FormulaReferenceMissing = 0;
  ValueAndReplace(ctx, *entries, [&ctx](const std::string& entry) {
    const std::optional<double> value =
        ReferencedCellValue(ctx.worksheet, ReadCellReference(entry));
    if (!value) {
      ctx.state.FormulaReferenceMissing = 1;
      return std::string();
    }
    return FormulaNumber(*value);
  });
}

namespace {

// Calls visit(row, parts) for each of the first 30 references of MarkedFormulaText that finds
// its row, until a failure.
template <typename Visit>
void ForEachMarkedCell(FormulaContext& ctx, Visit&& visit) {
  const BracketScan scan = ScanBracketTexts(ctx.state.MarkedFormulaText, kMarkListLimit);
  if (scan.failed) return;
  try {
    const std::size_t count = std::min(scan.entries.size(), kValuedEntries);
    for (std::size_t i = 0; i < count; ++i) {
      const CellReferenceParts parts = ReadCellReference(scan.entries[i]);
      if (parts.row == 0) continue;
      const int row = FindRowById(ctx.worksheet, parts.row);
      if (row == 0) continue;
      visit(row, parts);
    }
  } catch (const std::exception&) {
    // the cells handled so far keep their new colour
  }
}

}  // namespace

void MarkFormulaCells(FormulaContext& ctx) {
  ForEachMarkedCell(ctx, [&ctx](int row, CellReferenceParts parts) {
    // Read before painting; a cell already in the mark colour is remembered as 0, so unmarking
    // can't restore the mark itself. The key is the RowId, not the grid row, so it still fits
    // after rows shift.
    const int32_t colour = ctx.worksheet.Cell(grid::CellBackColor, row, parts.col);
    // A cell named twice keeps the colour it had before its first mark.
    ctx.state.MarkedCellBackColors.try_emplace({parts.row, parts.col},
                                               colour == kFormulaMarkColor ? 0 : colour);
    ctx.worksheet.SetCell(grid::CellBackColor, row, parts.col, kFormulaMarkColor);
  });
}

void UnmarkFormulaCells(FormulaContext& ctx) {
  ForEachMarkedCell(ctx, [&ctx](int row, CellReferenceParts parts) {
    const int32_t colour = ctx.worksheet.Cell(grid::CellBackColor, row, parts.col);
    auto& remembered = ctx.state.MarkedCellBackColors;
    const auto it = remembered.find({parts.row, parts.col});
    // For a cell named twice, the first visit restores the colour and forgets it; the second no
    // longer sees the mark colour and changes nothing.
    if (colour == kFormulaMarkColor) {
      ctx.worksheet.SetCell(grid::CellBackColor, row, parts.col,
                            it != remembered.end() ? it->second : 0);
    }
    // Forgotten even when the colour was left alone, since marking doesn't overwrite an existing
    // entry and would otherwise keep an outdated colour.
    if (it != remembered.end()) remembered.erase(it);
  });
}

void MoveFormulaMarks(FormulaContext& ctx, std::string_view boxText) {
  ProjectState& state = ctx.state;
  const std::string before = text::Trim(state.CurrentFormulaText);
  // Old marks go first: in the reverse order, a cell named by both texts would end up unmarked.
  if (!before.empty()) {
    state.MarkedFormulaText = before;
    UnmarkFormulaCells(ctx);
  }
  const std::string now = text::Trim(boxText);
  if (!now.empty()) {
    state.MarkedFormulaText = now;
    MarkFormulaCells(ctx);
  }
  state.CurrentFormulaText = now;
}

}  // namespace hyd
