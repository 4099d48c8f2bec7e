#pragma once
// The tree view and its nodes. Nodes belong to the tree (Nodes().Add creates them); a Node&
// stays valid until the node is removed. Node positions (Index) count from 1 in the order the
// nodes were added and close up when nodes are removed.
//
// Events: NodeClick(node) when a person clicks a node with the left button (it becomes the
// selected node first), then Click; a right click moves nothing and fires only the mouse events.
// DblClick also expands or collapses the node. Setting SelectedItem, Expanded or Checked from
// code fires nothing; a selected node is revealed: its collapsed ancestors are expanded.
//
// The keys of a tree control: Up, Down, Home, End, Page Up and Page Down move the selection over
// the nodes on show, Left closes the node or goes to its parent, Right opens it or goes to its
// first child, + and - (keypad or main keys) open and close it, Space ticks it in a tree with
// check boxes. A move by a key fires NodeClick as a click does (no mouse events); a tick by Space
// is the tick a click on the box makes. Enter is left to KeyPress.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/ui/Control.h"

namespace ui {

class ImageList;
class TreeView;

// Where Nodes().Add puts a node relative to the node named as relative.
enum NodeRelationship : int { kTvwFirst = 0, kTvwLast = 1, kTvwNext = 2, kTvwPrevious = 3, kTvwChild = 4 };

class Node {
 public:
  const std::string& Text() const { return text_; }
  void SetText(std::string t);
  const std::string& Key() const { return key_; }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  // Image-list positions (0: none).
  int Image() const { return image_; }
  void SetImage(int i);
  int SelectedImage() const { return selectedImage_; }
  void SetSelectedImage(int i);
  bool Expanded() const { return expanded_; }
  void SetExpanded(bool b);
  bool Checked() const { return checked_; }
  void SetChecked(bool b);

  int Index() const { return index_; }
  Node* Parent() const { return parent_; }
  int Children() const { return static_cast<int>(children_.size()); }
  Node* Child() const { return children_.empty() ? nullptr : children_.front(); }
  Node* Next() const;
  Node* Previous() const;
  Node* FirstSibling() const;
  Node* LastSibling() const;
  Node* Root() const;
  TreeView& Tree() const { return *tree_; }

 private:
  friend class TreeNodes;
  friend class TreeView;
  Node(TreeView& tree, std::string key, std::string text) : tree_(&tree), key_(std::move(key)), text_(std::move(text)) {}
  const std::vector<Node*>& Siblings() const;
  // The positions in the sibling list from `from` on are written again after an insertion or a
  // removal, so that Next and Previous need no search.
  static void RenumberSlots(std::vector<Node*>& siblings, std::size_t from = 0);

  TreeView* tree_;
  std::string key_;
  std::string text_;
  std::string tag_;
  int image_ = 0, selectedImage_ = 0;
  bool expanded_ = false, checked_ = false;
  int index_ = 0;
  std::size_t slot_ = 0;  // position among its siblings
  Node* parent_ = nullptr;
  std::vector<Node*> children_;
};

// A node named by its position, its key, or itself.
struct NodeRef {
  NodeRef() = default;
  NodeRef(int index) : ref(index) {}
  NodeRef(const char* key) : ref(std::string(key)) {}
  NodeRef(std::string key) : ref(std::move(key)) {}
  NodeRef(std::string_view key) : ref(std::string(key)) {}
  NodeRef(Node& node) : ref(&node) {}
  NodeRef(Node* node) : ref(node) {}
  std::variant<std::monostate, int, std::string, Node*> ref;
};

class TreeNodes {
 public:
  explicit TreeNodes(TreeView& tree) : tree_(tree) {}

  // A new top-level node after the others.
  Node& Add(std::string key, std::string text, int image = 0, int selectedImage = 0);
  // A node placed by relationship to relative: 35601 when relative names no node, 35602 when
  // the key is already taken. An empty relative places it at the top level (after the others,
  // or first with kTvwFirst).
  Node& Add(const NodeRef& relative, int relationship, std::string key, std::string text,
            int image = 0, int selectedImage = 0);
  // By position from 1 (35600 outside) or by key (35601 when none).
  Node& operator()(const NodeRef& node) const;
  Node* Find(std::string_view key) const;
  int Count() const { return static_cast<int>(nodes_.size()); }
  // Removes the node with everything below it.
  void Remove(const NodeRef& node);
  void Clear();
  const std::vector<Node*>& Roots() const { return roots_; }

 private:
  friend class Node;
  friend class TreeView;
  Node* Resolve(const NodeRef& ref) const;  // nullptr when it names nothing
  void Renumber();

  TreeView& tree_;
  std::vector<std::unique_ptr<Node>> nodes_;  // in Index order
  std::vector<Node*> roots_;
  // The nodes by key, so that adding a node under another stays cheap in a large tree.
  std::unordered_map<std::string_view, Node*> byKey_;
};

class TreeView : public Control {
 public:
  explicit TreeView(std::string name = {}, int index = -1) : Control(std::move(name), index) {}

  TreeNodes& Nodes() { return nodes_; }
  const TreeNodes& Nodes() const { return nodes_; }
  Node* SelectedItem() const { return selected_; }
  void SetSelectedItem(Node* node);

  // 0..7: which of text, pictures, plus/minus and lines are drawn.
  int Style() const { return style_; }
  void SetStyle(int s) { style_ = s; Notify(kAspectLook); }
  int LineStyle() const { return lineStyle_; }
  void SetLineStyle(int s) { lineStyle_ = s; Notify(kAspectLook); }
  bool Checkboxes() const { return checkboxes_; }
  void SetCheckboxes(bool b) { checkboxes_ = b; Notify(kAspectLook); }
  ImageList* GetImageList() const { return imageList_; }
  void SetImageList(ImageList* list) { imageList_ = list; Notify(kAspectLook); }

  // Person input.
  void UserClickNode(Node& node, int button = 1);
  void UserDblClickNode(Node& node);
  void UserCheckNode(Node& node);

  Event<Node&> NodeClick;
  // A person ticked or unticked the node's box (a click on it, or Space); ticks set from code fire
  // nothing.
  Event<Node&> NodeCheck;
  // True while NodeClick runs for a move by a key rather than a click.
  bool NodeClickByKey() const { return keyMove_; }

 protected:
  void DefaultKeyDown(int& keyCode, int shift) override;
  void DefaultKeyPress(int& keyAscii) override;

 private:
  // The nodes on show (every ancestor open), top to bottom.
  std::vector<Node*> ShownNodes() const;
  // The selection moved by a key: NodeClick when it changed.
  void SelectByKey(Node& node);
  friend class TreeNodes;
  friend class Node;
  void NodeChanged() { Notify(kAspectContent); }

  TreeNodes nodes_{*this};
  Node* selected_ = nullptr;
  int style_ = 7;  // lines, plus/minus, pictures and text
  int lineStyle_ = 0;
  bool checkboxes_ = false;
  bool keyMove_ = false;
  ImageList* imageList_ = nullptr;
};

}  // namespace ui
