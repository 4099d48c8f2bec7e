#pragma once
// The material price calculator opened from the price window's 单价计算, and the gestures the
// tests make in it: picking a material, clicking and typing cells, pressing buttons.
#include <functional>
#include <string>

#include "PriceWindowFixture.h"
#include "platform/ui/Host.h"
#include "pricing/calculators/MaterialPriceRecords.h"
#include "pricing/calculators/frmcldjjs.h"

namespace test {

class MaterialCalculatorFixture : public PriceWindowFixture {
 protected:
  using Calculator = hyd::frmcldjjs;

  // 预算单价, then 单价计算 with `work` done in the calculator (which must close it: 确定 or
  // Esc), then `after` in the price window, which is then left with Esc unless `after` closed it.
  void WithCalculator(std::function<void(Calculator&)> work,
                      std::function<void(hyd::frmysdj&)> after = [](hyd::frmysdj&) {}) {
    WithPriceWindow([&](hyd::frmysdj& w) {
      host.OnModal<Calculator>("frmcldjjs", [&](Calculator& c) { work(c); });
      w.Command9.UserClick();
      after(w);
      if (w.IsLoaded()) w.UserKey(ui::kKeyEscape);
    });
  }

  // The material of that code picked in Combo1 on the current tab.
  static void Pick(Calculator& c, long code) {
    const std::string lead = std::to_string(code) + ",  ";
    for (int i = 0; i < c.Combo1.ListCount(); ++i)
      if (c.Combo1.List(i).starts_with(lead)) return c.Combo1.UserSelect(i);
    ADD_FAILURE() << "material " << code << " is not offered";
  }

  // Types into the cell and moves on as the user does (the move recomputes the build-up sheet).
  static void TypeCells(grid::Grid& g, int r, const std::vector<std::pair<int, std::string>>& cells) {
    for (const auto& [col, text] : cells) Type(g, r, col, text);
  }

  void Yes(const std::string& question) { host.AnswerMsgBox(question, ui::kAnswerYes); }
};

}  // namespace test
