// What the start-up puts into the main window's controls before any project is shown: the side
// grids, the fee-item list, the function tree, the new/open tree and the favourites.
#include <exception>
#include <string>
#include <string_view>

#include "mainwindow/HydBudget.h"
#include "mainwindow/frmzhuct.h"
#include "platform/grid/GridTypes.h"
#include "platform/sys/Files.h"
#include "platform/sys/Paths.h"
#include "platform/text/Str.h"

namespace hyd {

namespace {

// Fills the side panels and trees stage by stage as Form_Load runs: controls and grids at stage 2,
// the function tree at 4, the new-file branch at 6, the sample and project folders at 7 and 8, the
// favourites at 13. The grids are laid out from column tables through one helper, the trees from
// key and caption pairs. File1 serves as the shared folder reader, so each user sets its path just
// before reading its items. The file pattern set at stage 6 has to be in place before the folder
// stages list anything.
constexpr int kLeft = grid::kAlignLeftCenter;
constexpr int kCentre = grid::kAlignCenterCenter;
constexpr int kRight = grid::kAlignRightCenter;
constexpr int kDefault = -1;  // the grid's own alignment

// Picture positions in ImageList2.
constexpr int kFolderPicture = 1, kFolderOpenPicture = 2, kDocumentPicture = 3, kDocumentOpenPicture = 4;
constexpr int kItemPicture = 7, kItemSelectedPicture = 8;

// The position in the array is the column number, so inserting an entry shifts every column after
// it for code that addresses the grid by number. A width of 0 hides a column but keeps its number.
struct ColumnSpec {
  std::string_view header;
  double width;
  int alignment;
};

// Headers in row 0, widths and alignments; the header row centred over all the columns.
template <std::size_t N>
void SetColumns(grid::Grid& grid, const ColumnSpec (&columns)[N]) {
  // The column count comes from the array itself. Row 0 must already exist, which is why the
  // callers set one row first.
  grid.SetCols(static_cast<int>(N));
  for (std::size_t c = 0; c < N; ++c) {
    const int col = static_cast<int>(c);
    grid.SetTextMatrix(0, col, columns[c].header);
    grid.SetColWidth(col, columns[c].width);
    if (columns[c].alignment != kDefault) grid.SetColAlignment(col, columns[c].alignment);
  }
  // Done after the column alignments, so that the header cells are centred even over a left or
  // right aligned column. With six specs the range is row 0, columns 0 to 5.
  grid.SetCell(grid::CellAlignment, 0, 0, 0, grid.Cols() - 1, kCentre);
}

// The views and the item list own nothing; they stay valid here because the captions are literals
// and the list lives as long as the local array holding it.
struct TreeGroup {
  std::string_view key;
  std::string_view caption;
  bool expanded;
  std::initializer_list<std::pair<std::string_view, std::string_view>> items;
};

}  // namespace

// Needs the display settings read at stage 3, so it is applied to the six side grids only at stage
// 13. The worksheet grid gets its colours in ReadSettings.
void frmzhuct::ApplyGridColours(grid::Grid& grid) const {
  const DisplaySettings& display = Pub().DisplaySettings;
  grid.SetBackColor(display.GridBackColor);
  grid.SetBackColorFixed(display.GridFixedColor);
  grid.SetGridColor(display.GridLineColor);
}

void frmzhuct::SetUpControls() {
  // The project file type, at every start. A refused registration goes unnoticed.
  if (program_.Services.RegisterFileType) {
    try {
      // Caught here because an exception leaving this method would make Form_Load show the stage 2
      // message and skip all later stages.
      program_.Services.RegisterFileType(App().Path());
    } catch (const std::exception&) {
    }
  }

  VSFlexGrid1.SetVisible(true);
  TreeView4.SetVisible(false);
  StatusBar1.Panels()(3).SetBevel(ui::kSbrRaised);
  Toolbar1.Buttons()(10).SetEnabled(false);
  // Colours are written blue, green, red: 0xF6FAEE is RGB(238, 250, 246).
  VSFlexGrid1.SetBackColorFrozen(0xF6FAEE);
  // The user drags rows to a new place by their fixed cells.
  VSFlexGrid1.SetExplorerBar(grid::kExplorerBarMoveRows);
  SSTab1.SetTab(0);

  DisplaySettings& display = Pub().DisplaySettings;
  display.ShowFeeRatesInFeeMode = 0;
  InputMethodFlag = 0;
  // Stays 0 until stage 13 sets it to 1, so a load that ends earlier leaves it at 0.
  StartupFinished = 0;
  display.SelectedRowColor = 0xFEEFDA;  // RGB(218, 239, 254)
  display.SelectedRowColorOn = 0;

  Text1.SetText("");
  Text5.SetText("");
  Text5.SetVisible(false);

  SetUpSideGrids();
  // The defaults must be in place before stage 3, where ReadSettingsFile receives these same
  // display settings. Stage 13 then sizes the worksheet's columns from them.
  display.ColumnWidths = detail::DefaultColumnWidths();
}

void frmzhuct::SetUpSideGrids() {
  // 行数据: the captions down column 0, the values in column 1.
  const char* rowCaptions[] = {"项目号", "项目名", "定额号", "单  位", "数  量", "费率号", "建安费", "单  价", "备  注"};
  // This grid has no header row: row 0 already holds the first caption.
  VSFlexGrid2.SetFixedRows(0);
  VSFlexGrid2.SetRows(9);
  VSFlexGrid2.SetCols(2);
  VSFlexGrid2.SetFixedCols(1);
  for (int r = 0; r < 9; ++r) VSFlexGrid2.SetTextMatrix(r, 0, rowCaptions[r]);
  VSFlexGrid2.SetColWidth(0, 700);
  VSFlexGrid2.SetColAlignment(0, kCentre);
  VSFlexGrid2.SetColWidth(1, 1800);
  VSFlexGrid2.SetColAlignment(1, kLeft);

  // 定额数据
  VSFlexGrid3.SetRows(1);
  VSFlexGrid3.SetFixedCols(1);
  const ColumnSpec quotaData[] = {{"代号", 500, kCentre}, {"规格名称", 1000, kLeft}, {"单位", 500, kCentre},
                                  {"单价", 650, kRight},  {"数量", 700, kRight},     {"金额", 800, kRight}};
  SetColumns(VSFlexGrid3, quotaData);

  // The quota composition; column 0 does not scroll.
  VSFlexGrid5.SetRows(1);
  VSFlexGrid5.SetFixedCols(0);
  VSFlexGrid5.SetFrozenCols(1);
  const ColumnSpec composition[] = {
      {"代号", 550, kLeft},        {"工料机名称", 2350, kLeft},  {"单位", 550, kCentre},     {"限价", 800, kDefault},
      {"预算价", 800, kDefault},   {"调整价", 800, kDefault},    {"定额耗量", 850, kDefault}, {"数量调整", 850, kDefault},
      {"调整结果", 850, kDefault}, {"定额组合", 800, kDefault},  {"选", 300, kDefault},       {"备注", 0, kDefault}};
  // The last column, 备注, has width 0: it is hidden but can still be read and written as column 11.
  SetColumns(VSFlexGrid5, composition);

  // Quota properties and special adjustments: the quota panels address these rows by number.
  const char* properties[] = {"项目名称", "费率调整", "钢筋种类", "涌潮系数", "洞挖通风(m)", "光面爆破(m2)",
                              "定额组合", "其他调整", "锚杆折算", "埋石量(%)", "备份3",     "备份4",
                              "备份5",   "人工乘系数", "材料乘系数", "机械乘系数"};
  VSFlexGrid6.SetRows(16);
  VSFlexGrid6.SetCols(2);
  VSFlexGrid6.SetFixedCols(1);
  for (int r = 0; r < 16; ++r) VSFlexGrid6.SetTextMatrix(r, 0, properties[r]);
  VSFlexGrid6.SetTextMatrix(0, 1, "调整内容");
  VSFlexGrid6.SetColWidth(0, 1200);
  VSFlexGrid6.SetColWidth(1, 2300);
  // Rows 7, 10, 11 and 12 are hidden by height 0 instead of being left out, so that the rows after
  // them keep their numbers, such as 人工乘系数 at row 13.
  for (int r = 0; r < 16; ++r) VSFlexGrid6.SetRowHeight(r, (r == 7 || r == 10 || r == 11 || r == 12) ? 0 : 260);
  VSFlexGrid6.SetColAlignment(0, kLeft);
  VSFlexGrid6.SetColAlignment(1, kLeft);
  VSFlexGrid6.SetCell(grid::CellAlignment, 0, 0, 0, 1, kCentre);

  // Clearing first keeps the list at five entries when the window is loaded again.
  List6.Clear();
  for (const char* item : {"措施费", "间接费", "利润", "税金", "定额阶段系数"}) List6.AddItem(item);

  // Mixes: column 0 is the tick column.
  VSFlexGrid7.SetRows(1);
  VSFlexGrid7.SetFixedCols(0);
  const ColumnSpec mixes[] = {{"", 200, kDefault}, {"代号", 800, kCentre}, {"混凝土砂浆配合比", 4100, kLeft}};
  SetColumns(VSFlexGrid7, mixes);

  VSFlexGrid8.SetRows(1);
  VSFlexGrid8.SetFixedCols(0);
  const ColumnSpec resources[] = {{"代号", 600, kCentre}, {"工料机名称", 2500, kLeft}, {"单位", 500, kCentre},
                                  {"限价", 700, kRight},  {"预算价", 800, kRight},     {"判断", 0, kDefault}};
  // The 判断 column is hidden by width 0 and remains addressable as column 5.
  SetColumns(VSFlexGrid8, resources);
}

void frmzhuct::BuildFunctionTree() {
  const TreeGroup groups[] = {
      {"gongnj1", "主要功能", false,
       {{"gzgnj1", "工程属性"}, {"gzgnj2", "添加项目(清单)"}, {"gzgnj3", "添加定额"}, {"gzgnj4", "费率设置"},
        {"gzgnj5", "预算单价"}, {"gzgnj6", "造价计算"}, {"gzgnj7", "打印报表"}, {"gzgnj8", "补充定额"}}},
      {"gongnj2", "定额调整", false,
       {{"gzgnj22", "模块编辑"}, {"gzgnj24", "存为临时模块"}, {"gzgnj25", "改变定额号"}, {"gzgnj26", "单价×数量"},
        {"gzgnj27", "批量调整定额"}}},
      {"gongnj3", "其他设置", true,
       {{"gzgnj30", "其他费用设置"}, {"gzgnj31", "数量乘单价"}, {"gzgnj32", "计算器"}, {"gzgnj33", "分析器"},
        {"gzgnj34", "计算信息"}, {"gzgnj36", "添加项目节"}, {"gzgnj37", "打开项目模块"}, {"gzgnj38", "修复错误行"}}},
      {"gongnj4", "表格操作", true,
       {{"gzgnj40", "插入多行"}, {"gzgnj41", "复制本行"}, {"gzgnj42", "增加前行"}, {"gzgnj43", "增加后行"},
        {"gzgnj44", "删除本行"}, {"gzgnj45", "删除多行"}, {"gzgnj46", "项目节复制"}, {"gzgnj47", "项目节粘贴"},
        {"gzgnj48", "行块复制"}, {"gzgnj49", "行块插入"}, {"gzgnj50", "行块剪切"}, {"gzgnj51", "清单行插入"}}},
  };
  ui::TreeNodes& nodes = TreeView3.Nodes();
  for (const TreeGroup& group : groups) {
    const std::string groupKey(group.key);
    // The group node comes before its items, because each child is attached by naming this key as
    // its parent.
    nodes.Add(groupKey, std::string(group.caption), kFolderPicture, kFolderOpenPicture);
    for (const auto& [key, caption] : group.items)
      nodes.Add(groupKey, ui::kTvwChild, std::string(key), std::string(caption), kItemPicture, kItemSelectedPicture);
  }
  // Only 其他设置 and 表格操作 start expanded.
  for (int i = 1; i <= nodes.Count(); ++i) {
    // Nodes are numbered from 1, and children count too, so the loop passes over groups and items
    // alike and picks the two groups by key.
    ui::Node& node = nodes(i);
    if (node.Key() == "gongnj3" || node.Key() == "gongnj4") node.SetExpanded(true);
  }
}

void frmzhuct::BuildNewFileBranch() {
  ui::TreeNodes& nodes = TreeView1.Nodes();
  // The reference is used again after the children are added, so it relies on the collection not
  // moving its nodes.
  ui::Node& root = nodes.Add("sgxjwj", "新建文件夹", kFolderPicture, kFolderOpenPicture);
  const std::pair<const char*, const char*> newFiles[] = {
      {"xjzjwj1", "新建概预算"}, {"xjzjwj3", "新建工程量清单"}, {"xjzjwj4", "新建自由表"}, {"xjzjwj7", "从文件新建"}};
  for (const auto& [key, text] : newFiles)
    nodes.Add("sgxjwj", ui::kTvwChild, key, text, kDocumentPicture, kDocumentOpenPicture);
  root.SetExpanded(true);
  File1.SetPattern("*.qpj;*.qpj");
  if (program_.Services.ConnectTaskPaneTrees) program_.Services.ConnectTaskPaneTrees(*this);
}

// Runs once for each folder kind, samples first. Both branches share TreeView1, so the file
// numbers start at 1 for samples and 101 for projects; the ranges stay apart for up to 100 sample
// files.
void frmzhuct::BuildFolderBranch(bool sampleFolder) {
  const std::string name = sampleFolder ? "示例文件夹" : "项目文件夹";
  const std::string folderKey = sampleFolder ? "sgslwjj" : "sgxmwjj";
  const int firstNumber = sampleFolder ? 1 : 101;
  ui::TreeNodes& nodes = TreeView1.Nodes();
  ui::Node& folderNode = nodes.Add(folderKey, name, kFolderPicture, kFolderOpenPicture);
  const std::string folder = sys::JoinPath(App().Path(), name);
  if (!sys::FolderExists(folder)) {
    // A folder created just now has no files to list, so the branch stays empty and collapsed, and
    // the last file key is left as it was.
    sys::CreateFolder(folder);
    return;
  }
  File1.SetPath(folder);
  const std::vector<std::string> files = File1.Items();
  // The third project file has i = 2 and gets the key " 103_". The last pass leaves the final
  // file's key in the member for this folder kind.
  for (std::size_t i = 0; i < files.size(); ++i) {
    // A blank, the file's number, "_": the click handlers read the number back.
    const std::string key = " " + std::to_string(firstNumber + static_cast<int>(i)) + "_";
    nodes.Add(folderKey, ui::kTvwChild, key, files[i], kDocumentPicture, kDocumentOpenPicture);
    (sampleFolder ? LastSampleFileKey : LastProjectFileKey) = key;
  }
  if (sampleFolder) folderNode.SetExpanded(true);
}

// Both counters must be set beforehand; ReadFavouritesAndFinish starts them at 1 and 1000. The
// list entry, the node key and the caption all use the same folder number.
void frmzhuct::AddFavouriteFolder(const std::string& entry) {
  const std::string folder = FavouriteFolder(entry);
  const std::string number = std::to_string(FavouriteNumber);
  List3.AddItem(FavouriteEntry(FavouriteNumber, folder));
  // The node shows the folder's last component: the text after its last separator.
  const std::size_t cut = folder.find_last_of("\\/");
  // For "C:\work\north" the last separator is at 7, so the node reads "1)north" as the first
  // favourite. A path without a separator is shown whole.
  const std::string last = cut == std::string::npos ? folder : folder.substr(cut + 1);
  ui::TreeNodes& nodes = TreeView5.Nodes();
  const std::string folderKey = number + "_";
  nodes.Add(folderKey, number + ")" + last, kFolderPicture, kFolderOpenPicture);
  File1.SetPath(folder);
  for (const std::string& file : File1.Items()) {
    // The count runs on across folders, which keeps file keys unique in the tree: the first file
    // is "1001_", well above folder keys such as "1_".
    ++FavouriteFileKey;
    nodes.Add(folderKey, ui::kTvwChild, std::to_string(FavouriteFileKey) + "_", file, kDocumentPicture,
              kDocumentOpenPicture);
  }
  // Advanced last, since everything above belongs to the current number.
  ++FavouriteNumber;
}

}  // namespace hyd
