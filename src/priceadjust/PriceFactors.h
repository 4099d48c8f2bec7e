#pragma once
// The price-factor adjustment of a bill's total: the budget prices of materials and composite
// items scaled by one factor, the rates of every fee class by another, always from the unadjusted
// values saved in PriceAdjustment, so that a second adjustment replaces the first and the
// restore puts back exactly what was there.
#include "platform/grid/Grid.h"
#include "project/ProjectRecords.h"
#include "quota/ResourceTables.h"

namespace hyd::priceadjust {

struct PriceTables {
  ResourceTables& resources;
  FeeRateSet& fees;
  PriceAdjustment& adjustment;
  grid::Grid& sheet;  // the worksheet: its quota rows carry their class's rates
};

// r3: half up to three decimals, as the adjusted prices and rates are kept.
double RoundRate(double x);

// Saves the unadjusted price of every priced resource (1 to 999, 4001 to 5999) not saved yet while
// no adjustment is in force, then sets each saved material and composite price (codes from 10,
// not priced in percent) to r3(factor × the saved price), with the over-limit difference of that
// price (mixes excepted: theirs follow their components). Labour keeps its price.
void ScalePrices(PriceTables& t, double unitFactor);
// Saves the lines of fee classes 1 to 29 while no fee adjustment is in force, then rewrites each
// saved line with every rate r3(rate × factor), and the class's measures and indirect rates.
void ScaleFeeRates(PriceTables& t, double feeFactor);
// The class rates of every quota row into its rate columns; with `clearOtherRows` the rate columns
// of the other rows are emptied.
void WriteRowRates(PriceTables& t, bool clearOtherRows);
// Marks the adjustments in force: a factor other than 1 while none was.
void MarkAdjustments(PriceAdjustment& a, double unitFactor, double feeFactor);

// Both factors and flags back to 1, the saved prices and lines back into the tables (and emptied);
// a material's over-limit difference follows its restored price as it followed the scaled one.
void RestorePrices(PriceTables& t);
void RestoreFeeRates(PriceTables& t);

}  // namespace hyd::priceadjust
