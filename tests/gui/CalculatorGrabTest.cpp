// The expression calculator on the desktop host, opened on a worksheet row and given a formula
// that names another row's quantity, grabbed to tests/gui-grabs/calculator.png to be looked at.
#include <gtest/gtest.h>

#include "GuiTest.h"
#include "gui/FormWindow.h"
#include "gui/QtHost.h"
#include "mainwindow/HydBudget.h"
#include "shared/WorksheetColumns.h"
#include "support/ProgramFolderFixture.h"
#include "worksheet/dialogs/InstallWorksheetDialogs.h"
#include "worksheet/dialogs/frmjsq.h"

namespace {

namespace col = hyd::worksheet_columns;

class CalculatorGrabTest : public test::ProgramFolderFixture {
 protected:
  CalculatorGrabTest() { test::GuiApp(); host.SetQuitWhenLastWindowGoes(false); }
  gui::QtHost host;
};

TEST_F(CalculatorGrabTest, OpenOnARowWithAFormula) {
  hyd::HydBudget program(host, ProgramFolder().Path());
  program.Services.RegisterFileType = [](std::string_view) {};
  program.Run();
  ASSERT_TRUE(test::PumpUntil([&] { return program.frmzhuct.IsLoaded() && !program.frmqdct.IsLoaded(); }));
  grid::Grid& sheet = program.frmzhuct->VSFlexGrid1;
  if (sheet.Rows() < 4) sheet.SetRows(4);
  sheet.SetTextMatrix(1, col::RowId, "11");
  sheet.SetTextMatrix(1, col::Quantity, "12.5");
  sheet.SetTextMatrix(2, col::RowId, "12");
  sheet.SetTextMatrix(2, col::Name, "土方回填");
  sheet.SetTextMatrix(2, col::Unit, "m3");
  sheet.Select(2, col::Quantity);
  program.frmzhuct->cdjsq_Click();
  hyd::frmjsq& w = hyd::CalculatorWindow(program);
  w.Text1.SetText("[11,6]*0.85");
  test::Pump(100);
  gui::FormWindow* window = host.WindowOf(w);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(w.Text2.Text(), "10.63");  // 12.5 × 0.85 = 10.625, two places half up
  const QImage shot = window->grab().toImage();
  EXPECT_FALSE(test::LooksBlank(shot));
  shot.save(QString::fromStdString(test::GrabPath("calculator").string()), "PNG");
  w.Command3.UserClick();
}

}  // namespace
