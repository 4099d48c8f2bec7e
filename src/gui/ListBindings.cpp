// List boxes, file list boxes and combo boxes. The entries and the current entry are the model's;
// a person's choice goes in through the model's person input and the widget is then redrawn from
// the model.
#include <QComboBox>
#include <QStandardItemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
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
  // True (and remembered) when `items` or `checkable` differ from what the widget was given.
  bool Changed(const std::vector<std::string>& items, bool checkable = false) {
    if (given_ && checkable == checkable_ && items == items_) return false;
    items_ = items;
    checkable_ = checkable;
    given_ = true;
    return true;
  }

 private:
  std::vector<std::string> items_;
  bool checkable_ = false;
  bool given_ = false;
};

QStringList ToQStrings(const std::vector<std::string>& items) {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(items.size()));
  for (const std::string& s : items) texts.push_back(ToQString(s));
  return texts;
}

// A list of one line a entry: uniform sizes, so that a long list (a bill's thousands of items) is
// laid out without measuring every entry.
QListWidget* NewListWidget() {
  auto* q = new QListWidget();
  q->setUniformItemSizes(true);
  return q;
}

// Refills the list in one go when its entries changed; true when it did.
bool FillList(QListWidget& list, ShownEntries& shown, const std::vector<std::string>& items, bool checkable) {
  if (!shown.Changed(items, checkable)) return false;
  list.clear();
  list.addItems(ToQStrings(items));
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (checkable) flags |= Qt::ItemIsUserCheckable;
  for (int i = 0; i < list.count(); ++i) list.item(i)->setFlags(flags);
  return true;
}

// The list's mouse: a press on an entry (or its box) is the model's click.
class ListMouse : public QObject {
 public:
  using Handler = std::function<void(int row, bool onBox, bool doubleClick)>;
  ListMouse(QListWidget* list, Handler handler) : QObject(list), list_(list), handler_(std::move(handler)) {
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
    QListWidgetItem* item = list_->itemAt(e->position().toPoint());
    if (!item) return true;
    const QRect r = list_->visualItemRect(item);
    const bool onBox = (item->flags() & Qt::ItemIsUserCheckable) && e->position().x() < r.left() + r.height() + 2;
    list_->setFocus(Qt::MouseFocusReason);
    handler_(list_->row(item), onBox, type == QEvent::MouseButtonDblClick);
    return true;
  }

 private:
  QListWidget* list_;
  Handler handler_;
};

class ListBoxBinding : public ControlBinding {
 public:
  ListBoxBinding(FormWindow& w, ui::ListBox& l) : ControlBinding(w, l), list_(l) {
    auto* q = NewListWidget();
    q->setSelectionMode(QAbstractItemView::SingleSelection);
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
    if (aspect == ui::kAspectContent || aspect == ui::kAspectLook) ApplyContent();
    else if (aspect == ui::kAspectGeometry) ApplyTopIndex();  // a move or TopIndex, not the entries
  }

 private:
  void ApplyContent() {
    auto* q = static_cast<QListWidget*>(Widget());
    const bool boxes = list_.Style() == ui::kListCheckbox;
    if (FillList(*q, shown_, list_.Items(), boxes)) {
      shownTop_ = 0;  // a refilled list shows its first entry
      if (!boxes)
        for (int i = 0; i < q->count(); ++i) q->item(i)->setData(Qt::CheckStateRole, QVariant());
    }
    if (boxes)
      for (int i = 0; i < q->count(); ++i) {
        const Qt::CheckState state = list_.Selected(i) ? Qt::Checked : Qt::Unchecked;
        QListWidgetItem* item = q->item(i);
        if (item->checkState() != state) item->setCheckState(state);
      }
    const int index = list_.ListIndex();
    const int current = index >= 0 && index < q->count() ? index : -1;
    if (q->currentRow() != current) q->setCurrentRow(current);
    if (index < 0) q->clearSelection();
    ApplyTopIndex();
  }
  // Scrolls only when the model's top entry changed: scrolling lays the whole list out.
  void ApplyTopIndex() {
    auto* q = static_cast<QListWidget*>(Widget());
    const int top = list_.TopIndex();
    if (top == shownTop_ || top < 0 || top >= q->count()) return;
    shownTop_ = top;
    q->scrollToItem(q->item(top), QAbstractItemView::PositionAtTop);
  }
  ui::ListBox& list_;
  ShownEntries shown_;
  int shownTop_ = 0;
};

class FileListBoxBinding : public ControlBinding {
 public:
  FileListBoxBinding(FormWindow& w, ui::FileListBox& l) : ControlBinding(w, l), list_(l) {
    auto* q = NewListWidget();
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
    auto* q = static_cast<QListWidget*>(Widget());
    FillList(*q, shown_, list_.Items(), false);
    if (q->currentRow() != list_.ListIndex()) q->setCurrentRow(list_.ListIndex());
  }
  ui::FileListBox& list_;
  ShownEntries shown_;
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
    if (aspect == ui::kAspectContent || aspect == ui::kAspectText || aspect == ui::kAspectLook) ApplyContent();
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (!Alive()) return false;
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
    if (applying_) return;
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
};

}  // namespace

std::unique_ptr<ControlBinding> MakeListBinding(FormWindow& window, ui::Control& control) {
  if (auto* c = dynamic_cast<ui::ListBox*>(&control)) return std::make_unique<ListBoxBinding>(window, *c);
  if (auto* c = dynamic_cast<ui::FileListBox*>(&control)) return std::make_unique<FileListBoxBinding>(window, *c);
  if (auto* c = dynamic_cast<ui::ComboBox*>(&control)) return std::make_unique<ComboBoxBinding>(window, *c);
  return nullptr;
}

}  // namespace gui
