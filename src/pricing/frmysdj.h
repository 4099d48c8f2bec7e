#pragma once
// The budget unit-price window "预算单价": the prices of the labour, materials, machine shifts and
// mixes the project uses, in four grids on a tab strip. The grids are working copies; 确定 writes
// them back into ResourceTables as one price set. Modal, owned by the main window, loaded at
// every opening and unloaded when it closes.
#include <optional>
#include <set>

#include "platform/grid/Grid.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/TextBox.h"

namespace hyd {

class HydBudget;
struct ModPubVar;
class ResourceTables;

class frmysdj : public ui::Form {
 public:
  explicit frmysdj(HydBudget& program);

  ui::TabControl SSTab1{"SSTab1"};
  grid::Grid VSFlexGrid1{"VSFlexGrid1"};  // labour and materials
  grid::Grid VSFlexGrid2{"VSFlexGrid2"};  // machine shifts
  grid::Grid VSFlexGrid3{"VSFlexGrid3"};  // prices of a price file
  grid::Grid VSFlexGrid4{"VSFlexGrid4"};  // concrete and mortar mixes
  ui::CheckBox Check1{"Check1"};          // 材料价
  ui::CheckBox Check2{"Check2"};          // 自采价
  ui::CheckBox Check3{"Check3"};          // 输后预算
  ui::CheckBox Check4{"Check4"};          // 另补差价
  ui::Label Label1{"Label1"};
  ui::Label Label2{"Label2"};
  ui::Label Label3{"Label3"};
  ui::Label Label4{"Label4"};
  ui::TextBox Text1{"Text1"};  // fixed-cost factor
  ui::TextBox Text2{"Text2"};  // material price coefficient
  ui::TextBox Text3{"Text3"};  // ship-crew labour price
  ui::TextBox Text4{"Text4"};  // diver labour price
  ui::CommandButton Command1{"Command1"};    // 用到项
  ui::CommandButton Command2{"Command2"};    // 所有项
  ui::CommandButton Command3{"Command3"};    // 确定
  ui::CommandButton Command4{"Command4"};    // 调整 (fixed costs)
  ui::CommandButton Command5{"Command5"};    // 参考价
  ui::CommandButton Command6{"Command6"};    // ？
  ui::CommandButton Command7{"Command7"};    // 打开
  ui::CommandButton Command8{"Command8"};    // 采用
  ui::CommandButton Command9{"Command9"};    // 单价计算
  ui::CommandButton Command10{"Command10"};  // 反查项目
  ui::CommandButton Command11{"Command11"};  // 计算台班
  ui::CommandButton Command12{"Command12"};  // 调整 (materials)
  ui::CommandButton Command13{"Command13"};  // 保存单价
  ui::CommandButton Command14{"Command14"};  // 养路车船
  ui::CommandButton Command15{"Command15"};  // 计算配比
  ui::CommandButton Command16{"Command16"};  // 风水电价

  // The mix grid's pop-up menu.
  ui::MenuItem menucgzh{"menucgzh", "粗砂改中细砂"};
  ui::MenuItem menufctxm{"menufctxm", "反查配合比"};
  ui::MenuItem sy3{"sy3", "-"};
  ui::MenuItem menupbtz{"menupbtz", "砂种类调整"};
  ui::MenuItem menuphbzc{"menuphbzc", "配合比组成"};
  ui::MenuItem sy5{"sy5", "-"};
  ui::MenuItem menucgz{"menucgz", "粗砂改中砂"};
  ui::MenuItem menucgx{"menucgx", "粗砂改细砂"};
  ui::MenuItem sy4{"sy4", "-"};
  ui::MenuItem menucsx0{"menucsx", 0};
  ui::MenuItem menucsx1{"menucsx", 1};
  ui::MenuItem menucsx2{"menucsx", 2};
  ui::MenuItem sy1{"sy1", "-"};
  ui::MenuItem menuhycs{"menuhycs", "还原为粗砂"};
  // The machine grid's pop-up menu.
  ui::MenuItem menujxtb{"menujxtb", "机械台班"};
  ui::MenuItem menufcxm{"menufcxm", "反查机械项目"};
  ui::MenuItem sy2{"sy2", "-"};
  ui::MenuItem menujxtbzc{"menujxtbzc", "机械台班组成"};
  ui::MenuItem sy6{"sy6", "-"};
  ui::MenuItem menusrysj{"menusrysj", "直接输预算价"};
  ui::MenuItem menuhyjxtb{"menuhyjxtb", "还原机械台班"};

  void Form_Load();
  void Form_Resize();
  void Form_KeyPress(int& keyAscii);
  void SSTab1_Click();

  // Public procedures the calculators and the other windows call while this one is open.
  void Subgljsx();
  void Bg2js();
  void Subjsbg2();
  void Subjxtbzc();
  void Subphbzc();
  void Qdbg1();
  void Qdbg2();

  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
  void Command7_Click();
  void Command8_Click();
  void Command9_Click();
  void Command10_Click();
  void Command11_Click();
  void Command12_Click();
  void Command13_Click();
  void Command14_Click();
  void Command15_Click();
  void Command16_Click();
  void Check4_Click();

  // Grid events.
  void VSFlexGrid1_KeyPress(int& keyAscii);
  void VSFlexGrid1_KeyDownEdit(int row, int col, int& keyCode, int shift);
  void VSFlexGrid1_BeforeRowColChange(int oldRow, int oldCol, int newRow, int newCol, bool& cancel);
  void VSFlexGrid1_AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol);
  void VSFlexGrid1_AfterEdit(int row, int col);
  void VSFlexGrid1_DblClick();
  void VSFlexGrid2_BeforeRowColChange(int oldRow, int oldCol, int newRow, int newCol, bool& cancel);
  void VSFlexGrid2_AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol);
  void VSFlexGrid2_AfterEdit(int row, int col);
  void VSFlexGrid2_DblClick();
  void VSFlexGrid2_KeyPress(int& keyAscii);
  void VSFlexGrid2_MouseUp(int button, int shift, float x, float y);
  void VSFlexGrid3_Click();
  void VSFlexGrid3_KeyPress(int& keyAscii);
  void VSFlexGrid3_BeforeRowColChange(int oldRow, int oldCol, int newRow, int newCol, bool& cancel);
  void VSFlexGrid3_AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol);
  void VSFlexGrid4_BeforeRowColChange(int oldRow, int oldCol, int newRow, int newCol, bool& cancel);
  void VSFlexGrid4_AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol);
  void VSFlexGrid4_DblClick();
  void VSFlexGrid4_MouseUp(int button, int shift, float x, float y);

  // Pop-up menu items.
  void menufctxm_Click();
  void menupbtz_Click();
  void menuphbzc_Click();
  void menucgz_Click();
  void menucgx_Click();
  void menucsx_Click(int index);
  void menuhycs_Click();
  void menufcxm_Click();
  void menujxtbzc_Click();
  void menusrysj_Click();
  void menuhyjxtb_Click();

 private:
  void BuildControls();
  void BuildMenus();
  void ConnectHandlers();
  void SetUpGrids();
  // Esc: closes the window; over prices changed since it opened, only once the user gives them
  // up, and then they are as they were.
  void CloseGivingUpChanges();
  void OpenTallEnoughForTheList();
  // Shows a window of another part by its command name; false when that part is not there.
  bool RunWindow(const char* command);
  // The failure message with the information icon.
  void Fail(const char* message, const char* title);
  // The price cell being edited and what it held before, for an entry that is refused.
  int editRow_ = -1, editCol_ = -1;
  std::string editText_;

  ModPubVar& Pub() const;
  ResourceTables& Tables() const;

  HydBudget& program_;
  // The prices as the window opened: Esc gives them back (the grids write each entry at once).
  std::optional<ResourceTables> atOpen_;
  std::set<long> typedCodes_;  // the resources whose rows were typed into
  // The grids show every resource of the libraries (所有项) rather than those in use: the commit
  // then keeps what these listings leave out (the extra differences and main-material marks).
  bool listsAll_ = false;
};

}  // namespace hyd
