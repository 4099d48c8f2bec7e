/*
 * Lays out the item picker, fills its tree from one of three catalogue files and turns the
 * collected entries into worksheet rows. LoadCatalogue builds the tree along with nodes_ and
 * treeNodes_, which must stay parallel because the other methods go from a tree node to its
 * catalogue data by index. Ticks and direct takes both end as entry texts in List2, and
 * Command1_Click parses these texts again to make the rows. The current row and its identifier are
 * kept in the shared ProjectState, which Form_Load must set before a catalogue is loaded.
 */
#include "insertion/frmxmjm.h"

#include <algorithm>
#include <exception>

#include "insertion/ItemRows.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Error.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/WorksheetCells.h"

namespace hyd {

namespace {

namespace col = worksheet_columns;
using insertion::CatalogueLevel;

struct CatalogueChoice {
  const char* file;
  const char* failure;
};
// The order is that of the option buttons: LoadCatalogue takes entry option - 1 without a range
// check, so it may be called with 1 to 3 only.
constexpr CatalogueChoice kCatalogues[] = {
    {"sjwjb\\dhsjz\\xmjslsd.dpp", "在加载水利水电枢纽工程时出错，请再试试。"},
    {"sjwjb\\dhsjz\\xmjqtsl.dpp", "在加载其他水利工程时出错，请再试试。"},
    {"sjwjb\\dhsjz\\xmjymzy.dpp", "在加载淹没或征用部分时出错，请再试试。"},
};

constexpr const char* kProblemTitle = "问题提示";
constexpr const char* kNodeClickFailed = "在点击节点时出错";
constexpr const char* kRightClickFailed = "在右击鼠标节点时出错";

}  // namespace

frmxmjm::frmxmjm(HydBudget& program) : Form(program.App, "frmxmjm"), program_(program) {
  SetCaption("工程概、预算项目表");
  SetMinButton(false);
  SetShowInTaskbar(false);
  SetStartUpPosition(ui::kStartCenterOwner);
  // The form sees keys before the focused control does, so Esc closes the window from wherever the
  // focus is.
  SetKeyPreview(true);
  Move(0, 0, 9465, 5265);
  // A control is added to its container before it is moved, and its position counts from that
  // container's corner; nullptr puts it on the form itself.
  auto place = [this](ui::Control& c, ui::Control* container, float left, float top, float width, float height) {
    Add(c, container);
    c.Move(left, top, width, height);
  };
  place(Frame2, nullptr, 0, 40, 4935, 4695);
  Frame2.SetCaption("选择项目节");
  place(TreeView1, &Frame2, 120, 240, 4695, 4335);
  TreeView1.SetCheckboxes(true);
  place(Frame1, nullptr, 5040, 40, 2535, 4695);
  Frame1.SetCaption("选定的项目");
  place(List2, &Frame1, 120, 240, 2295, 4380);
  List2.SetToolTipText("双击为删除");
  place(Frame3, nullptr, 7680, 40, 1695, 1815);
  Frame3.SetCaption("工程类别");
  place(Option1, &Frame3, 120, 400, 1455, 255);
  Option1.SetCaption("枢纽工程");
  place(Option2, &Frame3, 120, 840, 1455, 255);
  Option2.SetCaption("引水河道工程");
  place(Option3, &Frame3, 120, 1320, 1455, 255);
  Option3.SetCaption("征地环境部分");
  place(Label1, nullptr, 7680, 3720, 1695, 735);
  Label1.SetCaption("    请按项、目、节的顺序选择，在选择节或目时，相应的目或项也需选取。");
  place(Text1, nullptr, 40, 4880, 4815, 270);
  const ui::FontSpec bold{"宋体", 9, true};
  place(Command3, nullptr, 5040, 4840, 855, 375);
  Command3.SetCaption("→");
  Command3.SetFont(bold);
  Command3.SetToolTipText("添加选择的项目节");
  place(Command4, nullptr, 5880, 4840, 855, 375);
  Command4.SetCaption("×");
  Command4.SetFont(bold);
  Command4.SetToolTipText("清除选定的项目");
  place(Command1, nullptr, 7320, 4840, 975, 375);
  Command1.SetCaption("确定");
  place(Command2, nullptr, 8400, 4840, 975, 375);
  Command2.SetCaption("取消");

  // Handlers are connected last, so none of them runs while the captions, sizes and positions
  // above are being set.
  Load.Connect([this] { Form_Load(); });
  Resize.Connect([this] { Form_Resize(); });
  KeyPress.Connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
  Option1.Click.Connect([this] { LoadCatalogue(1); });
  Option2.Click.Connect([this] { LoadCatalogue(2); });
  Option3.Click.Connect([this] { LoadCatalogue(3); });
  TreeView1.NodeClick.Connect([this](ui::Node& node) { Text1.SetText(node.Text()); });
  TreeView1.NodeCheck.Connect([this](ui::Node& node) { TreeView1_NodeCheck(node); });
  TreeView1.DblClick.Connect([this] { TakeSelectedNode(kNodeClickFailed); });
  TreeView1.KeyPress.Connect([this](int& keyAscii) {
    if (keyAscii == 13) TakeSelectedNode(kNodeClickFailed);
  });
  // The release acts on the tree's selected node; the pointer position passed in is not used.
  TreeView1.MouseUp.Connect([this](int button, int, float, float) {
    if (button == 2) TakeSelectedNode(kRightClickFailed);
  });
  List2.Click.Connect([this] { Text1.SetText(List2.Text()); });
  List2.DblClick.Connect([this] { RemoveSelectedEntry(); });
  List2.KeyPress.Connect([this](int& keyAscii) {
    if (keyAscii == 13) RemoveSelectedEntry();
  });
  List2.MouseUp.Connect([this](int button, int, float, float) {
    if (button == 2) RemoveSelectedEntry();
  });
  Command3.Click.Connect([this] { Command3_Click(); });
  Command4.Click.Connect([this] { Command4_Click(); });
  Command1.Click.Connect([this] { Command1_Click(); });
  Command2.Click.Connect([this] { Unload(); });
}

// Notes the current row and picks the table that suits it: identifiers 96 to 99 take the third,
// otherwise the project's works type decides between the second and the first. CurrentRow has to
// be stored before an option is set, since LoadCatalogue reads the identifier at that row.
void frmxmjm::Form_Load() {
  try {
    const grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    ProjectState& project = program_.ModPubVar.ProjectState;
    project.CurrentRow = sheet.Row();
    project.CurrentRowIdentifier = worksheet::CellNumber(sheet, project.CurrentRow, col::RowId);
    const double id = project.CurrentRowIdentifier;
    if (id >= 96 && id <= 99) Option3.SetValue(true);
    else if (text::Trim(program_.ModPubVar.ProjectRecords.ProjectProperties.WorksType) == "其他水利工程")
      Option2.SetValue(true);
    else Option1.SetValue(true);
    Command1.SetEnabled(false);
    Text1.SetText("");
  } catch (const std::exception&) {
    GetHost().MsgBox("在启动添加项目节窗体时出错,请再试试", ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

// Replaces the tree with the table of the given option and selects a starting node. List2 is not
// cleared, so entries from several tables can be collected together. Each failure raised inside
// ends in the table's own message.
void frmxmjm::LoadCatalogue(int option) {
  const CatalogueChoice& choice = kCatalogues[option - 1];
  try {
    const auto lines = program_.Data.Read(choice.file);
    // Checked before anything is cleared, so a missing file leaves the previous tree in place.
    if (!lines) vb::Raise(53);
    TreeView1.Nodes().Clear();
    nodes_.clear();
    treeNodes_.clear();
    // The nodes before a faulty line stay in the tree, as the failure leaves them.
    insertion::CatalogueFile read = insertion::ReadCatalogue(lines->Lines());
    // A child is attached by its parent's key, so the parent has to come earlier in the file's
    // node order. The catalogue node is moved into nodes_ only after its key and text have been
    // used, and both vectors grow together to keep their indexes equal.
    for (insertion::CatalogueNode& n : read.nodes) {
      ui::Node& node = n.parentKey.empty()
                           ? TreeView1.Nodes().Add(n.key, n.NodeText())
                           : TreeView1.Nodes().Add(n.parentKey, ui::kTvwChild, n.key, n.NodeText());
      treeNodes_.push_back(&node);
      nodes_.push_back(std::move(n));
    }
    if (!read.complete) vb::Raise(35601);

    grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    ProjectState& project = program_.ModPubVar.ProjectState;
    ui::Node* select = nullptr;
    project.CurrentRowIdentifier = worksheet::CellNumber(sheet, project.CurrentRow, col::RowId);
    const double id = project.CurrentRowIdentifier;
    if (option != 3 && id >= 82 && id <= 86) {
      // The head of part n of an estimate opens on the first child of that part.
      const std::string partCode = std::to_string(static_cast<int>(id) - 81) + "000000";
      // Identifier 83 gives code "2000000", and the node after the one with that code is selected.
      // The loop stops one short of the end so that i + 1 exists; without a match the selection is
      // null.
      for (std::size_t i = 0; i + 1 < nodes_.size(); ++i)
        if (nodes_[i].code == partCode) {
          select = treeNodes_[i + 1];
          break;
        }
    } else {
      // Other rows start on the second node, so a table with fewer than two nodes counts as a
      // failure.
      if (treeNodes_.size() < 2) vb::Raise(35600);
      select = treeNodes_[1];
    }
    TreeView1.SetSelectedItem(select);
    project.CurrentRow = sheet.Row();
    const int row = project.CurrentRow;
    // The last filled column of the three decides the caption; if all are empty the caption stays
    // as it was.
    for (int c : {col::Fixed, col::Level, col::ItemNumber})
      if (!sheet.TextMatrix(row, c).empty())
        SetCaption("水利水电项目节名称 " + sheet.TextMatrix(row, c) + " " + sheet.TextMatrix(row, col::Name));
    if (List2.ListCount() == 0) Command1.SetEnabled(false);
    Text1.SetText("");
  } catch (const std::exception&) {
    GetHost().MsgBox(choice.failure, ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

// Finds the catalogue data by the node's position in treeNodes_, and gives null for a node not
// listed there. The pointer is good only until the next LoadCatalogue, which clears nodes_.
const insertion::CatalogueNode* frmxmjm::NodeOf(const ui::Node& node) const {
  const auto it = std::find(treeNodes_.begin(), treeNodes_.end(), &node);
  return it == treeNodes_.end() ? nullptr : &nodes_[static_cast<std::size_t>(it - treeNodes_.begin())];
}

void frmxmjm::TakeSelectedNode(std::string_view failure) {
  try {
    ui::Node* node = TreeView1.SelectedItem();
    const insertion::CatalogueNode* n = node ? NodeOf(*node) : nullptr;
    // With no node selected there is nothing to take: said, as every failure of the action is.
    if (!n) vb::Raise(91);
    // A part is a heading and cannot be chosen, so it is passed over without a message.
    if (n->level == CatalogueLevel::kPart) return;
    List2.AddItem(n->Entry());
    Command1.SetEnabled(true);
    Text1.SetText(node->Text());
    // Opening the node shows its children, ready for the next choice.
    node->SetExpanded(true);
  } catch (const std::exception&) {
    GetHost().MsgBox(failure, ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

// Rebuilds the ticked share of List2. With X and B listed and A and B ticked, A before B in the
// tree, the list becomes X, A, B. Entries of a table no longer shown have no ticked node and keep
// their place.
void frmxmjm::ListTicked() {
  // The ticked items follow the other entries in the order of the tree, so that an item comes
  // before its sub-items whatever order they were ticked in.
  std::vector<std::string> ticked;
  for (std::size_t i = 0; i < treeNodes_.size(); ++i)
    if (treeNodes_[i]->Checked() && nodes_[i].level != CatalogueLevel::kPart) ticked.push_back(nodes_[i].Entry());
  // Runs backwards because a removal shifts the entries after it.
  for (int i = List2.ListCount() - 1; i >= 0; --i)
    if (std::find(ticked.begin(), ticked.end(), List2.List(i)) != ticked.end()) List2.RemoveItem(i);
  for (const std::string& entry : ticked) List2.AddItem(entry);
  Command1.SetEnabled(List2.ListCount() > 0);
}

void frmxmjm::TreeView1_NodeCheck(ui::Node& node) {
  // A tick is a choice: the item joins the chosen list at once, and leaves it when unticked.
  const insertion::CatalogueNode* n = NodeOf(node);
  if (!n || n->level == CatalogueLevel::kPart) return;
  // Unticking removes every copy of the entry, also one taken by double-click. ListTicked no
  // longer sees the node as ticked and so could not remove it itself.
  if (!node.Checked())
    for (int i = List2.ListCount() - 1; i >= 0; --i)
      if (List2.List(i) == n->Entry()) List2.RemoveItem(i);
  ListTicked();
}

// Puts the ticked nodes into List2, first ticking their missing parents if the current row is an
// empty part head, where no parent item exists yet for them to stand under.
void frmxmjm::Command3_Click() {
  try {
    const grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    const int row = program_.ModPubVar.ProjectState.CurrentRow;
    const double id = worksheet::CellNumber(sheet, row, col::RowId);
    // Only an empty part head gets the missing parents ticked; on the last row there is nothing
    // below to look at, so it counts as empty.
    const bool emptyHead = id >= 82 && id <= 99 &&
                           (row + 1 >= sheet.Rows() || worksheet::CellNumber(sheet, row + 1, col::RowId) <= 99);
    // A head with identifier 83 followed by a row with 84 is empty; followed by a row with 101 it
    // is not, and then only the user's own ticks are listed.
    if (emptyHead) {
      for (ui::Node* node : treeNodes_) {
        if (!node->Checked()) continue;
        const insertion::CatalogueNode* n = NodeOf(*node);
        if (n->level == CatalogueLevel::kPart) continue;
        ui::Node* parent = node->Parent();
        // Two steps up are enough for three item levels: a ticked detail ticks its sub-item and
        // its item. The climb stops at the part, which is never ticked here.
        if (parent && NodeOf(*parent)->level != CatalogueLevel::kPart) {
          parent->SetChecked(true);
          ui::Node* grandparent = parent->Parent();
          if (grandparent && NodeOf(*grandparent)->level != CatalogueLevel::kPart) grandparent->SetChecked(true);
        }
      }
    }
    ListTicked();
  } catch (const std::exception&) {
  }
}

// Empties the chosen list only. The ticks in the tree remain, and the next ListTicked lists those
// items again.
void frmxmjm::Command4_Click() {
  try {
    List2.Clear();
    Command1.SetEnabled(false);
  } catch (const std::exception&) {
    GetHost().MsgBox("在删除选定的项目时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

void frmxmjm::RemoveSelectedEntry() {
  const int i = List2.ListIndex();
  // The index is negative when no entry is selected, so there is nothing to remove.
  if (i < 0) return;
  List2.RemoveItem(i);
  if (List2.ListCount() == 0) Command1.SetEnabled(false);
}

// Checks all entries first and builds the rows afterwards, so a refusal leaves the worksheet
// untouched. The message about a "DJ" row is only a notice, and the work goes on after it.
void frmxmjm::Command1_Click() {
  try {
    grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    const DisplaySettings& display = program_.ModPubVar.DisplaySettings;
    if (text::Trim(sheet.TextMatrix(sheet.Row(), col::RowKind)) == "DJ")
      GetHost().MsgBox("选定行项目设置为单价乘数量，\r\n \r\n添加比它小的下一级将不参加计算。", ui::kOkOnly,
                       ui::kInformation, "信息提示");
    // An item of another part would land under this part's head and its cost be summed into this
    // part: the user is told where it belongs instead, and nothing is added.
    if (const int part = CurrentPart(); part > 0 && !Option3.Value()) {
      for (const std::string& entry : List2.Items()) {
        const double code = vb::Val(entry);
        // The millions digit is the part: 2010000 belongs to part 2 and is refused under part 1.
        // Codes outside seven digits are not checked.
        const int itsPart = static_cast<int>(code / 1000000);
        if (code >= 1000000 && code < 10000000 && itsPart != part) {
          const insertion::CatalogueRow r = insertion::CatalogueRowOf(entry);
          GetHost().MsgBox("“" + text::Trim(entry.substr(0, entry.find(','))) + " " + r.name + "”属于第" +
                               insertion::ItemNumeral(itsPart) + "部分，不能添加到第" + insertion::ItemNumeral(part) +
                               "部分之下。\r\n\r\n请把它从选定的项目中去掉，到第" + insertion::ItemNumeral(itsPart) +
                               "部分的行上添加。",
                           ui::kOkOnly, ui::kInformation, "信息提示");
          return;
        }
      }
    }
    std::vector<insertion::PickedItemRow> rows;
    for (const std::string& entry : List2.Items()) {
      const insertion::CatalogueRow r = insertion::CatalogueRowOf(entry);
      insertion::PickedItemRow row;
      row.level = std::to_string(r.level);
      // The item number carries the level's prefix, while number and the tree text are kept
      // without it.
      row.itemNumber = display.LevelNamePrefix[r.level] + r.number;
      row.numberAmongSiblings = true;
      row.prefix = display.LevelNamePrefix[r.level];
      row.number = r.number;
      row.name = r.name;
      row.unit = r.unit;
      row.treeText = r.number + " " + r.name;
      // Levels 1, 2 and 3 get images 5, 7 and 9, and the selected image is the next one: 6, 8 and
      // 10.
      row.image = r.level == 1 ? 5 : r.level == 2 ? 7 : 9;
      row.selectedImage = row.image + 1;
      rows.push_back(std::move(row));
    }
    // Any outcome but kDone keeps the window open with its list, so the user can try again.
    if (insertion::InsertPickedRows(program_, rows, false) == insertion::InsertOutcome::kDone) Unload();
  } catch (const std::exception&) {
    // The window stays open with its list.
  }
}

// Walks up from the current row until a head or a summary row settles the answer; rows with other
// identifiers are passed over. An item below the head with identifier 83 gives part 2. The result
// is 0 when there is no such head or the project is of another kind, and the caller then skips its
// part check.
int frmxmjm::CurrentPart() const {
  // The part head of an estimate at or above the current row: RowId 82 to 86 for parts one to five.
  if (program_.ModPubVar.ProjectState.ProjectKind != 1) return 0;
  const grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
  for (int r = std::min(sheet.Row(), sheet.Rows() - 1); r >= 1; --r) {
    const double id = worksheet::CellNumber(sheet, r, col::RowId);
    if (id >= 82 && id <= 86) return static_cast<int>(id) - 81;
    if (id >= 1 && id <= 80) return 0;  // a summary row: no part
  }
  return 0;
}

void frmxmjm::Form_KeyPress(int& keyAscii) {
  if (keyAscii == 27) Unload();
}

// Lays the window out again from left to right, each step using positions set before it, so the
// order matters. At width 9465, Frame2 becomes 4732 wide, Frame3 starts at 7570 and Frame1 at
// 4832, which leaves Frame1 a width of 2638.
void frmxmjm::Form_Resize() {
  try {
    const float w = Width(), h = Height();
    // A value that is zero or negative is not applied, so in a very small window the control keeps
    // its last size or position.
    auto positive = [](float v, auto set) {
      if (v > 0) set(v);
    };
    Frame2.SetWidth(static_cast<float>(static_cast<int>(w / 2)));
    positive(Frame2.Width() - 200, [&](float v) { TreeView1.SetWidth(v); });
    positive(h - 975, [&](float v) { Frame2.SetHeight(v); });
    positive(Frame2.Height() - 360, [&](float v) { TreeView1.SetHeight(v); });
    positive(w - Frame3.Width() - 200, [&](float v) { Frame3.SetLeft(v); });
    Label1.SetLeft(Frame3.Left());
    Frame1.SetLeft(Frame2.Width() + 100);
    positive(Frame3.Left() - Frame1.Left() - 100, [&](float v) { Frame1.SetWidth(v); });
    positive(Frame1.Width() - 200, [&](float v) { List2.SetWidth(v); });
    positive(h - 975, [&](float v) { Frame1.SetHeight(v); });
    positive(Frame1.Height() - 315, [&](float v) { List2.SetHeight(v); });
    positive(w - 2250, [&](float v) { Command1.SetLeft(v); });
    positive(w - 1175, [&](float v) { Command2.SetLeft(v); });
    positive(h - 845, [&](float v) { Command1.SetTop(v); });
    // The other buttons copy Command1's top, so the row stays level even when that value was not
    // applied.
    Command2.SetTop(Command1.Top());
    positive(h - 760, [&](float v) { Text1.SetTop(v); });
    Command3.SetTop(Command1.Top());
    Command4.SetTop(Command1.Top());
    Command3.SetLeft(Frame1.Left());
    Command4.SetLeft(Command3.Left() + Command3.Width() - 10);
  } catch (const std::exception&) {
  }
}

}  // namespace hyd
