#pragma once
// The task pane's new/open tree TreeView1 and favourites tree TreeView5: one click creates or
// opens a project; the favourites' folders are added, refreshed and removed through the pop-up
// menu of TreeView5.
#include <string>
#include <string_view>

namespace ui {
class Node;
}

namespace hyd {

class frmzhuct;

// Connects the trees' clicks, mouse moves and the favourites' pop-up menu (after the start-up
// has built the new/open tree).
void ConnectWorkspaceTrees(frmzhuct& main);

void TreeView1_NodeClick(frmzhuct& main, ui::Node& node);
void TreeView5_NodeClick(frmzhuct& main, ui::Node& node);
void TreeView5_MouseUp(frmzhuct& main, int button);
// frmzhuct.Sxwjjnr: the file just saved through the save dialog, under its folder's group when it
// lies in 示例文件夹 or 项目文件夹.
void Sxwjjnr(frmzhuct& main);

void menutjscj_Click(frmzhuct& main);
void menusxscj_Click(frmzhuct& main);
void menuscscj_Click(frmzhuct& main);

// frmzhuct.BrowseFolder: the chosen folder's path, "" when cancelled.
std::string BrowseFolder(frmzhuct& main, std::string_view title);

}  // namespace hyd
