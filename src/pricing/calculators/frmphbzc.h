#pragma once
// 砼机械组成: the composition of one concrete or mortar mix (its materials) or of one machine shift
// (its fixed cost and the eight inputs of a shift) for the open project. The opener puts the code
// into CompositionCode; 确定 keeps the shown composition in MixComposition or MachineComposition
// and renames the code in ResourceName. Modal over whoever opened it.
#include <string>
#include <vector>

#include "platform/grid/Grid.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/TextBox.h"

namespace hyd {

class HydBudget;
class ResourceTables;

class frmphbzc : public ui::Form {
 public:
  explicit frmphbzc(HydBudget& program);

  ui::TabControl SSTab1{"SSTab1"};
  ui::Label Label1{"Label1"}, Label2{"Label2"}, Label3{"Label3"};
  ui::TextBox Text1{"Text1"}, Text2{"Text2"};
  grid::Grid VSFlexGrid1{"VSFlexGrid1"};  // the materials of the mix
  ui::ComboBox Combo1{"Combo1"};
  ui::Label Label4{"Label4"}, Label5{"Label5"}, Label6{"Label6"};
  ui::TextBox Text3{"Text3"}, Text4{"Text4"};
  grid::Grid VSFlexGrid2{"VSFlexGrid2"};  // the fixed cost and the eight inputs of the shift
  ui::ComboBox Combo2{"Combo2"};
  ui::CommandButton Command2{"Command2"};  // 恢复
  ui::CommandButton Command1{"Command1"};  // 确定

  void Form_Load();
  void Form_KeyPress(int& keyAscii);
  void Combo1_Click();
  void Combo2_Click();
  void Command1_Click();
  void Command2_Click();
  void VSFlexGrid1_AfterEdit(int row, int col);
  void VSFlexGrid1_MaterialList();
  void VSFlexGrid2_AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol);

 private:
  ResourceTables& Tables() const;
  long Code() const;
  // The mix entry of a code, read from the library first when it is empty.
  std::string& MixEntry(long code);
  std::string& MachineEntry(long code);
  void ShowMixMaterials(const std::string& entry);
  void ShowMachineQuantities(const std::string& entry, bool skipNegative);
  void NumberMixRows();

  HydBudget& program_;
  // Pairs of the shown machine record whose codes have no row of their own: 确定 keeps them.
  std::vector<std::pair<std::string, std::string>> otherInputs_;
};

}  // namespace hyd
