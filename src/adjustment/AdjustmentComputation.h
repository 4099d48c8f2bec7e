#pragma once
// The computation behind the quota adjustment dialog, on the dialog's grids but without the
// dialog: fetching a quota's record, merging auxiliary quotas, typed quantities, mix replacement,
// the special rules and coefficients, and the rounding and pricing of the adjusted quota. Every
// function reports refusals and failures by its result; the dialog shows the messages.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/grid/Grid.h"
#include "quota/DataFolder.h"
#include "quota/ResourceTables.h"

namespace hyd::adjustment {

// Columns of the result grid (VSFlexGrid5).
namespace result_col {
inline constexpr int Code = 0, Name = 1, Unit = 2, Limit = 3, Quota = 4, Typed = 5, Result = 6, Aux1 = 7;
inline constexpr int Count = 10;
}  // namespace result_col
// Columns of the mix grid (VSFlexGrid2).
namespace mix_col {
inline constexpr int QuotaCode = 0, QuotaName = 1, QuotaAmount = 2, Code = 3, Name = 4, Amount = 5;
}  // namespace mix_col

// Resources that only the adjustment brings in (the main quota does not consume them).
inline constexpr int32_t kAddedResourceColor = 0xC0FFC0;

// A message for the dialog to show.
struct AdjustmentMessage {
  std::string text;
  bool exclamation = false;  // else the information icon
  std::string title;         // "" for the program's own title
};

// ---- The quota record ---------------------------------------------------------------------------

// What the lookup needs of the worksheet row.
struct RowQuotaRecordSource {
  std::string libraryTag;   // trimmed
  double rowKind = 0;
  double quotaNumber = 0;   // the row's own
  std::string composition;  // QuotaComposition, trimmed
  int row = 0;
};

struct AdjustmentQuotaRecord {
  bool found = false;
  std::vector<std::string> fields;  // fields[0] is field 1: the quota number, then code/amount pairs
  std::vector<AdjustmentMessage> messages;
  double FirstNumber() const;
};

// The record of quota `number` from the row's library, else the row's own stored record (which
// is the row's own quota whatever number was asked for).
AdjustmentQuotaRecord FetchQuotaRecordForAdjustment(const DataFolder& folder, const RowQuotaRecordSource& row,
                                                    double number);

// ---- Combination --------------------------------------------------------------------------------

// A row of the result grid for `code`, filled from the resource tables; its limit price is left
// empty when 0 unless `limitWhenZero`. Returns the new row.
int AddResourceRow(::grid::Grid& result, const ResourceTables& tables, long code, bool limitWhenZero);

// Writes the auxiliary quota's consumptions times `coefficient` into `column` (7 to 9), adding
// rows for resources the grid lacks. False when a code lies outside the resource tables (the
// cells written so far stay).
bool MergeAuxiliaryQuota(::grid::Grid& result, const std::vector<std::string>& fields, double coefficient, int column,
                         const ResourceTables& tables);

struct SpecialRules {
  double rubblePercent = 0;     // 埋石量
  bool smoothBlasting = false;  // 光面爆破
  double tunnelArea = 0;
  bool ventilation = false;     // 洞挖通风机
  double tunnelLength = 0;
  bool tidalBore = false;       // 涌潮
  bool nonTidalBore = false;    // 非涌潮
  bool anchor = false;          // 锚杆
  double anchorFactor = 0;
  bool gradeI = false;          // Ⅰ级
  bool gradeII = false;         // Ⅱ级
  double labour = 0, material = 0, machine = 0;  // 0 counts as 1
};

struct CombinationInputs {
  std::array<std::string, 3> auxiliaryNumbers;  // as typed
  std::array<std::string, 3> auxiliaryCoefficients;
  SpecialRules rules;
};

struct CombinationResult {
  bool done = false;
  // The mix grid gained a row for a placeholder of the combined list (or such a row's amount
  // changed): the mix lists must be built again.
  bool mixRowsChanged = false;
  std::vector<AdjustmentMessage> messages;
  int refusedAuxiliary = -1;  // 0..2: the box to show; -1 none
};

using QuotaRecordFetch = std::function<AdjustmentQuotaRecord(double number)>;

// Column 6 of the result grid from the main quota, the auxiliary quotas, the typed quantities, the
// mix replacement and the rules; also the captions of columns 7 to 9. `done` false on a refusal.
// A mix placeholder that an auxiliary quota brings gets its row in the mix grid before the mixes
// are replaced (AddCombinedPlaceholders).
CombinationResult CombineAdjustment(const CombinationInputs& inputs, ::grid::Grid& result, ::grid::Grid& mixes,
                                    const QuotaRecordFetch& fetch, const ResourceTables& tables);

// Gives every mix placeholder (269 to 277) of the result grid with a consumption a row of the mix
// grid, so that each can be replaced: a new row names the placeholder as its own replacement, at
// its consumption. A row already there for a placeholder only the auxiliary quotas bring follows
// their amount, its replacement's too unless the user changed it. True when a row was added or
// changed.
bool AddCombinedPlaceholders(::grid::Grid& mixes, const ::grid::Grid& result, const ResourceTables& tables);

// The same, as soon as the auxiliary quotas are entered: their placeholders are listed from the
// quota's own consumptions and theirs, without computing the adjustment and without a message.
// An auxiliary quota not found, or without a coefficient, brings nothing yet. True when a row of
// the mix grid was added or changed.
bool ListAuxiliaryPlaceholders(const CombinationInputs& inputs, const ::grid::Grid& result, ::grid::Grid& mixes,
                               const QuotaRecordFetch& fetch, const ResourceTables& tables);

// The special rules and the coefficients, in their fixed order, on column 6.
void ApplySpecialRules(const SpecialRules& rules, ::grid::Grid& result, const ::grid::Grid& mixes,
                       const ResourceTables& tables);

// Factors of the rules, by their switch values.
double SmoothBlastingFactor(long code, double area);  // 0 for a code the rule leaves alone
double VentilationFactor(double length);
double RubbleLabourAddition(double percent);          // < 0 when the labour row is left alone

// ---- Unit-price build-up ------------------------------------------------------------------------

struct UnitPriceInputs {
  std::array<std::string, 7> rates;  // Text14(0..6) as shown
  int feeClass = 0;
  double buildingLabourFactor = 1;
  double installLabourFactor = 1;
  double quotaQuantity = 0;          // 0 taken as 100
};

struct UnitPriceBuildUp {
  double labour = 0, material = 0, machine = 0;
  double A = 0, B = 0, C = 0, D = 0, E = 0, F = 0, G = 0, H = 0, I = 0, J = 0, K = 0, L = 1, M = 0;
  std::string feeInformation;  // Text22
};

// Rounds column 6 in place (negatives to 0; 5 decimals for codes 10-12 and tonnes, else 4) and
// prices the adjusted quota. False when a code lies outside the resource tables: the rows up to it
// are rounded and `estimate` holds the rows before it.
bool BuildUnitPrice(::grid::Grid& result, const ResourceTables& tables, const UnitPriceInputs& inputs,
                    UnitPriceBuildUp& out, ::grid::Grid* estimate, ::grid::Grid* summary);

// ---- Grids --------------------------------------------------------------------------------------

// The code of a grid line: the number its cell in column c begins with, 0 for none.
long CodeAt(const ::grid::Grid& g, int r, int c = 0);
// The first data line whose code is `code`; -1 when none is.
int FirstRowWithCode(const ::grid::Grid& g, long code);

// The sum of the numbers in the block; text cells add 0.
double SelectionSum(const ::grid::Grid& g, int row1, int col1, int row2, int col2);
// "求和=" and the sum in short form.
std::string SelectionSumCaption(double sum);

}  // namespace hyd::adjustment
