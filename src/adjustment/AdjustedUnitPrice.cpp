#include <iterator>

#include "adjustment/AdjustmentComputation.h"
#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "quota/ResourceKinds.h"
#include "quota/StoredAdjustment.h"

namespace hyd::adjustment {

namespace rc = result_col;

namespace {

double R2(double x) { return vb::RoundUp(x, 2, 0.50001); }


std::string PriceLine(long code, double q, const ResourceTables& tables) {
  return "  " + vb::StrTrim(static_cast<double>(code)) + ")" + text::Left(tables.ResourceName[code], 14) + "＝" +
         vb::StrTrim(vb::Int(q * tables.ResourceBudgetPrice[code] * 100 + 0.5) / 100);
}

void Append(std::string& lines, const std::string& line) {
  if (!lines.empty()) lines += "\r\n";
  lines += line;
}

// Cells from column 3 on that read 0 stay empty.
void EmptyZeroCells(::grid::Grid& g, int fromRow) {
  for (int r = fromRow; r < g.Rows(); ++r)
    for (int c = 3; c < g.Cols(); ++c)
      if (vb::Val(g.TextMatrix(r, c)) == 0) g.SetTextMatrix(r, c, "");
}

}  // namespace

bool BuildUnitPrice(::grid::Grid& result, const ResourceTables& tables, const UnitPriceInputs& in,
                    UnitPriceBuildUp& out, ::grid::Grid* estimate, ::grid::Grid* summary) {
  out = UnitPriceBuildUp{};
  std::string materialLines, machineLines;
  if (estimate) estimate->SetRows(1);
  for (int r = 1; r < result.Rows(); ++r) {
    const long code = vb::FixTo<long>(vb::Val(result.TextMatrix(r, rc::Code)));
    if (vb::Val(result.TextMatrix(r, rc::Result)) < 0) result.SetTextMatrix(r, rc::Result, "0");
    const double q = RoundConsumption(code, result.TextMatrix(r, rc::Unit), vb::Val(result.TextMatrix(r, rc::Result)),
                                      0.500001);
    result.SetTextMatrix(r, rc::Result, vb::CStr(q));
    if (!ResourceTables::IsCode(code)) return false;
    double amount = 0;
    bool priced = true;
    const double budget = tables.ResourceBudgetPrice[code], limit = tables.ResourceLimitPrice[code];
    // What a line of the estimate sheet shows, as the unit estimate table prints it: the quantity
    // with the labour factor in it and the price the cost is taken at, so that the line multiplies.
    double shownQuantity = q, shownPrice = budget;
    const quota::CostKind kind = quota::CostKindOf(code);
    if (kind == quota::CostKind::Labour) {
      amount = q * budget;
      if (code == 1) amount *= in.buildingLabourFactor;
      if (code == 3) amount *= in.installLabourFactor;
      if (code == 1) shownQuantity = q * in.buildingLabourFactor;
      if (code == 3) shownQuantity = q * in.installLabourFactor;
      out.labour += amount;
    } else if (quota::IsMaterialOrComposite(code)) {
      // Concrete transport and mixing are priced as materials but belong to the machine cost,
      // as the row costing counts them.
      const bool ofMachines = kind == quota::CostKind::Machine;
      if (limit > 0 && budget > limit) shownPrice = limit;
      amount = q * shownPrice;
      (ofMachines ? out.machine : out.material) += amount;
      if (tables.OverLimitDifference[code] != 0 || tables.ExtraPriceDifference[code] != 0)
        out.H += q * tables.OverLimitDifference[code] + q * tables.ExtraPriceDifference[code];
      Append(ofMachines ? machineLines : materialLines, PriceLine(code, q, tables));
    } else if (kind == quota::CostKind::Machine) {
      if (limit > 0 && budget > limit) {
        shownPrice = limit;
        amount = q * limit;
        out.H += q * (budget - limit);
      } else {
        amount = q * budget;
      }
      out.machine += amount;
      if (tables.OverLimitDifference[code] > 0) out.H += q * tables.OverLimitDifference[code];
      Append(machineLines, PriceLine(code, q, tables));
    } else {
      priced = false;
    }
    if (vb::Val(result.TextMatrix(r, rc::Quota)) == 0)
      result.SetCell(::grid::CellBackColor, r, 1, r, result.Cols() - 1, kAddedResourceColor);
    if (estimate) {
      estimate->AddItem();
      const int e = estimate->Rows() - 1;
      estimate->SetTextMatrix(e, 0, vb::CStr(static_cast<double>(code)));
      estimate->SetTextMatrix(e, 1, tables.ResourceName[code]);
      estimate->SetTextMatrix(e, 2, tables.ResourceUnit[code]);
      estimate->SetTextMatrix(e, 3, vb::CStr(shownPrice));
      estimate->SetTextMatrix(e, 4, vb::CStr(vb::RoundUp(shownQuantity, 3, 0.50001)));
      if (priced) estimate->SetTextMatrix(e, 5, vb::CStr(R2(amount)));
    }
  }
  if (estimate) EmptyZeroCells(*estimate, 1);
  double T[7];
  for (int i = 0; i < 7; ++i) T[i] = vb::Val(in.rates[i]);
  const bool install = in.feeClass == 4 || in.feeClass == 9 || in.feeClass == 14;
  out.A = out.labour + out.material + out.machine;
  out.B = out.A * T[0] / 100;
  out.C = (install ? out.labour : out.A) * T[1] / 100;
  out.D = out.A + out.B + out.C;
  out.E = (install ? out.labour : out.D) * T[2] / 100;
  out.F = (out.D + out.E) * T[3] / 100;
  out.G = (out.D + out.E) * T[4] / 100;
  out.I = (out.D + out.E + out.G + out.H) * T[5] / 100;
  out.J = out.D + out.E + out.F + out.G + out.H + out.I;
  out.K = out.J / (in.quotaQuantity == 0 ? 100 : in.quotaQuantity);
  out.L = text::Trim(in.rates[6]).empty() ? 1 : T[6];
  out.M = vb::RoundUp(out.L * out.K, 2, 0.50001);

  std::string& t = out.feeInformation;
  t = "工料机合计       (元)＝" + vb::Str(R2(out.A)) + "\r\n";
  t += " 人工费合计      (元)＝" + vb::Str(R2(out.labour)) + "\r\n";
  t += " 材料费合计      (元)＝" + vb::Str(R2(out.material)) + "\r\n" + materialLines + "\r\n\r\n";
  t += " 机械费合计      (元)＝" + vb::Str(R2(out.machine)) + "\r\n" + machineLines + "\r\n\r\n";
  t += "A、直接工程费合计(元)＝" + vb::Str(R2(out.A)) + "\r\n";
  t += "B、措施费        (元)＝" + vb::Str(R2(out.B)) + "\r\n";
  t += "C、现场经费      (元)＝" + vb::Str(R2(out.C)) + "\r\n";
  t += "D、直接费合计    (元)＝" + vb::Str(R2(out.D)) + "\r\n";
  t += "E、间接费        (元)＝" + vb::Str(R2(out.E)) + "\r\n";
  t += "F、施工技术装备费(元)＝" + vb::Str(R2(out.F)) + "\r\n";
  t += "G、利润          (元)＝" + vb::Str(R2(out.G)) + "\r\n";
  t += "H、材料差价      (元)＝" + vb::Str(R2(out.H)) + "\r\n";
  t += "I、税金          (元)＝" + vb::Str(R2(out.I)) + "\r\n";
  t += "J、建筑安装工程费(元)＝" + vb::Str(R2(out.J)) + "\r\n";
  t += "K、单价          (元)＝" + vb::Str(R2(out.K)) + "\r\n";
  t += "L、定额阶段系数      ＝" + vb::Str(out.L) + "\r\n";
  t += "M、调整后单价    (元)＝" + vb::Str(out.M);

  if (summary) {
    // Every step of the ladder on a line of its own, so that the lines add up to 合计 (per quota
    // quantity, as the consumptions are), and the adjusted unit price below it.
    const double stage = out.J * (out.L - 1);
    struct Line { const char* number; const char* name; int rate; double base; double amount; };
    const Line lines[] = {
        {"一", "人工费", -1, 0, R2(out.labour)},
        {"一", "材料费", -1, 0, R2(out.material)},
        {"一", "机械费", -1, 0, R2(out.machine)},
        {"二", "措施费", 0, R2(out.A), R2(out.B)},
        {"三", "现场经费", 1, install ? R2(out.labour) : R2(out.A), R2(out.C)},
        {"四", "间接费", 2, install ? R2(out.labour) : R2(out.D), R2(out.E)},
        {"五", "施工技术装备费", 3, R2(out.D + out.E), R2(out.F)},
        {"六", "利润", 4, R2(out.D + out.E), R2(out.G)},
        {"七", "材料差价", -1, 0, R2(out.H)},
        {"八", "税金", 5, R2(out.D + out.E + out.G + out.H), R2(out.I)},
        {"九", "定额阶段系数", 6, R2(out.J), R2(stage)},
        {"十", "合计", -1, 0, R2(out.J + stage)},
        {"十一", "调整后单价", -1, 0, out.M},
    };
    const int count = static_cast<int>(std::size(lines));
    summary->Clear();
    summary->SetFixedRows(0);
    summary->SetRows(count);
    summary->SetMergeCol(0, true);
    for (int r = 0; r < count; ++r) {
      summary->SetTextMatrix(r, 0, lines[r].number);
      summary->SetTextMatrix(r, 1, lines[r].name);
      summary->SetTextMatrix(r, 2, "元");
      if (lines[r].rate >= 0) {
        // The stage factor shows what it adds, as a factor: 1.05 adds 0.05 of its base.
        summary->SetTextMatrix(r, 3, vb::CStr(lines[r].rate == 6 ? out.L - 1 : T[lines[r].rate]));
        summary->SetTextMatrix(r, 4, vb::CStr(lines[r].base));
      }
      summary->SetTextMatrix(r, 5, vb::CStr(lines[r].amount));
    }
    EmptyZeroCells(*summary, 0);
  }
  return true;
}

double SelectionSum(const ::grid::Grid& g, int row1, int col1, int row2, int col2) {
  double sum = 0;
  for (int r = row1; r <= row2; ++r)
    for (int c = col1; c <= col2; ++c) sum += vb::Val(g.TextMatrix(r, c));
  return sum;
}

std::string SelectionSumCaption(double sum) { return "求和=" + vb::StrTrim(sum); }

long CodeAt(const ::grid::Grid& g, int r, int c) { return vb::FixTo<long>(vb::Val(g.TextMatrix(r, c))); }

int FirstRowWithCode(const ::grid::Grid& g, long code) {
  for (int r = 1; r < g.Rows(); ++r)
    if (CodeAt(g, r) == code) return r;
  return -1;
}

}  // namespace hyd::adjustment
