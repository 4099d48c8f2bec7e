// The event connections of the lower quota panes, the pane tool bar's buttons and the pick lists'
// pop-up menu.
#include "mainwindow/HydBudget.h"
#include "mainwindow/frmzhuct.h"
#include "quotapanels/QuotaPanelHandlers.h"
#include "quotapanels/QuotaPanelState.h"

namespace hyd {

namespace {

using namespace quotapanels;

// A narrow vertical bar of five picture buttons, named by their tool tips: captions would not fit
// its width and ran under the properties grid. The pictures follow the window's tree pictures
// in ImageList2.
void BuildPanelToolbar(frmzhuct& main) {
  // The key doubles as the button's identity: ButtonClick hands it to PanelToolbarClick, which
  // receives nothing else about the button.
  struct Button {
    const char* key;
    const char* tip;
    const char* picture;
  };
  // The array order is the order on the bar. A changed key must be changed in PanelToolbarClick as
  // well, while a tip can be reworded freely.
  const Button buttons[] = {{"保存", "保存调整数据", "document-save"},
                            {"插入", "插入空行", "edit-table-insert-row-below"},
                            {"增加", "插入有代号行", "list-add"},
                            {"删除", "删除工料机", "edit-table-delete-row"},
                            {"恢复", "恢复调整数据", "document-revert"}};
  // The list is attached before the buttons because each button refers to its picture by an index
  // into it.
  main.Toolbar4.SetImageList(&main.ImageList2);
  for (const Button& b : buttons) {
    main.ImageList2.Add(-1, {}, b.picture);
    // The picture was just appended, so the new count is its one-based index, whatever the list
    // held before. With 12 pictures already present the first button gets 13 and the last 17.
    const int image = main.ImageList2.ListImages().Count();
    main.Toolbar4.Add(-1, b.key, {}, ui::kTbrDefault, image).SetToolTipText(b.tip);
  }
}

// Builds one menu holding the entries of both pick lists. ShowPickMenu later hides the group that
// does not belong to the clicked list, so the entries are loaded and connected only once.
void BuildPickMenus(frmzhuct& main) {
  // The position matters: caption i - 1 belongs to item i, and i is the number RefillMixList
  // receives. Items 2 to 5 must stay the 卵石 entries, because ShowPickMenu hides them by number.
  const char* mixCaptions[] = {"全部混凝土",     "卵石 纯混凝土", "卵石 掺外加剂砼", "卵石 掺粉煤灰砼", "卵石 泵送砼",
                               "碎石 纯混凝土", "碎石 掺外加剂砼", "碎石 掺粉煤灰砼", "碎石 泵送砼",   "各种砂浆"};
  const char* resourceCaptions[] = {"显示存在人工", "显示空缺人工", "显示存在材料", "显示空缺材料",
                                    "常用410～499", "显示存在机械", "显示空缺机械"};
  main.Menubg56cd.SetVisible(false);
  main.AddMenu(main.Menubg56cd);
  for (int i = 1; i <= 10; ++i) {
    ui::MenuItem& item = main.Menuxshnt.Load(i);
    item.SetCaption(mixCaptions[i - 1]);
    main.Menubg56cd.Add(item);
    // The number is captured by value, since the loop variable is gone when the click comes. The
    // window is captured by reference and has to outlive the connection.
    item.Click.Connect([&main, i] { RefillMixList(main, i); });
  }
  main.Menubg56cd.Add(main.sy62);
  for (int i = 1; i <= 7; ++i) {
    ui::MenuItem& item = main.Menuxsglj.Load(i);
    item.SetCaption(resourceCaptions[i - 1]);
    main.Menubg56cd.Add(item);
    item.Click.Connect([&main, i] { RefillResourceList(main, i); });
  }
}

// Sets the visibility of every entry on each call, so nothing depends on which list was clicked
// before.
void ShowPickMenu(frmzhuct& main, bool mixList) {
  // With variant 1 the mix list offers items 1 and 6 to 10 only.
  const bool pebblesHidden = main.Pub().DisplaySettings.ResourceListVariant == 1;
  for (int i = 1; i <= 10; ++i) main.Menuxshnt[i].SetVisible(mixList && !(pebblesHidden && i >= 2 && i <= 5));
  for (int i = 1; i <= 7; ++i) main.Menuxsglj[i].SetVisible(!mixList);
  // One group at a time is visible, so there is nothing for the separator to divide.
  main.sy62.SetVisible(false);
  main.PopupMenu(main.Menubg56cd);
}

}  // namespace

// Runs once for a window: a second call would append the toolbar pictures and buttons again.
void frmzhuct::ConnectQuotaPanelHandlers() {
  BuildPanelToolbar(*this);
  BuildPickMenus(*this);

  // The handler gets the cell being left, and its counterpart below the cell being entered. The
  // cancel flag is not passed on, so these handlers cannot refuse the move.
  VSFlexGrid5.BeforeRowColChange.Connect(
      [this](int oldRow, int oldCol, int, int, bool&) { CompositionBeforeRowColChange(*this, oldRow, oldCol); });
  VSFlexGrid5.AfterRowColChange.Connect(
      [this](int, int, int newRow, int newCol) { CompositionAfterRowColChange(*this, newRow, newCol); });
  VSFlexGrid5.StartEdit.Connect([this](int row, int col, bool&) { CompositionStartEdit(*this, row, col); });
  VSFlexGrid5.AfterEdit.Connect([this](int row, int col) { CompositionAfterEdit(*this, row, col); });
  VSFlexGrid5.CellButtonClick.Connect([this](int, int) { CompositionCellButtonClick(*this); });
  VSFlexGrid5.Click.Connect([this] { CompositionClick(*this); });
  VSFlexGrid5.DblClick.Connect([this] { CompositionDblClick(*this); });
  VSFlexGrid3.MouseUp.Connect([this](int, int, float, float) {
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    GetSelection1(r1, c1, r2, c2);
  });

  VSFlexGrid6.Click.Connect([this] {
    // The cell under the pointer: a click on a caption cell leaves the current cell where it was.
    const bool mouse = VSFlexGrid6.MouseRow() >= 0 && VSFlexGrid6.MouseCol() >= 0;
    // Row and column come from the same source, never one from the pointer and one from the
    // current cell. A click on the caption row passes row 0.
    PropertiesClick(*this, mouse ? VSFlexGrid6.MouseRow() : VSFlexGrid6.Row(),
                    mouse ? VSFlexGrid6.MouseCol() : VSFlexGrid6.Col());
  });
  VSFlexGrid6.BeforeRowColChange.Connect(
      [this](int oldRow, int oldCol, int, int, bool&) { PropertiesBeforeRowColChange(*this, oldRow, oldCol); });
  VSFlexGrid6.AfterRowColChange.Connect(
      [this](int, int, int newRow, int newCol) { PropertiesAfterRowColChange(*this, newRow, newCol); });
  VSFlexGrid6.StartEdit.Connect([this](int r, int c, bool&) {
    // Saved at the start of the edit, because by AfterEdit the cell already holds the new text.
    program_.Module<QuotaPanelState>().PropertyTextAtEditStart = VSFlexGrid6.TextMatrix(r, c);
  });
  VSFlexGrid6.AfterEdit.Connect([this](int r, int c) {
    // The check comes first: a refused entry does not reach PropertiesAfterEdit.
    if (!RefuseFactorThatIsNoNumber(*this, r, c)) PropertiesAfterEdit(*this);
  });
  List6.Click.Connect([this] { FeeSwitchSummary(*this); });
  Command13.Click.Connect([this] { ClearFeeSwitches(*this); });
  Command14.Click.Connect([this] { RestoreFeeSwitches(*this); });
  Command8.Click.Connect([this] { ApplyFeeSwitches(*this); });
  Command2.Click.Connect([this] { PickCombinationQuota(*this); });

  VSFlexGrid7.Click.Connect([this] { ChooseMix(*this); });
  VSFlexGrid7.DblClick.Connect([this] { MixComposition(*this); });
  VSFlexGrid7.AfterEdit.Connect([this](int row, int) { NameMix(*this, row); });
  VSFlexGrid7.MouseUp.Connect([this](int button, int, float, float) {
    if (button == grid::kRightButton) ShowPickMenu(*this, true);
  });
  // Leaving and entering share MarkPickRow: its second argument selects the mix list or the
  // resource list, its last tells whether the cell is being entered.
  VSFlexGrid7.BeforeRowColChange.Connect(
      [this](int oldRow, int oldCol, int, int, bool&) { MarkPickRow(*this, true, oldRow, oldCol, false); });
  VSFlexGrid7.AfterRowColChange.Connect(
      [this](int, int, int newRow, int newCol) { MarkPickRow(*this, true, newRow, newCol, true); });
  VSFlexGrid8.DblClick.Connect([this] { AddPickedResource(*this); });
  VSFlexGrid8.AfterEdit.Connect([this](int row, int col) { EditResourceList(*this, row, col); });
  VSFlexGrid8.MouseUp.Connect([this](int button, int, float, float) {
    if (button == grid::kRightButton) ShowPickMenu(*this, false);
  });
  VSFlexGrid8.BeforeRowColChange.Connect(
      [this](int oldRow, int oldCol, int, int, bool&) { MarkPickRow(*this, false, oldRow, oldCol, false); });
  VSFlexGrid8.AfterRowColChange.Connect(
      [this](int, int, int newRow, int newCol) { MarkPickRow(*this, false, newRow, newCol, true); });

  Toolbar4.ButtonClick.Connect([this](ui::ToolbarButton& button) { PanelToolbarClick(*this, button.Key()); });
}

}  // namespace hyd
