#pragma once
// The floating item insertion window "项目添加": beside the worksheet it adds bill items of the
// tender templates, standard items of the estimate tables, quotas of the five libraries (budget
// quotas the synthesiser handles go to it), the quotas of a saved quota module and single
// labour, material or machine rows. Top-most, hidden rather than closed, and docked at a screen
// edge, where it slides out of sight while the mouse is elsewhere.
#include <string>
#include <vector>

#include "insertion/ItemCatalogue.h"
#include "platform/grid/Grid.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"
#include "platform/ui/TreeView.h"

namespace hyd {

class HydBudget;

class frmxmtj : public ui::Form {
 public:
  explicit frmxmtj(HydBudget& program);

  ui::TabControl SSTab4{"SSTab4"};
  ui::Timer Timer1{"Timer1"};
  // 添清单
  ui::TreeView TreeView2{"TreeView2"};
  ui::Frame Frame4{"Frame4"};
  ui::ComboBox Combo2{"Combo2"};
  // 添概预
  ui::TreeView TreeView3{"TreeView3"};
  ui::Frame Frame1{"Frame1"};
  ui::ComboBox Combo5{"Combo5"};
  // 添定额
  ui::Frame Frame5{"Frame5"};
  ui::Label Label10{"Label10"};
  ui::ComboBox Combo3{"Combo3"};
  ui::TextBox Text1{"Text1"};
  ui::CommandButton Command2{"Command2"};
  ui::Label Label11{"Label11"};
  ui::ComboBox Combo4{"Combo4"};
  ui::Frame Frame6{"Frame6"};
  ui::ListBox List1{"List1"};
  ui::Frame Frame7{"Frame7"};
  ui::ListBox List2{"List2"};
  // 添模块
  ui::Frame Frame3{"Frame3"};
  ui::ListBox List3{"List3"};
  ui::FileListBox File1{"File1"};
  ui::CommandButton Command1{"Command1"};
  ui::Label Label1{"Label1"};
  ui::ComboBox Combo1{"Combo1"};
  ui::Label Label2{"Label2"};
  ui::Frame Frame8{"Frame8"};
  grid::Grid VSFlexGrid1{"VSFlexGrid1"};
  // 工料机
  ui::TreeView TreeView4{"TreeView4"};
  grid::Grid VSFlexGrid2{"VSFlexGrid2"};

  void Form_Load();
  void Form_Resize();
  void Form_KeyPress(int& keyAscii);
  void Timer1_Timer();

  // Item tables (添概预).
  void Tjxmjslsn();
  void Tjxmjqtsl();
  void Tjxmjymbf();
  void Subsjxmj();
  // Tender templates (添清单).
  void Tjxmj07b();
  void Tjxmj05b();
  void Tjxmj03b();
  void Subsjqd();
  // Quotas (添定额).
  void tjxmjd();
  void Combo3_Click();
  void Combo4_Click();
  void List1_Click();
  void Command2_Click();
  void Subsjdeh();
  // Quota modules (添模块).
  void List3_Click();
  void VSFlexGrid1_Click();
  void Command1_Click();
  // Resources (工料机).
  void TreeView4_Click();
  void VSFlexGrid2_DblClick();

 private:
  void BuildControls();
  void ConnectHandlers();
  void LoadCatalogue(int choice);
  void LoadTemplate(int edition);
  // The worksheet shows its outline tree: said, and true.
  bool OutlineShown();
  // 选择章号 of the quota tab: the chapters of the library's names file, its text the first.
  void FillQuotaChapters(std::string_view libraryTitle);
  // The chapter of the entry equal to 选择章号's text; -1 (nothing listed) for typed text.
  int ChosenQuotaChapter() const;

  HydBudget& program_;
  std::vector<insertion::CatalogueNode> catalogue_;  // the nodes of TreeView3, in order
  std::vector<ui::Node*> catalogueNodes_;
  int lastCursorX_ = 0, lastCursorY_ = 0;
  // The mouse has been over the window since it was last shown or came back from an edge: only
  // then may leaving it slide the window away (a window that hid before it was seen was lost).
  bool mouseWasOver_ = false;
  std::vector<int> quotaChapters_;  // the chapter of each entry of Combo4
};

}  // namespace hyd
