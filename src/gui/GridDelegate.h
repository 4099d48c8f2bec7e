#pragma once
// Paints one cell of a grid the way the legacy control drew it: back colour (fixed, frozen,
// own, selection), text with its font, alignment and wrapping, check box, note marker, picture,
// outline marks, grid lines and the cell's own border.
#include <QStyledItemDelegate>
#include <vector>

namespace gui {

class GridTableModel;

class GridDelegate : public QStyledItemDelegate {
 public:
  GridDelegate(GridTableModel& model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  // Where the lines of a wrapped text go in a cell box when, at the font's own line pitch, they
  // would run over its top and bottom: the top of each line, at a pitch closed up to no less than
  // the em height. Empty when the text fits as it stands, or would not fit even closed up (it is
  // then drawn plainly).
  static std::vector<double> ClosedUpLineTops(const QFont& font, const QRect& box, int flags, const QString& text);

  // Width of one outline level's indent and of the +/- box (pixels).
  static constexpr int kOutlineIndent = 12;

 private:
  GridTableModel& model_;
};

}  // namespace gui
