// Start-up, the tool bar, the menus and the grid events of the main window.
#include "corpnorm/CorpNorm.h"
#include "corpnorm/CorpNumbers.h"
#include "corpnorm/LibraryColumns.h"
#include "corpnorm/LibraryFiles.h"
#include "corpnorm/frmcorpnorm.h"
#include "corpnorm/frmdexg.h"
#include "corpnorm/frmdezhc.h"
#include "corpnorm/frmgljsj.h"
#include "corpnorm/LibraryPaths.h"
#include "platform/text/StaleTemporaries.h"
#include "platform/text/Str.h"
#include "shared/NumberEntry.h"
#include "shared/OutsideFiles.h"
#include "platform/text/PathText.h"

namespace corp {
namespace {

constexpr const char* kTitle = "信息提示";

}  // namespace

bool frmcorpnorm::Ask(const std::string& text) {
  return GetHost().MsgBox(text, ui::kYesNo, ui::kInformation, kTitle) == ui::kAnswerYes;
}

void frmcorpnorm::Tell(const std::string& text) { GetHost().MsgBox(text, ui::kOkOnly, ui::kInformation, kTitle); }

void frmcorpnorm::StartUp() {
  // Saves killed part-way in an earlier run leave their temporary files beside the library.
  for (std::string_view file : {kResourceFile, kNamesFile, kNotesFile, kDataFile, kCombinationFile})
    text::RemoveStaleTemporaries(LibraryPath(App().Path(), file));
  // Another editor working on the library is said first; this one works on it all the same, and
  // the saves of both ask before either replaces what the other saved.
  const std::filesystem::path library = LibraryPath(App().Path(), kLibraryFolder);
  if (const std::optional<sys::LockHolder> holder = program_.LibraryLock.Claim(library))
    Tell(hyd::HeldByAnotherProgramText(text::Utf8Of(library), *holder));
  const Stamps stamps = StampsOf({kResourceFile});
  const StartUpReport report = LoadResourceStore(program_.Store, App().Path());
  Keep(stamps);
  unshown_[kResourceFile] = report.leftOutResourceLines;
  LayOutGrids();
  if (!report.ok) {
    Tell("在启动时出错，请再试试。");
    return;
  }
  // The three tabs show the library as it stands, so that a save never meets a tab that was
  // never filled and nothing typed into an empty grid is lost to a later Open.
  std::vector<std::string> skipped = report.skipped;
  OpenAllTabs(skipped);
  TellSkipped(skipped);
}

void frmcorpnorm::TellSkipped(const std::vector<std::string>& skipped) {
  if (skipped.empty()) return;
  // Bad lines are left out rather than ending the read; the user should know which.
  std::string text = "以下数据行不能读入，已经略过：";
  for (std::size_t i = 0; i < skipped.size() && i < 10; ++i) text += "\r\n" + skipped[i];
  if (skipped.size() > 10) text += "\r\n……";
  Tell(text);
}

grid::Grid& frmcorpnorm::GridOfTab(int tab) {
  return tab == kQuotaTab ? VSFlexGrid2 : tab == kCombinationTab ? VSFlexGrid3 : VSFlexGrid1;
}

void frmcorpnorm::ToolbarCommand(const std::string& key) {
  const int tab = SSTab1.Tab();
  if (key == "保存") {
    Subbcwj();
  } else if (key == "打开") {
    subdkwj();
  } else if (key == "剪切" || key == "复制" || key == "粘贴") {
    if (tab == kCombinationTab) return;
    grid::Grid& g = GridOfTab(tab);
    if (key == "剪切") CutCell(g);
    else if (key == "复制") CopyCell(g);
    else PasteCell(g);
  } else if (key == "插入行" || key == "删除行") {
    if (tab == kResourceTab) return;
    if (key == "插入行") InsertRow(GridOfTab(tab));
    else RemoveRow(GridOfTab(tab));
  } else if (key == "编辑") {
    if (tab == kResourceTab) {
      EditRow = VSFlexGrid1.Row();
      if (EditRow >= 1 && EditRow < VSFlexGrid1.Rows() &&
          text::Trim(VSFlexGrid1.TextMatrix(EditRow, rescol::kOwner)) == kEnterpriseOwner)
        OpenResourceDialog();
    } else if (tab == kQuotaTab) {
      OpenQuotaDialog();
    } else if (!quotasOpened_) {
      Tell("请先打开定额数据后，再进行定额组合。");
    } else {
      OpenCombinationDialog();
    }
  } else if (key == "退出") {
    Unload();
  }
}

void frmcorpnorm::ListResources(ResourceList list) {
  FillResourceList(VSFlexGrid1, program_.Store, list);
  // The current cell may now hold another row: it takes typing as that row's owner allows.
  ResourceEditRule();
}

void frmcorpnorm::EditResourceRow() {
  EditRow = VSFlexGrid1.Row();
  if (EditRow < 1 || EditRow >= VSFlexGrid1.Rows()) return;
  const std::string owner = text::Trim(VSFlexGrid1.TextMatrix(EditRow, rescol::kOwner));
  if (owner == kBudgetOwner) Tell("本工料机为预算所有，不能进行修改。");
  else if (owner == kEnterpriseOwner) OpenResourceDialog();
}

void frmcorpnorm::OpenResourceDialog() { program_.ResourceDialog->Show(true, this); }

void frmcorpnorm::OpenQuotaDialog() {
  EditRow = VSFlexGrid2.Row();
  if (EditRow < 1 || EditRow >= VSFlexGrid2.Rows()) return;
  program_.QuotaDialog->Show(true, this);
}

void frmcorpnorm::OpenCombinationDialog() {
  EditRow = VSFlexGrid3.Row();
  program_.CombinationDialog->Show(true, this);
}

void frmcorpnorm::DeleteResource() {
  const int r = VSFlexGrid1.Row();
  if (r < 1 || r >= VSFlexGrid1.Rows()) return;
  if (text::Trim(VSFlexGrid1.TextMatrix(r, rescol::kOwner)) != kEnterpriseOwner) return;
  if (!Ask("删除本工料机后将不可恢复，确定吗?")) return;
  for (int c : {rescol::kName, rescol::kUnit, rescol::kPrice, rescol::kMachine}) VSFlexGrid1.SetTextMatrix(r, c, "");
  program_.Store.Free(WholeOf(VSFlexGrid1.TextMatrix(r, rescol::kCode)));
  modified_[kResourceTab] = true;
}

void frmcorpnorm::ResourceEditRule() {
  VSFlexGrid1.SetEditable(grid::kEditNone);
  const int r = VSFlexGrid1.Row(), c = VSFlexGrid1.Col();
  if (r < 1 || r >= VSFlexGrid1.Rows()) return;
  if (text::Trim(VSFlexGrid1.TextMatrix(r, rescol::kOwner)) == kEnterpriseOwner &&
      (c == rescol::kName || c == rescol::kUnit || c == rescol::kPrice || c == rescol::kMachine))
    VSFlexGrid1.SetEditable(grid::kEditKeyboard);
}

void frmcorpnorm::CombinationEditRule() {
  VSFlexGrid3.SetEditable(grid::kEditNone);
  const int c = VSFlexGrid3.Col();
  if (c >= combcol::kFirst && c <= combcol::kThird) VSFlexGrid3.SetEditable(grid::kEditKeyboardMouse);
}

void frmcorpnorm::QuotaEditEnded() {
  EditRow = VSFlexGrid2.Row();
  modified_[kQuotaTab] = true;
  if (VSFlexGrid2.Row() == VSFlexGrid2.Rows() - 1) {
    VSFlexGrid2.SetRows(VSFlexGrid2.Rows() + 2);
    Renumber(VSFlexGrid2);
  }
}

// A price that is no number (NaN, an emoji) or one the calculation cannot carry, or a negative
// one, would be saved as 0 or as a number its own reader refuses: it goes back to what it was.
bool frmcorpnorm::RefuseNumber(grid::Grid& g, int r, int c) {
  if (&g != &VSFlexGrid1 || c != rescol::kPrice) return false;
  const std::string problem = hyd::NumberEntryProblem(g.TextMatrix(r, c), "基价", hyd::EntrySign::kNotNegative);
  if (problem.empty()) return false;
  Tell(problem);
  g.SetTextMatrix(r, c, textBeforeEdit_);
  return true;
}

bool frmcorpnorm::RefuseSeparators(grid::Grid& g, int r, int c) {
  const bool resourceText = &g == &VSFlexGrid1 && (c == rescol::kName || c == rescol::kUnit);
  const bool quotaText = &g == &VSFlexGrid2 && (c == quotacol::kCode || c == quotacol::kName || c == quotacol::kUnit);
  if (!resourceText && !quotaText) return false;
  const grid::TextRef t = g.TextMatrix(r, c);
  if (FieldText(t) == text::Trim(t)) {
    const std::string problem = hyd::NameEntryProblem(t, "名称或单位");
    if (problem.empty()) return false;
    Tell(problem);
    g.SetTextMatrix(r, c, textBeforeEdit_);
    return true;
  }
  Tell("逗号(,，)为分隔符，请不要使用。");
  g.SetTextMatrix(r, c, textBeforeEdit_);
  return true;
}

void frmcorpnorm::GridMouseDown(grid::Grid& g, ui::MenuItem* popup, int button) {
  const int r = g.MouseRow(), c = g.MouseCol();
  if (r < 0 || c < 0 || r >= g.Rows() || c >= g.Cols()) return;
  g.SetRow(r);
  g.SetCol(c);
  if (button == grid::kRightButton && popup && r >= 1 && c >= 1) PopupMenu(*popup);
}

void frmcorpnorm::ShowStatus(grid::Grid& g) {
  const int r = g.MouseRow(), c = g.MouseCol();
  if (r < 0 || c < 0 || r >= g.Rows() || c >= g.Cols()) return;
  StatusBar1.Panels()(1).SetText(std::to_string(c) + ": " + std::to_string(r) + "/" + std::to_string(g.Rows() - 1));
  StatusBar1.Panels()(2).SetText(g.TextMatrix(r, c));
}

void frmcorpnorm::CutCell(grid::Grid& g) {
  if (g.Row() < 1 || g.Col() < 0) return;
  GetHost().ClipboardClear();
  GetHost().ClipboardSetText(g.TextMatrix(g.Row(), g.Col()));
  g.SetTextMatrix(g.Row(), g.Col(), "");
  CellChanged(g, g.Row());
}

void frmcorpnorm::CellChanged(grid::Grid& g, int r) {
  if (&g != &VSFlexGrid1) {
    modified_[&g == &VSFlexGrid2 ? kQuotaTab : kCombinationTab] = true;
    return;
  }
  modified_[kResourceTab] = true;
  // A resource typed in place is known to the quota editor at once, as one entered through the
  // resource dialog is.
  StoreResourceRow(VSFlexGrid1, r, program_.Store);
}

void frmcorpnorm::CopyCell(grid::Grid& g) {
  if (g.Row() < 1 || g.Col() < 0) return;
  GetHost().ClipboardClear();
  GetHost().ClipboardSetText(g.TextMatrix(g.Row(), g.Col()));
}

void frmcorpnorm::PasteCell(grid::Grid& g) {
  if (g.Row() < 1 || g.Col() < 0) return;
  // A pasted text is checked as a typed one: a refused text leaves the cell as it was.
  textBeforeEdit_ = g.TextMatrix(g.Row(), g.Col());
  g.SetTextMatrix(g.Row(), g.Col(), GetHost().ClipboardGetText());
  if (RefuseSeparators(g, g.Row(), g.Col())) return;
  CellChanged(g, g.Row());
}

void frmcorpnorm::InsertRow(grid::Grid& g) {
  if (g.Row() < 1) return;
  g.AddItem({}, g.Row() + 1);
  Renumber(g);
  modified_[SSTab1.Tab()] = true;
}

void frmcorpnorm::RemoveRow(grid::Grid& g) {
  if (g.Row() < 1 || g.Rows() <= 2) return;
  g.RemoveItem(g.Row());
  Renumber(g);
  modified_[SSTab1.Tab()] = true;
}

void frmcorpnorm::AskBeforeClosing(int& cancel) {
  if (!modified_[0] && !modified_[1] && !modified_[2]) return;
  const int answer = GetHost().MsgBox("有修改的数据还没有保存，退出前保存吗?", ui::kYesNoCancel, ui::kInformation, kTitle);
  if (answer == ui::kAnswerNo) return;
  if (answer != ui::kAnswerYes) {
    cancel = 1;
    return;
  }
  // Each changed tab is saved with its own questions; the window closes once all of them are,
  // and stays open over any that was not (declined, refused or failed, each said).
  try {
    for (int tab = kResourceTab; tab <= kCombinationTab; ++tab)
      if (modified_[tab]) SaveTab(tab);
  } catch (const std::exception&) {
    cancel = 1;
    return;
  }
  if (modified_[kResourceTab] || modified_[kQuotaTab] || modified_[kCombinationTab]) cancel = 1;
}

}  // namespace corp
