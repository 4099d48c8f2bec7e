// Forms on the desktop host: controls rendered at the model's geometry, model changes followed at
// once, a person's actions reaching the model's events in the model's order, message boxes,
// modal loops with timers, and the close box.
#include <filesystem>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <unistd.h>

#include "GuiTest.h"
#include "gui/FormWindow.h"
#include "gui/QtHost.h"
#include "platform/sys/SettingsStore.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"
#include "platform/text/PathText.h"

namespace {

class DemoForm : public ui::Form {
 public:
  DemoForm(ui::Application& app, test::EventLog& log) : Form(app, "frmDemo") {
    SetCaption("演示窗口");
    SetStartUpPosition(ui::kStartCenterScreen);
    Move(0, 0, 7200, 5400);
    Add(Label1);
    Label1.SetCaption("工程名称：");
    Label1.Move(120, 120, 1500, 300);
    Add(Text1);
    Text1.Move(1700, 100, 3000, 300);
    Add(Command1);
    Command1.SetCaption("确定");
    Command1.Move(120, 600, 1200, 405);
    Add(Check1);
    Check1.SetCaption("显示单价");
    Check1.Move(1500, 600, 1800, 300);
    Add(SSTab1);
    SSTab1.SetTabs(2);
    SSTab1.SetTabCaption(0, "文件夹");
    SSTab1.SetTabCaption(1, "数据窗");
    SSTab1.Move(120, 1200, 4500, 2400);
    Add(Text2, &SSTab1);
    Text2.Move(120, 480, 2000, 300);
    SSTab1.Place(Text2, 0);
    Add(Text3, &SSTab1);
    Text3.Move(120, 480, 2000, 300);
    SSTab1.Place(Text3, 1);

    Command1.GotFocus.Connect([&log] { log.Add("GotFocus"); });
    Command1.MouseDown.Connect([&log](int b, int, float, float) { log.Add("MouseDown " + std::to_string(b)); });
    Command1.MouseUp.Connect([&log](int b, int, float, float) { log.Add("MouseUp " + std::to_string(b)); });
    Command1.Click.Connect([&log] { log.Add("Click"); });
    Text1.KeyPress.Connect([&log](int& ascii) {
      log.Add("KeyPress " + std::to_string(ascii));
      if (ascii == 'x') ascii = 0;  // the box refuses x
    });
    Text1.Change.Connect([&log, this] { log.Add("Change " + Text1.Text()); });
    Check1.Click.Connect([&log, this] { log.Add("Check1 " + std::to_string(Check1.Value())); });
  }

  ui::Label Label1{"Label1"};
  ui::TextBox Text1{"Text1"};
  ui::CommandButton Command1{"Command1"};
  ui::CheckBox Check1{"Check1"};
  ui::TabControl SSTab1{"SSTab1"};
  ui::TextBox Text2{"Text2"};
  ui::TextBox Text3{"Text3"};
};

class FormWindowTest : public ::testing::Test {
 protected:
  FormWindowTest() { test::GuiApp(); host.SetQuitWhenLastWindowGoes(false); }

  // Lists take new entries once the handler that gave them has returned: the loop runs that far.
  static void Settle() { QCoreApplication::processEvents(); }
  gui::FormWindow& Shown() {
    form.Show();
    gui::FormWindow* window = host.WindowOf(form);
    EXPECT_NE(window, nullptr);
    return *window;
  }
  template <typename W>
  W* WidgetOf(const ui::Control& control) {
    return qobject_cast<W*>(host.WindowOf(form)->WidgetOf(control));
  }

  gui::QtHost host;
  ui::Application app{host, "/tmp"};
  test::EventLog log;
  DemoForm form{app, log};
};

TEST_F(FormWindowTest, ControlsStandAtTheModelsGeometryAndTheWindowGrabsAsPng) {
  gui::FormWindow& window = Shown();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("演示窗口"));
  auto* button = WidgetOf<QPushButton>(form.Command1);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), QStringLiteral("确定"));
  EXPECT_EQ(button->geometry(), QRect(8, 40, 80, 27));  // twips / 15, rounded
  EXPECT_EQ(WidgetOf<QLabel>(form.Label1)->text(), QStringLiteral("工程名称："));
  // The model's outer size is the window's inside: the desktop's frame comes round it.
  EXPECT_EQ(window.width(), 480);

  const QImage image = window.grab().toImage();
  EXPECT_FALSE(test::LooksBlank(image));
  const auto path = test::GrabPath("demo-form");
  ASSERT_TRUE(image.save(QString::fromStdString(path.string()), "PNG"));
  EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

// A narrow combo box of layout names (the report window's 1100-twip box of 附02's layouts): its
// list opens wide enough for the longest name, also when the entries change while it is shown.
TEST_F(FormWindowTest, AComboBoxListIsAsWideAsItsLongestEntry) {
  ui::ComboBox combo;
  form.Add(combo);
  combo.Move(120, 3000, 1100, 300);
  combo.AddItem("0   默认格式");
  gui::FormWindow& window = Shown();
  auto* box = qobject_cast<QComboBox*>(window.WidgetOf(combo));
  ASSERT_NE(box, nullptr);
  const char* longest = "3   变式三  工程项目总价表（含暂定金额）";
  combo.AddItem(longest);
  Settle();
  ASSERT_EQ(box->count(), 2);
  EXPECT_LT(box->width(), QFontMetrics(box->view()->font()).horizontalAdvance(QString::fromUtf8(longest)));
  EXPECT_GE(box->view()->minimumWidth(), QFontMetrics(box->view()->font()).horizontalAdvance(QString::fromUtf8(longest)));
}

// A long item list put into a shown combo box at once, or one entry at a time by a handler's loop,
// reaches the widget as one change once the handler returns (one entry at a time refilled and
// measured the whole list per entry: a 5,000-item bill froze the report window for 40 s).
TEST_F(FormWindowTest, AComboBoxTakesALongListInOneChange) {
  ui::ComboBox combo;
  form.Add(combo);
  combo.Move(120, 3000, 3000, 300);
  gui::FormWindow& window = Shown();
  auto* box = qobject_cast<QComboBox*>(window.WidgetOf(combo));
  ASSERT_NE(box, nullptr);
  int changes = 0;
  QObject::connect(box->model(), &QAbstractItemModel::rowsInserted, [&changes] { ++changes; });
  QObject::connect(box->model(), &QAbstractItemModel::modelReset, [&changes] { ++changes; });
  std::vector<std::string> entries;
  for (int i = 0; i < 5000; ++i) entries.push_back(std::to_string(i) + "    生成的项目    /" + std::to_string(100 + i));
  combo.AddItems(entries);
  Settle();
  EXPECT_LE(changes, 2);  // cleared and filled once
  ASSERT_EQ(box->count(), 5000);
  EXPECT_EQ(box->itemText(4999), QStringLiteral("4999    生成的项目    /5099"));
  changes = 0;
  for (const std::string& e : entries) combo.AddItem(e);
  EXPECT_EQ(changes, 0);  // nothing while the loop runs
  Settle();
  EXPECT_LE(changes, 2);
  ASSERT_EQ(box->count(), 10000);
  EXPECT_EQ(box->itemText(9999), QStringLiteral("4999    生成的项目    /5099"));
  combo.SetListIndex(9998);  // a current entry shows at once, with the entries it is one of
  EXPECT_EQ(box->currentIndex(), 9998);
}

// A long check-box list follows the model without refilling itself: a move, a tick or a new
// current entry keeps the widget's entries (a bill's thousands of items are not laid out again),
// while new entries, ticks and the top entry reach it.
TEST_F(FormWindowTest, AListBoxFollowsTheModelWithoutRefilling) {
  ui::ListBox list;
  form.Add(list);
  list.SetStyle(ui::kListCheckbox);
  list.Move(120, 3000, 2000, 1200);
  for (int i = 0; i < 200; ++i) list.AddItem("项目" + std::to_string(i));
  gui::FormWindow& window = Shown();
  test::Pump(20);
  auto* q = qobject_cast<QListView*>(window.WidgetOf(list));
  ASSERT_NE(q, nullptr);
  QAbstractItemModel& entries = *q->model();
  ASSERT_EQ(entries.rowCount(), 200);
  EXPECT_TRUE(q->uniformItemSizes());
  int refills = 0;
  QObject::connect(&entries, &QAbstractItemModel::modelReset, [&refills] { ++refills; });
  auto tick = [&entries](int row) { return entries.data(entries.index(row, 0), Qt::CheckStateRole).toInt(); };
  list.SetSelected(3, true);
  list.Move(240, 3000, 2000, 1200);
  list.SetListIndex(5);
  Settle();
  EXPECT_EQ(refills, 0);  // the same entries: no refill
  EXPECT_EQ(tick(3), Qt::Checked);
  EXPECT_EQ(tick(4), Qt::Unchecked);
  EXPECT_EQ(q->currentIndex().row(), 5);
  list.SetTopIndex(100);
  EXPECT_EQ(q->indexAt(QPoint(2, 2)).row(), 100);
  list.AddItem("最后");
  Settle();
  EXPECT_EQ(refills, 1);
  ASSERT_EQ(entries.rowCount(), 201);
  EXPECT_EQ(entries.data(entries.index(200, 0)).toString(), QStringLiteral("最后"));
  EXPECT_EQ(tick(3), Qt::Checked);  // the ticks come with the new entries
}

// The report window's list of a long bill's items (24,000 ticked entries): what a person does on
// the widget reaches the model as its click, box and keys; the model's current entry, top entry and
// ticks reach the widget; a refill keeps the model's current entry and ticks, a cleared list has none.
TEST_F(FormWindowTest, ALongCheckBoxListReportsAPersonsActionsAndShowsTheModels) {
  ui::ListBox list;
  form.Add(list);
  list.SetStyle(ui::kListCheckbox);
  list.Move(120, 3000, 4000, 1500);
  const int n = 24000;
  for (int i = 0; i < n; ++i) {
    list.AddItem("清单项目" + std::to_string(i));
    list.SetSelected(list.NewIndex(), true);
  }
  list.Click.Connect([&] { log.Add("Click " + std::to_string(list.ListIndex())); });
  list.DblClick.Connect([&] { log.Add("DblClick " + std::to_string(list.ListIndex())); });
  gui::FormWindow& window = Shown();
  test::Pump(20);
  auto* q = qobject_cast<QListView*>(window.WidgetOf(list));
  ASSERT_NE(q, nullptr);
  QAbstractItemModel& entries = *q->model();
  ASSERT_EQ(entries.rowCount(), n);
  EXPECT_EQ(entries.data(entries.index(n - 1, 0)).toString(), QStringLiteral("清单项目23999"));
  auto tick = [&entries](int row) { return entries.data(entries.index(row, 0), Qt::CheckStateRole).toInt(); };
  EXPECT_EQ(tick(0), Qt::Checked);
  EXPECT_EQ(tick(n - 1), Qt::Checked);
  EXPECT_EQ(q->currentIndex().row(), -1);

  // The model's current and top entries.
  list.SetListIndex(12000);
  Settle();
  EXPECT_EQ(q->currentIndex().row(), 12000);
  ASSERT_EQ(q->selectionModel()->selectedRows().size(), 1);
  EXPECT_EQ(q->selectionModel()->selectedRows()[0].row(), 12000);
  list.SetTopIndex(20000);
  EXPECT_EQ(q->indexAt(QPoint(2, 2)).row(), 20000);
  log.entries.clear();

  // A click on an entry's text makes it current; on its box it toggles the tick too.
  const QRect top = q->visualRect(entries.index(20000, 0));
  QTest::mouseClick(q->viewport(), Qt::LeftButton, {}, QPoint(top.right() - 10, top.center().y()));
  EXPECT_EQ(list.ListIndex(), 20000);
  EXPECT_TRUE(list.Selected(20000));
  const QRect next = q->visualRect(entries.index(20001, 0));
  QTest::mouseClick(q->viewport(), Qt::LeftButton, {}, QPoint(next.left() + next.height() / 2, next.center().y()));
  Settle();
  EXPECT_EQ(list.ListIndex(), 20001);
  EXPECT_FALSE(list.Selected(20001));
  EXPECT_EQ(tick(20001), Qt::Unchecked);
  EXPECT_EQ(q->currentIndex().row(), 20001);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"Click 20000", "Click 20001"}));
  log.entries.clear();

  // Keys: the arrows, End, Home and Space are the model's.
  QTest::keyClick(q, Qt::Key_Down);
  EXPECT_EQ(list.ListIndex(), 20002);
  QTest::keyClick(q, Qt::Key_End);
  Settle();
  EXPECT_EQ(list.ListIndex(), n - 1);
  EXPECT_EQ(q->currentIndex().row(), n - 1);
  QTest::keyClick(q, Qt::Key_Home);
  QTest::keyClick(q, Qt::Key_Space);
  Settle();
  EXPECT_EQ(list.ListIndex(), 0);
  EXPECT_FALSE(list.Selected(0));
  EXPECT_EQ(tick(0), Qt::Unchecked);
  EXPECT_EQ(q->currentIndex().row(), 0);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"Click 20002", "Click 23999", "Click 0", "Click 0"}));
  log.entries.clear();

  // A double click: the first press makes the entry current (a widget's double click comes
  // after a press and a release).
  list.SetTopIndex(30);
  const QRect row = q->visualRect(entries.index(31, 0));
  const QPoint onText(row.right() - 10, row.center().y());
  QTest::mouseClick(q->viewport(), Qt::LeftButton, {}, onText);
  QTest::mouseDClick(q->viewport(), Qt::LeftButton, {}, onText);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"Click 31", "DblClick 31"}));
  EXPECT_TRUE(list.Selected(31));

  // A refill (one entry's text changed) keeps the current entry and the ticks.
  list.SetList(5, "改过的项目");
  Settle();
  EXPECT_EQ(entries.data(entries.index(5, 0)).toString(), QStringLiteral("改过的项目"));
  EXPECT_EQ(q->currentIndex().row(), 31);
  EXPECT_EQ(q->selectionModel()->selectedRows().size(), 1);
  EXPECT_EQ(tick(0), Qt::Unchecked);
  EXPECT_EQ(tick(20001), Qt::Unchecked);
  EXPECT_EQ(tick(20002), Qt::Checked);
  list.Clear();
  Settle();
  EXPECT_EQ(entries.rowCount(), 0);
  EXPECT_EQ(q->currentIndex().row(), -1);
  EXPECT_TRUE(q->selectionModel()->selectedRows().empty());
}

// A standard list shows no boxes, and no entry selected once the model has no current entry.
TEST_F(FormWindowTest, AStandardListBoxHasNoBoxesAndFollowsTheCurrentEntry) {
  ui::ListBox list;
  form.Add(list);
  list.Move(120, 3000, 2000, 1200);
  for (const char* s : {"土方开挖", "石方开挖", "混凝土"}) list.AddItem(s);
  list.SetListIndex(1);
  gui::FormWindow& window = Shown();
  Settle();
  auto* q = qobject_cast<QListView*>(window.WidgetOf(list));
  ASSERT_NE(q, nullptr);
  QAbstractItemModel& entries = *q->model();
  EXPECT_FALSE(entries.data(entries.index(0, 0), Qt::CheckStateRole).isValid());
  EXPECT_FALSE(entries.flags(entries.index(0, 0)) & Qt::ItemIsUserCheckable);
  EXPECT_EQ(q->currentIndex().row(), 1);
  EXPECT_TRUE(q->selectionModel()->isRowSelected(1, {}));
  list.SetListIndex(-1);
  Settle();
  EXPECT_EQ(q->currentIndex().row(), -1);
  EXPECT_TRUE(q->selectionModel()->selectedRows().empty());
}

// A locked box of about 9 characters by 6 rows (the item browser's 工作内容) holding one wrapped
// line three times its height: Ctrl+End brings the line's end into view, scrolled within the line.
TEST_F(FormWindowTest, ALockedBoxScrollsWithinALongWrappedLineToItsEnd) {
  ui::TextBox box;
  form.Add(box);
  box.SetMultiLine(true);
  box.SetScrollBars(2);
  box.SetLocked(true);
  box.Move(120, 3000, 1800, 1500);
  gui::FormWindow& window = Shown();
  test::Pump(20);
  auto* edit = qobject_cast<QPlainTextEdit*>(window.WidgetOf(box));
  ASSERT_NE(edit, nullptr);
  // 18 characters a row at most in 120 pixels; enough characters for three boxes' height.
  const int rowsInView = edit->viewport()->height() / edit->fontMetrics().lineSpacing();
  std::string text;
  for (int i = 0; i < 3 * rowsInView * 18; ++i) text += i % 10 == 9 ? "末" : "土";
  text += "终";
  box.SetText(text);
  test::Pump(10);
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
  test::Pump(10);
  const QRect caret = edit->cursorRect();
  EXPECT_GE(caret.top(), 0);
  EXPECT_LE(caret.bottom(), edit->viewport()->height());
  EXPECT_GT(edit->verticalScrollBar()->value(), 0);
  EXPECT_EQ(edit->textCursor().position(), static_cast<int>(QString::fromStdString(text).size()));
  // The first row is out of view: the box scrolled inside the one line.
  EXPECT_LT(edit->cursorForPosition(QPoint(2, 2)).position(), edit->textCursor().position());
  EXPECT_GT(edit->cursorForPosition(QPoint(2, 2)).position(), 0);
}

// Three option buttons of one frame are one Tab stop, the chosen one; the arrows choose the next
// or the previous one (with its Click) and take the focus there, round the group.
TEST_F(FormWindowTest, AGroupOfOptionButtonsIsOneTabStopAndTheArrowsMoveWithinIt) {
  ui::Frame frame;
  ui::OptionButton options[3];
  ui::CommandButton after;
  form.Add(frame);
  frame.Move(120, 3000, 3000, 1200);
  const char* captions[] = {"一类", "二类", "三类"};
  for (int i = 0; i < 3; ++i) {
    form.Add(options[i], &frame);
    options[i].SetCaption(captions[i]);
    options[i].Move(120, 200 + 300 * i, 1500, 255);
    options[i].Click.Connect([this, i] { log.Add("Click " + std::to_string(i)); });
  }
  form.Add(after);
  after.SetCaption("确定");
  after.Move(3300, 3000, 900, 375);
  options[1].SetValue(true);
  log.entries.clear();
  gui::FormWindow& window = Shown();
  test::Pump(10);
  auto radio = [&](int i) { return window.WidgetOf(options[i]); };
  EXPECT_TRUE(radio(1)->focusPolicy() & Qt::TabFocus);
  EXPECT_FALSE(radio(0)->focusPolicy() & Qt::TabFocus);
  EXPECT_FALSE(radio(2)->focusPolicy() & Qt::TabFocus);
  radio(1)->setFocus();
  QTest::keyClick(radio(1), Qt::Key_Down);
  EXPECT_TRUE(options[2].Value());
  EXPECT_TRUE(radio(2)->hasFocus());
  EXPECT_TRUE(radio(2)->focusPolicy() & Qt::TabFocus);
  EXPECT_FALSE(radio(1)->focusPolicy() & Qt::TabFocus);
  QTest::keyClick(radio(2), Qt::Key_Down);  // round to the first
  EXPECT_TRUE(options[0].Value());
  QTest::keyClick(radio(0), Qt::Key_Up);
  EXPECT_TRUE(options[2].Value());
  EXPECT_EQ(log.entries, (std::vector<std::string>{"Click 2", "Click 0", "Click 2"}));
}

// The size a person gives a window owned by another is the size it opens at next time: in this
// run, and in the next one (a new host over the same settings file). A main window, owned by
// nobody, keeps its placement by its program's own rules and stores nothing.
TEST_F(FormWindowTest, ASizeAPersonGaveIsKeptForTheNextRun) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("hyd_window_sizes." + std::to_string(::getpid()) + ".ini");
  std::filesystem::remove(file);
  host.KeepSizesIn(sys::SettingsStore(file), "demo");
  ui::Form owner(app, "frmOwner");
  owner.Move(0, 0, 4500, 4500);
  owner.Show();
  test::Pump(10);
  host.WindowOf(owner)->resize(320, 330);
  test::Pump(10);
  EXPECT_EQ(sys::SettingsStore(file).GetSetting("demo", "WindowSizes", "frmOwner"), "");
  form.Show(false, &owner);
  test::Pump(10);
  host.WindowOf(form)->resize(620, 455);
  test::Pump(10);
  form.Unload();
  test::Pump(10);
  EXPECT_EQ(sys::SettingsStore(file).GetSetting("demo", "WindowSizes", "frmDemo"), "620,455");

  gui::QtHost next;
  next.SetQuitWhenLastWindowGoes(false);
  next.KeepSizesIn(sys::SettingsStore(file), "demo");
  ui::Application nextApp{next, "/tmp"};
  ui::Form nextOwner(nextApp, "frmOwner");
  nextOwner.Show();
  DemoForm again{nextApp, log};
  again.Show(false, &nextOwner);
  test::Pump(10);
  ASSERT_NE(next.WindowOf(again), nullptr);
  EXPECT_EQ(next.WindowOf(again)->size(), QSize(620, 455));
  again.Unload();
  nextOwner.Unload();
  owner.Unload();
  test::Pump(10);
  std::filesystem::remove(file);
}

TEST_F(FormWindowTest, ModelChangesReachTheWidgetsAtOnce) {
  Shown();
  auto* button = WidgetOf<QPushButton>(form.Command1);
  form.Command1.SetCaption("取消");
  EXPECT_EQ(button->text(), QStringLiteral("取消"));
  form.Command1.Move(300, 300, 1500, 450);
  EXPECT_EQ(button->geometry(), QRect(20, 20, 100, 30));
  form.Command1.SetEnabled(false);
  EXPECT_FALSE(button->isEnabled());
  form.Command1.SetVisible(false);
  EXPECT_FALSE(button->isVisible());
  form.Text1.SetText("新建");
  EXPECT_EQ(WidgetOf<QLineEdit>(form.Text1)->text(), QStringLiteral("新建"));
  form.Check1.SetValue(ui::kChecked);
  EXPECT_TRUE(WidgetOf<QCheckBox>(form.Check1)->isChecked());
  // Only the current page's controls are on show.
  EXPECT_TRUE(WidgetOf<QLineEdit>(form.Text2)->isVisible());
  EXPECT_FALSE(WidgetOf<QLineEdit>(form.Text3)->isVisible());
  form.SSTab1.SetTab(1);
  EXPECT_FALSE(WidgetOf<QLineEdit>(form.Text2)->isVisible());
  EXPECT_TRUE(WidgetOf<QLineEdit>(form.Text3)->isVisible());
}

TEST_F(FormWindowTest, AClickOnTheRenderedButtonRunsTheModelsEventsInOrder) {
  Shown();
  QTest::mouseClick(WidgetOf<QPushButton>(form.Command1), Qt::LeftButton);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"GotFocus", "MouseDown 1", "MouseUp 1", "Click"}));
  log.entries.clear();
  QTest::mouseClick(WidgetOf<QCheckBox>(form.Check1), Qt::LeftButton);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"Check1 1"}));
  EXPECT_EQ(form.Check1.Value(), ui::kChecked);
}

TEST_F(FormWindowTest, TypingGoesThroughTheModelsKeyPress) {
  Shown();
  auto* edit = WidgetOf<QLineEdit>(form.Text1);
  edit->setFocus();
  QTest::keyClicks(edit, "axb");
  EXPECT_EQ(form.Text1.Text(), "ab");
  EXPECT_EQ(edit->text(), QStringLiteral("ab"));
  EXPECT_EQ(log.entries, (std::vector<std::string>{"KeyPress 97", "Change a", "KeyPress 120", "KeyPress 98", "Change ab"}));
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(form.Text1.Text(), "a");
}

struct MessageCase {
  int buttons;
  int icon;
  std::vector<QString> texts;  // the buttons, in order
  QString press;               // the button to press; empty: Esc
  int answer;
};

class MessageBoxTest : public FormWindowTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(MessageBoxTest, IsAnsweredThroughTheQtHost) {
  const MessageCase& c = GetParam();
  app.SetTitle("工程造价");
  std::vector<QString> seen;
  QString title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  test::WhenShown("QMessageBox", [&](QWidget& w) {
    auto& box = static_cast<QMessageBox&>(w);
    title = box.windowTitle();
    icon = box.icon();
    for (QAbstractButton* b : box.buttons()) seen.push_back(b->text());
    if (c.press.isEmpty()) {
      QTest::keyClick(&box, Qt::Key_Escape);
      return;
    }
    for (QAbstractButton* b : box.buttons())
      if (b->text() == c.press) b->click();
  });
  const int answer = host.MsgBox("要保存对工程的修改吗？", c.buttons, c.icon);
  EXPECT_EQ(answer, c.answer);
  std::sort(seen.begin(), seen.end());
  std::vector<QString> expected = c.texts;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(title, QStringLiteral("工程造价"));  // no title of its own: App.Title
  EXPECT_EQ(icon, c.icon == ui::kQuestion ? QMessageBox::Question
                  : c.icon == ui::kExclamation ? QMessageBox::Warning
                  : c.icon == ui::kInformation ? QMessageBox::Information : QMessageBox::NoIcon);
}

INSTANTIATE_TEST_SUITE_P(
    ButtonSets, MessageBoxTest,
    ::testing::Values(
        MessageCase{ui::kYesNoCancel, ui::kQuestion, {"是(&Y)", "否(&N)", "取消"}, "否(&N)", ui::kAnswerNo},
        MessageCase{ui::kYesNo, ui::kExclamation, {"是(&Y)", "否(&N)"}, "是(&Y)", ui::kAnswerYes},
        MessageCase{ui::kOkCancel, ui::kInformation, {"确定", "取消"}, "", ui::kAnswerCancel},
        MessageCase{ui::kOkOnly, ui::kNoIcon, {"确定"}, "", ui::kAnswerOk}));

class DialogForm : public ui::Form {
 public:
  explicit DialogForm(ui::Application& app) : Form(app, "frmDialog") {
    SetCaption("对话框");
    SetBorderStyle(ui::kBorderFixedDialog);
    Move(0, 0, 3000, 2000);
  }
};

TEST_F(FormWindowTest, AModalFormRunsANestedLoopInWhichTimersTick) {
  Shown();
  ui::Timer timer("Timer1");
  form.Add(timer);
  int ticks = 0;
  timer.Tick.Connect([&] { ++ticks; });
  timer.SetInterval(10);
  timer.SetEnabled(true);
  DialogForm dialog(app);
  int ticksWhenClosed = -1;
  QTimer::singleShot(200, [&] {
    ticksWhenClosed = ticks;
    dialog.Hide();  // as a 确定 button does
  });
  dialog.Show(true);
  EXPECT_GT(ticksWhenClosed, 3);
  EXPECT_FALSE(host.WindowOf(dialog)->isVisible());
  EXPECT_EQ(host.ModalDepth(), 0);
  dialog.Unload();
  EXPECT_EQ(host.WindowOf(dialog), nullptr);
}

// A program that ended where no application loop ran (here, or one that ends before its loop
// starts), by App.End or by its last window going, used to leave Qt quitting: every later modal
// form, message box and file dialog of the process returned at once.
TEST_F(FormWindowTest, AProgramEndedOutsideTheApplicationLoopLeavesLaterModalLoopsRunning) {
  {
    gui::QtHost ended;
    ended.EndProgram();
  }
  {
    gui::QtHost lastWindowGone;
    ui::Application other{lastWindowGone, "/tmp"};
    DialogForm only(other);
    only.Show();
    only.Unload();
    test::Pump(50);
  }
  DialogForm dialog(app);
  QObject scope;  // the timer goes with the test when the loop does not run
  bool closedFromTheLoop = false;
  QTimer::singleShot(50, &scope, [&] {
    closedFromTheLoop = true;
    dialog.Hide();
  });
  dialog.Show(true);
  EXPECT_TRUE(closedFromTheLoop);
  dialog.Unload();
}

TEST_F(FormWindowTest, TheCloseBoxAsksTheFormFirst) {
  gui::FormWindow& window = Shown();
  int cancel = 1;
  std::vector<int> modes;
  form.QueryUnload.Connect([&](int& c, int mode) {
    modes.push_back(mode);
    c = cancel;
  });
  window.close();
  EXPECT_TRUE(form.IsLoaded());
  EXPECT_TRUE(window.isVisible());
  cancel = 0;
  window.close();
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_EQ(host.WindowOf(form), nullptr);
  EXPECT_EQ(modes, (std::vector<int>{ui::kUnloadCloseBox, ui::kUnloadCloseBox}));
}

// A placement that reaches past the screen (stored on a larger screen, or the size of a
// maximised window kept by a calculator that saves it so) used to open partly off the screen,
// its last rows below the edge: the window opens wholly on the screen, and the model knows where.
TEST_F(FormWindowTest, AWindowOpensWhollyOnTheScreenAndTheModelKnowsWhere) {
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const QRect area = screen->availableGeometry();
  struct Case {
    const char* name;
    int state;
    QRect asked;  // pixels, outer
  };
  const Case cases[] = {
      {"larger than the screen", ui::kWindowNormal, QRect(72, 113, area.width(), area.height() - 19)},
      {"past the right and bottom edges", ui::kWindowNormal, QRect(area.right() - 100, area.bottom() - 50, 300, 200)},
      {"maximised, moved by its load", ui::kWindowMaximized, QRect(72, 113, area.width(), area.height() - 19)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DemoForm shown{app, log};
    shown.SetStartUpPosition(ui::kStartManual);
    shown.SetWindowState(c.state);
    shown.Move(c.asked.x() * 15.0f, c.asked.y() * 15.0f, c.asked.width() * 15.0f, c.asked.height() * 15.0f);
    shown.Show();
    gui::FormWindow* window = host.WindowOf(shown);
    ASSERT_NE(window, nullptr);
    test::Pump(50);
    const QMargins d = window->Decoration();
    const QRect frame = window->frameGeometry();
    const QRect outer(window->pos(), window->size());
    if (c.state == ui::kWindowNormal) {
      EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    } else {  // the window manager (here the platform) may draw the frame of a maximised one or not
      EXPECT_TRUE(area.contains(window->geometry()));
      EXPECT_GE(window->width(), area.width() - d.left() - d.right());
    }
    // The placement saved at exit is the one on the screen.
    EXPECT_EQ(QRect(qRound(shown.Left() / 15), qRound(shown.Top() / 15), qRound(shown.Width() / 15),
                    qRound(shown.Height() / 15)),
              outer);
    shown.Unload();
  }
}

// The programs name their folders with "\" (the program folder, then "\项目文件夹"): the file
// dialogs start in that folder (they used to start in the program folder or its parent), and a
// name typed without an extension is saved with the filter's (it used to be saved bare and then
// hidden by the filter).
TEST_F(FormWindowTest, FileDialogsStartInTheFolderNamedAndAddTheFiltersExtension) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("hyd_dialogs_" + std::to_string(::getpid())) / u8"项目文件夹";
  std::filesystem::create_directories(folder);
  const std::string programFolder = folder.parent_path().string();
  struct Case {
    const char* name;
    bool save;
    const char* typed;
    int filterIndex;
    std::string expected;
  };
  const Case cases[] = {
      {"save, no extension typed", true, "新工程", 1, text::Utf8Of(folder / u8"新工程.qpj")},
      {"save, extension typed", true, "旧工程.qpj", 1, text::Utf8Of(folder / u8"旧工程.qpj")},
      {"save, all files", true, "说明", 2, text::Utf8Of(folder / u8"说明")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::FileDialog dialog;
    dialog.filter = "Quarvelvoze(*.qpj)|*.qpj|all files(*.*)|*.*";
    dialog.filterIndex = c.filterIndex;
    dialog.initDir = programFolder + "\\项目文件夹";
    QString startedIn;
    test::WhenShown("QFileDialog", [&](QWidget& w) {
      auto& d = static_cast<QFileDialog&>(w);
      startedIn = d.directory().absolutePath();
      d.selectFile(QString::fromUtf8(c.typed));
      QMetaObject::invokeMethod(&d, "accept", Qt::DirectConnection);
    });
    const std::string picked = c.save ? host.SaveFile(dialog) : host.OpenFile(dialog);
    EXPECT_EQ(text::PathOf(startedIn.toStdString()), folder);  // as paths: Qt writes "/" on Windows too
    EXPECT_EQ(picked, c.expected);
  }
  std::filesystem::remove_all(folder.parent_path());
}

}  // namespace
