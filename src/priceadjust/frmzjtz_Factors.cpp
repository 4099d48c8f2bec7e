// 计算 and 恢复 of tab 单价费率调整, and 确定.
#include <exception>
#include <string>
#include <utility>

#include "calc/Calculation.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "priceadjust/MachineShiftRefresh.h"
#include "priceadjust/PriceFactors.h"
#include "priceadjust/frmzjtz.h"
#include "shared/NumberEntry.h"
#include "shared/WorksheetColumns.h"

namespace hyd {

namespace col = worksheet_columns;

namespace {

constexpr std::string_view kMachinesIncomplete = " 计算未完成：机械台班单价未全部刷新";

priceadjust::PriceTables TablesOf(HydBudget& program) {
  ModPubVar& pub = program.ModPubVar;
  return {pub.ResourceTables, pub.ProjectRecords.FeeRateSet, pub.ProjectRecords.PriceAdjustment,
          program.frmzhuct->VSFlexGrid1};
}

}  // namespace

void frmzjtz::Subjxtbtz() {
  const priceadjust::MachineRefreshOutcome out =
      priceadjust::RefreshMachineShiftPrices(pub_.ResourceTables, program_.Data);
  machinesIncomplete_ = !out.completed;
  // The machines from the failed one on keep their old prices: say so rather than let the new
  // total look complete.
  if (!out.completed)
    GetHost().MsgBox("在刷新机械台班单价时出错，机械代号为" + std::to_string(out.failedCode) +
                         "，该机械及其后的机械台班单价未刷新。",
                     ui::kOkOnly, ui::kInformation, "问题提示");
}

void frmzjtz::ShowCalculation() {
  // The prices changed under the mixes and machines in use, which the collection of resources
  // builds from their components: the calculation collects afresh, as F5 does after any change,
  // so that the project is left as F5 on these prices leaves it. Only prices and rates changed:
  // the resources in use, which the rows decide, stay as the last collection marked them.
  if (pub_.ProjectState.ProjectCalculated != 0) program_.Module<calc::CalculationState>().OnlyPricesChanged = true;
  pub_.ProjectState.ProjectCalculated = 0;
  calc::Gcxmjs(program_);
  Text5.SetText("");
  std::string report = pub_.ProjectCostTotals.CalculationReport;
  if (machinesIncomplete_) report = std::string(kMachinesIncomplete) + "\r\n" + report;
  Text5.SetText(report);
  const grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
  Text4.SetText(vb::CStr(vb::Val(sheet.TextMatrix(sheet.Rows() - 1, col::BuildInstallCost))));
}

bool frmzjtz::ApplyFactors() {
  // A factor beyond what the calculation carries, or one that turns prices negative, would give a
  // tender price no one could trust.
  for (const auto& [box, name] : {std::pair{&Text1, "材料单价的调价系数"}, std::pair{&Text2, "综合费率的调价系数"}}) {
    if (const std::string problem = NumberEntryProblem(box->Text(), name, EntrySign::kNotNegative); !problem.empty()) {
      GetHost().MsgBox(problem, ui::kOkOnly, ui::kInformation, "问题提示");
      return false;
    }
  }
  const double unitFactor = vb::Val(Text1.Text()), feeFactor = vb::Val(Text2.Text());
  if (unitFactor == 0) {
    GetHost().MsgBox("材料单价的调价系数不能为0，请输入后再试。", ui::kOkOnly, ui::kInformation, "问题提示");
    return false;
  }
  if (feeFactor == 0) {
    GetHost().MsgBox("综合费率的调价系数不能为0，请输入后再试。", ui::kOkOnly, ui::kInformation, "问题提示");
    return false;
  }
  try {
    PriceAdjustment& a = pub_.ProjectRecords.PriceAdjustment;
    a.PriceAdjustUnitFactor = unitFactor;
    a.PriceAdjustFeeFactor = feeFactor;
    if (unitFactor == 1 && feeFactor == 1) return true;
    Command2.SetEnabled(true);
    // The first adjustment keeps the tender price it starts from (the last calculation's).
    if (a.PricesAdjustedFlag != 66 && a.FeesAdjustedFlag != 66) {
      const grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
      a.UnadjustedTotal = vb::Val(sheet.TextMatrix(sheet.Rows() - 1, col::BuildInstallCost));
    }
    priceadjust::PriceTables t = TablesOf(program_);
    priceadjust::ScalePrices(t, unitFactor);
    Subjxtbtz();
    priceadjust::ScaleFeeRates(t, feeFactor);
    priceadjust::WriteRowRates(t, false);
    priceadjust::MarkAdjustments(a, unitFactor, feeFactor);
    ShowCalculation();
    pub_.ProjectState.ProjectModified = 1;
  } catch (const std::exception&) {
    GetHost().MsgBox("在进行调价计算时出错，请再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
  return true;
}

void frmzjtz::Command1_Click() { ApplyFactors(); }

void frmzjtz::Command2_Click() {
  try {
    Text1.SetText("1");
    Text2.SetText("1");
    priceadjust::PriceTables t = TablesOf(program_);
    priceadjust::RestorePrices(t);
    pub_.ProjectRecords.PriceAdjustment.UnadjustedTotal = 0;
    Subjxtbtz();
    priceadjust::RestoreFeeRates(t);
    priceadjust::WriteRowRates(t, true);
    ShowCalculation();
    pub_.ProjectState.ProjectModified = 1;
    Command2.SetEnabled(false);
  } catch (const std::exception&) {
  }
}

}  // namespace hyd
