/*
 * Paints one grid cell at a time from the roles its table model supplies, asking the grid itself
 * only for shared settings such as line colours and word wrap. Painting goes from back to front:
 * background, outline mark, check box, picture, text, note marker, grid lines, border, focus
 * frame. The outline mark and the check box each narrow the area left for the text, so they must
 * come before it. Wrapped text too tall at its normal spacing goes through helpers that squeeze
 * its lines together, and all other text goes straight to the painter.
 */
#include "gui/GridDelegate.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <memory>

#include "gui/Colors.h"
#include "gui/GridTableModel.h"

namespace gui {

namespace {

// Alignment counts down the columns: the quotient by 3 picks left, centre or right, the remainder
// top, centre or bottom. So 7 gives 2 and 1, right centre. Boxes at an edge stay one pixel clear
// of it.
QRect AlignedBox(const QRect& cell, QSize box, int alignment) {
  if (alignment < 0) alignment = 1;  // left centre
  const int h = alignment / 3, v = alignment % 3;
  const int x = h == 0 ? cell.left() + 1 : h == 1 ? cell.center().x() - box.width() / 2 : cell.right() - box.width();
  const int y = v == 0 ? cell.top() + 1 : v == 1 ? cell.center().y() - box.height() / 2 : cell.bottom() - box.height();
  return QRect(QPoint(x, y), box);
}

// The lines of a wrapped text laid out to the box's width, paragraph by paragraph.
struct WrappedLines {
  // A QTextLine only refers into its layout, so the layouts must live as long as the lines are
  // used.
  std::vector<std::unique_ptr<QTextLayout>> layouts;
  std::vector<QTextLine> lines;
};

void LayOut(WrappedLines& out, const QFont& font, double width, const QString& text) {
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  // QTextLayout does not break at a newline by itself, so each paragraph gets its own layout. An
  // empty paragraph still yields one line, which keeps blank lines in the count.
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    auto layout = std::make_unique<QTextLayout>(QString(paragraph).remove(QLatin1Char('\r')), font);
    layout->setTextOption(option);
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
      // The width must be set before the next createLine(), since it decides where the following
      // line starts.
      line.setLineWidth(width);
      line.setPosition(QPointF(0, 0));
      out.lines.push_back(line);
    }
    layout->endLayout();
    out.layouts.push_back(std::move(layout));
  }
}

// QFontInfo gives the pixel size of the font really used, also where the QFont was set in points.
// The floor of 1 keeps the pitch above zero.
double EmHeight(const QFont& font) { return std::max(1, QFontInfo(font).pixelSize()); }

std::vector<double> LineTops(const QFont& font, const QRect& box, int flags, std::size_t count) {
  const QFontMetricsF metrics(font);
  const double em = EmHeight(font);
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires.
  const double pitch = std::clamp(box.height() / static_cast<double>(count), em, std::max(em, metrics.lineSpacing()));
  const double total = pitch * static_cast<double>(count);
  double top = box.top() + (box.height() - total) / 2;
  if (flags & Qt::AlignTop) top = box.top();
  if (flags & Qt::AlignBottom) top = box.top() + box.height() - total;
  std::vector<double> tops;
  for (std::size_t i = 0; i < count; ++i) tops.push_back(top + pitch * static_cast<double>(i));
  return tops;
}

// The grids were laid out for a Song face whose line pitch is its em height; the CJK face that
// stands in for it here spaces its lines about half as much again, so a caption of three lines
// in a 600-twip row lost its first and last line. Such text closes up instead. The lines laid
// out on the way are left in `wrapped`, for the drawing to use.
std::vector<double> ClosedUpLines(const QFont& font, const QRect& box, int flags, const QString& text,
                                  WrappedLines& wrapped) {
  // An empty result tells the caller to draw the text the ordinary way; that also holds for text
  // that already fits at normal spacing.
  if (!(flags & Qt::TextWordWrap) || text.isEmpty()) return {};
  const QFontMetricsF metrics(font);
  if (metrics.boundingRect(QRectF(box), flags, text).height() <= box.height()) return {};
  LayOut(wrapped, font, box.width(), text);
  // Lines that would not fit even closed up are drawn as before: centred and cut at the edges.
  const std::size_t count = wrapped.lines.size();
  // With em 12 in a 40-pixel box, three lines need 36 and are closed up, while four need 48 and
  // are not. The half pixel allows for rounding.
  if (count < 2 || EmHeight(font) * static_cast<double>(count) > box.height() + 0.5) return {};
  return LineTops(font, box, flags, count);
}

}  // namespace

// Makes the same decision as the drawing but paints nothing: the laid-out lines are dropped and
// only their tops are returned, none when the text needs no closing up or cannot be.
std::vector<double> GridDelegate::ClosedUpLineTops(const QFont& font, const QRect& box, int flags,
                                                   const QString& text) {
  WrappedLines wrapped;
  return ClosedUpLines(font, box, flags, text, wrapped);
}

namespace {

void DrawCellText(QPainter* p, const QRect& box, int flags, const QString& text) {
  WrappedLines wrapped;
  const std::vector<double> tops = ClosedUpLines(p->font(), box, flags, text, wrapped);
  if (tops.empty()) {
    p->drawText(box, flags, text);
    return;
  }
  const double em = EmHeight(p->font());
  // The pitch is read back from the tops, which are evenly spaced.
  const double pitch = tops.size() > 1 ? tops[1] - tops[0] : em;
  for (std::size_t i = 0; i < wrapped.lines.size() && i < tops.size(); ++i) {
    const QTextLine& line = wrapped.lines[i];
    const double width = line.naturalTextWidth();
    double x = box.left();
    if (flags & Qt::AlignRight) x = box.left() + box.width() - width;
    if (flags & Qt::AlignHCenter) x = box.left() + (box.width() - width) / 2;
    // An ideograph sits about 0.38 em above the baseline's middle: centre it in its line.
    const double baseline = tops[i] + pitch / 2 + 0.38 * em;
    // draw() takes the layout's origin, not the baseline, so the ascent is taken off. The lines
    // were all placed at y 0, so only these tops separate them.
    line.draw(p, QPointF(x - line.x(), baseline - line.ascent()));
  }
}

}  // namespace

void GridDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const grid::Grid& grid = model_.GetGrid();
  const QRect r = option.rect;
  const bool fixed = index.data(GridTableModel::kFixedRole).toBool();
  const bool selected = index.data(GridTableModel::kSelectedRole).toBool();
  const bool current = index.data(GridTableModel::kCurrentRole).toBool();
  p->save();

  QColor back = index.data(Qt::BackgroundRole).value<QColor>();
  QColor fore = index.data(Qt::ForegroundRole).value<QColor>();
  // Selection replaces both of the model's colours, so a cell's own colours do not show while it
  // is selected.
  if (selected) {
    back = ToQColor(static_cast<int32_t>(0x8000000D));
    fore = ToQColor(static_cast<int32_t>(0x8000000E));
  }
  p->fillRect(r, back);

  QRect text = r.adjusted(2, 0, -2, 0);
  // Outline marks: indent by level, a +/- box on nodes.
  const int level = index.data(GridTableModel::kOutlineLevelRole).toInt();
  // A negative level means no outline in this cell. A negative node means no box, but the text is
  // still indented, so it lines up with the nodes of its level.
  if (level >= 0) {
    const int node = index.data(GridTableModel::kOutlineNodeRole).toInt();
    const int indent = level * kOutlineIndent;
    if (node >= 0) {
      const QRect box(r.left() + indent + 2, r.center().y() - 4, 9, 9);
      p->setPen(ToQColor(grid.TreeColor()));
      p->setBrush(Qt::white);
      p->drawRect(box);
      p->drawLine(box.left() + 2, box.center().y(), box.right() - 2, box.center().y());
      // The upright stroke turns the minus into a plus for every node state but expanded.
      if (node != grid::kOutlineExpanded) p->drawLine(box.center().x(), box.top() + 2, box.center().x(), box.bottom() - 2);
    }
    text.setLeft(r.left() + indent + kOutlineIndent + 2);
  }

  // Check box.
  const QVariant check = index.data(Qt::CheckStateRole);
  if (check.isValid()) {
    QStyleOptionButton box;
    const int size = std::min(13, r.height() - 2);
    // Placed within the text area, not the whole cell, so the check box stands to the right of an
    // outline mark.
    box.rect = AlignedBox(text, QSize(size, size), index.data(GridTableModel::kPictureAlignmentRole).toInt() >= 0
                                                         ? index.data(GridTableModel::kPictureAlignmentRole).toInt()
                                                         : 1);
    box.state = QStyle::State_Enabled | (check.toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
    QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, p);
    // Only a box whose middle lies left of the text area's middle pushes the text aside.
    if (box.rect.center().x() < text.center().x()) text.setLeft(box.rect.right() + 3);
  }

  // Picture.
  const QString picture = index.data(GridTableModel::kPictureRole).toString();
  if (!picture.isEmpty()) {
    const QPixmap pixmap(picture);
    if (!pixmap.isNull()) {
      const int align = index.data(GridTableModel::kPictureAlignmentRole).toInt();
      // The picture is placed in the whole cell and the text is later drawn over it. Each side is
      // limited separately: 40 by 20 in a 30 by 30 cell is drawn 30 by 20.
      p->drawPixmap(AlignedBox(r, pixmap.size().boundedTo(r.size()), align), pixmap);
    }
  }

  // Text.
  p->setFont(index.data(Qt::FontRole).value<QFont>());
  p->setPen(fore);
  int flags = index.data(Qt::TextAlignmentRole).toInt();
  const QString s = index.data(Qt::DisplayRole).toString();
  // A line break turns wrapping on as well, because only wrapped text is considered for closing
  // up.
  if (grid.WordWrap() || s.contains(QLatin1Char('\n'))) flags |= Qt::TextWordWrap;
  // The clip lasts until restore(), so wide border pens below cannot spill into neighbouring cells
  // either.
  p->setClipRect(r);
  DrawCellText(p, text, flags, s);

  // Note marker: a small red corner.
  if (index.data(GridTableModel::kNoteRole).toBool() && picture.isEmpty()) {
    QPolygon corner;
    corner << QPoint(r.right() - 5, r.top()) << QPoint(r.right(), r.top()) << QPoint(r.right(), r.top() + 5);
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(220, 0, 0));
    p->drawPolygon(corner);
  }

  // Grid lines: right and bottom edges; fixed cells raised.
  if (fixed && grid.GridLinesFixed() != 0) {
    p->setPen(QColor(255, 255, 255));
    p->drawLine(r.topLeft(), r.topRight());
    p->drawLine(r.topLeft(), r.bottomLeft());
    p->setPen(ToQColor(static_cast<int32_t>(0x80000010)));
  } else {
    p->setPen(ToQColor(grid.GridColor()));
  }
  p->drawLine(r.topRight(), r.bottomRight());
  p->drawLine(r.bottomLeft(), r.bottomRight());

  // The cell's own border (CellBorder).
  const QVariant border = index.data(GridTableModel::kBorderRole);
  if (border.isValid()) {
    // The list holds the colour, then the left, top, right and bottom widths; all five entries
    // must be there.
    const QList<int> b = border.value<QList<int>>();
    const QColor color = ToQColor(b[0]);
    auto edge = [&](int width, QPoint a, QPoint z) {
      // A zero width has to be skipped here, since QPen would draw it as a one-pixel line.
      if (width <= 0) return;
      p->setPen(QPen(color, width));
      p->drawLine(a, z);
    };
    edge(b[1], r.topLeft(), r.bottomLeft());
    edge(b[2], r.topLeft(), r.topRight());
    edge(b[3], r.topRight(), r.bottomRight());
    edge(b[4], r.bottomLeft(), r.bottomRight());
  }

  // The current cell's focus frame.
  if (current && !fixed) {
    QPen pen(ToQColor(static_cast<int32_t>(0x80000008)));
    pen.setStyle(Qt::DotLine);
    p->setPen(pen);
    // The outline box or note marker may have left a brush set, which would fill the cell over its
    // text.
    p->setBrush(Qt::NoBrush);
    // drawRect() covers one pixel more than the rectangle's size, so the frame ends one pixel
    // inside the cell on every side.
    p->drawRect(r.adjusted(1, 1, -2, -2));
  }
  p->restore();
}

}  // namespace gui
