#include <cmath>

#include "adjustment/AdjustmentComputation.h"
#include "platform/grid/GridTypes.h"
#include "platform/text/Str.h"
#include "platform/vb/Format.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "quota/ResourceKinds.h"

namespace hyd::adjustment {

namespace rc = result_col;

namespace {

double Number(const ::grid::Grid& g, int r, int c) { return vb::Val(g.TextMatrix(r, c)); }
long Code(const ::grid::Grid& g, int r) { return vb::FixTo<long>(vb::Val(g.TextMatrix(r, rc::Code))); }

int FindCodeRow(const ::grid::Grid& g, long code) {
  for (int r = 1; r < g.Rows(); ++r)
    if (Code(g, r) == code) return r;
  return -1;
}

std::string Field(const std::vector<std::string>& fields, std::size_t index) {
  return index >= 1 && index <= fields.size() ? text::Trim(fields[index - 1]) : std::string();
}

// The placement quota's own mixing and transport items (505 to 509) that an auxiliary mixing or
// transport quota (40384 to 40500) stands for, by the ranges the concrete synthesiser offers for
// each: mixing quotas for 508 and 509, transport quotas for 505, 506 and 507.
std::vector<long> ItemsReplacedBy(double auxiliary) {
  const auto in = [auxiliary](std::initializer_list<std::pair<double, double>> ranges) {
    for (const auto& [a, b] : ranges)
      if (auxiliary >= a && auxiliary <= b) return true;
    return false;
  };
  if (in({{40384, 40401}})) return {508, 509};
  std::vector<long> items;
  if (in({{40402, 40451}, {40456, 40488}})) items.insert(items.end(), {505, 506});
  if (in({{40418, 40429}, {40452, 40455}, {40489, 40500}})) items.push_back(507);
  return items;
}

// An auxiliary mixing or transport quota brings the machines of that work, so the main quota's own
// item for it must go, as the synthesiser takes it out; where the main quota carries more than one
// item the auxiliary may stand for, the user is told which, rather than both charged in silence.
// A quantity the user typed for the item is left as typed.
void DropReplacedItems(::grid::Grid& result, double auxiliary, const ResourceTables& tables,
                       std::vector<AdjustmentMessage>& messages) {
  std::vector<int> carried;
  for (long code : ItemsReplacedBy(auxiliary)) {
    const int r = FindCodeRow(result, code);
    if (r >= 0 && Number(result, r, result_col::Quota) != 0 && text::Trim(result.TextMatrix(r, result_col::Typed)).empty())
      carried.push_back(r);
  }
  if (carried.empty()) return;
  const std::string number = vb::StrTrim(auxiliary);
  const auto named = [&](int r) { return text::Trim(result.TextMatrix(r, result_col::Code)) + " " + text::Trim(tables.ResourceName[Code(result, r)]); };
  if (carried.size() == 1) {
    result.SetTextMatrix(carried[0], result_col::Result, "");
    messages.push_back({"辅助定额" + number + "已计入拌制或运输的机械，本定额中的“" + named(carried[0]) +
                            "”已去掉，以免重复计算。",
                        false, "信息提示"});
    return;
  }
  std::string items;
  for (int r : carried) items += (items.empty() ? "“" : "、“") + named(r) + "”";
  messages.push_back({"辅助定额" + number + "已计入拌制或运输的机械，而本定额中仍有" + items +
                          "，请在“数量调整”中将重复计算的一项改为0。",
                      true, "问题提示"});
}

void SortByCode(::grid::Grid& g) {
  if (g.Rows() > 2) g.Sort(::grid::kSortGenericAscending, 1, g.Rows() - 1, 0, g.Cols() - 1);
}

}  // namespace

int AddResourceRow(::grid::Grid& result, const ResourceTables& tables, long code, bool limitWhenZero) {
  result.AddItem();
  const int r = result.Rows() - 1;
  result.SetTextMatrix(r, rc::Code, vb::StrTrim(static_cast<double>(code)));
  result.SetTextMatrix(r, rc::Name, tables.ResourceName[code]);
  result.SetTextMatrix(r, rc::Unit, tables.ResourceUnit[code]);
  const double limit = tables.ResourceLimitPrice[code];
  if (limit != 0 || limitWhenZero) result.SetTextMatrix(r, rc::Limit, vb::CStr(limit));
  return r;
}

bool MergeAuxiliaryQuota(::grid::Grid& result, const std::vector<std::string>& fields, double coefficient, int column,
                         const ResourceTables& tables) {
  for (std::size_t i = 2; i <= 200; i += 2) {
    const std::string codeText = Field(fields, i);
    // A record without its closing -1 ends at its first empty code.
    if (codeText.empty()) return true;
    const double codeNumber = vb::Val(codeText);
    if (codeNumber == -1) return true;
    const long code = vb::FixTo<long>(codeNumber);
    if (!ResourceTables::IsCode(code)) return false;
    const std::string amount = Field(fields, i + 1);
    const bool bracketed = !amount.empty() && amount.front() == '(';
    std::string cell;
    if (bracketed) {
      cell = "(" + vb::Format(vb::Val(amount.substr(1)) * coefficient, "##0.000") + ")";
    } else {
      cell = vb::CStr(vb::Int(vb::Val(amount) * coefficient * 10000 + 0.5) / 10000);
    }
    int r = FindCodeRow(result, code);
    if (r < 0) r = AddResourceRow(result, tables, code, false);
    result.SetTextMatrix(r, column, cell);
  }
  return true;
}

bool AddCombinedPlaceholders(::grid::Grid& mixes, const ::grid::Grid& result, const ResourceTables& tables) {
  bool changed = false;
  for (int r = 1; r < result.Rows(); ++r) {
    const long code = Code(result, r);
    if (!quota::IsMixPlaceholder(code)) continue;
    const bool ofMainQuota = Number(result, r, rc::Quota) != 0;
    const double amount = ofMainQuota ? Number(result, r, rc::Quota) : Number(result, r, rc::Result);
    if (amount == 0) continue;
    const std::string amountText = vb::CStr(amount);
    int free = mixes.Rows();
    bool listed = false;
    for (int j = 1; j < mixes.Rows(); ++j) {
      const long own = vb::FixTo<long>(vb::Val(mixes.TextMatrix(j, mix_col::QuotaCode)));
      if (own == 0) {
        free = j;
        break;
      }
      if (own != code) continue;
      listed = true;
      if (!ofMainQuota && mixes.TextMatrix(j, mix_col::QuotaAmount) != amountText) {
        if (mixes.TextMatrix(j, mix_col::Amount) == mixes.TextMatrix(j, mix_col::QuotaAmount))
          mixes.SetTextMatrix(j, mix_col::Amount, amountText);
        mixes.SetTextMatrix(j, mix_col::QuotaAmount, amountText);
        changed = true;
      }
      break;
    }
    if (listed) continue;
    if (free >= mixes.Rows()) {
      mixes.AddItem();
      free = mixes.Rows() - 1;
    }
    const std::string codeText = vb::StrTrim(static_cast<double>(code));
    mixes.SetRowTexts(free, {codeText, tables.ResourceName[code], amountText, codeText, tables.ResourceName[code],
                             amountText});
    changed = true;
  }
  return changed;
}

bool ListAuxiliaryPlaceholders(const CombinationInputs& inputs, const ::grid::Grid& result, ::grid::Grid& mixes,
                               const QuotaRecordFetch& fetch, const ResourceTables& tables) {
  // A scratch copy of the quota's own consumptions takes the auxiliary quotas, so the dialog's
  // grids keep what the last computation left in them.
  ::grid::Grid scratch;
  scratch.SetCols(rc::Count);
  scratch.SetRows(1);
  for (int r = 1; r < result.Rows(); ++r) {
    if (Code(result, r) == 0) continue;
    scratch.AddItem();
    const int s = scratch.Rows() - 1;
    for (int c : {rc::Code, rc::Name, rc::Unit, rc::Quota}) scratch.SetTextMatrix(s, c, result.TextMatrix(r, c));
  }
  bool any = false;
  for (int n = 0; n < 3; ++n) {
    const double number = vb::Val(inputs.auxiliaryNumbers[n]);
    const double coefficient = vb::Val(inputs.auxiliaryCoefficients[n]);
    if (number <= 10000 || coefficient == 0) continue;
    const AdjustmentQuotaRecord record = fetch(number);
    if (!record.found || record.FirstNumber() != number) continue;
    if (!MergeAuxiliaryQuota(scratch, record.fields, coefficient, rc::Aux1 + n, tables)) return false;
    any = true;
  }
  if (!any) return false;
  for (int r = 1; r < scratch.Rows(); ++r) {
    double sum = Number(scratch, r, rc::Quota);
    for (int c = rc::Aux1; c < rc::Aux1 + 3; ++c) sum += Number(scratch, r, c);
    scratch.SetTextMatrix(r, rc::Result, vb::CStr(sum));
  }
  SortByCode(scratch);
  return AddCombinedPlaceholders(mixes, scratch, tables);
}

CombinationResult CombineAdjustment(const CombinationInputs& inputs, ::grid::Grid& result, ::grid::Grid& mixes,
                                    const QuotaRecordFetch& fetch, const ResourceTables& tables) {
  CombinationResult outcome;
  std::array<double, 3> numbers{};
  for (int n = 0; n < 3; ++n) {
    numbers[n] = vb::Val(inputs.auxiliaryNumbers[n]);
    if (numbers[n] > 0 && numbers[n] < 10000) {
      outcome.messages.push_back(
          {"不能进行定额组合，辅助定额号" + std::to_string(n + 1) + "应该大于10000", false, "问题提示"});
      outcome.refusedAuxiliary = n;
      return outcome;
    }
  }
  for (int n = 0; n < 3; ++n)
    if (numbers[n] > 10000)
      result.SetTextMatrix(0, rc::Aux1 + n,
                           text::Trim(inputs.auxiliaryNumbers[n]) + "×" + text::Trim(inputs.auxiliaryCoefficients[n]));
  for (int r = 1; r < result.Rows(); ++r)
    for (int c = rc::Aux1; c < rc::Aux1 + 3; ++c) result.SetTextMatrix(r, c, "");
  for (int n = 0; n < 3; ++n) {
    if (numbers[n] <= 10000) continue;
    AdjustmentQuotaRecord record = fetch(numbers[n]);
    outcome.messages.insert(outcome.messages.end(), record.messages.begin(), record.messages.end());
    if (!record.found || record.FirstNumber() != numbers[n]) {
      outcome.messages.push_back(
          {"没有此定额号" + inputs.auxiliaryNumbers[n] + "的编号，请检查后重新输入！", false, ""});
      outcome.refusedAuxiliary = n;
      return outcome;
    }
    // A code beyond the resource tables must not pass for a finished combination.
    if (!MergeAuxiliaryQuota(result, record.fields, vb::Val(inputs.auxiliaryCoefficients[n]), rc::Aux1 + n, tables))
      return outcome;
  }
  for (int r = 1; r < result.Rows(); ++r) {
    double sum = Number(result, r, rc::Quota);
    for (int c = rc::Aux1; c < rc::Aux1 + 3; ++c) sum += Number(result, r, c);
    result.SetTextMatrix(r, rc::Result, vb::CStr(sum));
    if (Number(result, r, rc::Quota) == 0)
      result.SetCell(::grid::CellBackColor, r, 1, r, result.Cols() - 1, kAddedResourceColor);
  }
  for (int n = 0; n < 3; ++n)
    if (numbers[n] > 10000 && vb::Val(inputs.auxiliaryCoefficients[n]) != 0)
      DropReplacedItems(result, numbers[n], tables, outcome.messages);
  SortByCode(result);
  for (int r = 1; r < result.Rows(); ++r)
    if (!text::Trim(result.TextMatrix(r, rc::Typed)).empty())
      result.SetTextMatrix(r, rc::Result, result.TextMatrix(r, rc::Typed));
  outcome.mixRowsChanged = AddCombinedPlaceholders(mixes, result, tables);
  // Mix replacement: each replaced mix hands its consumption to the chosen one.
  for (int j = 1; j < mixes.Rows(); ++j) {
    const long own = vb::FixTo<long>(vb::Val(mixes.TextMatrix(j, mix_col::QuotaCode)));
    if (own == 0) break;
    const long chosen = vb::FixTo<long>(vb::Val(mixes.TextMatrix(j, mix_col::Code)));
    if (chosen == 0 || chosen == own) continue;
    if (!ResourceTables::IsCode(chosen)) return outcome;
    double carried = 0;  // each mix row starts afresh
    const int ownRow = FindCodeRow(result, own);
    if (ownRow >= 0) {
      carried = Number(result, ownRow, rc::Result);
      result.SetTextMatrix(ownRow, rc::Result, "");
    }
    const double amount = mixes.TextMatrix(j, mix_col::Amount) == mixes.TextMatrix(j, mix_col::QuotaAmount)
                              ? carried
                              : vb::Val(mixes.TextMatrix(j, mix_col::Amount));
    const int chosenRow = FindCodeRow(result, chosen);
    if (chosenRow >= 0) {
      result.SetTextMatrix(chosenRow, rc::Result, vb::CStr(amount + Number(result, chosenRow, rc::Typed)));
    } else {
      const int r = AddResourceRow(result, tables, chosen, true);
      result.SetTextMatrix(r, rc::Result, vb::CStr(amount));
    }
  }
  ApplySpecialRules(inputs.rules, result, mixes, tables);
  SortByCode(result);
  outcome.done = true;
  return outcome;
}

}  // namespace hyd::adjustment
