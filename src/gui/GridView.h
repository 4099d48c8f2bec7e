#pragma once
// The grid on screen: a QTableView over GridTableModel (no per-cell widgets), the scroll bars of
// the grid model's TopRow/LeftCol, the cell editor the model opens, and the cell button of an
// ellipsis combo list. Every mouse press, key and scroll goes to the grid's person input; what is
// drawn is read back from the model.
#include <QPointer>
#include <QWidget>

#include "gui/GridTableModel.h"

class QComboBox;
class QLineEdit;
class QScrollBar;
class QTableView;
class QToolButton;

namespace gui {

class GridTable;

class GridView : public QWidget {
  Q_OBJECT

 public:
  explicit GridView(grid::Grid& grid, QWidget* parent = nullptr);
  ~GridView() override;

  grid::Grid& GetGrid() const { return grid_; }
  GridTableModel& Model() const { return *model_; }
  QTableView* Table() const;
  // The open editor's widget (nullptr while the grid does not edit).
  QWidget* Editor() const;
  // The cell's rectangle within the table's viewport (empty when not on show).
  QRect CellRect(int row, int col) const;
  // The grid was destroyed: stop touching it.
  void Detach() { detached_ = true; }
  bool Detached() const { return detached_; }

  // Person input from the table and the editor (public for the table and editor classes).
  void PressAt(QMouseEvent& event, bool doublePress);
  void MoveAt(QMouseEvent& event);
  void ReleaseAt(QMouseEvent& event);
  void Key(QKeyEvent& event);
  void Wheel(QWheelEvent& event);
  void FocusLeft(QWidget* newFocus);
  void FocusEntered();
  // The table's viewport took a new size.
  void ViewportResized();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Grid row and column under a point of the table's viewport (-1 outside the cells).
  std::pair<int, int> CellAt(QPoint point) const;
  void WindowRebuilt();
  void PlaceScrollBars();
  void SyncEditor();
  void SyncCellButton();
  // The drop-down button of the current cell (or F4, Alt+Down): the editor opens with its list.
  void DropDown();
  void Relayout();
  void SetViewportSize(QSize pixels);

  grid::Grid& grid_;
  GridTableModel* model_;
  GridTable* table_;
  QScrollBar* vbar_;
  QScrollBar* hbar_;
  QLineEdit* lineEditor_;
  QComboBox* comboEditor_;
  QToolButton* cellButton_;
  bool detached_ = false;
  bool syncing_ = false;
  bool relayingOut_ = false;
  // A column being resized by its border, or a row dragged by its fixed cell.
  int resizeCol_ = -1;
  int resizeStartX_ = 0;
  double resizeStartWidth_ = 0;
  int dragRow_ = -1;
};

}  // namespace gui
