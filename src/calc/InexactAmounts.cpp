#include "calc/InexactAmounts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "platform/text/Str.h"
#include "platform/vb/Error.h"
#include "platform/vb/Numbers.h"
#include "shared/WorksheetColumns.h"

namespace hyd::calc {
namespace {

namespace col = worksheet_columns;

constexpr std::size_t kRowsInMessage = 10;
constexpr const char* kCrLf = "\r\n";

// At most 13 characters of digits, points, signs and blanks: no more than 13 digits and no
// exponent, so below 10^13 whatever Val makes of them. Nearly every amount is such a text, and
// F5 looks at three a row.
constexpr std::array<bool, 256> PlainCharacters() {
  std::array<bool, 256> plain{};
  for (const char ch : std::string_view("0123456789.-+ ")) plain[static_cast<unsigned char>(ch)] = true;
  return plain;
}

bool PlainlyBelowTheFirstInexactAmount(std::string_view cell) {
  static_assert(kFirstInexactAmount == 1e13);
  static constexpr std::array<bool, 256> kPlain = PlainCharacters();
  if (cell.size() > 13) return false;
  // A character at a time looked up in one table: four comparisons each cost more.
  bool plain = true;
  for (const char ch : cell) plain &= kPlain[static_cast<unsigned char>(ch)];
  return plain;
}

bool Inexact(std::string_view cell) {
  if (cell.empty() || PlainlyBelowTheFirstInexactAmount(cell)) return false;
  try {
    return !(std::fabs(vb::Val(cell)) < kFirstInexactAmount);  // a figure beyond a double too
  } catch (const vb::Error&) {
    return true;
  }
}

// A unit price the run wrote from its figure, as FormatUnitPriceOf(figure) or empty for 0, whose
// text reads well below the first inexact amount: a figure below 10^12 rounds to no more.
bool PriceKnownExact(const RowNumbers& n) {
  if (!n.unitPriceKnown) return false;
  const double p = std::fabs(n.unitPrice);
  return p == 0 || (p >= 1e-4 && p < 1e12);
}

}  // namespace

std::vector<InexactRow> RowsWithInexactAmounts(const grid::Grid& sheet, const std::vector<RowNumbers>* numbers) {
  std::vector<InexactRow> rows;
  // The three cells of a row from its texts at once where the grid has their columns (a row
  // holds fewer texts than the grid's columns where its last ones were never written).
  const bool wide = sheet.Cols() > std::max({col::BuildInstallCost, col::UnitPrice, col::EstimateAmount});
  if (!wide || (numbers && numbers->size() != static_cast<std::size_t>(sheet.Rows()))) numbers = nullptr;
  for (int r = 1; r < sheet.Rows(); ++r) {
    if (numbers) {
      // The amount's number is its text's value (a row with a number beyond a double is read from
      // its cells); the unit price and the estimate amount where the run knows their texts.
      const RowNumbers& n = (*numbers)[static_cast<std::size_t>(r)];
      if (!n.unreadable && std::fabs(n.amount) < kFirstInexactAmount && PriceKnownExact(n) && n.estimateAmountEmpty) continue;
    }
    if (wide) {
      const grid::RowTextsView texts = sheet.RowTexts(r);
      const auto cell = [&texts](int c) -> std::string_view {
        return static_cast<std::size_t>(c) < texts.size() ? std::string_view(texts[static_cast<std::size_t>(c)]) : std::string_view();
      };
      if (!Inexact(cell(col::BuildInstallCost)) && !Inexact(cell(col::UnitPrice)) && !Inexact(cell(col::EstimateAmount)))
        continue;
    } else if (!Inexact(sheet.TextMatrix(r, col::BuildInstallCost)) && !Inexact(sheet.TextMatrix(r, col::UnitPrice)) &&
               !Inexact(sheet.TextMatrix(r, col::EstimateAmount))) {
      continue;
    }
    rows.push_back({r, text::Trim(sheet.TextMatrix(r, col::Name)), text::Trim(sheet.TextMatrix(r, col::QuotaNumber))});
  }
  return rows;
}

std::string InexactRowText(const InexactRow& row) {
  std::string text = row.name + "  第" + std::to_string(row.row) + "行";
  if (!row.quotaNumber.empty()) text += "  定额" + row.quotaNumber;
  return text;
}

std::string InexactRowsSection(const std::vector<InexactRow>& rows, std::string_view number) {
  if (rows.empty()) return {};
  std::string text = " " + std::string(number) + "）、金额超出精度的行（一万亿元以上的金额只有15位有效数字，分位已不准确）：";
  for (std::size_t i = 0; i < rows.size(); ++i) text += std::string(kCrLf) + "  " + std::to_string(i + 1) + "、" + InexactRowText(rows[i]);
  return text;
}

std::string InexactRowsMessage(const std::vector<InexactRow>& rows) {
  if (rows.empty()) return {};
  std::string text = "计算完成，但有" + std::to_string(rows.size()) +
                     "行的金额超出计算精度（一万亿元以上只有15位有效数字，分位已不准确）：" + kCrLf;
  for (std::size_t i = 0; i < rows.size() && i < kRowsInMessage; ++i) text += std::string(kCrLf) + "  " + InexactRowText(rows[i]);
  if (rows.size() > kRowsInMessage) text += std::string(kCrLf) + "  ……共" + std::to_string(rows.size()) + "行";
  text += std::string(kCrLf) + kCrLf + "请检查这些行的工程量和单价。各行详见“计算信息”。";
  return text;
}

}  // namespace hyd::calc
