// Behaviour of the control kinds beyond the change events: groups, person input, collections,
// control arrays and measurement.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/UpDown.h"
#include "support/ProgramFolderFixture.h"
#include "support/ScriptedHost.h"

namespace {

int ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const vb::Error& e) {
    return e.Number();
  }
  return 0;
}

class ControlKinds : public ::testing::Test {
 protected:
  test::ScriptedHost host;
  ui::Application app{host, "/opt/hyd"};
  ui::Form form{app, "frm"};
};

TEST_F(ControlKinds, OptionButtonsGroupPerContainer) {
  ui::Frame Frame1{"Frame1"};
  ui::OptionButton Option1{"Option1"}, Option2{"Option2"}, Option3{"Option3"}, Option4{"Option4"};
  form.Add(Frame1);
  form.Add(Option1);
  form.Add(Option2);
  form.Add(Option3, &Frame1);
  form.Add(Option4, &Frame1);
  Option1.SetValue(true);
  Option3.SetValue(true);
  Option2.UserClick();
  EXPECT_FALSE(Option1.Value());
  EXPECT_TRUE(Option2.Value());
  EXPECT_TRUE(Option3.Value());  // the frame's group is untouched
  Option4.SetValue(true);
  EXPECT_FALSE(Option3.Value());
  EXPECT_TRUE(Option2.Value());
}

TEST_F(ControlKinds, OptionArrayOnTabPagesIsOneGroup) {
  // Option buttons placed on different pages of one tab control share its group.
  ui::TabControl SSTab1{"SSTab1"};
  ui::ControlArray<ui::OptionButton> Option14{"Option14"};
  form.Add(SSTab1);
  form.Add(Option14, &SSTab1);
  Option14.Load(0);
  Option14.Load(1);
  SSTab1.Place(Option14(0), 0);
  SSTab1.Place(Option14(1), 1);
  std::vector<int> clicks;
  Option14.Connect(&ui::OptionButton::Click, [&](int index) { clicks.push_back(index); });
  Option14(0).SetValue(true);
  Option14(1).UserClick();
  EXPECT_FALSE(Option14(0).Value());
  EXPECT_EQ(clicks, (std::vector<int>{0, 1}));
  EXPECT_EQ(SSTab1.PageOf(Option14(1)), 1);
}

TEST_F(ControlKinds, ControlArrayIndexesAndErrors) {
  ui::ControlArray<ui::CheckBox> Check4{"Check4"};
  form.Add(Check4);
  std::vector<int> clicks;
  Check4.Connect(&ui::CheckBox::Click, [&](int index) { clicks.push_back(index); });
  for (int i = 0; i <= 6; ++i) Check4.Load(i);  // connected handlers reach later members too
  Check4(3).SetValue(1);
  Check4(6).UserClick();
  EXPECT_EQ(clicks, (std::vector<int>{3, 6}));
  EXPECT_EQ(Check4(3).Index(), 3);
  EXPECT_EQ(Check4.UBound(), 6);
  EXPECT_EQ(ErrorOf([&] { Check4(7); }), 340);
  EXPECT_EQ(ErrorOf([&] { Check4.Load(2); }), 360);
  const std::size_t before = form.Controls().size();
  Check4.Unload(6);
  EXPECT_EQ(form.Controls().size(), before - 1);
  EXPECT_EQ(ErrorOf([&] { Check4(6); }), 340);
}

TEST_F(ControlKinds, CheckBoxPersonClickToggles) {
  ui::CheckBox Check1{"Check1"};
  form.Add(Check1);
  Check1.SetValue(ui::kGrayed);
  Check1.UserClick();
  EXPECT_EQ(Check1.Value(), ui::kUnchecked);
  Check1.UserClick();
  EXPECT_EQ(Check1.Value(), ui::kChecked);
  Check1.UserKey(ui::kKeySpace);
  EXPECT_EQ(Check1.Value(), ui::kUnchecked);
  Check1.SetEnabled(false);
  Check1.UserClick();  // a disabled box takes no clicks
  EXPECT_EQ(Check1.Value(), ui::kUnchecked);
}

TEST_F(ControlKinds, ListBoxArrowsFireClickAndIndexesFollowInserts) {
  ui::ListBox List1{"List1"};
  form.Add(List1);
  for (const char* s : {"a", "b", "c"}) List1.AddItem(s);
  int clicks = 0;
  List1.Click.Connect([&] { ++clicks; });
  List1.UserClickItem(1);
  List1.UserKey(ui::kKeyDown);
  List1.UserKey(ui::kKeyDown);  // already at the end: nothing changes
  EXPECT_EQ(List1.ListIndex(), 2);
  EXPECT_EQ(clicks, 2);
  List1.AddItem("z", 0);
  EXPECT_EQ(List1.ListIndex(), 3);
  EXPECT_EQ(List1.Text(), "c");
  List1.RemoveItem(3);
  EXPECT_EQ(List1.ListIndex(), -1);
  EXPECT_EQ(List1.List(10), "");  // past the end reads empty
  EXPECT_EQ(ErrorOf([&] { List1.List(-2); }), 381);
  EXPECT_EQ(ErrorOf([&] { List1.SetListIndex(3); }), 380);
  EXPECT_EQ(ErrorOf([&] { List1.RemoveItem(3); }), 5);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ControlKinds, CheckStyleListTicksByPerson) {
  ui::ListBox List6{"List6"};
  form.Add(List6);
  List6.SetStyle(ui::kListCheckbox);
  for (const char* s : {"措施费", "间接费", "利润"}) List6.AddItem(s);
  int clicks = 0;
  List6.Click.Connect([&] { ++clicks; });
  List6.UserCheckItem(1);
  List6.UserKey(ui::kKeySpace);  // the current entry, 1, again
  EXPECT_FALSE(List6.Selected(1));
  List6.UserCheckItem(2);
  EXPECT_TRUE(List6.Selected(2));
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(ErrorOf([&] { List6.Selected(3); }), 381);
}

TEST_F(ControlKinds, ComboBoxPersonInput) {
  ui::ComboBox Combo1{"Combo1"};
  form.Add(Combo1);
  Combo1.AddItem("03表  建筑安装工程费计算表");
  Combo1.AddItem("04表  措施费及间接费综合费率计算表");
  std::vector<std::string> log;
  Combo1.Click.Connect([&] { log.push_back("Click " + Combo1.Text()); });
  Combo1.Change.Connect([&] { log.push_back("Change " + Combo1.Text()); });
  Combo1.UserSelect(1);
  Combo1.UserSelect(1);  // choosing the current entry again still runs Click
  Combo1.SetText("");
  log.clear();
  Combo1.UserType("ab");
  Combo1.UserKey(ui::kKeyBack);
  EXPECT_EQ(log, (std::vector<std::string>{"Change a", "Change ab", "Change a"}));

  ui::ComboBox Combo2{"Combo2"};
  form.Add(Combo2);
  Combo2.SetStyle(ui::kDropDownList);
  for (const char* s : {"apple", "banana", "blue"}) Combo2.AddItem(s);
  Combo2.UserType("b");
  EXPECT_EQ(Combo2.Text(), "banana");
  Combo2.UserType("b");
  EXPECT_EQ(Combo2.Text(), "blue");
  Combo2.UserKey(ui::kKeyUp);
  EXPECT_EQ(Combo2.ListIndex(), 1);
}

// Entries appended at once behave as the same entries added one by one: after the others, enabled
// (in a list, unticked), NewIndex the last, the current entry and the ticks kept, no event.
TEST_F(ControlKinds, ComboAndListBoxesTakeEntriesAtOnce) {
  ui::ComboBox Combo1{"Combo1"};
  form.Add(Combo1);
  Combo1.AddItem("2    土方开挖    /102");
  Combo1.SetListIndex(0);
  int clicks = 0;
  Combo1.Click.Connect([&] { ++clicks; });
  Combo1.AddItems({"4    石方开挖    /104", "6    混凝土    /106"});
  EXPECT_EQ(Combo1.Items(), (std::vector<std::string>{"2    土方开挖    /102", "4    石方开挖    /104", "6    混凝土    /106"}));
  EXPECT_EQ(Combo1.NewIndex(), 2);
  EXPECT_EQ(Combo1.ListIndex(), 0);
  EXPECT_TRUE(Combo1.ItemEnabled(1));
  EXPECT_TRUE(Combo1.ItemEnabled(2));
  Combo1.AddItems({});
  EXPECT_EQ(Combo1.ListCount(), 3);
  EXPECT_EQ(Combo1.NewIndex(), 2);
  EXPECT_EQ(clicks, 0);

  ui::ListBox List1{"List1"};
  form.Add(List1);
  List1.SetStyle(ui::kListCheckbox);
  List1.AddItem("建筑工程|1|土方开挖|100");
  List1.SetSelected(0, true);
  List1.Click.Connect([&] { ++clicks; });
  clicks = 0;
  List1.AddItems({"建筑工程|2|石方开挖|200", "建筑工程|3|混凝土|300"});
  EXPECT_EQ(List1.ListCount(), 3);
  EXPECT_EQ(List1.List(2), "建筑工程|3|混凝土|300");
  EXPECT_EQ(List1.NewIndex(), 2);
  EXPECT_TRUE(List1.Selected(0));
  EXPECT_FALSE(List1.Selected(1));
  EXPECT_FALSE(List1.Selected(2));
  EXPECT_EQ(clicks, 0);
}

TEST_F(ControlKinds, TextBoxEditing) {
  ui::TextBox Text1{"Text1"};
  form.Add(Text1);
  Text1.SetText("12345");
  Text1.SetSelStart(2);
  Text1.SetSelLength(2);
  EXPECT_EQ(Text1.SelText(), "34");
  Text1.SetSelText("中文");
  EXPECT_EQ(Text1.Text(), "12中文5");
  EXPECT_EQ(Text1.SelStart(), 4);
  Text1.SetSelStart(100);  // clamped to the end
  EXPECT_EQ(Text1.SelStart(), 5);
  Text1.UserKey(ui::kKeyBack);
  EXPECT_EQ(Text1.Text(), "12中文");
  Text1.UserKey(ui::kKeyReturn);  // one line: Enter types nothing
  EXPECT_EQ(Text1.Text(), "12中文");
  Text1.SetMultiLine(true);
  Text1.UserKey(ui::kKeyReturn);
  EXPECT_EQ(Text1.Text(), "12中文\r\n");
  Text1.SetLocked(true);
  Text1.UserType("x");
  EXPECT_EQ(Text1.Text(), "12中文\r\n");
}

TEST_F(ControlKinds, LabelAutoSizeMeasuresThroughTheHost) {
  ui::Label Label2{"Label2"};
  Label2.SetFont({"宋体", 12});
  Label2.SetAutoSize(true);
  Label2.SetCaption("03表 ab");  // before it has a form: measured when added
  form.Add(Label2);
  // em = 240 twips: "03" 240, "表" 240, " ab" 360.
  EXPECT_EQ(Label2.Width(), 840);
  EXPECT_EQ(Label2.Height(), 288);
  Label2.SetCaption("第一行\r\n二");
  EXPECT_EQ(Label2.Width(), 720);
  EXPECT_EQ(Label2.Height(), 576);
  Label2.SetFont({"宋体", 6});
  EXPECT_EQ(Label2.Width(), 360);
}

TEST_F(ControlKinds, ToolbarButtonsByPositionAndKey) {
  ui::Toolbar Toolbar1{"Toolbar1"};
  form.Add(Toolbar1);
  Toolbar1.Add(-1, "open", "打开");
  Toolbar1.Add(-1, "", "", ui::kTbrSeparator);
  Toolbar1.Add(-1, "ime", "输入法", ui::kTbrCheck);
  Toolbar1.Add(-1, "g1", "", ui::kTbrButtonGroup);
  Toolbar1.Add(-1, "g2", "", ui::kTbrButtonGroup);
  auto& export_ = Toolbar1.Add(-1, "export", "导出", ui::kTbrDropdown);
  export_.AddButtonMenu(-1, "xls", "到Excel");
  std::vector<std::string> log;
  Toolbar1.ButtonClick.Connect([&](ui::ToolbarButton& b) { log.push_back(b.Key() + " " + std::to_string(b.Value())); });
  Toolbar1.ButtonMenuClick.Connect([&](ui::ButtonMenu& m) { log.push_back("menu " + m.Key()); });

  Toolbar1.UserClickButton(Toolbar1.Buttons()(3));
  Toolbar1.UserClickButton(Toolbar1.Buttons()("g1"));
  Toolbar1.UserClickButton(Toolbar1.Buttons()("g2"));
  Toolbar1.UserClickButton(Toolbar1.Buttons()(2));  // a separator does nothing
  Toolbar1.UserChooseButtonMenu(export_.ButtonMenus()("xls"));
  Toolbar1.Buttons()("open").SetEnabled(false);
  Toolbar1.UserClickButton(Toolbar1.Buttons()("open"));
  EXPECT_EQ(log, (std::vector<std::string>{"ime 1", "g1 1", "g2 1", "menu xls"}));
  EXPECT_EQ(Toolbar1.Buttons()("g1").Value(), ui::kTbrUnpressed);
  EXPECT_EQ(ErrorOf([&] { Toolbar1.Buttons()(7); }), 35600);
  EXPECT_EQ(ErrorOf([&] { Toolbar1.Buttons()("nosuch"); }), 35601);
  EXPECT_EQ(ErrorOf([&] { Toolbar1.Add(-1, "ime"); }), 35602);
}

TEST_F(ControlKinds, StatusBarPanels) {
  ui::StatusBar StatusBar1{"StatusBar1"};
  form.Add(StatusBar1);
  StatusBar1.Add(-1, "stazt1", "状态").SetToolTipText("状态");
  StatusBar1.Add(-1, "stazt2", "编辑按空格键");
  StatusBar1.Add(1, "first", "");
  EXPECT_EQ(StatusBar1.Panels()(2).Key(), "stazt1");
  std::vector<std::string> log;
  StatusBar1.PanelClick.Connect([&](ui::StatusPanel& p) { log.push_back("click " + std::to_string(p.Index())); });
  StatusBar1.PanelDblClick.Connect([&](ui::StatusPanel& p) { log.push_back("dbl " + p.Key()); });
  StatusBar1.UserDblClickPanel(StatusBar1.Panels()("stazt2"));
  EXPECT_EQ(log, (std::vector<std::string>{"click 3", "dbl stazt2"}));
}

TEST_F(ControlKinds, TabControlPersonAndErrors) {
  ui::TabControl SSTab1{"SSTab1"};
  form.Add(SSTab1);
  SSTab1.SetTabs(4);
  SSTab1.SetTabCaption(1, "报表");
  SSTab1.SetTabEnabled(2, false);
  std::vector<int> previous;
  SSTab1.Click.Connect([&](int p) { previous.push_back(p); });
  SSTab1.UserSelectTab(1);
  SSTab1.UserSelectTab(2);  // disabled
  SSTab1.UserSelectTab(1);  // already current
  EXPECT_EQ(previous, std::vector<int>{0});
  EXPECT_EQ(SSTab1.Caption(), "报表");
  EXPECT_EQ(ErrorOf([&] { SSTab1.SetTab(4); }), 380);
  EXPECT_EQ(ErrorOf([&] { SSTab1.TabCaption(4); }), 381);
}

// A page property or a text box's lock set to what it is tells the host nothing (the host lays
// out and repaints the tab strip and its panel, or the box, on every notice); set to something
// else, once. Each setter's page errors stand either way.
TEST(ControlNotices, SettingWhatStandsTellsNothing) {
  struct Counter : ui::ControlObserver {
    void ControlChanged(ui::Control&, int) override { ++notices; }
    int notices = 0;
  };
  ui::TabControl tabs{"SSTab1"};
  tabs.SetTabs(4);
  tabs.SetTabCaption(1, "报表");
  tabs.SetTabVisible(2, false);
  tabs.SetTabEnabled(3, false);
  ui::TextBox text{"Text11"};
  text.SetLocked(true);
  const struct {
    const char* what;
    std::function<void()> set;
    int notices;
  } cases[] = {
      {"caption as it is", [&] { tabs.SetTabCaption(1, "报表"); }, 0},
      {"caption changed", [&] { tabs.SetTabCaption(1, "页面设置"); }, 1},
      {"hidden page hidden", [&] { tabs.SetTabVisible(2, false); }, 0},
      {"shown page shown", [&] { tabs.SetTabVisible(0, true); }, 0},
      {"hidden page shown", [&] { tabs.SetTabVisible(2, true); }, 1},
      {"disabled page disabled", [&] { tabs.SetTabEnabled(3, false); }, 0},
      {"disabled page enabled", [&] { tabs.SetTabEnabled(3, true); }, 1},
      {"locked box locked", [&] { text.SetLocked(true); }, 0},
      {"locked box unlocked", [&] { text.SetLocked(false); }, 1},
  };
  for (const auto& c : cases) {
    Counter counter;
    tabs.SetObserver(&counter);
    text.SetObserver(&counter);
    c.set();
    tabs.SetObserver(nullptr);
    text.SetObserver(nullptr);
    EXPECT_EQ(counter.notices, c.notices) << c.what;
  }
  EXPECT_EQ(tabs.TabCaption(1), "页面设置");
  EXPECT_TRUE(tabs.TabVisible(2));
  EXPECT_TRUE(tabs.TabEnabled(3));
  EXPECT_FALSE(text.Locked());
  for (const auto& set : std::vector<std::function<void()>>{[&] { tabs.SetTabCaption(4, "x"); },
                                                            [&] { tabs.SetTabVisible(-1, true); },
                                                            [&] { tabs.SetTabEnabled(4, true); }})
    EXPECT_EQ(ErrorOf(set), 381);
}

TEST_F(ControlKinds, UpDownAndProgressRanges) {
  ui::UpDown UpDown1{"UpDown1"};
  form.Add(UpDown1);
  UpDown1.SetMax(2);
  std::vector<std::string> log;
  UpDown1.Change.Connect([&] { log.push_back("Change " + std::to_string(UpDown1.Value())); });
  UpDown1.DownClick.Connect([&] { log.push_back("DownClick"); });
  UpDown1.UpClick.Connect([&] { log.push_back("UpClick"); });
  UpDown1.UserUp();
  UpDown1.UserUp();
  UpDown1.UserUp();  // at Max: no Change
  UpDown1.UserDown();
  EXPECT_EQ(log, (std::vector<std::string>{"Change 1", "UpClick", "Change 2", "UpClick", "UpClick", "Change 1", "DownClick"}));
  EXPECT_EQ(ErrorOf([&] { UpDown1.SetValue(3); }), 380);

  ui::ProgressBar ProgressBar1{"ProgressBar1"};
  ProgressBar1.SetValue(100);
  EXPECT_EQ(ErrorOf([&] { ProgressBar1.SetValue(101); }), 380);
}

TEST_F(ControlKinds, SetFocusOnAHiddenControlIsError5) {
  ui::TextBox Text1{"Text1"}, Text2{"Text2"};
  form.Add(Text1);
  form.Add(Text2);
  std::vector<std::string> log;
  Text1.LostFocus.Connect([&] { log.push_back("Text1 LostFocus"); });
  Text2.GotFocus.Connect([&] { log.push_back("Text2 GotFocus"); });
  Text1.SetFocus();
  Text2.SetFocus();
  EXPECT_EQ(log, (std::vector<std::string>{"Text1 LostFocus", "Text2 GotFocus"}));
  EXPECT_EQ(form.ActiveControl(), &Text2);
  Text1.SetVisible(false);
  EXPECT_EQ(ErrorOf([&] { Text1.SetFocus(); }), 5);
}

class FileListBoxTest : public test::ProgramFolderFixture {};

TEST_F(FileListBoxTest, ListsMatchingFilesInNameOrder) {
  namespace fs = std::filesystem;
  const fs::path folder = ProgramFolder().Folder() / u8"示例";
  fs::create_directory(folder);
  for (const char8_t* name : {u8"b.qpj", u8"A.QPJ", u8"水利.qpj", u8"c.txt", u8".hidden.qpj", u8"安装.qpj"})
    std::ofstream(folder / name) << "x";
  fs::create_directory(folder / "d.qpj");  // folders are not files

  test::ScriptedHost host;
  ui::Application app(host, ProgramFolder().Path());
  ui::Form form(app, "frm");
  ui::FileListBox File1{"File1"};
  form.Add(File1);
  File1.SetPattern("*.qpj;*.qpj");
  File1.SetPath(ProgramFolder().Path() + "\\示例");
  // ASCII first, ignoring case; Chinese names in GBK (pinyin) order: 安 (an) before 水 (shui).
  EXPECT_EQ(File1.Items(), (std::vector<std::string>{"A.QPJ", "b.qpj", "安装.qpj", "水利.qpj"}));
  int clicks = 0;
  File1.Click.Connect([&] { ++clicks; });
  File1.UserClickItem(2);
  EXPECT_EQ(File1.FileName(), "安装.qpj");
  EXPECT_EQ(clicks, 1);

  std::ofstream(folder / "0.qpj") << "x";
  File1.Refresh();
  EXPECT_EQ(File1.ListCount(), 5);
  EXPECT_EQ(File1.ListIndex(), -1);
  EXPECT_EQ(ErrorOf([&] { File1.SetPath(ProgramFolder().Path() + "\\nosuch"); }), 76);
  EXPECT_EQ(File1.ListCount(), 5);  // a refused path leaves the list as it was
}

}  // namespace
