// The other-fee window and the bill's insurance window on the desktop host, opened by
// 其它费用设置 as a user would, grabbed to tests/gui-grabs/other-fees-*.png and
// tests/gui-grabs/insurance.png to be looked at (a bill's day-work materials with the reference
// list shown in other-fees-day-work.png); the unit price × quantity window with a detail
// list, grabbed to tests/gui-grabs/unit-price-*.png; the custom cost formulas, grabbed to
// tests/gui-grabs/custom-formulas.png.
#include <QTimer>

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "ProgramGrabFixture.h"
#include "otherfees/frmbxf.h"
#include "otherfees/frmdjcsl.h"
#include "otherfees/frmqtfy.h"
#include "otherfees/frmzdyjss.h"
#include "shared/WorksheetColumns.h"

namespace {

namespace col = hyd::worksheet_columns;

class OtherFeesGrabTest : public test::ProgramGrabFixture {
 protected:
  void Start(hyd::HydBudget& program) {
    EXPECT_TRUE(RunToMainWindow(program));
  }
  // A new row at the bottom of the worksheet with these cells, made current.
  int AddRow(hyd::HydBudget& program, std::initializer_list<std::pair<int, const char*>> cells) {
    grid::Grid& sheet = program.frmzhuct->VSFlexGrid1;
    sheet.SetRows(sheet.Rows() + 1);
    const int row = sheet.Rows() - 1;
    for (const auto& [c, text] : cells) sheet.SetTextMatrix(row, c, text);
    sheet.Select(row, col::Name);
    return row;
  }
  // Runs the command; when the window shows (modal or not), acts on it, grabs it and closes it.
  template <typename W>
  void GrabWhile(hyd::HydBudget& program, const char* command, const std::string& name, std::function<void(W&)> act) {
    bool grabbed = false;
    QTimer::singleShot(0, [&] {
      W* w = test::WaitUntilShown<W>(program, host);
      if (!w) {
        ADD_FAILURE() << name << " did not show";
        return;
      }
      act(*w);
      test::Pump(100);
      test::SaveGrab(*host.WindowOf(*w), name);
      grabbed = true;
      w->UserKey(ui::kKeyEscape);
    });
    program.Commands.Run(command);
    EXPECT_TRUE(test::PumpUntil([&] { return grabbed; }));
  }
};

TEST_F(OtherFeesGrabTest, ProgressiveBandsAndList) {
  hyd::HydBudget program(host, ProgramFolder().Path());
  Start(program);
  program.ModPubVar.ProjectState.ProjectKind = 1;  // modeless, beside the worksheet
  // A row that carries the other-fee mark, with a stored progressive rule of table D.
  AddRow(program, {{col::Name, "建设管理费"}, {col::RowId, "300"}, {col::PriceOverrides, "111"}, {col::RowKind, "8"},
                   {col::QuotaComposition, "1,888"},
                   {col::QuotaCombination, "交公路发[2005]230号, 0,500,3.48, 500,1000,2.73, 1000,5000,2.18"}});
  GrabWhile<hyd::frmqtfy>(program, "cdqtfysz", "other-fees-progressive", [](hyd::frmqtfy& w) {
    EXPECT_EQ(w.SSTab1.Tab(), 3);
    EXPECT_EQ(w.VSFlexGrid2.TextMatrix(2, 4), "2.73");
  });
  AddRow(program, {{col::Name, "勘测设计费"}, {col::RowId, "301"}, {col::PriceOverrides, "111"}, {col::RowKind, "9"},
                   {col::QuotaComposition, "3,勘测,项,1,12000,12000,设计,项,1,30000,30000,合计,, 42000"}});
  GrabWhile<hyd::frmqtfy>(program, "cdqtfysz", "other-fees-list", [](hyd::frmqtfy& w) {
    EXPECT_EQ(w.SSTab1.Tab(), 1);
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(2, 1), "设计");
  });
}

TEST_F(OtherFeesGrabTest, DayWorkMaterialsWithTheReferenceList) {
  hyd::HydBudget program(host, ProgramFolder().Path());
  Start(program);
  program.ModPubVar.ProjectState.ProjectKind = 3;
  program.ModPubVar.ProjectState.ProjectSubKind = 0;
  AddRow(program, {{col::Name, "计日工材料"}, {col::RowId, "13"}, {col::PriceOverrides, "111"}});
  GrabWhile<hyd::frmqtfy>(program, "cdqtfysz", "other-fees-day-work", [](hyd::frmqtfy& w) {
    w.Command5.UserClick();
    ASSERT_TRUE(w.List1.Visible());
    ASSERT_GT(w.List1.ListCount(), 1);
    for (int i : {0, 1}) {
      w.List1.SetListIndex(i);
      w.List1.UserDblClick();
    }
    EXPECT_FALSE(w.VSFlexGrid1.TextMatrix(2, 2).empty());  // a material's unit
  });
}

TEST_F(OtherFeesGrabTest, InsuranceOfABill) {
  hyd::HydBudget program(host, ProgramFolder().Path());
  Start(program);
  program.ModPubVar.ProjectState.ProjectKind = 3;
  program.ModPubVar.ProjectState.ProjectSubKind = 0;
  AddRow(program, {{col::Name, "按合同条款规定提供建筑工程一切险"}, {col::RowId, "300"}, {col::RowKind, "8001"}});
  GrabWhile<hyd::frmbxf>(program, "cdqtfysz", "insurance", [](hyd::frmbxf& w) {
    EXPECT_EQ(w.Text2.Text(), "1000000");
  });
}

TEST_F(OtherFeesGrabTest, UnitPriceWithFeesAndDetails) {
  hyd::HydBudget program(host, ProgramFolder().Path());
  Start(program);
  program.ModPubVar.ProjectState.ProjectKind = 1;
  AddRow(program, {{col::Level, "1"}, {col::ItemNumber, "一"}, {col::Name, "进水闸"}, {col::RowId, "300"},
                   {col::Unit, "m3"}, {col::Quantity, "2"}, {col::RowKind, "DJ"}, {col::LibraryTag, "143.51"},
                   {col::QuotaSubstitution, "1,0,1,1,143.51"}});
  const std::string details = "混凝土,m3,12.34,3,37.02,钢筋,t,2.5,100,250" + std::string(35, ',');
  grid::Grid& sheet = program.frmzhuct->VSFlexGrid1;
  sheet.SetTextMatrix(sheet.Rows() - 1, col::QuotaComposition, details);
  sheet.SetRows(sheet.Rows() + 1);  // the command serves no last row
  GrabWhile<hyd::frmdjcsl>(program, "gljslcdj", "unit-price-basic", [](hyd::frmdjcsl& w) {
    EXPECT_EQ(w.Text3.Text(), "287.02");
  });
  GrabWhile<hyd::frmdjcsl>(program, "gljslcdj", "unit-price-details", [](hyd::frmdjcsl& w) {
    w.SSTab1.UserSelectTab(1);
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(2, 5), "250");
  });
}

TEST_F(OtherFeesGrabTest, CustomFormulas) {
  hyd::HydBudget program(host, ProgramFolder().Path());
  Start(program);
  program.ModPubVar.ProjectState.ProjectKind = 1;
  hyd::FeeRateSet& fees = program.ModPubVar.ProjectRecords.FeeRateSet;
  fees.CustomFormulaMode = 8;
  fees.CustomFormulas[9] = "([Gxfy6]+[Gxfy7])*[Sgxfl(5)]/100*2";
  GrabWhile<hyd::frmzdyjss>(program, "menuzdyjss", "custom-formulas", [](hyd::frmzdyjss& w) {
    EXPECT_TRUE(w.Option2.Value());
  });
}

}  // namespace
