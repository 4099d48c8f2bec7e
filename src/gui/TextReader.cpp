/*
 * Shows a long text for reading and selecting. A line is laid out when it must be drawn, measured
 * or hit, and its layout is then kept by line number. The vertical bar counts lines and the
 * horizontal one pixels; top_ copies the vertical value, and painting and hit testing walk down
 * from it, adding line heights. Caret and anchor are UTF-16 positions in the whole text, so a
 * line's start is taken off before its layout is asked. Keys and mouse change the selection and
 * emit SelectionChanged, while SetLines and SetSelection stay silent. A change of text, font or
 * wrapping must drop the layouts before UpdateBars measures with them.
 */
#include "gui/TextReader.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace gui {

namespace {

// Qt's text document keeps this much room round the text; the box draws where the editor did.
constexpr int kMargin = 4;
// A line that is not wrapped is laid out as one row however long.
constexpr qreal kUnbounded = 1e7;
// Layouts kept beyond those in view before the cache starts afresh.
constexpr std::size_t kKeptLayouts = 400;
// A tick scrolls one line up or down, so a drag held past the edge runs at up to 1000 / 50 = 20
// lines a second.
constexpr int kAutoScrollMs = 50;

}  // namespace

TextReader::TextReader(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setCursor(Qt::IBeamCursor);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  // The bar's unit is a line, so one step is one line whatever its height.
  verticalScrollBar()->setSingleStep(1);
  UpdateBars();
}

TextReader::~TextReader() = default;

void TextReader::SetLines(TextLines lines) {
  lines_ = std::move(lines);
  anchor_ = caret_ = 0;
  goalX_ = -1;
  dragging_ = false;
  autoScroll_.stop();
  ForgetLayouts();
  top_ = 0;
  UpdateBars();
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  viewport()->update();
}

void TextReader::SetWrapping(bool wrap) {
  if (wrap == wrap_) return;
  wrap_ = wrap;
  ForgetLayouts();
  UpdateBars();
  viewport()->update();
}

// Positions beyond the text are clamped: in a text of 10 units, 4 and 25 become 4 and 10. No
// SelectionChanged is sent, as the new selection comes from the caller.
void TextReader::SetSelection(int anchor, int caret) {
  const int length = static_cast<int>(lines_.Text().size());
  anchor = std::clamp(anchor, 0, length);
  caret = std::clamp(caret, 0, length);
  // The same selection the other way round is the one this box holds: its caret stays where a
  // person left it, and so does the view.
  if (std::min(anchor, caret) == SelectionStart() && std::max(anchor, caret) == SelectionEnd()) return;
  anchor_ = anchor;
  caret_ = caret;
  goalX_ = -1;
  EnsureCaretVisible();
  viewport()->update();
}

// A line that is cut by the foot still counts. With top_ at 0, a view 100 high and lines of 20,
// the lines start at 4, 24, 44, 64 and 84; the next would start at 104, so the answer is 4.
int TextReader::LastVisibleLine() {
  qreal y = TopMargin();
  int line = top_;
  const int room = viewport()->height();
  while (line + 1 < lines_.Count()) {
    y += LineHeight(line);
    if (y >= room) break;
    ++line;
  }
  return line;
}

// In both fields -1 means not yet known: MaxTop counts again, and the next unwrapped layout sets
// widest_ afresh.
void TextReader::ForgetLayouts() {
  laid_.clear();
  maxTop_ = -1;
  widest_ = -1;
}

// The reference holds until laid_ is cleared. Adding other lines does not disturb it, because the
// map owns a pointer to the Laid and not the Laid itself.
TextReader::Laid& TextReader::LayoutOf(int line) {
  if (auto found = laid_.find(line); found != laid_.end()) return *found->second;
  auto laid = std::make_unique<Laid>();
  QTextLayout& layout = laid->layout;
  layout.setText(lines_.Line(line).toString());
  layout.setFont(font());
  QTextOption option;
  option.setWrapMode(wrap_ ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.setCacheEnabled(true);
  // A view narrower than its two margins still gets a positive width: 300 gives 292, but 5 gives 1
  // and not -3.
  const qreal width = wrap_ ? std::max(1, viewport()->width() - 2 * kMargin) : kUnbounded;
  qreal height = 0, natural = 0;
  layout.beginLayout();
  for (;;) {
    // Qt gives an empty text one row too, so an empty line has a height and lineAt(0) can be used
    // on it.
    QTextLine row = layout.createLine();
    if (!row.isValid()) break;
    // As Qt's plain-text editor lays out its rows.
    row.setLeadingIncluded(true);
    row.setLineWidth(width);
    row.setPosition(QPointF(0, height));
    height += row.height();
    // A negative leading draws the next row closer: a row 18 high with a leading of -1.5 advances
    // by 18 - 1 = 17.
    if (row.leading() < 0) height += std::ceil(row.leading());
    natural = std::max(natural, row.naturalTextWidth());
  }
  layout.endLayout();
  laid->height = height;
  // widest_ grows until ForgetLayouts, so clearing the cache while painting does not narrow the
  // bar's range.
  if (!wrap_ && natural > widest_) {
    widest_ = natural;
    // A line drawn wider than the widest guessed widens the bar's range once the painting is over.
    if (!widthQueued_) {
      // One queued call serves all the lines laid out before the event loop turns. With this as
      // its context, the call is dropped if the box is destroyed first.
      widthQueued_ = true;
      QTimer::singleShot(0, this, [this] {
        widthQueued_ = false;
        UpdateWidth();
      });
    }
  }
  return *laid_.emplace(line, std::move(laid)).first->second;
}

qreal TextReader::TopMargin() const { return top_ == 0 ? kMargin : 0; }

int TextReader::TextLeft() const { return kMargin - (wrap_ ? 0 : horizontalScrollBar()->value()); }

// With 100 lines of 18 in a view 100 high, five lines take 90 and a sixth would need 108, so the
// result is 95. When the last line alone is taller than the view, the loop stops at once and the
// min makes that line the top. There is always at least one line, so the result is never negative.
int TextReader::MaxTop() {
  if (maxTop_ >= 0) return maxTop_;
  // The last line at the foot of the view: as many lines above it as fit, laid out from the end.
  const qreal room = viewport()->height();
  int top = lines_.Count();
  qreal used = 0;
  while (top > 0) {
    const qreal next = used + LineHeight(top - 1) + (top - 1 == 0 ? kMargin : 0);
    if (next > room) break;
    used = next;
    --top;
  }
  maxTop_ = std::min(top, lines_.Count() - 1);
  return maxTop_;
}

// The view's height may have changed, so the stored maximum is dropped first. If the bar stands
// beyond its new range, setRange pulls the value back and scrollContentsBy carries it into top_.
void TextReader::UpdateBars() {
  maxTop_ = -1;
  QScrollBar* v = verticalScrollBar();
  const int lineSpacing = std::max(1, fontMetrics().lineSpacing());
  v->setPageStep(std::max(1, viewport()->height() / lineSpacing));
  v->setRange(0, MaxTop());
  UpdateWidth();
}

void TextReader::UpdateWidth() {
  QScrollBar* h = horizontalScrollBar();
  if (wrap_) {
    h->setRange(0, 0);
    return;
  }
  // The widest line guessed by its characters is measured; any wider line widens the range when
  // it is drawn. No line is measured that is never seen.
  LayoutOf(lines_.Widest());
  const int room = viewport()->width();
  h->setPageStep(std::max(1, room));
  h->setSingleStep(std::max(1, fontMetrics().averageCharWidth() * 2));
  // The two margins and one more pixel are added to the text: a widest line of 950.3 in a view of
  // 600 gives 951 + 8 + 1 - 600 = 360.
  h->setRange(0, std::max(0, static_cast<int>(std::ceil(widest_)) + 2 * kMargin + 1 - room));
}

// Qt calls this when either bar moves. The vertical delta is in lines, not pixels, so the view is
// drawn again whole instead of being shifted; TextLeft reads the horizontal value itself.
void TextReader::scrollContentsBy(int, int) {
  top_ = verticalScrollBar()->value();
  viewport()->update();
}

void TextReader::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // Rows depend on the width only where lines wrap; where the view's foot lies, always.
  if (wrap_) laid_.clear();
  UpdateBars();
}

void TextReader::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    ForgetLayouts();
    UpdateBars();
    viewport()->update();
  } else if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange) {
    // Colours are read from the palette at painting and are not part of a layout, so the layouts
    // can stay.
    viewport()->update();
  }
}

void TextReader::paintEvent(QPaintEvent* event) {
  // The cache is emptied here, before this painting takes its first layout, and not in LayoutOf,
  // where it would destroy layouts that callers still hold.
  if (laid_.size() > kKeptLayouts) {
    laid_.clear();
    maxTop_ = -1;
  }
  QPainter painter(viewport());
  const QPalette& colours = palette();
  painter.setPen(colours.color(QPalette::Text));
  // As Qt's editor: the selection in the active colours while the box has the focus.
  const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
  QTextCharFormat selected;
  selected.setBackground(colours.brush(group, QPalette::Highlight));
  selected.setForeground(colours.brush(group, QPalette::HighlightedText));
  const QRectF clip = event->rect();
  const int from = SelectionStart(), to = SelectionEnd();
  const qreal left = TextLeft();
  const int room = viewport()->height();
  qreal y = TopMargin();
  for (int line = top_; line < lines_.Count() && y < room; ++line) {
    Laid& laid = LayoutOf(line);
    // A line outside the clip is not drawn, but it has been laid out all the same, as its height
    // places the lines below it.
    if (y + laid.height >= clip.top() && y <= clip.bottom()) {
      const int start = lines_.Start(line), end = lines_.End(line);
      QList<QTextLayout::FormatRange> ranges;
      // A selected line break shows as a little selected room after the line, as in the editor.
      const int s = std::max(from, start), e = std::min(to, end + 1);
      // Ranges count from the line's start. For a line from 10 to 15 and a selection from 12 to
      // 20, s is 12 and e is 16, which gives start 2 and length 4: three characters and the break.
      if (s < e) ranges.append({s - start, e - s, selected});
      laid.layout.draw(&painter, QPointF(left, y), ranges, clip);
      if (caretShown_ && hasFocus() && caret_ >= start && caret_ <= end)
        laid.layout.drawCursor(&painter, QPointF(left, y), caret_ - start, 1);
    }
    y += laid.height;
  }
}

// The row points into the cached layout, so it must not be used after the layouts are cleared.
QTextLine TextReader::RowOf(int position, int* line) {
  *line = lines_.LineAt(position);
  QTextLayout& layout = LayoutOf(*line).layout;
  QTextLine row = layout.lineForTextPosition(position - lines_.Start(*line));
  return row.isValid() ? row : layout.lineAt(layout.lineCount() - 1);
}

int TextReader::PositionAt(QPointF point) {
  qreal y = TopMargin();
  int line = top_;
  const int room = viewport()->height();
  for (; line + 1 < lines_.Count(); ++line) {
    const qreal height = LineHeight(line);
    if (point.y() < y + height || y + height >= room) break;
    y += height;
  }
  QTextLayout& layout = LayoutOf(line).layout;
  QTextLine row = layout.lineAt(0);
  for (int r = 1; r < layout.lineCount() && point.y() - y >= row.y() + row.height(); ++r) row = layout.lineAt(r);
  return lines_.Start(line) + row.xToCursor(point.x() - TextLeft());
}

// Without extend the anchor follows and the selection closes. goalX_ survives only with keepGoal,
// so a run of Up or Down through a short line returns to its old column. The signal comes last,
// since its receiver reads the selection back.
void TextReader::MoveCaret(int position, bool extend, bool keepGoal) {
  position = std::clamp(position, 0, static_cast<int>(lines_.Text().size()));
  if (!keepGoal) goalX_ = -1;
  const int anchor = anchor_, caret = caret_;
  caret_ = position;
  if (!extend) anchor_ = position;
  RestartBlink();
  EnsureCaretVisible();
  viewport()->update();
  if (anchor != anchor_ || caret != caret_) emit SelectionChanged();
}

void TextReader::EnsureCaretVisible() {
  int line = 0;
  const QTextLine row = RowOf(caret_, &line);
  if (!row.isValid()) return;
  // The highest top line that still shows the caret's row whole at the foot of the view.
  const qreal room = viewport()->height();
  qreal used = row.y() + row.height();
  int lowest = line;
  while (lowest > 0) {
    const qreal next = used + LineHeight(lowest - 1) + (lowest - 1 == 0 ? kMargin : 0);
    if (next > room) break;
    used = next;
    --lowest;
  }
  QScrollBar* v = verticalScrollBar();
  if (line < top_) {
    v->setValue(line);
  } else if (top_ < lowest) {
    v->setValue(lowest);
  }
  if (!wrap_) {
    // The widening that LayoutOf queued may not have run yet, and setValue would be held to the
    // old range. In a view of 600, x at 700 sets the bar to 700 - 592 = 108, which draws the caret
    // at 596.
    UpdateWidth();
    QScrollBar* h = horizontalScrollBar();
    const int x = static_cast<int>(row.cursorToX(caret_ - lines_.Start(line)));
    const int width = viewport()->width() - 2 * kMargin;
    if (x < h->value()) {
      h->setValue(x);
    } else if (x > h->value() + width) {
      h->setValue(x - width);
    }
  }
}

// Returns the position a number of rows away, crossing from line to line and stopping at the first
// or last row of the text. The caret itself is not moved, but goalX_ is set if no vertical run is
// under way, so callers pass keepGoal to MoveCaret.
int TextReader::Vertical(int position, int rows) {
  int line = 0;
  QTextLine row = RowOf(position, &line);
  if (goalX_ < 0) goalX_ = row.cursorToX(position - lines_.Start(line));
  int r = row.lineNumber();
  for (; rows > 0; --rows) {
    if (r + 1 < LayoutOf(line).layout.lineCount()) {
      ++r;
    } else if (line + 1 < lines_.Count()) {
      ++line;
      r = 0;
    } else {
      break;
    }
  }
  for (; rows < 0; ++rows) {
    if (r > 0) {
      --r;
    } else if (line > 0) {
      --line;
      r = LayoutOf(line).layout.lineCount() - 1;
    } else {
      break;
    }
  }
  return lines_.Start(line) + LayoutOf(line).layout.lineAt(r).xToCursor(goalX_);
}

void TextReader::keyPressEvent(QKeyEvent* event) {
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  const bool control = event->modifiers() & Qt::ControlModifier;
  const int length = static_cast<int>(lines_.Text().size());
  int line = 0;
  const QTextLine row = RowOf(caret_, &line);
  const int start = lines_.Start(line), column = caret_ - start;
  QTextLayout& layout = LayoutOf(line).layout;
  switch (event->key()) {
    case Qt::Key_Left:
      // A plain arrow closes a selection at its own end and goes no further: from 3 to 8, Left
      // gives 3 and Right gives 8.
      if (!shift && !control && anchor_ != caret_) return MoveCaret(SelectionStart(), false);
      // A layout knows just its own line, so the step over a break is made here: from a line start
      // of 16 to 15, the end of the line before.
      if (column == 0) return MoveCaret(line > 0 ? lines_.End(line - 1) : 0, shift);
      return MoveCaret(start + layout.previousCursorPosition(column, control ? QTextLayout::SkipWords
                                                                             : QTextLayout::SkipCharacters),
                       shift);
    case Qt::Key_Right:
      if (!shift && !control && anchor_ != caret_) return MoveCaret(SelectionEnd(), false);
      if (caret_ == lines_.End(line)) return MoveCaret(line + 1 < lines_.Count() ? lines_.Start(line + 1) : length, shift);
      return MoveCaret(
          start + layout.nextCursorPosition(column, control ? QTextLayout::SkipWords : QTextLayout::SkipCharacters),
          shift);
    case Qt::Key_Up: return MoveCaret(Vertical(caret_, -1), shift, true);
    case Qt::Key_Down: return MoveCaret(Vertical(caret_, 1), shift, true);
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
      // One row less than a page, so that some of the old page stays in view: 100 / 18 is 5, which
      // moves 4 rows.
      const int rows = std::max(1, viewport()->height() / std::max(1, fontMetrics().lineSpacing()) - 1);
      const int to = Vertical(caret_, event->key() == Qt::Key_PageDown ? rows : -rows);
      // The view goes a page with the caret, as far as it can.
      verticalScrollBar()->setValue(top_ + lines_.LineAt(to) - line);
      return MoveCaret(to, shift, true);
    }
    case Qt::Key_Home:
      return MoveCaret(control ? 0 : start + row.textStart(), shift);
    case Qt::Key_End: {
      if (control) return MoveCaret(length, shift);
      // The row's length takes in its trailing blank: for a wrapped row "hello " at 0 this is 6,
      // already the next row's start, and the step back below makes it 5.
      int end = start + row.textStart() + row.textLength();
      // A wrapped row ends before the blank it broke at, so that the caret stays on the row.
      if (row.lineNumber() + 1 < layout.lineCount() && row.textLength() > 0 &&
          lines_.Text().at(end - 1).isSpace())
        --end;
      return MoveCaret(end, shift);
    }
    default:
      event->ignore();
      return;
  }
}

void TextReader::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  dragging_ = true;
  dragPoint_ = event->position();
  MoveCaret(PositionAt(event->position()), event->modifiers() & Qt::ShiftModifier);
}

void TextReader::mouseMoveEvent(QMouseEvent* event) {
  // A double click leaves dragging_ false, so a slight move before the release does not undo the
  // selected word.
  if (!dragging_ || !(event->buttons() & Qt::LeftButton)) return;
  dragPoint_ = event->position();
  // Past the top or the foot the view scrolls on while the button is held.
  const bool outside = dragPoint_.y() < 0 || dragPoint_.y() >= viewport()->height() ||
                       (!wrap_ && (dragPoint_.x() < 0 || dragPoint_.x() >= viewport()->width()));
  // A running timer is left alone, because restarting it on every move would keep putting off its
  // tick.
  if (outside && !autoScroll_.isActive()) autoScroll_.start(kAutoScrollMs, this);
  if (!outside) autoScroll_.stop();
  MoveCaret(PositionAt(dragPoint_), true);
}

void TextReader::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    dragging_ = false;
    autoScroll_.stop();
  }
}

void TextReader::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // The word under the pointer.
  const int position = PositionAt(event->position());
  const int line = lines_.LineAt(position);
  const int start = lines_.Start(line);
  const QString text = lines_.Line(line).toString();
  QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
  words.setPosition(position - start);
  // In "one two", position 5 goes back to 4, but position 4 already starts the word and must stay,
  // as the boundary before it is 3.
  int from = words.isAtBoundary() && (words.boundaryReasons() & QTextBoundaryFinder::StartOfItem)
                 ? position - start
                 : static_cast<int>(words.toPreviousBoundary());
  // The search backwards may have moved the finder, so it is put back before looking forwards.
  words.setPosition(position - start);
  int to = static_cast<int>(words.toNextBoundary());
  // The finder answers -1 when there is no further boundary, which here means the line's start or
  // its end.
  if (from < 0) from = 0;
  if (to < 0) to = static_cast<int>(text.size());
  dragging_ = false;
  // Both ends are set together, so that one signal is sent; two calls of MoveCaret could send two.
  const int anchor = anchor_, caret = caret_;
  anchor_ = start + from;
  caret_ = start + to;
  goalX_ = -1;
  RestartBlink();
  EnsureCaretVisible();
  viewport()->update();
  if (anchor != anchor_ || caret != caret_) emit SelectionChanged();
}

void TextReader::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  RestartBlink();
  viewport()->update();
}

void TextReader::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  blink_.stop();
  caretShown_ = false;
  // The release may go to another widget, so a drag ends with the focus and its timer with it.
  dragging_ = false;
  autoScroll_.stop();
  viewport()->update();
}

// The caret is lit at once, so it stays visible while it moves. The flash time covers a whole
// cycle, so 1000 ms switches it every 500; a time of 0 stops the timer and leaves the caret
// steady.
void TextReader::RestartBlink() {
  caretShown_ = true;
  const int flash = QApplication::cursorFlashTime();
  if (hasFocus() && flash > 0) {
    blink_.start(flash / 2, this);
  } else {
    blink_.stop();
  }
}

void TextReader::timerEvent(QTimerEvent* event) {
  if (event->timerId() == blink_.timerId()) {
    caretShown_ = !caretShown_;
    viewport()->update();
  } else if (event->timerId() == autoScroll_.timerId()) {
    QScrollBar* v = verticalScrollBar();
    if (dragPoint_.y() < 0) v->setValue(v->value() - 1);
    if (dragPoint_.y() >= viewport()->height()) v->setValue(v->value() + 1);
    if (!wrap_) {
      QScrollBar* h = horizontalScrollBar();
      if (dragPoint_.x() < 0) h->setValue(h->value() - h->singleStep());
      if (dragPoint_.x() >= viewport()->width()) h->setValue(h->value() + h->singleStep());
    }
    // The pointer may be still, so the last drag point is looked up again in the scrolled view and
    // the selection grows to the text now under it.
    MoveCaret(PositionAt(dragPoint_), true);
  } else {
    QAbstractScrollArea::timerEvent(event);
  }
}

}  // namespace gui
