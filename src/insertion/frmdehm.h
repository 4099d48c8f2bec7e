#pragma once
// The quota-number picker "定额号码": the sections and quota lines of the library the current
// worksheet row's quota comes from, with that quota's section and the quota after it preselected.
// 确定 hands the chosen quota number back to its opener: the quota property panel of the main
// window (定额组合) or the first free auxiliary quota of the quota adjustment dialog. Loaded
// afresh at every opening and unloaded when it closes; it writes nothing into the worksheet.
#include <array>
#include <functional>

#include "insertion/QuotaPickerLists.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"

namespace hyd {

class HydBudget;

// Who the picker hands its number to. QuotaPickerCaller (set by the opener): 6 the main window's
// quota property panel, 8 the quota adjustment dialog, which lends its three auxiliary quotas
// while it is open.
struct QuotaPickerTargets {
  explicit QuotaPickerTargets(HydBudget&) {}
  std::function<std::array<insertion::AuxiliaryQuotaSlot, 3>()> AdjustmentDialogSlots;
};

class frmdehm : public ui::Form {
 public:
  explicit frmdehm(HydBudget& program);

  ui::Frame Frame1{"Frame1"};  // 节名称
  ui::ListBox List1{"List1"};  // section lines
  ui::Frame Frame2{"Frame2"};  // 细目名称
  ui::ListBox List2{"List2"};  // quota lines
  ui::CommandButton Command1{"Command1"};  // 确定
  ui::CommandButton Command2{"Command2"};  // 取消
  ui::Label Label1{"Label1"};              // the selected quota line

  void Form_Load();
  void Form_Resize();
  void Form_KeyPress(int& keyAscii);
  void List1_Click();
  void List2_Click();
  void Command1_Click();
  void Command2_Click();

 private:
  HydBudget& program_;
};

}  // namespace hyd
