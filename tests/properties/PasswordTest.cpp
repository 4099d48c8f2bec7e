// 设置密码 and the input box: a password set through the window is asked for when the project is
// opened again, and a wrong one refuses the file.
#include <gtest/gtest.h>

#include "PropertiesFixture.h"
#include "platform/text/TextFile.h"
#include "properties/frmszkl.h"
#include "support/InputBoxAnswers.h"

namespace test {
namespace {

class Password : public PropertiesFixture {
 protected:
  void SetUp() override { StartNew(1); }
  void SetPassword(std::function<void(hyd::frmszkl&)> script) {
    host.OnModal<hyd::frmszkl>("frmszkl", std::move(script));
    Main().szmma.Click();
  }
  std::string& Current() { return Record().ProjectPassword; }
};

TEST_F(Password, AProjectWithoutOneAsksOnlyForTheNewPasswordTwice) {
  SetPassword([this](hyd::frmszkl& w) {
    EXPECT_FALSE(w.Text1.Visible());
    for (ui::TextBox* box : {&w.Text1, &w.Text2, &w.Text3}) EXPECT_EQ(box->PasswordChar(), "*");
    EXPECT_FALSE(w.Text3.Enabled());
    w.Text2.SetText("abc");
    EXPECT_TRUE(w.Text3.Enabled());
    w.Text3.SetText("abC");
    host.AnswerMsgBox("两次输入的密码不一样，请重新输入密码。", ui::kAnswerOk);
    w.Command1.UserClick();
    EXPECT_TRUE(w.IsLoaded());
    // Emptying the first box disables the second, which keeps its text: still different.
    w.Text2.SetText("");
    EXPECT_FALSE(w.Text3.Enabled());
    host.AnswerMsgBox("两次输入的密码不一样，请重新输入密码。", ui::kAnswerOk);
    w.Command1.UserClick();
    w.Text2.SetText(" abc ");
    w.Text3.SetText("abc");
    w.Command1.UserClick();
  });
  EXPECT_EQ(Current(), "abc");
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);
}

TEST_F(Password, TheOldPasswordMustBeGivenToChangeOrClearIt) {
  Current() = "abc";
  SetPassword([this](hyd::frmszkl& w) {
    EXPECT_TRUE(w.Text1.Visible());
    EXPECT_EQ(w.Text1.Text(), "");
    w.Text1.SetText("ABC");
    host.AnswerMsgBox("旧密码不正确，请重新输入。", ui::kAnswerOk);
    w.Command1.UserClick();
    EXPECT_TRUE(w.IsLoaded());
    w.Text1.SetText("abc");
    w.Text2.SetText("   ");  // blanks only: no password
    w.Command1.UserClick();
  });
  EXPECT_EQ(Current(), "");
}

// Saved, the project's file holds the password's code, never the password; reopened, the input
// box asks (masked): a wrong answer starts a new project with the file's name dropped, Esc does so
// silently, the right one opens it.
TEST_F(Password, ItIsAskedWhenTheProjectIsOpenedAndAWrongOneIsRefused) {
  SetPassword([](hyd::frmszkl& w) {
    w.Text2.SetText("水库2026");
    w.Text3.SetText("水库2026");
    w.Command1.UserClick();
  });
  Record().ProjectName = "有密码的工程";
  const std::string path = InFolder("项目文件夹/有密码.qpj");
  host.AnswerSaveFile(path);
  ASSERT_EQ(Main().Bcdhk(), hyd::SaveOutcome::kSaved);
  EXPECT_EQ(text::ReadTextFile(path).find("水库2026"), std::string::npos);

  AnswerPasswordBox(host, "水库2025");
  host.AnswerMsgBox("密码不正确，无法打开本项目；现新建一项目。", ui::kAnswerOk);
  host.AnswerOpenFile(path);
  hyd::Subdkwj(Main());
  EXPECT_EQ(Pub().ProjectState.ProjectPath, "");
  EXPECT_EQ(Record().ProjectName, "");
  EXPECT_EQ(Current(), "");
  EXPECT_EQ(Record().InputBoxText, "");

  AnswerPasswordBox(host, "");
  host.AnswerOpenFile(path);
  hyd::Subdkwj(Main());
  EXPECT_EQ(Pub().ProjectState.ProjectPath, "");

  AnswerPasswordBox(host, "水库2026");
  host.AnswerOpenFile(path);
  hyd::Subdkwj(Main());
  EXPECT_EQ(Pub().ProjectState.ProjectPath, path);
  EXPECT_EQ(Record().ProjectName, "有密码的工程");
  EXPECT_EQ(Current(), "水库2026");
  EXPECT_EQ(Record().InputBoxText, "");  // kept nowhere but as the project's password
}

// The input box's other modes ask for a number of rows, in clear.
TEST_F(Password, TheInputBoxAsksForRowsInClear) {
  for (int16_t mode : {2, 4}) {
    Record().InputBoxMode = mode;
    host.OnModal<hyd::frmsrkl>("frmsrkl", [](hyd::frmsrkl& box) {
      EXPECT_EQ(box.Caption(), "输入行数");
      EXPECT_EQ(box.Label1.Caption(), "请输入多行的行数：");
      EXPECT_EQ(box.Text1.PasswordChar(), "");
      box.Text1.SetText(" 3 ");
      box.UserKey(ui::kKeyReturn);
    });
    Program().Services.frmsrkl(Main());
    EXPECT_EQ(Record().InputBoxText, "3");
  }
}

}  // namespace
}  // namespace test
