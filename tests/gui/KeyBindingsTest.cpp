// Keys pressed on the real widgets of the desktop host: a key that a focused box, combo box text
// or cell editor uses itself (clipboard, undo, delete; a cell editor's Enter and Esc) does its
// work there and reaches no menu shortcut or key preview of the window, so Enter commits a cell
// before the window's 确定;
// a cell with a list shows its drop-down button when current; trees answer the keyboard.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "GuiTest.h"
#include "gui/FormWindow.h"
#include "gui/GridView.h"
#include "gui/QtHost.h"
#include "platform/grid/Grid.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/TreeView.h"
#include "platform/ui/TypingBox.h"

namespace {

using Lines = std::vector<std::string>;

// A window with the main window's edit menu on the usual keys and the dialogs' key convention
// (the window previews the keys: Enter is 确定, Esc closes), holding one control of each kind.
class frmkeys : public ui::Form {
 public:
  explicit frmkeys(ui::Application& app) : Form(app, "frmkeys") {
    SetCaption("按键");
    SetKeyPreview(true);
    Move(0, 0, 9000, 6000);
    Add(Text1);
    Text1.Move(120, 120, 3000, 300);
    Add(Text2);
    Text2.SetMultiLine(true);
    Text2.Move(120, 540, 3000, 900);
    Add(Text3);
    Text3.Move(120, 1980, 3000, 300);
    Add(Combo1);
    Combo1.Move(120, 1560, 3000, 300);
    Combo1.AddItem("一类工程");
    Add(VSFlexGrid1);
    VSFlexGrid1.Move(3300, 120, 5000, 2000);
    VSFlexGrid1.SetRows(4);
    VSFlexGrid1.SetCols(2);
    VSFlexGrid1.SetColWidth(1, 3000);
    VSFlexGrid1.SetEditable(grid::kEditKeyboard);
    Add(TreeView1);
    TreeView1.Move(120, 2400, 4000, 3000);
    auto& nodes = TreeView1.Nodes();
    nodes.Add("A", "工程");
    nodes.Add("A", ui::kTvwChild, "A1", "建筑工程");
    nodes.Add("A", ui::kTvwChild, "A2", "机电设备");
    nodes.Add("B", "费用");
    AddMenu(MenuEdit);
    for (ui::MenuItem* item : {&niant, &fuzhi, &jianq, &cdchex, &shch}) {
      MenuEdit.Add(*item);
      item->Click.Connect([this, item] { log.push_back(item->Caption()); });
    }
    KeyPress.Connect([this](int& keyAscii) {
      if (keyAscii == 13) log.push_back("确定");
      if (keyAscii == 27) log.push_back("关闭");
    });
    TreeView1.NodeClick.Connect([this](ui::Node& n) { log.push_back("NodeClick " + n.Key()); });
  }

  ui::TextBox Text1{"Text1"};
  ui::TextBox Text2{"Text2"};
  ui::TypingBox Text3{"Text3"};  // as the report window's boxes
  ui::ComboBox Combo1{"Combo1"};
  grid::Grid VSFlexGrid1{"VSFlexGrid1"};
  ui::TreeView TreeView1{"TreeView1"};
  ui::MenuItem MenuEdit{"MenuEdit", "编辑"};
  ui::MenuItem niant{"niant", "粘贴", {'V', ui::kCtrlMask}};
  ui::MenuItem fuzhi{"fuzhi", "复制", {'C', ui::kCtrlMask}};
  ui::MenuItem jianq{"jianq", "剪切", {'X', ui::kCtrlMask}};
  ui::MenuItem cdchex{"cdchex", "撤消", {'Z', ui::kCtrlMask}};
  ui::MenuItem shch{"shch", "删除", {ui::kKeyDelete, ui::kShiftMask}};
  Lines log;
};

class KeyBindingsTest : public ::testing::Test {
 protected:
  KeyBindingsTest() {
    test::GuiApp();
    host.SetQuitWhenLastWindowGoes(false);
    form.Show();
    window = host.WindowOf(form);
    test::Pump(50);
  }
  ~KeyBindingsTest() override {
    if (form.IsLoaded()) form.Unload();
  }
  template <typename W>
  W* WidgetOf(const ui::Control& control) {
    return qobject_cast<W*>(window->WidgetOf(control));
  }
  gui::GridView& Grid() { return *qobject_cast<gui::GridView*>(window->WidgetOf(form.VSFlexGrid1)); }

  gui::QtHost host;
  ui::Application app{host, "/tmp"};
  frmkeys form{app};
  gui::FormWindow* window = nullptr;
};

struct KeyCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  QString text;       // the field's text afterwards
  QString clipboard;  // the clipboard afterwards
  Lines log;          // what the window ran
};

// Each starts from "a工c" with "工" selected (the whole text in a cell editor) and "XYZ" on the
// clipboard. Undo follows a paste, so that there is something to take back.
const KeyCase kFieldKeys[] = {
    {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, "aXYZc", "XYZ", {}},
    {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, "a工c", "工", {}},
    {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, "ac", "工", {}},
    {"Shift+Del", Qt::Key_Delete, Qt::ShiftModifier, "ac", "工", {}},
    {"Delete", Qt::Key_Delete, Qt::NoModifier, "ac", "XYZ", {}},
    {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, "a工c", "XYZ", {}},
};

TEST_F(KeyBindingsTest, ATextBoxAndAComboBoxTakeTheirOwnKeys) {
  QLineEdit* box = WidgetOf<QLineEdit>(form.Text1);
  QComboBox* combo = WidgetOf<QComboBox>(form.Combo1);
  ASSERT_NE(box, nullptr);
  ASSERT_NE(combo, nullptr);
  ASSERT_NE(combo->lineEdit(), nullptr);
  struct Field {
    const char* name;
    QWidget* widget;
    std::function<void()> reset;
    std::function<std::string()> text;
  };
  const Field fields[] = {
      {"text box", box,
       [&] {
         form.Text1.SetText("a工c");
         form.Text1.SetSelStart(1);
         form.Text1.SetSelLength(1);
       },
       [&] { return form.Text1.Text(); }},
      {"combo box", combo->lineEdit(),
       [&] {
         form.Combo1.SetText("a工c");
         form.Combo1.SetSelStart(1);
         form.Combo1.SetSelLength(1);
       },
       [&] { return form.Combo1.Text(); }},
  };
  for (const Field& f : fields) {
    for (const KeyCase& c : kFieldKeys) {
      SCOPED_TRACE(std::string(f.name) + ": " + c.name);
      f.widget->setFocus();
      f.reset();
      test::Pump(10);
      QApplication::clipboard()->setText(QStringLiteral("XYZ"));
      if (c.key == Qt::Key_Z) QTest::keyClick(f.widget, Qt::Key_V, Qt::ControlModifier);
      form.log.clear();
      QTest::keyClick(f.widget, c.key, c.modifiers);
      EXPECT_EQ(QString::fromStdString(f.text()), c.text);
      EXPECT_EQ(QApplication::clipboard()->text(), c.clipboard);
      EXPECT_EQ(form.log, c.log);
    }
    // A one-line field leaves Enter and Esc to the window.
    form.log.clear();
    QTest::keyClick(f.widget, Qt::Key_Return);
    QTest::keyClick(f.widget, Qt::Key_Escape);
    EXPECT_EQ(form.log, (Lines{"确定", "关闭"})) << f.name;
  }
  // What the widget shows is the model's text.
  EXPECT_EQ(box->text(), QStringLiteral("a工c"));
}

TEST_F(KeyBindingsTest, ABoxOfSeveralLinesPastesEveryLine) {
  auto* edit = WidgetOf<QPlainTextEdit>(form.Text2);
  ASSERT_NE(edit, nullptr);
  edit->setFocus();
  QApplication::clipboard()->setText(QStringLiteral("甲\n乙"));
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(form.Text2.Text(), "甲\r\n乙");
  EXPECT_EQ(edit->toPlainText(), QStringLiteral("甲\n乙"));
  EXPECT_TRUE(form.log.empty());
}

// The editor counts UTF-16 units and one "\n" a line; the model counts characters and CR LF as
// two. In "甲\r\n乙😀丙" the model's 4 (😀) is the editor's 3 and its 5 (丙) the editor's 5.
// The document is set once for a text; anything that changed it behind the model is undone by the
// next notice.
TEST_F(KeyBindingsTest, ABoxOfSeveralLinesShowsTheModelsTextAndSelection) {
  auto* edit = WidgetOf<QPlainTextEdit>(form.Text2);
  ASSERT_NE(edit, nullptr);
  form.Text2.SetText("甲\r\n乙😀丙");
  form.Text2.SetSelStart(4);
  form.Text2.SetSelLength(1);
  EXPECT_EQ(edit->toPlainText(), QStringLiteral("甲\n乙😀丙"));
  EXPECT_EQ(edit->textCursor().selectionStart(), 3);
  EXPECT_EQ(edit->textCursor().selectionEnd(), 5);
  // The caret put after 😀 by Qt (a click) is the model's 5.
  QTextCursor caret = edit->textCursor();
  caret.setPosition(5);
  edit->setTextCursor(caret);
  EXPECT_EQ(form.Text2.SelStart(), 5);
  EXPECT_EQ(form.Text2.SelLength(), 0);
  // A lone CR is a line break in the editor; a byte that is not UTF-8 one character of each.
  form.Text2.SetText("a\rb\xFF" "c");
  form.Text2.SetSelStart(4);
  EXPECT_EQ(edit->toPlainText(), QStringLiteral("a\nb\uFFFDc"));
  EXPECT_EQ(edit->textCursor().position(), 4);
  edit->document()->setPlainText(QStringLiteral("别的"));
  form.Text2.SetSelStart(0);
  EXPECT_EQ(edit->toPlainText(), QStringLiteral("a\nb\uFFFDc"));
}

// A box that keeps the Enter ending the typing: Return on the real widget ends the typing and the
// window stays; the next Return is the window's.
TEST_F(KeyBindingsTest, ReturnAfterTypingInABoxThatKeepsItIsTheBoxs) {
  auto* box = WidgetOf<QLineEdit>(form.Text3);
  ASSERT_NE(box, nullptr);
  box->setFocus();
  test::Pump(10);
  QTest::keyClicks(box, "12");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(form.Text3.Text(), "12");
  EXPECT_TRUE(form.log.empty());
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(form.log, Lines{"确定"});
}

TEST_F(KeyBindingsTest, TheCellEditorTakesItsKeysAndEnterCommitsBeforeTheWindowsOk) {
  gui::GridView& view = Grid();
  grid::Grid& g = form.VSFlexGrid1;
  for (const KeyCase& c : kFieldKeys) {
    SCOPED_TRACE(c.name);
    g.SetTextMatrix(1, 1, "a工c");
    g.Select(1, 1);
    view.Table()->setFocus();
    QTest::keyClick(view.Table(), Qt::Key_F2);
    QWidget* editor = view.Editor();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);  // the editor keeps its whole text selected
    QApplication::clipboard()->setText(QStringLiteral("XYZ"));
    if (c.key == Qt::Key_Z) QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    form.log.clear();
    QTest::keyClick(editor, c.key, c.modifiers);
    // The whole text was selected: what the key leaves of it.
    const std::string whole = c.key == Qt::Key_V ? "XYZ" : c.key == Qt::Key_C || c.key == Qt::Key_Z ? "a工c" : "";
    const QString copied = c.key == Qt::Key_V || c.key == Qt::Key_Z || (c.key == Qt::Key_Delete && !c.modifiers)
                               ? QStringLiteral("XYZ")
                               : QStringLiteral("a工c");
    EXPECT_TRUE(g.IsEditing());
    EXPECT_EQ(g.EditText(), whole);
    EXPECT_EQ(QApplication::clipboard()->text(), copied);
    EXPECT_EQ(form.log, Lines{});
    // Enter commits the cell and the window stays; Esc after a new edit drops it and stays too.
    QTest::keyClick(view.Editor(), Qt::Key_Return);
    EXPECT_FALSE(g.IsEditing());
    EXPECT_EQ(g.TextMatrix(1, 1), whole);
    QTest::keyClick(view.Table(), Qt::Key_F2);
    QTest::keyClicks(view.Editor(), "9");
    QTest::keyClick(view.Editor(), Qt::Key_Escape);
    EXPECT_FALSE(g.IsEditing());
    EXPECT_EQ(g.TextMatrix(1, 1), whole);
    EXPECT_EQ(form.log, Lines{});
  }
  // Without an editor Enter is the window's.
  QTest::keyClick(view.Table(), Qt::Key_Return);
  EXPECT_EQ(form.log, Lines{"确定"});
}

TEST_F(KeyBindingsTest, AListCellShowsItsButtonAndAPickWaitsForEnter) {
  gui::GridView& view = Grid();
  grid::Grid& g = form.VSFlexGrid1;
  g.SetComboList(2, 1, "|一类工程|二类工程|三类工程");
  g.SetTextMatrix(2, 1, "一类工程");  // the list opens on it: Down goes to the next entry
  g.Select(1, 1);
  test::Pump(10);
  auto buttonShown = [&] {
    for (QToolButton* b : view.findChildren<QToolButton*>())
      if (b->isVisible()) return b;
    return static_cast<QToolButton*>(nullptr);
  };
  EXPECT_EQ(buttonShown(), nullptr);  // row 1 has no list
  view.Table()->setFocus();
  QTest::keyClick(view.Table(), Qt::Key_Down);
  QToolButton* button = buttonShown();
  ASSERT_NE(button, nullptr);  // current, before any F2
  EXPECT_EQ(button->arrowType(), Qt::DownArrow);
  EXPECT_TRUE(view.CellRect(2, 1).contains(button->geometry().center()));
  test::SaveGrab(*window, "keys-drop-down-button");

  QTest::mouseClick(button, Qt::LeftButton);
  auto* combo = qobject_cast<QComboBox*>(view.Editor());
  ASSERT_NE(combo, nullptr);
  ASSERT_TRUE(test::PumpUntil([&] { return combo->view()->isVisible(); }));
  QTest::keyClick(combo->view(), Qt::Key_Down);
  QTest::keyClick(combo->view(), Qt::Key_Return);
  ASSERT_TRUE(test::PumpUntil([&] { return !combo->view()->isVisible(); }));
  EXPECT_TRUE(g.IsEditing());
  EXPECT_EQ(g.EditText(), "二类工程");
  EXPECT_EQ(g.TextMatrix(2, 1), "一类工程");  // not before the commit
  QTest::keyClick(view.Table(), Qt::Key_Return);
  EXPECT_EQ(g.TextMatrix(2, 1), "二类工程");
  EXPECT_TRUE(form.log.empty());  // the first Enter was the cell's
  QTest::keyClick(view.Table(), Qt::Key_Return);
  EXPECT_EQ(form.log, Lines{"确定"});
}

// The text of an editable list cell's drop-down editor takes the clipboard and undo keys too.
TEST_F(KeyBindingsTest, AnEditableListCellsEditorTakesItsOwnKeys) {
  gui::GridView& view = Grid();
  grid::Grid& g = form.VSFlexGrid1;
  g.SetComboList(2, 1, "|一类工程|二类工程");
  g.SetTextMatrix(2, 1, "一类工程");
  g.Select(2, 1);
  view.Table()->setFocus();
  QTest::keyClick(view.Table(), Qt::Key_F2);
  auto* combo = qobject_cast<QComboBox*>(view.Editor());
  ASSERT_NE(combo, nullptr);
  ASSERT_NE(combo->lineEdit(), nullptr);
  QApplication::clipboard()->setText(QStringLiteral("XYZ"));
  QTest::keyClick(combo->lineEdit(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(combo->lineEdit(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(g.EditText(), "XYZ");
  QTest::keyClick(combo->lineEdit(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(g.EditText(), "一类工程");
  EXPECT_TRUE(form.log.empty());
  QTest::keyClick(combo->lineEdit(), Qt::Key_Escape);
  EXPECT_FALSE(g.IsEditing());
  EXPECT_TRUE(form.log.empty());  // Esc was the editor's, the window stays
}

TEST_F(KeyBindingsTest, KeypadDigitsTypeIntoACell) {
  gui::GridView& view = Grid();
  view.Table()->setFocus();
  form.VSFlexGrid1.Select(1, 1);
  QTest::keyClick(view.Table(), Qt::Key_1, Qt::KeypadModifier);
  QTest::keyClick(view.Editor(), Qt::Key_Period, Qt::KeypadModifier);
  QTest::keyClick(view.Editor(), Qt::Key_5, Qt::KeypadModifier);
  QTest::keyClick(view.Editor(), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(form.VSFlexGrid1.TextMatrix(1, 1), "1.5");
}

TEST_F(KeyBindingsTest, ATreeAnswersTheKeysWithTheEventsOfAClick) {
  auto* tree = WidgetOf<QTreeWidget>(form.TreeView1);
  ASSERT_NE(tree, nullptr);
  tree->setFocus();
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* selected;
    bool open;  // 工程 open afterwards
  };
  // Worked through by hand on 工程 (建筑工程, 机电设备), 费用, all closed at first.
  const Step steps[] = {
      {Qt::Key_Down, Qt::NoModifier, "A", false},        // nothing selected: the first node
      {Qt::Key_Plus, Qt::KeypadModifier, "A", true},     // opens it
      {Qt::Key_Down, Qt::NoModifier, "A1", true},
      {Qt::Key_End, Qt::NoModifier, "B", true},
      {Qt::Key_Up, Qt::NoModifier, "A2", true},
      {Qt::Key_Left, Qt::NoModifier, "A", true},         // a leaf: to its parent
      {Qt::Key_Minus, Qt::NoModifier, "A", false},       // closes it
      {Qt::Key_Right, Qt::NoModifier, "A", true},        // opens it again
      {Qt::Key_Right, Qt::NoModifier, "A1", true},       // an open node: its first child
      {Qt::Key_Home, Qt::NoModifier, "A", true},
  };
  Lines clicks;
  for (const Step& s : steps) {
    QTest::keyClick(tree, s.key, s.modifiers);
    ASSERT_NE(form.TreeView1.SelectedItem(), nullptr);
    EXPECT_EQ(form.TreeView1.SelectedItem()->Key(), s.selected);
    EXPECT_EQ(form.TreeView1.Nodes()("A").Expanded(), s.open) << s.selected;
  }
  EXPECT_EQ(form.log, (Lines{"NodeClick A", "NodeClick A1", "NodeClick B", "NodeClick A2", "NodeClick A",
                             "NodeClick A1", "NodeClick A"}));
  test::Pump(20);
  ASSERT_NE(tree->currentItem(), nullptr);
  EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("工程"));
}

// Tab and Shift+Tab walk every control in reading order, round the window, out of a grid as out
// of any control: Text1 and the grid beside it, then the boxes below, the tree last.
TEST_F(KeyBindingsTest, TabWalksTheControlsInReadingOrder) {
  WidgetOf<QLineEdit>(form.Text1)->setFocus();
  test::Pump(10);
  ASSERT_EQ(form.ActiveControl(), &form.Text1);
  const Lines forward = {"VSFlexGrid1", "Text2", "Combo1", "Text3", "TreeView1", "Text1"};
  Lines seen;
  for (std::size_t i = 0; i < forward.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    seen.push_back(form.ActiveControl() ? form.ActiveControl()->Name() : "");
  }
  EXPECT_EQ(seen, forward);
  seen.clear();
  for (std::size_t i = 0; i < 2; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    seen.push_back(form.ActiveControl() ? form.ActiveControl()->Name() : "");
  }
  EXPECT_EQ(seen, (Lines{"TreeView1", "Text3"}));
  // In a cell being edited Tab is the editor's: it commits and moves on within the grid.
  form.VSFlexGrid1.Select(1, 0);
  Grid().Table()->setFocus();
  QTest::keyClick(Grid().Table(), Qt::Key_F2);
  ASSERT_TRUE(form.VSFlexGrid1.IsEditing());
  QTest::keyClicks(Grid().Editor(), "7");
  QTest::keyClick(Grid().Editor(), Qt::Key_Tab);
  EXPECT_FALSE(form.VSFlexGrid1.IsEditing());
  EXPECT_EQ(form.VSFlexGrid1.TextMatrix(1, 0), "7");
  EXPECT_EQ(form.ActiveControl(), &form.VSFlexGrid1);
  EXPECT_TRUE(form.log.empty());
}

// The list closed by Esc comes back on F4 and on Alt+Down.
TEST_F(KeyBindingsTest, F4DropsTheListAgainAfterEsc) {
  gui::GridView& view = Grid();
  grid::Grid& g = form.VSFlexGrid1;
  g.SetComboList(2, 1, "|一类工程|二类工程");
  g.Select(2, 1);
  view.Table()->setFocus();
  test::Pump(10);
  for (const auto& [key, modifiers] : {std::pair{Qt::Key_F4, Qt::KeyboardModifiers()}, std::pair{Qt::Key_Down, Qt::KeyboardModifiers(Qt::AltModifier)}}) {
    QTest::keyClick(view.Table(), Qt::Key_F4);
    auto* combo = qobject_cast<QComboBox*>(view.Editor());
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(test::PumpUntil([&] { return combo->view()->isVisible(); }));
    QTest::keyClick(combo->view(), Qt::Key_Escape);
    ASSERT_TRUE(test::PumpUntil([&] { return !combo->view()->isVisible(); }));
    ASSERT_TRUE(g.IsEditing());
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : view.Table(), key, modifiers);
    EXPECT_TRUE(test::PumpUntil([&] { return combo->view()->isVisible(); }, 1000)) << QKeySequence(key | modifiers).toString().toStdString();
    QTest::keyClick(combo->view(), Qt::Key_Escape);
    test::PumpUntil([&] { return !combo->view()->isVisible(); });
    g.FinishEditing(false);
    test::Pump(10);
  }
}

// A box whose GotFocus takes its whole text keeps that selection through the click that brought
// the focus; a focus by the mouse that no press follows leaves the next click its own.
TEST_F(KeyBindingsTest, AFocusByTheMouseWithoutAPressSwallowsNoLaterClick) {
  form.Text1.SetText("12345");
  form.Text1.GotFocus.Connect([this] {
    form.Text1.SetSelStart(0);
    form.Text1.SetSelLength(5);
  });
  auto* box = WidgetOf<QLineEdit>(form.Text1);
  WidgetOf<QLineEdit>(form.Text3)->setFocus();
  test::Pump(10);
  box->setFocus(Qt::MouseFocusReason);
  test::Pump(20);
  ASSERT_EQ(form.Text1.SelLength(), 5);
  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(2, box->height() / 2));
  test::Pump(10);
  EXPECT_EQ(form.Text1.SelLength(), 0);  // the click put the caret at the start
  EXPECT_EQ(form.Text1.SelStart(), 0);
}

}  // namespace
