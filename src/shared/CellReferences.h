#pragma once
// Cell references in formulas, "[" + RowId + "," + column + "]", and the steps that every
// formula resolver shares: collect the bracketed texts of the formula, value the first 30 of them,
// put each value in place of the first remaining occurrence of its text. The resolvers read the
// formula from LineBuffer and write the resolved text back there, so the caller can hand
// LineBuffer to the Evaluator; FieldArray is left holding the bracket list.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/grid/Grid.h"
#include "shared/MessageSink.h"
#include "shared/TextRecordBuffer.h"
#include "shared/records/ProjectCostTotals.h"
#include "shared/records/ProjectState.h"
#include "shared/records/RowCostResult.h"
#include "shared/records/RowRateVector.h"

namespace hyd {

// What the formula routines read and write: the program's worksheet grid and shared records, and
// the two settings the token values need. Build it at the call, so the two numbers are current.
struct FormulaContext {
  grid::Grid& worksheet;
  TextRecordBuffer& records;
  ProjectState& state;
  const ProjectCostTotals& costTotals;
  const RowCostResult& rowCost;
  const RowRateVector& rowRates;
  double labourBudgetPrice = 0;  // ResourceBudgetPrice of labour, code 1
  int feeAmountDecimals = 2;     // 建安费位数, the rounding of cost-base token values
  MessageSink messages;          // the token resolvers' failure message (title 信息提示)
};

// RGB(224, 243, 248): the back colour of the cells the formula being edited names.
inline constexpr int32_t kFormulaMarkColor = 0xF8F3E0;

inline constexpr std::size_t kResolverListLimit = 200;  // bracket texts a resolver collects
inline constexpr std::size_t kMarkListLimit = 100;      // bracket texts marking collects
inline constexpr std::size_t kValuedEntries = 30;  // entries valued and replaced; later ones stay
inline constexpr long kClearedFieldSlots = 35;     // FieldArray slots emptied before the scan
inline constexpr long kFormulaTextLimit = 32767;   // characters; a longer formula fails

// The bracket texts of a formula in order: each "[" that is not the last character up to the
// first "]" after it, both included. The scan fails at a "[" without a "]" after it, at one
// bracket text more than `limit`, and on a text longer than kFormulaTextLimit characters (then
// nothing is collected); entries holds what was collected up to the failure.
struct BracketScan {
  std::vector<std::string> entries;
  bool failed = false;
};
BracketScan ScanBracketTexts(std::string_view text, std::size_t limit);

// The two parts of a reference, read leniently: the row part is the text from the second
// character to the first ASCII ",", the column part the text after it ("]" included), each read
// by vb::Val and rounded halves to even. Without a "," both are 0. The row part is a RowId, which
// a long project takes past 16 bits, so it may be any 32-bit whole number; the column part beyond
// 16 bits, or the row part beyond 32, raises vb::Error 6.
struct CellReferenceParts {
  int32_t row = 0;
  int16_t col = 0;
};
CellReferenceParts ReadCellReference(std::string_view bracketText);

// The value of the referenced cell (its text read by vb::Val) in the first row whose RowId equals
// the row part; nothing when no row has it. A row part of 0 (no identifier, or no number at all)
// names no row: it would otherwise land on the first row without an identifier. A column that
// the worksheet lacks raises vb::Error 381 once the row is found.
std::optional<double> ReferencedCellValue(const grid::Grid& worksheet, CellReferenceParts parts);

// Puts values[i] (trimmed; empty for none) in place of the first occurrence of entries[i] in the
// current text, for i in order; there is one pass, and a value never holds a bracket.
std::string ReplaceBracketEntries(std::string text, const std::vector<std::string>& entries,
                                  const std::vector<std::string>& values);

// The first half of a resolver: empties FieldArray slots 1..35, scans LineBuffer and writes the
// bracket list into FieldArray from slot 1 (also what was collected when the scan fails). Nothing
// when the scan failed.
std::optional<std::vector<std::string>> CollectBracketList(FormulaContext& ctx);

// The second half: values the first 30 entries in order with valueOf (empty text: no value) and
// writes the replaced text to LineBuffer. A failure raised by valueOf leaves LineBuffer as it
// was and gives false.
using BracketEntryValuer = std::function<std::string(const std::string& entry)>;
bool ValueAndReplace(FormulaContext& ctx, const std::vector<std::string>& entries,
                     const BracketEntryValuer& valueOf);

// "在分解  [" + the trimmed Name of FormulaContextRow + "]  编码时出错，请检查公式后再试试。"
// (the name empty when that row is not in the worksheet).
std::string FormulaFailureMessage(const grid::Grid& worksheet, int32_t row);
void ShowFormulaFailure(FormulaContext& ctx);

// Replaces every reference among the first 30 bracket texts of LineBuffer by the referenced
// cell's value as a formula number; a reference that names no row is replaced by nothing and sets
// FormulaReferenceMissing to 1 (else it ends 0). Failures end it silently with LineBuffer as it
// was.
void ResolveGridReferences(FormulaContext& ctx);

// Paint the cells that the references of MarkedFormulaText name with kFormulaMarkColor, and take
// the mark off again, giving each cell the back colour it had before (remembered in
// ProjectState::MarkedCellBackColors). Unmarking leaves a cell alone whose colour is no longer the
// mark colour. References to no row are skipped; a failure ends the walk silently, cells handled
// before it staying as they are.
void MarkFormulaCells(FormulaContext& ctx);
void UnmarkFormulaCells(FormulaContext& ctx);

// What every formula box does on each change of its text: the cells that CurrentFormulaText names
// lose the mark, the cells the new text (trimmed) names get it, and the trimmed text becomes
// CurrentFormulaText. So the mark follows whichever box changed last.
void MoveFormulaMarks(FormulaContext& ctx, std::string_view boxText);

}  // namespace hyd
