#pragma once
// 设置密码: sets, changes or clears the open project's password. Every box shows "*" for what is
// typed; the password lives only in ProjectPassword (the project file keeps its code).
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"

namespace hyd {

class HydBudget;
struct ModPubVar;

class frmszkl : public ui::Form {
 public:
  explicit frmszkl(HydBudget& program);

  ui::Label Label1{"Label1"}, Label2{"Label2"}, Label3{"Label3"};
  ui::TextBox Text1{"Text1"}, Text2{"Text2"}, Text3{"Text3"};
  ui::CommandButton Command1{"Command1"}, Command2{"Command2"};

  void Form_Load();
  void Form_KeyPress(int& keyAscii);
  void Text2_Change();
  void Command1_Click();

 private:
  ModPubVar& pub_;
};

// 输入密码 / 输入行数: the one-line input box of the commands that ask for a password or a number
// of rows. The caller sets InputBoxMode, shows it modal and reads InputBoxText afterwards.
class frmsrkl : public ui::Form {
 public:
  explicit frmsrkl(HydBudget& program);

  ui::Label Label1{"Label1"};
  ui::TextBox Text1{"Text1"};
  ui::CommandButton Command1{"Command1"};

  void Form_Load();
  void Form_KeyPress(int& keyAscii);
  void Command1_Click();

 private:
  ModPubVar& pub_;
};

}  // namespace hyd
