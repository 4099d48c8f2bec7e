// The expression calculator on the desktop host, opened on a worksheet row and given a formula
// that names another row's quantity, grabbed to tests/gui-grabs/calculator.png to be looked at.
#include <gtest/gtest.h>

#include "ProgramGrabFixture.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/dialogs/InstallWorksheetDialogs.h"
#include "worksheet/dialogs/frmjsq.h"

namespace {

namespace col = hyd::worksheet_columns;

class CalculatorGrabTest : public test::ProgramGrabFixture {};

TEST_F(CalculatorGrabTest, OpenOnARowWithAFormula) {
  hyd::HydBudget program(host, ProgramFolder().Path());
  ASSERT_TRUE(RunToMainWindow(program));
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
  test::SaveGrab(*window, "calculator");
  w.Command3.UserClick();
}

}  // namespace
