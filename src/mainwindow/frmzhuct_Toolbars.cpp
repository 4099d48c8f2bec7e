// The clicks of the two tool bars and their drop-down items: each is dispatched on the key alone,
// most to a command of the program's command table; a key that names nothing does nothing.
#include <algorithm>
#include <exception>

#include "mainwindow/CommandCatalogue.h"
#include "mainwindow/HydBudget.h"
#include "mainwindow/frmzhuct.h"
#include "worksheet/WorksheetWindowState.h"

namespace hyd {

namespace {

// The project kind a new-project command creates, by the key of a 新建 drop-down item.
int16_t NewProjectTypeOfKey(const std::string& key) {
  if (key == "gjlxjys") return 1;
  if (key == "gjlxjgcl") return 3;
  if (key == "zybxjgc") return 88;
  return 0;
}

}  // namespace

void frmzhuct::Toolbar1_ButtonClick(ui::ToolbarButton& button) {
  // A failing step is skipped; the click ends normally.
  try {
    const std::string& key = button.Key();
    if (key == "新建") {
      NewProjectOfCurrentKind();
    } else if (key == "打开") {
      Subdkwj();
    } else if (key == "保存") {
      Bcdhk();
    } else if (key == "删除行") {
      DeleteSelectedRows();
    } else if (key == "输入法") {
      InputMethodButtonClick(button);
    } else if (key == "扩展") {
      czxdao_Click();
      button.SetValue(czxdao.Checked() ? ui::kTbrUnpressed : ui::kTbrPressed);
    } else if (const CommandEntry* entry = FindCommandEntry(Toolbar1CommandEntries(), key)) {
      RunCommandEntry(*entry);
    }
  } catch (const std::exception&) {
  }
}

void frmzhuct::Toolbar1_ButtonMenuClick(ui::ButtonMenu& menu) {
  try {
    if (const int16_t type = NewProjectTypeOfKey(menu.Key()); type != 0) {
      Pub().ProjectState.NewProjectType = type;
      Xjzjxm();
    } else if (const CommandEntry* entry = FindCommandEntry(Toolbar1CommandEntries(), menu.Key())) {
      RunCommandEntry(*entry);
    }
  } catch (const std::exception&) {
  }
}

void frmzhuct::Toolbar2_ButtonClick(ui::ToolbarButton& button) {
  try {
    if (const CommandEntry* entry = FindCommandEntry(Toolbar2CommandEntries(), button.Key())) RunCommandEntry(*entry);
  } catch (const std::exception&) {
  }
}

void frmzhuct::Toolbar2_ButtonMenuClick(ui::ButtonMenu& menu) {
  try {
    if (const CommandEntry* entry = FindCommandEntry(Toolbar2CommandEntries(), menu.Key())) RunCommandEntry(*entry);
  } catch (const std::exception&) {
  }
}

void frmzhuct::DeleteSelectedRows() {
  // The block is read at the click, so that a stale or missing selection cannot send the
  // deletions below it; each deletion at the block's top row brings the next one up.
  int top = 0, left = 0, bottom = 0, right = 0;
  GetSelection1(top, left, bottom, right);
  if (bottom < top || top < 1) return;
  // The block is asked about once, as a whole: its own item rows take their rows along.
  if (!ConfirmStrandingDeletion(top, std::min(bottom, VSFlexGrid1.Rows() - 1))) return;
  bool& confirmed = Worksheet().DeletionConfirmed;
  confirmed = true;
  VSFlexGrid1.SetRow(top);
  for (int i = top; i <= bottom; ++i) {
    if (!program_.Commands.Run("shchh")) break;
  }
  confirmed = false;
}

void frmzhuct::InputMethodButtonClick(ui::ToolbarButton& button) {
  // The flag alternates the state, whatever the click left: the window's load clears it.
  if (InputMethodFlag != 0) {
    button.SetValue(ui::kTbrPressed);
    InputMethodFlag = 0;
  } else {
    button.SetValue(ui::kTbrUnpressed);
    InputMethodFlag = 1;
  }
}

}  // namespace hyd
