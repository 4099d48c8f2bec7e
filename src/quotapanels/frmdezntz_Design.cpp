// The controls of the concrete quota synthesiser, their captions and geometry (twips).
#include <utility>

#include "mainwindow/HydBudget.h"
#include "quotapanels/SynthesiserChoices.h"
#include "quotapanels/frmdezntz.h"

namespace hyd {

namespace {

// Positions count from the container's corner, in twips of 1/1440 inch.
struct Place {
  float left, top, width, height;
};

}  // namespace

// Builds the controls before connecting the handlers, so nothing raised while they are set up,
// such as by bringing a tab to the front, reaches the procedures of this window. The data is
// filled in later, by Form_Load.
frmdezntz::frmdezntz(HydBudget& program)
    : Form(program.App, "frmdezntz"), program_(program), choices_(program.Module<SynthesiserChoices>()) {
  SetCaption("定额合成器");
  SetBorderStyle(ui::kBorderFixedDialog);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetStartUpPosition(ui::kStartManual);
  // Lets the form receive key presses before the focused control does, which Form_KeyPress depends
  // on.
  SetKeyPreview(true);
  Move(0, 0, 7125, 5460);
  // Starts at 1, so that the label names match the indices used in BuildControls.
  for (int k = 1; k < static_cast<int>(Labels.size()); ++k) Labels[k].SetName("Label" + std::to_string(k));
  BuildControls();
  ConnectHandlers();
}

void frmdezntz::BuildControls() {
  // The tab number matters only for controls placed directly on SSTab1. Controls inside a frame
  // pass -1, since they follow their frame, and a null container means the form itself.
  auto on = [this](ui::Control& c, ui::Control* container, int tab, Place p) {
    Add(c, container);
    if (container == &SSTab1) SSTab1.Place(c, tab);
    c.Move(p.left, p.top, p.width, p.height);
  };
  auto frame = [&](ui::Frame& f, int tab, const char* caption, Place p) {
    on(f, &SSTab1, tab, p);
    f.SetCaption(caption);
  };
  auto label = [&](int k, ui::Control* container, const char* caption, Place p) {
    on(Labels[k], container, -1, p);
    Labels[k].SetCaption(caption);
  };

  Add(SSTab1);
  SSTab1.Move(0, 0, 7095, 4935);
  // The tab count is set before the frames below are assigned to tabs 0 to 3.
  SSTab1.SetTabs(4);
  SSTab1.SetTabsPerRow(4);
  const char* tabs[] = {"定额信息", "项目选择", "定额数据", "其他信息"};
  for (int t = 0; t < 4; ++t) SSTab1.SetTabCaption(t, tabs[t]);
  SSTab1.SetTab(1);  // 项目选择 in front

  // 定额信息
  frame(Frame4, 0, "定额信息", {120, 420, 6855, 2160});
  const std::pair<ui::TextBox*, const char*> quotaBoxes[] = {
      {&Text1, "定 额 号"}, {&Text2, "定额名称"}, {&Text3, "定额数量"}, {&Text4, "定额单位"}};
  for (int i = 0; i < 4; ++i) {
    // Gives tops of 360, 780, 1200 and 1620. The second box, for the name, is the wide one.
    const float top = 360 + 420.0f * i;
    label(1 + i, &Frame4, quotaBoxes[i].second, {240, top + 40, 960, 255});
    on(*quotaBoxes[i].first, &Frame4, -1, {1320, top, i == 1 ? 5295.0f : 2400.0f, 300});
  }
  // The number and the quantity are copied into the worksheet row by Command2_Click, so both are
  // locked against typing; name and unit stay editable.
  Text1.SetLocked(true);
  Text3.SetLocked(true);
  frame(Frame5, 0, "输入数据", {120, 2700, 6855, 1260});
  label(5, &Frame5, "工程数量", {240, 400, 960, 255});
  on(Text5, &Frame5, -1, {1320, 360, 2400, 300});
  label(6, &Frame5, "费 率 号", {240, 820, 960, 255});
  on(Combo8, &Frame5, -1, {1320, 780, 4095, 300});

  // 项目选择
  frame(Frame1, 1, "砼砂浆", {120, 420, 6855, 1150});
  label(7, &Frame1, "定额配合比", {240, 340, 1000, 255});
  on(Combo1, &Frame1, -1, {1320, 300, 4300, 300});
  label(8, &Frame1, "调整配合比", {240, 760, 1000, 255});
  on(Combo2, &Frame1, -1, {1320, 720, 4300, 300});
  on(Command1, &Frame1, -1, {5760, 700, 960, 340});
  Command1.SetCaption("各种砼");
  frame(Frame2, 1, "混凝土拌运", {120, 1620, 6855, 1900});
  // The array joins the frame first; its four boxes are then created one at a time by Load. Their
  // indices are used elsewhere to pick the grid column, the replaced resource and the remembered
  // slot, so the order of the labels must match them.
  Add(Combo3, &Frame2);
  const char* transportLabels[] = {"混凝土拌制", "混凝土运输", "砼水平运输", "砼垂直运输"};
  for (int i = 0; i < 4; ++i) {
    // The tops run from 300 to 1500, so the last box ends at 1800, just inside the frame's height
    // of 1900.
    const float top = 300 + 400.0f * i;
    label(9 + i, &Frame2, transportLabels[i], {240, top + 40, 1000, 255});
    Combo3.Load(i).Move(1320, top, 5295, 300);
  }
  frame(Frame3, 1, "选择材机", {120, 3570, 6855, 780});
  label(13, &Frame3, "选择材机名", {240, 370, 1000, 255});
  on(Combo7, &Frame3, -1, {1320, 330, 5295, 300});

  // 定额数据
  on(VSFlexGrid1, &SSTab1, 2, {120, 420, 6855, 3960});
  VSFlexGrid1.SetRows(10);
  // Needs all eleven columns, since Subzhtz writes up to column 10. The row count is a starting
  // size; AppendResourceRow enlarges it.
  VSFlexGrid1.SetCols(synth_col::Count);
  VSFlexGrid1.SetFixedRows(1);
  VSFlexGrid1.SetFixedCols(1);
  VSFlexGrid1.SetEditable(grid::kEditKeyboardMouse);

  // 其他信息
  on(List1, &SSTab1, 3, {120, 420, 6855, 3960});
  // The list shows tick boxes, but Subzhtz uses the first ticked item and ignores the rest.
  List1.SetStyle(ui::kListCheckbox);
  List1.SetToolTipText("请选择调整系数,定额中需要调整的项目没有全部可用");

  on(Command4, nullptr, -1, {240, 4500, 975, 375});
  Command4.SetCaption("恢复");
  on(Check1, nullptr, -1, {1440, 4560, 2200, 255});
  Check1.SetCaption("将定额进行组合");
  Check1.SetToolTipText("将砼拌制运输等定额进行合并");
  on(Command2, nullptr, -1, {4680, 4500, 975, 375});
  Command2.SetCaption("确定");
  on(Command3, nullptr, -1, {5880, 4500, 975, 375});
  Command3.SetCaption("取消");

  AddMenu(menuhnt);
  // Hidden because it serves as a pop-up menu and should not show as a menu bar entry.
  menuhnt.SetVisible(false);
  // The order of this list is the order in the menu.
  for (ui::MenuItem* item : {&menuqbhnt, &menuSep1, &menuctls, &menucwtl, &menucftl, &menubstl, &menuSep2,
                             &menuctss, &menucwts, &menucfts, &menubsts, &menuSep3, &menugzshj})
    menuhnt.Add(*item);
}

void frmdezntz::ConnectHandlers() {
  Load.Connect([this] { Form_Load(); });
  KeyPress.Connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
  // The event's argument is dropped; the handler takes none.
  SSTab1.Click.Connect([this](int) { SSTab1_Click(); });
  Command1.Click.Connect([this] { Command1_Click(); });
  List1.Click.Connect([this] { List1_Click(); });
  Command4.Click.Connect([this] { Command4_Click(); });
  Command3.Click.Connect([this] { Command3_Click(); });
  Command2.Click.Connect([this] { Command2_Click(); });
  // The mix families of the pop-up menu and the codes each puts into Combo2.
  const struct {
    ui::MenuItem* item;
    long first, last;
  } families[] = {
      {&menuqbhnt, 550, 929}, {&menuctls, 550, 606}, {&menucwtl, 607, 663}, {&menucftl, 664, 705},
      {&menubstl, 896, 921},  {&menuctss, 730, 796}, {&menucwts, 797, 853}, {&menucfts, 854, 895},
      {&menubsts, 706, 729},  {&menugzshj, 930, 950},
  };
  for (const auto& family : families) {
    // Copied by value into the handler, because the table is local and gone when a menu item is
    // clicked.
    const long first = family.first, last = family.last;
    family.item->Click.Connect([this, first, last] { FillMixFamily(first, last); });
  }
}

}  // namespace hyd
