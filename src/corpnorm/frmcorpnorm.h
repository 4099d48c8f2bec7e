#pragma once
// The editor's main window: the resource, quota and combination grids on three tabs, the tool
// bar and menus that list, edit, open and save them.
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "corpnorm/ResourceLists.h"
#include "platform/grid/Grid.h"
#include "platform/sys/FileClaim.h"
#include "platform/ui/Form.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/Toolbar.h"

namespace corp {

class CorpNorm;

inline constexpr int kResourceTab = 0, kQuotaTab = 1, kCombinationTab = 2;

class frmcorpnorm : public ui::Form {
 public:
  explicit frmcorpnorm(CorpNorm& program);

  // Save and Open of the tab shown.
  void Subbcwj();
  void subdkwj();

  // The grid row the dialog shown next works on.
  int EditRow = 0;

  ui::ImageList imlToolbarIcons{"imlToolbarIcons"};
  ui::Toolbar Toolbar1{"Toolbar1"};
  ui::TabControl SSTab1{"SSTab1"};
  grid::Grid VSFlexGrid1{"VSFlexGrid1"};
  grid::Grid VSFlexGrid2{"VSFlexGrid2"};
  grid::Grid VSFlexGrid3{"VSFlexGrid3"};
  ui::StatusBar StatusBar1{"StatusBar1"};

  ui::MenuItem yjcd1{"yjcd1", "文件(&F)"};
  ui::MenuItem yjcdqbglj{"yjcdqbglj", "全部工料机"};
  ui::MenuItem yjcdysglj{"yjcdysglj", "预算工料机"};
  ui::MenuItem yjcdsep1{"yjcdsep1", "-"};
  ui::MenuItem yjcdqyglj{"yjcdqyglj", "企业工料机"};
  ui::MenuItem yjcdsep2{"yjcdsep2", "-"};
  ui::MenuItem yjcdshc{"yjcdshc", "删除工料机"};
  ui::MenuItem yjcdsep3{"yjcdsep3", "-"};
  ui::MenuItem yjcdbj1{"yjcdbj1", "编辑工料机"};
  ui::MenuItem yjcdsep4{"yjcdsep4", "-"};
  ui::MenuItem exit{"exit", "退出(&Q)"};
  ui::MenuItem yjcd2{"yjcd2", "编辑(&E)"};
  ui::MenuItem yjcdjq{"yjcdjq", "剪切"};
  ui::MenuItem yjcdfz{"yjcdfz", "复制"};
  ui::MenuItem yjcdnt{"yjcdnt", "粘贴"};
  ui::MenuItem yjcdsep5{"yjcdsep5", "-"};
  ui::MenuItem yjcdchrh{"yjcdchrh", "插入行"};
  ui::MenuItem yjcdsch{"yjcdsch", "删除行"};
  ui::MenuItem yjcdsep6{"yjcdsep6", "-"};
  ui::MenuItem yjcdbj{"yjcdbj", "编辑"};

  // Which tabs hold data that was changed since their last Open or Save.
  bool Modified(int tab) const { return modified_[tab]; }
  void MarkModified(int tab) { modified_[tab] = true; }

 private:
  void BuildControls();
  void LayOutGrids();
  void ConnectHandlers();
  void StartUp();
  void ResizeControls();

  void ToolbarCommand(const std::string& key);
  void ListResources(ResourceList list);
  void DeleteResource();
  void EditResourceRow();
  void OpenResourceDialog();
  void OpenCombinationDialog();
  void OpenQuotaDialog();
  void ResourceEditRule();
  void CombinationEditRule();
  void QuotaEditEnded();
  // Puts back the text from before the edit when a name, unit or code holds a separator.
  bool RefuseSeparators(grid::Grid& g, int r, int c);
  bool RefuseNumber(grid::Grid& g, int r, int c);
  void GridMouseDown(grid::Grid& g, ui::MenuItem* popup, int button);
  void ShowStatus(grid::Grid& g);
  // A cell of grid g, row r, was changed by an edit, a cut or a paste.
  void CellChanged(grid::Grid& g, int r);
  void CutCell(grid::Grid& g);
  void CopyCell(grid::Grid& g);
  void PasteCell(grid::Grid& g);
  void InsertRow(grid::Grid& g);
  void RemoveRow(grid::Grid& g);
  grid::Grid& GridOfTab(int tab);
  void AskBeforeClosing(int& cancel);

  void SaveTab(int tab);
  void SaveResources();
  void SaveQuotas();
  void SaveCombinations();
  // The Opens add to `skipped` each damaged line they left out; at start-up a file that does not
  // exist yet is an empty library, not a failure.
  void OpenAllTabs(std::vector<std::string>& skipped);
  void OpenResources(std::vector<std::string>& skipped);
  void OpenQuotas(std::vector<std::string>& skipped, bool atStartUp);
  void OpenCombinations(std::vector<std::string>& skipped, bool atStartUp);
  void TellSkipped(const std::vector<std::string>& skipped);
  bool Ask(const std::string& text);
  // The library files as this window read them: a save asks before it writes over a file that
  // another program has written since.
  using Stamps = std::map<std::string_view, sys::FileStamp>;
  Stamps StampsOf(std::initializer_list<std::string_view> files) const;
  void Keep(const Stamps& stamps);
  bool MayWriteOver(std::initializer_list<std::string_view> files);
  // Keeps the stamps of library files just saved.
  void KeepAfterSave(std::initializer_list<std::string_view> files);
  void Tell(const std::string& text);

  CorpNorm& program_;
  bool quotasOpened_ = false;
  bool combinationsOpened_ = false;
  bool modified_[3] = {false, false, false};
  std::string textBeforeEdit_;
  Stamps stamps_;
  // The lines of each file that the last read of its tab did not show (damaged, or belonging to
  // no row): a save writes them back after the tab's own, so that nothing is lost unseen.
  std::map<std::string_view, std::vector<std::string>> unshown_;
  std::vector<std::string> WithUnshown(std::string_view file, std::vector<std::string> lines) const;
};

}  // namespace corp
