#pragma once
// A started program on the shipped budget library, with the concrete quota synthesiser opened on
// a quota as the item insertion window hands it over.
#include <functional>
#include <string>

#include "mainwindow/HydBudget.h"
#include "quotapanels/SynthesiserChoices.h"
#include "quotapanels/SynthesiserCommands.h"
#include "quotapanels/frmdezntz.h"
#include "worksheet/WorksheetFixture.h"

namespace test {

namespace sc = hyd::synth_col;

class SynthesiserFixture : public WorksheetFixture {
 protected:
  hyd::SynthesiserChoices& Choices() { return Main().Program().Module<hyd::SynthesiserChoices>(); }

  // Opens the synthesiser on the names-file line and the adjustable-resources line; `script`
  // runs while it is shown and must end it (确定, 取消, Esc).
  void Open(const std::string& namesLine, const std::string& adjustableLine,
            std::function<void(hyd::frmdezntz&)> script) {
    Choices().QuotaAdjustChoices[1] = namesLine;
    Choices().QuotaAdjustChoices[3] = adjustableLine;
    host.OnModal<hyd::frmdezntz>("frmdezntz", std::move(script));
    hyd::OpenSynthesiser(Main().Program(), nullptr);
  }

  // The 基础混凝土 placement quota of the shipped library, with its mix, transport and mixing.
  static constexpr const char* kFoundation = "40001,基础混凝土,100,m3";
  static constexpr const char* kFoundationAdjustable = "40001,1,269,502,505,508,1101";

  // The item of a combo box whose text begins with the number.
  static std::string ItemOf(const ui::ComboBox& box, const std::string& number) {
    for (const std::string& item : box.Items())
      if (item.rfind(number + ",", 0) == 0) return item;
    ADD_FAILURE() << "no item " << number << " in " << box.Name();
    return {};
  }
  // The synthesiser grid's row of a resource code, 0 when none.
  static int GridRow(const hyd::frmdezntz& w, const std::string& code) {
    for (int r = 1; r < w.VSFlexGrid1.Rows(); ++r)
      if (w.VSFlexGrid1.TextMatrix(r, sc::Code) == code) return r;
    return 0;
  }
  static std::string At(const hyd::frmdezntz& w, const std::string& code, int column) {
    const int r = GridRow(w, code);
    if (r == 0) {
      ADD_FAILURE() << "no grid row " << code;
      return {};
    }
    return w.VSFlexGrid1.TextMatrix(r, column);
  }
  // A click on the tab 定额数据, which runs the combination adjustment.
  static void ShowData(hyd::frmdezntz& w) {
    if (w.SSTab1.Tab() == 2) w.SSTab1.UserSelectTab(1);
    w.SSTab1.UserSelectTab(2);
  }
};

}  // namespace test
