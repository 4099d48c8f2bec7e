#pragma once
// The concrete quota synthesiser "定额合成器": a budget placement quota that is being inserted is
// fitted to the job before it reaches the worksheet. The user replaces its mix, chooses the
// mixing and transport quotas, keeps one of its alternative materials or machines, picks one
// coefficient item, and types the work quantity and the fee class; 确定 writes the quota row (and,
// unless the quotas are combined, one row per chosen mixing or transport quota) below the current
// worksheet row. Modal over the item insertion window, which hands the quota over in
// SynthesiserChoices.
//
// The procedures are spread over files named after them: frmdezntz_Design.cpp (controls),
// frmdezntz.cpp (load, record reader, menus, list, restore, cancel, keys),
// frmdezntz_Subzhtz.cpp (the combination adjustment), frmdezntz_Command2.cpp (确定).
#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/grid/Grid.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/TextBox.h"

namespace hyd {

class HydBudget;
struct SynthesiserChoices;

// The grid columns of the synthesiser.
namespace synth_col {
inline constexpr int Code = 0;
inline constexpr int Name = 1;
inline constexpr int Unit = 2;
inline constexpr int Price = 3;
inline constexpr int QuotaAmount = 4;   // 定额数量: the quota's own consumption, as text
inline constexpr int Change = 5;        // 数量调整
inline constexpr int Result = 6;        // 调整结果
inline constexpr int FirstCombination = 7;  // 组合1 .. 组合4: columns 7 to 10
inline constexpr int Count = 11;
}  // namespace synth_col

class frmdezntz : public ui::Form {
 public:
  explicit frmdezntz(HydBudget& program);

  ui::TabControl SSTab1{"SSTab1"};
  // Tab 0 定额信息
  ui::Frame Frame4{"Frame4"};
  ui::Frame Frame5{"Frame5"};
  ui::TextBox Text1{"Text1"};  // quota number, read-only
  ui::TextBox Text2{"Text2"};  // quota name
  ui::TextBox Text3{"Text3"};  // quota quantity, read-only
  ui::TextBox Text4{"Text4"};  // quota unit
  ui::TextBox Text5{"Text5"};  // work quantity
  ui::ComboBox Combo8{"Combo8"};  // fee class
  // Tab 1 项目选择
  ui::Frame Frame1{"Frame1"};
  ui::Frame Frame2{"Frame2"};
  ui::Frame Frame3{"Frame3"};
  ui::ComboBox Combo1{"Combo1"};  // the quota's own mix
  ui::ComboBox Combo2{"Combo2"};  // the replacement mix
  ui::CommandButton Command1{"Command1"};  // 各种砼
  ui::ControlArray<ui::ComboBox> Combo3{"Combo3"};  // 0 mixing, 1 transport, 2 horizontal, 3 vertical
  ui::ComboBox Combo7{"Combo7"};  // the alternative material or machine to keep
  // Tab 2 定额数据
  grid::Grid VSFlexGrid1{"VSFlexGrid1"};
  // Tab 3 其他信息
  ui::ListBox List1{"List1"};
  // Below the tabs
  ui::CommandButton Command4{"Command4"};  // 恢复
  ui::CheckBox Check1{"Check1"};           // 将定额进行组合
  ui::CommandButton Command2{"Command2"};  // 确定
  ui::CommandButton Command3{"Command3"};  // 取消
  // The captions beside the boxes: Label1 .. Label13 (index 0 unused).
  std::array<ui::Label, 14> Labels;

  // The pop-up menu of mix families.
  ui::MenuItem menuhnt{"menuhnt", "菜单混凝土"};
  ui::MenuItem menuqbhnt{"menuqbhnt", "全部混凝土"};
  ui::MenuItem menuSep1{"menuSep1", "-"};
  ui::MenuItem menuctls{"menuctls", "纯混凝土卵石"};
  ui::MenuItem menucwtl{"menucwtl", "掺外加剂砼卵"};
  ui::MenuItem menucftl{"menucftl", "掺粉煤灰砼卵"};
  ui::MenuItem menubstl{"menubstl", "泵送砼卵石"};
  ui::MenuItem menuSep2{"menuSep2", "-"};
  ui::MenuItem menuctss{"menuctss", "纯混凝土碎石"};
  ui::MenuItem menucwts{"menucwts", "掺外加剂砼碎"};
  ui::MenuItem menucfts{"menucfts", "掺粉煤灰砼碎"};
  ui::MenuItem menubsts{"menubsts", "泵送砼碎石"};
  ui::MenuItem menuSep3{"menuSep3", "-"};
  ui::MenuItem menugzshj{"menugzshj", "各种砂浆"};

  // ---- Window state ------------------------------------------------------------------------
  int16_t QuotaRecordFound = 0;
  double LookupQuotaNumber = 0;
  int16_t CombinationColumn = 0;
  double QuotaMixConsumption = 0;
  double LabourCoefficient = 0, MaterialCoefficient = 0, MachineCoefficient = 0;
  // The budget names-file lines of the mixing and transport quotas (40384 to 40576), in file
  // order; read once while the window loads.
  std::vector<std::string> MixTransportQuotaLines;

  // ---- Procedures --------------------------------------------------------------------------
  void Form_Load();
  void Form_KeyPress(int& keyAscii);
  void SSTab1_Click();
  void Command1_Click();
  void List1_Click();
  void Command4_Click();
  void Command3_Click();
  // 确定: the rows into the worksheet (frmdezntz_Command2.cpp).
  void Command2_Click();
  // Fills Combo2 with the named mixes of codes first..last (the family menu's items).
  void FillMixFamily(long first, long last);

  // The quota record reader: looks LookupQuotaNumber up in the budget data file; RecordLine is
  // the last line read, RecordFields its split when found.
  void Subdesjdq();
  // The combination adjustment; false when a chosen mixing or transport quota is missing from
  // the data file (the message has been shown and the grid is half updated).
  bool Subzhtz();
  // One chosen quota's record (RecordFields) into grid column CombinationColumn.
  void Subzhsjbg();
  // The keys and numbers of one coefficient item: fields 1 to 20, keys odd, numbers even.
  static std::vector<std::string> Subfjcxs(const std::string& item);

  std::string RecordLine;
  std::vector<std::string> RecordFields;  // field k at index k - 1

 private:
  void BuildControls();
  void ConnectHandlers();
  void LoadSteps();
  void OfferCodeChoices(long code);
  void ReadMixTransportQuotaLines();
  void FillCombo3(int box, const char* notCounted, std::initializer_list<std::pair<double, double>> ranges);
  void SetUpGrid();
  void FillGridFromRecord(double quotaNumber);
  void RestoreRememberedChoices();
  std::string ResourceItem(long code) const;
  // Writes column 5 as this run's own value, told apart from what the user typed.
  void SetDerivedChange(int row, const std::string& text);
  int FirstRowWithCode(double code) const;
  int AppendResourceRow(long code);

  HydBudget& program_;
  SynthesiserChoices& choices_;
  bool loading_ = false;
  // What the last adjustment run wrote into column 5, by the row's code: a text still standing
  // there at the next run is that run's, not the user's, and is worked out afresh.
  std::map<std::string, std::string> derivedChanges_;
};

}  // namespace hyd
