#pragma once
// A started program with a new bill of quantities of one priced item, for the total price
// adjustment window and the bill report's scaling.
//
// Chapter 一 (RowId 20) holds the section item 200 "土方开挖", 200 m3, over one quota row (RowId
// 201) of quota 10042, 200 m3 (quota quantity 100, so twice the library's quantities):
// "10042,1,11.2,1023,2.8" from desjwj.dpp, machine 1023 "1023,12,2,2,500,18" from jxtb.dpp.
// Prices as the unit-price window would set them: labour 1 and 2 at 85, electricity 500 at 0.86.
// Fee class 1: measures 2 % (the line's field 8), no site rate, indirect 8 % (field 12); profit
// 7 %, tax 3.41 %, no new fee.
//   machine 1023: 12 + 2 × 85 + 18 × 0.86 = 197.48 a shift
//   labour 11.2 × 0.85 × 85 × 2 = 1618.4; machine 2.8 × 197.48 × 2 = 1105.888; B = 2724.288
//   measures 54.48576, direct 2778.77376, indirect 222.3019008, profit 7 % of 3001.0756608 =
//   210.075296256, tax 3.41 % of 3211.150957056 = 109.500247636; total 3320.651204692 → 3320.65,
//   a unit price of 16.60; the item's amount, the bill total and the tender price 200 × 16.60 = 3320.
#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "otherfees/OtherFeeFixture.h"
#include "priceadjust/frmzjtz.h"
#include "shared/WorksheetColumns.h"

namespace test {

class PriceAdjustFixture : public OtherFeeFixture {
 protected:
  static constexpr const char* kClassOneLine = "0.5,0.5,0.5,0.5,0,0,0,2,3,5,0,8";

  void NewBill() {
    NewProject(3);
    hyd::ModPubVar& pub = Pub();
    hyd::FeeRateSet& fees = pub.ProjectRecords.FeeRateSet;
    fees.FeeClassNames[1] = "1  土方工程";
    fees.FeeClassLines[1] = kClassOneLine;
    fees.FeeRateTable[hyd::FeeRateSet::MeasuresRateIndex(1)] = 2;
    fees.FeeRateTable[hyd::FeeRateSet::SiteRateIndex(1)] = 0;
    fees.FeeRateTable[hyd::FeeRateSet::IndirectRateIndex(1)] = 8;
    hyd::ResourceTables& res = pub.ResourceTables;
    res.ResourceBudgetPrice[1] = 85;
    res.ResourceBudgetPrice[2] = 85;
    res.ResourceBudgetPrice[500] = 0.86;
    namespace col = hyd::worksheet_columns;
    Insert(20, 200, {{col::Level, "2"}, {col::ItemNumber, "1"}, {col::Name, "土方开挖"}, {col::Unit, "m3"},
                     {col::Quantity, "200"}});
    Insert(200, 201, {{col::QuotaNumber, "10042"}, {col::Name, "挖掘机挖土"}, {col::Quantity, "200"},
                      {col::FeeClass, "1  土方工程"}, {col::LibraryTag, "预算"}, {col::QuotaQuantity, "100"},
                      {col::Unit, "m3"}, {col::MeasuresRate, "2"}, {col::IndirectRate, "8"}});
  }

  double Price(long code) { return Pub().ResourceTables.ResourceBudgetPrice[code]; }
  hyd::PriceAdjustment& Adjustment() { return Pub().ProjectRecords.PriceAdjustment; }

  // 工具 > 总价调整 with the window worked by `script`.
  void OpenAdjustment(std::function<void(hyd::frmzjtz&)> script) {
    host.OnModal<hyd::frmzjtz>("frmzjtz", std::move(script));
    ASSERT_TRUE(Program().Commands.Run("menuzjtz"));
  }
  // The item grid row of the worksheet row with RowId `id`.
  static int ItemRowOf(hyd::frmzjtz& w, int id) {
    for (int r = 1; r < w.VSFlexGrid1.Rows(); ++r)
      if (w.VSFlexGrid1.TextMatrix(r, hyd::item_col::RowId) == std::to_string(id)) return r;
    ADD_FAILURE() << "no item " << id;
    return 1;
  }
};

}  // namespace test
