#pragma once
// The row costing: one quota row of the worksheet priced from its composition, the project's
// resource prices, its price overrides, fee switches and fee class, through the built-in or the
// custom fee chain, into the costs of the row's whole quantity.
//
// Two ways in:
// - CostWorksheetRow (this header): the costing itself, returning its results by value. It reads
//   the row's cells (3 Name and 4 QuotaNumber for messages, 6 Quantity, 7 FeeClass, 10 RowKind,
//   12-14 the three rates, 18 QuotaQuantity, 23 QuotaComposition, 24 PriceOverrides,
//   26 FeeSwitches), the FeeRateSet, the ProjectProperties' stage and labour factors and the
//   ResourceTables' prices; it writes no cell and rounds nothing. Price overrides are looked up in
//   a private overlay, so ResourceBudgetPrice is never changed, not even for a moment.
// - Gcjafjs (calc/Calculation.h): the main window's operation on CostRow, which stores the results
//   in the program's RowCostResult and RowRateVector. Callers outside the calculation (report
//   builders, cost analysis, the current-row refresh) use that one, then read the two records
//   before they cost another row.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/RowNumbers.h"
#include "platform/grid/Grid.h"
#include "project/ProjectRecords.h"
#include "quota/ResourceTables.h"
#include "shared/CompiledFeeFormula.h"
#include "shared/records/RowCostResult.h"
#include "shared/records/RowRateVector.h"

namespace hyd {

class Evaluator;
class TextRecordBuffer;
struct ProjectState;
struct ProjectCostTotals;

namespace calc {

class ParsedComposition;
class ParsedCompositions;
class CompositionWalks;

// What the custom fee formulas need (CustomFormulaMode 8): the main window's evaluator and the
// records its token resolver works on. Unused under the built-in chain.
struct CustomFormulaServices {
  Evaluator& evaluator;
  std::string& evaluatorResultText;
  TextRecordBuffer& records;
  ProjectState& state;
  const ProjectCostTotals& costTotals;
  int feeAmountDecimals = 2;
};

// The custom formulas of one calculation, each compiled once (CompiledFeeFormula). A formula
// that did not compile is evaluated as text. Made for one calculation or one table, which write
// no fee formula: each compiled one is the present text's for as long as it is used.
struct CompiledFeeFormulas {
  explicit CompiledFeeFormulas(const FeeRateSet& fees);
  // By CustomFormulas index; nothing where the formula is blank or did not compile.
  std::array<std::optional<CompiledFeeFormula>, 16> formulas;
  // The values their evaluations read back, kept for this calculation alone.
  mutable FeeReadBacks readBacks;
  // By CustomFormulas index, the fee token of the member the formula's result becomes, or -1.
  std::array<int, 16> resultTokens;

  // Set by a caller that writes the evaluator's result text itself once it is done (PayResultText):
  // then the text of the last compiled result is kept owed across rows rather than written after
  // every row, each writing the one before over. A formula evaluated as text writes what is owed
  // first, as the rows before it would have.
  bool defersResultText = false;
  mutable std::optional<double> resultOwed;
  // Writes the owed result text, if any.
  void PayResultText(std::string& resultText) const;
};

// Every custom formula of `fees` that is not blank compiled from its present text: the costing
// then reads the cells of its own row only.
bool EveryFormulaCompiled(const FeeRateSet& fees, const CompiledFeeFormulas* compiled);

struct RowCostingInputs {
  grid::Grid& sheet;
  const ResourceTables& resources;
  const FeeRateSet& fees;
  const ProjectProperties& properties;
  // The section multipliers of the row's item; a 0 among them becomes 1.0 for good.
  PriceAdjustment& factors;
  // Required only when fees.CustomFormulaMode is 8.
  const CustomFormulaServices* formulas = nullptr;
  // Shows the costing's messages (information icon, title "问题提示", OK). May be empty.
  std::function<void(std::string_view prompt)> message;
  // Shows the token resolvers' failure messages (title "信息提示"). May be empty.
  std::function<void(std::string_view prompt, std::string_view title)> formulaMessage;
  // The compiled custom formulas of the run, when it has them.
  const CompiledFeeFormulas* compiledFormulas = nullptr;
  // The compositions of the run as read, when it keeps them: each text is read once.
  ParsedCompositions* compositions = nullptr;
  // The composition walks of one pricing pass, when it keeps them (with `compositions` only).
  CompositionWalks* walks = nullptr;
  // The numbers of the worksheet's rows as the pass keeps them current (RunContext::cache), when
  // nothing but the pass writes the cells: a row's quantity and kind are taken from there.
  const std::vector<RowNumbers>* numbers = nullptr;
  // Called before a custom formula is evaluated as text, which may read any cell: a caller that
  // leaves cells unwritten for a while writes them. May be empty.
  std::function<void()> beforeCellsRead;
};

// The resources a row's costing counted at 0, whose cost the row therefore lacks.
struct UnpricedResources {
  // Mix placeholders 269 to 277 still in the composition with a consumption (never replaced by a
  // mix), in the order met, each once.
  std::vector<int> placeholders;
  // Other resources used with a consumption at a budget price of 0, in the order met, each once.
  std::vector<int> zeroPriced;
  // The composition names no resource with a consumption: the row costs nothing at all.
  bool noResources = false;
  // The row has no fee class: it is priced without measures, site and indirect fees.
  bool noFeeClass = false;
  bool Any() const { return noResources || noFeeClass || !placeholders.empty() || !zeroPriced.empty(); }
  bool operator==(const UnpricedResources&) const = default;
};

struct RowCostOutcome {
  RowCostResult cost;
  RowRateVector rates;
  // 269 or 274 when the composition holds that placeholder with a non-zero consumption (274 wins
  // when both stand, as the later code seen); 0 otherwise.
  int unreplacedMixCode = 0;
  // For a row of quantity 0: RowInstallTotal of the 0.000000001 units costed.
  std::optional<double> zeroQuantityInstallTotal;
  // False when the costing ended on its failure path (its message was shown); cost then holds
  // what had been computed before the failure.
  bool priced = true;
  // What the row was priced without.
  UnpricedResources unpriced;
  // Custom formulas that did not evaluate (error word or arithmetic failure): 1 = 措施费, …, as
  // CustomFormulas indexes them. Their fee counts as 0.
  std::vector<int> failedFormulas;
};

// What the walks over a composition's pairs gave, kept for one pricing pass: a project repeats its
// quotas, and rows of one composition, the same kind (library or adjusted), the same section
// factors and no price overrides of their own add up the same sums from the same prices. Valid
// while the resource tables and the project properties stay as they are, which they do within a
// pass (a pass makes one and drops it at its end).
class CompositionWalks {
 public:
  struct Key {
    const ParsedComposition* composition = nullptr;
    bool adjusted = false;
    double materialFactor = 1, machineFactor = 1;
  };
  // The walk's sums before quantity and factors (labour, materials, materials costed with the
  // machines, machines, price difference) and what it added to the outcome.
  struct Walked {
    double L = 0, M = 0, S = 0, J = 0, D = 0;
    bool anyResource = false;
    int32_t priceDifferenceLines = 0;
    int unreplacedMixCode = 0;
    std::vector<int> placeholders, zeroPriced;
  };
  // The walk kept for `key`, or nothing (inline where the costing asks it, row after row).
  inline const Walked* Find(const Key& key) const;
  void Keep(const Key& key, Walked walked);

 private:
  struct Entry {
    Key key;
    Walked walked;
  };
  // By the composition's place in its set, then looked through: a handful of entries a
  // composition at most (its kinds and the items' factors).
  std::vector<std::vector<Entry>> byComposition_;
};

// Costs worksheet row `row` (1 .. Rows-1). Never throws.
RowCostOutcome CostWorksheetRow(const RowCostingInputs& in, int32_t row);
// The same into an outcome that a caller costing many rows keeps (its every member is set anew).
void CostWorksheetRow(const RowCostingInputs& in, int32_t row, RowCostOutcome& out);

}  // namespace calc
}  // namespace hyd
