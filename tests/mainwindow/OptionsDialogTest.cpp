// The options dialog: what it shows at opening, 确定 applying every control to the settings and
// the grids, 取消 changing nothing, display schemes saved and chosen again, the defaults button.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "CommandsFixture.h"
#include "mainwindow/frmcolor.h"
#include "support/NumberEntryCases.h"

namespace {

using hyd::DisplaySettings;
using hyd::ProjectState;

// Starts each test with a small sheet and no commands registered; the dialog is the main window's
// own and needs none. A test usually sets values in Pub(), lets a script work the controls through
// Open, and afterwards compares settings, grids and file. In the scripts Command1 is 确定 and
// Command9 is 取消.
class OptionsDialog : public test::CommandsFixture {
 protected:
  void SetUp() override {
    StartWith({});
    grid::Grid& sheet = Main().VSFlexGrid1;
    // Each row stands for one case of the styling: row 1 has level 1, row 2 a level beyond those
    // the dialog edits, row 3 a quota number in column 4, and row 4 neither level nor number.
    Sheet(5);
    Cell(1, 1, "1");
    Cell(1, 3, "第一部分 建筑工程");
    Cell(2, 1, "12");
    Cell(3, 4, "10001");
    // Just over the 20 characters up to which a wrapped name keeps the normal row height;
    // shortening it would lose the taller row that the 确定 test expects.
    Cell(3, 3, "一二三四五六七八九十一二三四五六七八九十一");  // 21 characters
    Cell(4, 3, "空行");
    // A colour that no test picks in the dialog, so it can be recognised after 确定 and proves that
    // row 4 was passed over.
    sheet.SetCell(grid::CellForeColor, 4, 1, 4, 1, 0x123456);
  }
  // Opens the dialog from its menu item and runs `script` while it is shown.
  void Open(std::function<void(hyd::frmcolor&)> script) {
    // Set up before the click, because the dialog is modal: the script runs inside UserClick, and
    // code after Open sees the state the dialog left behind.
    host.OnModal<hyd::frmcolor>("frmcolor", std::move(script));
    Main().bgyssz.UserClick();
  }
  // Reads the file anew at each call, so a list taken before the dialog can be compared with one
  // taken after it.
  std::vector<std::string> Settings() { return ReadFile("hydbudget.ini"); }
};

// The settings are changed before Open because the dialog fills its controls from them when it
// loads.
TEST_F(OptionsDialog, OpensWithTheCurrentSettingsOnTheFirstTab) {
  DisplaySettings& display = Pub().DisplaySettings;
  display.LevelTextColor[2] = 0x112233;
  display.RowHeight = 330;
  display.LevelNameAlignment[3] = 7;
  display.UnitPriceDecimals = 9;
  display.LockGridRows = 5;
  display.AutosaveMinutes = 15;
  display.ResourceListVariant = 2;
  Pub().ProjectState.ProjectKind = 3;
  Open([](hyd::frmcolor& f) {
    EXPECT_EQ(f.Caption(), "属性设置");
    EXPECT_EQ(f.SSTab1.Tabs(), 6);
    EXPECT_EQ(f.SSTab1.TabCaption(5), "保存");
    EXPECT_EQ(f.SSTab1.Tab(), 0);
    // Picture1 counts from 0 and the levels from 1, so the colour of level 2 is in Picture1(1).
    EXPECT_EQ(f.Picture1(1).BackColor(), 0x112233);
    EXPECT_EQ(f.Text4.Text(), "330");
    EXPECT_EQ(f.Combo4.Text(), "7  右对齐");
    EXPECT_EQ(f.Combo7.Text(), "9位");
    EXPECT_EQ(f.Combo10.Text(), "5  定额行");
    EXPECT_EQ(f.Combo10.List(1), "1  章号");
    // The test sets no tick anywhere; the 15 minutes alone make the dialog show autosaving as on.
    EXPECT_EQ(f.Check5.Value(), ui::kChecked);
    EXPECT_EQ(f.Text9.Text(), "15");
    EXPECT_EQ(f.Combo9.Text(), "2,卵石配合比代号");
    EXPECT_EQ(f.Combo6.ListCount(), 14);
    // The settings file's schemes, newest first.
    ASSERT_GE(f.Combo1.ListCount(), 3);
    EXPECT_EQ(f.Combo1.List(0), "默认方案");
    f.Command9.UserClick();
  });
}

// Gives neighbouring controls different values, such as 0xF0 to 0xF3 for the four grid colours, so
// that two settings swapped by mistake would be noticed.
TEST_F(OptionsDialog, OkAppliesEveryControlToTheSettingsAndTheGrids) {
  hyd::frmzhuct& main = Main();
  const std::vector<std::string> settingsBefore = Settings();
  const std::string picture = ProgramFolder().File("grid.bmp").string();
  // The file has to exist, because 确定 stops half way when the grid picture cannot be loaded. Its
  // content does not matter on the scripted host.
  text::WriteLines(picture, {"x"});
  Open([&](hyd::frmcolor& f) {
    f.Picture5.SetBackColor(0x0000F0);
    f.Picture6.SetBackColor(0x0000F1);
    f.Picture7.SetBackColor(0x0000F2);
    f.Picture3.SetBackColor(0x0000F3);
    // Indexes 0 to 8 are levels 1 to 9, and index 9 is the quota-row entry kept at 99. So level 9
    // ends up with 0x108 and entry 99 with 0x109.
    for (int i = 0; i <= 9; ++i) f.Picture1(i).SetBackColor(0x100 + i);
    // The stored value is the number at the front of the text: "4  居中" is kept as 4, and further
    // down "3位" as 3 and "6  项目和定额" as 6. Combo2 to Combo4 are levels 1 to 3, Combo5 is entry 99.
    f.Combo2.SetText("4  居中");
    f.Combo3.SetText("7  右对齐");
    f.Combo4.SetText("4  居中");
    f.Combo5.SetText("7  右对齐");
    f.Text1.SetFont({"黑体", 12, true, false});
    f.Text2.SetFont({"仿宋", 10.5, false, true});
    f.Text3.SetText("405");
    f.Text4.SetText("315");
    f.Check1.SetValue(ui::kChecked);
    f.Text6.SetText(picture);
    f.Text7.SetText("2");
    f.Combo6.SetText("固定单元格形式 凸起");
    f.Combo7.SetText("3位");
    f.Combo8.SetText("1位");
    f.Combo10.SetText("6  项目和定额");
    f.Check2.SetValue(ui::kChecked);
    f.Combo9.SetText("3,全部工料机代号新");
    f.Check4.SetValue(ui::kChecked);
    f.Check6.SetValue(ui::kChecked);
    // The tick is set before the minutes because changing it can rewrite Text9: ticking it, for
    // one, puts 10 there.
    f.Check5.SetValue(ui::kUnchecked);
    f.Text9.SetText("15");
    f.Check10.SetValue(ui::kChecked);
    f.Picture4.SetBackColor(0x00AA00);
    // The blanks around the name are there to show that the path is trimmed before it is stored.
    f.Text8.SetText(" start.jpg ");
    f.Command1.UserClick();
  });
  const DisplaySettings& d = Pub().DisplaySettings;
  EXPECT_EQ(d.GridBackColor, 0xF0);
  EXPECT_EQ(d.GridFixedColor, 0xF1);
  EXPECT_EQ(d.GridLineColor, 0xF2);
  EXPECT_EQ(d.NodeColor, 0xF3);
  EXPECT_EQ(d.LevelTextColor[1], 0x100);
  EXPECT_EQ(d.LevelTextColor[9], 0x108);
  EXPECT_EQ(d.LevelTextColor[99], 0x109);
  EXPECT_EQ(d.LevelNameAlignment[1], 4);
  EXPECT_EQ(d.LevelNameAlignment[2], 7);
  EXPECT_EQ(d.LevelNameAlignment[3], 4);
  EXPECT_EQ(d.LevelNameAlignment[99], 7);
  EXPECT_EQ(d.RowHeight, 315);
  EXPECT_EQ(d.WrapItemNames, 1);
  EXPECT_EQ(d.GridPicturePath, picture);
  EXPECT_EQ(d.UnitPriceDecimals, 3);
  EXPECT_EQ(d.FeeAmountDecimals, 1);
  EXPECT_EQ(d.LockGridRows, 6);
  EXPECT_EQ(d.PriceItemsByUnitPrice, 1);
  EXPECT_EQ(d.ResourceListVariant, 3);
  // Kept with the project's properties, not in the display settings like its neighbours.
  EXPECT_EQ(Pub().ProjectRecords.ProjectProperties.SuspendFormulaRefresh, 1);
  EXPECT_EQ(d.HideQuotaSearch, 1);
  EXPECT_EQ(d.AutosaveMinutes, 15);  // the number counts whatever the tick
  EXPECT_EQ(d.SelectedRowColor, 0xAA00);
  EXPECT_EQ(d.SelectedRowColorOn, 1);
  EXPECT_EQ(d.SplashPicturePath, "start.jpg");
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);

  grid::Grid& sheet = main.VSFlexGrid1;
  EXPECT_EQ(sheet.BackColor(), 0xF0);
  EXPECT_EQ(sheet.BackColorFixed(), 0xF1);
  EXPECT_EQ(sheet.GridColor(), 0xF2);
  EXPECT_EQ(sheet.TreeColor(), 0xF3);
  // The side grids take the background and line colours as well, so all five grids look alike
  // after 确定.
  for (grid::Grid* side : {&main.VSFlexGrid2, &main.VSFlexGrid3, &main.VSFlexGrid5, &main.VSFlexGrid8}) {
    EXPECT_EQ(side->BackColor(), 0xF0);
    EXPECT_EQ(side->GridColor(), 0xF2);
  }
  // Row 0 shows the font of Text1, which is for the headings; the body cell checked next shows the
  // font of Text2.
  EXPECT_EQ(sheet.Cell(grid::CellFontName, 0, 2), "黑体");
  EXPECT_TRUE(sheet.Cell(grid::CellFontBold, 0, 2));
  EXPECT_EQ(sheet.Cell(grid::CellFontName, 2, 5), "仿宋");
  EXPECT_TRUE(sheet.Cell(grid::CellFontItalic, 2, 5));
  // Level 1 takes its colour and alignment; level 12 the entries the dialog never edits; the quota
  // row the quota-row style; a row without level or quota number keeps its colour.
  EXPECT_EQ(sheet.Cell(grid::CellAlignment, 1, 3), 4);
  EXPECT_EQ(sheet.Cell(grid::CellForeColor, 1, 6), 0x100);
  EXPECT_EQ(sheet.Cell(grid::CellForeColor, 2, 6), d.LevelTextColor[12]);
  EXPECT_EQ(sheet.Cell(grid::CellAlignment, 3, 3), 7);
  EXPECT_EQ(sheet.Cell(grid::CellForeColor, 3, 6), 0x109);
  EXPECT_EQ(sheet.Cell(grid::CellAlignment, 4, 3), 1);
  EXPECT_EQ(sheet.Cell(grid::CellForeColor, 4, 1), 0x123456);
  // Text3 sets the height of the heading row alone; Text4's 315 goes to the ordinary rows.
  EXPECT_EQ(sheet.RowHeight(0), 405);
  EXPECT_TRUE(sheet.WordWrap());
  EXPECT_EQ(sheet.RowHeight(1), 315);
  EXPECT_EQ(sheet.RowHeight(3), 390);  // a name of more than 20 characters, wrapped
  EXPECT_EQ(sheet.WallPaper(), picture);
  // The 2 typed in Text7 becomes the number of fixed columns, and 凸起 chosen in Combo6 becomes
  // fixed-line style 3.
  EXPECT_EQ(sheet.FixedCols(), 2);
  EXPECT_EQ(sheet.GridLinesFixed(), 3);
  // Nothing of this is written to the settings file.
  EXPECT_EQ(Settings(), settingsBefore);
}

TEST_F(OptionsDialog, CancelChangesNothingButTheGridColourPickersStoreAtOnce) {
  // A copy, not a reference: a reference would follow the live settings, and every comparison
  // below would hold whatever the dialog did.
  const DisplaySettings before = Pub().DisplaySettings;
  const int32_t sheetColour = Main().VSFlexGrid1.BackColor();
  // Queued for Command10, which opens the colour picker for the grid background shown in Picture5.
  host.AnswerColor(0x00ABCD);
  Open([](hyd::frmcolor& f) {
    f.Picture1(0).SetBackColor(0x777);
    f.Text4.SetText("600");
    f.Combo7.SetText("5位");
    f.Command10.UserClick();
    EXPECT_EQ(f.Picture5.BackColor(), 0x00ABCD);
    f.Command9.UserClick();
  });
  const DisplaySettings& after = Pub().DisplaySettings;
  EXPECT_EQ(after.LevelTextColor[1], before.LevelTextColor[1]);
  EXPECT_EQ(after.RowHeight, before.RowHeight);
  EXPECT_EQ(after.UnitPriceDecimals, before.UnitPriceDecimals);
  EXPECT_EQ(after.GridBackColor, 0x00ABCD);
  // The picker stores its colour in the settings at once, but the sheet is not repainted and the
  // project is not marked as modified; that is left to 确定.
  EXPECT_EQ(Main().VSFlexGrid1.BackColor(), sheetColour);
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 0);
}

// Opens the dialog twice: the first time saves the scheme and cancels, the second finds it in the
// list read back from the file and loads it into changed-back controls.
TEST_F(OptionsDialog, ASavedSchemeComesFirstInTheFileAndIsChosenAgain) {
  Open([](hyd::frmcolor& f) {
    f.Picture1(0).SetBackColor(0x010203);
    f.Picture5.SetBackColor(-2147483643);
    f.Text3.SetText("360");
    f.Text4.SetText("330");
    f.Text1.SetFont({"黑体", 12, true, false});
    f.Option1.SetValue(true);
    f.Combo5.SetText("7  右对齐");
    f.Text5.SetText(" 我的方案 ");
    f.Command13.UserClick();
    EXPECT_EQ(f.Text5.Text(), "");
    // While the dialog stays open, the new scheme is at the end of the list with its blanks as
    // typed. The file holds it trimmed and first, and that is how the next opening lists it.
    EXPECT_EQ(f.Combo1.List(f.Combo1.ListCount() - 1), " 我的方案 ");
    f.Command9.UserClick();
  });
  const std::vector<std::string> lines = Settings();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "[Project]");
  // Cuts the line at its second comma, leaving the name and the first colour: 0x010203 is 1*65536
  // + 2*256 + 3 = 66051. A blank stands before the positive number.
  EXPECT_EQ(lines[1].substr(0, lines[1].find(",", lines[1].find(",") + 1)), "我的方案=, 66051");
  // A negative colour has its minus sign where a positive one has the blank, so no blank may
  // follow the comma here.
  EXPECT_NE(lines[1].find(",-2147483643,"), std::string::npos);
  // Heading height and row height, then the heading font as name, size, bold and italic. The
  // heights come from text boxes and are written without the leading blank.
  EXPECT_NE(lines[1].find(",360,330,黑体, 12,True,False,"), std::string::npos);
  // The four numbers are the alignments in the order of Combo2 to Combo5; only Combo5 was changed,
  // hence the 7 at the end.
  EXPECT_NE(lines[1].find(",True,False, 1, 1, 1, 7"), std::string::npos) << lines[1];

  // The answers are used up in the order of the refusals: first the name that exists already, then
  // the empty one.
  host.AnswerMsgBox("方案名称现存的方案名相同，请修改。", ui::kAnswerOk);
  host.AnswerMsgBox("请在方案名称中输入必须的名称", ui::kAnswerOk);
  Open([](hyd::frmcolor& f) {
    EXPECT_EQ(f.Combo1.List(0), "我的方案");
    // The same name again is refused; an empty name too.
    f.Text5.SetText("我的方案");
    f.Command13.UserClick();
    f.Text5.SetText("");
    f.Command13.UserClick();
    f.Combo1.UserSelect(0);
    EXPECT_EQ(f.Picture1(0).BackColor(), 0x010203);
    EXPECT_EQ(f.Text3.Text(), "360");
    EXPECT_EQ(f.Text1.Font().name, "黑体");
    EXPECT_TRUE(f.Text1.Font().bold);
    EXPECT_TRUE(f.Option1.Value());
    EXPECT_EQ(f.Combo5.Text(), "7  右对齐");
    f.Command9.UserClick();
  });
  // Compares the complete list of messages, so it also shows that the first, accepted save asked
  // nothing.
  EXPECT_EQ(host.PromptTexts(), (std::vector<std::string>{"方案名称现存的方案名相同，请修改。", "请在方案名称中输入必须的名称"}));
}

// Command3 refills the controls of the open dialog, so they are read inside the script before 取消
// closes it.
TEST_F(OptionsDialog, TheDefaultsButtonSetsTheControlsOnly) {
  Pub().DisplaySettings.LockGridRows = 4;
  Pub().ProjectState.ProjectKind = 1;
  Open([](hyd::frmcolor& f) {
    f.Command3.UserClick();
    EXPECT_EQ(f.Picture1(0).BackColor(), 0xC00000);
    EXPECT_EQ(f.Picture1(9).BackColor(), 0x808000);
    EXPECT_EQ(f.Text3.Text(), "345");
    EXPECT_EQ(f.Text4.Text(), "300");
    EXPECT_EQ(f.Text1.Font().name, "新宋体");
    EXPECT_EQ(f.Text7.Text(), "1");
    EXPECT_EQ(f.Combo6.Text(), "固定单元格形式 平面");
    EXPECT_EQ(f.Combo7.Text(), "2位");
    EXPECT_EQ(f.Combo10.Text(), "4  项目节");
    EXPECT_EQ(f.Text9.Text(), "");
    f.Command9.UserClick();
  });
}

// These rules act at once when a control changes, without 确定, so each change is checked directly
// after it is made.
TEST_F(OptionsDialog, FieldRulesAndKeys) {
  Open([](hyd::frmcolor& f) {
    // A number above 3 is pulled back to 3 and an empty box becomes 1, so Text7 keeps a usable
    // count of fixed columns while it is edited.
    f.Text7.SetText("5");
    EXPECT_EQ(f.Text7.Text(), "3");
    f.Text7.SetText("");
    EXPECT_EQ(f.Text7.Text(), "1");
    f.SSTab1.SetTab(5);
    f.Check5.SetValue(ui::kChecked);
    EXPECT_EQ(f.Text9.Text(), "10");
    // One step down from 1 leaves no minutes, which counts as switching autosave off: the tick
    // goes and the box is emptied, not set to 0.
    f.Text9.SetText("1");
    f.UpDown3.UserDown();
    EXPECT_EQ(f.Check5.Value(), ui::kUnchecked);
    EXPECT_EQ(f.Text9.Text(), "");
    f.Check10.SetValue(ui::kChecked);
    EXPECT_TRUE(f.Command5.Enabled());
    f.Check10.SetValue(ui::kUnchecked);
    EXPECT_FALSE(f.Command5.Enabled());
    f.SSTab1.SetTab(0);
    // Esc closes without applying.
    f.Text4.SetText("600");
    f.Text4.UserKey(ui::kKeyEscape);
  });
  EXPECT_NE(Pub().DisplaySettings.RowHeight, 600);
}

// The heights and the minutes are kept as 16-bit whole numbers: an entry the rule refuses, or one
// beyond 32767, is told and nothing is applied; the dialog stays open for it to be mended.
TEST_F(OptionsDialog, HeightsAndMinutesAreNumbersTheSettingsHold) {
  const double before = Pub().DisplaySettings.RowHeight;
  std::vector<std::pair<std::string, test::Reason>> entries;
  // The shared cases give a result for fields that may not be negative; those accepted are left
  // out here, and the rest keep the reason from which the message is built.
  for (const auto& c : test::NumberEntryCases())
    if (c.notNegative != test::Reason::kTaken) entries.emplace_back(c.typed, c.notNegative);
  for (const auto& [typed, reason] : entries) {
    // The number picks Text3, Text4 or Text9, and the text is the field name expected in the
    // message. Each refused entry is tried in all three boxes, each time in a newly opened dialog.
    for (const auto& [box, field] : {std::pair{3, "表头行高"}, std::pair{4, "行高"}, std::pair{9, "自动保存的间隔分钟数"}}) {
      Open([&, box = box, field = field](hyd::frmcolor& f) {
        ui::TextBox& text = box == 3 ? f.Text3 : box == 4 ? f.Text4 : f.Text9;
        text.SetText(typed);
        host.AnswerMsgBox(test::Refusal(reason, field), ui::kAnswerOk);
        f.Command1.UserClick();
        // After a refusal the dialog must still be there, which is why the script closes it itself
        // with 取消.
        EXPECT_TRUE(f.IsLoaded());
        f.Command9.UserClick();
      });
    }
  }
  Open([this](hyd::frmcolor& f) {
    // 32768 is a proper number and passes the entry rule, but it is one more than a signed 16-bit
    // value holds, so it gets a message of its own.
    f.Text4.SetText("32768");
    host.AnswerMsgBox("行高不能超过32767，请重新输入。", ui::kAnswerOk);
    f.Command1.UserClick();
    f.Command9.UserClick();
  });
  // Checked once after all the attempts: a single refused entry that got through, or a partly
  // applied 确定, would show here.
  EXPECT_EQ(Pub().DisplaySettings.RowHeight, before);
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 0);
}

// Enter in Text5 acts like 确定, not like the save button: the row height is applied and the typed
// scheme name is dropped, leaving the file as it was.
TEST_F(OptionsDialog, EnterInTheSchemeNameAppliesAndClosesWithoutSavingTheScheme) {
  const std::vector<std::string> before = Settings();
  Open([](hyd::frmcolor& f) {
    f.Text4.SetText("345");
    f.Text5.SetText("新方案");
    f.Text5.UserKey(ui::kKeyReturn);
  });
  EXPECT_EQ(Pub().DisplaySettings.RowHeight, 345);
  EXPECT_EQ(Settings(), before);
}

// Fixes the order in which 确定 works: the row height is stored before the picture is loaded, the
// decimals and the modified mark come after it. Moving a step across the picture changes what a
// failure leaves behind.
TEST_F(OptionsDialog, AMissingPictureStopsOkHalfWayWithItsMessage) {
  host.AnswerMsgBox("在设置表格的颜色、对齐方式时出错，请再试试。", ui::kAnswerOk);
  Open([](hyd::frmcolor& f) {
    f.Text4.SetText("345");
    f.Text6.SetText("/nowhere/gone.bmp");
    f.Combo7.SetText("5位");
    f.Command1.UserClick();
  });
  EXPECT_EQ(Pub().DisplaySettings.RowHeight, 345);
  EXPECT_NE(Pub().DisplaySettings.UnitPriceDecimals, 5);
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 0);
}

TEST_F(OptionsDialog, AMissingSettingsFileIsReportedAndTheRestFilled) {
  // Removed only now, after SetUp has started the program with the file in place, so that the
  // message comes from opening the dialog.
  std::filesystem::remove(ProgramFolder().File("hydbudget.ini"));
  host.AnswerMsgBox([](const test::ScriptedHost::Prompt& p) {
    // The length is in bytes: the three characters take three bytes each in UTF-8. The path that
    // follows changes with the temporary folder, so only the start and the end of the text are
    // compared.
    EXPECT_EQ(p.text.substr(0, 9), "文件：");
    EXPECT_NE(p.text.find("  不存在，请重新安装本软件。"), std::string::npos);
    EXPECT_EQ(p.title, "问题提示");
    return ui::kAnswerOk;
  });
  Open([](hyd::frmcolor& f) {
    // Without the file there are no schemes to list, while the 14 entries of Combo6 do not depend
    // on it and must still be filled.
    EXPECT_EQ(f.Combo1.ListCount(), 0);
    EXPECT_EQ(f.Combo6.ListCount(), 14);
    f.Command9.UserClick();
  });
}

}  // namespace
