// 确定: the four grids back into ResourceTables as one price set.
//
// The commit works on a copy of the tables and puts it in place only once the user has accepted
// the zero prices, so a failure or a Cancel leaves the project's prices as they were. It replaces
// what the grids show and keeps the rest: a resource that no grid lists keeps its prices, and
// after 所有项 (whose listing leaves out the extra differences and the main-material and
// main-machine marks) those are kept too.
#include <exception>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "pricing/MachineShiftCosts.h"
#include "pricing/MixPricing.h"
#include "pricing/PriceGrids.h"
#include "pricing/frmysdj.h"
#include "quota/FieldNumbers.h"
#include "quota/NamedCodes.h"
#include "shared/NumberEntry.h"
#include "shared/Splitters.h"

namespace hyd {

using namespace pricing;

namespace {

void Append(std::string& list, long code) {
  if (!list.empty()) list += ",";
  list += std::to_string(code);
}

bool Ticked(const grid::Grid& g, int r, int c) { return g.Cell(grid::CellChecked, r, c) == grid::kChecked; }

// The first row from `first` whose column `col` reads 0, made the top row and the current row.
void ShowFirstZero(grid::Grid& g, int first, int col) {
  for (int r = first; r < g.Rows(); ++r) {
    if (Num(g, r, col) != 0) continue;
    g.SetTopRow(r);
    g.SetRow(r);
    return;
  }
}

}  // namespace

void frmysdj::Command3_Click() {
  // The machines' inputs are looked at before anything is taken into the tables.
  for (const auto& [box, field] : {std::pair{&Text1, "不变费用调整系数"}, std::pair{&Text3, "工程船舶人工单价"},
                                   std::pair{&Text4, "潜水设备人工单价"}}) {
    if (const std::string problem = NumberEntryProblem(box->Text(), field, EntrySign::kNotNegative); !problem.empty()) {
      GetHost().MsgBox(problem, ui::kOkOnly, ui::kInformation, "信息提示");
      return;
    }
  }
  ResourceTables work = Tables();
  std::vector<long> materials, machines, mixes;
  try {
    // Labour and materials, the spare row included (it writes only to code 0).
    const std::string oldMaterials = work.MainMaterialCodes;
    work.MainMaterialCodes.clear();
    grid::Grid& l = VSFlexGrid1;
    for (int r = 1; r < l.Rows(); ++r) {
      const long code = CheckedCode(CodeAt(l, r, g1::Code));
      work.OverLimitDifference[code] = 0;
      work.ResourceLimitPrice[code] = Num(l, r, g1::Limit);
      work.ResourceBudgetPrice[code] = Num(l, r, g1::Budget);
      if (!listsAll_) work.ExtraPriceDifference[code] = Num(l, r, g1::Extra);
      const double limit = work.ResourceLimitPrice[code], budget = work.ResourceBudgetPrice[code];
      if (limit > 0 && budget - limit > 0) work.OverLimitDifference[code] = budget - limit;
      const bool zero = Num(l, r, g1::Budget) == 0 && !l.TextMatrix(r, g1::Serial).empty();
      if (zero) materials.push_back(code);
      l.SetCell(grid::CellFontBold, r, g1::Name, zero);
      if (Ticked(l, r, g1::Main)) Append(work.MainMaterialCodes, code);
    }

    // The machines priced from the input prices just taken.
    work.FixedCostFactor = vb::Val(Text1.Text());
    work.ShipCrewLabourPrice = vb::Val(Text3.Text());
    work.DiverLabourPrice = vb::Val(Text4.Text());
    PriceMachineShifts(VSFlexGrid2, work);

    grid::Grid& g = VSFlexGrid2;
    const std::string oldMachines = work.MainMachineCodes;
    work.MainMachineCodes.clear();
    for (int r = g2::FirstRow; r <= g.Rows() - 2; ++r) {
      const long code = CheckedCode(CodeAt(g, r, g2::Code));
      work.ResourceLimitPrice[code] = Num(g, r, g2::Limit);
      work.ResourceBudgetPrice[code] = Num(g, r, g2::Budget);
      work.OverLimitDifference[code] = Num(g, r, g2::Difference);
      if (code >= 1000 && code <= 2500) work.MachineRoadTax[ResourceTables::MachineIndex(code)] = 0;
      if (code >= 1000 && code < 2500) {
        if (work.ResourceBudgetPrice[code] == 0) machines.push_back(code);
        const long index = ResourceTables::MachineIndex(code);
        work.MachineRoadTax[index] = Num(g, r, g2::RoadTax);
        std::string composition = MachineCompositionText(g, r);
        if (work.ResourceBudgetPrice[code] == 0 && !work.IsSupplementary(code) &&
            text::Trim(composition) == std::to_string(code) + ",")
          composition.clear();
        work.MachineComposition[index] = composition;
      }
      if (Ticked(g, r, g2::Name)) Append(work.MainMachineCodes, code);
    }
    if (listsAll_) work.MainMachineCodes = oldMachines;

    // Mixes, priced from the component prices of this commit.
    grid::Grid& m = VSFlexGrid4;
    std::set<long> mixCodes;
    for (int r = 1; r < m.Rows(); ++r) {
      const long code = CodeAt(m, r, g4::Code);
      if (code >= 550 && code <= 950) {
        mixCodes.insert(code);
        PriceMixRow(m, r, work);
        work.ResourceInUse[code] = static_cast<int16_t>(code);
        work.ResourceBudgetPrice[code] = Num(m, r, g4::Price);
        work.OverLimitDifference[code] = Num(m, r, g4::Difference);
        if (work.ResourceBudgetPrice[code] == 0) mixes.push_back(code);
      }
      if (Ticked(m, r, g4::Code)) Append(work.MainMaterialCodes, code);
    }
    if (listsAll_) {
      // The full listing shows no main-material boxes on grid 1: keep its marks of before.
      std::string kept;
      for (const std::string& f : SplitRecord(oldMaterials, Splitter::LongRecord)) {
        const long code = WholeNumber(f);
        if (code != 0 && !mixCodes.count(code)) Append(kept, code);
      }
      for (int r = 1; r < m.Rows(); ++r)
        if (Ticked(m, r, g4::Code)) Append(kept, CodeAt(m, r, g4::Code));
      work.MainMaterialCodes = kept;
    }
  } catch (const std::exception&) {
    Fail("在保存工料机预算单价时出错，请再试试。", "问题提示");
    return;
  }

  const std::string placeholders = TakeMixPlaceholders(materials, work);
  if (!materials.empty() || !machines.empty() || !mixes.empty()) {
    std::string question = "共有" + std::to_string(materials.size()) + "个材料、" + std::to_string(machines.size()) +
                           "个机械、" + std::to_string(mixes.size()) + "个砼单价为零，是否保持这样？";
    // Which ones, so that the user knows what is left at zero.
    for (const auto& [kind, codes] : {std::pair<const char*, const std::vector<long>*>{"材料", &materials},
                                      {"机械", &machines}, {"砼", &mixes}})
      if (!codes->empty()) question += std::string("\r\n  ") + kind + "：" + NamedCodes(*codes, work);
    question += placeholders;
    if (GetHost().MsgBox(question, ui::kOkCancel, ui::kQuestion, "单价问题") != ui::kAnswerOk) {
      if (!materials.empty()) {
        ShowFirstZero(VSFlexGrid1, 1, g1::Budget);
      } else if (!machines.empty()) {
        SSTab1.SetTab(1);
        ShowFirstZero(VSFlexGrid2, g2::FirstRow, g2::Budget);
      } else {
        SSTab1.SetTab(2);
        ShowFirstZero(VSFlexGrid4, 1, g4::Price);
      }
      return;
    }
  }
  work.SelfProducedExtraDifference = Check4.Value() == ui::kChecked ? 1 : 0;
  Tables() = std::move(work);
  Pub().ProjectState.ProjectModified = 1;
  Unload();
}

}  // namespace hyd
