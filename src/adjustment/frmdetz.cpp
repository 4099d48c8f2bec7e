#include "adjustment/frmdetz.h"

#include <algorithm>
#include <exception>

#include "insertion/frmdehm.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "quotapanels/QuotaPanelState.h"
#include "shared/Evaluator.h"

namespace hyd {

namespace rc = adjustment::result_col;

namespace {

struct GridColumn {
  const char* caption;
  int width;
  int alignment;  // -1 the grid's default
};
constexpr int kC = 4, kL = 1, kR = 7;

void SetColumns(grid::Grid& g, std::initializer_list<GridColumn> columns) {
  g.SetCols(static_cast<int>(columns.size()));
  int c = 0;
  for (const GridColumn& column : columns) {
    g.SetTextMatrix(0, c, column.caption);
    if (column.width >= 0) g.SetColWidth(c, column.width);
    if (column.alignment >= 0) g.SetColAlignment(c, column.alignment);
    g.SetFixedAlignment(c, kC);
    ++c;
  }
}

}  // namespace

frmdetz::frmdetz(HydBudget& program) : Form(program.App, "frmdetz"), program_(program) {
  SetCaption("定额调整");
  SetBorderStyle(ui::kBorderFixedDialog);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetStartUpPosition(ui::kStartCenterOwner);
  SetKeyPreview(true);
  Move(0, 0, 7560, 5955);
  auto place = [this](ui::Control& c, ui::Control* container, int tab, float left, float top, float width,
                      float height) {
    Add(c, container);
    if (tab >= 0) SSTab1.Place(c, tab);
    c.Move(left, top, width, height);
  };
  auto caption = [](auto& c, const char* text) { c.SetCaption(text); };

  Add(SSTab1);
  SSTab1.Move(0, 0, 7575, 5415);
  SSTab1.SetTabs(8);
  SSTab1.SetTabsPerRow(8);
  const char* tabs[] = {"定额组合", "工料机调整", "砼配合比", "混合料配合比", "预算价", "调整结果", "其他信息", "估价表"};
  for (int t = 0; t < 8; ++t) SSTab1.SetTabCaption(t, tabs[t]);

  // 定额组合: the main quota and the three auxiliary quotas, two by two.
  struct QuotaFrame {
    ui::Label* description;
    ui::Frame* frame;
    const char* caption;
    float left, top;
  };
  const QuotaFrame frames[] = {{&Label11, &Frame1, "主定额", 120, 420},
                               {&Label13, &Frame3, "辅助定额2", 3840, 420},
                               {&Label12, &Frame2, "辅助定额1", 120, 1800},
                               {&Label14, &Frame4, "辅助定额3", 3840, 1800}};
  for (const QuotaFrame& f : frames) {
    place(*f.description, &SSTab1, 0, f.left, f.top, 3600, 420);
    place(*f.frame, &SSTab1, 0, f.left, f.top + 450, 3600, 800);
    f.frame->SetCaption(f.caption);
  }
  place(Label1, &Frame1, -1, 120, 330, 700, 255);
  caption(Label1, "定额号");
  place(Text1, &Frame1, -1, 840, 280, 1200, 315);
  Text1.SetLocked(true);
  ui::TextBox* numberBoxes[] = {&Text2, &Text4, &Text6};
  ui::TextBox* coefficientBoxes[] = {&Text3, &Text5, &Text7};
  ui::Frame* auxFrames[] = {&Frame2, &Frame3, &Frame4};
  for (int n = 0; n < 3; ++n) {
    AuxLabels[2 * n].SetName("AuxNumberLabel" + std::to_string(n + 1));
    AuxLabels[2 * n + 1].SetName("AuxTimesLabel" + std::to_string(n + 1));
    place(AuxLabels[2 * n], auxFrames[n], -1, 120, 330, 700, 255);
    AuxLabels[2 * n].SetCaption("定额号");
    place(*numberBoxes[n], auxFrames[n], -1, 840, 280, 1200, 315);
    place(AuxLabels[2 * n + 1], auxFrames[n], -1, 2100, 330, 240, 255);
    AuxLabels[2 * n + 1].SetCaption("×");
    place(*coefficientBoxes[n], auxFrames[n], -1, 2400, 280, 900, 315);
  }
  place(Command3, &SSTab1, 0, 120, 3180, 975, 375);
  caption(Command3, "定额号");
  place(Command14, &SSTab1, 0, 1200, 3180, 975, 375);
  caption(Command14, "查找");
  place(Command9, &SSTab1, 0, 2280, 3180, 975, 375);
  caption(Command9, "清空组合");
  place(Frame13, &SSTab1, 0, 120, 3660, 4800, 700);
  caption(Frame13, "定额名称");
  place(Text20, &Frame13, -1, 120, 260, 4560, 315);
  place(Frame14, &SSTab1, 0, 5040, 3660, 2400, 700);
  caption(Frame14, "定额单位");
  place(Text21, &Frame14, -1, 120, 260, 900, 315);
  place(Combo4, &Frame14, -1, 1080, 260, 1200, 315);

  // 工料机调整
  place(Frame5, &SSTab1, 1, 60, 420, 7440, 3000);
  caption(Frame5, "定额数量");
  place(VSFlexGrid1, &Frame5, -1, 60, 240, 7320, 2280);
  VSFlexGrid1.SetToolTipText("数量调整列接受表达式");
  place(Command4, &Frame5, -1, 5160, 2580, 975, 345);
  caption(Command4, "删除");
  place(Command6, &Frame5, -1, 6240, 2580, 975, 345);
  caption(Command6, "恢复");
  place(Frame6, &SSTab1, 1, 60, 3480, 4800, 700);
  caption(Frame6, "乘系数");
  ui::Label* coefficientLabels[] = {&Label15, &Label16, &Label17, &Label18};
  ui::TextBox* coefficients[] = {&Text8, &Text9, &Text10, &Text11};
  const char* coefficientCaptions[] = {"定额：", "人工：", "材料：", "机械："};
  for (int i = 0; i < 4; ++i) {
    place(*coefficientLabels[i], &Frame6, -1, 120 + 1170 * i, 300, 600, 255);
    coefficientLabels[i]->SetCaption(coefficientCaptions[i]);
    place(*coefficients[i], &Frame6, -1, 700 + 1170 * i, 260, 500, 315);
  }
  place(Frame16, &SSTab1, 1, 4920, 3480, 2580, 700);
  caption(Frame16, "钢筋类型");
  place(Check5, &Frame16, -1, 240, 300, 1000, 255);
  caption(Check5, "Ⅰ级");
  Check5.SetToolTipText("Ⅰ级钢筋");
  place(Check6, &Frame16, -1, 1380, 300, 1000, 255);
  caption(Check6, "Ⅱ级");
  Check6.SetToolTipText("Ⅱ级钢筋");
  struct Switch {
    ui::CheckBox* check;
    const char* caption;
    const char* tip;
    ui::TextBox* box;
    const char* boxTip;
    float width;
  };
  const Switch switches[] = {{&Check1, "涌潮", "平均潮位以下涌潮", nullptr, nullptr, 700},
                             {&Check2, "非涌潮", "平均潮位以下非涌潮", nullptr, nullptr, 850},
                             {&Check11, "锚杆", "锚杆长度与定额不同,折算系数", &Text23, "请输入折算系数", 700},
                             {&Check3, "洞挖通风机", "工作面超长后,定额乘系数", &Text12, "隧洞长度(m)", 1200},
                             {&Check10, "光面爆破", "隧洞采用光面爆破,定额乘系数", &Text13, "隧洞面积(m2)", 1050}};
  float x = 60;
  for (const Switch& s : switches) {
    place(*s.check, &SSTab1, 1, x, 4320, s.width, 300);
    s.check->SetCaption(s.caption);
    s.check->SetToolTipText(s.tip);
    x += s.width;
    if (s.box) {
      place(*s.box, &SSTab1, 1, x, 4300, 560, 315);
      s.box->SetToolTipText(s.boxTip);
      s.box->SetLocked(true);
      x += 620;
    }
  }

  // 砼配合比
  place(Frame7, &SSTab1, 2, 60, 420, 7440, 780);
  caption(Frame7, "配合比选择");
  place(Label19, &Frame7, -1, 120, 330, 900, 255);
  caption(Label19, "定额配合比");
  place(Combo2, &Frame7, -1, 1020, 280, 2300, 315);
  place(Label20, &Frame7, -1, 3420, 330, 900, 255);
  caption(Label20, "调整配合比");
  place(Combo3, &Frame7, -1, 4320, 280, 2100, 315);
  place(Command19, &Frame7, -1, 6480, 260, 855, 345);
  caption(Command19, "各种砼");
  place(Frame8, &SSTab1, 2, 60, 1260, 7440, 3060);
  caption(Frame8, "调整结果");
  place(VSFlexGrid2, &Frame8, -1, 60, 240, 7320, 2700);
  place(Label21, &SSTab1, 2, 120, 4440, 1200, 255);
  caption(Label21, "埋石量(%)＝");
  place(Text15, &SSTab1, 2, 1320, 4400, 700, 315);
  Text15.SetToolTipText("5/10/15/20%");
  place(Command8, &SSTab1, 2, 6480, 4400, 975, 375);
  caption(Command8, "恢复");

  // 混合料配合比
  place(Frame9, &SSTab1, 3, 60, 420, 7440, 3900);
  caption(Frame9, "调整配合比");
  place(VSFlexGrid3, &Frame9, -1, 60, 240, 7320, 3540);
  place(Command10, &SSTab1, 3, 6480, 4400, 975, 375);
  caption(Command10, "恢复");

  // 预算价
  place(Frame10, &SSTab1, 4, 60, 420, 7440, 3900);
  caption(Frame10, "调整预算价");
  place(VSFlexGrid4, &Frame10, -1, 60, 240, 7320, 3540);
  VSFlexGrid4.SetToolTipText("对名称/单位/限价/预算价的修改将影响全局");
  place(Label25, &SSTab1, 4, 120, 4440, 3000, 255);
  caption(Label25, "调整后单价仅对本定额有效");
  place(Command11, &SSTab1, 4, 6480, 4400, 975, 375);
  caption(Command11, "恢复");

  // 调整结果
  place(Frame11, &SSTab1, 5, 60, 420, 7440, 3900);
  caption(Frame11, "调整结果");
  place(VSFlexGrid5, &Frame11, -1, 60, 240, 7320, 3540);
  VSFlexGrid5.SetToolTipText("数量调整列接受表达式");
  place(Command12, &SSTab1, 5, 6480, 4400, 975, 375);
  caption(Command12, "综合调整");

  // 其他信息
  place(Frame12, &SSTab1, 6, 60, 420, 2700, 3900);
  caption(Frame12, "计算设置");
  place(Label22, &Frame12, -1, 120, 330, 700, 255);
  caption(Label22, "费率号");
  place(Combo5, &Frame12, -1, 840, 280, 1740, 315);
  const char* feeCaptions[] = {"措施费%", "现场经费%", "间接费%", "新增费率%", "利润率%", "税费率%", "定额阶段系数"};
  int line = 0;
  for (int i = 0; i < 7; ++i) {
    Check4[i].SetName("Check4");
    Check4[i].SetIndex(i);
    Text14[i].SetName("Text14");
    Text14[i].SetIndex(i);
    place(Check4[i], &Frame12, -1, 120, 720 + 420 * line, 1500, 300);
    Check4[i].SetCaption(feeCaptions[i]);
    place(Text14[i], &Frame12, -1, 1680, 700 + 420 * line, 900, 315);
    Text14[i].SetLocked(true);
    Text14[i].SetAlignment(2);
    // The site fee and the new fee have no box of their own on this dialog.
    if (i == 1 || i == 3) Text14[i].SetVisible(false);
    ++line;
  }
  Check4[6].SetToolTipText("未选按1.00计算");
  place(Frame15, &SSTab1, 6, 2820, 420, 4680, 3900);
  caption(Frame15, "费用信息");
  place(Text22, &Frame15, -1, 120, 260, 4440, 3520);
  Text22.SetMultiLine(true);
  Text22.SetScrollBars(2);
  Text22.SetLocked(true);
  place(Label23, &SSTab1, 6, 120, 4440, 2600, 255);
  caption(Label23, "费率设置,将影响计算结果");
  place(Command22, &SSTab1, 6, 5400, 4400, 975, 375);
  caption(Command22, "清除费率");
  Command22.SetToolTipText("不计取费率");
  place(Command13, &SSTab1, 6, 6480, 4400, 975, 375);
  caption(Command13, "恢复");

  // 估价表
  place(VSFlexGrid7, &SSTab1, 7, 60, 420, 7440, 2760);
  place(VSFlexGrid8, &SSTab1, 7, 60, 3220, 7440, 1700);

  // Bottom row, on the empty foot of the tab control.
  place(Command15, nullptr, -1, 60, 5040, 975, 375);
  caption(Command15, "清空调整");
  place(Label24, nullptr, -1, 1140, 5100, 2700, 255);
  caption(Label24, "求和＝");
  place(Command7, nullptr, -1, 4320, 5040, 975, 375);
  caption(Command7, "综合计算");
  place(Command1, nullptr, -1, 5400, 5040, 975, 375);
  caption(Command1, "确定");
  place(Command2, nullptr, -1, 6480, 5040, 975, 375);
  caption(Command2, "取消");

  Load.Connect([this] { Form_Load(); });
  KeyPress.Connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
  SSTab1.Click.Connect([this](int) { SSTab1_Click(); });
  Command1.Click.Connect([this] { Command1_Click(); });
  Command2.Click.Connect([this] { Command2_Click(); });
  Command3.Click.Connect([this] { Command3_Click(); });
  Command4.Click.Connect([this] { Command4_Click(); });
  Command6.Click.Connect([this] { Command6_Click(); });
  Command7.Click.Connect([this] { Command7_Click(); });
  Command8.Click.Connect([this] { Command8_Click(); });
  Command9.Click.Connect([this] { Command9_Click(); });
  Command10.Click.Connect([this] { Command10_Click(); });
  Command11.Click.Connect([this] { Command11_Click(); });
  VSFlexGrid3.AfterRowColChange.Connect([this](int, int, int, int) { VSFlexGrid3_AfterRowColChange(); });
  Command12.Click.Connect([this] { Command12_Click(); });
  Command13.Click.Connect([this] { Command13_Click(); });
  Command14.Click.Connect([this] { Command14_Click(); });
  Command15.Click.Connect([this] { Command15_Click(); });
  Command22.Click.Connect([this] { Command22_Click(); });
  Check1.Click.Connect([this] { Check1_Click(); });
  Check2.Click.Connect([this] { Check2_Click(); });
  Check3.Click.Connect([this] { Check3_Click(); });
  Check10.Click.Connect([this] { Check10_Click(); });
  Check11.Click.Connect([this] { Check11_Click(); });
  for (int i = 0; i < 7; ++i) Check4[i].Click.Connect([this, i] { Check4_Click(i); });
  Combo5.Click.Connect([this] {
    feeClassTyped_ = false;
    Combo5_Click();
  });
  Combo5.Change.Connect([this] {
    if (ActiveControl() == &Combo5) feeClassTyped_ = true;
  });
  Combo5.LostFocus.Connect([this] { TakeTypedFeeClass(); });
  Combo2.Click.Connect([this] { Combo2_Click(); });
  Combo3.Click.Connect([this] { Combo3_Click(); });
  Command19.Click.Connect([this] { Command19_Click(); });
  VSFlexGrid2.Click.Connect([this] { VSFlexGrid2_Click(); });
  VSFlexGrid2.DblClick.Connect([this] { VSFlexGrid2_DblClick(); });
  for (grid::Grid* g : {&VSFlexGrid1, &VSFlexGrid4, &VSFlexGrid5})
    g->DblClick.Connect([this, g] { CompositionOfGridLine(*g); });
  // Only the replacement's consumption takes typing.
  VSFlexGrid2.BeforeEdit.Connect([](int, int c, bool& cancel) { cancel = c != adjustment::mix_col::Amount; });
  SetUpMixMenu();
  Text8.Change.Connect([this] { Text8_Change(); });
  for (ui::TextBox* box : {&Text2, &Text3, &Text4, &Text5, &Text6, &Text7}) {
    box->LostFocus.Connect([this] { OfferAuxiliaryPlaceholders(); });
    // Filled by the quota picker or the program rather than typed.
    box->Change.Connect([this, box] {
      if (ActiveControl() != box) OfferAuxiliaryPlaceholders();
    });
  }
  VSFlexGrid1.AfterEdit.Connect([this](int r, int c) { VSFlexGrid1_AfterEdit(r, c); });
  VSFlexGrid5.AfterEdit.Connect([this](int r, int c) { VSFlexGrid5_AfterEdit(r, c); });
  SetUpResourceLists();
  VSFlexGrid4.AfterRowColChange.Connect([this](int, int, int, int) { VSFlexGrid4_AfterRowColChange(); });
  VSFlexGrid4.AfterEdit.Connect([this](int r, int c) { VSFlexGrid4_AfterEdit(r, c); });
  VSFlexGrid7.AfterRowColChange.Connect([this](int, int, int, int) { VSFlexGrid7_AfterRowColChange(); });
  VSFlexGrid7.AfterEdit.Connect([this](int r, int c) { VSFlexGrid7_AfterEdit(r, c); });
  VSFlexGrid5.AfterRowColChange.Connect([this](int, int, int, int) { VSFlexGrid5_AfterRowColChange(); });
  for (grid::Grid* g : {&VSFlexGrid1, &VSFlexGrid5, &VSFlexGrid7, &VSFlexGrid8})
    g->MouseUp.Connect([this, g](int, int, float, float) { GridMouseUp(*g); });

  // The picker fills the first free auxiliary quota while this dialog is open.
  program_.Module<QuotaPickerTargets>().AdjustmentDialogSlots = [this] {
    return std::array<insertion::AuxiliaryQuotaSlot, 3>{
        {{&Text2, &Label12}, {&Text4, &Label13}, {&Text6, &Label14}}};
  };
}

frmdetz::~frmdetz() { program_.Module<QuotaPickerTargets>().AdjustmentDialogSlots = nullptr; }

void frmdetz::SetUpGrids() {
  const DisplaySettings& display = program_.ModPubVar.DisplaySettings;
  for (grid::Grid* g :
       {&VSFlexGrid1, &VSFlexGrid2, &VSFlexGrid3, &VSFlexGrid4, &VSFlexGrid5, &VSFlexGrid6, &VSFlexGrid7, &VSFlexGrid8}) {
    g->Clear();
    g->SetRows(1);
    g->SetFixedRows(1);
    g->SetFixedCols(0);
    g->SetBackColorBkg(display.GridBackColor);
    g->SetBackColorFixed(display.GridFixedColor);
    g->SetGridColor(display.GridLineColor);
  }
  SetColumns(VSFlexGrid1, {{"代号", 600, kC}, {"规   格   名   称", 3200, -1}, {"单位", 800, kC},
                           {"定额数量", 1000, -1}, {"数量调整", 1100, -1}, {"调整结果", 0, -1}});
  SetColumns(VSFlexGrid2, {{"标号", 500, kC}, {"定额配合比名称", 2250, -1}, {"消耗量", 600, -1},
                           {"标号", 500, kC}, {"调整配合比名称", 2250, -1}, {"消耗量", 600, -1}});
  VSFlexGrid2.SetRows(15);
  SetColumns(VSFlexGrid3, {{"代号", 700, kC}, {"材    料    名    称", 3600, -1}, {"定额比例%", 1300, -1},
                           {"调整比例%", 1300, -1}});
  VSFlexGrid3.SetRows(11);
  VSFlexGrid3.SetFixedCols(1);
  VSFlexGrid3.SetEditable(grid::kEditNone);
  SetColumns(VSFlexGrid4, {{"代号", 600, kC}, {"规   格   名   称", 2700, -1}, {"单位", 600, kC},
                           {"限价", 900, -1}, {"预算价", 900, -1}, {"调整后单价", 1000, -1}});
  SetColumns(VSFlexGrid5, {{"代号", 600, kC}, {"规  格  名  称", 2100, -1}, {"单位", 600, kC}, {"限价", 700, -1},
                           {"定额数量", 800, -1}, {"数量调整", 800, -1}, {"调整结果", 850, -1},
                           {"组合1", -1, -1}, {"组合2", -1, -1}, {"组合3", -1, -1}});
  SetColumns(VSFlexGrid6, {{"代号", 550, kC}, {"工料机名称", 1600, kL}, {"单位", 550, kC}, {"限价", 700, kR},
                           {"预算价", 800, kR}, {"判断", 0, -1}, {"", 0, -1}});
  VSFlexGrid6.SetRows(18);
  VSFlexGrid6.SetEditable(grid::kEditKeyboardMouse);
  SetColumns(VSFlexGrid7, {{"代号", 500, kC}, {"工料机名称", 2900, kL}, {"单位", 600, kC}, {"预算价", 800, kR},
                           {"数量", 900, kR}, {"金额", 1200, kR}, {"", 0, kR}});
  VSFlexGrid7.SetRows(5);
  SetColumns(VSFlexGrid8, {{"", 500, kC}, {"", 2900, kL}, {"", 600, kC}, {"", 800, kR},
                           {"", 900, kR}, {"", 1200, kR}, {"", 0, kR}});
  VSFlexGrid8.SetFixedRows(0);
  VSFlexGrid8.SetRows(4);
  // No fixed column: the code column is the first one in view.
  for (grid::Grid* g : {&VSFlexGrid1, &VSFlexGrid2, &VSFlexGrid4, &VSFlexGrid5, &VSFlexGrid6, &VSFlexGrid7, &VSFlexGrid8})
    g->SetLeftCol(0);
  VSFlexGrid1.SetEditable(grid::kEditNone);
  VSFlexGrid4.SetEditable(grid::kEditNone);
  VSFlexGrid7.SetEditable(grid::kEditNone);
  VSFlexGrid5.SetEditable(grid::kEditNone);
  VSFlexGrid2.SetEditable(grid::kEditKeyboardMouse);
}

void frmdetz::ShowMessages(const std::vector<adjustment::AdjustmentMessage>& messages) {
  for (const adjustment::AdjustmentMessage& m : messages)
    GetHost().MsgBox(m.text, ui::kOkOnly, m.exclamation ? ui::kExclamation : ui::kInformation, m.title);
}

void frmdetz::Form_KeyPress(int& keyAscii) {
  if (keyAscii == 13) Command1_Click();
  else if (keyAscii == 27) Command2_Click();
}

void frmdetz::SSTab1_Click() {
  Command7.SetVisible(SSTab1.Tab() >= 5);
  if (SSTab1.Tab() == kEstimateTab && filled_) ShowEstimateSheet();
}

// The estimate sheet shows the adjustment as it stands, not only after 综合计算.
void frmdetz::ShowEstimateSheet() {
  TakeTypedFeeClass();
  if (Subzhtzjs()) Subgljjs();
}

void frmdetz::Check1_Click() {
  if (Check1.Value() == 1) Check2.SetValue(0);
}
void frmdetz::Check2_Click() {
  if (Check2.Value() == 1) Check1.SetValue(0);
}

void frmdetz::UnlockWithDefault(ui::CheckBox& check, ui::TextBox& box, const char* defaultText) {
  if (check.Value() == 1) {
    box.SetLocked(false);
    if (vb::Val(box.Text()) == 0) box.SetText(defaultText);
  } else {
    box.SetText("");
    box.SetLocked(true);
  }
}
void frmdetz::Check3_Click() { UnlockWithDefault(Check3, Text12, "700"); }
void frmdetz::Check10_Click() { UnlockWithDefault(Check10, Text13, "40"); }
void frmdetz::Check11_Click() { UnlockWithDefault(Check11, Text23, "1"); }

void frmdetz::Text8_Change() {
  for (ui::TextBox* box : {&Text9, &Text10, &Text11}) box->SetText(Text8.Text());
}

void frmdetz::FillFeeRate(int k) {
  const FeeRateSet& fees = program_.ModPubVar.ProjectRecords.FeeRateSet;
  const ProjectProperties& properties = program_.ModPubVar.ProjectRecords.ProjectProperties;
  if (Check4[k].Value() != 1) {
    Text14[k].SetText("");
    return;
  }
  const long feeClass = vb::FixTo<long>(vb::Val(Combo5.Text()));
  // A class the table does not have is a fault of the caller's, not a rate of 0: the box keeps
  // its text.
  if (k <= 2 && (feeClass < 0 || feeClass > FeeRateSet::kMaxClass)) vb::Raise(9);
  double rate = 0;
  switch (k) {
    case 0: rate = fees.FeeRateTable[FeeRateSet::MeasuresRateIndex(feeClass)]; break;
    case 1: rate = fees.FeeRateTable[FeeRateSet::SiteRateIndex(feeClass)]; break;
    case 2: rate = fees.FeeRateTable[FeeRateSet::IndirectRateIndex(feeClass)]; break;
    case 3: rate = fees.NewFeeRate; break;
    case 4: rate = fees.ProfitRate; break;
    case 5: rate = fees.TaxRate; break;
    default: rate = properties.StageCoefficient; break;
  }
  Text14[k].SetText(vb::StrTrim(rate));
}

void frmdetz::Check4_Click(int index) {
  try {
    FillFeeRate(index);
  } catch (const std::exception&) {
    // The rate box stays as it was.
  }
}

void frmdetz::TakeTypedFeeClass() {
  if (!feeClassTyped_) return;
  feeClassTyped_ = false;
  Combo5_Click();
}

void frmdetz::Combo5_Click() {
  try {
    for (int k = 0; k < 3; ++k)
      if (Check4[k].Value() == 1) FillFeeRate(k);
  } catch (const std::exception&) {
    GetHost().MsgBox("在选择费率号时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

void frmdetz::GetSelection1(int32_t& row1, int32_t& col1, int32_t& row2, int32_t& col2) {
  grid::Grid* g = nullptr;
  switch (SSTab1.Tab()) {
    case 1: g = &VSFlexGrid1; break;
    case 5: g = &VSFlexGrid5; break;
    case 7: g = EstimateSheetSumGrid != 0 ? &VSFlexGrid8 : &VSFlexGrid7; break;
    default: break;
  }
  double sum = 0;
  if (g && g->Row() >= 0 && g->Col() >= 0) {
    row1 = std::min(g->Row(), g->RowSel());
    row2 = std::max(g->Row(), g->RowSel());
    col1 = std::min(g->Col(), g->ColSel());
    col2 = std::max(g->Col(), g->ColSel());
    sum = adjustment::SelectionSum(*g, row1, col1, row2, col2);
  }
  Label24.SetCaption(adjustment::SelectionSumCaption(sum));
}

void frmdetz::GridMouseUp(grid::Grid& g) {
  try {
    if (&g == &VSFlexGrid7) EstimateSheetSumGrid = 0;
    if (&g == &VSFlexGrid8) EstimateSheetSumGrid = 8;
    int32_t r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    GetSelection1(r1, c1, r2, c2);
  } catch (const std::exception&) {
    // The sum stays as it was.
  }
}

}  // namespace hyd
