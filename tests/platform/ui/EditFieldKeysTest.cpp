// The keys a focused box uses itself (clipboard, undo, select-all, delete) go to the box alone:
// the window's menu shortcuts on the same keys and its key preview never see them. Other keys,
// Enter and Esc among them, keep their way through the window.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/ComboBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/TypingBox.h"
#include "support/ScriptedHost.h"

namespace {

using Lines = std::vector<std::string>;

// A window with the main window's edit menu (paste, copy, cut, undo on their usual keys, 另存为 on
// Ctrl+A, 删除 on Shift+Del) and the dialogs' key convention: the window previews the keys,
// Enter is 确定, Esc closes.
class frmedit : public ui::Form {
 public:
  explicit frmedit(ui::Application& app) : Form(app, "frmedit") {
    SetKeyPreview(true);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Text1, &Text2, &Combo1, &Combo2}) Add(*c);
    Text2.SetMultiLine(true);
    Combo2.SetStyle(ui::kDropDownList);
    for (const char* entry : {"一类工程", "二类工程"}) {
      Combo1.AddItem(entry);
      Combo2.AddItem(entry);
    }
    AddMenu(MenuEdit);
    for (ui::MenuItem* item : {&niant, &fuzhi, &jianq, &cdchex, &lcw, &shch, &gcjs}) {
      MenuEdit.Add(*item);
      item->Click.Connect([this, item] { log.push_back(item->Caption()); });
    }
    KeyPress.Connect([this](int& keyAscii) {
      if (keyAscii == ui::kKeyReturn) log.push_back("确定");
      if (keyAscii == ui::kKeyEscape) log.push_back("关闭");
    });
  }

  ui::TextBox Text1{"Text1"};
  ui::TextBox Text2{"Text2"};
  ui::ComboBox Combo1{"Combo1"};
  ui::ComboBox Combo2{"Combo2"};
  ui::MenuItem MenuEdit{"MenuEdit", "编辑"};
  ui::MenuItem niant{"niant", "粘贴", {'V', ui::kCtrlMask}};
  ui::MenuItem fuzhi{"fuzhi", "复制", {'C', ui::kCtrlMask}};
  ui::MenuItem jianq{"jianq", "剪切", {'X', ui::kCtrlMask}};
  ui::MenuItem cdchex{"cdchex", "撤消", {'Z', ui::kCtrlMask}};
  ui::MenuItem lcw{"lcw", "另存为", {'A', ui::kCtrlMask}};
  ui::MenuItem shch{"shch", "删除", {ui::kKeyDelete, ui::kShiftMask}};
  ui::MenuItem gcjs{"gcjs", "工程计算", {ui::kKeyF5, 0}};
  Lines log;
};

class EditFieldKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    form.Show();
    host.SetClipboard("XYZ");
  }
  test::ScriptedHost host;
  ui::Application app{host, "/opt/hyd"};
  frmedit form{app};
};

struct KeyCase {
  const char* name;
  int keyCode;
  int shift;
  std::string text;       // the field's text afterwards
  std::string clipboard;  // the clipboard afterwards
  Lines log;              // what the window ran
};

constexpr int kCtrl = ui::kCtrlMask, kShift = ui::kShiftMask;

// Each case starts from "a工c" with "工" selected and "XYZ" on the clipboard.
const KeyCase kBoxCases[] = {
    {"Ctrl+V pastes into the box only", 'V', kCtrl, "aXYZc", "XYZ", {}},
    {"Shift+Ins pastes", ui::kKeyInsert, kShift, "aXYZc", "XYZ", {}},
    {"Ctrl+C copies the selection", 'C', kCtrl, "a工c", "工", {}},
    {"Ctrl+Ins copies", ui::kKeyInsert, kCtrl, "a工c", "工", {}},
    {"Ctrl+X cuts", 'X', kCtrl, "ac", "工", {}},
    {"Shift+Del cuts rather than 删除", ui::kKeyDelete, kShift, "ac", "工", {}},
    {"Delete deletes the selection", ui::kKeyDelete, 0, "ac", "XYZ", {}},
    {"Ctrl+A selects all rather than 另存为", 'A', kCtrl, "a工c", "XYZ", {}},
    {"Ctrl+Z with nothing to undo does nothing else", 'Z', kCtrl, "a工c", "XYZ", {}},
    {"F5 is no box key: the menu runs", ui::kKeyF5, 0, "a工c", "XYZ", {"工程计算"}},
    {"Enter in a one-line box is the window's 确定", ui::kKeyReturn, 0, "a工c", "XYZ", {"确定"}},
    {"Esc is the window's", ui::kKeyEscape, 0, "a工c", "XYZ", {"关闭"}},
};

TEST_F(EditFieldKeys, AOneLineBoxTakesItsKeysAndLeavesTheRest) {
  for (const KeyCase& c : kBoxCases) {
    SCOPED_TRACE(c.name);
    form.Text1.SetText("a工c");
    form.Text1.SetSelStart(1);
    form.Text1.SetSelLength(1);
    host.SetClipboard("XYZ");
    form.log.clear();
    form.Text1.UserKey(c.keyCode, c.shift);
    EXPECT_EQ(form.Text1.Text(), c.text);
    EXPECT_EQ(host.Clipboard(), c.clipboard);
    EXPECT_EQ(form.log, c.log);
  }
  // Ctrl+A left the whole text selected.
  form.Text1.UserKey('A', kCtrl);
  EXPECT_EQ(form.Text1.SelStart(), 0);
  EXPECT_EQ(form.Text1.SelLength(), 3);
}

TEST_F(EditFieldKeys, ADropDownComboEditsAsABoxAndAListLeavesTheKeysToTheWindow) {
  for (const KeyCase& c : kBoxCases) {
    SCOPED_TRACE(c.name);
    form.Combo1.SetText("a工c");
    form.Combo1.SetSelStart(1);
    form.Combo1.SetSelLength(1);
    host.SetClipboard("XYZ");
    form.log.clear();
    form.Combo1.UserKey(c.keyCode, c.shift);
    EXPECT_EQ(form.Combo1.Text(), c.text);
    EXPECT_EQ(host.Clipboard(), c.clipboard);
    EXPECT_EQ(form.log, c.log);
  }
  // A list takes no typed text: its window's paste is what Ctrl+V means there.
  form.Combo2.SetListIndex(0);
  form.log.clear();
  form.Combo2.UserKey('V', kCtrl);
  EXPECT_EQ(form.Combo2.Text(), "一类工程");
  EXPECT_EQ(form.log, Lines{"粘贴"});
}

// Enter stays the window's in a box of several lines too (the calculator's expression box takes
// it as 确定); a pasted text keeps its lines there and only there.
TEST_F(EditFieldKeys, ABoxOfSeveralLinesKeepsThePastedLinesAndLeavesEnterToTheWindow) {
  host.SetClipboard("一\r\n二\n三");
  form.Text2.UserKey('V', kCtrl);
  EXPECT_EQ(form.Text2.Text(), "一\r\n二\r\n三");
  form.Text1.UserKey('V', kCtrl);
  EXPECT_EQ(form.Text1.Text(), "一");  // a one-line box takes the first line
  form.Text2.UserKey(ui::kKeyReturn);
  EXPECT_EQ(form.log, Lines{"确定"});
}

TEST_F(EditFieldKeys, UndoTakesBackThePersonsLastEditAndRedoesIt) {
  ui::TextBox& box = form.Text1;
  box.UserType("12");  // one run of typing is one edit
  box.UserKey('Z', kCtrl);
  EXPECT_EQ(box.Text(), "");
  box.UserKey('Z', kCtrl);
  EXPECT_EQ(box.Text(), "12");

  box.UserKey('V', kCtrl);
  EXPECT_EQ(box.Text(), "12XYZ");
  box.UserKey('Z', kCtrl);
  EXPECT_EQ(box.Text(), "12");

  box.SetText("由程序写入");  // text set by code cannot be undone
  box.UserKey('Z', kCtrl);
  EXPECT_EQ(box.Text(), "由程序写入");
  EXPECT_TRUE(form.log.empty());
}

TEST_F(EditFieldKeys, TheBoxsHandlersMayRefuseAnEditKeyAndChangeFollowsAnEdit) {
  Lines seen;
  form.Text1.Change.Connect([&] { seen.push_back("Change " + form.Text1.Text()); });
  form.Text1.KeyPress.Connect([&](int& keyAscii) {
    if (keyAscii == 22) keyAscii = 0;  // a box that takes no pasted text
  });
  form.Text1.UserKey('V', kCtrl);
  EXPECT_EQ(form.Text1.Text(), "");
  form.Text1.UserKey(ui::kKeyInsert, kShift);  // the key without a character is not refused
  EXPECT_EQ(seen, Lines{"Change XYZ"});
  EXPECT_TRUE(form.log.empty());
}

TEST_F(EditFieldKeys, APasswordBoxLetsNothingOutAndALengthLimitCutsThePaste) {
  form.Text1.SetPasswordChar("*");
  form.Text1.SetText("秘密");
  form.Text1.UserKey('A', kCtrl);
  form.Text1.UserKey('C', kCtrl);
  form.Text1.UserKey('X', kCtrl);
  EXPECT_EQ(host.Clipboard(), "XYZ");
  EXPECT_EQ(form.Text1.Text(), "秘密");

  form.Text1.SetPasswordChar("");
  form.Text1.SetMaxLength(4);
  form.Text1.SetText("12");
  form.Text1.SetSelStart(2);
  form.Text1.UserKey('V', kCtrl);
  EXPECT_EQ(form.Text1.Text(), "12XY");  // room for two of the three characters
}

// A box that keeps the Enter ending a person's typing (the report window's boxes): that Enter is
// the box's alone and the next is the window's; text set by code, a caret moved, a box left and
// come back to, a box of several lines and a plain box leave Enter to the window at once.
TEST(TypingBoxKeys, TheEnterThatEndsTypingStaysInTheBoxAndTheNextIsTheWindows) {
  struct Case {
    const char* name;
    std::function<void(ui::TypingBox&, ui::Control& other)> before;  // the box focused, "原文"
    Lines firstEnter;                                                // the window's on the first Enter
  };
  const Case cases[] = {
      {"typed text", [](ui::TypingBox& b, ui::Control&) { b.UserType("页边距"); }, {}},
      {"Backspace",
       [](ui::TypingBox& b, ui::Control&) {
         b.SetSelStart(2);
         b.UserKey(ui::kKeyBack);
       },
       {}},
      {"Backspace at the start, which deletes nothing", [](ui::TypingBox& b, ui::Control&) { b.UserKey(ui::kKeyBack); },
       {"确定"}},
      {"Delete",
       [](ui::TypingBox& b, ui::Control&) {
         b.SetSelStart(0);
         b.UserKey(ui::kKeyDelete);
       },
       {}},
      {"pasted text", [](ui::TypingBox& b, ui::Control&) { b.UserKey('V', kCtrl); }, {}},
      {"only moved the caret", [](ui::TypingBox& b, ui::Control&) { b.UserKey(ui::kKeyLeft); }, {"确定"}},
      {"a copy, which changes nothing",
       [](ui::TypingBox& b, ui::Control&) {
         b.SetSelStart(2);
         b.UserKey('C', kCtrl);
       },
       {"确定"}},
      {"text set by code", [](ui::TypingBox& b, ui::Control&) { b.SetText("由程序写入"); }, {"确定"}},
      {"typed, left and come back to",
       [](ui::TypingBox& b, ui::Control& other) {
         b.UserType("1");
         other.SetFocus();
         b.SetFocus();
       },
       {"确定"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::ScriptedHost host;
    host.SetClipboard("XYZ");
    ui::Application app(host, "/opt/hyd");
    frmedit f(app);
    ui::TypingBox box{"Text3"};
    f.Add(box);
    f.Show();
    box.SetText("原文");
    box.SetFocus();
    c.before(box, f.Text1);
    f.log.clear();
    const std::string text = box.Text();
    box.UserKey(ui::kKeyReturn);
    EXPECT_EQ(f.log, c.firstEnter);
    EXPECT_EQ(box.Text(), text);  // a one-line box types no line break
    EXPECT_FALSE(box.BeingEdited());
    f.log.clear();
    box.UserKey(ui::kKeyReturn);
    EXPECT_EQ(f.log, Lines{"确定"});
  }
}

TEST_F(EditFieldKeys, APlainBoxAndABoxOfSeveralLinesLeaveEnterAfterTypingToTheWindow) {
  ui::TypingBox lines{"Text4"};
  form.Add(lines);
  lines.SetMultiLine(true);
  form.Text1.UserType("1");
  form.Text1.UserKey(ui::kKeyReturn);
  lines.UserType("2");
  lines.UserKey(ui::kKeyReturn);
  EXPECT_EQ(form.log, (Lines{"确定", "确定"}));
  form.Remove(lines);
}

}  // namespace
