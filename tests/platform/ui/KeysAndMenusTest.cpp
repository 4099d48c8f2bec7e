// Keys reach the form before its controls when it previews them; menu shortcuts come first of
// all; a pop-up menu's chosen item runs before PopupMenu returns.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/CommandButton.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/TextBox.h"
#include "support/ScriptedHost.h"

namespace {

// A dialog with the program's key convention: Enter runs 确定, Esc closes.
class frmkeys : public ui::Form {
 public:
  explicit frmkeys(ui::Application& app) : Form(app, "frmkeys") {
    SetKeyPreview(true);
    Add(Text1);
    Add(Command1);
    AddMenu(mnuProject);
    mnuProject.Add(mnuCalc);
    mnuProject.Add(mnuSep);
    mnuProject.Add(mnuDelete);
    AddMenu(zjcd);
    zjcd.SetVisible(false);  // pop-up only
    Add(fl, &zjcd);
    for (int i = 0; i <= 3; ++i) {
      zjcd.Add(fl.Load(i));
      fl(i).SetCaption("类 " + std::to_string(i));
    }

    KeyPress.Connect([this](int& keyAscii) {
      log.push_back("Form.KeyPress(" + std::to_string(keyAscii) + ")");
      if (keyAscii == ui::kKeyReturn) {
        keyAscii = 0;
        Command1.Click();  // the handler calls 确定's Click itself
      } else if (keyAscii == ui::kKeyEscape) {
        keyAscii = 0;
        Unload();
      } else if (keyAscii >= 'a' && keyAscii <= 'z') {
        keyAscii = keyAscii - 'a' + 'A';  // a changed code reaches the control
      }
    });
    KeyDown.Connect([this](int& keyCode, int) { log.push_back("Form.KeyDown(" + std::to_string(keyCode) + ")"); });
    Text1.KeyDown.Connect([this](int& keyCode, int) { log.push_back("Text1.KeyDown(" + std::to_string(keyCode) + ")"); });
    Text1.KeyPress.Connect([this](int& keyAscii) { log.push_back("Text1.KeyPress(" + std::to_string(keyAscii) + ")"); });
    Command1.Click.Connect([this] { log.push_back("Command1.Click"); });
    mnuCalc.Click.Connect([this] { log.push_back("mnuCalc.Click"); });
    mnuDelete.Click.Connect([this] { log.push_back("mnuDelete.Click"); });
    fl.Connect(&ui::MenuItem::Click, [this](int index) { log.push_back("fl.Click(" + std::to_string(index) + ")"); });
  }

  ui::TextBox Text1{"Text1"};
  ui::CommandButton Command1{"Command1"};
  ui::MenuItem mnuProject{"mnuProject", "工程"};
  ui::MenuItem mnuCalc{"mnuCalc", "工程计算", {ui::kKeyF5, 0}};
  ui::MenuItem mnuSep{"mnuSep", "-"};
  ui::MenuItem mnuDelete{"mnuDelete", "删除", {ui::kKeyDelete, ui::kShiftMask}};
  ui::MenuItem zjcd{"zjcd", "左键菜单"};
  ui::ControlArray<ui::MenuItem> fl{"fl"};
  std::vector<std::string> log;
};

class KeysAndMenus : public ::testing::Test {
 protected:
  void SetUp() override {
    form.Show();
    form.Text1.SetFocus();
  }
  test::ScriptedHost host;
  ui::Application app{host, "/opt/hyd"};
  frmkeys form{app};
};

TEST_F(KeysAndMenus, EnterIsTakenByTheFormBeforeTheControl) {
  form.Text1.UserKey(ui::kKeyReturn);
  EXPECT_EQ(form.log, (std::vector<std::string>{"Form.KeyDown(13)", "Text1.KeyDown(13)", "Form.KeyPress(13)",
                                                "Command1.Click"}));
  EXPECT_EQ(form.Text1.Text(), "");
}

TEST_F(KeysAndMenus, EscClosesTheFormAndNothingFollows) {
  form.Text1.UserKey(ui::kKeyEscape);
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_EQ(form.log.back(), "Form.KeyPress(27)");
  form.Text1.UserType("x");  // an unloaded form takes no more keys
  EXPECT_EQ(form.log.back(), "Form.KeyPress(27)");
}

TEST_F(KeysAndMenus, TypedCharactersPassThroughThePreview) {
  form.Text1.UserType("ab工");
  EXPECT_EQ(form.Text1.Text(), "AB工");
  EXPECT_EQ(form.log, (std::vector<std::string>{"Form.KeyPress(97)", "Text1.KeyPress(65)", "Form.KeyPress(98)",
                                                "Text1.KeyPress(66)", "Form.KeyPress(24037)", "Text1.KeyPress(24037)"}));
}

TEST_F(KeysAndMenus, WithoutPreviewTheFormSeesNothing) {
  form.SetKeyPreview(false);
  form.Text1.UserKey(ui::kKeyReturn);
  EXPECT_EQ(form.log, (std::vector<std::string>{"Text1.KeyDown(13)", "Text1.KeyPress(13)"}));
}

// The character goes where the key went down; the release comes up where the focus is by then.
TEST_F(KeysAndMenus, AKeyComesUpWhereAHandlerMovedTheFocus) {
  form.SetKeyPreview(false);
  ui::TextBox Text2{"Text2"};
  form.Add(Text2);
  form.Text1.KeyDown.Connect([&](int& keyCode, int) {
    form.log.push_back("Text1.KeyDown(" + std::to_string(keyCode) + ")");
    Text2.SetFocus();
  });
  form.Text1.KeyUp.Connect([this](int& keyCode, int) { form.log.push_back("Text1.KeyUp(" + std::to_string(keyCode) + ")"); });
  Text2.KeyPress.Connect([this](int& keyAscii) { form.log.push_back("Text2.KeyPress(" + std::to_string(keyAscii) + ")"); });
  Text2.KeyUp.Connect([this](int& keyCode, int) { form.log.push_back("Text2.KeyUp(" + std::to_string(keyCode) + ")"); });
  form.Text1.UserKey('A');
  EXPECT_EQ(form.log, (std::vector<std::string>{"Text1.KeyDown(65)", "Text1.KeyPress(97)", "Text2.KeyUp(65)"}));
  EXPECT_EQ(form.Text1.Text(), "a");
  form.Remove(Text2);
}

// A shortcut on a key the focused box uses itself (Shift+Del cuts there) is not the menu's.
TEST_F(KeysAndMenus, ShortcutsComeBeforeTheFocusedControlButForItsOwnKeys) {
  form.Text1.UserKey(ui::kKeyF5);
  form.Text1.UserKey(ui::kKeyDelete, ui::kShiftMask);
  EXPECT_EQ(form.log, (std::vector<std::string>{"mnuCalc.Click", "Text1.KeyDown(46)"}));
  form.Command1.SetFocus();  // a button uses no such key: the menu has it
  form.Command1.UserKey(ui::kKeyDelete, ui::kShiftMask);
  EXPECT_EQ(form.log.back(), "mnuDelete.Click");
}

TEST_F(KeysAndMenus, DisabledShortcutGoesToTheControl) {
  form.mnuProject.SetEnabled(false);
  form.Text1.UserKey(ui::kKeyF5);
  EXPECT_EQ(form.log, (std::vector<std::string>{"Form.KeyDown(116)", "Text1.KeyDown(116)"}));
}

TEST_F(KeysAndMenus, PopupItemRunsBeforePopupMenuReturns) {
  host.ChoosePopupItem("fl(2)");
  form.Text1.MouseUp.Connect([this](int button, int, float, float) {
    form.PopupMenu(form.zjcd);
    form.log.push_back("PopupMenu returned");
  });
  form.Text1.UserMouseUp(2, 0, 10, 10);
  EXPECT_EQ(form.log, (std::vector<std::string>{"fl.Click(2)", "PopupMenu returned"}));
  EXPECT_EQ(host.PopupMenus(), std::vector<std::string>{"zjcd"});
}

TEST_F(KeysAndMenus, DismissedPopupRunsNothing) {
  host.ChoosePopupItem("");
  form.PopupMenu(form.zjcd, 100, 200);
  EXPECT_TRUE(form.log.empty());
}

TEST_F(KeysAndMenus, PopupChoiceMayAdvanceTheClock) {
  host.ChoosePopupItem([this](ui::MenuItem& menu) -> ui::MenuItem* {
    host.AdvanceTime(1000);
    return menu.Items()[3];
  });
  form.PopupMenu(form.zjcd);
  EXPECT_EQ(form.log, std::vector<std::string>{"fl.Click(3)"});
  EXPECT_EQ(host.ElapsedMs(), 1000);
}

TEST_F(KeysAndMenus, PostedKeyArrivesAfterTheCurrentEvent) {
  form.SetKeyPreview(false);
  form.Command1.Click.Connect([this] {
    form.Text1.SetFocus();
    app.PostKey(ui::kKeySpace);
    form.log.push_back("Click done");
  });
  form.Command1.UserClick();
  EXPECT_EQ(form.log, (std::vector<std::string>{"Click done", "Text1.KeyDown(32)", "Text1.KeyPress(32)"}));
  EXPECT_EQ(form.Text1.Text(), " ");
}

}  // namespace
