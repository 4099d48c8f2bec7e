#include "hydcalc/PricingSheet.h"

#include <algorithm>
#include <exception>
#include <string>

#include "hydcalc/CalcText.h"
#include "platform/text/Str.h"
#include "shared/NumberEntry.h"
#include "platform/vb/Error.h"
#include "platform/vb/Math.h"
#include "quota/LineTable.h"
#include "quota/QuotaDataFile.h"

namespace hydcalc {

namespace {

constexpr char kNamesFile[] = "sjwjb\\dhsjz\\debhmc.dpp";
constexpr char kDataFile[] = "sjwjb\\dhsjz\\desjwj.dpp";
constexpr int kLabourPriceCodes = 3;      // labour comes priced at 26 a workday
constexpr int kAmountCodesBelow = 6000;   // rows with a code under this show an amount
constexpr int kDirectCostLastCode = 2499; // labour, materials and machines

constexpr int32_t Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

struct LadderLabel {
  int row;
  const char* number;
  const char* name;
  const char* rate;  // column 3, nullptr for none
};

constexpr LadderLabel kLadder[] = {
    {36, "(一)", "直接工程费小计", nullptr}, {37, "(二)", "措 施 费", "5"},
    {38, "一", "直 接 费", nullptr},          {39, "二", "间 接 费", "11.5"},
    {40, "三", "利    润", "5.0"},            {41, "四", "材料补差", "1"},
    {42, "五", "税   金", "3.41"},            {43, "", "定额阶段系数", "1.00"},
    {44, "", "单    价", nullptr},
};

constexpr const char* kHeadLabels[] = {"项  目  名  称", "定  额  编  号", "施  工  备  注",
                                       "定  额  单  位"};
constexpr const char* kHeadings[] = {"代号", "名称及规格", "单位", "单价", "工料定额", "合价"};
constexpr double kColWidths[] = {900, 2000, 900, 900, 1000, 1200};

double Number(const grid::Grid& sheet, int row, int col) { return CellNumber(sheet.TextMatrix(row, col)); }

void ClearRow(grid::Grid& sheet, int row) {
  for (int c = 0; c < kSheetCols; ++c) sheet.SetTextMatrix(row, c, "");
}

bool PricedAtOne(const std::string& unit) {
  const std::string u = text::Trim(unit);
  return u == "元" || u == "%" || u == "％";
}

}  // namespace

PricingSheet::PricingSheet(ui::Host& host, const hyd::DataFolder& folder, const CalcResourceTable& resources)
    : host_(host), folder_(folder), resources_(resources) {}

void PricingSheet::SetUp(grid::Grid& sheet) {
  sheet.BeginUpdate();
  sheet.SetRows(kSheetRows);
  sheet.SetCols(kSheetCols);
  sheet.SetFixedRows(0);
  sheet.SetFixedCols(0);
  sheet.SetMergeCells(grid::kMergeFree);
  for (int r = 0; r < kHeadingRow; ++r) sheet.SetMergeRow(r, true);
  sheet.SetFrozenRows(kHeadingRow + 1);
  sheet.SetCell(grid::CellBackColor, 0, 0, kHeadingRow, kSheetCols - 1, Rgb(238, 250, 246));
  for (int r = 0; r < kHeadingRow; ++r) {
    for (int c = 0; c < 3; ++c) sheet.SetTextMatrix(r, c, kHeadLabels[r]);
    for (int c = 3; c < kSheetCols; ++c) sheet.SetTextMatrix(r, c, " ");
  }
  for (int c = 0; c < kSheetCols; ++c) sheet.SetTextMatrix(kHeadingRow, c, kHeadings[c]);
  for (const LadderLabel& l : kLadder) {
    sheet.SetTextMatrix(l.row, 0, l.number);
    sheet.SetTextMatrix(l.row, 1, l.name);
    sheet.SetTextMatrix(l.row, 2, "元");
    if (l.rate) sheet.SetTextMatrix(l.row, 3, l.rate);
  }
  const int alignments[] = {grid::kAlignCenterCenter, grid::kAlignLeftCenter, grid::kAlignCenterCenter,
                            grid::kAlignRightCenter,  grid::kAlignRightCenter, grid::kAlignRightCenter};
  for (int c = 0; c < kSheetCols; ++c) {
    sheet.SetColAlignment(c, alignments[c]);
    sheet.SetColWidth(c, kColWidths[c]);
  }
  sheet.SetCell(grid::CellAlignment, 0, 0, kHeadingRow, kSheetCols - 1, grid::kAlignCenterCenter);
  sheet.SetFontName("宋体");
  sheet.SetFontSize(9);
  sheet.SetEditable(grid::kEditKeyboardMouse);
  // Start at the first column and on the quota number, so typing begins a lookup.
  sheet.SetLeftCol(0);
  sheet.Select(1, 3);
  sheet.EndUpdate();
}

std::string PricingSheet::EntryProblem(int row, int col, const std::string& typed) {
  if (row == 3 && col >= 3) return hyd::TooLargeProblem(typed, "定额单位");
  if (row >= kFirstResourceRow && row <= kSpareRow && (col == 3 || col == 4))
    return hyd::NumberEntryProblem(typed, "第" + std::to_string(row - kHeadingRow) + "项工料机的" + kHeadings[col],
                                   hyd::EntrySign::kNotNegative);
  const bool difference = row == kDifferenceRow && (col == 3 || col == 4);
  if (!difference && col != 3) return {};
  for (const LadderLabel& l : kLadder) {
    if (l.row != row || !l.rate) continue;
    const std::string name = text::Replace(l.name, " ", "");
    const std::string field = difference ? name + "的" + kHeadings[col] : row == kStageRow ? name : name + "的费率";
    // The material difference may lower the price, and a stage factor of 0 or below prices with 1;
    // the rates take no negative figure.
    const bool signedField = difference || row == kStageRow;
    return hyd::NumberEntryProblem(typed, field, signedField ? hyd::EntrySign::kAny : hyd::EntrySign::kNotNegative);
  }
  return {};
}

bool PricingSheet::IsLabelCell(int row, int col) {
  if (row == kHeadingRow) return true;
  return (row < kHeadingRow || row >= kFirstLadderRow) && col < 3;
}

void PricingSheet::AfterEdit(grid::Grid& sheet, int row, int col) {
  try {
    Process(sheet, row, col);
  } catch (const std::exception&) {
    Inform(kCodeFailureText);
  }
}

void PricingSheet::Process(grid::Grid& sheet, int row, int col) {
  // The value area of a head row is one value shown across three cells.
  if (row < kHeadingRow && col >= 3) {
    const std::string value = sheet.TextMatrix(row, col);
    for (int c = 3; c < kSheetCols; ++c) sheet.SetTextMatrix(row, c, value);
  }
  if (row == 1 && col >= 3) LookUpQuota(sheet);
  if (col == 0 && row >= kFirstResourceRow && row <= kSpareRow) EnterResourceCode(sheet, row);
  if (col >= 3) RowAmount(sheet, row);
  FeeLadder(sheet);
}

void PricingSheet::LookUpQuota(grid::Grid& sheet) {
  for (int r = kFirstResourceRow; r <= kLastResourceRow; ++r) ClearRow(sheet, r);
  const double quota = Number(sheet, 1, 4);
  // Number 0 would match the first title line of either file.
  if (quota == 0) return;

  const auto data = folder_.Read(kDataFile);
  if (!data) throw vb::Error(53);
  if (const auto at = data->FirstNumbered(quota)) {
    const hyd::QuotaDataRecord record = hyd::ParseQuotaDataLine((*data)[*at]);
    const int room = kLastResourceRow - kFirstResourceRow + 1;
    const int shown = std::min(static_cast<int>(record.pairs.size()), room);
    for (int i = 0; i < shown; ++i) {
      const hyd::ResourcePair& pair = record.pairs[i];
      if (pair.code < 0 || pair.code > kLastResourceCode) throw vb::Error(9);
      const int code = static_cast<int>(pair.code);
      const int r = kFirstResourceRow + i;
      sheet.SetTextMatrix(r, 0, NumberText(code));
      sheet.SetTextMatrix(r, 1, resources_.CalcResourceName(code));
      sheet.SetTextMatrix(r, 2, resources_.CalcResourceUnit(code));
      sheet.SetTextMatrix(r, 4, NumberText(pair.consumption));
      if (PricedAtOne(resources_.CalcResourceUnit(code))) sheet.SetTextMatrix(r, 3, "1");
      else if (code <= kLabourPriceCodes) sheet.SetTextMatrix(r, 3, "26");
      // A row that comes priced counts into the direct works cost at once: its amount shows
      // with it, so that the amounts add up to that cost (in the sheet and in its workbook).
      RowAmount(sheet, r);
    }
    if (static_cast<int>(record.pairs.size()) > room) Inform(kTooManyResourcesText);
  }

  const auto names = folder_.Read(kNamesFile);
  if (!names) throw vb::Error(53);
  if (const auto at = names->FirstNumbered(quota)) {
    const std::vector<std::string> fields = SplitShortLine((*names)[*at]);
    const std::string name = text::Trim(fields[2]);
    const std::string unit = text::Trim(fields[3]) + text::Trim(fields[4]);
    for (int c = 3; c < kSheetCols; ++c) {
      sheet.SetTextMatrix(0, c, name);
      sheet.SetTextMatrix(3, c, unit);
    }
  }
}

void PricingSheet::EnterResourceCode(grid::Grid& sheet, int row) {
  const int code = vb::CInt(Number(sheet, row, 0));
  if (code < 0 || code > kLastResourceCode) throw vb::Error(9);
  if (code >= 1 && !resources_.CalcResourceName(code).empty()) {
    sheet.SetTextMatrix(row, 1, resources_.CalcResourceName(code));
    sheet.SetTextMatrix(row, 2, resources_.CalcResourceUnit(code));
    return;
  }
  if (code != 0) Inform(kUnknownCodeText);
  ClearRow(sheet, row);
}

void PricingSheet::RowAmount(grid::Grid& sheet, int row) {
  const double code = Number(sheet, row, 0);
  if (!(code > 0 && code < kAmountCodesBelow)) return;
  const double amount = Cents(Number(sheet, row, 3) * Number(sheet, row, 4));
  sheet.SetTextMatrix(row, 5, amount != 0 ? NumberText(amount) : "");
}

void PricingSheet::FeeLadder(grid::Grid& sheet) {
  double a = 0;
  for (int r = kFirstResourceRow; r <= kSpareRow; ++r) {
    const double code = Number(sheet, r, 0);
    if (code >= 1 && code <= kDirectCostLastCode) a += Number(sheet, r, 3) * Number(sheet, r, 4);
  }
  const double m = a * Number(sheet, kRateRow, 3) / 100;
  const double b = a + m;
  const double i = b * Number(sheet, kIndirectRow, 3) / 100;
  const double p = (b + i) * Number(sheet, kProfitRow, 3) / 100;
  const double d = Number(sheet, kDifferenceRow, 3) * Number(sheet, kDifferenceRow, 4);
  const double t = (b + i + p + d) * Number(sheet, kTaxRow, 3) / 100;
  double k = Number(sheet, kStageRow, 3);
  if (k <= 0) k = 1;
  const double total = b + i + p + d + t;
  const double s = (k - 1) * total;
  const double q = Number(sheet, 3, 3);
  const double u = q != 0 ? k * total / q : k * total;

  for (int r = kSpareRow; r <= kUnitPriceRow; ++r) sheet.SetTextMatrix(r, 5, "");
  const double values[] = {a, m, b, i, p, d, t, s, u};
  for (int n = 0; n < 9; ++n) {
    if (values[n] != 0) sheet.SetTextMatrix(kFirstLadderRow + n, 5, NumberText(Cents(values[n])));
  }
}

void PricingSheet::Inform(const std::string& text) {
  host_.MsgBox(text, ui::kOkOnly, ui::kInformation, kInfoTitle);
}

}  // namespace hydcalc
