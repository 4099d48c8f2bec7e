#pragma once
// The quota adjustment dialog "定额调整": adjusts one quota row of the worksheet (CurrentRow).
// Its controls hold the whole working record QuotaAdjustment while it is open; loading fills them
// from the row's stored adjustment or from the quota's library record, 确定 computes and writes
// the row, 取消 throws everything away. Unloaded when it closes, so every opening starts afresh.
#include <array>
#include <memory>
#include <string>

#include "adjustment/AdjustmentComputation.h"
#include "platform/grid/Grid.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/TextBox.h"

namespace hyd {

class HydBudget;
class Evaluator;

class frmdetz : public ui::Form {
 public:
  explicit frmdetz(HydBudget& program);
  ~frmdetz() override;

  ui::TabControl SSTab1{"SSTab1"};
  // 定额组合
  ui::Label Label11{"Label11"}, Label12{"Label12"}, Label13{"Label13"}, Label14{"Label14"};
  ui::Frame Frame1{"Frame1"}, Frame2{"Frame2"}, Frame3{"Frame3"}, Frame4{"Frame4"};
  ui::Label Label1{"Label1"};
  ui::TextBox Text1{"Text1"};
  ui::TextBox Text2{"Text2"}, Text3{"Text3"}, Text4{"Text4"}, Text5{"Text5"}, Text6{"Text6"}, Text7{"Text7"};
  std::array<ui::Label, 6> AuxLabels;  // "定额号", "×" of each auxiliary frame
  ui::CommandButton Command3{"Command3"};  // 定额号
  ui::CommandButton Command14{"Command14"};  // 查找
  ui::CommandButton Command9{"Command9"};    // 清空组合
  ui::Frame Frame13{"Frame13"}, Frame14{"Frame14"};
  ui::TextBox Text20{"Text20"}, Text21{"Text21"};
  ui::ComboBox Combo4{"Combo4"};
  // 工料机调整
  ui::Frame Frame5{"Frame5"};
  grid::Grid VSFlexGrid1{"VSFlexGrid1"};
  ui::CommandButton Command21{"Command21"};  // 显示全部人工材料
  ui::CommandButton Command5{"Command5"};    // 增加
  ui::CommandButton Command20{"Command20"};  // 查
  ui::ComboBox Combo1{"Combo1"};
  ui::CommandButton Command16{"Command16"}, Command17{"Command17"}, Command18{"Command18"};  // 料, 砼, 机
  ui::CommandButton Command4{"Command4"};  // 删除
  ui::CommandButton Command6{"Command6"};  // 恢复
  ui::Frame Frame6{"Frame6"};
  ui::Label Label15{"Label15"}, Label16{"Label16"}, Label17{"Label17"}, Label18{"Label18"};
  ui::TextBox Text8{"Text8"}, Text9{"Text9"}, Text10{"Text10"}, Text11{"Text11"};
  ui::Frame Frame16{"Frame16"};
  ui::CheckBox Check5{"Check5"}, Check6{"Check6"};
  ui::CheckBox Check1{"Check1"}, Check2{"Check2"}, Check11{"Check11"}, Check3{"Check3"}, Check10{"Check10"};
  ui::TextBox Text23{"Text23"}, Text12{"Text12"}, Text13{"Text13"};
  ui::ComboBox Combo7{"Combo7"};
  grid::Grid VSFlexGrid6{"VSFlexGrid6"};  // ResourcePickList, hidden until Command21 shows it
  // 砼配合比
  ui::Frame Frame7{"Frame7"};
  ui::Label Label19{"Label19"}, Label20{"Label20"};
  ui::ComboBox Combo2{"Combo2"}, Combo3{"Combo3"};
  ui::CommandButton Command19{"Command19"};  // 各种砼
  ui::Frame Frame8{"Frame8"};
  grid::Grid VSFlexGrid2{"VSFlexGrid2"};
  ui::Label Label21{"Label21"};
  ui::TextBox Text15{"Text15"};
  ui::CommandButton Command8{"Command8"};  // 恢复
  // 混合料配合比
  ui::Frame Frame9{"Frame9"};
  grid::Grid VSFlexGrid3{"VSFlexGrid3"};
  ui::CommandButton Command10{"Command10"};  // 恢复
  // 预算价
  ui::Frame Frame10{"Frame10"};
  grid::Grid VSFlexGrid4{"VSFlexGrid4"};
  ui::Label Label25{"Label25"};
  ui::CommandButton Command11{"Command11"};  // 恢复
  // 调整结果
  ui::ComboBox Combo6{"Combo6"};
  ui::Frame Frame11{"Frame11"};
  grid::Grid VSFlexGrid5{"VSFlexGrid5"};
  ui::CommandButton Command12{"Command12"};  // 综合调整
  // 其他信息
  ui::Frame Frame12{"Frame12"};
  ui::Label Label22{"Label22"};
  ui::ComboBox Combo5{"Combo5"};
  std::array<ui::CheckBox, 7> Check4;
  std::array<ui::TextBox, 7> Text14;
  ui::Frame Frame15{"Frame15"};
  ui::TextBox Text22{"Text22"};
  ui::Label Label23{"Label23"};
  ui::CommandButton Command22{"Command22"};  // 清除费率
  ui::CommandButton Command13{"Command13"};  // 恢复
  // 估价表
  grid::Grid VSFlexGrid7{"VSFlexGrid7"};
  grid::Grid VSFlexGrid8{"VSFlexGrid8"};
  // 菜单混凝土, the kinds of concrete and mortar offered as replacements.
  ui::MenuItem menuhnt{"menuhnt", "菜单混凝土"};
  ui::MenuItem menuqbhnt{"menuqbhnt", "全部混凝土"}, menuctls{"menuctls", "纯混凝土卵石"},
      menucwtl{"menucwtl", "掺外加剂砼卵"}, menucftl{"menucftl", "掺粉煤灰砼卵"}, menubstl{"menubstl", "泵送砼卵石"},
      menuctss{"menuctss", "纯混凝土碎石"}, menucwts{"menucwts", "掺外加剂砼碎"}, menucfts{"menucfts", "掺粉煤灰砼碎"},
      menubsts{"menubsts", "泵送砼碎石"}, menugzshj{"menugzshj", "各种砂浆"};
  std::array<ui::MenuItem, 3> MixMenuSeparators;
  // 工料机菜单, what the pick list shows.
  ui::MenuItem menugljcd{"menugljcd", "工料机菜单"};
  ui::MenuItem menuczrg{"menuczrg", "显示存在人工"}, menukqrg{"menukqrg", "显示空缺人工"},
      menuczcl{"menuczcl", "显示存在材料"}, menukqcl{"menukqcl", "显示空缺材料"}, menuzyglj{"menuzyglj", "常用410～499"},
      menuczjx{"menuczjx", "显示存在机械"}, menukqjx{"menukqjx", "显示空缺机械"};
  std::array<ui::MenuItem, 2> ResourceMenuSeparators;
  // Bottom row
  ui::CommandButton Command15{"Command15"};  // 清空调整
  ui::Label Label24{"Label24"};
  ui::CommandButton Command7{"Command7"};  // 综合计算
  ui::CommandButton Command1{"Command1"};  // 确定
  ui::CommandButton Command2{"Command2"};  // 取消

  // Form variables.
  double LookupQuotaNumber = 0;
  int16_t LookupFound = 0;
  int16_t OpenedWithoutAdjustment = 0;
  int16_t EstimateSheetSumGrid = 0;
  long CodeBeforeEdit = 0;

  void Form_Load();
  void Form_KeyPress(int& keyAscii);
  void SSTab1_Click();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command6_Click();
  void Command7_Click();
  void Command8_Click();
  void Command9_Click();
  void Command10_Click();
  void Command11_Click();
  void VSFlexGrid3_AfterRowColChange();
  void Command12_Click();
  void Command13_Click();
  void Command14_Click();
  void Command15_Click();
  void Command22_Click();
  void Check1_Click();
  void Check2_Click();
  void Check3_Click();
  void Check10_Click();
  void Check11_Click();
  void Check4_Click(int index);
  void Combo5_Click();
  void Combo2_Click();
  void Combo3_Click();
  void Command19_Click();
  void VSFlexGrid2_Click();
  void MixKind_Click(long from, long to);
  void Text8_Change();
  void VSFlexGrid1_AfterEdit(int row, int col);
  void VSFlexGrid5_AfterEdit(int row, int col);
  void VSFlexGrid5_AfterRowColChange();
  void GridMouseUp(grid::Grid& g);
  // 工料机调整's resource lines and lists.
  void Bg1yd();
  void VSFlexGrid1_Click();
  void VSFlexGrid1_BeforeEdit(int row, int col);
  void VSFlexGrid1_StartEdit(int col);
  void Command5_Click();
  void Command16_Click();
  void Command17_Click();
  void Command18_Click();
  void Command20_Click();
  void Command21_Click();
  void Combo1_Click();
  void ResourceMenu_Click(int item);
  void VSFlexGrid6_AfterEdit(int row, int col);
  void VSFlexGrid6_DblClick();
  void VSFlexGrid6_MouseUp(int button);
  void VSFlexGrid6_StartEdit(int col);
  void Combo6_Click();
  void VSFlexGrid2_DblClick();
  void CompositionOfGridLine(grid::Grid& g);
  void VSFlexGrid4_AfterRowColChange();
  void VSFlexGrid4_AfterEdit(int row, int col);
  void VSFlexGrid7_AfterRowColChange();
  void VSFlexGrid7_AfterEdit(int row, int col);
  void Combo7_Click();
  void Subcmb6();
  void Subcmb7();

  // The combination and the build-up, as 确定, 综合调整 and 综合计算 run them: false when the
  // combination refused or the build-up failed (its messages shown).
  bool Subzhtzjs();
  // The placeholders of the auxiliary quotas offered in the mix lists as soon as they are entered.
  void OfferAuxiliaryPlaceholders();
  // The estimate sheet (and the fee information) of the adjustment as it stands.
  void ShowEstimateSheet();
  bool Subgljjs();
  void GetSelection1(int32_t& row1, int32_t& col1, int32_t& row2, int32_t& col2);

 private:
  adjustment::RowQuotaRecordSource RowSource() const;
  adjustment::AdjustmentQuotaRecord Subdqdesj(double number);
  void ShowMessages(const std::vector<adjustment::AdjustmentMessage>& messages);
  void SetUpGrids();
  void SetUpMixMenu();
  void SetUpResourceLists();
  void ListResources(long from, long to);
  void ListResourcesQuietly(long from, long to);
  std::string ResourceItemText(long code) const;
  void DefinePickedResource(int row);
  void FillAdjustableResources(double quotaNumber, const std::string& libraryTag);
  void ChooseAlternative(ui::ComboBox& combo, ui::ComboBox& other, grid::Grid& g, int quantity, int adjustment,
                         int result);
  void BuildMixLists();
  // The replacement list (Combo3) for a quota that uses concrete, mortar or both.
  void FillReplacementMixes(bool concrete, bool mortar);
  // After the mix grid gained rows: the lists built again (the quota mix chosen stays chosen),
  // the grid's replacement columns tinted, the mix tab shown.
  void RefreshMixLists();
  void TintMixGrid();
  std::string MixItemText(long code) const;
  void FillFeeRate(int index);
  void UnlockWithDefault(ui::CheckBox& check, ui::TextBox& box, const char* defaultText);
  void WriteRow();
  void RefreshEditingRules();
  bool ShowComposition(long code);
  void TypedQuantity(int row);
  double QuantityExpressionValue(const std::string& trimmed);
  static std::string RoundedQuantityText(double v);

  // A fee class typed into Combo5 and not yet taken: its rates (or its refusal) come when the box
  // is left, or before 综合计算 and 综合调整, not at every keystroke. (确定 puts the row's own class
  // in place of one the table does not have.)
  void TakeTypedFeeClass();

  HydBudget& program_;
  std::unique_ptr<Evaluator> evaluator_;  // made at its first use, shared by both grids
  bool feeClassTyped_ = false;
  // False while Form_Load fills the controls: what it sets is no entry of the user's.
  bool filled_ = false;
  static constexpr int kEstimateTab = 7;  // 估价表
};

}  // namespace hyd
