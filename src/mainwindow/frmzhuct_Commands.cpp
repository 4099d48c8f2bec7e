// The menu commands of the main window: dispatch through the program's command table, the
// enabled states that follow it, and the commands whose steps are the window's own.
#include <algorithm>
#include <exception>
#include <string>

#include "mainwindow/CommandCatalogue.h"
#include "mainwindow/HydBudget.h"
#include "mainwindow/frmzhuct.h"
#include "platform/vb/Numbers.h"
#include "worksheet/WorksheetCells.h"
#include "worksheet/WorksheetWindowState.h"

namespace hyd {

using worksheet::CellNumber;
using worksheet::CellTrimmed;

namespace {

constexpr std::string_view kInfoTitle = "信息提示";
constexpr std::string_view kProblemTitle = "问题提示";

// Items and buttons whose enabled state other procedures keep (undo and redo, the row refresh,
// copy and cut, the design's switched-off buttons, the items the column set-up switches by the
// project's kind): an unregistered command disables them, a registered one leaves their state to
// those procedures.
bool StateKeptElsewhere(std::string_view name) {
  for (std::string_view kept : {"cdchex", "cdhuif", "crx", "scx", "chrdh", "fzhih", "cdtjx", "cdtjxm", "cdycbfe", "cdxjqjjh",
                                "cdtjzxzdj"})
    if (name == kept) return true;
  return false;
}
bool Toolbar1StateKeptElsewhere(int position) {
  for (int kept : {10, 12, 13, 16, 19, 24, 32, 33})
    if (position == kept) return true;
  return false;
}

template <class Button>
void ApplyAvailability(Button& button, bool available, bool keptElsewhere) {
  if (!available) button.SetEnabled(false);
  else if (!keptElsewhere) button.SetEnabled(true);
}

ui::MenuItem* FindIn(ui::MenuItem& menu, std::string_view name, int index) {
  for (ui::MenuItem* item : menu.Items()) {
    if (item->Name() == name && item->Index() == index) return item;
    if (ui::MenuItem* found = FindIn(*item, name, index)) return found;
  }
  return nullptr;
}

// The number text of the 添加定额 caption: column 2, else 1, else 0.
std::string RowNumberText(const grid::Grid& sheet, int row) {
  for (int col : {2, 1, 0})
    if (!sheet.TextMatrix(row, col).empty()) return sheet.TextMatrix(row, col);
  return {};
}

}  // namespace

ui::MenuItem* frmzhuct::FindMenuItem(std::string_view name) {
  auto find = [this](std::string_view base, int index) -> ui::MenuItem* {
    for (ui::MenuItem* top : Menus()) {
      if (top->Name() == base && top->Index() == index) return top;
      if (ui::MenuItem* found = FindIn(*top, base, index)) return found;
    }
    return nullptr;
  };
  if (ui::MenuItem* item = find(name, -1)) return item;
  // A member of a menu array is named with its index after the array's name.
  const std::size_t digits = name.find_last_not_of("0123456789");
  if (digits == std::string_view::npos || digits + 1 >= name.size()) return nullptr;
  return find(name.substr(0, digits + 1), std::stoi(std::string(name.substr(digits + 1))));
}

bool frmzhuct::MenuCommandAvailable(std::string_view itemName) const {
  const CommandEntry* entry = FindCommandEntry(MenuCommandEntries(), itemName);
  return entry && CommandsAvailable(program_.Commands, entry->needs);
}

void frmzhuct::RefreshCommandStates() {
  try {
    const CommandTable& commands = program_.Commands;
    for (const CommandEntry& entry : MenuCommandEntries()) {
      if (ui::MenuItem* item = FindMenuItem(entry.name))
        ApplyAvailability(*item, CommandsAvailable(commands, entry.needs), StateKeptElsewhere(entry.name));
    }
    ui::KeyedCollection<ui::ToolbarButton>& buttons1 = Toolbar1.Buttons();
    for (int i = 1; i <= buttons1.Count(); ++i) {
      ui::ToolbarButton& button = buttons1(i);
      if (button.Style() == ui::kTbrSeparator) continue;
      const CommandEntry* entry = FindCommandEntry(Toolbar1CommandEntries(), button.Key());
      const bool available = entry && CommandsAvailable(commands, entry->needs);
      ApplyAvailability(button, available, Toolbar1StateKeptElsewhere(i));
      for (int m = 1; m <= button.ButtonMenus().Count(); ++m) {
        ui::ButtonMenu& item = button.ButtonMenus()(m);
        if (item.Text() == "-") continue;
        const CommandEntry* menuEntry = FindCommandEntry(Toolbar1CommandEntries(), item.Key());
        item.SetEnabled(menuEntry && CommandsAvailable(commands, menuEntry->needs));
      }
    }
    ui::KeyedCollection<ui::ToolbarButton>& buttons2 = Toolbar2.Buttons();
    for (int i = 1; i <= buttons2.Count(); ++i) {
      ui::ToolbarButton& button = buttons2(i);
      if (button.Style() == ui::kTbrSeparator) continue;
      const CommandEntry* entry = FindCommandEntry(Toolbar2CommandEntries(), button.Key());
      // 项目 and 定额 also follow the current row (the row refresh).
      ApplyAvailability(button, entry && CommandsAvailable(commands, entry->needs), i == 3 || i == 4);
      for (int m = 1; m <= button.ButtonMenus().Count(); ++m) {
        ui::ButtonMenu& item = button.ButtonMenus()(m);
        if (item.Text() == "-") continue;
        const CommandEntry* menuEntry = FindCommandEntry(Toolbar2CommandEntries(), item.Key());
        item.SetEnabled(menuEntry && CommandsAvailable(commands, menuEntry->needs));
      }
    }
  } catch (const std::exception&) {
  }
}

void frmzhuct::DisableButtonsWithoutCommands() {
  const CommandTable& commands = program_.Commands;
  const std::pair<ui::Toolbar*, std::span<const CommandEntry>> bars[] = {
      {&Toolbar1, Toolbar1CommandEntries()}, {&Toolbar2, Toolbar2CommandEntries()}};
  for (const auto& [bar, entries] : bars) {
    ui::KeyedCollection<ui::ToolbarButton>& buttons = bar->Buttons();
    for (int i = 1; i <= buttons.Count(); ++i) {
      ui::ToolbarButton& button = buttons(i);
      if (button.Style() == ui::kTbrSeparator || !button.Enabled()) continue;
      const CommandEntry* entry = FindCommandEntry(entries, button.Key());
      if (entry && !CommandsAvailable(commands, entry->needs)) button.SetEnabled(false);
    }
  }
}

void frmzhuct::RunCommandEntry(const CommandEntry& entry) {
  if (entry.runs.empty()) return;
  try {
    program_.Commands.Run(entry.runs);
  } catch (const std::exception&) {
    if (!entry.failure.empty()) GetHost().MsgBox(entry.failure, ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

// ---- Commands with the window's own steps ----------------------------------------------------

void frmzhuct::gcbb_Click() {
  try {
    const CommandTable& commands = program_.Commands;
    if (Pub().ProjectState.ProjectKind != 3 && asxbh.Checked()) commands.Run("Subasxbh");
    commands.Run("Gcxmjs");
    // The report window closes itself again when the calculation did not complete.
    commands.Run("frmdywj");
  } catch (const std::exception&) {
  }
}

void frmzhuct::cddyjsz_Click() {
  try {
    // Nothing is read back: the printer is chosen again when printing.
    GetHost().ChoosePrinter(true, false);
  } catch (const std::exception&) {
  }
}

void frmzhuct::cdtjx_Click() {
  if (TreeView4.Visible() && TreeView4.SelectedItem() && TreeView4.SelectedItem()->Children() > 0) {
    GetHost().MsgBox("请选定本节点下的子节点后再添加。", ui::kOkOnly, ui::kInformation, kInfoTitle);
    return;
  }
  ProjectState& project = Pub().ProjectState;
  project.CurrentRow = VSFlexGrid1.Row();
  const double id = CellNumber(VSFlexGrid1, project.CurrentRow, 9);
  if (project.ProjectKind != 3) {
    // The standard rows of an estimate take no items.
    if (id >= 2 && id <= 31) return;
    if (project.ProjectKind == 1) program_.Commands.Run("frmxmjm");
    return;
  }
  if (project.ProjectSubKind != 88 && id >= 8 && id <= 16) return;
  program_.Commands.Run("frmgclqd");
}

void frmzhuct::AddQuotaCommand() {
  if (TreeView4.Visible() && TreeView4.SelectedItem() && TreeView4.SelectedItem()->Children() > 0) {
    GetHost().MsgBox("请选定本节点下的子节点后再定额。", ui::kOkOnly, ui::kInformation, kInfoTitle);
    return;
  }
  ProjectState& project = Pub().ProjectState;
  worksheet::WorksheetWindowState& state = Worksheet();
  state.QuotaBrowserMode = 0;
  project.CurrentRow = VSFlexGrid1.Row();
  const double id = CellNumber(VSFlexGrid1, project.CurrentRow, 9);
  if (project.ProjectKind != 3 && id >= 2 && id <= 31) return;
  if (project.ProjectKind == 3 && project.ProjectSubKind != 88 && id >= 8 && id <= 16) return;
  project.CurrentRow = VSFlexGrid1.Row();
  const std::string number = RowNumberText(VSFlexGrid1, project.CurrentRow);
  state.QuotaBrowserCaption = "定额编号名称  ";
  if (!number.empty()) state.QuotaBrowserCaption += number + " " + VSFlexGrid1.TextMatrix(project.CurrentRow, 3);
  // Add mode: the browser shows 确定 disabled and hides 选定.
  program_.Commands.Run("frmgcxm");
}

void frmzhuct::dell_Click() {
  try {
    worksheet::WorksheetWindowState& state = Worksheet();
    state.QuotaBrowserMode = 1;
    state.QuotaBrowserCaption = "定额编号名称  浏览";
    program_.Commands.Run("frmgcxm");
  } catch (const std::exception&) {
  }
}

namespace {

// The quota adjustment opens only on an adjusted quota row whose properties the quota panels did
// not store.
bool AdjustableRow(const grid::Grid& sheet, int row) {
  return CellNumber(sheet, row, 4) >= 10000 && CellNumber(sheet, row, 10) >= 1 && CellTrimmed(sheet, row, 28).empty();
}

// The worksheet row of the outline tree's selected node: 0 for none or the root, whose commands act
// on the current row; -1 when the node no longer names its row (a later row may have taken its
// RowId), and the tree has been built again: the command then acts on no row.
int RowOfSelectedOutlineNode(frmzhuct& w) {
  const ui::Node* node = w.TreeView4.SelectedItem();
  if (!node || vb::Val(node->Key()) == 0) return 0;
  return w.OutlineNodeRow(*node);
}

}  // namespace

void frmzhuct::cddetz_Click() {
  try {
    ProjectState& project = Pub().ProjectState;
    project.CurrentRow = VSFlexGrid1.Row();
    if (AdjustableRow(VSFlexGrid1, project.CurrentRow)) ShowQuotaAdjustment();
  } catch (const std::exception&) {
  }
}

void frmzhuct::cdsdetz_Click() {
  try {
    ProjectState& project = Pub().ProjectState;
    const int row = RowOfSelectedOutlineNode(*this);
    if (row < 0) return;
    if (row > 0) {
      VSFlexGrid1.SetRow(row);
      project.CurrentRow = row;
    }
    if (project.CurrentRow > 0 && project.CurrentRow < VSFlexGrid1.Rows() &&
        AdjustableRow(VSFlexGrid1, project.CurrentRow))
      ShowQuotaAdjustment();
  } catch (const std::exception&) {
  }
}

void frmzhuct::cdqtfysz_Click() {
  ProjectState& project = Pub().ProjectState;
  project.CurrentRow = VSFlexGrid1.Row();
  if (project.CurrentRow <= 0) project.CurrentRow = 1;
  const int row = project.CurrentRow;
  const grid::Grid& sheet = VSFlexGrid1;
  if (project.ProjectKind == 3) {
    if (project.ProjectSubKind == 88) return;
    const double kind = CellNumber(sheet, row, 10);
    if (kind == 8001 || kind == 8002 || CellNumber(sheet, row, 9) == 15) {
      program_.Commands.Run("frmbxf");
    } else if (CellNumber(sheet, row, 24) == 111) {
      program_.Commands.Run("frmqtfy");
    } else {
      // A command that does nothing says where it does something.
      GetHost().MsgBox("本行不能设置其他费用。\r\n保险费和不可预见费在其所在行设置，其他费用在其他费用行设置。", ui::kOkOnly,
                       ui::kInformation, kInfoTitle);
    }
    return;
  }
  const double id = CellNumber(sheet, row, 9);
  bool underPartFive = false;
  for (int r = row - 1; r >= 1; --r) {
    const double above = CellNumber(sheet, r, 9);
    if (above == 86) {
      underPartFive = true;
      break;
    }
    if (above <= 7) break;
  }
  if ((id > 80 && underPartFive) || CellNumber(sheet, row, 24) == 111) {
    program_.Commands.Run("frmqtfy");
  } else {
    GetHost().MsgBox("其他费用只能在“第五部分  独立费用”下的项目中设置，请选定该部分下的项目后再设置。", ui::kOkOnly,
                     ui::kInformation, kInfoTitle);
  }
}

void frmzhuct::cdsfysz_Click() {
  try {
    const int row = RowOfSelectedOutlineNode(*this);
    if (row < 0) return;
    if (row > 0) {
      VSFlexGrid1.SetRow(row);
      Pub().ProjectState.CurrentRow = row;
    }
    cdqtfysz_Click();
  } catch (const std::exception&) {
    GetHost().MsgBox("在设置其他费用时出错，请再试试。", ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

void frmzhuct::menuzjtz_Click() {
  try {
    const ProjectState& project = Pub().ProjectState;
    if (project.ProjectKind != 3 || project.ProjectSubKind == 88) {
      GetHost().MsgBox("本文件不是工程量清单，只有工程量清单才能进行调价。", ui::kOkOnly, ui::kInformation, kProblemTitle);
      return;
    }
    // The window opens on the last calculation's figures while nothing changed since.
    program_.Commands.Run("GcxmjsUnlessCurrent");
    program_.Commands.Run("frmzjtz");
  } catch (const std::exception&) {
  }
}

void frmzhuct::menutjxmj_Click() {
  try {
    menutjxmj.SetChecked(!menutjxmj.Checked());
    program_.Commands.Run(menutjxmj.Checked() ? "frmxmtj" : "frmxmtj.Hide");
  } catch (const std::exception&) {
  }
}

void frmzhuct::cdjsq_Click() {
  try {
    Pub().ProjectState.CurrentRow = VSFlexGrid1.Row();
    program_.Commands.Run("frmjsq");
  } catch (const std::exception&) {
  }
}

void frmzhuct::menuzdyjss_Click() {
  try {
    const int16_t kind = Pub().ProjectState.ProjectKind;
    if (kind == 1 || kind == 3) program_.Commands.Run("frmzdyjss");
  } catch (const std::exception&) {
  }
}

}  // namespace hyd
