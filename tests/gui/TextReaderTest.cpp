// A locked box of several lines on the desktop host (the calculation report, the windows' notes):
// the text shown as lines laid out only in view, the caret and the selection by the keys and the
// mouse reported to the model in its own counts, the model's copy and select-all keys, scrolling
// to the end, a new text resetting the view, and Tab leaving the box.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <string>

#include "GuiTest.h"
#include "gui/FormWindow.h"
#include "gui/QtHost.h"
#include "gui/TextPositions.h"
#include "gui/TextReader.h"
#include "platform/text/Str.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"

namespace {

// "第N行 …" lines joined by CR LF, as the calculation report writes them.
std::string Report(int lines, const std::string& tail = " 定额 1101 缺少价格") {
  std::string text;
  for (int i = 0; i < lines; ++i) {
    if (i > 0) text += "\r\n";
    text += "第" + std::to_string(i + 1) + "行" + tail;
  }
  return text;
}

// The reader's lines map positions as the editor's walk over the whole text does, for every
// position of texts with each kind of line break, characters beyond the 16-bit range, a leading
// byte-order mark and bytes that are not UTF-8.
TEST(TextLinesTest, MapPositionsAsTheWholeTextWalkDoes) {
  const char* const texts[] = {
      "", "abc", "甲\r\n乙😀丙\r\nabc", "a\rb\nc\r\n\r\nd\n\re", "\r\n", "😀\r\n😀",
      "\xEF\xBB\xBF" "甲\r\n乙", "a\xFF" "b\r\n\xE4\xB8\r\nc", "末行\r\n", "\xF0" "a\r\nb", "😀\rx\n\r\n😀😀",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    const std::string model = text;
    const gui::TextLines lines(model);
    EXPECT_EQ(lines.Text(), gui::EditorText(model));
    EXPECT_EQ(lines.Count(), lines.Text().count(QLatin1Char('\n')) + 1);
    for (long m = -1; m <= static_cast<long>(model.size()) + 2; ++m)
      EXPECT_EQ(lines.ToEditor(m), gui::ModelToEditorPos(model, m)) << "model " << m;
    for (int e = -1; e <= static_cast<int>(lines.Text().size()) + 2; ++e)
      EXPECT_EQ(lines.ToModel(e), gui::EditorToModelPos(model, e)) << "editor " << e;
    for (int line = 0; line < lines.Count(); ++line) {
      EXPECT_EQ(lines.LineAt(lines.Start(line)), line);
      EXPECT_EQ(lines.LineAt(lines.End(line)), line);
    }
  }
}

class frmreader : public ui::Form {
 public:
  // The calculation report's window: its report box is a reader.
  explicit frmreader(ui::Application& app) : Form(app, "frmcdjsxx") {
    SetCaption("计算信息");
    Move(0, 0, 9000, 6000);
    Add(Text1);
    Text1.SetMultiLine(true);
    Text1.SetScrollBars(2);  // vertical: the lines wrap at the box's width
    Text1.SetLocked(true);
    Text1.Move(120, 120, 4500, 3000);
    Add(Text2);
    Text2.SetMultiLine(true);
    Text2.SetScrollBars(3);  // both: no wrapping
    Text2.SetLocked(true);
    Text2.Move(4800, 120, 3000, 1500);
    Add(Text3);
    Text3.Move(120, 3300, 3000, 300);
  }
  ui::TextBox Text1{"Text1"};
  ui::TextBox Text2{"Text2"};
  ui::TextBox Text3{"Text3"};
};

class TextReaderTest : public ::testing::Test {
 protected:
  TextReaderTest() {
    test::GuiApp();
    host.SetQuitWhenLastWindowGoes(false);
    form.Show();
    window = host.WindowOf(form);
    test::Pump(50);
  }
  ~TextReaderTest() override {
    if (form.IsLoaded()) form.Unload();
  }
  gui::TextReader& Reader(const ui::Control& box) {
    auto* reader = qobject_cast<gui::TextReader*>(window->WidgetOf(box));
    EXPECT_NE(reader, nullptr);
    return *reader;
  }
  // The middle of a line of the box's viewport, x pixels from the text's left edge (the first
  // line drawn at the top of the text).
  QPoint PointOnLine(gui::TextReader& reader, int line, int x) {
    const int spacing = reader.fontMetrics().lineSpacing();
    return QPoint(4 + x, 4 + spacing * line + spacing / 2);
  }
  void Key(QWidget& w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&w, key, modifiers);
  }

  gui::QtHost host;
  ui::Application app{host, "/tmp"};
  frmreader form{app};
  gui::FormWindow* window = nullptr;
};

TEST_F(TextReaderTest, ShowsTheLinesInViewOfALongReport) {
  form.Text1.SetText(Report(50000));
  gui::TextReader& reader = Reader(form.Text1);
  test::Pump(20);
  EXPECT_EQ(reader.Lines().Count(), 50000);
  EXPECT_EQ(reader.FirstVisibleLine(), 0);
  // About 200 pixels of lines about 20 pixels apart.
  EXPECT_GT(reader.LastVisibleLine(), 3);
  EXPECT_LT(reader.LastVisibleLine(), 20);
  const QImage picture = test::SaveGrab(reader, "text-reader-top");
  // Something dark is drawn on the first line.
  const int spacing = reader.fontMetrics().lineSpacing();
  bool inked = false;
  for (int y = 4; y < 4 + spacing && !inked; ++y)
    for (int x = 4; x < picture.width() / 2 && !inked; ++x) inked = qGray(picture.pixel(x, y)) < 100;
  EXPECT_TRUE(inked);

  // The end: the last line in view, on the bar, by Ctrl+End and by the model's caret.
  QScrollBar* bar = reader.verticalScrollBar();
  bar->setValue(bar->maximum());
  test::Pump(10);
  EXPECT_EQ(reader.LastVisibleLine(), 49999);
  EXPECT_GT(reader.FirstVisibleLine(), 49980);
  test::SaveGrab(reader, "text-reader-end");
  bar->setValue(0);
  reader.setFocus();
  Key(reader, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(reader.LastVisibleLine(), 49999);
  EXPECT_EQ(form.Text1.SelStart(), text::Len(form.Text1.Text()));
  EXPECT_EQ(form.Text1.SelLength(), 0);
  // The model's caret put back at the start takes the view with it.
  form.Text1.SetSelStart(0);
  EXPECT_EQ(reader.FirstVisibleLine(), 0);
}

// The wheel scrolls by lines as the editor did.
TEST_F(TextReaderTest, TheWheelScrollsByLines) {
  form.Text1.SetText(Report(200));
  gui::TextReader& reader = Reader(form.Text1);
  test::Pump(10);
  const QPoint at = PointOnLine(reader, 1, 20);
  QWheelEvent wheel(at, reader.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(reader.viewport(), &wheel);
  EXPECT_EQ(reader.FirstVisibleLine(), QApplication::wheelScrollLines());
}

// In "甲\r\n乙😀丙\r\nabc" the model counts 甲 0, CR LF 1-2, 乙 3, 😀 4, 丙 5, CR LF 6-7, abc 8-10;
// the reader's positions are the editor's (one "\n" a break, 😀 two units).
TEST_F(TextReaderTest, TheKeysMoveTheCaretAndTheSelectionInTheModelsCounts) {
  form.Text1.SetText("甲\r\n乙😀丙\r\nabc");
  gui::TextReader& reader = Reader(form.Text1);
  reader.setFocus();
  test::Pump(10);
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    long selStart, selLength;
  };
  const Step steps[] = {
      {Qt::Key_Right, Qt::NoModifier, 1, 0},        // after 甲
      {Qt::Key_Right, Qt::NoModifier, 3, 0},        // over the CR LF to 乙
      {Qt::Key_Right, Qt::ShiftModifier, 3, 1},     // 乙
      {Qt::Key_Right, Qt::ShiftModifier, 3, 2},     // 乙😀
      {Qt::Key_End, Qt::ShiftModifier, 3, 3},       // to the line's end
      {Qt::Key_Down, Qt::ShiftModifier, 3, 8},      // into the last line, past its end: its end
      {Qt::Key_Left, Qt::NoModifier, 3, 0},         // a selection gives way to its start
      {Qt::Key_Up, Qt::NoModifier, 0, 0},           // the first line
      {Qt::Key_End, Qt::ControlModifier, 11, 0},    // the end of the text
      {Qt::Key_Home, Qt::ShiftModifier, 8, 3},      // back to the line's start, selecting abc
      {Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier, 0, 11},  // the whole text
      {Qt::Key_PageDown, Qt::NoModifier, 8, 0},     // a page down from the start: the last line
      {Qt::Key_End, Qt::NoModifier, 11, 0},
      {Qt::Key_Left, Qt::ControlModifier, 8, 0},    // a word back
      {Qt::Key_Left, Qt::ControlModifier, 6, 0},    // from a line's start to the end of the one above
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(QTest::toString(QKeySequence(step.key | step.modifiers)));
    Key(reader, step.key, step.modifiers);
    EXPECT_EQ(form.Text1.SelStart(), step.selStart);
    EXPECT_EQ(form.Text1.SelLength(), step.selLength);
  }
  // The model's selection is the reader's: 😀 is the model's 4 and the editor's 3 to 5.
  form.Text1.SetSelStart(4);
  form.Text1.SetSelLength(1);
  EXPECT_EQ(reader.SelectionStart(), 3);
  EXPECT_EQ(reader.SelectionEnd(), 5);
  // A caret between CR and LF stands after the break.
  form.Text1.SetSelStart(2);
  form.Text1.SetSelLength(0);
  EXPECT_EQ(reader.Caret(), 2);
}

// Ctrl+A and Ctrl+C are the model's keys: the whole text selected, the selection copied with the
// desktop's line breaks.
TEST_F(TextReaderTest, SelectAllAndCopyGoThroughTheModel) {
  form.Text1.SetText("甲\r\n乙😀丙\r\nabc");
  gui::TextReader& reader = Reader(form.Text1);
  reader.setFocus();
  test::Pump(10);
  Key(reader, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(form.Text1.SelStart(), 0);
  EXPECT_EQ(form.Text1.SelLength(), 11);
  EXPECT_EQ(reader.SelectionStart(), 0);
  EXPECT_EQ(reader.SelectionEnd(), reader.Lines().Text().size());
  QApplication::clipboard()->setText(QStringLiteral("XYZ"));
  Key(reader, Qt::Key_Right);
  Key(reader, Qt::Key_Home, Qt::ShiftModifier);
  Key(reader, Qt::Key_Up, Qt::ShiftModifier);
  Key(reader, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("乙😀丙\nabc"));
  // A locked box types nothing and cuts nothing.
  Key(reader, Qt::Key_X, Qt::ControlModifier);
  Key(reader, Qt::Key_Q);
  EXPECT_EQ(form.Text1.Text(), "甲\r\n乙😀丙\r\nabc");
}

// A press puts the caret where it lands, a drag selects, a Shift press extends, a double click
// takes the word.
TEST_F(TextReaderTest, TheMouseSelectsAndReportsToTheModel) {
  form.Text1.SetText("hello world\r\nsecond line\r\nthird");
  gui::TextReader& reader = Reader(form.Text1);
  test::Pump(10);
  QWidget* view = reader.viewport();
  const QFontMetrics metrics = reader.fontMetrics();
  QTest::mousePress(view, Qt::LeftButton, {}, PointOnLine(reader, 0, metrics.horizontalAdvance("hel")));
  EXPECT_TRUE(reader.hasFocus());
  EXPECT_EQ(form.Text1.SelStart(), 3);
  EXPECT_EQ(form.Text1.SelLength(), 0);
  QTest::mouseMove(view, PointOnLine(reader, 1, 400));
  QMouseEvent drag(QEvent::MouseMove, PointOnLine(reader, 1, 400), view->mapToGlobal(PointOnLine(reader, 1, 400)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view, &drag);
  QTest::mouseRelease(view, Qt::LeftButton, {}, PointOnLine(reader, 1, 400));
  // From "hel|lo" to the end of "second line": 8 + CR LF + 11.
  EXPECT_EQ(form.Text1.SelStart(), 3);
  EXPECT_EQ(form.Text1.SelLength(), 8 + 2 + 11);
  QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, PointOnLine(reader, 2, 400));
  EXPECT_EQ(form.Text1.SelStart(), 3);
  EXPECT_EQ(form.Text1.SelLength(), 8 + 2 + 11 + 2 + 5);
  QTest::mouseDClick(view, Qt::LeftButton, {}, PointOnLine(reader, 0, metrics.horizontalAdvance("hello wo")));
  EXPECT_EQ(form.Text1.SelText(), "world");
}

// A new text from the model starts at its top with the caret at its start; the same text set
// again keeps the view.
TEST_F(TextReaderTest, ANewTextResetsTheView) {
  form.Text1.SetText(Report(1000));
  gui::TextReader& reader = Reader(form.Text1);
  test::Pump(10);
  reader.verticalScrollBar()->setValue(500);
  form.Text1.SetSelStart(0);  // the same selection: the view stays
  EXPECT_EQ(reader.FirstVisibleLine(), 500);
  form.Text1.SetText(Report(1000));
  EXPECT_EQ(reader.FirstVisibleLine(), 500);
  form.Text1.SetText(Report(30, " 另一份"));
  test::Pump(10);
  EXPECT_EQ(reader.Lines().Count(), 30);
  EXPECT_EQ(reader.FirstVisibleLine(), 0);
  EXPECT_EQ(reader.verticalScrollBar()->value(), 0);
  EXPECT_EQ(reader.Caret(), 0);
  EXPECT_EQ(reader.Lines().Line(29).toString(), QStringLiteral("第30行 另一份"));
  form.Text1.SetText("");
  EXPECT_EQ(reader.Lines().Count(), 1);
  EXPECT_EQ(reader.verticalScrollBar()->maximum(), 0);
  // An empty box takes the caret keys and the mouse as any other.
  reader.setFocus();
  for (Qt::Key key : {Qt::Key_End, Qt::Key_Down, Qt::Key_Up, Qt::Key_Left, Qt::Key_Right, Qt::Key_PageDown})
    Key(reader, key, Qt::ShiftModifier);
  QTest::mouseDClick(reader.viewport(), Qt::LeftButton, {}, PointOnLine(reader, 0, 10));
  EXPECT_EQ(form.Text1.SelStart(), 0);
  EXPECT_EQ(form.Text1.SelLength(), 0);
}

// A line wider than the box wraps (vertical bar only) and Up and Down go row by row within it;
// with both bars it stays one row and the view follows the caret sideways.
TEST_F(TextReaderTest, WrapsWhereTheModelAsksAndScrollsSidewaysWhereNot) {
  const std::string wide = "这是一行很长的计算信息，" + std::string(40, 'x') + "，再加上一些文字说明它为什么计价不全";
  form.Text1.SetText(wide + "\r\n下一行");
  form.Text2.SetText(wide + "\r\n下一行");
  gui::TextReader& wrapped = Reader(form.Text1);
  gui::TextReader& unwrapped = Reader(form.Text2);
  test::Pump(10);
  EXPECT_TRUE(wrapped.Wrapping());
  EXPECT_FALSE(unwrapped.Wrapping());
  EXPECT_EQ(wrapped.horizontalScrollBar()->maximum(), 0);
  EXPECT_GT(unwrapped.horizontalScrollBar()->maximum(), 0);
  wrapped.setFocus();
  Key(wrapped, Qt::Key_Down);
  EXPECT_GT(form.Text1.SelStart(), 0);
  EXPECT_LT(form.Text1.SelStart(), text::Len(wide));  // still on the first line, one row down
  test::SaveGrab(wrapped, "text-reader-wrapped");
  unwrapped.setFocus();
  Key(unwrapped, Qt::Key_End);
  EXPECT_EQ(form.Text2.SelStart(), text::Len(wide));
  EXPECT_GT(unwrapped.horizontalScrollBar()->value(), 0);
  Key(unwrapped, Qt::Key_Home);
  EXPECT_EQ(unwrapped.horizontalScrollBar()->value(), 0);
  Key(unwrapped, Qt::Key_Down);
  EXPECT_EQ(form.Text2.SelStart(), text::Len(wide) + 2);
}

// Tab leaves the box for the next control, as from any other.
TEST_F(TextReaderTest, TabLeavesTheBox) {
  form.Text1.SetText(Report(5));
  gui::TextReader& reader = Reader(form.Text1);
  reader.setFocus();
  test::Pump(10);
  ASSERT_TRUE(reader.hasFocus());
  Key(reader, Qt::Key_Tab);
  test::Pump(10);
  EXPECT_FALSE(reader.hasFocus());
  EXPECT_NE(form.ActiveControl(), &form.Text1);
  EXPECT_EQ(form.Text1.Text(), Report(5));
}

}  // namespace
