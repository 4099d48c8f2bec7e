#pragma once
// A box of several lines that only shows its text (a locked box: the calculation report, the
// notes and messages of the windows). Qt's text editor builds a document of every line before it
// draws one, which for a report of tens of thousands of lines is most of the time a window takes
// to open; this one keeps the text as lines and lays out only those in view. It scrolls by
// lines as Qt's plain-text editor does, wraps at its width or not at all, and takes a caret and a
// selection by the mouse and the caret keys; copying and select-all are the model's keys.
#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QTextLayout>

#include <memory>
#include <unordered_map>

#include "gui/TextPositions.h"

namespace gui {

class TextReader : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit TextReader(QWidget* parent = nullptr);
  ~TextReader() override;

  // A new text: the caret at its start, the view at its top.
  void SetLines(TextLines lines);
  const TextLines& Lines() const { return lines_; }
  void SetWrapping(bool wrap);
  bool Wrapping() const { return wrap_; }

  // Positions are the editor's (TextLines::Text()). The view follows the caret when the
  // selection changes.
  void SetSelection(int anchor, int caret);
  int Anchor() const { return anchor_; }
  int Caret() const { return caret_; }
  int SelectionStart() const { return anchor_ < caret_ ? anchor_ : caret_; }
  int SelectionEnd() const { return anchor_ < caret_ ? caret_ : anchor_; }

  // The lines drawn now, the first and the last at least partly in view.
  int FirstVisibleLine() const { return top_; }
  int LastVisibleLine();

 signals:
  // A person moved the caret or the selection.
  void SelectionChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  struct Laid {
    QTextLayout layout;
    qreal height = 0;
  };
  // The line laid out at the current width and font, kept while it may be drawn again.
  Laid& LayoutOf(int line);
  void ForgetLayouts();
  qreal LineHeight(int line) { return LayoutOf(line).height; }
  qreal TopMargin() const;
  int TextLeft() const;
  // The position nearest to a point of the viewport; a point above or below the lines is the
  // first or last line in view.
  int PositionAt(QPointF point);
  // The caret's line and the row of its layout.
  QTextLine RowOf(int position, int* line);
  void MoveCaret(int position, bool extend, bool keepGoal = false);
  void EnsureCaretVisible();
  void UpdateBars();
  // The horizontal bar's range from the widest line measured so far (no wrapping).
  void UpdateWidth();
  int MaxTop();
  void RestartBlink();
  int Vertical(int position, int rows);

  TextLines lines_;
  bool wrap_ = true;
  int anchor_ = 0;
  int caret_ = 0;
  int top_ = 0;
  qreal goalX_ = -1;  // the column kept by Up and Down
  bool dragging_ = false;
  QPointF dragPoint_;
  bool caretShown_ = false;
  QBasicTimer blink_;
  QBasicTimer autoScroll_;
  int maxTop_ = -1;    // -1: not worked out for this text, width and height
  qreal widest_ = -1;  // the widest line measured (no wrapping), -1: none yet
  bool widthQueued_ = false;
  std::unordered_map<int, std::unique_ptr<Laid>> laid_;
};

}  // namespace gui
