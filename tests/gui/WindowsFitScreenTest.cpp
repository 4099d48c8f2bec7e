// Every window of the three programs on a 1600 × 900 screen (the one the test application runs
// on), and again on a 1280 × 720 one whose bottom 40 pixels a desktop panel takes, on every page
// of its tab controls: it opens wholly on the screen's free area, every
// control it shows lies inside what it stands on, every tab of a tab strip and every panel of a
// status bar is on show, a sizable window can be made larger but not smaller than it was
// designed, and each grid scrolls far enough to show its last column and its last row; each is
// closed by Esc or its close box through the real widgets. Every grid of every window, scrolled
// and not, also chooses the row under the pointer at the centre of each row on show, at the
// screen's own scale and again at 1.5 times it.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <system_error>

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <QLabel>
#include <QMessageBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QScreen>
#include <QTabBar>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include "ProgramGrabFixture.h"
#include "gui/OnWindows.h"
#include "adjustment/frmdetz.h"
#include "calc/frmcdjsxx.h"
#include "calc/frmfenxq.h"
#include "corpnorm/CorpNorm.h"
#include "corpnorm/frmcorpnorm.h"
#include "corpnorm/frmdexg.h"
#include "corpnorm/frmdezhc.h"
#include "corpnorm/LibraryColumns.h"
#include "corpnorm/frmgljsj.h"
#include "gui/GridView.h"
#include "hydcalc/HydCalc.h"
#include "hydcalc/frmMain.h"
#include "insertion/frmdehm.h"
#include "insertion/frmgclqd.h"
#include "insertion/frmgcxm.h"
#include "insertion/frmxmjm.h"
#include "insertion/frmxmtj.h"
#include "mainwindow/frmcolor.h"
#include "otherfees/frmbxf.h"
#include "otherfees/frmdjcsl.h"
#include "otherfees/frmqtfy.h"
#include "otherfees/frmzdyjss.h"
#include "platform/sys/SettingsStore.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/TabControl.h"
#include "priceadjust/frmdjchxsh.h"
#include "priceadjust/frmzjtz.h"
#include "pricing/calculators/frmcldjjs.h"
#include "pricing/calculators/frmfcxm.h"
#include "pricing/calculators/frmfsd.h"
#include "pricing/calculators/frmhnttz.h"
#include "pricing/calculators/frmphbzc.h"
#include "pricing/calculators/frmylccsy.h"
#include "pricing/frmysdj.h"
#include "pricing/supplementary/frmbcde.h"
#include "project/ProjectCommands.h"
#include "project/workspace/frmbjdemk.h"
#include "project/workspace/frmdkdemk.h"
#include "project/workspace/frmdkxmmk.h"
#include "properties/frmfljs.h"
#include "properties/frmfxqf.h"
#include "properties/frmgclbhf.h"
#include "properties/frmgczy.h"
#include "properties/frmgxflsz.h"
#include "properties/frmqflb.h"
#include "properties/frmszkl.h"
#include "quotapanels/frmdezntz.h"
#include "reports/preview/PreviewWindows.h"
#include "reports/window/ReportWindows.h"
#include "worksheet/dialogs/frmFlexNote.h"
#include "worksheet/dialogs/frmbglsx.h"
#include "worksheet/dialogs/frmbjjd.h"
#include "worksheet/dialogs/frmcrtsfh.h"
#include "worksheet/dialogs/frmdygsz.h"
#include "worksheet/dialogs/frmjsq.h"
#include "platform/text/PathText.h"

namespace {

// Answers every message box and file dialog a window's Load may show (the test looks at the
// windows, not at what they say), for as long as it lives.
class DialogAnswerer {
 public:
  DialogAnswerer() {
    QObject::connect(&timer_, &QTimer::timeout, [] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        if (auto* box = qobject_cast<QMessageBox*>(w)) box->done(QMessageBox::Cancel);
        else if (auto* dialog = qobject_cast<QFileDialog*>(w)) dialog->reject();
      }
    });
    timer_.start(20);
  }

 private:
  QTimer timer_;
};

class WindowsFitScreenTest : public test::ProgramGrabFixture {
 protected:
  static bool OnSmallScreen() { return !qgetenv(test::kSmallScreenVariable).isEmpty(); }
  // The windows are laid out for the system's own Chinese font; a Windows without it (wine has
  // none) draws their texts in the stand-in CJK font, whose other widths cut labels.
  static std::string WithoutTheSystemsFont() {
    if (!gui::OnWindows() || QFontDatabase::hasFamily(QStringLiteral("SimSun"))) return {};
    return "the system's Chinese font 宋体 (SimSun) is not installed (wine has none: Noto Sans CJK stands in with "
           "other widths)";
  }
  static std::string GrabName(const std::string& name) { return (OnSmallScreen() ? "fit-small-" : "fit-") + name; }

  // A sizable window with a maximise box, maximised and restored as the person does it: it
  // covers the screen's free area from its corner, its controls fit there, and restored it has
  // its size and place again.
  static void ExpectMaximiseAndRestore(gui::FormWindow& window) {
    ui::Form& form = window.GetForm();
    const bool sizable = form.BorderStyle() == ui::kBorderSizable || form.BorderStyle() == ui::kBorderSizableToolWindow;
    if (!sizable || !form.MaxButton() || form.WindowState() != ui::kWindowNormal) return;
    const QRect before = window.geometry();
    window.showMaximized();
    test::Pump(30);
    EXPECT_EQ(form.WindowState(), ui::kWindowMaximized) << form.Name();
    // From the free area's corner over all of it (the test's platform, with no window manager,
    // lays it over the panel as well).
    const QRect area = gui::ScreenFreeArea();
    EXPECT_EQ(window.frameGeometry().topLeft(), area.topLeft()) << form.Name() << " maximised: " << Text(window.frameGeometry());
    EXPECT_TRUE(window.frameGeometry().contains(area)) << form.Name() << " maximised: " << Text(window.frameGeometry());
    ExpectFits(window, "maximised");
    window.showNormal();
    test::Pump(30);
    EXPECT_EQ(form.WindowState(), ui::kWindowNormal) << form.Name();
    EXPECT_EQ(window.geometry(), before) << form.Name() << " restored: " << Text(window.geometry());
  }

  // Everything wrong with the window as it stands, one text a fault.
  static std::vector<std::string> Faults(gui::FormWindow& window) {
    std::vector<std::string> faults;
    // A maximised window is the window manager's to lay out (the test's platform has none, and
    // lays it over the whole screen).
    const QRect area = window.isMaximized() ? QGuiApplication::primaryScreen()->geometry() : gui::ScreenFreeArea();
    if (!area.contains(window.frameGeometry()))
      faults.push_back("off the screen: " + Text(window.frameGeometry()));
    for (const std::string& cut : window.ControlsOutside()) faults.push_back("cut: " + cut);
    ui::Form& form = window.GetForm();
    for (ui::Control* control : form.Controls()) {
      QWidget* widget = window.WidgetOf(*control);
      if (!widget) continue;
      const std::string name = control->Name();
      for (QTabBar* bar : widget->findChildren<QTabBar*>(QString(), Qt::FindDirectChildrenOnly))
        for (int i = 0; i < bar->count(); ++i)
          if (bar->isTabVisible(i) && bar->tabRect(i).right() > bar->width())
            faults.push_back("tab cut: " + name + " " + bar->tabText(i).toStdString());
      if (dynamic_cast<ui::StatusBar*>(control))
        for (QLabel* panel : widget->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
          if (panel->geometry().right() > widget->width())
            faults.push_back("panel cut: " + name + " " + panel->text().toStdString());
      if (auto* view = qobject_cast<gui::GridView*>(widget)) {
        for (const std::string& f : Unreachable(*view)) faults.push_back(name + ": " + f);
      }
    }
    const bool sizable = form.BorderStyle() == ui::kBorderSizable || form.BorderStyle() == ui::kBorderSizableToolWindow;
    if (!sizable && (window.windowFlags() & Qt::WindowMaximizeButtonHint)) faults.push_back("fixed size, but a maximise box");
    if ((window.windowFlags() & Qt::Tool) &&
        (window.windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)))
      faults.push_back("a tool window with a minimise or maximise box");
    if (sizable && form.WindowState() == ui::kWindowNormal &&
        (window.maximumWidth() <= window.width() || window.maximumHeight() <= window.height()))
      faults.push_back("sizable, but cannot be made larger");
    if (form.WindowState() == ui::kWindowNormal && window.maximumWidth() > window.minimumWidth()) {
      // Sizable: larger is allowed, smaller than its design is not.
      if (window.minimumWidth() < std::min(qRound(form.DesignWidth() / 15), area.width()) ||
          window.minimumHeight() < std::min(qRound(form.DesignHeight() / 15), area.height()))
        faults.push_back("may be made smaller than designed");
    }
    return faults;
  }

  // The last column and the last row of a grid, scrolled as far as the grid goes: each must then
  // begin inside the cells on show and, unless wider than all the room there is, end inside too.
  static std::vector<std::string> Unreachable(gui::GridView& view) {
    std::vector<std::string> faults;
    grid::Grid& g = view.GetGrid();
    if (!view.isVisibleTo(view.window()) || g.Rows() == 0 || g.Cols() == 0) return faults;
    int lastCol = g.Cols() - 1, lastRow = g.Rows() - 1;
    while (lastCol >= 0 && !g.IsColShown(lastCol)) --lastCol;
    while (lastRow >= 0 && !g.IsRowShown(lastRow)) --lastRow;
    if (lastCol < g.FixedCols() + g.FrozenCols() || lastRow < g.FixedRows() + g.FrozenRows()) return faults;
    const int top = g.TopRow(), left = g.LeftCol();
    g.SetLeftCol(g.Cols() - 1);
    g.SetTopRow(g.Rows() - 1);
    test::Pump(10);
    const QSize room = view.Table()->viewport()->size();
    const QRect col = view.CellRect(g.FixedRows() > 0 ? 0 : g.TopRow(), lastCol);
    const QRect row = view.CellRect(lastRow, g.FixedCols() > 0 ? 0 : g.LeftCol());
    const int colWidth = qRound(g.ColWidth(lastCol) / 15), rowHeight = qRound(g.RowHeight(lastRow) / 15);
    // Grids scroll by whole columns: one wider than the room beside the columns that do not
    // scroll can only be shown from its start.
    int locked = 0;
    for (int c = 0; c < std::min(g.Cols(), g.FixedCols() + g.FrozenCols()); ++c)
      if (g.IsColShown(c)) locked += qRound(g.ColWidth(c) / 15);
    if (col.isEmpty() || col.left() >= room.width() ||
        (col.right() > room.width() + 1 && colWidth < room.width() - locked))
      faults.push_back("last column " + std::to_string(lastCol) + " out of reach " + Text(col) + " in " +
                       std::to_string(room.width()));
    if (row.isEmpty() || row.top() >= room.height() || (row.bottom() > room.height() + 1 && rowHeight < room.height()))
      faults.push_back("last row " + std::to_string(lastRow) + " out of reach " + Text(row));
    g.SetLeftCol(left);
    g.SetTopRow(top);
    return faults;
  }

  static std::string Text(const QRect& r) {
    std::ostringstream s;
    s << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    return s.str();
  }

  static bool ShownOnForm(const ui::Control& control) {
    for (const ui::Control* c = &control; c && c != control.ParentForm(); c = c->Container())
      if (!c->Visible()) return false;
    return true;
  }

  // A window opens with the keys: what a person types next goes into it, not into the window
  // behind it. And it opens at a size that shows its grids' columns, as far as the screen allows.
  static void ExpectKeysAtOpen(gui::FormWindow& window) {
    const std::string name = window.GetForm().Name();
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus && focus->window() == &window)
        << name << " opened without the keys; they are with "
        << (focus ? focus->window()->windowTitle().toStdString() + " " + focus->metaObject()->className() : "nobody");
    const QRect area = gui::ScreenFreeArea();
    if (window.frameGeometry().width() >= area.width() - 2) return;
    for (ui::Control* control : window.GetForm().Controls()) {
      auto* view = qobject_cast<gui::GridView*>(window.WidgetOf(*control));
      if (!view || !view->isVisibleTo(&window)) continue;
      const grid::Grid& g = view->GetGrid();
      int columns = 0;
      for (int c = 0; c < g.Cols(); ++c)
        if (g.IsColShown(c)) columns += qRound(g.ColWidth(c) / 15);
      EXPECT_LE(columns, view->Table()->viewport()->width())
          << name << " " << control->Name() << " opens with columns cut, " << columns << " pixels of columns in "
          << view->Table()->viewport()->width();
    }
  }

  static void ExpectFits(gui::FormWindow& window, const std::string& where) {
    const std::vector<std::string> faults = Faults(window);
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << window.GetForm().Name() << " " << where << ":" << all;
  }

  // Shows the form without waiting for it, looks at it and unloads it.
  void Check(ui::Form& form) {
    SCOPED_TRACE(form.Name());
    form.Show();
    gui::FormWindow* window = host.WindowOf(form);
    ASSERT_NE(window, nullptr) << form.Name() << " did not show";
    // The fit after the first layout; a docking window's timer ticks a few times, the mouse away.
    test::Pump(form.Name() == "frmxmtj" ? 400 : 30);
    if (clicks_ || columns_) {
      if (clicks_) {
        CheckClicks(form);
      } else {
        test::SaveGrab(*window, "columns-" + form.Name());
        ExpectKeysAtOpen(*window);
      }
      if (form.App().IsLoaded(form)) form.Unload();
      test::Pump(10);
      return;
    }
    test::SaveGrab(*window, GrabName(form.Name()));
    ExpectFits(*window, "");
    ExpectKeysAtOpen(*window);
    ExpectMaximiseAndRestore(*window);
    // Every page a person can choose of every tab control: its controls and its grids too.
    for (ui::Control* control : form.Controls()) {
      auto* tabs = dynamic_cast<ui::TabControl*>(control);
      if (!tabs || !ShownOnForm(*tabs)) continue;
      const int first = tabs->Tab();
      for (int tab = 0; tab < tabs->Tabs() && form.IsLoaded(); ++tab) {
        if (tab == first || !tabs->TabVisible(tab) || !tabs->TabEnabled(tab)) continue;
        tabs->UserSelectTab(tab);
        test::Pump(10);
        if (form.IsLoaded() && host.WindowOf(form))
          ExpectFits(*host.WindowOf(form), tabs->Name() + " page " + std::to_string(tab));
      }
      if (form.IsLoaded() && tabs->Tab() != first) tabs->UserSelectTab(first);
    }
    // A window its program holds in a slot is gone with its form once unloaded: only the
    // application's list, which names no form that went, is asked after the close.
    ui::Application& app = form.App();
    CloseThroughTheWidgets(app, form);
    if (app.IsLoaded(form)) form.Unload();
    test::Pump(10);
  }

  // Esc in the widget with the focus, then the close box, as a person closes the window: a window
  // that goes is deleted only once the event has returned (the deletes the program's loop runs
  // are run here), never from under the key or the close.
  void CloseThroughTheWidgets(ui::Application& app, ui::Form& form) {
    QPointer<gui::FormWindow> window = host.WindowOf(form);
    if (!window || !app.IsLoaded(form)) return;
    const std::string name = form.Name();
    QWidget* focus = QApplication::focusWidget();
    QPointer<QWidget> keys = focus && focus->window() == window ? focus : window.data();
    QTest::keyClick(keys.data(), Qt::Key_Escape);
    test::Pump(10);
    if (app.IsLoaded(form) && window && window->isVisible()) window->close();
    test::Pump(10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!app.IsLoaded(form)) EXPECT_TRUE(window.isNull()) << name << " unloaded, its window still there";
  }

  // A person's click at the centre of each row on show, in a column on show, on every page of
  // the window's tab controls: the grid takes the row under the pointer (and, where its handlers
  // let the click move the current cell, makes it current). Each grid is lengthened to a
  // screenful and more while it is looked at, then scrolled part of the way and clicked again.
  void CheckClicks(ui::Form& form) {
    std::vector<ui::TabControl*> tabs;
    for (ui::Control* control : form.Controls())
      if (auto* t = dynamic_cast<ui::TabControl*>(control); t && ShownOnForm(*t)) tabs.push_back(t);
    ClickEveryGrid(form, "");
    for (ui::TabControl* t : tabs) {
      const int first = t->Tab();
      for (int tab = 0; tab < t->Tabs() && form.IsLoaded(); ++tab) {
        if (tab == first || !t->TabVisible(tab) || !t->TabEnabled(tab)) continue;
        t->UserSelectTab(tab);
        test::Pump(10);
        if (form.IsLoaded()) ClickEveryGrid(form, t->Name() + " page " + std::to_string(tab));
      }
      if (form.IsLoaded() && t->Tab() != first) t->UserSelectTab(first);
    }
  }

  void ClickEveryGrid(ui::Form& form, const std::string& where) {
    for (ui::Control* control : form.Controls()) {
      if (!form.IsLoaded() || !host.WindowOf(form)) return;
      auto* g = dynamic_cast<grid::Grid*>(control);
      if (!g) continue;
      auto* view = qobject_cast<gui::GridView*>(host.WindowOf(form)->WidgetOf(*g));
      if (!view || !view->isVisibleTo(view->window()) || !g->Enabled() || g->Rows() == 0 || g->Cols() == 0) continue;
      const std::vector<std::string> faults = Misclicks(form, *view);
      std::string all;
      for (const std::string& f : faults) all += "\n  " + f;
      EXPECT_TRUE(faults.empty()) << form.Name() << " " << g->Name() << " " << where << ":" << all;
    }
  }

  static std::vector<std::string> Misclicks(ui::Form& form, gui::GridView& view) {
    std::vector<std::string> faults;
    grid::Grid& g = view.GetGrid();
    const int rows = g.Rows();
    if (rows < 60) g.SetRows(60);
    test::Pump(10);
    ClickRows(form, view, "", faults);
    if (form.IsLoaded() && view.GetGrid().Rows() > 0) {
      const int top = g.FixedRows() + g.FrozenRows() + 7;
      g.SetTopRow(std::min(top, g.Rows() - 1));
      test::Pump(10);
      ClickRows(form, view, "scrolled to " + std::to_string(g.TopRow()) + ", ", faults);
    }
    if (form.IsLoaded() && g.Rows() != rows) {
      g.SetTopRow(0);
      g.SetRows(rows);
    }
    return faults;
  }

  static void ClickRows(ui::Form& form, gui::GridView& view, const std::string& how, std::vector<std::string>& faults) {
    grid::Grid& g = view.GetGrid();
    QWidget* viewport = view.Table()->viewport();
    const QSize room = viewport->size();
    // A column on show that scrolls (a click in the fixed cells sorts or drags in some grids).
    int col = -1;
    for (int c : view.Model().ColMap())
      if (c >= g.FixedCols() && view.CellRect(g.TopRow(), c).right() < room.width()) {
        col = c;
        break;
      }
    if (col < 0) return;
    const std::vector<int> shown = view.Model().RowMap();
    for (int r : shown) {
      if (r < g.FixedRows() || !form.IsLoaded()) continue;
      const QRect cell = view.CellRect(r, col);
      if (cell.isEmpty() || cell.bottom() >= room.height()) continue;
      // Where the grid itself puts the row: its top in twips from the grid's top, as drawn.
      const int modelTop = qRound(g.RowPos(r) / 15);
      if (std::abs(cell.top() - modelTop) > 1)
        faults.push_back(how + "row " + std::to_string(r) + " drawn at " + std::to_string(cell.top()) +
                         ", the grid puts it at " + std::to_string(modelTop));
      const QPoint centre(cell.center().x(), modelTop + qRound(g.RowHeight(r) / 15) / 2);
      QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, centre);
      test::Pump(5);
      if (!form.IsLoaded() || &view.GetGrid() != &g) return;
      if (g.MouseRow() != r)
        faults.push_back(how + "click on row " + std::to_string(r) + " at y " + std::to_string(centre.y()) +
                         " took row " + std::to_string(g.MouseRow()));
      else if (g.Row() != r && g.Row() == r - 1)
        faults.push_back(how + "click on row " + std::to_string(r) + " made row " + std::to_string(g.Row()) + " current");
      if (view.Model().RowMap() != shown) return;  // the click scrolled the grid: the rest moved
    }
  }

  template <class W, class... Args>
  void CheckNew(Args&... args) {
    auto form = std::make_unique<W>(args...);
    Check(*form);
  }

  // The resource dialog as it opens, on an enterprise machine of the list (the shipped enterprise
  // library has none: one is written into the list's first row), with its shift grid on show.
  void CheckResourceDialog(corp::CorpNorm& program) {
    corp::frmcorpnorm& main = *program.MainWindow;
    grid::Grid& list = main.VSFlexGrid1;
    if (list.Rows() < 2) list.SetRows(2);
    const std::pair<int, const char*> cells[] = {{corp::rescol::kCode, "1900"},  {corp::rescol::kName, "企业机械"},
                                                 {corp::rescol::kUnit, "台班"},   {corp::rescol::kPrice, "120"},
                                                 {corp::rescol::kOwner, "企业"}, {corp::rescol::kMachine, "60,2,1.5"}};
    for (const auto& [c, text] : cells) list.SetTextMatrix(1, c, text);
    main.EditRow = 1;
    Check(*program.ResourceDialog);
  }

  void SweepEstimator();
  void SweepLibraryEditor();
  void SweepCalculator();

  // One test of this suite in a process of its own at 1.5 times the scale (the scale is the
  // application's, set as it starts), its output in the log named.
  static void RunAtOneAndAHalfTimesTheScale(const std::string& name, const std::string& logName) {
    // Through QProcess, which starts a program on every system.
    const std::filesystem::path log = test::GrabPath(logName).replace_extension(".log");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1.5"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setStandardOutputFile(QString::fromStdString(text::Utf8Of(log)));
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=WindowsFitScreenTest.") + QString::fromStdString(name)});
    ASSERT_TRUE(child.waitForFinished(600000)) << "see " << log;
    EXPECT_TRUE(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0) << "see " << log;
  }

  DialogAnswerer answers;
  // Only the clicks on the grids are looked at.
  bool clicks_ = false;
  // Only the keys and the grids' columns at open are looked at.
  bool columns_ = false;
};

TEST_F(WindowsFitScreenTest, ScreenIs1600By900) {
  if (OnSmallScreen()) GTEST_SKIP() << "the run on the small screen";
  EXPECT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1600, 900));
}

// The tests of every window again, each in a process of its own on the small screen with its
// panel (the screen is the application's, made once a process).
TEST_F(WindowsFitScreenTest, EveryWindowFitsA1280By720ScreenWithAPanel) {
  if (OnSmallScreen()) GTEST_SKIP() << "the run on the small screen";
  if (const std::string why = WithoutTheSystemsFont(); !why.empty()) GTEST_SKIP() << why;
  for (const char* name : {"EveryWindowOfTheEstimator", "EveryWindowOfTheLibraryEditor", "TheCalculatorWindow"}) {
    SCOPED_TRACE(name);
    const std::filesystem::path log = test::GrabPath(std::string("fit-small-") + name).replace_extension(".log");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(test::kSmallScreenVariable), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setStandardOutputFile(QString::fromStdString(log.string()));
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=WindowsFitScreenTest.") + QString::fromLatin1(name)});
    ASSERT_TRUE(child.waitForFinished(600000)) << "see " << log;
    EXPECT_TRUE(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0) << "see " << log;
  }
}

void WindowsFitScreenTest::SweepEstimator() {
  hyd::HydBudget program(host, ProgramFolder().Path());
  program.Services.RegisterFileType = [](std::string_view) {};
  program.Run();
  if (gui::FormWindow* splash = host.WindowOf(*program.frmqdct); splash && !clicks_ && !columns_) {
    const std::vector<std::string> faults = Faults(*splash);
    EXPECT_TRUE(faults.empty()) << "frmqdct: " << (faults.empty() ? "" : faults.front());
  }
  ASSERT_TRUE(test::PumpUntil([&] { return program.frmzhuct.IsLoaded() && !program.frmqdct.IsLoaded(); }));
  hyd::frmzhuct& main = *program.frmzhuct;
  main.wjlbm(1).SetCaption(text::Utf8Of(ProgramFolder().Folder() / u8"示例文件夹" / u8"示例概算.qpj"));
  hyd::wjlbm_Click(main, 1);
  ASSERT_TRUE(program.Commands.Run("Gcxmjs"));
  test::Pump(50);
  if (clicks_) {
    CheckClicks(main);
  } else if (!columns_) {
    SCOPED_TRACE("frmzhuct");
    const std::vector<std::string> faults = Faults(*host.WindowOf(main));
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << "frmzhuct:" << all;
    test::SaveGrab(*host.WindowOf(main), GrabName("frmzhuct"));
  }

  CheckNew<hyd::frmAbout>(program);
  CheckNew<hyd::frmsuom>(program);
  CheckNew<hyd::frmcolor>(program);
  CheckNew<hyd::frmcrtsfh>(program);
  CheckNew<hyd::frmbglsx>(program);
  CheckNew<hyd::frmjsq>(program);
  CheckNew<hyd::frmdygsz>(program);
  CheckNew<hyd::frmbjjd>(program);
  CheckNew<hyd::frmfenxq>(program);
  CheckNew<hyd::frmcdjsxx>(program);
  CheckNew<hyd::frmdkxmmk>(program);
  CheckNew<hyd::frmbjdemk>(program);
  CheckNew<hyd::frmdkdemk>(program);
  CheckNew<hyd::frmdetz>(program);
  CheckNew<hyd::frmzjtz>(program);
  CheckNew<hyd::frmgclqd>(program);
  CheckNew<hyd::frmdehm>(program);
  CheckNew<hyd::frmxmtj>(program);
  CheckNew<hyd::frmgcxm>(program);
  CheckNew<hyd::frmxmjm>(program);
  CheckNew<hyd::frmfxqf>(program);
  CheckNew<hyd::frmszkl>(program);
  CheckNew<hyd::frmsrkl>(program);
  CheckNew<hyd::frmfljs>(program);
  CheckNew<hyd::frmgclbhf>(program);
  CheckNew<hyd::frmgxflsz>(program);
  {
    hyd::frmgczy properties(program);
    CheckNew<hyd::frmqflb>(program, properties);
    Check(properties);
  }
  CheckNew<hyd::frmqtfy>(program);
  CheckNew<hyd::frmzdyjss>(program);
  CheckNew<hyd::frmdjcsl>(program);
  CheckNew<hyd::frmbxf>(program);
  CheckNew<hyd::frmbcde>(program);
  CheckNew<hyd::frmhnttz>(program);
  CheckNew<hyd::frmfcxm>(program);
  CheckNew<hyd::frmphbzc>(program);
  CheckNew<hyd::frmfsd>(program);
  CheckNew<hyd::frmylccsy>(program);
  CheckNew<hyd::frmcldjjs>(program);
  CheckNew<hyd::frmysdj>(program);
  CheckNew<hyd::frmdezntz>(program);
  CheckNew<hyd::frmFlexNote>(program);

  // The report window, then the windows that need it: the preview and unit price × coefficient.
  hyd::frmdywj& reports = program.Module<hyd::ReportWindows>().frmdywj.Get();
  reports.Show();
  test::Pump(30);
  if (clicks_) {
    CheckClicks(reports);
  } else if (columns_) {
    ExpectKeysAtOpen(*host.WindowOf(reports));
  } else {
    SCOPED_TRACE("frmdywj");
    for (int tab = 0; tab < reports.SSTab1.Tabs(); ++tab) {
      reports.SSTab1.UserSelectTab(tab);
      test::Pump(10);
      const std::vector<std::string> faults = Faults(*host.WindowOf(reports));
      EXPECT_TRUE(faults.empty()) << "frmdywj tab " << tab << ": " << (faults.empty() ? "" : faults.front());
    }
    reports.SSTab1.UserSelectTab(0);
    test::SaveGrab(*host.WindowOf(reports), GrabName("frmdywj"));
  }
  CheckNew<hyd::frmdjchxsh>(reports);
  hyd::frmdyyl& preview = program.Module<hyd::PreviewWindows>().frmdyyl.Get();
  Check(preview);
  reports.Unload();
  main.Unload();
}

void WindowsFitScreenTest::SweepLibraryEditor() {
  corp::CorpNorm program(host, ProgramFolder().Path());
  program.Run();
  test::Pump(50);
  corp::frmcorpnorm& main = *program.MainWindow;
  gui::FormWindow* window = host.WindowOf(main);
  ASSERT_NE(window, nullptr);
  if (clicks_ || columns_) {
    if (clicks_) CheckClicks(main);
    CheckResourceDialog(program);
    Check(*program.CombinationDialog);
    Check(*program.QuotaDialog);
    main.Unload();
    return;
  }
  const std::vector<std::string> faults = Faults(*window);
  EXPECT_TRUE(faults.empty()) << "frmcorpnorm: " << (faults.empty() ? "" : faults.front());
  // Maximised, its grids fill the room the window gives them.
  const QRect area = gui::ScreenFreeArea();
  EXPECT_GE(window->width(), area.width() - 20);
  for (grid::Grid* g : {&main.VSFlexGrid1}) {
    auto* view = qobject_cast<gui::GridView*>(window->WidgetOf(*g));
    ASSERT_NE(view, nullptr);
    EXPECT_GT(view->height(), area.height() - 250);
    g->SetRows(2500);
    test::Pump(20);
    const auto& shown = view->Model().RowMap();
    int drawn = 0;
    for (int r : shown) drawn += qRound(g->RowHeight(r) / 15);
    EXPECT_GE(drawn, view->Table()->viewport()->height() - 40) << "rows drawn " << shown.size();
  }
  test::SaveGrab(*window, GrabName("frmcorpnorm"));
  CheckResourceDialog(program);
  Check(*program.CombinationDialog);
  Check(*program.QuotaDialog);
  main.Unload();
}

void WindowsFitScreenTest::SweepCalculator() {
  const auto store = std::filesystem::path(ProgramFolder().Path()) / "settings.ini";
  hydcalc::HydCalc program(host, ProgramFolder().Path(), sys::SettingsStore(store));
  program.Main->Show();
  test::Pump(50);
  gui::FormWindow* window = host.WindowOf(*program.Main);
  ASSERT_NE(window, nullptr);
  if (clicks_ || columns_) {
    if (clicks_) CheckClicks(*program.Main);
    return;
  }
  const std::vector<std::string> faults = Faults(*window);
  std::string all;
  for (const std::string& f : faults) all += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << "frmMain:" << all;
  const QRect area = gui::ScreenFreeArea();
  grid::Grid& sheet = program.Main->VSFlexGrid1[0];
  auto* view = qobject_cast<gui::GridView*>(window->WidgetOf(sheet));
  ASSERT_NE(view, nullptr);
  EXPECT_GT(view->height(), area.height() - 250);
  test::SaveGrab(*window, GrabName("hydcalc"));
}

TEST_F(WindowsFitScreenTest, EveryWindowOfTheEstimator) {
  if (const std::string why = WithoutTheSystemsFont(); !why.empty()) GTEST_SKIP() << why;
  SweepEstimator();
}
TEST_F(WindowsFitScreenTest, EveryWindowOfTheLibraryEditor) {
  if (const std::string why = WithoutTheSystemsFont(); !why.empty()) GTEST_SKIP() << why;
  SweepLibraryEditor();
}
TEST_F(WindowsFitScreenTest, TheCalculatorWindow) {
  if (const std::string why = WithoutTheSystemsFont(); !why.empty()) GTEST_SKIP() << why;
  SweepCalculator();
}

TEST_F(WindowsFitScreenTest, EveryGridOfTheThreeProgramsTakesTheClickedRow) {
  clicks_ = true;
  SweepEstimator();
  SweepLibraryEditor();
  SweepCalculator();
}

// At 1.5 times the scale (the run below starts it), every window opens with the keys and at a
// width that shows its grids' columns, as at the screen's own scale.
TEST_F(WindowsFitScreenTest, EveryWindowOpensShowingItsColumns) {
  if (qgetenv("QT_SCALE_FACTOR").isEmpty()) GTEST_SKIP() << "at the screen's own scale: the windows' own tests";
  columns_ = true;
  SweepEstimator();
  SweepLibraryEditor();
  SweepCalculator();
}

TEST_F(WindowsFitScreenTest, EveryWindowOpensShowingItsColumnsAtOneAndAHalfTimesTheScale) {
  if (!qgetenv("QT_SCALE_FACTOR").isEmpty() || OnSmallScreen()) GTEST_SKIP() << "the run at another scale";
  RunAtOneAndAHalfTimesTheScale("EveryWindowOpensShowingItsColumns", "columns-scale-1.5");
}

// The clicks again at 1.5 times the scale.
TEST_F(WindowsFitScreenTest, EveryGridTakesTheClickedRowAtOneAndAHalfTimesTheScale) {
  if (!qgetenv("QT_SCALE_FACTOR").isEmpty() || OnSmallScreen()) GTEST_SKIP() << "the run at another scale";
  RunAtOneAndAHalfTimesTheScale("EveryGridOfTheThreeProgramsTakesTheClickedRow", "clicks-scale-1.5");
}

}  // namespace
