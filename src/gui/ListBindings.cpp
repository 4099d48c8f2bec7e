// List boxes, file list boxes and combo boxes. The entries and the current entry are the model's;
// a person's choice goes in through the model's person input and the widget is then redrawn from
// the model.
#include <functional>

#include <QAbstractListModel>
#include <QComboBox>
#include <QTimer>
#include <QStandardItemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>

#include "gui/Bindings.h"
#include "gui/ComboPopup.h"
#include "gui/Fonts.h"
#include "gui/KeyInput.h"
#include "gui/TextPositions.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/EventScope.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListBox.h"

namespace gui {

namespace {

// The entries a widget was last given, so that a notice which did not change them (a move, a
// new current entry, a tick) costs a comparison of the model's texts, not a refill of the widget
// nor a reading of its texts back.
class ShownEntries {
 public:
  bool Same(const std::vector<std::string>& items, bool checkable = false) const {
    return given_ && checkable == checkable_ && items == items_;
  }
  void Take(const std::vector<std::string>& items, bool checkable = false) {
    items_ = items;
    checkable_ = checkable;
    given_ = true;
  }
  // True (and remembered) when `items` or `checkable` differ from what the widget was given.
  bool Changed(const std::vector<std::string>& items, bool checkable = false) {
    if (Same(items, checkable)) return false;
    Take(items, checkable);
    return true;
  }
  const std::vector<std::string>& Items() const { return items_; }
  bool Checkable() const { return checkable_; }

 private:
  std::vector<std::string> items_;
  bool checkable_ = false;
  bool given_ = false;
};

// A change of the entries taken once the handler that made it has returned: a loop that adds a
// bill's thousands of items one at a time to a shown box then costs one refill of the widget,
// where each entry compared, copied and measured every entry before it. Anything else the widget
// is told (a current entry, a text, a look) applies the entries first.
class DeferredContent {
 public:
  explicit DeferredContent(std::function<void()> apply) : apply_(std::move(apply)) {}
  void Schedule() {
    if (pending_) return;
    pending_ = true;
    QTimer::singleShot(0, &context_, [this] { Flush(); });
  }
  void Flush() {
    if (!pending_) return;
    pending_ = false;
    apply_();
  }
  // The entries are being applied now: nothing is left to do later.
  void Done() { pending_ = false; }

 private:
  std::function<void()> apply_;
  QObject context_;  // goes with the binding, and any call still queued with it
  bool pending_ = false;
};

QStringList ToQStrings(const std::vector<std::string>& items) {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(items.size()));
  for (const std::string& s : items) texts.push_back(ToQString(s));
  return texts;
}

// The entries of a list box or file list box as its view reads them: the texts (and ticks) the
// control last gave, made Qt strings only for the rows the view draws. New entries reset the view
// once however long the list is (a bill's thousands of items), where one item widget an entry
// cost a row insertion and a change notice each.
class ListEntries : public QAbstractListModel {
 public:
  explicit ListEntries(QObject* parent) : QAbstractListModel(parent) {}

  // Takes the entries when they or the boxes differ from those shown; true when they did (the
  // view then has no current entry, and no ticks).
  bool Fill(const std::vector<std::string>& items, bool checkable) {
    if (shown_.Same(items, checkable)) return false;
    beginResetModel();
    shown_.Take(items, checkable);
    ticks_.assign(items.size(), false);
    endResetModel();
    return true;
  }
  // The boxes ticked as `ticked` says; the view redraws the rows between the first and the last
  // that changed.
  template <typename Ticked>
  void Tick(Ticked ticked) {
    int first = -1, last = -1;
    for (int i = 0; i < Count(); ++i) {
      const bool t = ticked(i);
      if (ticks_[static_cast<std::size_t>(i)] == t) continue;
      ticks_[static_cast<std::size_t>(i)] = t;
      if (first < 0) first = i;
      last = i;
    }
    if (first >= 0) emit dataChanged(index(first), index(last), {Qt::CheckStateRole});
  }
  int Count() const { return static_cast<int>(shown_.Items().size()); }

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : Count(); }
  QVariant data(const QModelIndex& at, int role) const override {
    if (!at.isValid() || at.row() >= Count()) return {};
    const auto row = static_cast<std::size_t>(at.row());
    if (role == Qt::DisplayRole || role == Qt::EditRole) return ToQString(shown_.Items()[row]);
    if (role == Qt::CheckStateRole && shown_.Checkable()) return static_cast<int>(ticks_[row] ? Qt::Checked : Qt::Unchecked);
    return {};
  }
  Qt::ItemFlags flags(const QModelIndex& at) const override {
    if (!at.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (shown_.Checkable()) f |= Qt::ItemIsUserCheckable;
    return f;
  }

 private:
  ShownEntries shown_;
  std::vector<bool> ticks_;
};

// A list of one line an entry over its own entries: uniform sizes, so that a long list is laid
// out without measuring every entry.
QListView* NewListView() {
  auto* q = new QListView();
  q->setUniformItemSizes(true);
  q->setSelectionMode(QAbstractItemView::SingleSelection);
  q->setEditTriggers(QAbstractItemView::NoEditTriggers);
  q->setModel(new ListEntries(q));
  return q;
}

ListEntries& EntriesOf(QListView& list) { return *static_cast<ListEntries*>(list.model()); }

// The current row, -1 when none.
int CurrentRow(const QListView& list) { return list.currentIndex().row(); }
// Makes `row` current and the only one selected; -1 leaves no current entry.
void SetCurrentRow(QListView& list, int row) {
  list.selectionModel()->setCurrentIndex(list.model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
}

// The list's mouse: a press on an entry (or its box) is the model's click.
class ListMouse : public QObject {
 public:
  using Handler = std::function<void(int row, bool onBox, bool doubleClick)>;
  ListMouse(QListView* list, Handler handler) : QObject(list), list_(list), handler_(std::move(handler)) {
    list->viewport()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease)
      return false;
    auto* e = static_cast<QMouseEvent*>(event);
    if (e->button() != Qt::LeftButton) return false;
    if (type == QEvent::MouseButtonRelease) return true;
    const QModelIndex at = list_->indexAt(e->position().toPoint());
    if (!at.isValid()) return true;
    const QRect r = list_->visualRect(at);
    const bool onBox = (at.flags() & Qt::ItemIsUserCheckable) && e->position().x() < r.left() + r.height() + 2;
    list_->setFocus(Qt::MouseFocusReason);
    handler_(at.row(), onBox, type == QEvent::MouseButtonDblClick);
    return true;
  }

 private:
  QListView* list_;
  Handler handler_;
};

class ListBoxBinding : public ControlBinding {
 public:
  ListBoxBinding(FormWindow& w, ui::ListBox& l) : ControlBinding(w, l), list_(l) {
    auto* q = NewListView();
    SetWidget(q);
    new ListMouse(q, [this](int row, bool onBox, bool dbl) {
      if (!Alive()) return;
      if (dbl) {
        ui::EventScope scope(list_);
        list_.DblClick();
        return;
      }
      if (onBox && list_.Style() == ui::kListCheckbox) list_.UserCheckItem(row);
      else list_.UserClickItem(row);
    });
    ForwardKeys();
  }
  void ApplyAll() override {
    ControlBinding::ApplyAll();
    ApplyContent();
  }

 protected:
  void Apply(int aspect) override {
    ControlBinding::Apply(aspect);
    if (aspect == ui::kAspectContent) deferred_.Schedule();
    else if (aspect == ui::kAspectLook) ApplyContent();
    else if (aspect == ui::kAspectGeometry) {  // a move or TopIndex, not the entries
      deferred_.Flush();
      ApplyTopIndex();
    }
  }

 private:
  void ApplyContent() {
    deferred_.Done();
    if (!Alive() || !Widget()) return;
    auto* q = static_cast<QListView*>(Widget());
    ListEntries& entries = EntriesOf(*q);
    const bool boxes = list_.Style() == ui::kListCheckbox;
    if (entries.Fill(list_.Items(), boxes)) shownTop_ = 0;  // a refilled list shows its first entry
    if (boxes) entries.Tick([this](int i) { return list_.Selected(i); });
    const int index = list_.ListIndex();
    const int current = index >= 0 && index < entries.Count() ? index : -1;
    if (CurrentRow(*q) != current) SetCurrentRow(*q, current);
    if (index < 0) q->clearSelection();
    ApplyTopIndex();
  }
  // Scrolls only when the model's top entry changed.
  void ApplyTopIndex() {
    auto* q = static_cast<QListView*>(Widget());
    const int top = list_.TopIndex();
    if (top == shownTop_ || top < 0 || top >= EntriesOf(*q).Count()) return;
    shownTop_ = top;
    q->scrollTo(q->model()->index(top, 0), QAbstractItemView::PositionAtTop);
  }
  ui::ListBox& list_;
  int shownTop_ = 0;
  DeferredContent deferred_{[this] { ApplyContent(); }};
};

class FileListBoxBinding : public ControlBinding {
 public:
  FileListBoxBinding(FormWindow& w, ui::FileListBox& l) : ControlBinding(w, l), list_(l) {
    auto* q = NewListView();
    SetWidget(q);
    new ListMouse(q, [this](int row, bool, bool dbl) {
      if (!Alive()) return;
      if (dbl) {
        ui::EventScope scope(list_);
        list_.DblClick();
      } else {
        list_.UserClickItem(row);
      }
    });
    ForwardKeys();
  }
  void ApplyAll() override {
    ControlBinding::ApplyAll();
    ApplyContent();
  }

 protected:
  void Apply(int aspect) override {
    ControlBinding::Apply(aspect);
    if (aspect == ui::kAspectContent) ApplyContent();
  }

 private:
  void ApplyContent() {
    auto* q = static_cast<QListView*>(Widget());
    EntriesOf(*q).Fill(list_.Items(), false);
    if (CurrentRow(*q) != list_.ListIndex()) SetCurrentRow(*q, list_.ListIndex());
  }
  ui::FileListBox& list_;
};

class ComboBoxBinding : public ControlBinding, public QObject {
 public:
  ComboBoxBinding(FormWindow& w, ui::ComboBox& c) : ControlBinding(w, c), combo_(c) {
    auto* q = new QComboBox();
    q->setInsertPolicy(QComboBox::NoInsert);
    q->setMaxVisibleItems(16);
    if (auto* view = qobject_cast<QListView*>(q->view())) view->setUniformItemSizes(true);
    SetWidget(q);
    ApplyStyle();
    QObject::connect(q, qOverload<int>(&QComboBox::activated), q, [this](int i) {
      if (!Alive() || applying_) return;
      combo_.UserSelect(i);
      if (Alive()) ApplyContent();
    });
    q->installEventFilter(this);
  }
  void ApplyAll() override {
    ControlBinding::ApplyAll();
    ApplyStyle();
    ApplyContent();
  }

 protected:
  void Apply(int aspect) override {
    ControlBinding::Apply(aspect);
    if (aspect == ui::kAspectLook) ApplyStyle();
    if (aspect == ui::kAspectContent) deferred_.Schedule();
    else if (aspect == ui::kAspectText || aspect == ui::kAspectLook) ApplyContent();
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (!Alive()) return false;
    // A person reaches the box only as it shows the model's entries.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) deferred_.Flush();
    if (event->type() == QEvent::KeyPress) {
      auto* e = static_cast<QKeyEvent*>(event);
      if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) return false;
      // F4 and Alt+Down open the list as on the original desktop; the rest is the model's.
      if (e->key() == Qt::Key_F4 || (e->key() == Qt::Key_Down && (e->modifiers() & Qt::AltModifier))) return false;
      if (static_cast<QComboBox*>(Widget())->isEditable() && IsCaretKey(e->key())) {
        // The handlers see the key; the caret moves in the text as Qt moves it.
        const VbKey vb = ToVbKey(*e);
        combo_.UserKey(vb.code, vb.shift);
        return !Alive();
      }
      DeliverKey(combo_, *e);
      return true;
    }
    if (event->type() == QEvent::InputMethod) {
      auto* e = static_cast<QInputMethodEvent*>(event);
      if (!e->commitString().isEmpty()) combo_.UserType(ToStd(e->commitString()));
      return true;
    }
    if (event->type() == QEvent::FocusIn) {
      ui::Form* form = combo_.ParentForm();
      if (form && form->ActiveControl() != &combo_ && combo_.Visible() && combo_.Enabled()) {
        try {
          combo_.SetFocus();
        } catch (...) {
        }
      }
    }
    return false;
  }

 private:
  void ApplyStyle() {
    auto* q = static_cast<QComboBox*>(Widget());
    const bool editable = combo_.Style() != ui::kDropDownList;
    if (q->isEditable() != editable) {
      q->setEditable(editable);
      if (editable) {
        q->lineEdit()->installEventFilter(this);
        q->lineEdit()->setAttribute(Qt::WA_InputMethodEnabled, true);
        QLineEdit* line = q->lineEdit();
        QObject::connect(line, &QLineEdit::cursorPositionChanged, line, [this] { ReportSelection(); });
        QObject::connect(line, &QLineEdit::selectionChanged, line, [this] { ReportSelection(); });
      }
    }
  }
  static bool IsCaretKey(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End;
  }
  // A caret moved by the mouse or the caret keys becomes the model's selection, so that typing
  // and pasting go where the caret is.
  void ReportSelection() {
    auto* q = static_cast<QComboBox*>(Widget());
    if (applying_ || !Alive() || !q->isEditable()) return;
    QLineEdit* line = q->lineEdit();
    const int start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
    const int end = line->hasSelectedText() ? line->selectionEnd() : start;
    const std::string& text = combo_.Text();
    const long s = EditorToModelPos(text, start), e = EditorToModelPos(text, end);
    applying_ = true;
    combo_.SetSelStart(s);
    combo_.SetSelLength(e - s);
    applying_ = false;
  }
  void ApplyContent() {
    if (applying_ || !Alive() || !Widget()) return;
    deferred_.Done();
    applying_ = true;
    auto* q = static_cast<QComboBox*>(Widget());
    if (shown_.Changed(combo_.Items())) {
      q->clear();
      q->addItems(ToQStrings(combo_.Items()));
      // The report window's layout names, in a narrow box, could not be told apart in the list.
      WidenPopupToEntries(*q, 0);
    }
    // Entries that cannot be chosen are greyed in the list.
    if (auto* entries = qobject_cast<QStandardItemModel*>(q->model()))
      for (int i = 0; i < q->count(); ++i)
        if (QStandardItem* entry = entries->item(i); entry && entry->isEnabled() != combo_.ItemEnabled(i))
          entry->setEnabled(combo_.ItemEnabled(i));
    if (q->currentIndex() != combo_.ListIndex()) q->setCurrentIndex(combo_.ListIndex());
    if (q->isEditable()) {
      const QString text = ToQString(combo_.Text());
      if (q->lineEdit()->text() != text) q->lineEdit()->setText(text);
      const int start = ModelToEditorPos(combo_.Text(), combo_.SelStart());
      const int end = ModelToEditorPos(combo_.Text(), combo_.SelStart() + combo_.SelLength());
      q->lineEdit()->setSelection(start, end - start);
      if (start == end) q->lineEdit()->setCursorPosition(start);
    }
    applying_ = false;
  }
  ui::ComboBox& combo_;
  ShownEntries shown_;
  bool applying_ = false;
  DeferredContent deferred_{[this] { ApplyContent(); }};
};

}  // namespace

std::unique_ptr<ControlBinding> MakeListBinding(FormWindow& window, ui::Control& control) {
  if (auto* c = dynamic_cast<ui::ListBox*>(&control)) return std::make_unique<ListBoxBinding>(window, *c);
  if (auto* c = dynamic_cast<ui::FileListBox*>(&control)) return std::make_unique<FileListBoxBinding>(window, *c);
  if (auto* c = dynamic_cast<ui::ComboBox*>(&control)) return std::make_unique<ComboBoxBinding>(window, *c);
  return nullptr;
}

}  // namespace gui
