// The grid on the desktop host: the adapter's window of cells, rendering, a person's click and
// typing into a rendered cell reaching the grid's events in order, setData through the grid's
// own edit path, batched notices, and a large grid.
#include <QAbstractItemView>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include "GuiTest.h"
#include "gui/Fonts.h"
#include "gui/FormWindow.h"
#include "gui/GridDelegate.h"
#include "gui/GridView.h"
#include "gui/QtHost.h"
#include "platform/grid/Grid.h"
#include "platform/ui/Form.h"

namespace {

class GridForm : public ui::Form {
 public:
  GridForm(ui::Application& app, test::EventLog& log) : Form(app, "frmGrid") {
    SetCaption("表格");
    Move(0, 0, 9000, 6000);
    Add(VSFlexGrid1);
    VSFlexGrid1.Move(0, 0, 8400, 4500);
    VSFlexGrid1.SetRows(6);
    VSFlexGrid1.SetCols(4);
    VSFlexGrid1.SetTextMatrix(0, 1, "代号");
    VSFlexGrid1.SetTextMatrix(0, 2, "名称");
    VSFlexGrid1.SetTextMatrix(0, 3, "数量");
    VSFlexGrid1.SetTextMatrix(1, 2, "人工");
    VSFlexGrid1.SetColWidth(1, 1500);
    VSFlexGrid1.SetColWidth(2, 3000);
    VSFlexGrid1.SetEditable(grid::kEditKeyboard);
    auto& g = VSFlexGrid1;
    g.MouseDown.Connect([&log](int, int, float, float) { log.Add("MouseDown"); });
    g.MouseUp.Connect([&log](int, int, float, float) { log.Add("MouseUp"); });
    g.Click.Connect([&log] { log.Add("Click"); });
    g.BeforeRowColChange.Connect([&log](int r0, int c0, int r1, int c1, bool&) {
      log.Add("BeforeRowColChange " + std::to_string(r0) + "," + std::to_string(c0) + ">" + std::to_string(r1) + "," +
              std::to_string(c1));
    });
    g.AfterRowColChange.Connect([&log](int, int, int, int) { log.Add("AfterRowColChange"); });
    g.BeforeEdit.Connect([&log, this](int r, int c, bool& cancel) {
      log.Add("BeforeEdit " + std::to_string(r) + "," + std::to_string(c));
      cancel = refuseEdit;
    });
    g.StartEdit.Connect([&log](int, int, bool&) { log.Add("StartEdit"); });
    g.ChangeEdit.Connect([&log, this] { log.Add("ChangeEdit " + VSFlexGrid1.EditText()); });
    g.AfterEdit.Connect([&log, this](int r, int c) {
      log.Add("AfterEdit " + std::to_string(r) + "," + std::to_string(c) + " " + VSFlexGrid1.TextMatrix(r, c));
    });
  }

  grid::Grid VSFlexGrid1{"VSFlexGrid1"};
  bool refuseEdit = false;
};

class GridViewTest : public ::testing::Test {
 protected:
  GridViewTest() {
    test::GuiApp();
    host.SetQuitWhenLastWindowGoes(false);
    form.Show();
    view = qobject_cast<gui::GridView*>(host.WindowOf(form)->WidgetOf(form.VSFlexGrid1));
  }
  QPoint CentreOf(int r, int c) { return view->CellRect(r, c).center(); }

  gui::QtHost host;
  ui::Application app{host, "/tmp"};
  test::EventLog log;
  GridForm form{app, log};
  gui::GridView* view = nullptr;
};

TEST_F(GridViewTest, RendersTheCellsWithTheirWidthsAndGrabsAsPng) {
  ASSERT_NE(view, nullptr);
  gui::GridTableModel& model = view->Model();
  EXPECT_EQ(model.rowCount(), 6);
  EXPECT_EQ(model.columnCount(), 4);
  EXPECT_EQ(model.data(model.index(0, 2)).toString(), QStringLiteral("名称"));
  EXPECT_TRUE(model.data(model.index(0, 2), gui::GridTableModel::kFixedRole).toBool());
  EXPECT_EQ(view->Table()->horizontalHeader()->sectionSize(2), 200);  // 3000 twips
  // A hidden column leaves the window; a hidden row too.
  form.VSFlexGrid1.SetColWidth(1, 0);
  form.VSFlexGrid1.SetRowHeight(2, 0);
  EXPECT_EQ(model.columnCount(), 3);
  EXPECT_EQ(model.GridCol(1), 2);
  EXPECT_EQ(model.rowCount(), 5);
  EXPECT_EQ(model.GridRow(2), 3);
  // Styles are read when asked.
  form.VSFlexGrid1.SetCell(grid::CellBackColor, 1, 2, 0xF8F3E0);
  EXPECT_EQ(model.data(model.index(1, 1), Qt::BackgroundRole).value<QColor>(), QColor(0xE0, 0xF3, 0xF8));
  form.VSFlexGrid1.SetCell(grid::CellChecked, 3, 3, grid::kChecked);
  EXPECT_EQ(model.data(model.index(2, 2), Qt::CheckStateRole).toInt(), Qt::Checked);

  const QImage image = host.WindowOf(form)->grab().toImage();
  EXPECT_FALSE(test::LooksBlank(image));
  ASSERT_TRUE(image.save(QString::fromStdString(test::GrabPath("grid-form").string()), "PNG"));
}

TEST_F(GridViewTest, AClickAndTypingInARenderedCellRunTheEditEventsInOrder) {
  QWidget* viewport = view->Table()->viewport();
  QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, CentreOf(2, 2));
  EXPECT_EQ(log.entries, (std::vector<std::string>{"MouseDown", "BeforeRowColChange 1,1>2,2", "AfterRowColChange",
                                                   "MouseUp", "Click"}));
  log.entries.clear();
  QTest::keyClicks(view->Table(), "1");
  ASSERT_TRUE(form.VSFlexGrid1.IsEditing());
  auto* editor = qobject_cast<QLineEdit*>(view->Editor());
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, "2");
  EXPECT_EQ(editor->text(), QStringLiteral("12"));
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_FALSE(form.VSFlexGrid1.IsEditing());
  EXPECT_EQ(view->Editor(), nullptr);
  EXPECT_EQ(form.VSFlexGrid1.TextMatrix(2, 2), "12");
  EXPECT_EQ(log.entries, (std::vector<std::string>{"BeforeEdit 2,2", "StartEdit", "ChangeEdit 1", "ChangeEdit 12",
                                                   "AfterEdit 2,2 12"}));
  // The cell shows the committed text.
  EXPECT_EQ(view->Model().data(view->Model().index(2, 2)).toString(), QStringLiteral("12"));
}

// A cell's drop-down of machines in a 1500-twip column: the list opens wide enough for its
// longest entry, so no code and name shows with its middle elided.
TEST_F(GridViewTest, ACellsDropDownListIsAsWideAsItsLongestEntry) {
  grid::Grid& g = form.VSFlexGrid1;
  const char* longest = "1764, 离心水泵 多级 扬程 120m 流量 100m3/h";
  g.SetComboList(2, 1, std::string("|0, 不计本机械费用|1763, 离心水泵 单级|") + longest);
  g.Select(2, 1);
  g.EditCell();
  auto* combo = qobject_cast<QComboBox*>(view->Editor());
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->count(), 3);
  EXPECT_LE(combo->width(), 100);  // the editor itself keeps to the cell
  EXPECT_GE(combo->view()->minimumWidth(), QFontMetrics(combo->view()->font()).horizontalAdvance(QString::fromUtf8(longest)));
}

TEST_F(GridViewTest, SetDataGoesThroughTheGridsEditPath) {
  gui::GridTableModel& model = view->Model();
  EXPECT_TRUE(model.setData(model.index(3, 1), QStringLiteral("A01")));
  EXPECT_EQ(form.VSFlexGrid1.TextMatrix(3, 1), "A01");
  EXPECT_EQ(log.entries, (std::vector<std::string>{"BeforeRowColChange 1,1>3,1", "AfterRowColChange", "BeforeEdit 3,1",
                                                   "StartEdit", "ChangeEdit A01", "AfterEdit 3,1 A01"}));
  log.entries.clear();
  form.refuseEdit = true;  // BeforeEdit cancels: nothing is written
  EXPECT_FALSE(model.setData(model.index(3, 1), QStringLiteral("B02")));
  EXPECT_EQ(form.VSFlexGrid1.TextMatrix(3, 1), "A01");
  EXPECT_EQ(log.entries, (std::vector<std::string>{"BeforeEdit 3,1"}));
  // Fixed cells are not the person's to edit.
  EXPECT_FALSE(model.setData(model.index(0, 1), QStringLiteral("x")));
}

TEST_F(GridViewTest, ABatchOfChangesResetsTheViewOnce) {
  grid::Grid& g = form.VSFlexGrid1;
  g.SetRows(2000);
  int resets = 0, changes = 0;
  QObject::connect(&view->Model(), &QAbstractItemModel::modelReset, [&] { ++resets; });
  QObject::connect(&view->Model(), &QAbstractItemModel::dataChanged, [&] { ++changes; });
  g.BeginUpdate();
  for (int r = 1; r < 2000; ++r) g.SetTextMatrix(r, 1, std::to_string(r));
  g.EndUpdate();
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(view->Model().data(view->Model().index(5, 1)).toString(), QStringLiteral("5"));
}

TEST_F(GridViewTest, FiftyThousandRowsCostOneScreenful) {
  grid::Grid& g = form.VSFlexGrid1;
  g.BeginUpdate();
  g.SetRows(50001);
  for (int r = 1; r <= 50000; ++r) g.SetTextMatrix(r, 1, std::to_string(r));
  g.EndUpdate();
  gui::GridTableModel& model = view->Model();
  EXPECT_LT(model.rowCount(), 40);  // the window on show, not the grid
  QScrollBar* bar = view->findChild<QScrollBar*>();
  ASSERT_NE(bar, nullptr);
  QElapsedTimer clock;
  clock.start();
  for (int top = 1; top < 50000; top += 500) {
    g.UserScroll(top, g.LeftCol());
    ASSERT_EQ(model.GridRow(1), top);
    view->Table()->viewport()->repaint();
  }
  EXPECT_LT(clock.elapsed(), 5000);
  g.UserScroll(49999, g.LeftCol());
  EXPECT_EQ(model.data(model.index(model.rowCount() - 1, 1)).toString(), QStringLiteral("50000"));
}

// A caption wrapped over three lines in a 600-twip caption row (the road-fee window's
// "养路费和车船使用税合计" in an 800-twip column) ran over the cell's top and bottom at the
// stand-in face's own line pitch; it closes up to fit, while text that fits is left alone. The
// Song face the grids were laid out for (where a system has it) spaces its lines by about its
// em, and its captions fit as they are: whichever face is present, no caption is cut.
TEST(GridCellTextTest, WrappedCaptionsThatOverrunTheirRowCloseUpToFit) {
  test::GuiApp();
  const QFont font = gui::ToQFont({"宋体", 9});
  const double em = QFontInfo(font).pixelSize();
  const int wrap = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap;
  const struct {
    const char* text;
    QRect box;  // the cell less its 2-pixel side margins; 15 twips a pixel
    bool fitsClosedUp;
  } cases[] = {
      {"养路费和车船使用税合计", QRect(0, 0, 800 / 15 - 4, 600 / 15), true},  // three lines in 40 px
      {"车船使用税(元/吨.年)", QRect(0, 0, 800 / 15 - 4, 600 / 15), true},
      {"运价(元/t.km)", QRect(0, 0, 800 / 15 - 4, 600 / 15), true},          // two lines fit as they are
      {"代号", QRect(0, 0, 500 / 15 - 4, 600 / 15), true},
      // A body row of one line keeps its middle line clean: three lines would not fit closed up.
      {"养路费和车船使用税合计", QRect(0, 0, 800 / 15 - 4, 270 / 15), false},
  };
  int closedUp = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const QString text = QString::fromUtf8(c.text);
    const bool overruns = QFontMetricsF(font).boundingRect(QRectF(c.box), wrap, text).height() > c.box.height();
    const std::vector<double> tops = gui::GridDelegate::ClosedUpLineTops(font, c.box, wrap, text);
    EXPECT_EQ(!tops.empty(), overruns && c.fitsClosedUp);
    if (tops.empty()) continue;
    ++closedUp;
    EXPECT_GE(tops.size(), 2u);
    EXPECT_GE(tops.front(), c.box.top());
    EXPECT_LE(tops.back() + em, c.box.top() + c.box.height() + 0.5);
    for (std::size_t i = 1; i < tops.size(); ++i) EXPECT_GE(tops[i] - tops[i - 1], em);  // no line over another
  }
  // The stand-in CJK face (Noto Sans CJK, about 1.45 em a line) overruns the first two.
  if (QFontInfo(font).family().startsWith(QStringLiteral("Noto Sans CJK"))) EXPECT_EQ(closedUp, 2);
  // Without wrapping nothing is laid out anew.
  EXPECT_TRUE(gui::GridDelegate::ClosedUpLineTops(font, QRect(0, 0, 49, 40), Qt::AlignCenter,
                                                  QStringLiteral("养路费和车船使用税合计"))
                  .empty());
}

}  // namespace
