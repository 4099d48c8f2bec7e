// The item pickers and the item insertion window on the desktop host, grabbed to
// tests/gui-grabs/ to be looked at: the item table picker with three entries chosen, the tender
// template picker on chapter 4 with the insurance items chosen, and the insertion window on its
// resource tab after listing the earth-moving machines.
#include <QTimer>

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "ProgramGrabFixture.h"
#include "insertion/ItemPickerCommands.h"
#include "insertion/frmgclqd.h"
#include "insertion/frmxmjm.h"
#include "insertion/frmxmtj.h"
#include "shared/WorksheetColumns.h"

namespace {

namespace col = hyd::worksheet_columns;

class ItemInsertionGrabTest : public test::ProgramGrabFixture {
 protected:
  void Start(hyd::HydBudget& program) {
    EXPECT_TRUE(RunToMainWindow(program));
    grid::Grid& sheet = program.frmzhuct->VSFlexGrid1;
    sheet.SetRows(sheet.Rows() + 1);
    const int row = sheet.Rows() - 1;
    sheet.SetTextMatrix(row, col::Name, "自定义项目");
    sheet.SetTextMatrix(row, col::RowId, "300");
    sheet.Select(row, col::Name);
  }
  // Runs the command; `script` runs once the window shows, is grabbed under `name`, then `close`.
  template <typename W>
  void GrabModal(hyd::HydBudget& program, const char* command, const char* name, std::function<void(W&)> script) {
    bool grabbed = false;
    QTimer::singleShot(0, [&] {
      W* w = test::WaitUntilShown<W>(program, host);
      if (!w) {
        ADD_FAILURE() << name << " did not show";
        return;
      }
      script(*w);
      test::Pump(100);
      test::SaveGrab(*host.WindowOf(*w), name);
      grabbed = true;
      w->Command2.UserClick();
    });
    program.Commands.Run(command);
    EXPECT_TRUE(grabbed) << name;
  }
};

TEST_F(ItemInsertionGrabTest, ItemTablePicker) {
  hyd::HydBudget program(host, ProgramFolder().Path());
  Start(program);
  GrabModal<hyd::frmxmjm>(program, "frmxmjm", "item-table-picker", [](hyd::frmxmjm& w) {
    for (int i = 2; i <= 4; ++i) {
      ui::Node& node = w.TreeView1.Nodes()(i);
      w.TreeView1.SetSelectedItem(&node);
      w.TreeView1.UserDblClickNode(node);
    }
    EXPECT_EQ(w.List2.ListCount(), 3);
  });
}

TEST_F(ItemInsertionGrabTest, TenderTemplatePicker) {
  hyd::HydBudget program(host, ProgramFolder().Path());
  Start(program);
  GrabModal<hyd::frmgclqd>(program, "frmgclqd", "tender-template-picker", [](hyd::frmgclqd& w) {
    w.Combo1.UserSelect(3);
    for (int i = 0; i < w.List1.ListCount(); ++i)
      if (w.List1.List(i).find("50080100") != std::string::npos) w.List1.UserCheckItem(i);
    w.Command4.UserClick();
    EXPECT_EQ(w.List2.ListCount(), 2);
  });
}

TEST_F(ItemInsertionGrabTest, InsertionWindowResourceTab) {
  hyd::HydBudget program(host, ProgramFolder().Path());
  Start(program);
  program.frmzhuct->menutjxmj.UserClick();
  hyd::frmxmtj& w = hyd::ItemInsertionWindow(program);
  ASSERT_TRUE(test::PumpUntil([&] { return host.WindowOf(w) && host.WindowOf(w)->isVisible(); }));
  w.SSTab4.UserSelectTab(4);
  for (int i = 1; i <= w.TreeView4.Nodes().Count(); ++i)
    if (w.TreeView4.Nodes()(i).Text() == "土、石方工程机械") w.TreeView4.UserClickNode(w.TreeView4.Nodes()(i));
  test::Pump(100);
  test::SaveGrab(*host.WindowOf(w), "item-insertion-window");
  w.SSTab4.UserSelectTab(1);
  test::Pump(100);
  host.WindowOf(w)->grab().toImage().save(QString::fromStdString(test::GrabPath("item-insertion-window-items").string()),
                                          "PNG");
  program.frmzhuct->menutjxmj.UserClick();
  EXPECT_FALSE(w.Visible());
}

}  // namespace
