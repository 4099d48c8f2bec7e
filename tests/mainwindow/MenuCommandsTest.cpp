// The menus and tool bars of the main window: every item and button with its caption, key,
// shortcut and tip, its dispatch to the program's command table, and the enabled states that
// follow what is registered.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommandsFixture.h"
#include "mainwindow/CommandCatalogue.h"
#include "platform/ui/Keys.h"

namespace {

using test::CommandsFixture;

// One expected menu item. The rows of kMenuRows serve three times: AllFakes registers their
// commands, one test compares caption, place and shortcut, another clicks each item and compares
// the command it reached. A new item therefore needs just one new row there.
struct MenuRow {
  const char* item;
  const char* menu;
  const char* caption;
  ui::Shortcut shortcut;
  // Empty in kOwnMenuRows: those rows are read by the caption test alone, which does not look at
  // this field. Move such a row to kMenuRows only together with the name of the single command its
  // click runs.
  const char* dispatches;  // the fake that a click runs
};

constexpr int kCtrl = ui::kCtrlMask;

// Every item whose command another part provides, with what a click reaches.
const std::vector<MenuRow> kMenuRows = {
    {"szmma", "MenuFile", "设置密码", {}, "frmszkl"},
    {"cdchex", "MenuEdit", "撤消", {'Z', kCtrl}, "Subchex"},
    {"cdhuif", "MenuEdit", "恢复", {'Y', kCtrl}, "Subhuif"},
    {"jianq", "MenuEdit", "剪切", {'X', kCtrl}, "jianq"},
    {"fuzhi", "MenuEdit", "复制", {'C', kCtrl}, "fuzhi"},
    {"niant", "MenuEdit", "粘贴", {'V', kCtrl}, "niant"},
    {"shch", "MenuEdit", "删除", {ui::kKeyDelete, ui::kShiftMask}, "shch"},
    {"crx", "MenuEdit", "插入行", {ui::kKeyF8, 0}, "crx"},
    {"chrdh", "MenuEdit", "插入多行", {}, "chrdh"},
    {"fzhih", "MenuEdit", "复制行", {}, "fzhih"},
    {"scx", "MenuEdit", "删除行", {ui::kKeyF9, 0}, "scx"},
    {"cdgczy", "MenuProject", "工程属性", {}, "frmgczy"},
    {"ysdjh", "MenuProject", "预算单价", {}, "ysdjh"},
    {"gcjs", "MenuProject", "工程计算", {ui::kKeyF5, 0}, "Gcxmjs"},
    {"pcde", "MenuQuota", "补充定额", {}, "frmbcde"},
    {"demk", "MenuQuota", "定额模块", {}, "frmdkdemk"},
    {"bjdemk", "MenuQuota", "编辑模块", {}, "frmbjdemk"},
    {"fljs", "MenuFee", "费率计算", {}, "frmfljs"},
    {"fxqf", "MenuFee", "分项取费", {}, "frmfxqf"},
    {"menugxflsz", "MenuFee", "各项费率设置", {}, "frmgxflsz"},
    {"zdfxqf", "MenuFee", "自动取费", {}, "zdfxqf"},
    {"cdlsx", "cdbglsz", "表格列属性", {}, "frmbglsx"},
    {"cdjsxx", "MenuTools", "计算信息(&D)", {'D', kCtrl}, "frmcdjsxx"},
    {"cdszbghh", "MenuTools", "树状表格互换", {'K', kCtrl}, "cdszbghh"},
    {"menusxjss", "MenuTools", "刷新计算式", {ui::kKeyF7, 0}, "menusxjss"},
    {"cdych", "MenuView", "隐藏显示行", {'F', kCtrl}, "cdych"},
    {"cdxsh", "MenuView", "显示行", {}, "cdxsh"},
    {"cdqbxs", "MenuView", "全部显示", {}, "cdqbxs"},
    {"Cdycgjxm1", "cdycxsxmj", "隐藏1级项目", {}, "Cdycgjxm1"},
    {"Cdycgjxm5", "cdycxsxmj", "隐藏5级项目", {}, "Cdycgjxm5"},
    {"Cdycgjxm9", "cdycxsxmj", "隐藏9级项目", {}, "Cdycgjxm9"},
    {"cdycxm", "MenuView", "隐藏定额", {}, "cdycxm"},
    {"menuqdgs1", "drwj", "清单格式1", {}, "menuqdgs1"},
    {"menuqdgs2", "drwj", "清单格式2", {}, "menuqdgs2"},
    {"fzyssj", "MenuTools", "复制原始数据", {}, "fzyssj"},
    {"dyyssj", "MenuTools", "原始数据到Excel", {}, "dyyssj"},
    {"yjhcw", "MenuHelp", "意见或错误", {}, "yjhcw"},
    {"yjcdbjwb", "MenuEdit", "编辑文本", {'L', kCtrl}, "yjcdbjwb"},
    {"menudygzt0", "MenuEdit", "单元格加粗", {'B', kCtrl}, "menudygzt0"},
    {"menudygzt1", "MenuEdit", "单元格斜体", {'I', kCtrl}, "menudygzt1"},
    {"menudygzt2", "MenuEdit", "单元格颜色", {'J', kCtrl}, "menudygzt2"},
    {"cdcrtsfh", "MenuEdit", "插入特殊符号", {}, "cdcrtsfh"},
    {"menubgldj", "cdbglsz", "表格列冻结", {}, "menubgldj"},
    {"cdfhysmc", "MenuTools", "恢复项目名称", {}, "cdfhysmc"},
    {"cdtjzxzdj", "MenuFee", "添加专项暂定金额", {}, "cdtjzxzdj"},
    // Items whose steps are the main window's own, where they end in one window.
    {"cdjsq", "MenuTools", "计算器", {}, "frmjsq"},
    {"menuzdyjss", "MenuTools", "自定义计算式", {}, "frmzdyjss"},
    {"dell", "MenuQuota", "定额浏览", {}, "frmgcxm"},
    {"menutjxmj", "MenuProject", "添加项目节", {ui::kKeyF6, 0}, "frmxmtj"},
    {"gcslql", "MenuProject", "清除项目数量", {}, "gcslql"},
    {"qcxmfl", "MenuProject", "清除定额费率", {}, "qcxmfl"},
    {"qcxmtz", "MenuProject", "清除定额调整", {}, "qcxmtz"},
    // A start without settings makes a free table, whose set-up names this item so.
    {"jshldyx", "MenuProject", "定额数量＝节、小节", {}, "jshldyx"},
    {"cdhsrcwjc", "MenuFee", "检查空行和错误行", {}, "cdhsrcwjc"},
    {"cdxmslqfjc", "MenuFee", "检查定额数量取费", {}, "cdxmslqfjc"},
    {"cdxjqjjh", "MenuTools", "小节前加节号", {}, "cdxjqjjh"},
    {"cdycbfe", "MenuView", "隐藏部分二", {}, "cdycbfe"},
};

// The items with steps of their own: caption, place and shortcut.
const std::vector<MenuRow> kOwnMenuRows = {
    {"dyin", "MenuFile", "打印", {'P', kCtrl}, ""},
    {"yulan", "MenuFile", "预览", {'U', kCtrl}, ""},
    {"cddyjsz", "MenuFile", "打印设置", {'R', kCtrl}, ""},
    {"cdtjx", "MenuProject", "添加项目(清单)", {'N', kCtrl}, ""},
    {"cdtjxm", "MenuProject", "添加定额", {'M', kCtrl}, ""},
    {"gcbb", "MenuProject", "工程报表", {}, ""},
    {"cddetz", "MenuQuota", "定额调整", {'Q', kCtrl}, ""},
    {"cdqtfysz", "MenuQuota", "其它费用设置", {'H', kCtrl}, ""},
    {"menuzjtz", "MenuTools", "总价调整", {}, ""},
    {"bgyssz", "MenuTools", "选项(&O)...", {}, ""},
};

// Names for StartWith to register, so that items and buttons are enabled and their clicks get
// recorded. A name left out here leaves its item greyed, and a click on it runs nothing.
std::vector<std::string> AllFakes() {
  std::vector<std::string> names;
  // Taken from the table, so a row added to kMenuRows has its command registered without a second
  // edit.
  for (const MenuRow& row : kMenuRows) names.emplace_back(row.dispatches);
  // Commands that no row of kMenuRows names. Several are reached from the tool bars, such as
  // frmdetz by 调整, frmqtfy by 费用 and frmdywj by 打印.
  for (const char* extra : {"frmxmtj.Hide", "shchh", "frmdetz", "frmqtfy", "frmbxf", "gljslcdj", "frmfenxq",
                            "gjlswlsmk", "frmdywj", "frmxmjm", "frmgclqd", "frmzjtz", "Subasxbh", "frmbjjd"})
    names.emplace_back(extra);
  return names;
}

// Adds nothing to CommandsFixture but the suite's name. The tests pass StartWith the commands that
// shall exist and read from `ran` which of them a click reached, in the order they ran.
class MenuCommands : public CommandsFixture {};

// Starts with no command registered, because captions, places and shortcuts must be right whether
// or not an item is enabled.
TEST_F(MenuCommands, EveryItemHasItsCaptionPlaceAndShortcut) {
  hyd::frmzhuct& main = StartWith({});
  std::vector<MenuRow> rows = kMenuRows;
  rows.insert(rows.end(), kOwnMenuRows.begin(), kOwnMenuRows.end());
  for (const MenuRow& row : rows) {
    SCOPED_TRACE(row.item);
    ui::MenuItem* item = main.FindMenuItem(row.item);
    // An assertion, as the next lines use the pointer: a missing item ends the whole test here,
    // and the trace above names the row that was being checked.
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Caption(), row.caption);
    ASSERT_NE(item->ParentMenu(), nullptr);
    // Compares the direct parent only. An item of a submenu names that submenu, as cdlsx does with
    // cdbglsz.
    EXPECT_EQ(item->ParentMenu()->Name(), row.menu);
    // Key and shift mask are compared apart, since either can be wrong alone: shch must have
    // Delete with Shift, and plain Delete would pass this line but fail the next.
    EXPECT_EQ(item->GetShortcut().keyCode, row.shortcut.keyCode);
    EXPECT_EQ(item->GetShortcut().shift, row.shortcut.shift);
  }
  // Every item of the catalogue is on the bar.
  for (const hyd::CommandEntry& entry : hyd::MenuCommandEntries()) EXPECT_NE(main.FindMenuItem(entry.name), nullptr) << entry.name;
  // cddetz has a caption, a place and the shortcut Ctrl+Q like the others in the table, yet is
  // hidden in the menu; FindMenuItem finds it all the same.
  EXPECT_FALSE(main.cddetz.Visible());
  // The loop saw only that cdlsx is in cdbglsz; this places cdbglsz itself one level up, in
  // MenuTools.
  EXPECT_EQ(main.cdlsx.ParentMenu()->ParentMenu(), &main.MenuTools);
}

// With every command faked, clicks each item of kMenuRows and expects exactly one recorded name,
// the one in its row.
TEST_F(MenuCommands, EachItemRunsItsCommand) {
  hyd::frmzhuct& main = StartWith(AllFakes());
  Pub().ProjectState.ProjectKind = 1;
  for (const MenuRow& row : kMenuRows) {
    SCOPED_TRACE(row.item);
    // Emptied for each row, or the commands of the rows before would be counted and the size check
    // below would fail from the second row on.
    ran.clear();
    ui::MenuItem* item = main.FindMenuItem(row.item);
    ASSERT_NE(item, nullptr);
    // Undo, redo and the row commands also follow the current row and the undo lists;
    // 添加专项暂定金额, 小节前加节号 and 隐藏部分二 the project's kind.
    const std::string name = row.item;
    // These nine are switched on by hand because registration alone does not decide their state.
    // What is tested for them is where the click goes, not when they are offered.
    if (name == "cdchex" || name == "cdhuif" || name == "crx" || name == "scx" || name == "chrdh" || name == "fzhih" ||
        name == "cdxjqjjh" || name == "cdycbfe" || name == "cdtjzxzdj")
      item->SetEnabled(true);
    // For the items not switched on above, this shows that a registered command is enough to
    // enable them.
    EXPECT_TRUE(item->Enabled());
    item->UserClick();
    // Must hold before front() is read, which is undefined on an empty vector. It also catches a
    // click that runs its command twice or runs a second one.
    ASSERT_EQ(ran.size(), 1u);
    EXPECT_EQ(ran.front(), row.dispatches);
  }
}

// Registers one command and expects one enabled item among the nine listed, so the same loop shows
// both sides of the rule.
TEST_F(MenuCommands, ItemsOfUnregisteredCommandsAreDisabledAndDoNothing) {
  hyd::frmzhuct& main = StartWith({"Gcxmjs"});
  // The list mixes items that only pass a command on, such as pcde, with items that have steps of
  // their own, such as cdtjx. gcbb stays greyed although Gcxmjs is there, because frmdywj is not.
  for (const char* name : {"gcjs", "cdjsq", "crx", "cdchex", "pcde", "Cdycgjxm3", "cdtjx", "gcbb", "menuzjtz"}) {
    ui::MenuItem* item = main.FindMenuItem(name);
    ASSERT_NE(item, nullptr);
    // 工程计算 is there; the reports and the total price adjustment also need their windows.
    EXPECT_EQ(item->Enabled(), std::string(name) == "gcjs") << name;
  }
  // The click on a greyed item must end quietly: no exception for the absent frmbcde, and no other
  // command run in its place.
  main.pcde.UserClick();
  EXPECT_TRUE(ran.empty());
  // Always available: the printer set-up and the options dialog (the main window's own).
  EXPECT_TRUE(main.cddyjsz.Enabled());
  EXPECT_TRUE(main.bgyssz.Enabled());
}

// Enabled states are worked out again when a menu opens, so a command registered after the start
// is offered without a restart.
TEST_F(MenuCommands, OpeningAMenuBringsItsItemsUpToDate) {
  hyd::frmzhuct& main = StartWith({});
  EXPECT_FALSE(main.pcde.Enabled());
  // Has to come before the click on MenuQuota, because opening that menu is what consults the
  // command table again for pcde.
  Fake("frmbcde");
  main.MenuQuota.UserClick();
  EXPECT_TRUE(main.pcde.Enabled());
}

// An exception out of a command must not leave the click: it ends as a message box, and the
// program goes on.
TEST_F(MenuCommands, AFailingCommandShowsItsMessage) {
  hyd::frmzhuct& main = StartWith({});
  // Registered directly in the command table, since this command has to throw instead of recording
  // its name.
  Program().Commands.Register("frmfljs", [] { throw std::runtime_error("load failed"); });
  // Nothing was registered at the start, so fljs is still greyed. Opening its menu enables it;
  // without this step the click below would do nothing and no message would come.
  main.MenuFee.UserClick();
  // Queued ahead because the message comes up inside the click. Its text is built around the
  // item's caption 费率计算 and does not show the exception's own "load failed".
  host.AnswerMsgBox("在打开费率计算时出错，请再试试。", ui::kAnswerOk);
  main.fljs.UserClick();
  EXPECT_EQ(host.Prompts().back().title, "问题提示");
}

// ---- Tool bars ---------------------------------------------------------------------------------

struct ButtonRow {
  // Counts from 1 and includes the separators, which is why the rows below jump from 3 to 5 and
  // from 6 to 8. Inserting a button moves every later position, in the separator list too.
  int position;
  const char* key;
  const char* tip;
  int style;
};

// Fixes the whole bar: the 24 rows and the 14 separator positions together make up its 38 places,
// so none is left unchecked.
TEST_F(MenuCommands, Toolbar1HasItsButtonsInTheFixedOrder) {
  hyd::frmzhuct& main = StartWith({});
  const std::vector<ButtonRow> rows = {
      {1, "新建", "新建", ui::kTbrDropdown},      {2, "打开", "打开", ui::kTbrDefault},
      {3, "保存", "保存", ui::kTbrDefault},       {5, "打印", "打印", ui::kTbrDefault},
      {6, "预览", "预览", ui::kTbrDefault},       {8, "剪切", "剪切", ui::kTbrDefault},
      {9, "复制", "复制", ui::kTbrDefault},       {10, "粘贴", "粘贴", ui::kTbrDefault},
      {12, "插入行", "插入后行", ui::kTbrDefault}, {13, "删除行", "删除行", ui::kTbrDefault},
      {15, "调整", "调整定额", ui::kTbrDefault},  {16, "组合", "组合定额", ui::kTbrDefault},
      {18, "费用", "其他费用设置", ui::kTbrDefault}, {19, "乘单价", "单价乘数量", ui::kTbrDefault},
      {21, "计算器", "计算器", ui::kTbrDefault},  {23, "隐藏", "隐藏显示行", ui::kTbrDropdown},
      {24, "显示1", "隐藏显示行", ui::kTbrDefault}, {26, "显示", "显示全部行", ui::kTbrDefault},
      {28, "分析器", "分析器", ui::kTbrDefault},  {30, "临时模块", "设为定额模块", ui::kTbrDefault},
      {32, "撤消", "撤消行", ui::kTbrDefault},    {33, "恢复", "恢复行", ui::kTbrDefault},
      {35, "输入法", "输入法", ui::kTbrCheck},    {37, "扩展", "扩展任务窗格", ui::kTbrCheck},
  };
  const auto& buttons = main.Toolbar1.Buttons();
  // Asserted first, as the lookups below go up to position 38.
  ASSERT_EQ(buttons.Count(), 38);
  for (int separator : {4, 7, 11, 14, 17, 20, 22, 25, 27, 29, 31, 34, 36, 38})
    EXPECT_EQ(buttons(separator).Style(), ui::kTbrSeparator) << separator;
  for (const ButtonRow& row : rows) {
    SCOPED_TRACE(row.key);
    EXPECT_EQ(buttons(row.position).Key(), row.key);
    EXPECT_EQ(buttons(row.position).ToolTipText(), row.tip);
    EXPECT_EQ(buttons(row.position).Style(), row.style);
    // The buttons of this bar have no caption, so the tip is the text a user sees. Toolbar2
    // differs in that its buttons carry both.
    EXPECT_EQ(buttons(row.position).Caption(), "");
  }
  EXPECT_FALSE(buttons(16).Enabled());
  EXPECT_FALSE(buttons(24).Enabled());
}

// Seven buttons in the table, five separators and tjx at position 3 fill the 13 places.
TEST_F(MenuCommands, Toolbar2HasItsCaptionedButtons) {
  hyd::frmzhuct& main = StartWith({});
  const std::vector<std::tuple<int, const char*, const char*, const char*>> rows = {
      {1, "属性", "gczy", "工程属性"}, {4, "定额", "tjxm", "添加定额"}, {6, "费率", "fljs", "费率计算"},
      {7, "单价", "ysdj", "预算单价"}, {9, "计算", "gcjs", "工程计算"}, {10, "报表", "gcbb", "工程报表"},
      {12, "补充", "bcde", "补充定额"}};
  const auto& buttons = main.Toolbar2.Buttons();
  ASSERT_EQ(buttons.Count(), 13);
  for (int separator : {2, 5, 8, 11, 13}) EXPECT_EQ(buttons(separator).Style(), ui::kTbrSeparator);
  for (const auto& [position, caption, key, tip] : rows) {
    EXPECT_EQ(buttons(position).Caption(), caption);
    EXPECT_EQ(buttons(position).Key(), key);
    EXPECT_EQ(buttons(position).ToolTipText(), tip);
  }
  // Position 3 is not in the table above; for it only the key is fixed, by which the click test
  // finds the button.
  EXPECT_EQ(buttons(3).Key(), "tjx");
  EXPECT_EQ(buttons(6).Style(), ui::kTbrDropdown);
  const auto& fee = buttons(6).ButtonMenus();
  // Counts the two "-" lines as well: three choices and two separators make five.
  ASSERT_EQ(fee.Count(), 5);
  const std::vector<std::pair<const char*, const char*>> feeItems = {
      {"gjlfljs", "费率计算"}, {"xl40", "-"}, {"gjlfxqf", "分项取费"}, {"xl41", "-"}, {"gjlzdqf", "自动取费"}};
  // The drop-down counts from 1 and the vector from 0, so fee(1) is compared with feeItems[0].
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(fee(i).Key(), feeItems[i - 1].first);
    EXPECT_EQ(fee(i).Text(), feeItems[i - 1].second);
  }
}

// Runs three tables: the buttons of both bars, found by key, and then drop-down items. Each entry
// is compared with the full list of names it recorded, so a missing, extra or misplaced command
// fails.
TEST_F(MenuCommands, EachButtonAndDropDownItemRunsItsCommand) {
  hyd::frmzhuct& main = StartWith(AllFakes());
  Pub().ProjectState.ProjectKind = 1;
  main.asxbh.SetChecked(false);
  // Gives the clicks different rows to stand on: 调整 is clicked on row 2, which holds the quota
  // number 10001, and 费用 on row 3 with 111 in column 24. The other buttons are clicked on row 1.
  Sheet(6, {{1, "1"}, {2, "81"}, {3, "82"}});
  Cell(2, 4, "10001");
  Cell(2, 10, "2");
  Cell(3, 24, "111");
  // Key, current row and expected commands in order. 打印 and 预览 expect two names: Gcxmjs has to run
  // before frmdywj, so that the project is calculated before the report window opens.
  const std::vector<std::tuple<const char*, int, std::vector<std::string>>> toolbar1 = {
      {"打印", 1, {"Gcxmjs", "frmdywj"}}, {"预览", 1, {"Gcxmjs", "frmdywj"}}, {"剪切", 1, {"jianq"}},
      {"复制", 1, {"fuzhi"}},           {"粘贴", 1, {"niant"}},           {"插入行", 1, {"crx"}},
      {"调整", 2, {"frmdetz"}},          {"费用", 3, {"frmqtfy"}},          {"乘单价", 1, {"gljslcdj"}},
      {"计算器", 1, {"frmjsq"}},          {"隐藏", 1, {"cdych"}},            {"显示", 1, {"cdqbxs"}},
      {"分析器", 1, {"frmfenxq"}},        {"临时模块", 1, {"gjlswlsmk"}},     {"撤消", 1, {"Subchex"}},
      {"恢复", 1, {"Subhuif"}},
  };
  for (const auto& [key, row, expected] : toolbar1) {
    SCOPED_TRACE(key);
    // Cleared before the row is set, so a command that the row change itself ran would show up in
    // the comparison too.
    ran.clear();
    main.VSFlexGrid1.SetRow(row);
    ui::ToolbarButton& button = main.Toolbar1.Buttons()(key);
    button.SetEnabled(true);  // the row refresh may have switched it off for the row
    main.Toolbar1.UserClickButton(button);
    EXPECT_EQ(ran, expected);
  }
  // The buttons reach the same commands as the menus although the keys differ: gczy runs frmgczy
  // as the item cdgczy does, and ysdj runs ysdjh.
  const std::vector<std::tuple<const char*, int, std::vector<std::string>>> toolbar2 = {
      {"gczy", 1, {"frmgczy"}}, {"tjx", 1, {"frmxmjm"}},           {"tjxm", 1, {"frmgcxm"}},
      {"fljs", 1, {"frmfljs"}}, {"ysdj", 1, {"ysdjh"}},            {"gcjs", 1, {"Gcxmjs"}},
      {"gcbb", 1, {"Gcxmjs", "frmdywj"}}, {"bcde", 1, {"frmbcde"}},
  };
  for (const auto& [key, row, expected] : toolbar2) {
    SCOPED_TRACE(key);
    ran.clear();
    main.VSFlexGrid1.SetRow(row);
    ui::ToolbarButton& button = main.Toolbar2.Buttons()(key);
    button.SetEnabled(true);
    main.Toolbar2.UserClickButton(button);
    EXPECT_EQ(ran, expected);
  }
  // Bar, button key, item key and expected command. The number in a GjLycj key is the level to
  // hide, so GjLycj9 reaches Cdycgjxm9, while 99 stands for the quotas and reaches cdycxm.
  const std::vector<std::tuple<ui::Toolbar*, const char*, const char*, const char*>> dropDowns = {
      {&main.Toolbar1, "隐藏", "GjLycj1", "Cdycgjxm1"}, {&main.Toolbar1, "隐藏", "GjLycj9", "Cdycgjxm9"},
      {&main.Toolbar1, "隐藏", "GjLycj99", "cdycxm"},   {&main.Toolbar2, "fljs", "gjlfljs", "frmfljs"},
      {&main.Toolbar2, "fljs", "gjlfxqf", "frmfxqf"},  {&main.Toolbar2, "fljs", "gjlzdqf", "zdfxqf"},
  };
  for (const auto& [bar, button, item, expected] : dropDowns) {
    SCOPED_TRACE(item);
    ran.clear();
    // Unlike the buttons above, drop-down items are not switched on by hand first; they have to be
    // usable from the registered commands alone.
    bar->UserChooseButtonMenu(bar->Buttons()(button).ButtonMenus()(item));
    EXPECT_EQ(ran, std::vector<std::string>{expected});
  }
  // A separator line of a drop-down runs nothing.
  ran.clear();
  main.Toolbar1.UserChooseButtonMenu(main.Toolbar1.Buttons()("隐藏").ButtonMenus()("GjLycj10"));
  EXPECT_TRUE(ran.empty());
}

TEST_F(MenuCommands, ButtonsOfUnregisteredCommandsAreDisabled) {
  hyd::frmzhuct& main = StartWith({"frmgczy"});
  // The one registered command keeps its button enabled, which shows that the greyed ones below
  // follow the command table and not a bar that is off as a whole.
  EXPECT_TRUE(main.Toolbar2.Buttons()("gczy").Enabled());
  for (const char* key : {"gcjs", "gcbb", "bcde", "ysdj", "fljs"})
    EXPECT_FALSE(main.Toolbar2.Buttons()(key).Enabled()) << key;
  for (const char* key : {"打印", "剪切", "分析器", "临时模块", "计算器", "隐藏", "显示"})
    EXPECT_FALSE(main.Toolbar1.Buttons()(key).Enabled()) << key;
  // The project-file buttons and the two check buttons are the window's own.
  for (const char* key : {"新建", "打开", "保存", "输入法", "扩展"})
    EXPECT_TRUE(main.Toolbar1.Buttons()(key).Enabled()) << key;
  // Drop-down items have an enabled state of their own, which must follow the command table just
  // as the buttons do.
  EXPECT_FALSE(main.Toolbar1.Buttons()("隐藏").ButtonMenus()("GjLycj3").Enabled());
  EXPECT_FALSE(main.Toolbar2.Buttons()("fljs").ButtonMenus()("gjlzdqf").Enabled());
}

// The row refresh switches 项目, 定额, 插入行, 删除行 and 乘单价 by the current row; a button whose
// command nobody provides stays greyed as its menu item does (项目 and 定额 used to come back
// coloured after every row move, and do nothing).
TEST_F(MenuCommands, RowRefreshLeavesButtonsOfUnregisteredCommandsGreyed) {
  hyd::frmzhuct& main = StartWith({"crx"});
  Sheet(6, {{1, "1"}, {2, "100"}, {3, "101"}});  // rows that take row commands in any kind
  Cell(3, 4, "10001");  // a quota row: 定额 and 乘单价 would be offered
  // Row 2 has no quota number and row 3 has one, so the refresh decides differently for the two.
  // The unregistered buttons must stay greyed in both.
  for (int row : {2, 3}) {
    SCOPED_TRACE(row);
    main.VSFlexGrid1.Select(row, 2);
    // Runs the refresh explicitly once the selection is in place, since it judges the buttons by
    // the current row.
    main.Bg1yd();
    for (const char* key : {"tjx", "tjxm"}) EXPECT_FALSE(main.Toolbar2.Buttons()(key).Enabled()) << key;
    for (const char* key : {"删除行", "乘单价"}) EXPECT_FALSE(main.Toolbar1.Buttons()(key).Enabled()) << key;
  }
  // A registered one is still the row refresh's to switch.
  main.VSFlexGrid1.Select(2, 2);
  main.Bg1yd();
  // The counterpart to the loop: crx is registered, so a refresh that simply greyed everything
  // would fail here.
  EXPECT_TRUE(main.Toolbar1.Buttons()("插入行").Enabled());
}

}  // namespace
