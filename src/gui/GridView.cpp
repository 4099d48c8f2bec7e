#include "gui/GridView.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QWheelEvent>

#include "gui/Colors.h"
#include "gui/ComboPopup.h"
#include "gui/Fonts.h"
#include "gui/GridDelegate.h"
#include "gui/KeyInput.h"
#include "gui/TextPositions.h"
#include "gui/Twips.h"
#include "platform/grid/ComboSpec.h"
#include "platform/ui/Form.h"

namespace gui {

// The table itself: draws the window of cells and hands every input to the view.
class GridTable : public QTableView {
 public:
  GridTable(GridView& view, QWidget* parent) : QTableView(parent), view_(view) {}

 protected:
  void mousePressEvent(QMouseEvent* e) override { view_.PressAt(*e, false); }
  void mouseDoubleClickEvent(QMouseEvent* e) override { view_.PressAt(*e, true); }
  void mouseMoveEvent(QMouseEvent* e) override { view_.MoveAt(*e); }
  void mouseReleaseEvent(QMouseEvent* e) override { view_.ReleaseAt(*e); }
  void keyPressEvent(QKeyEvent* e) override { view_.Key(*e); }
  void wheelEvent(QWheelEvent* e) override { view_.Wheel(*e); }
  void focusInEvent(QFocusEvent* e) override {
    QTableView::focusInEvent(e);
    view_.FocusEntered();
  }
  // A table that was sized while hidden lays its viewport out only when it is shown: the window
  // of cells is then built again for the real size (a dialog's grid showed its first row alone).
  void resizeEvent(QResizeEvent* e) override {
    QTableView::resizeEvent(e);
    view_.ViewportResized();
  }
  void focusOutEvent(QFocusEvent* e) override {
    QTableView::focusOutEvent(e);
    view_.FocusLeft(QApplication::focusWidget());
  }
  // Tab leaves the grid for the window's next control, as from any control; while a cell is
  // being edited the editor has it (it commits and moves on).
  bool focusNextPrevChild(bool next) override {
    return !view_.Detached() && !view_.GetGrid().IsEditing() && QWidget::focusNextPrevChild(next);
  }
  void inputMethodEvent(QInputMethodEvent* e) override {
    if (!view_.Detached() && !e->commitString().isEmpty()) view_.GetGrid().UserTypeText(ToStd(e->commitString()));
  }

 private:
  GridView& view_;
};

namespace {

// The cell editor: keys go to the grid, which keeps the text; the widget shows it.
class GridLineEditor : public QLineEdit {
 public:
  GridLineEditor(GridView& view, QWidget* parent) : QLineEdit(parent), view_(view) {
    setFrame(false);
    setAttribute(Qt::WA_InputMethodEnabled, true);
  }

 protected:
  void keyPressEvent(QKeyEvent* e) override { view_.Key(*e); }
  bool focusNextPrevChild(bool) override { return false; }
  void inputMethodEvent(QInputMethodEvent* e) override {
    if (!view_.Detached() && !e->commitString().isEmpty()) view_.GetGrid().UserTypeText(ToStd(e->commitString()));
  }
  void focusOutEvent(QFocusEvent* e) override {
    QLineEdit::focusOutEvent(e);
    view_.FocusLeft(QApplication::focusWidget());
  }

 private:
  GridView& view_;
};

}  // namespace

GridView::GridView(grid::Grid& grid, QWidget* parent) : QWidget(parent), grid_(grid) {
  model_ = new GridTableModel(grid, this);
  table_ = new GridTable(*this, this);
  table_->setModel(model_);
  table_->setItemDelegate(new GridDelegate(*model_, table_));
  table_->horizontalHeader()->hide();
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setMinimumSectionSize(0);
  table_->verticalHeader()->setMinimumSectionSize(0);
  table_->setShowGrid(false);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setFocusPolicy(Qt::StrongFocus);
  // The program gives the focus to the grid: the table takes it.
  setFocusPolicy(Qt::StrongFocus);
  setFocusProxy(table_);
  table_->setMouseTracking(true);
  table_->setAttribute(Qt::WA_InputMethodEnabled, true);
  table_->setWordWrap(true);
  vbar_ = new QScrollBar(Qt::Vertical, this);
  hbar_ = new QScrollBar(Qt::Horizontal, this);
  lineEditor_ = new GridLineEditor(*this, table_->viewport());
  lineEditor_->hide();
  comboEditor_ = new QComboBox(table_->viewport());
  comboEditor_->hide();
  cellButton_ = new QToolButton(table_->viewport());
  cellButton_->setText(QStringLiteral("…"));
  cellButton_->setFocusPolicy(Qt::NoFocus);
  cellButton_->hide();
  connect(model_, &GridTableModel::WindowRebuilt, this, [this] { WindowRebuilt(); });
  connect(model_, &GridTableModel::EditorChanged, this, [this] { SyncEditor(); });
  connect(model_, &GridTableModel::CurrentChanged, this, [this] { SyncCellButton(); });
  // A cell's own list may come or go with its style.
  connect(model_, &QAbstractItemModel::dataChanged, this, [this] { SyncCellButton(); });
  connect(vbar_, &QScrollBar::valueChanged, this, [this](int v) {
    if (!syncing_ && !detached_ && v != grid_.TopRow()) grid_.UserScroll(v, grid_.LeftCol());
  });
  connect(hbar_, &QScrollBar::valueChanged, this, [this](int v) {
    if (!syncing_ && !detached_ && v != grid_.LeftCol()) grid_.UserScroll(grid_.TopRow(), v);
  });
  connect(comboEditor_, qOverload<int>(&QComboBox::activated), this, [this](int i) {
    if (syncing_ || detached_) return;
    // The entries on show skip the separators: find the model's index.
    const grid::ComboSpec choices = grid_.EditorList();
    int shown = -1;
    for (std::size_t k = 0; k < choices.items.size(); ++k) {
      if (grid::ComboSpec::IsSeparator(choices.items[k])) continue;
      if (++shown == i) {
        grid_.UserPickCombo(static_cast<int>(k));
        return;
      }
    }
  });
  connect(cellButton_, &QToolButton::clicked, this, [this] {
    if (detached_) return;
    if (grid_.EditorList().kind == grid::ComboSpec::kButton) grid_.UserClickCellButton();
    else DropDown();
  });
  Relayout();
}

GridView::~GridView() {
  // The table's focus-out calls back into this view: let it come while the view is still whole,
  // not from the base destructor.
  detached_ = true;
  setFocusProxy(nullptr);
  if (table_) table_->clearFocus();
}

QTableView* GridView::Table() const { return table_; }

QWidget* GridView::Editor() const {
  if (lineEditor_->isVisible()) return lineEditor_;
  if (comboEditor_->isVisible()) return comboEditor_;
  return nullptr;
}

void GridView::resizeEvent(QResizeEvent*) { Relayout(); }

bool GridView::eventFilter(QObject* watched, QEvent* event) {
  // Keys in the drop-down editor are the grid's, but for opening the list.
  if (event->type() != QEvent::KeyPress || detached_) return false;
  auto* e = static_cast<QKeyEvent*>(event);
  if (e->key() == Qt::Key_F4 || (e->key() == Qt::Key_Down && (e->modifiers() & Qt::AltModifier))) return false;
  Key(*e);
  return true;
}

void GridView::Relayout() {
  if (relayingOut_) return;
  relayingOut_ = true;
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // Scroll bars only where there is something to scroll.
  model_->SetViewport(QSize(width(), height()));
  const bool needV = !detached_ && model_->MaxTopRow() > model_->FirstScrollRow();
  const bool needH = !detached_ && model_->MaxLeftCol() > model_->FirstScrollCol();
  const int w = width() - (needV ? bar : 0), h = height() - (needH ? bar : 0);
  table_->setGeometry(0, 0, std::max(0, w), std::max(0, h));
  vbar_->setGeometry(w, 0, bar, std::max(0, h));
  hbar_->setGeometry(0, h, std::max(0, w), bar);
  vbar_->setVisible(needV);
  hbar_->setVisible(needH);
  // The viewport of a table sized while hidden keeps its old size until the table is shown:
  // count from the table's own size.
  const int frame = table_->frameWidth();
  SetViewportSize(QSize(std::max(0, w - 2 * frame), std::max(0, h - 2 * frame)));
  relayingOut_ = false;
  PlaceScrollBars();
}

void GridView::ViewportResized() {
  if (detached_ || relayingOut_) return;
  SetViewportSize(table_->viewport()->size());
  PlaceScrollBars();
}

void GridView::SetViewportSize(QSize pixels) {
  // The grid's scroll limits count with the cells on show, not with its outer size: the last
  // rows and columns scroll fully into view beside the scroll bars (the rows are drawn from their
  // edges counted in twips, so the twips are the measure).
  if (!detached_)
    grid_.SetShownExtent(ToTwips(pixels.width()), ToTwips(pixels.height()));
  model_->SetViewport(pixels);
}

void GridView::WindowRebuilt() {
  if (detached_) return;
  syncing_ = true;
  const auto& rows = model_->RowMap();
  const auto& cols = model_->ColMap();
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) table_->verticalHeader()->resizeSection(i, model_->RowPixels(i));
  for (int i = 0; i < static_cast<int>(cols.size()); ++i) table_->horizontalHeader()->resizeSection(i, model_->ColPixels(i));
  table_->clearSpans();
  if (grid_.MergeCells() != grid::kMergeNever)
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
      for (int c = 0; c < static_cast<int>(cols.size()); ++c) {
        const QSize span = model_->SpanAt(r, c);
        if (span.width() > 1 || span.height() > 1) table_->setSpan(r, c, span.height(), span.width());
      }
  QPalette p = table_->palette();
  p.setColor(QPalette::Base, ToQColor(grid_.BackColorBkg()));
  table_->setPalette(p);
  syncing_ = false;
  // Rows or columns came or went: the scroll bars may be needed now, or no longer.
  const bool needV = model_->MaxTopRow() > model_->FirstScrollRow();
  const bool needH = model_->MaxLeftCol() > model_->FirstScrollCol();
  if (!relayingOut_ && (needV != vbar_->isVisibleTo(this) || needH != hbar_->isVisibleTo(this))) {
    Relayout();
    return;
  }
  PlaceScrollBars();
  SyncEditor();
}

void GridView::PlaceScrollBars() {
  if (detached_) return;
  syncing_ = true;
  vbar_->setRange(model_->FirstScrollRow(), model_->MaxTopRow());
  vbar_->setPageStep(std::max(1, static_cast<int>(model_->RowMap().size())));
  vbar_->setValue(grid_.TopRow());
  hbar_->setRange(model_->FirstScrollCol(), model_->MaxLeftCol());
  hbar_->setPageStep(std::max(1, static_cast<int>(model_->ColMap().size()) / 2));
  hbar_->setValue(grid_.LeftCol());
  syncing_ = false;
}

QRect GridView::CellRect(int row, int col) const {
  const int vr = model_->ViewRow(row), vc = model_->ViewCol(col);
  if (vr < 0 || vc < 0) return {};
  return table_->visualRect(model_->index(vr, vc));
}

std::pair<int, int> GridView::CellAt(QPoint point) const {
  const QModelIndex index = table_->indexAt(point);
  if (!index.isValid()) return {-1, -1};
  return {model_->GridRow(index.row()), model_->GridCol(index.column())};
}

void GridView::SyncEditor() {
  if (detached_) return;
  syncing_ = true;
  const bool editing = grid_.IsEditing();
  const QRect cell = editing ? CellRect(grid_.Row(), grid_.Col()) : QRect();
  const grid::ComboSpec choices = editing ? grid_.EditorList() : grid::ComboSpec{};
  const bool list = editing && choices.HasList() && !cell.isEmpty();
  const bool line = editing && !list && !cell.isEmpty();
  if (line) {
    lineEditor_->setGeometry(cell.adjusted(1, 1, -1, -1));
    lineEditor_->setFont(model_->data(model_->index(model_->ViewRow(grid_.Row()), model_->ViewCol(grid_.Col())), Qt::FontRole).value<QFont>());
    const std::string text = grid_.EditText();
    const QString shown = EditorText(text);
    if (lineEditor_->text() != shown) lineEditor_->setText(shown);
    lineEditor_->setCursorPosition(ModelToEditorPos(text, grid_.EditCaret()));
    if (grid_.EditTextSelected()) lineEditor_->selectAll();
    const bool wasHidden = !lineEditor_->isVisible();
    lineEditor_->show();
    if (wasHidden || table_->hasFocus()) lineEditor_->setFocus(Qt::OtherFocusReason);
  } else if (lineEditor_->isVisible()) {
    const bool hadFocus = lineEditor_->hasFocus();
    lineEditor_->hide();
    if (hadFocus) table_->setFocus(Qt::OtherFocusReason);
  }
  if (list) {
    comboEditor_->setGeometry(cell);
    QStringList entries;
    for (const std::string& item : choices.items)
      if (!grid::ComboSpec::IsSeparator(item)) entries << ToQString(item);
    QStringList shown;
    for (int i = 0; i < comboEditor_->count(); ++i) shown << comboEditor_->itemText(i);
    // The list is filled again only when it changed: a pick keeps the editor open and comes
    // back here from inside the drop-down's own signal.
    if (shown != entries || !comboEditor_->isVisible()) {
      comboEditor_->clear();
      comboEditor_->addItems(entries);
    }
    const bool editable = choices.kind == grid::ComboSpec::kEditableList;
    if (comboEditor_->isEditable() != editable) comboEditor_->setEditable(editable);
    // A pump's code and name in a 100-pixel column showed with its middle cut out.
    WidenPopupToEntries(*comboEditor_, cell.width());
    const QString text = ToQString(grid_.EditText());
    comboEditor_->setCurrentIndex(comboEditor_->findText(text));
    if (editable) {
      comboEditor_->lineEdit()->setText(text);
      comboEditor_->lineEdit()->installEventFilter(this);
    }
    comboEditor_->show();
    comboEditor_->installEventFilter(this);
  } else {
    comboEditor_->hide();
  }
  syncing_ = false;
  SyncCellButton();
}

// The current cell's button: "…" for an ellipsis list, a drop-down arrow for a cell with a list
// while no editor is open (the open editor has its own), as the grid control shows them.
void GridView::SyncCellButton() {
  if (detached_) return;
  const int r = grid_.Row(), c = grid_.Col();
  bool show = false;
  bool arrow = false;
  if (r >= grid_.FixedRows() && c >= grid_.FixedCols() && r < grid_.Rows() && c < grid_.Cols()) {
    const std::string& own = grid_.ComboList(r, c);
    show = grid::ParseComboList(own.empty() ? grid_.ComboList() : own).kind == grid::ComboSpec::kButton;
    if (!show && grid_.ShowsDropDownButton()) show = arrow = true;
  }
  if (arrow) {
    cellButton_->setArrowType(Qt::DownArrow);
    cellButton_->setText(QString());
  } else {
    cellButton_->setArrowType(Qt::NoArrow);
    cellButton_->setText(QStringLiteral("…"));
  }
  const QRect cell = show ? CellRect(r, c) : QRect();
  if (show && !cell.isEmpty()) {
    const int w = std::min(cell.height(), 18);
    cellButton_->setGeometry(cell.right() - w + 1, cell.top(), w, cell.height());
    cellButton_->show();
    cellButton_->raise();
  } else {
    cellButton_->hide();
  }
}

void GridView::PressAt(QMouseEvent& e, bool doublePress) {
  if (detached_) return;
  const QPoint pos = e.position().toPoint();
  const auto [r, c] = CellAt(pos);
  const int button = ToVbButton(e.button());
  const int shift = ToVbShift(e.modifiers());
  table_->setFocus(Qt::MouseFocusReason);
  if (button == grid::kLeftButton && !doublePress && r >= 0 && c >= 0) {
    const QRect cell = CellRect(r, c);
    // A column border in the fixed rows resizes the column.
    const bool resizable = grid_.AllowUserResizing() == grid::kResizeColumns || grid_.AllowUserResizing() == grid::kResizeBoth;
    if (resizable && r < grid_.FixedRows() && pos.x() >= cell.right() - 3) {
      resizeCol_ = c;
      resizeStartX_ = pos.x();
      resizeStartWidth_ = grid_.ColWidth(c);
      return;
    }
    // The +/- box of an outline node.
    const QModelIndex index = model_->index(model_->ViewRow(r), model_->ViewCol(c));
    const int level = index.data(GridTableModel::kOutlineLevelRole).toInt();
    if (level >= 0 && index.data(GridTableModel::kOutlineNodeRole).toInt() >= 0) {
      const int boxLeft = cell.left() + level * GridDelegate::kOutlineIndent + 2;
      if (pos.x() >= boxLeft && pos.x() < boxLeft + 10) {
        grid_.UserToggleNode(r);
        return;
      }
    }
    if (grid_.ExplorerBar() == grid::kExplorerBarMoveRows && c < grid_.FixedCols() && r >= grid_.FixedRows()) dragRow_ = r;
  }
  if (doublePress && button == grid::kLeftButton) grid_.UserMouseDoublePress(r, c, shift);
  else grid_.UserMouseDown(r, c, button, shift);
}

void GridView::MoveAt(QMouseEvent& e) {
  if (detached_) return;
  const QPoint pos = e.position().toPoint();
  if (resizeCol_ >= 0) {
    table_->horizontalHeader()->resizeSection(model_->ViewCol(resizeCol_),
                                              std::max(0, ToPixels(resizeStartWidth_) + pos.x() - resizeStartX_));
    return;
  }
  const auto [r, c] = CellAt(pos);
  int buttons = 0;
  if (e.buttons() & Qt::LeftButton) buttons |= 1;
  if (e.buttons() & Qt::RightButton) buttons |= 2;
  grid_.UserMouseMove(r, c, buttons, ToVbShift(e.modifiers()));
}

void GridView::ReleaseAt(QMouseEvent& e) {
  if (detached_) return;
  const QPoint pos = e.position().toPoint();
  if (resizeCol_ >= 0) {
    const int c = resizeCol_;
    resizeCol_ = -1;
    grid_.UserResizeCol(c, std::max(0.0, resizeStartWidth_ + ToTwips(pos.x() - resizeStartX_)));
    return;
  }
  const auto [r, c] = CellAt(pos);
  if (dragRow_ >= 0) {
    const int from = dragRow_;
    dragRow_ = -1;
    if (r >= grid_.FixedRows() && r != from) {
      grid_.UserMouseUp(r, c, ToVbButton(e.button()), ToVbShift(e.modifiers()));
      if (!detached_) grid_.UserDragRow(from, r);
      return;
    }
  }
  grid_.UserMouseUp(r, c, ToVbButton(e.button()), ToVbShift(e.modifiers()));
}

void GridView::Key(QKeyEvent& e) {
  if (detached_) return;
  // F4 and Alt+Down on a cell with a list drop the list, as its button does.
  const bool dropKey = e.key() == Qt::Key_F4 || (e.key() == Qt::Key_Down && (e.modifiers() & Qt::AltModifier));
  if (dropKey && !grid_.IsEditing() && grid_.ShowsDropDownButton()) {
    DropDown();
    return;
  }
  // The list closed by Esc leaves its editor open: the key drops the list again.
  if (dropKey && grid_.IsEditing() && comboEditor_->isVisible()) {
    comboEditor_->showPopup();
    return;
  }
  DeliverGridKey(grid_, e);
}

void GridView::DropDown() {
  if (!grid_.UserDropDown() || detached_) return;
  if (grid_.IsEditing() && comboEditor_->isVisible()) comboEditor_->showPopup();
}

void GridView::Wheel(QWheelEvent& e) {
  if (detached_) return;
  const int steps = e.angleDelta().y() / 120 * 3;
  if (steps == 0) return;
  int top = grid_.TopRow();
  // Three shown rows a notch.
  for (int i = 0; i < std::abs(steps); ++i) {
    int next = top;
    do next += steps > 0 ? -1 : 1;
    while (next >= model_->FirstScrollRow() && next < grid_.Rows() && !grid_.IsRowShown(next));
    if (next < model_->FirstScrollRow() || next > model_->MaxTopRow()) break;
    top = next;
  }
  if (top != grid_.TopRow()) grid_.UserScroll(top, grid_.LeftCol());
}

void GridView::FocusEntered() {
  if (detached_) return;
  ui::Form* form = grid_.ParentForm();
  if (form && form->ActiveControl() != &grid_ && grid_.Visible() && grid_.Enabled()) {
    try {
      grid_.SetFocus();
    } catch (...) {
    }
  }
}

void GridView::FocusLeft(QWidget* newFocus) {
  if (detached_ || syncing_) return;
  // Moving between the table and its own editors is no leaving.
  for (QWidget* w = newFocus; w; w = w->parentWidget())
    if (w == this) return;
  if (!newFocus) return;  // the window lost the focus: nothing leaves the grid
  grid_.UserLeave();
}

}  // namespace gui
