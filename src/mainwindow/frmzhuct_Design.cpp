// The main window as designed: its controls, captions, keys and rectangles (twips), and the
// wiring of its handlers.
#include <array>
#include <string_view>

#include "mainwindow/CommandCatalogue.h"
#include "mainwindow/HydBudget.h"
#include "mainwindow/WorksheetShape.h"
#include "mainwindow/frmzhuct.h"
#include "platform/grid/GridTypes.h"

namespace hyd {

namespace {

// The high bit marks a Windows system colour and the low byte picks it, here the button face, so
// the bars follow the desktop's colours. The value is above the largest int32_t, hence the
// unsigned literal and the cast.
constexpr int32_t kButtonFace = static_cast<int32_t>(0x8000000Fu);

// Sets position and size together from a rectangle of the designed layout. It does not choose a
// parent or a tab page: Add and SSTab1.Place do that.
void Place(ui::Control& control, const PaneRect& r) { control.Move(r.Left, r.Top, r.Width, r.Height); }

// One row of a button table. The views point at string literals, which live as long as the
// program; AddButtons copies them into strings for the bar. A separator has an empty key, so look
// buttons up by key only after testing the style.
struct ButtonSpec {
  std::string_view key;
  std::string_view caption;
  std::string_view toolTip;
  int style;
};

// The buttons of Toolbar1 in their fixed order: other code addresses them by position.
constexpr std::array<ButtonSpec, 38> kToolbar1Buttons = {{
    {"新建", "", "新建", ui::kTbrDropdown},
    {"打开", "", "打开", ui::kTbrDefault},
    {"保存", "", "保存", ui::kTbrDefault},
    {"", "", "", ui::kTbrSeparator},
    {"打印", "", "打印", ui::kTbrDefault},
    {"预览", "", "预览", ui::kTbrDefault},
    {"", "", "", ui::kTbrSeparator},
    {"剪切", "", "剪切", ui::kTbrDefault},
    {"复制", "", "复制", ui::kTbrDefault},
    {"粘贴", "", "粘贴", ui::kTbrDefault},
    {"", "", "", ui::kTbrSeparator},
    {"插入行", "", "插入后行", ui::kTbrDefault},
    {"删除行", "", "删除行", ui::kTbrDefault},
    {"", "", "", ui::kTbrSeparator},
    {"调整", "", "调整定额", ui::kTbrDefault},
    {"组合", "", "组合定额", ui::kTbrDefault},
    {"", "", "", ui::kTbrSeparator},
    {"费用", "", "其他费用设置", ui::kTbrDefault},
    {"乘单价", "", "单价乘数量", ui::kTbrDefault},
    {"", "", "", ui::kTbrSeparator},
    {"计算器", "", "计算器", ui::kTbrDefault},
    {"", "", "", ui::kTbrSeparator},
    {"隐藏", "", "隐藏显示行", ui::kTbrDropdown},
    {"显示1", "", "隐藏显示行", ui::kTbrDefault},
    {"", "", "", ui::kTbrSeparator},
    {"显示", "", "显示全部行", ui::kTbrDefault},
    {"", "", "", ui::kTbrSeparator},
    {"分析器", "", "分析器", ui::kTbrDefault},
    {"", "", "", ui::kTbrSeparator},
    {"临时模块", "", "设为定额模块", ui::kTbrDefault},
    {"", "", "", ui::kTbrSeparator},
    {"撤消", "", "撤消行", ui::kTbrDefault},
    {"恢复", "", "恢复行", ui::kTbrDefault},
    {"", "", "", ui::kTbrSeparator},
    {"输入法", "", "输入法", ui::kTbrCheck},
    {"", "", "", ui::kTbrSeparator},
    {"扩展", "", "扩展任务窗格", ui::kTbrCheck},
    {"", "", "", ui::kTbrSeparator},
}};

// Positions count here too, separators included: BuildToolbars hangs the fee menu on button 6, and
// RefreshCommandStates leaves the enabling of 3 and 4 to the row refresh. The keys must match
// those in Toolbar2CommandEntries, or the refresh finds no command and disables the button.
constexpr std::array<ButtonSpec, 13> kToolbar2Buttons = {{
    {"gczy", "属性", "工程属性", ui::kTbrDefault},
    {"", "", "", ui::kTbrSeparator},
    {"tjx", "项目", "添加项目", ui::kTbrDefault},
    {"tjxm", "定额", "添加定额", ui::kTbrDefault},
    {"", "", "", ui::kTbrSeparator},
    {"fljs", "费率", "费率计算", ui::kTbrDropdown},
    {"ysdj", "单价", "预算单价", ui::kTbrDefault},
    {"", "", "", ui::kTbrSeparator},
    {"gcjs", "计算", "工程计算", ui::kTbrDefault},
    {"gcbb", "报表", "工程报表", ui::kTbrDefault},
    {"", "", "", ui::kTbrSeparator},
    {"bcde", "补充", "补充定额", ui::kTbrDefault},
    {"", "", "", ui::kTbrSeparator},
}};

// Adds the buttons in order; each non-separator button takes the next icon of the bar's list.
template <std::size_t N>
void AddButtons(ui::Toolbar& bar, const std::array<ButtonSpec, N>& entries) {
  // Counts pictures, not buttons, and starts at 0 because it is incremented before use: the first
  // picture is 1 and 0 means no picture.
  int icon = 0;
  for (const ButtonSpec& entry : entries) {
    // A separator takes no picture and must not advance the count. In Toolbar1, buttons 1 to 3 get
    // pictures 1 to 3, the separator at 4 gets 0, and 打印 at 5 gets picture 4.
    const bool separator = entry.style == ui::kTbrSeparator;
    ui::ToolbarButton& button =
        bar.Add(-1, std::string(entry.key), std::string(entry.caption), entry.style, separator ? 0 : ++icon);
    // Toolbar1's captions are empty, so this text is what tells the user the purpose of a button
    // there.
    button.SetToolTipText(std::string(entry.toolTip));
  }
}

// The pictures of the two bars, one per button in the buttons' order, by freedesktop icon name:
// the host takes them from the desktop's icon theme.
constexpr std::array<std::string_view, 24> kToolbar1Pictures = {
    "document-new",    "document-open",  "document-save",  "document-print", "document-print-preview",
    "edit-cut",        "edit-copy",      "edit-paste",     "edit-table-insert-row-below",
    "edit-table-delete-row",             "document-edit",  "object-group",   "view-financial-list",
    "view-bank",       "accessories-calculator",           "view-hidden",    "view-visible",
    "view-visible",    "office-chart-bar",                 "bookmark-new",   "edit-undo",
    "edit-redo",       "input-keyboard", "view-split-left-right",
};
// Eight pictures for the eight non-separators among Toolbar2's 13 entries. When a button is added,
// insert its picture at the same rank, or the later buttons show their neighbour's picture.
// Raising the array size without adding a name still compiles and leaves an empty name at the end.
constexpr std::array<std::string_view, 8> kToolbar2Pictures = {
    "document-properties", "list-add", "insert-table",  "office-chart-line",
    "view-bank",           "system-run", "office-report", "document-new-from-template",
};

// Appends the pictures in table order, which gives them the numbers from 1 that AddButtons hands
// out. The list has to be empty beforehand, or those numbers shift.
template <std::size_t N>
void AddImages(ui::ImageList& list, const std::array<std::string_view, N>& pictures) {
  for (std::string_view picture : pictures) list.Add(-1, {}, std::string(picture));
}

}  // namespace

// Builds the window from the outside in and connects the handlers last. That order matters:
// ConnectHandlers searches the finished menus by name and uses the menu array members loaded in
// BuildMenus, and BuildStatusBar reads the height and width set by Move. The timer ticks once a
// second, and Timer1_Timer adds that interval to its elapsed time, so an auto-save set to 10
// minutes falls due after 600 ticks.
frmzhuct::frmzhuct(HydBudget& program) : Form(program.App, "frmzhuct"), program_(program) {
  SetCaption("Quarvelvoze");
  Move(0, 0, 11805, 8880);
  BuildMenus();
  BuildToolbars();
  BuildPanes();
  BuildTaskPane();
  BuildStatusBar();
  Add(Timer1);
  Timer1.SetInterval(1000);
  ConnectHandlers();
}

frmzhuct::~frmzhuct() = default;

// Items appear in the order they are added, so the lists below are the menus' layout. Ticks set
// here are the starting states. Members of menu arrays have to be loaded before they are given a
// caption, added, or connected in ConnectHandlers.
void frmzhuct::BuildMenus() {
  // The indexes 1, 3 and 4 have a gap at 2. ConnectHandlers names the same three and passes the
  // index on to Menuxjwj_Click, so a new kind of project needs an entry in both places.
  const std::pair<int, const char*> newItems[] = {{1, "新建概预算项目"}, {3, "新建工程量清单"}, {4, "新建自由表"}};
  for (const auto& [index, caption] : newItems) {
    ui::MenuItem& item = Menuxjwj.Load(index);
    item.SetCaption(caption);
    MenuFile.Add(item);
  }
  // These two make drwj a submenu. Their names end in digits, which is why FindMenuItem tries the
  // whole name before it splits off an array index.
  drwj.Add(menuqdgs1);
  drwj.Add(menuqdgs2);
  for (ui::MenuItem* item :
       {&dak, &baoc, &lcw, &drwj, &szmma, &FileSeparator1, &yulan, &dyin, &cddyjsz, &FileSeparator2, &tchu})
    MenuFile.Add(*item);
  // The separator and the five wjlbm items after it start hidden, so the File menu ends at 退出
  // until they are made visible.
  xl27.SetVisible(false);
  MenuFile.Add(xl27);
  for (int i = 1; i <= 5; ++i) {
    ui::MenuItem& item = wjlbm.Load(i);
    item.SetVisible(false);
    MenuFile.Add(item);
  }
  // This tick is also data: ExitSettingsState stores it as AutoNumberingChecked when the program
  // ends.
  Menuzdbdj.SetChecked(true);
  for (ui::MenuItem* item : {&cdchex, &cdhuif, &EditSeparator1, &jianq, &fuzhi, &niant, &shch, &EditSeparator2, &crx,
                             &chrdh, &fzhih, &scx, &EditSeparator3, &yjcdbjwb})
    MenuEdit.Add(*item);
  // Unlike the other menu arrays here, this one counts from 0. A command table entry for the
  // italic item would be named menudygzt1: FindMenuItem cuts the trailing digits and looks for
  // menudygzt with index 1. The letters are the keys pressed with Ctrl.
  const std::pair<const char*, char> cellFormats[] = {{"单元格加粗", 'B'}, {"单元格斜体", 'I'}, {"单元格颜色", 'J'}};
  for (int i = 0; i < 3; ++i) {
    ui::MenuItem& item = menudygzt.Load(i);
    item.SetCaption(cellFormats[i].first);
    item.SetShortcut({cellFormats[i].second, ui::kCtrlMask});
    MenuEdit.Add(item);
  }
  for (ui::MenuItem* item : {&cdcrtsfh, &EditSeparator4, &Menuzdbdj}) MenuEdit.Add(*item);
  for (ui::MenuItem* item : {&cdgczy, &ProjectSeparator1, &cdtjx, &cdtjxm, &menutjxmj, &ProjectSeparator2, &ysdjh,
                             &gcjs, &gcbb, &ProjectSeparator3, &gcslql, &qcxmfl, &qcxmtz, &jshldyx})
    MenuProject.Add(*item);
  // 定额调整 is hidden in the design; the tool bar's 调整 is the way to the adjustment.
  cddetz.SetVisible(false);
  for (ui::MenuItem* item : {&pcde, &demk, &bjdemk, &dell, &QuotaSeparator1, &cddetz, &cdqtfysz})
    MenuQuota.Add(*item);
  // Starts ticked; like the other ticks in this method it is set without running a command, as no
  // handler is connected yet.
  menubfthf.SetChecked(true);
  for (ui::MenuItem* item :
       {&fljs, &fxqf, &menugxflsz, &zdfxqf, &menubfthf, &cdtjzxzdj, &FeeSeparator1, &cdhsrcwjc, &cdxmslqfjc})
    MenuFee.Add(*item);
  cdbglsz.Add(cdlsx);
  cdbglsz.Add(menubgldj);
  for (ui::MenuItem* item : {&cdjsq, &cdbglsz, &cdjsxx, &menuzdyjss, &menuzjtz, &ToolsSeparator1, &cdszbghh,
                             &menusxjss, &xswjlj, &asxbh, &cdxjqjjh, &fzyssj, &dyyssj, &cdfhysmc, &ToolsSeparator2,
                             &bgyssz})
    MenuTools.Add(*item);
  // Ctrl+G switches the outline form. The tick of this item is stored at exit as
  // OutlineFormChecked.
  Menuxsjdxs.SetShortcut({'G', ui::kCtrlMask});
  for (ui::MenuItem* item : {&cdgjl, &cdztl, &czxdao, &Menuxsjdxs}) {
    item->SetChecked(true);
    MenuView.Add(*item);
  }
  // Nine items, 隐藏1级项目 to 隐藏9级项目, where the array index is the level. The drop-down of the 隐藏
  // button offers the same nine levels, so a change in their number belongs in both.
  for (int level = 1; level <= 9; ++level) {
    ui::MenuItem& item = Cdycgjxm.Load(level);
    item.SetCaption("隐藏" + std::to_string(level) + "级项目");
    cdycxsxmj.Add(item);
  }
  cdycbfe.SetChecked(true);
  // Added to the menu but hidden, so the item can still be found by name and switched on later.
  cdxsqbl.SetVisible(false);
  for (ui::MenuItem* item : {&ViewSeparator1, &cdych, &cdxsh, &cdqbxs, &cdycxsxmj, &cdycxm, &cdycbfe, &cdxsqbl})
    MenuView.Add(*item);
  for (ui::MenuItem* item : {&bzzt, &HelpSeparator1, &rjzy, &yjhcw, &HelpSeparator2, &about}) MenuHelp.Add(*item);
  for (ui::MenuItem* menu :
       {&MenuFile, &MenuEdit, &MenuProject, &MenuQuota, &MenuFee, &MenuTools, &MenuView, &MenuHelp})
    AddMenu(*menu);
}

// Fills the picture lists before the bars use them, then nests the controls: the two toolbars sit
// in CoolBar1, and the progress bar and Text5 sit in the toolbars. A container is added before its
// children. The button numbers used further down are positions in the tables above, counted from 1
// with separators.
void frmzhuct::BuildToolbars() {
  AddImages(imlToolbarIcons, kToolbar1Pictures);
  AddImages(ImageList1, kToolbar2Pictures);
  // 1/2 a closed and an open folder, 3/4 a document, 7/8 an item of the function tree, 9 the
  // linked quantity of the status bar.
  for (const char* picture : {"folder", "folder-open", "document", "document-open", "document-new",
                              "document-save", "function-item", "function-item-selected", "link"})
    ImageList2.Add(-1, {}, picture);
  for (ui::ImageList* list : {&imlToolbarIcons, &ImageList1, &ImageList2}) Add(*list);

  const PaneLayout design = DesignedPaneLayout();
  Add(CoolBar1);
  Place(CoolBar1, design.CoolBar1);
  Add(Toolbar2, &CoolBar1);
  Add(Toolbar1, &CoolBar1);
  // Toolbar2 takes the first row, at the full designed width of the window, and Toolbar1 starts a
  // second row. The bands decide this, not the order in which the toolbars were added.
  ui::Band& band1 = CoolBar1.Add();
  band1.SetChild(&Toolbar2);
  band1.SetMinHeight(330);
  band1.SetWidth(11805);
  ui::Band& band2 = CoolBar1.Add();
  band2.SetNewRow(true);
  band2.SetChild(&Toolbar1);
  band2.SetMinHeight(330);
  band2.SetWidth(design.Band2Width);
  // The third band has no child control.
  ui::Band& band3 = CoolBar1.Add();
  band3.SetMinHeight(360);
  band3.SetWidth(1440);

  Toolbar1.SetImageList(&imlToolbarIcons);
  AddButtons(Toolbar1, kToolbar1Buttons);
  // 输入法 is a check button that starts pressed. ExitSettingsState reads its state by the same
  // position, 35, so moving it in the table means changing both.
  Toolbar1.Buttons()(35).SetValue(ui::kTbrPressed);
  // 组合 and 显示1 are switched off in the design and nothing switches them on.
  Toolbar1.Buttons()(16).SetEnabled(false);
  // RefreshCommandStates keeps this in force: Toolbar1StateKeptElsewhere lists 16 and 24, so an
  // available command does not switch them on.
  Toolbar1.Buttons()(24).SetEnabled(false);
  // The menu keys are looked up in Toolbar1CommandEntries in the same way as button keys; an item
  // whose key has no entry there is disabled at the next refresh.
  ui::ToolbarButton& newButton = Toolbar1.Buttons()(1);
  newButton.AddButtonMenu(-1, "gjlxjys", "新建概预算项目");
  newButton.AddButtonMenu(-1, "gjlxjgcl", "新建工程量清单");
  newButton.AddButtonMenu(-1, "zybxjgc", "新建自由表");
  // Position 23 is 隐藏, a drop-down button. Level 3, for example, gets the key GjLycj3 and the text
  // 隐藏显示3级.
  ui::ToolbarButton& hideButton = Toolbar1.Buttons()(23);
  for (int level = 1; level <= 9; ++level)
    hideButton.AddButtonMenu(-1, "GjLycj" + std::to_string(level), "隐藏显示" + std::to_string(level) + "级");
  // The text "-" makes this a dividing line. RefreshCommandStates tests that text, not the key, to
  // leave it alone.
  hideButton.AddButtonMenu(-1, "GjLycj10", "-");
  hideButton.AddButtonMenu(-1, "GjLycj99", "隐藏显示定额");

  Toolbar2.SetImageList(&ImageList1);
  AddButtons(Toolbar2, kToolbar2Buttons);
  // Position 6 is 费率, the one drop-down button of this bar. The two "-" entries have keys of their
  // own but no command.
  ui::ToolbarButton& feeButton = Toolbar2.Buttons()(6);
  feeButton.AddButtonMenu(-1, "gjlfljs", "费率计算");
  feeButton.AddButtonMenu(-1, "xl40", "-");
  feeButton.AddButtonMenu(-1, "gjlfxqf", "分项取费");
  feeButton.AddButtonMenu(-1, "xl41", "-");
  feeButton.AddButtonMenu(-1, "gjlzdqf", "自动取费");

  // A child of Toolbar2, so it is placed in that bar's coordinates: from 7080 to 8895, to the
  // right of the buttons.
  Add(ProgressBar1, &Toolbar2);
  ProgressBar1.Move(7080, 120, 1815, 135);
  Add(Text5, &Toolbar1);
  Place(Text5, design.Text5);
  Text5.SetToolTipText("回车确认");
  Text5.SetVisible(false);
}

// Lays out the worksheet, the outline tree, the bars between the panes and the quota panels at
// their designed rectangles. Each control is added to its container first and positioned
// afterwards.
void frmzhuct::BuildPanes() {
  const PaneLayout design = DesignedPaneLayout();
  Add(VSFlexGrid1);
  Place(VSFlexGrid1, design.VSFlexGrid1);
  // The widths the user gives the columns outlast the session: ExitSettingsState reads eleven of
  // them from this grid.
  EnsureWorksheetShape(VSFlexGrid1);
  // The user widens a column by its caption's border (long item codes showed cut, "50010100…").
  VSFlexGrid1.SetAllowUserResizing(grid::kResizeColumns);
  Add(TreeView4);
  Place(TreeView4, design.TreeView4);
  TreeView4.SetVisible(false);
  // Pairs of picture and selected picture: 1/2 the root, 3/4 a row without level, 5 to 12 items of
  // levels 1 to 3, 13/14 quota rows, 23/24 items of level 4 and deeper.
  for (int i = 1; i <= 24; ++i) {
    // Odd numbers are the normal picture and even ones the selected picture of the same pair. The
    // folder pair is the default and the two tests below replace it: 3 gives document, 4
    // document-open, 13 function-item, 23 stays folder. The pairs from 15 to 22 must exist even
    // where no row kind uses them, as they keep 23 and 24 at their numbers.
    const bool selected = i % 2 == 0;
    const char* picture = selected ? "folder-open" : "folder";
    if (i == 3 || i == 4 || (i >= 15 && i <= 22)) picture = selected ? "document-open" : "document";
    if (i == 13 || i == 14) picture = selected ? "function-item-selected" : "function-item";
    ImageList3.Add(-1, {}, picture);
  }
  Add(ImageList3);
  TreeView4.SetImageList(&ImageList3);
  // Without tree lines until 显示节点形式 switches them on.
  TreeView4.SetStyle(3);
  cdszbghh.SetChecked(true);

  // Three plain strips without border, in the colour of the window. ConnectHandlers gives each of
  // them mouse down, move and up handlers, so they can be dragged.
  const std::pair<ui::PictureBox*, PaneRect> bars[] = {
      {&Pic1, design.Pic1}, {&Picture1, design.Picture1}, {&Picture2, design.Picture2}};
  for (const auto& [bar, rect] : bars) {
    Add(*bar);
    Place(*bar, rect);
    bar->SetBorderStyle(0);
    bar->SetBackColor(kButtonFace);
  }

  Add(VSFlexGrid5);
  Place(VSFlexGrid5, design.VSFlexGrid5);
  Add(VSFlexGrid7);
  Place(VSFlexGrid7, design.VSFlexGrid7);
  VSFlexGrid7.SetToolTipText("砼砂浆配合比/打勾选定");
  Add(VSFlexGrid8);
  Place(VSFlexGrid8, design.VSFlexGrid8);
  VSFlexGrid8.SetToolTipText("工料机/双击添加");

  Add(CoolBar2);
  Place(CoolBar2, design.CoolBar2);
  Add(Toolbar4, &CoolBar2);
  Add(Toolbar3, &CoolBar2);
  // One band, which holds Toolbar4.
  ui::Band& band = CoolBar2.Add();
  band.SetChild(&Toolbar4);
  band.SetMinHeight(345);
  band.SetWidth(2670);

  Add(VSFlexGrid6);
  Place(VSFlexGrid6, design.VSFlexGrid6);
  // The list and the four buttons below are children of the grid, so their coordinates count from
  // its corner and they move and hide together with it.
  Add(List6, &VSFlexGrid6);
  List6.SetStyle(ui::kListCheckbox);
  List6.Move(1200, 260, 2300, 1350);
  const std::pair<ui::CommandButton*, std::string_view> buttons[] = {
      {&Command2, "定额组合"}, {&Command8, "采用本费率方案"}, {&Command13, "清空费率"}, {&Command14, "还原"}};
  for (const auto& [button, caption] : buttons) {
    Add(*button, &VSFlexGrid6);
    button->SetCaption(std::string(caption));
    // All four buttons start on the same rectangle, which is also the list's top left corner. They
    // cover each other until they are moved or hidden, so code that shows one has to give it its
    // place.
    button->Move(1200, 260, 1000, 260);
  }
}

// Builds the four-page tab at the side. The number of tabs is set first, since captions and pages
// are addressed by index from 0. Pages 0 to 2 hold trees; page 3 holds frames that overlap, of
// which Frame1 alone starts visible.
void frmzhuct::BuildTaskPane() {
  const PaneLayout design = DesignedPaneLayout();
  Add(SSTab1);
  Place(SSTab1, design.SSTab1);
  SSTab1.SetTabs(4);
  SSTab1.SetTabsPerRow(4);
  const char* captions[] = {"文件夹", "收藏窗", "功能窗", "数据窗"};
  for (int tab = 0; tab < 4; ++tab) SSTab1.SetTabCaption(tab, captions[tab]);

  // Adds a control to the tab or to a frame on it. A direct child of the tab must be assigned to
  // its page; a control inside a frame shows and hides with that frame, so for it the page number
  // has no effect. SSTab1.Place assigns a page, while the free function Place sets a rectangle.
  auto onPage = [this](ui::Control& control, int tab, Control* container = nullptr) {
    Add(control, container ? container : &SSTab1);
    if (!container) SSTab1.Place(control, tab);
  };

  onPage(TreeView1, 0);
  Place(TreeView1, design.TreeView1);
  TreeView1.SetToolTipText("单击为新建或打开文件");
  TreeView1.SetImageList(&ImageList2);
  onPage(File1, 0);
  File1.SetVisible(false);

  onPage(TreeView5, 1);
  Place(TreeView5, design.TreeView5);
  TreeView5.SetToolTipText("点击右键可以添加、移除收藏夹文件夹");
  TreeView5.SetImageList(&ImageList2);
  onPage(List3, 1);
  // Hidden but in use: its items are the favourites that ExitSettingsState writes to the settings
  // file.
  List3.SetVisible(false);

  onPage(TreeView3, 2);
  Place(TreeView3, design.TreeView3);
  TreeView3.SetImageList(&ImageList2);
  onPage(Command1, 2);
  // A tall, narrow button, 135 by 1215 twips, at the left edge of the page.
  Command1.Move(0, 480, 135, 1215);
  Command1.SetPicture("collapse-pane");

  onPage(Frame1, 3);
  Place(Frame1, design.Frame1);
  Frame1.SetCaption("行数据");
  onPage(VSFlexGrid2, 3, &Frame1);
  Place(VSFlexGrid2, design.VSFlexGrid2);

  onPage(Frame3, 3);
  Place(Frame3, design.Frame3);
  Frame3.SetCaption("搜索");
  onPage(Text4, 3, &Frame3);
  Place(Text4, design.Text4);
  onPage(Combo1, 3, &Frame3);
  Place(Combo1, design.Combo1);
  Combo1.SetToolTipText("请选择工料机");
  Combo1.SetVisible(false);
  const std::pair<ui::CommandButton*, std::string_view> searchButtons[] = {
      {&Command3, "开始"}, {&Command4, "下一个"}, {&Command7, "查询"}};
  // The buttons stand at 120, 1020 and 1920. Each is 855 wide, so a step of 900 leaves a gap of
  // 45. The two buttons of the replace frame use the first two of these positions.
  float left = 120;
  for (const auto& [button, caption] : searchButtons) {
    onPage(*button, 3, &Frame3);
    button->SetCaption(std::string(caption));
    button->Move(left, 660, 855, 315);
    left += 900;
  }
  Command7.SetToolTipText("先计算后查询");

  onPage(Frame2, 3);
  Place(Frame2, design.Frame2);
  Frame2.SetCaption("替换");
  onPage(Text2, 3, &Frame2);
  Place(Text2, design.Text2);
  onPage(Text3, 3, &Frame2);
  Place(Text3, design.Text3);
  onPage(Command5, 3, &Frame2);
  Command5.SetCaption("开始");
  Command5.Move(120, 1020, 855, 315);
  onPage(Command6, 3, &Frame2);
  Command6.SetCaption("下一个");
  Command6.Move(1020, 1020, 855, 315);

  // The data tab starts on the row data alone, the first state of its double-click cycle: the
  // search and replace frames lie over the row-data frame, and shown with it they left the row
  // data only a strip between them.
  Frame2.SetVisible(false);
  Frame3.SetVisible(false);

  onPage(Frame4, 3);
  Place(Frame4, design.Frame4);
  Frame4.SetCaption("定额数据");
  // Starts hidden, like the search and replace frames. Frame4 has a double-click handler of its
  // own, so the user can act on it once it is shown.
  Frame4.SetVisible(false);
  onPage(VSFlexGrid3, 3, &Frame4);
  Place(VSFlexGrid3, design.VSFlexGrid3);

  // The mouse handlers belong to imgSplitter. picSplitter is a grey bar without border that starts
  // hidden and gets no handler in ConnectHandlers.
  onPage(imgSplitter, 3);
  Place(imgSplitter, design.imgSplitter);
  onPage(picSplitter, 3);
  Place(picSplitter, design.picSplitter);
  picSplitter.SetBorderStyle(0);
  picSplitter.SetBackColor(0x808080);
  picSplitter.SetVisible(false);

  onPage(Text1, 3);
  Place(Text1, design.Text1);
  // In VB terms, scroll bars of kind 2 are vertical and need a multi-line box. Locked stops the
  // user's typing, while the program can still set the text.
  Text1.SetMultiLine(true);
  Text1.SetScrollBars(2);
  Text1.SetLocked(true);
}

// Sets the bar along the lower edge from the window's current size: at the designed height of 8880
// its top is 8505. This holds for that size alone, so a resize has to place it again.
void frmzhuct::BuildStatusBar() {
  Add(StatusBar1);
  StatusBar1.Move(0, Height() - 375, Width(), 375);
  struct PanelSpec {
    const char* key;
    const char* text;
    const char* toolTip;
  };
  // Panels are found by key, as xinxi is below, so the keys have to stay unique. The texts are
  // what is shown until the program sets others.
  const PanelSpec panels[] = {
      {"stazt1", "状态", "状态"},     {"stazt2", "编辑按空格键", "操作方式"}, {"xinxi", "", "调整情况"},
      {"stazt4", "", "行号"},         {"stazt5", "", "求和"},                 {"stazt6", "不相关", ""},
  };
  for (const PanelSpec& entry : panels) {
    ui::StatusPanel& panel = StatusBar1.Add(-1, entry.key, entry.text);
    panel.SetToolTipText(entry.toolTip);
  }
  // The adjustment state of the current row needs the room.
  StatusBar1.Panels()("xinxi").SetAutoSize(ui::kSbrSpring);
}

// Connects events to methods of this window through lambdas that hold its address, so the window
// must stay where it is while its controls can raise events. Menu commands arrive in two ways:
// items with their own method are named singly, the rest come from the command table.
void frmzhuct::ConnectHandlers() {
  Load.Connect([this] { Form_Load(); });
  Resize.Connect([this] { Form_Resize(); });
  // The flag travels by reference through the lambda. When Form_Unload sets it to 1, because a
  // save was cancelled or failed, the window's unloading is called off; by value that answer would
  // be lost.
  UnloadEvent.Connect([this](int& cancel) { Form_Unload(cancel); });
  Timer1.Tick.Connect([this] { Timer1_Timer(); });
  ConnectWorksheetHandlers();
  ConnectQuotaPanelHandlers();

  tchu.Click.Connect([this] { tchu_Click(); });
  cdgjl.Click.Connect([this] { cdgjl_Click(); });
  cdztl.Click.Connect([this] { cdztl_Click(); });
  czxdao.Click.Connect([this] { czxdao_Click(); });
  Menuxsjdxs.Click.Connect([this] { Menuxsjdxs_Click(); });
  bzzt.Click.Connect([this] { bzzt_Click(); });
  rjzy.Click.Connect([this] { rjzy_Click(); });
  about.Click.Connect([this] { about_Click(); });
  Command1.Click.Connect([this] { Command1_Click(); });
  Toolbar1.ButtonClick.Connect([this](ui::ToolbarButton& b) { Toolbar1_ButtonClick(b); });
  Toolbar1.ButtonMenuClick.Connect([this](ui::ButtonMenu& m) { Toolbar1_ButtonMenuClick(m); });
  Toolbar2.ButtonClick.Connect([this](ui::ToolbarButton& b) { Toolbar2_ButtonClick(b); });
  Toolbar2.ButtonMenuClick.Connect([this](ui::ButtonMenu& m) { Toolbar2_ButtonMenuClick(m); });
  TreeView3.NodeClick.Connect([this](ui::Node& node) { TreeView3_NodeClick(node); });
  // The key code is passed by reference, so the handler can change it.
  TreeView3.KeyPress.Connect([this](int& keyAscii) { TreeView3_KeyPress(keyAscii); });
  TreeView3.MouseMove.Connect([this](int b, int s, float x, float y) { TreeView3_MouseMove(b, s, x, y); });
  // Here entry refers to the table's own element, not to a copy in the loop, so the captured
  // reference stays valid afterwards as long as the table does. Entries without a menu item are
  // skipped, and RunCommandEntry does nothing for an entry whose runs text is empty.
  for (const CommandEntry& entry : MenuCommandEntries()) {
    if (ui::MenuItem* item = FindMenuItem(entry.name)) item->Click.Connect([this, &entry] { RunCommandEntry(entry); });
  }
  // Opening a menu of the bar brings its items up to date.
  for (ui::MenuItem* menu :
       {&MenuFile, &MenuEdit, &MenuProject, &MenuQuota, &MenuFee, &MenuTools, &MenuView, &MenuHelp})
    menu->Click.Connect([this] { RefreshCommandStates(); });
  // The index is captured by value because the loop variable is gone when the click comes. The
  // numbers must be those loaded in BuildMenus.
  for (int index : {1, 3, 4}) Menuxjwj(index).Click.Connect([this, index] { Menuxjwj_Click(index); });
  dak.Click.Connect([this] { dak_Click(); });
  baoc.Click.Connect([this] { baoc_Click(); });
  lcw.Click.Connect([this] { lcw_Click(); });
  xswjlj.SetChecked(true);
  xswjlj.Click.Connect([this] { xswjlj_Click(); });
  // Connected while the five items are still hidden, so they need no further wiring when they are
  // shown.
  for (int index = 1; index <= 5; ++index) wjlbm(index).Click.Connect([this, index] { wjlbm_Click(index); });

  Pic1.MouseDown.Connect([this](int b, int s, float x, float y) { Pic1_MouseDown(b, s, x, y); });
  Pic1.MouseMove.Connect([this](int b, int s, float x, float y) { Pic1_MouseMove(b, s, x, y); });
  Pic1.MouseUp.Connect([this](int b, int s, float x, float y) { Pic1_MouseUp(b, s, x, y); });
  Picture1.MouseDown.Connect([this](int b, int s, float x, float y) { Picture1_MouseDown(b, s, x, y); });
  Picture1.MouseMove.Connect([this](int b, int s, float x, float y) { Picture1_MouseMove(b, s, x, y); });
  Picture1.MouseUp.Connect([this](int b, int s, float x, float y) { Picture1_MouseUp(b, s, x, y); });
  Picture1.DblClick.Connect([this] { Picture1_DblClick(); });
  Picture2.MouseDown.Connect([this](int b, int s, float x, float y) { Picture2_MouseDown(b, s, x, y); });
  Picture2.MouseMove.Connect([this](int b, int s, float x, float y) { Picture2_MouseMove(b, s, x, y); });
  Picture2.MouseUp.Connect([this](int b, int s, float x, float y) { Picture2_MouseUp(b, s, x, y); });
  imgSplitter.MouseDown.Connect([this](int b, int s, float x, float y) { imgSplitter_MouseDown(b, s, x, y); });
  imgSplitter.MouseMove.Connect([this](int b, int s, float x, float y) { imgSplitter_MouseMove(b, s, x, y); });
  imgSplitter.MouseUp.Connect([this](int b, int s, float x, float y) { imgSplitter_MouseUp(b, s, x, y); });
  Frame4.DblClick.Connect([this] { Frame4_DblClick(); });
  // The argument is the tab that was left; the handler has to ask SSTab1 for the one now in front.
  SSTab1.Click.Connect([this](int previousTab) { SSTab1_Click(previousTab); });
  SSTab1.DblClick.Connect([this] { SSTab1_DblClick(); });

  StatusBar1.PanelClick.Connect([this](ui::StatusPanel& p) { StatusBar1_PanelClick(p); });
  StatusBar1.PanelDblClick.Connect([this](ui::StatusPanel& p) { StatusBar1_PanelDblClick(p); });
}

}  // namespace hyd
