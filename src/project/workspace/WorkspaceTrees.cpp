/*
 * Turns clicks in the two task pane trees into commands, opened files or folded nodes, and keeps
 * the trees in step with the folders behind them. The number a node key begins with decides what a
 * click does, so the code that adds nodes and the code that handles clicks must agree on the
 * number ranges. Opening a file goes through PrepareForFile, which may be refused, and then
 * OpenPath. Favourites live as numbered entries in List3; a folder node's text starts with the
 * same number, which leads from a clicked file back to its folder. The counters for new keys are
 * kept in the main window.
 */
#include "project/workspace/WorkspaceTrees.h"

#include <exception>
#include <filesystem>

#include "mainwindow/HydBudget.h"
#include "mainwindow/ProgramTexts.h"
#include "mainwindow/SettingsFile.h"
#include "platform/sys/Files.h"
#include "platform/sys/Paths.h"
#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "project/ProjectCommands.h"
#include "project/workspace/WorkspaceWindows.h"

namespace hyd {

namespace {

constexpr int kFolderPicture = 1, kFolderOpenPicture = 2, kDocumentPicture = 3, kDocumentOpenPicture = 4;
constexpr int kTreeStyleFull = 7;

ui::Host& HostOf(frmzhuct& main) { return main.Program().GetHost(); }

// The number a key or text begins with, 0 without one.
double LeadingValue(std::string_view text) { return vb::Val(text); }

// Appending an empty part leaves a trailing separator, so a folder written with or without one
// compares equal after normalising.
std::filesystem::path Normal(std::string_view path) {
  return (sys::NativePath(path) / "").lexically_normal();
}

// Step 2 of a click on a file node: the window ready for the file to be read.
bool PrepareForFile(frmzhuct& main, bool& outline) {
  // A refusal comes before anything is changed, so the open project stays as it is.
  if (!AskToSaveChanges(main)) return false;
  ProjectState& state = main.Pub().ProjectState;
  state.ProjectLoaded = 1;
  state.ProjectPath.clear();
  main.SetCaption(std::string(kProductName));
  // The menu state is taken before ZXbsjzk runs and handed to the caller, which calls
  // Menuxsjdxs_Click after the file has been opened.
  outline = main.Menuxsjdxs.Checked();
  if (outline) main.ZXbsjzk();
  state.ProjectKind = 3;
  grid::Grid& g = main.VSFlexGrid1;
  g.SetRows(35);
  // Row 0, the caption row, is left at its own height.
  for (int r = 1; r < 35; ++r) g.SetRowHeight(r, main.Pub().DisplaySettings.RowHeight);
  g.Clear();
  return true;
}

void OpenPath(frmzhuct& main, std::string path) {
  // Qddkwj takes no path, so the path has to be in the project state before the call.
  main.Pub().ProjectState.ProjectPath = std::move(path);
  main.Qddkwj();
  main.Qdsbgsz();
}

// Adds one favourite folder node numbered `number`, with its project files.
void AddFolderNode(frmzhuct& main, int number, const std::string& folder) {
  // Either separator ends the parent part. Folder "D:\a\b" with number 3 gets the key "3_" and the
  // text "3)b"; a path without a separator is shown whole.
  const std::size_t cut = folder.find_last_of("\\/");
  const std::string last = cut == std::string::npos ? folder : folder.substr(cut + 1);
  const std::string key = std::to_string(number) + "_";
  ui::TreeNodes& nodes = main.TreeView5.Nodes();
  ui::Node& node = nodes.Add(key, std::to_string(number) + ")" + last, kFolderPicture, kFolderOpenPicture);
  node.SetTag(folder);
  for (const std::string& file : sys::ListFolder(folder, "*.qpj")) {
    // Raised before use: after a refresh has set the counter to 1000 the first file gets "1001_",
    // which TreeView5_NodeClick takes for a file because it lies above 1000.
    ++main.FavouriteFileKey;
    nodes.Add(key, ui::kTvwChild, std::to_string(main.FavouriteFileKey) + "_", file, kDocumentPicture,
              kDocumentOpenPicture);
  }
}

int EntryNumber(std::string_view entry) { return vb::FixTo<int>(LeadingValue(entry)); }

}  // namespace

std::string BrowseFolder(frmzhuct& main, std::string_view title) { return HostOf(main).BrowseFolder(title); }

// The handlers hold main by reference, so it must outlive the connections made here.
void ConnectWorkspaceTrees(frmzhuct& main) {
  main.TreeView1.NodeClick.Connect([&main](ui::Node& node) { TreeView1_NodeClick(main, node); });
  main.TreeView5.NodeClick.Connect([&main](ui::Node& node) { TreeView5_NodeClick(main, node); });
  main.TreeView5.MouseUp.Connect([&main](int button, int, float, float) { TreeView5_MouseUp(main, button); });
  for (ui::TreeView* tree : {&main.TreeView1, &main.TreeView5})
    tree->MouseMove.Connect([tree](int, int, float, float) {
      // Mouse moves come in great numbers; the style is set just when it differs.
      if (tree->Style() != kTreeStyleFull) tree->SetStyle(kTreeStyleFull);
    });
  WorkspaceWindows& windows = main.Program().Module<WorkspaceWindows>();
  windows.menutjscj.Click.Connect([&main] { menutjscj_Click(main); });
  windows.menusxscj.Click.Connect([&main] { menusxscj_Click(main); });
  windows.menuscscj.Click.Connect([&main] { menuscscj_Click(main); });
}

void TreeView1_NodeClick(frmzhuct& main, ui::Node& node) {
  ProjectState& state = main.Pub().ProjectState;
  const std::string key = node.Key();
  // Keys made of letters, such as "xjzjwj1", give 0 and are matched by name; a file key such as
  // "12_" gives 12.
  const double v = LeadingValue(key);
  try {
    if (v == 0) {
      if (key == "xjzjwj1" || key == "xjzjwj3" || key == "xjzjwj4") {
        // Xjzjxm takes no argument, so the type is stored before the call. The remaining key,
        // "xjzjwj4", gives 88.
        state.NewProjectType = key == "xjzjwj1" ? 1 : key == "xjzjwj3" ? 3 : 88;
        main.Xjzjxm();
      } else if (key == "xjzjwj7") {
        // Only a project that was opened becomes a new one; a cancelled dialog leaves the open
        // project with its file.
        ProjectRecords& records = main.Pub().ProjectRecords;
        // Emptied first, so that a path found after Subdkwj can come from this call alone.
        records.OpenedFilePath.clear();
        main.Subdkwj();
        if (!records.OpenedFilePath.empty()) {
          state.ProjectLoaded = 1;
          state.ProjectPath.clear();
          main.SetCaption(std::string(kProductName) + "    [新文件]");
        }
      }
    } else if (v >= 1 && v <= 1000) {
      bool outline = false;
      // Leaving here also skips the tab switch below, so a refused click changes nothing in the
      // window.
      if (!PrepareForFile(main, outline)) return;
      // Keys 1 to 99 are files of the sample folder and keys above 100 files of the project
      // folder; Sxwjjnr counts its new keys from the same two bases.
      if (v < 100) OpenPath(main, sys::JoinPath(main.App().Path(), "示例文件夹\\" + node.Text()));
      else if (v > 100) OpenPath(main, sys::JoinPath(main.App().Path(), "项目文件夹\\" + node.Text()));
      if (outline) main.Menuxsjdxs_Click();
    }
    // These three keys keep the current tab, so their nodes can be folded and unfolded in view;
    // the other clicks that get this far go to tab 2.
    if (key != "sgslwjj" && key != "sgxjwj" && key != "sgxmwjj") main.SSTab1.SetTab(2);
    if (v == 0) node.SetExpanded(!node.Expanded());
  } catch (const std::exception&) {
    HostOf(main).MsgBox("在新建项目或打开项目时出错，请再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

void TreeView5_NodeClick(frmzhuct& main, ui::Node& node) {
  const double v = LeadingValue(node.Key());
  try {
    bool outline = false;
    if (v >= 1000) {
      // Returning here leaves the project, the outline and the tree as they were.
      if (!PrepareForFile(main, outline)) return;
    }
    const std::string text = text::Trim(node.Text());
    if (!text.empty() && v > 1000) {
      std::string folder;
      if (ui::Node* parent = node.Parent()) {
        // The parent's text begins with the entry number: "3)b" gives 3, and the first List3 entry
        // numbered 3 supplies the full folder path.
        const int number = static_cast<int>(LeadingValue(parent->Text()));
        for (const std::string& entry : main.List3.Items()) {
          if (EntryNumber(entry) != number) continue;
          folder = text::Trim(FavouriteFolder(entry));
          break;
        }
      }
      OpenPath(main, folder.empty() ? "\\" + text : sys::JoinPath(folder, text));
    }
    if (outline) main.Menuxsjdxs_Click();
    if (v < 1000) node.SetExpanded(!node.Expanded());
  } catch (const std::exception&) {
    HostOf(main).MsgBox("在打开项目文件时出错，请再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
    // PrepareForFile may already have emptied the grid and the path, so the former project is not
    // there to go back to.
    Qdxjwj(main);
    main.Qdsbgsz();
  }
}

void TreeView5_MouseUp(frmzhuct& main, int button) {
  // Button 2 is the right mouse button.
  if (button != 2) return;
  const ui::Node* selected = main.TreeView5.SelectedItem();
  // The menu is withheld when a file node is selected. It still opens on an empty tree or without
  // a selection, so a first folder can be added.
  if (main.TreeView5.Nodes().Count() != 0 && selected && LeadingValue(selected->Key()) >= 1000) return;
  main.PopupMenu(main.Program().Module<WorkspaceWindows>().menuscjcd);
}

void Sxwjjnr(frmzhuct& main) {
  try {
    const std::string& path = main.Pub().ProjectState.ProjectPath;
    if (path.empty()) return;
    const std::size_t cut = path.find_last_of("\\/");
    if (cut == std::string::npos) return;
    const std::string folder = path.substr(0, cut), file = path.substr(cut + 1);
    const std::filesystem::path here = Normal(folder);
    const std::pair<const char*, bool> groups[] = {{"示例文件夹", true}, {"项目文件夹", false}};
    for (const auto& [name, sample] : groups) {
      // A file saved outside both folders matches neither group, and the tree stays unchanged.
      if (here != Normal(sys::JoinPath(main.App().Path(), name))) continue;
      ui::TreeNodes& nodes = main.TreeView1.Nodes();
      const std::string groupKey = sample ? "sgslwjj" : "sgxmwjj";
      ui::Node* group = nodes.Find(groupKey);
      if (!group) return;
      // A file the tree already lists is not listed twice.
      for (ui::Node* child = group->Child(); child; child = child->Next())
        if (child->Text() == file) return;
      // A reference, so the key assigned below is remembered in the main window for the next file
      // of this group.
      std::string& last = sample ? main.LastSampleFileKey : main.LastProjectFileKey;
      // The first keys become "1_" for samples and "101_" for projects.
      if (last.empty()) last = std::to_string(sample ? 0 : 100) + "_";
      // The search starts one above the last key and moves on while a key is taken: after "104_"
      // it tries "105_", then "106_".
      std::string key = std::to_string(static_cast<long>(LeadingValue(last)) + 1) + "_";
      while (nodes.Find(key)) key = std::to_string(static_cast<long>(LeadingValue(key)) + 1) + "_";
      last = key;
      nodes.Add(groupKey, ui::kTvwChild, key, file, kDocumentPicture, kDocumentOpenPicture);
      return;
    }
  } catch (const std::exception&) {
    HostOf(main).MsgBox("在刷新文件夹内容时出错，请再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

void menutjscj_Click(frmzhuct& main) {
  try {
    const std::string folder = BrowseFolder(main, "请您选择文件夹");
    if (text::Trim(folder).empty()) return;
    // The list entry and the tree node must carry the same number, so it is read once before the
    // counter moves on.
    const int number = main.FavouriteNumber;
    main.List3.AddItem(FavouriteEntry(number, folder));
    ++main.FavouriteNumber;
    AddFolderNode(main, number, folder);
  } catch (const std::exception&) {
    HostOf(main).MsgBox("在添加收藏夹中文件夹时出错，请再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

void menusxscj_Click(frmzhuct& main) {
  try {
    main.TreeView5.Nodes().Clear();
    // The file nodes that used the old keys are gone with the cleared tree, so counting can start
    // again.
    main.FavouriteFileKey = 1000;
    // Each folder node keeps the number of its entry, so that a file click finds its own folder
    // after a refresh or a removal; the next folder added gets a number no entry has.
    int next = 1;
    for (const std::string& entry : main.List3.Items()) {
      const int number = EntryNumber(entry);
      // Counted before the folder check: an entry whose folder does not exist now gets no node but
      // keeps its number. Entries 2 and 5 give a next number of 6.
      next = std::max(next, number + 1);
      const std::string folder = text::Trim(FavouriteFolder(entry));
      if (!sys::FolderExists(folder)) continue;
      AddFolderNode(main, number, folder);
    }
    // The larger value wins, so a refresh does not lower the counter.
    main.FavouriteNumber = static_cast<int16_t>(std::max<int>(next, main.FavouriteNumber));
  } catch (const std::exception&) {
    HostOf(main).MsgBox("在刷新收藏夹时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

void menuscscj_Click(frmzhuct& main) {
  try {
    ui::Node* selected = main.TreeView5.SelectedItem();
    if (!selected || text::Trim(selected->Text()).empty()) return;
    const int number = static_cast<int>(LeadingValue(selected->Text()));
    for (int i = 0; i < main.List3.ListCount(); ++i) {
      if (EntryNumber(main.List3.List(i)) != number) continue;
      // The entry goes as well as the node, because a refresh rebuilds the tree from List3 and
      // would bring the folder back. The loop ends here, since the removal shifts the later
      // indexes.
      main.List3.RemoveItem(i);
      break;
    }
    main.TreeView5.Nodes().Remove(*selected);
  } catch (const std::exception&) {
    HostOf(main).MsgBox("在删除收藏夹中文件夹时出错，请再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

}  // namespace hyd
