#pragma once
// The supplementary library editor "补充定额": the user's own materials, machines and quotas in
// sjwjb\bchde, the enterprise resources adopted into the open project, and the code query.
// Modal, owned by the main window, built afresh at every opening: the lists are read again from
// ResourceTables and the library files, and nothing that no command stored outlives the window.
#include <array>
#include <string>

#include "platform/grid/Grid.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/TextBox.h"

namespace hyd {

class HydBudget;
class ResourceTables;

class frmbcde : public ui::Form {
 public:
  explicit frmbcde(HydBudget& program);

  ui::TabControl SSTab1{"SSTab1"};
  // Tab 0 补充材料.
  ui::Frame Frame1{"Frame1"};  // 材料规格
  ui::Frame Frame2{"Frame2"};  // 部颁定额材料
  ui::Frame Frame3{"Frame3"};  // 补充材料
  ui::Label Label1{"Label1"}, Label2{"Label2"}, Label3{"Label3"}, Label4{"Label4"};
  ui::TextBox Text1{"Text1"};  // name
  ui::TextBox Text2{"Text2"};  // code
  ui::ComboBox Combo1{"Combo1"};
  ui::TextBox Text3{"Text3"};  // limit price
  grid::Grid VSFlexGrid1{"VSFlexGrid1"};  // library labour and materials
  grid::Grid VSFlexGrid2{"VSFlexGrid2"};  // supplementary labour and materials
  // Tab 1 补充机械.
  ui::Frame Frame4{"Frame4"};  // 机械名称
  ui::Frame Frame5{"Frame5"};  // 部颁定额机械
  ui::Frame Frame6{"Frame6"};  // 补充机械
  ui::Label Label5{"Label5"}, Label6{"Label6"}, Label7{"Label7"}, Label8{"Label8"};
  ui::TextBox Text4{"Text4"};
  ui::TextBox Text5{"Text5"};
  ui::ComboBox Combo2{"Combo2"};
  ui::TextBox Text6{"Text6"};
  grid::Grid VSFlexGrid3{"VSFlexGrid3"};  // library machines
  grid::Grid VSFlexGrid4{"VSFlexGrid4"};  // supplementary machines
  grid::Grid VSFlexGrid5{"VSFlexGrid5"};  // the shown machine's shift costs
  // Tab 2 补充定额.
  ui::Frame Frame7{"Frame7"};    // 定额名称
  ui::Frame Frame8{"Frame8"};    // 补充定额号
  ui::Frame Frame9{"Frame9"};    // 补充定额构成
  ui::Frame Frame10{"Frame10"};  // 工料机名称, over Frame8
  ui::Label Label9{"Label9"}, Label10{"Label10"}, Label11{"Label11"}, Label12{"Label12"};
  ui::TextBox Text7{"Text7"};
  ui::TextBox Text8{"Text8"};
  ui::ComboBox Combo3{"Combo3"};
  ui::TextBox Text9{"Text9"};   // base price, computed
  ui::TextBox Text10{"Text10"};  // the quota's note
  ui::TextBox Text11{"Text11"};  // search text
  ui::CommandButton Command16{"Command16"};
  grid::Grid VSFlexGrid6{"VSFlexGrid6"};    // supplementary quotas
  grid::Grid VSFlexGrid7{"VSFlexGrid7"};    // the shown quota's composition
  grid::Grid VSFlexGrid10{"VSFlexGrid10"};  // resources to pick into the composition
  // Tab 3 企业工料机.
  ui::Label Label13{"Label13"}, Label14{"Label14"};
  ui::ComboBox Combo5{"Combo5"};
  grid::Grid VSFlexGrid8{"VSFlexGrid8"};  // the province's resources
  grid::Grid VSFlexGrid9{"VSFlexGrid9"};  // the project's supplementary resources
  ui::CommandButton Command6{"Command6"}, Command7{"Command7"}, Command8{"Command8"};
  // Tab 4 代号查询.
  grid::Grid VSFlexGrid11{"VSFlexGrid11"};
  ui::CommandButton Command11{"Command11"}, Command12{"Command12"}, Command13{"Command13"},
      Command14{"Command14"}, Command15{"Command15"};
  // Below the tabs.
  ui::CommandButton Command5{"Command5"};   // 工料机
  ui::CommandButton Command9{"Command9"};   // 定额说明
  ui::CommandButton Command10{"Command10"};  // 说明保存
  ui::CommandButton Command4{"Command4"};   // 删除
  ui::CommandButton Command3{"Command3"};   // 排序
  ui::CommandButton Command1{"Command1"};   // 生效
  ui::CommandButton Command2{"Command2"};   // 关闭

  // The row of the resource name list where the next search starts.
  int FindStartRow = 1;

  void Form_Load();
  void Form_KeyPress(int& keyAscii);
  void SSTab1_Click();
  void subgljpx();

  // Picks and the quota display.
  void VSFlexGrid1_Click();
  void VSFlexGrid2_Click();
  void VSFlexGrid3_Click();
  void VSFlexGrid4_Click();
  void VSFlexGrid6_Click();
  // Editing the compositions and the code query.
  void bg5yd();
  void bg7yd();
  void VSFlexGrid7_DblClick();
  void VSFlexGrid10_DblClick();
  void Subbg11yd();
  void VSFlexGrid11_AfterEdit(int row, int col);
  // Storing, notes and deletion.
  void Command1_Click();
  void Command3_Click();
  void Command9_Click();
  void Command10_Click();
  void Command4_Click();
  // Enterprise resources.
  void Combo5_Click();
  void Command6_Click();
  void Command7_Click();
  void Command8_Click();
  // Code lists, search and closing.
  void Command11_Click();
  void Command12_Click();
  void Command13_Click();
  void Command15_Click();
  void Command14_Click();
  void Command5_Click();
  void Command16_Click();
  void Command2_Click();

 private:
  void BuildControls();
  void ConnectHandlers();
  void SetUpLists();
  void FillResourceLists();
  void FillQuotaList();
  void ShowMachineShift(std::string_view relative, long code, bool zeroAsText);
  // The note box holds the stored note of quota n (empty when it has none).
  void LoadQuotaNote(double n);

  // The entry groups whose typing Enter would lose: the material boxes, the machine boxes with
  // the shift costs, the quota boxes with the composition, and the note. Each group's texts are
  // kept as they stood when the window last filled or stored it.
  enum EntryGroup { kMaterialEntries, kMachineEntries, kQuotaEntries, kNoteEntries, kEntryGroups };
  std::string EntryTexts(EntryGroup group) const;
  void KeepAsStored(EntryGroup group);
  bool HoldsUnstoredEntries() const;
  std::array<std::string, kEntryGroups> storedEntries_;

  // The entry boxes and the supplementary list of the material tab or the machine tab.
  struct ResourceBoxes {
    ui::TextBox& name;
    ui::TextBox& code;
    ui::ComboBox& unit;
    ui::TextBox& price;
    grid::Grid& list;
  };
  ResourceBoxes BoxesOf(bool machine);
  void PickResource(grid::Grid& list, bool machine, bool supplementary);
  void ClearResourceBoxes(bool machine);
  // The quota tab's name, number, base price and unit boxes, and its composition list.
  void ClearQuotaBoxes();
  void ClearComposition();
  void StoreResource(bool machine);
  void StoreQuota();
  bool RefusedEntry(const std::string& problem);
  bool EntriesAreStorable(bool machine);
  bool QuotaEntriesAreStorable();
  void DeleteResource(bool machine);
  void DeleteQuota();
  // The code lists share their walk over the codes 1..2499.
  enum class CodeList { All, Supplementary, Vacant, Library };
  void ListCodes(CodeList which);
  void FillCodeList(CodeList which);

  // Message boxes of this window.
  void Tell(std::string_view text, std::string_view title = "问题提示", int icon = 64);
  bool Ask(std::string_view text, int icon, std::string_view title = "问题提示");
  // "第一句" CR LF CR LF "第二句", title 问题提示, information icon.
  void TellTwo(std::string_view first, std::string_view second);

  ResourceTables& Tables() const;

  HydBudget& program_;
};

}  // namespace hyd
