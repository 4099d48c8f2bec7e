// The tree's node collection: placement by relationship, lookups, removal and its errors.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TreeView.h"
#include "platform/vb/Error.h"
#include "support/ScriptedHost.h"

namespace {

using Lines = std::vector<std::string>;

int ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const vb::Error& e) {
    return e.Number();
  }
  return 0;
}

std::vector<std::string> Texts(const std::vector<ui::Node*>& nodes) {
  std::vector<std::string> out;
  for (const ui::Node* n : nodes) out.push_back(n->Text());
  return out;
}

std::vector<std::string> ChildTexts(const ui::Node& parent) {
  std::vector<std::string> out;
  for (const ui::Node* n = parent.Child(); n; n = n->Next()) out.push_back(n->Text());
  return out;
}

class TreeViewNodes : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& nodes = tree.Nodes();
    nodes.Add("sgxjwj", "新建文件夹");
    nodes.Add("sgxjwj", ui::kTvwChild, "xjzjwj1", "新建概预算");
    nodes.Add("sgxjwj", ui::kTvwChild, "xjzjwj3", "新建工程量清单");
    nodes.Add("sgslwjj", "示例文件夹");
  }
  ui::TreeView tree{"TreeView1"};
};

TEST_F(TreeViewNodes, RelationshipsPlaceTheNode) {
  auto& nodes = tree.Nodes();
  nodes.Add("xjzjwj1", ui::kTvwNext, "xjzjwj4", "新建自由表");
  nodes.Add("xjzjwj1", ui::kTvwPrevious, "first", "在前");
  nodes.Add("xjzjwj3", ui::kTvwLast, "last", "最后");
  nodes.Add("xjzjwj3", ui::kTvwFirst, "top", "最前");
  EXPECT_EQ(ChildTexts(nodes("sgxjwj")),
            (std::vector<std::string>{"最前", "在前", "新建概预算", "新建自由表", "新建工程量清单", "最后"}));
  EXPECT_EQ(Texts(nodes.Roots()), (std::vector<std::string>{"新建文件夹", "示例文件夹"}));
  EXPECT_EQ(nodes("xjzjwj4").Parent(), &nodes("sgxjwj"));
  EXPECT_EQ(nodes("sgxjwj").Children(), 6);
  EXPECT_EQ(nodes(1).Key(), "sgxjwj");  // positions follow the order of adding
  EXPECT_EQ(nodes(5).Key(), "xjzjwj4");
  EXPECT_EQ(nodes("top").Root(), &nodes(1));
  EXPECT_EQ(nodes("last").LastSibling(), &nodes("last"));
}

TEST_F(TreeViewNodes, Errors) {
  auto& nodes = tree.Nodes();
  EXPECT_EQ(ErrorOf([&] { nodes.Add("nosuch", ui::kTvwChild, "k", "x"); }), vb::kNodeRelativeNotFound);
  EXPECT_EQ(ErrorOf([&] { nodes.Add(99, ui::kTvwChild, "k", "x"); }), vb::kNodeRelativeNotFound);
  EXPECT_EQ(ErrorOf([&] { nodes.Add("sgxjwj", ui::kTvwChild, "xjzjwj1", "again"); }), vb::kNodeKeyNotUnique);
  EXPECT_EQ(ErrorOf([&] { nodes.Add("sgslwjj", "again"); }), vb::kNodeKeyNotUnique);
  EXPECT_EQ(ErrorOf([&] { nodes("nosuch"); }), vb::kNodeRelativeNotFound);
  EXPECT_EQ(ErrorOf([&] { nodes(0); }), 35600);
  EXPECT_EQ(nodes.Count(), 4);  // the refused adds left nothing behind
  // Nodes without a key may repeat.
  nodes.Add("", "a");
  nodes.Add("", "b");
  EXPECT_EQ(nodes.Count(), 6);
}

TEST_F(TreeViewNodes, RemoveTakesTheSubtreeAndRenumbers) {
  auto& nodes = tree.Nodes();
  tree.SetSelectedItem(&nodes("xjzjwj3"));
  nodes.Remove("sgxjwj");
  EXPECT_EQ(nodes.Count(), 1);
  EXPECT_EQ(nodes(1).Key(), "sgslwjj");
  EXPECT_EQ(nodes(1).Index(), 1);
  EXPECT_EQ(tree.SelectedItem(), nullptr);
  EXPECT_EQ(nodes.Find("xjzjwj1"), nullptr);
  // The key is free again.
  nodes.Add("sgslwjj", ui::kTvwChild, "xjzjwj1", "again");
  nodes.Clear();
  EXPECT_EQ(nodes.Count(), 0);
}

TEST_F(TreeViewNodes, PersonClicksAndCodeSelection) {
  test::ScriptedHost host;
  ui::Application app(host, "/opt/hyd");
  ui::Form form(app, "frm");
  form.Add(tree);
  std::vector<std::string> log;
  tree.NodeClick.Connect([&](ui::Node& n) {
    // The clicked node is already the tree's selected node.
    log.push_back("NodeClick " + n.Key() + " selected " + tree.SelectedItem()->Key());
  });
  tree.Click.Connect([&] { log.push_back("Click"); });
  tree.MouseUp.Connect([&](int button, int, float, float) { log.push_back("MouseUp " + std::to_string(button)); });

  tree.UserClickNode(tree.Nodes()("xjzjwj3"));
  tree.UserClickNode(tree.Nodes()("sgslwjj"), 2);  // right button: selection stays
  EXPECT_EQ(log, (std::vector<std::string>{"NodeClick xjzjwj3 selected xjzjwj3", "MouseUp 1", "Click", "MouseUp 2"}));
  EXPECT_EQ(tree.SelectedItem()->Key(), "xjzjwj3");

  tree.UserDblClickNode(tree.Nodes()("sgxjwj"));
  EXPECT_TRUE(tree.Nodes()("sgxjwj").Expanded());
}

// The keys of a tree control over a tree of two groups:
//   A (open) > A1, A2 (closed) > A2a;  B (closed) > B1
struct TreeKeyCase {
  const char* name;
  const char* from;  // the selected node before the key ("" none)
  int keyCode;
  int shift;
  const char* selected;  // the selected node after it
  Lines clicks;          // NodeClick, in order
  bool aOpen, a2Open, bOpen;
};

constexpr int kAdd = 107, kSubtract = 109, kPlusEquals = 187, kMinus = 189;

const TreeKeyCase kTreeKeys[] = {
    {"Down goes to the next node on show", "A1", ui::kKeyDown, 0, "A2", {"A2"}, true, false, false},
    {"Down skips what a closed node hides", "A2", ui::kKeyDown, 0, "B", {"B"}, true, false, false},
    {"Down stops at the last node", "B", ui::kKeyDown, 0, "B", {}, true, false, false},
    {"Up goes to the node above", "A1", ui::kKeyUp, 0, "A", {"A"}, true, false, false},
    {"Down with nothing selected takes the first node", "", ui::kKeyDown, 0, "A", {"A"}, true, false, false},
    {"Home", "B", ui::kKeyHome, 0, "A", {"A"}, true, false, false},
    {"End", "A1", ui::kKeyEnd, 0, "B", {"B"}, true, false, false},
    {"Right opens a closed node", "A2", ui::kKeyRight, 0, "A2", {}, true, true, false},
    {"Right on an open node goes to its first child", "A", ui::kKeyRight, 0, "A1", {"A1"}, true, false, false},
    {"Left closes an open node", "A", ui::kKeyLeft, 0, "A", {}, false, false, false},
    {"Left on a leaf goes to its parent", "A1", ui::kKeyLeft, 0, "A", {"A"}, true, false, false},
    {"keypad + opens", "B", kAdd, 0, "B", {}, true, false, true},
    {"main + (Shift and =) opens", "B", kPlusEquals, ui::kShiftMask, "B", {}, true, false, true},
    {"= alone opens nothing", "B", kPlusEquals, 0, "B", {}, true, false, false},
    {"keypad - closes", "A", kSubtract, 0, "A", {}, false, false, false},
    {"main - closes", "A", kMinus, 0, "A", {}, false, false, false},
    {"Ctrl+Down moves nothing", "A1", ui::kKeyDown, ui::kCtrlMask, "A1", {}, true, false, false},
};

TEST(TreeViewKeys, TheKeysMoveTheSelectionAsClicksDoAndOpenAndCloseNodes) {
  for (const TreeKeyCase& c : kTreeKeys) {
    SCOPED_TRACE(c.name);
    test::ScriptedHost host;
    ui::Application app(host, "/opt/hyd");
    ui::Form form(app, "frm");
    ui::TreeView tree{"TreeView3"};
    form.Add(tree);
    auto& nodes = tree.Nodes();
    for (const char* root : {"A", "B"}) nodes.Add(root, root);
    nodes.Add("A", ui::kTvwChild, "A1", "A1");
    nodes.Add("A", ui::kTvwChild, "A2", "A2");
    nodes.Add("A2", ui::kTvwChild, "A2a", "A2a");
    nodes.Add("B", ui::kTvwChild, "B1", "B1");
    nodes("A").SetExpanded(true);
    if (*c.from) tree.SetSelectedItem(&nodes(c.from));
    Lines clicks, mouse;
    tree.NodeClick.Connect([&](ui::Node& n) {
      // As after a click, the node is the selected one when NodeClick runs.
      EXPECT_EQ(tree.SelectedItem(), &n);
      clicks.push_back(n.Key());
    });
    tree.MouseUp.Connect([&](int, int, float, float) { mouse.push_back("MouseUp"); });
    tree.Click.Connect([&] { mouse.push_back("Click"); });
    tree.UserKey(c.keyCode, c.shift);
    ASSERT_NE(tree.SelectedItem(), nullptr);
    EXPECT_EQ(tree.SelectedItem()->Key(), c.selected);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_TRUE(mouse.empty());  // a key is no mouse click
    EXPECT_EQ(nodes("A").Expanded(), c.aOpen);
    EXPECT_EQ(nodes("A2").Expanded(), c.a2Open);
    EXPECT_EQ(nodes("B").Expanded(), c.bOpen);
  }
}

TEST(TreeViewKeys, SpaceTicksAsTheBoxDoesAndEnterIsLeftToKeyPress) {
  test::ScriptedHost host;
  ui::Application app(host, "/opt/hyd");
  ui::Form form(app, "frm");
  ui::TreeView tree{"TreeView1"};
  form.Add(tree);
  tree.SetCheckboxes(true);
  ui::Node& item = tree.Nodes().Add("1", "建筑工程");
  Lines keys;
  tree.KeyPress.Connect([&](int& keyAscii) { keys.push_back(std::to_string(keyAscii)); });
  tree.UserKey(ui::kKeySpace);  // nothing selected: nothing to tick
  EXPECT_FALSE(item.Checked());
  tree.UserKey(ui::kKeyHome);
  tree.UserKey(ui::kKeySpace);
  EXPECT_TRUE(item.Checked());
  tree.UserKey(ui::kKeySpace);
  EXPECT_FALSE(item.Checked());
  tree.UserKey(ui::kKeyReturn);
  EXPECT_EQ(keys, (Lines{"32", "32", "32", "13"}));

  tree.SetCheckboxes(false);  // a tree without boxes ticks nothing
  tree.UserKey(ui::kKeySpace);
  EXPECT_FALSE(item.Checked());
}

}  // namespace
