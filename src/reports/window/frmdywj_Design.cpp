// The report window's controls: captions, places on the tabs, design values and event wiring.
#include "mainwindow/HydBudget.h"
#include "reports/window/ReportWindows.h"
#include "reports/window/frmdywj.h"

namespace hyd {
namespace {

// Creates the report window's controls in code, gives them places and start values, and connects
// their events to the handlers. The constructor runs BuildControls once: the tab control comes
// first, then each frame before the controls inside it, and the events last, so that setting a
// start value here calls no handler. ReportWindows holds the recipe for making the window and
// lends out a page source bound to the window now loaded.
struct Place {
  float left, top, width, height;
};

}  // namespace

// The lambda keeps a reference to the program, so the program must outlive this holder.
ReportWindows::ReportWindows(HydBudget& program)
    : frmdywj([&program] { return std::make_unique<hyd::frmdywj>(program); }) {}

// Gives null while the window is not loaded. The source is kept between calls and made anew when
// the loaded window is another object, because it is bound to one window. This object owns it, so
// a caller should ask again and not store the pointer.
ReportPageSource* ReportWindows::PageSource() {
  if (!frmdywj.IsLoaded()) return nullptr;
  hyd::frmdywj& window = frmdywj.Get();
  if (!source_ || sourceWindow_ != &window) {
    source_ = std::make_unique<ReportWindowPageSource>(window);
    sourceWindow_ = &window;
  }
  return source_.get();
}

frmdywj::frmdywj(HydBudget& program) : Form(program.App, "frmdywj"), program_(program) { BuildControls(); }

// Although the method is const, it hands out the project's own record: what a handler writes here,
// such as CurrentReportNo or SheetCount, is seen at once by whatever else reads these settings.
hyd::ReportSettings& frmdywj::Report() const { return program_.ModPubVar.ProjectRecords.ReportSettings; }

// The table belongs to the ReportWindows module and not to this window, so builders entered there
// serve each window that is made.
const ReportBuilderTable& frmdywj::Builders() const { return program_.Module<ReportWindows>().Builders; }

void frmdywj::BuildControls() {
  SetCaption("打印报表");
  SetMinButton(false);
  // The form gets key presses ahead of the control that has the focus, which FormKeyPress depends
  // on.
  SetKeyPreview(true);
  SetStartUpPosition(ui::kStartCenterOwner);
  Move(0, 0, 6780, 4260);

  Add(SSTab1);
  SSTab1.SetTabs(10);
  SSTab1.SetTabsPerRow(5);
  // The position in this array is the tab number used throughout: Combo11_Click hides tab 6 and
  // shows or hides tab 8 by number. A caption put in the middle would shift those numbers, and the
  // count of 10 has to change with the array.
  const char* captions[] = {"报表", "数据", "纸张", "字体", "页边距", "标题", "汇总表", "表头脚", "分析表", "连打"};
  for (int i = 0; i < 10; ++i) SSTab1.SetTabCaption(i, captions[i]);
  SSTab1.Move(0, 0, 6630, 3360);

  // Only a direct child of SSTab1 is assigned to a tab. A control inside a frame appears with its
  // frame, so its tab argument has no effect, and its place counts from the frame's corner.
  auto on = [this](ui::Control& c, ui::Control* container, int tab, Place p) {
    Add(c, container);
    if (container == &SSTab1) SSTab1.Place(c, tab);
    c.Move(p.left, p.top, p.width, p.height);
  };
  auto check = [&](ui::CheckBox& box, ui::Control* container, int tab, const char* caption, Place p) {
    on(box, container, tab, p);
    box.SetCaption(caption);
  };
  auto frame = [&](ui::Frame& f, int tab, const char* caption, Place p) {
    on(f, &SSTab1, tab, p);
    f.SetCaption(caption);
  };
  auto label = [&](ui::Label& l, ui::Control* container, int tab, const char* caption, Place p) {
    on(l, container, tab, p);
    l.SetCaption(caption);
  };

  // Tab 0: the report choice and the per-report options.
  frame(Frame1, 0, "选择报表", {120, 700, 6400, 2550});
  on(Combo11, &Frame1, 0, {120, 300, 4200, 300});
  on(Combo1, &Frame1, 0, {4400, 300, 1900, 300});
  // Several option boxes share a place, such as Check5 with Check6 and Check11 with Check17. That
  // works because ShowOptionsOf shows no such pair for one report; look at the places here before
  // giving a report another option.
  check(Check5, &Frame1, 0, "不显示工程定额", {120, 760, 2000, 260});
  check(Check7, &Frame1, 0, "不显示定额号", {2200, 760, 1800, 260});
  check(Check6, &Frame1, 0, "一张表格", {120, 760, 1400, 260});
  check(Check8, &Frame1, 0, "打印空白清单", {1600, 760, 1600, 260});
  check(Check20, &Frame1, 0, "总额无单价数量", {3300, 760, 1800, 260});
  check(Check11, &Frame1, 0, "计算直接间接费费率", {120, 1080, 2300, 260});
  // The left edge is only a start value. ShowOptionsOf moves the box to 120 + 2300 - 140 = 2280
  // for report 21 and to 120 for report 22.
  check(Check12, &Frame1, 0, "保留2位小数", {2300, 1080, 1600, 260});
  check(Check17, &Frame1, 0, "改为纵向报表", {120, 1080, 1800, 260});
  check(Check22, &Frame1, 0, "其他格式单价分析表", {2500, 1080, 2300, 260});
  check(Check27, &Frame1, 0, "封面格式2", {120, 1400, 1600, 260});
  check(Check9, &Frame1, 0, "显示补差数据", {120, 1400, 1800, 260});
  // More than a display: SheetRangeEnd reads the sheet count back from this caption by dropping
  // its first and last characters. While the caption is empty it answers 0.
  on(Label3, &Frame1, 0, {4400, 2100, 1800, 260});
  on(Label4, &Frame1, 0, {120, 2100, 2000, 260});
  Label4.SetVisible(false);
  Label4.SetToolTipText("写入定额号");
  // Combo11_Click hides this box but does not reset its tick, unlike that of Check5.
  Check7.SetValue(ui::kChecked);
  Check22.SetValue(ui::kChecked);

  // Tab 1: the report grid.
  on(VSFlexGrid1, &SSTab1, 1, {80, 960, 6470, 2320});
  // Read-only until the first click on the grid, when VSFlexGrid1_Click turns keyboard editing on.
  VSFlexGrid1.SetEditable(0);
  label(Label1, &SSTab1, 1, "第  页共  页", {120, 700, 2400, 240});
  label(Label2, &SSTab1, 1, "", {2000, 420, 3000, 260});
  Label2.SetAlignment(ui::kAlignCenter);
  label(Label11, &SSTab1, 1, "", {4400, 700, 2100, 240});
  // This frame, Frame12 and Frame9 lie on the same spot and Frame3 overlaps them, so one at most
  // should be visible. CurrentNavigator picks the item box that goes with the report.
  frame(Frame10, 1, "分项", {600, 420, 5400, 560});
  on(Combo9, &Frame10, 1, {100, 220, 5200, 300});
  frame(Frame12, 1, "分项", {600, 420, 5400, 560});
  on(Combo3, &Frame12, 1, {100, 220, 5200, 300});
  frame(Frame9, 1, "分项号", {600, 420, 5400, 560});
  on(Combo8, &Frame9, 1, {100, 220, 5200, 300});
  frame(Frame3, 1, "第100至700章合计", {1200, 420, 4200, 560});
  on(Label16, &Frame3, 1, {100, 240, 4000, 260});
  on(Text8, &SSTab1, 1, {5200, 700, 1200, 260});
  label(Label8, &SSTab1, 1, "结转至", {4500, 700, 700, 240});

  // Tab 2: paper and table form.
  frame(Frame5, 2, "纸张", {200, 700, 3000, 1200});
  on(Option14, &Frame5, 2, {200, 300, 2600, 300});
  Option14.SetCaption("A4（210mm×297mm）");
  on(Option15, &Frame5, 2, {200, 700, 2600, 300});
  Option15.SetCaption("A3（297mm×420mm）");
  frame(Frame7, 2, "表格形式", {3400, 700, 3000, 1200});
  on(Combo5, &Frame7, 2, {200, 400, 2600, 300});
  Combo5.SetStyle(ui::kDropDownList);

  // Tab 3: fonts.
  frame(Frame6, 3, "标题字体", {200, 700, 3000, 1400});
  on(Combo4, &Frame6, 3, {200, 300, 2600, 300});
  check(Check1, &Frame6, 3, "加粗", {200, 800, 1000, 260});
  check(Check2, &Frame6, 3, "斜体", {1400, 800, 1000, 260});
  frame(Frame8, 3, "表体字体", {3400, 700, 3000, 1400});
  on(Combo6, &Frame8, 3, {900, 300, 1200, 300});
  on(Combo7, &Frame8, 3, {900, 800, 1900, 300});
  Combo7.SetStyle(ui::kDropDownList);

  // Tab 4: margins, twips.
  frame(Frame11, 4, "页边距（缇）", {200, 700, 6200, 1900});
  struct Margin {
    ui::TextBox* box;
    Place p;
  };
  // By the captions added further down, Text3 is the top margin, Text4 the bottom, Text5 the left
  // and Text6 the right. The unit is the twip, 567 to a centimetre, so the 1100 that
  // ApplyPaperRule sets is a top margin of about 1.94 cm.
  for (const Margin& m : {Margin{&Text3, {900, 350, 1000, 300}}, {&Text4, {900, 800, 1000, 300}},
                          {&Text5, {3600, 350, 1000, 300}}, {&Text6, {3600, 800, 1000, 300}}})
    on(*m.box, &Frame11, 4, m.p);
  // The user can type the top and left margins only, and only those two boxes have a Change
  // handler. The bottom and right values are written by code, as in ApplyPaperRule.
  Text4.SetEnabled(false);
  Text6.SetEnabled(false);
  on(UpDown1, &Frame11, 4, {1900, 350, 240, 300});
  on(UpDown2, &Frame11, 4, {4600, 350, 240, 300});
  // One step is 10 twips, about 0.18 mm.
  UpDown1.SetIncrement(10);
  UpDown2.SetIncrement(10);

  // Tab 5: miscellany and the title.
  frame(Frame16, 5, "杂项", {120, 700, 3300, 2500});
  on(Combo10, &Frame16, 5, {700, 300, 2400, 300});
  Combo10.SetStyle(ui::kDropDownList);
  check(Check3, &Frame16, 5, "表头阴影", {200, 750, 1400, 260});
  check(Check4, &Frame16, 5, "截除03表过长的项目名称", {200, 1100, 3000, 260});
  check(Check19, &Frame16, 5, "格式化数据", {200, 1450, 1600, 260});
  check(Check21, &Frame16, 5, "表头加粗", {1700, 750, 1400, 260});
  frame(Frame13, 5, "标题", {3500, 700, 3000, 2500});
  on(Text11, &Frame13, 5, {200, 400, 2600, 300});
  on(Text7, &Frame13, 5, {200, 900, 2600, 300});
  Text7.SetToolTipText("可修改");

  // Tab 7: head and foot texts.
  frame(Frame14, 7, "表头", {120, 700, 3900, 2500});
  Add(Text12, &Frame14);
  // Even indexes form the left column and odd ones the right, with two boxes to a row: index 3
  // lands at left 2000, top 300 + 1 * 450 = 750. Subbtmcsz addresses the boxes by these indexes,
  // mostly as a caption on the left and its value on the right.
  for (int i = 0; i < 6; ++i) Text12.Load(i).Move(i % 2 == 0 ? 700 : 2000, 300 + (i / 2) * 450, i % 2 == 0 ? 1250 : 1800, 300);
  check(Check16, &Frame14, 7, "有页号", {700, 1750, 1200, 260});
  Check16.SetValue(ui::kChecked);
  frame(Frame15, 7, "表脚", {4100, 700, 2400, 2500});
  on(Text9, &Frame15, 7, {100, 300, 2200, 300});
  on(Text10, &Frame15, 7, {100, 750, 2200, 300});
  // Start texts only: SetFootTexts overwrites both boxes.
  Text9.SetText("编制：");
  Text10.SetText("复核：");
  check(Check14, &Frame15, 7, "格式二", {100, 1250, 1100, 260});
  check(Check15, &Frame15, 7, "有页脚", {1200, 1250, 1100, 260});
  Check14.SetValue(ui::kChecked);
  Check15.SetValue(ui::kChecked);

  // Tab 8: the analysis items.
  frame(Frame18, 8, "选择分析表", {120, 700, 6400, 2550});
  on(List1, &Frame18, 8, {100, 250, 5500, 2200});
  List1.SetStyle(ui::kListCheckbox);
  on(Command10, &Frame18, 8, {5700, 300, 550, 550});
  Command10.SetToolTipText("仅打印选择的单价分析表");
  on(Label35, &Frame18, 8, {5700, 950, 600, 260});

  // Tab 9: batch printing.
  frame(Frame19, 9, "选择报表", {120, 700, 4600, 2520});
  on(List2, &Frame19, 9, {100, 250, 4400, 2000});
  List2.SetStyle(ui::kListCheckbox);
  List2.SetToolTipText("勾选报表");
  struct Button {
    ui::CommandButton* button;
    const char* caption;
    float top;
  };
  for (const Button& b : {Button{&Command12, "连打", 800}, {&Command13, "清除", 1250}, {&Command14, "全选", 1700}}) {
    on(*b.button, &SSTab1, 9, {5000, b.top, 1000, 380});
    b.button->SetCaption(b.caption);
  }
  on(Text13, &SSTab1, 9, {5500, 2300, 600, 300});
  Text13.SetToolTipText("输入打印份数");

  // The button row.
  struct Row {
    ui::CommandButton* button;
    const char* caption;
    float left, width;
  };
  // Command2 and Command5 have the same place, so keep only one of them visible at a time.
  for (const Row& b : {Row{&Command2, "打印", 0, 1150}, {&Command5, "打印本页", 0, 1150}, {&Command3, "预览", 1135, 1150},
                       {&Command4, "到剪切板", 2280, 1150}, {&Command6, "到Excel", 3415, 1150},
                       {&Command9, "单价×系数", 4550, 1150}, {&Command1, "关闭", 5400, 1110}}) {
    Add(*b.button);
    b.button->SetCaption(b.caption);
    b.button->Move(b.left, 3465, b.width, 400);
  }
  Command6.SetToolTipText("打印格式需另行设置");

  // Fixed captions beside the boxes.
  struct Caption {
    ui::Control* container;
    const char* text;
    Place p;
  };
  // The tops are 30 twips below those of the boxes they name, so a box that is moved needs its
  // caption moved too.
  const Caption fixed[] = {
      {&Frame14, "左上", {100, 330, 600, 260}},  {&Frame14, "左下", {100, 780, 600, 260}},
      {&Frame14, "右下", {100, 1230, 600, 260}}, {&Frame11, "上边", {200, 380, 700, 260}},
      {&Frame11, "下边", {200, 830, 700, 260}},  {&Frame11, "左边", {2900, 380, 700, 260}},
      {&Frame11, "右边", {2900, 830, 700, 260}}, {&Frame11, "页边距单位：1厘米＝567缇", {200, 1350, 4000, 260}},
      {&Frame8, "字号", {200, 330, 700, 260}},   {&Frame8, "字体", {200, 830, 700, 260}},
      {&Frame16, "时间", {200, 330, 500, 260}},
  };
  // The array itself has no container; each label is put into its own frame as it is loaded.
  Add(FixedCaptions);
  int index = 0;
  for (const Caption& c : fixed) {
    ui::Label& l = FixedCaptions.Load(index++);
    Add(l, c.container);
    l.SetCaption(c.text);
    l.Move(c.p.left, c.p.top, c.p.width, c.p.height);
  }
  // After the loop the index is one past the last caption, 11 for the eleven above. This label
  // stands apart because it sits directly on the tab control and needs Place, which the loop does
  // not call.
  ui::Label& copies = FixedCaptions.Load(index);
  Add(copies, &SSTab1);
  SSTab1.Place(copies, 9);
  copies.SetCaption("份数");
  copies.Move(5000, 2330, 500, 260);

  // Events.
  Load.Connect([this] { FormLoad(); });
  Resize.Connect([this] { FormResize(); });
  // The key is passed by reference, so the handler can change it or swallow it by setting 0.
  KeyPress.Connect([this](int& keyAscii) { FormKeyPress(keyAscii); });
  // Both arguments are ignored: the options are stored whatever the reason for closing, and the
  // closing is not cancelled here.
  QueryUnload.Connect([this](int&, int) { StoreOptions(); });
  Combo11.Click.Connect([this] { Combo11_Click(); });
  Combo1.Click.Connect([this] { Combo1_Click(); });
  Command1.Click.Connect([this] { Command1_Click(); });
  Command2.Click.Connect([this] { Command2_Click(); });
  Command3.Click.Connect([this] { Command3_Click(); });
  Command4.Click.Connect([this] { Command4_Click(); });
  Command5.Click.Connect([this] { Command5_Click(); });
  Command6.Click.Connect([this] { Command6_Click(); });
  Command9.Click.Connect([this] { Command9_Click(); });
  Command10.Click.Connect([this] { Command10_Click(); });
  Command12.Click.Connect([this] { Command12_Click(); });
  Command13.Click.Connect([this] { Command13_Click(); });
  Command14.Click.Connect([this] { Command14_Click(); });
  List2.Click.Connect([this] { List2_Click(); });
  SSTab1.Click.Connect([this](int previousTab) { SSTab1_Click(previousTab); });
  Option14.Click.Connect([this] { Option14_Click(); });
  Option15.Click.Connect([this] { Option15_Click(); });
  Text3.Change.Connect([this] { Text3_Change(); });
  Text5.Change.Connect([this] { Text5_Change(); });
  UpDown1.Change.Connect([this] { UpDown1_Change(); });
  UpDown2.Change.Connect([this] { UpDown2_Change(); });
  Combo6.Click.Connect([this] { Combo6_Click(); });
  // Change and Click share one handler, so text that is typed and an entry that is picked lead to
  // the same sheet. The other two item boxes follow the same pattern.
  Combo9.Change.Connect([this] { Combo9_Change(); });
  Combo9.Click.Connect([this] { Combo9_Change(); });
  Combo3.Change.Connect([this] { Combo3_Change(); });
  Combo3.Click.Connect([this] { Combo3_Change(); });
  Combo8.Change.Connect([this] { Combo8_Change(); });
  Combo8.Click.Connect([this] { Combo8_Change(); });
  Check3.Click.Connect([this] { Check3_Click(); });
  Check5.Click.Connect([this] { Check5_Click(); });
  Check7.Click.Connect([this] { Check7_Click(); });
  Check8.Click.Connect([this] { Check8_Click(); });
  Check9.Click.Connect([this] { Check9_Click(); });
  Check11.Click.Connect([this] { Check11_Click(); });
  Check12.Click.Connect([this] { Check12_Click(); });
  Check14.Click.Connect([this] { Check14_Click(); });
  Check17.Click.Connect([this] { Check17_Click(); });
  Check22.Click.Connect([this] { Check22_Click(); });
  Check27.Click.Connect([this] { Check27_Click(); });
  VSFlexGrid1.Click.Connect([this] { VSFlexGrid1_Click(); });
  // The old and new positions are dropped because FollowCurrentRow asks the grid for its current
  // cell.
  VSFlexGrid1.AfterRowColChange.Connect([this](int, int, int, int) { VSFlexGrid1_AfterRowColChange(); });
  VSFlexGrid1.MouseUp.Connect([this](int, int, float, float) { VSFlexGrid1_MouseUp(); });
  VSFlexGrid1.AfterEdit.Connect([this](int, int) { VSFlexGrid1_AfterEdit(); });
}

}  // namespace hyd
