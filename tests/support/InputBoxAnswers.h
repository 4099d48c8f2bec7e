#pragma once
// Answers the next input box (frmsrkl) as a person types into it: the box must ask what the
// helper says (a password, masked; a number of rows, in clear), gets `typed` and 确定; "" closes
// it with Esc.
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/Keys.h"
#include "properties/frmszkl.h"
#include "support/ScriptedHost.h"

namespace test {

inline void AnswerInputBox(ScriptedHost& host, std::string caption, std::string mask, std::string typed) {
  host.OnModal<hyd::frmsrkl>("frmsrkl", [caption, mask, typed](hyd::frmsrkl& box) {
    EXPECT_EQ(box.Caption(), caption);
    EXPECT_EQ(box.Text1.PasswordChar(), mask);
    if (typed.empty()) {
      box.UserKey(ui::kKeyEscape);
      return;
    }
    box.Text1.SetText(typed);
    box.Command1.UserClick();
  });
}

inline void AnswerPasswordBox(ScriptedHost& host, std::string typed) {
  AnswerInputBox(host, "输入密码", "*", std::move(typed));
}

inline void AnswerRowCountBox(ScriptedHost& host, std::string typed) {
  AnswerInputBox(host, "输入行数", "", std::move(typed));
}

}  // namespace test
