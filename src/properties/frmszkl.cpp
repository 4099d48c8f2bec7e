/*
 * Holds two small windows around the project password. The first sets, changes or removes it: it
 * checks the old password, compares the two new entries and stores the result in
 * ProjectProperties. The second asks for a line of input and leaves it in InputBoxText for its
 * caller, judging nothing itself. InputBoxMode decides whether that line is a password or a number
 * of rows.
 */
#include "properties/frmszkl.h"

#include <exception>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "properties/DialogFrame.h"

namespace hyd {

namespace {

// Overwrites a typed secret before its text goes, so no copy of it stays in the box's memory.
void Forget(ui::TextBox& box) {
  box.SetText(std::string(box.Text().size(), ' '));
  box.SetText("");
}

}  // namespace

frmszkl::frmszkl(HydBudget& program) : Form(program.App, "frmszkl"), pub_(program.ModPubVar) {
  properties::SetFixedDialogFrame(*this, "设置密码", 4200, 2500);
  const std::pair<ui::Label*, ui::TextBox*> rows[] = {{&Label1, &Text1}, {&Label2, &Text2}, {&Label3, &Text3}};
  const char* captions[] = {"旧密码", "新密码", "请再输一次"};
  for (int i = 0; i < 3; ++i) {
    Add(*rows[i].first);
    rows[i].first->SetCaption(captions[i]);
    rows[i].first->Move(240, 300 + i * 450, 1100, 255);
    Add(*rows[i].second);
    rows[i].second->Move(1400, 250 + i * 450, 2400, 300);
    rows[i].second->SetPasswordChar("*");
  }
  Add(Command1);
  Command1.SetCaption("确定");
  Command1.Move(1400, 1620, 1100, 380);
  Add(Command2);
  Command2.SetCaption("取消");
  Command2.Move(2700, 1620, 1100, 380);
  Load.Connect([this] { Form_Load(); });
  KeyPress.Connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
  Text2.Change.Connect([this] { Text2_Change(); });
  Command1.Click.Connect([this] { Command1_Click(); });
  Command2.Click.Connect([this] { Unload(); });
  // Tied to unloading, so the boxes are wiped whether the user confirms or cancels.
  UnloadEvent.Connect([this](int&) {
    for (ui::TextBox* box : {&Text1, &Text2, &Text3}) Forget(*box);
  });
}

void frmszkl::Form_Load() {
  try {
    for (ui::TextBox* box : {&Text1, &Text2, &Text3}) box->SetText("");
    // An empty stored password means none is set, so there is no old one to ask for.
    // Command1_Click skips its check on the same condition.
    if (pub_.ProjectRecords.ProjectProperties.ProjectPassword.empty()) {
      Label1.SetVisible(false);
      Text1.SetVisible(false);
    }
    Text3.SetEnabled(false);
  } catch (const std::exception&) {
    GetHost().MsgBox("在启动设置密码窗体时出错，请再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

void frmszkl::Form_KeyPress(int& keyAscii) { properties::ConfirmOrClose(*this, keyAscii, nullptr); }

// The repeat box opens only once the new password has something besides spaces.
void frmszkl::Text2_Change() { Text3.SetEnabled(!text::Trim(Text2.Text()).empty()); }

void frmszkl::Command1_Click() {
  try {
    std::string& password = pub_.ProjectRecords.ProjectProperties.ProjectPassword;
    // The stored password was trimmed when saved, so the entry is trimmed before comparing and
    // outer spaces do not matter.
    if (!password.empty() && text::Trim(Text1.Text()) != password) {
      GetHost().MsgBox("旧密码不正确，请重新输入。", ui::kOkOnly, ui::kInformation, "问题提示");
      return;
    }
    if (text::Trim(Text3.Text()) != text::Trim(Text2.Text())) {
      GetHost().MsgBox("两次输入的密码不一样，请重新输入密码。", ui::kOkOnly, ui::kInformation, "问题提示");
      return;
    }
    // Two blank entries compare equal and store an empty text, which removes the password.
    password = text::Trim(Text2.Text());
    pub_.ProjectState.ProjectModified = 1;
    // Unloading wipes the boxes, so it has to follow the reading of Text2.
    Unload();
  } catch (const std::exception&) {
    GetHost().MsgBox("在保存设置的密码时出错，请再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

frmsrkl::frmsrkl(HydBudget& program) : Form(program.App, "frmsrkl"), pub_(program.ModPubVar) {
  properties::SetFixedDialogFrame(*this, "输入密码", 4200, 1700);
  Add(Label1);
  Label1.SetCaption("本项目设置了密码，请输入密码：");
  Label1.Move(240, 200, 3700, 255);
  Add(Text1);
  Text1.Move(240, 560, 2500, 300);
  Add(Command1);
  Command1.SetCaption("确定");
  Command1.Move(2880, 520, 1000, 380);
  Load.Connect([this] { Form_Load(); });
  KeyPress.Connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
  Command1.Click.Connect([this] { Command1_Click(); });
  UnloadEvent.Connect([this](int&) { Forget(Text1); });
}

void frmsrkl::Form_Load() {
  try {
    ProjectProperties& p = pub_.ProjectRecords.ProjectProperties;
    Text1.SetText("");
    // Cleared on opening, so that closing without 确定 leaves the caller an empty text and not an
    // earlier answer.
    p.InputBoxText.clear();
    // Modes 2 and 4 ask for a row count in plain sight. In the other modes the window asks for a
    // password, and mode 1 alone masks it.
    if (p.InputBoxMode == 2 || p.InputBoxMode == 4) {
      SetCaption("输入行数");
      Label1.SetCaption("请输入多行的行数：");
      Text1.SetPasswordChar("");
    } else {
      SetCaption("输入密码");
      Label1.SetCaption("本项目设置了密码，请输入密码：");
      Text1.SetPasswordChar(p.InputBoxMode == 1 ? "*" : "");
    }
  } catch (const std::exception&) {
  }
}

void frmsrkl::Form_KeyPress(int& keyAscii) {
  properties::ConfirmOrClose(*this, keyAscii, [this] { Command1_Click(); });
}

void frmsrkl::Command1_Click() {
  try {
    // Must come before Unload, whose handler blanks Text1.
    pub_.ProjectRecords.ProjectProperties.InputBoxText = text::Trim(Text1.Text());
    Unload();
  } catch (const std::exception&) {
  }
}

}  // namespace hyd
