#pragma once
// The sample estimate 示例概算.qpj with what the resource tables need of it added: a machine row
// and two concrete rows below its earth-moving rows, the materials priced as the unit-price
// window would, main resources ticked and the saved lines of the electricity, water and air
// calculator; opened and calculated (F5).
#include "reports/TableFixture.h"

namespace test {

template <class Base>
class ResourceSample : public Base {
 protected:
  void OpenResourceSample() {
    namespace col = hyd::worksheet_columns;
    this->OpenSample();
    // Below the three earth-moving rows: an excavator and lorry row from the library, and two
    // adjusted concrete rows of 103 m3 C15, respectively C25, a 100 m3.
    this->Insert(203, 204, {{col::Name, "  挖掘机挖装土"}, {col::QuotaNumber, "10021"}, {col::Unit, "m3"},
                            {col::Quantity, "500"}, {col::FeeClass, "1"}, {col::QuotaQuantity, "100"},
                            {col::QuotaComposition, "10021,1,.8,999,5,1001,.32,1011,.16,1041,2.48"}});
    this->Insert(204, 205, {{col::Name, "  C15混凝土垫层"}, {col::QuotaNumber, "40001"}, {col::Unit, "m3"},
                            {col::Quantity, "80"}, {col::FeeClass, "1"}, {col::RowKind, "2"},
                            {col::QuotaQuantity, "100"}, {col::QuotaComposition, "1,120,551,103,1041,2.5,-1"}});
    this->Insert(205, 206, {{col::Name, "  C25混凝土底板"}, {col::QuotaNumber, "40002"}, {col::Unit, "m3"},
                            {col::Quantity, "40"}, {col::FeeClass, "1"}, {col::RowKind, "2"},
                            {col::QuotaQuantity, "100"}, {col::QuotaComposition, "1,150,553,103,-1"}});
    // What the unit-price window and its calculators would have left: the materials of the rows
    // at their limit prices, electricity, air and water at the calculator's prices, two pumps and
    // a compressor priced for the water and air prices, the main resources ticked, and the saved
    // lines of the electricity, water and air calculator.
    hyd::ResourceTables& t = this->Pub().ResourceTables;
    for (long c : {10L, 11L, 31L, 33L, 91L}) t.ResourceBudgetPrice[c] = t.ResourceLimitPrice[c];
    t.ResourceBudgetPrice[500] = 1.029;
    t.ResourceBudgetPrice[501] = .16;
    t.ResourceBudgetPrice[502] = .478;
    t.ResourceBudgetPrice[1080] = 1168.8;
    t.ResourceBudgetPrice[1160] = 233.8;
    t.ResourceBudgetPrice[1161] = 48.7;
    t.ExtraPriceDifference[10] = 12.5;
    t.MainMaterialCodes = "91,10";
    t.MainMachineCodes = "1041";
    t.UtilityPriceInputs[1] = ".962,.815,5,8,.03,1.627,1350.6,120.4,200,8,.8,.85,5,8,.03,.05,1.029,90,10,0";
    t.UtilityPriceInputs[4] = "282.5,233.8,48.7,0,0,0,0,150,.75,8,.05,2.779,.45,.52,0,0,.478,60,40,0,0";
    t.UtilityPriceInputs[5] = "1160,1161,0,0,0";
    t.UtilityPriceInputs[7] = "1168.8,1168.8,0,0,0,0,0,40,.8,10,.005,.681,.16,0,0,0,.16,100,0,0,0";
    t.UtilityPriceInputs[8] = "1080,0,0,0,0";
    this->AllowCrewAtTheDefault();
    this->Calculate();
  }
};

}  // namespace test
