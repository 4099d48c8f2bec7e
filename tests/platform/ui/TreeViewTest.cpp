// The tree's node collection: placement by relationship, lookups, removal and its errors.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Form.h"
#include "platform/ui/TreeView.h"
#include "platform/vb/Error.h"
#include "support/ScriptedHost.h"

namespace {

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

  // A node selected from code is shown, so its folded parent opens; nothing fires.
  tree.Nodes()("sgxjwj").SetExpanded(false);
  log.clear();
  tree.SetSelectedItem(&tree.Nodes()("xjzjwj1"));
  EXPECT_TRUE(tree.Nodes()("sgxjwj").Expanded());
  EXPECT_TRUE(log.empty());
}

}  // namespace
