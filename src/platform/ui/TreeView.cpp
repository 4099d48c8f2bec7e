#include "platform/ui/TreeView.h"

#include <algorithm>

#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/vb/Error.h"

namespace ui {

void Node::SetText(std::string t) { text_ = std::move(t); tree_->NodeChanged(); }
void Node::SetImage(int i) { image_ = i; tree_->NodeChanged(); }
void Node::SetSelectedImage(int i) { selectedImage_ = i; tree_->NodeChanged(); }
void Node::SetExpanded(bool b) { expanded_ = b; tree_->NodeChanged(); }
void Node::SetChecked(bool b) { checked_ = b; tree_->NodeChanged(); }

const std::vector<Node*>& Node::Siblings() const {
  return parent_ ? parent_->children_ : tree_->nodes_.roots_;
}

void Node::RenumberSlots(std::vector<Node*>& siblings, std::size_t from) {
  for (std::size_t i = from; i < siblings.size(); ++i) siblings[i]->slot_ = i;
}

Node* Node::Next() const {
  const auto& s = Siblings();
  return slot_ + 1 < s.size() ? s[slot_ + 1] : nullptr;
}

Node* Node::Previous() const {
  const auto& s = Siblings();
  return slot_ > 0 && slot_ <= s.size() ? s[slot_ - 1] : nullptr;
}

Node* Node::FirstSibling() const { return Siblings().front(); }
Node* Node::LastSibling() const { return Siblings().back(); }

Node* Node::Root() const {
  const Node* n = this;
  while (n->parent_) n = n->parent_;
  return const_cast<Node*>(n);
}

Node* TreeNodes::Resolve(const NodeRef& ref) const {
  if (const int* index = std::get_if<int>(&ref.ref)) {
    if (*index < 1 || *index > Count()) return nullptr;
    return nodes_[static_cast<std::size_t>(*index - 1)].get();
  }
  if (const std::string* key = std::get_if<std::string>(&ref.ref)) return Find(*key);
  if (Node* const* node = std::get_if<Node*>(&ref.ref)) {
    for (const auto& n : nodes_)
      if (n.get() == *node) return *node;
  }
  return nullptr;
}

Node* TreeNodes::Find(std::string_view key) const {
  if (key.empty()) return nullptr;
  const auto found = byKey_.find(key);
  return found == byKey_.end() ? nullptr : found->second;
}

Node& TreeNodes::operator()(const NodeRef& node) const {
  if (Node* found = Resolve(node)) return *found;
  if (std::holds_alternative<int>(node.ref)) vb::Raise(35600, "Index out of bounds");
  vb::Raise(vb::kNodeRelativeNotFound, "Element not found");
}

Node& TreeNodes::Add(std::string key, std::string text, int image, int selectedImage) {
  return Add(NodeRef(), kTvwLast, std::move(key), std::move(text), image, selectedImage);
}

Node& TreeNodes::Add(const NodeRef& relative, int relationship, std::string key, std::string text,
                     int image, int selectedImage) {
  Node* rel = nullptr;
  if (!std::holds_alternative<std::monostate>(relative.ref)) {
    rel = Resolve(relative);
    if (!rel) vb::Raise(vb::kNodeRelativeNotFound, "Element not found");
  }
  if (Find(key)) vb::Raise(vb::kNodeKeyNotUnique, "Key is not unique in collection");

  std::unique_ptr<Node> made(new Node(tree_, std::move(key), std::move(text)));
  Node* node = made.get();
  node->image_ = image;
  node->selectedImage_ = selectedImage;

  std::vector<Node*>* siblings = &roots_;
  std::size_t at = roots_.size();
  if (rel && relationship == kTvwChild) {
    node->parent_ = rel;
    siblings = &rel->children_;
    at = siblings->size();
  } else if (rel) {
    node->parent_ = rel->parent_;
    siblings = rel->parent_ ? &rel->parent_->children_ : &roots_;
    const std::size_t pos = rel->slot_;
    switch (relationship) {
      case kTvwFirst: at = 0; break;
      case kTvwNext: at = pos + 1; break;
      case kTvwPrevious: at = pos; break;
      default: at = siblings->size(); break;
    }
  } else if (relationship == kTvwFirst) {
    at = 0;
  }
  siblings->insert(siblings->begin() + static_cast<std::ptrdiff_t>(at), node);
  Node::RenumberSlots(*siblings, at);
  // The view names the node's own key, which lives as long as the node and never changes.
  if (!node->key_.empty()) byKey_.emplace(node->key_, node);
  nodes_.push_back(std::move(made));
  node->index_ = Count();
  tree_.NodeChanged();
  return *node;
}

void TreeNodes::Remove(const NodeRef& ref) {
  Node& node = (*this)(ref);
  std::vector<Node*> gone;
  std::vector<Node*> pending{&node};
  while (!pending.empty()) {
    Node* n = pending.back();
    pending.pop_back();
    gone.push_back(n);
    pending.insert(pending.end(), n->children_.begin(), n->children_.end());
  }
  auto& siblings = node.parent_ ? node.parent_->children_ : roots_;
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(node.slot_));
  Node::RenumberSlots(siblings, node.slot_);
  if (std::find(gone.begin(), gone.end(), tree_.selected_) != gone.end()) tree_.selected_ = nullptr;
  for (Node* n : gone)
    if (!n->key_.empty()) byKey_.erase(n->key_);
  nodes_.erase(std::remove_if(nodes_.begin(), nodes_.end(),
                              [&](const std::unique_ptr<Node>& n) {
                                return std::find(gone.begin(), gone.end(), n.get()) != gone.end();
                              }),
               nodes_.end());
  Renumber();
  tree_.NodeChanged();
}

void TreeNodes::Clear() {
  byKey_.clear();
  roots_.clear();
  nodes_.clear();
  tree_.selected_ = nullptr;
  tree_.NodeChanged();
}

void TreeNodes::Renumber() {
  for (std::size_t i = 0; i < nodes_.size(); ++i) nodes_[i]->index_ = static_cast<int>(i + 1);
}

void TreeView::SetSelectedItem(Node* node) {
  selected_ = node;
  // The view shows the selected node, opening its ancestors; the nodes must say so too, or the
  // next refresh of the view would fold them again under the pointer.
  for (Node* p = node ? node->Parent() : nullptr; p; p = p->Parent()) p->expanded_ = true;
  Notify(kAspectContent);
}

void TreeView::UserClickNode(Node& node, int button) {
  EventScope scope(*this);
  if (!Visible() || !Enabled() || &node.Tree() != this) return;
  if (button == 1) SetFocus();
  RaiseEvent(MouseDown, button, 0, 0.f, 0.f);
  if (ParentForm() && ParentForm()->HasUnloaded()) return;
  if (button == 1) {
    selected_ = &node;
    Notify(kAspectContent);
    RaiseEvent(NodeClick, node);
    if (ParentForm() && ParentForm()->HasUnloaded()) return;
  }
  RaiseEvent(MouseUp, button, 0, 0.f, 0.f);
  if (button == 1 && !(ParentForm() && ParentForm()->HasUnloaded())) RaiseEvent(Click);
}

void TreeView::UserDblClickNode(Node& node) {
  EventScope scope(*this);
  if (!Visible() || !Enabled() || &node.Tree() != this) return;
  UserClickNode(node);
  if (ParentForm() && ParentForm()->HasUnloaded()) return;
  if (Nodes().Resolve(&node) && node.Children() > 0) node.SetExpanded(!node.Expanded());
  RaiseEvent(DblClick);
}

void TreeView::UserCheckNode(Node& node) {
  EventScope scope(*this);
  if (!Visible() || !Enabled() || !checkboxes_ || &node.Tree() != this) return;
  node.SetChecked(!node.Checked());
  NodeCheck(node);
}

namespace {

// The codes of the keypad's and the main keys' + and -.
constexpr int kKeyAdd = 107, kKeySubtract = 109, kKeyPlusEquals = 187, kKeyMinus = 189;
// A line of the tree as the desktop draws it (17 pixels), for a page of lines.
constexpr float kLineTwips = 255;

void AddShown(const std::vector<Node*>& level, std::vector<Node*>& out) {
  for (Node* n : level) {
    out.push_back(n);
    if (!n->Expanded()) continue;
    std::vector<Node*> children;
    children.reserve(static_cast<std::size_t>(n->Children()));
    for (Node* c = n->Child(); c; c = c->Next()) children.push_back(c);
    AddShown(children, out);
  }
}

}  // namespace

std::vector<Node*> TreeView::ShownNodes() const {
  std::vector<Node*> shown;
  AddShown(nodes_.Roots(), shown);
  return shown;
}

void TreeView::SelectByKey(Node& node) {
  if (selected_ == &node) return;
  selected_ = &node;
  Notify(kAspectContent);
  const bool wasKeyMove = keyMove_;
  keyMove_ = true;
  RaiseEvent(NodeClick, node);
  keyMove_ = wasKeyMove;
}

void TreeView::DefaultKeyDown(int& keyCode, int shift) {
  if (shift & (kCtrlMask | kAltMask)) return;
  const std::vector<Node*> shown = ShownNodes();
  if (shown.empty()) return;
  // The selected node, or the open node it lies under when it is out of sight.
  Node* at = selected_;
  while (at && std::find(shown.begin(), shown.end(), at) == shown.end()) at = at->Parent();
  const auto pos = at ? std::find(shown.begin(), shown.end(), at) - shown.begin() : -1;
  const auto last = static_cast<std::ptrdiff_t>(shown.size()) - 1;
  const auto page = std::max<std::ptrdiff_t>(1, static_cast<std::ptrdiff_t>(Height() / kLineTwips) - 1);
  auto moveTo = [&](std::ptrdiff_t i) { SelectByKey(*shown[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, last))]); };
  const bool shifted = shift & kShiftMask;
  switch (keyCode) {
    case kKeyUp: moveTo(at ? pos - 1 : 0); return;
    case kKeyDown: moveTo(at ? pos + 1 : 0); return;
    case kKeyHome: moveTo(0); return;
    case kKeyEnd: moveTo(last); return;
    case kKeyPageUp: moveTo(at ? pos - page : 0); return;
    case kKeyPageDown: moveTo(at ? pos + page : 0); return;
    default: break;
  }
  if (!at) {
    if (keyCode == kKeyLeft || keyCode == kKeyRight) moveTo(0);
    return;
  }
  const bool open = at->Children() > 0 && at->Expanded();
  if (keyCode == kKeyLeft) {
    if (open) at->SetExpanded(false);
    else if (at->Parent()) SelectByKey(*at->Parent());
  } else if (keyCode == kKeyRight) {
    if (at->Children() > 0 && !at->Expanded()) at->SetExpanded(true);
    else if (open) SelectByKey(*at->Child());
  } else if (keyCode == kKeyAdd || (keyCode == kKeyPlusEquals && shifted)) {
    if (at->Children() > 0 && !at->Expanded()) at->SetExpanded(true);
  } else if (keyCode == kKeySubtract || (keyCode == kKeyMinus && !shifted)) {
    if (open) at->SetExpanded(false);
  }
}

void TreeView::DefaultKeyPress(int& keyAscii) {
  if (keyAscii == kKeySpace && checkboxes_ && selected_ && nodes_.Resolve(selected_)) UserCheckNode(*selected_);
}

}  // namespace ui
