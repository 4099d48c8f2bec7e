#pragma once
// One quota pricing sheet: 45 rows × 6 columns of text. Rows 0..3 the head (label in columns 0..2,
// value in 3..5), row 4 the column headings, rows 5..34 the quota's resources, row 35 a spare
// resource row, rows 36..44 the fee ladder down to the unit price. Every edit runs AfterEdit: the
// quota lookup (row 1), a resource code entry (column 0), the row's amount and the fee ladder.
#include <string>

#include "hydcalc/CalcResourceTable.h"
#include "platform/grid/Grid.h"
#include "platform/ui/Host.h"
#include "quota/DataFolder.h"

namespace hydcalc {

inline constexpr int kSheetRows = 45;
inline constexpr int kSheetCols = 6;
inline constexpr int kHeadingRow = 4;
inline constexpr int kFirstResourceRow = 5;
inline constexpr int kLastResourceRow = 34;
inline constexpr int kSpareRow = 35;  // counts into the direct works cost
inline constexpr int kFirstLadderRow = 36;
inline constexpr int kRateRow = 37, kIndirectRow = 39, kProfitRow = 40, kDifferenceRow = 41,
                     kTaxRow = 42, kStageRow = 43, kUnitPriceRow = 44;

inline constexpr char kInfoTitle[] = "信息提示";
inline constexpr char kCodeFailureText[] = "在写入工料机代号时出错，请再试试。";
inline constexpr char kUnknownCodeText[] = "没有该工料机代号，请检查后再试试。";
inline constexpr char kTooManyResourcesText[] = "该定额的工料机超过30项，表中只列出前30项。";

class PricingSheet {
 public:
  // The folder and the table must outlive the sheet's processing.
  PricingSheet(ui::Host& host, const hyd::DataFolder& folder, const CalcResourceTable& resources);

  // Size, labels, default rates, colours, merges, alignments, widths and font of a fresh sheet.
  static void SetUp(grid::Grid& sheet);
  // Labels are not typed over: a code entry on a label row would wipe the row.
  static bool IsLabelCell(int row, int col);

  // The message that refuses `typed` in cell (row, col), naming the cell, or "" when the cell
  // takes it: a resource's price and consumption and the ladder's rates are plain numbers, none
  // negative but the material difference and the stage factor; the quota unit ("100m3") is read
  // by its leading number.
  static std::string EntryProblem(int row, int col, const std::string& typed);

  // The processing of an edit of cell (row, col). Failures end it at the failing step with
  // kCodeFailureText; what was written stays.
  void AfterEdit(grid::Grid& sheet, int row, int col);

 private:
  void Process(grid::Grid& sheet, int row, int col);
  void LookUpQuota(grid::Grid& sheet);
  void EnterResourceCode(grid::Grid& sheet, int row);
  static void RowAmount(grid::Grid& sheet, int row);
  static void FeeLadder(grid::Grid& sheet);
  void Inform(const std::string& text);

  ui::Host& host_;
  const hyd::DataFolder& folder_;
  const CalcResourceTable& resources_;
};

}  // namespace hydcalc
