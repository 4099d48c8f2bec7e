/*
 * Turns a quota row's composition text into quantities per resource code, added onto an array the
 * caller owns. PairsOf reduces each distinct composition once to code, consumption and a factor
 * index; Add then looks that index up among the factors of the moment. Section factors may
 * therefore change between rows without staling the kept pairs, while the two labour factors are
 * fixed when QuotaRowResources is constructed. The free AddQuotaRowResources functions build such
 * an object for a single call, so they reuse no parsing between rows.
 */
#include "reports/tables/RowResources.h"

#include "calc/CalcCells.h"
#include "mainwindow/HydBudget.h"
#include "platform/vb/Numbers.h"
#include "quota/ResourceKinds.h"
#include "reports/tables/TableFrame.h"
#include "shared/WorksheetColumns.h"

namespace hyd::tables {

namespace col = worksheet_columns;

void TouchedCodes::NoteNew(long code) {
  // A code outside the table is dropped silently, so Clear can index seen_ by every kept code
  // without checking.
  if (code < 0 || static_cast<std::size_t>(code) >= seen_.size()) return;
  seen_[static_cast<std::size_t>(code)] = 1;
  codes_.push_back(code);
}

ClassFactors ClassFactors::Of(const ModPubVar& pub) {
  const ProjectProperties& props = pub.ProjectRecords.ProjectProperties;
  const PriceAdjustment& factors = pub.ProjectRecords.PriceAdjustment;
  return {props.BuildingLabourFactor, vb::Val(props.InstallLabourFactorText), factors.LabourFactor,
          factors.MaterialFactor, factors.MachineFactor};
}

bool ClassFactorOf(long code, const ClassFactors& k, double& factor) {
  // Codes 1 and 3 must be tested before the 2 to 9 range, which would otherwise claim 3 and lose
  // its installation factor.
  if (code == 1) factor = k.buildingLabour * k.labour;
  else if (code == 3) factor = k.installLabour * k.labour;
  else if (code >= 2 && code <= 9) factor = k.labour;
  else if (quota::IsMaterialOrComposite(code)) factor = k.material;
  else if (quota::IsMachine(code) && code != quota::kOtherMachinesCode) factor = k.machine;
  else return false;
  return true;
}

double QuotaDivisor(const grid::Grid& ws, int r) {
  const double units = Value(ws.TextMatrix(r, col::QuotaQuantity));
  return units != 0 ? units : 100;
}

void AddQuotaRowResources(const ModPubVar& pub, const grid::Grid& ws, int r, vb::Array<double>& quantities,
                          TouchedCodes* touched) {
  QuotaRowResources(pub).Add(ws, r, quantities, touched);
}

void AddQuotaRowResources(const ModPubVar& pub, const grid::Grid& ws, int r, vb::Array<double>& quantities,
                          double Q, TouchedCodes* touched) {
  QuotaRowResources(pub).Add(ws, r, quantities, Q, touched);
}

QuotaRowResources::QuotaRowResources(const ModPubVar& pub)
    : pub_(pub),
      buildingLabour_(pub.ProjectRecords.ProjectProperties.BuildingLabourFactor),
      installLabour_(vb::Val(pub.ProjectRecords.ProjectProperties.InstallLabourFactorText)) {}

void QuotaRowResources::Add(const grid::Grid& ws, int r, vb::Array<double>& quantities, TouchedCodes* touched) {
  const double units = Value(ws.TextMatrix(r, col::QuotaQuantity));
  if (units != 0) Add(ws, r, quantities, units, touched);
}

std::vector<QuotaRowResources::Pair> QuotaRowResources::PairsOf(const calc::ParsedComposition& f, int first) {
  std::vector<Pair> pairs;
  // Which factor a code takes: ClassFactorOf over labour 3, material 4 and machine 5 gives it
  // for every code but the two labour codes of their own.
  const ClassFactors classes{0, 0, 3, 4, 5};
  for (int i = first; i <= calc::kLongRecordFields; i += 2) {
    const double codeValue = f.Value(i);
    if (!(codeValue > 0)) break;
    const long c = calc::WholeNumber(codeValue);
    double factor = 0;
    if (c == 1) factor = 1;
    else if (c == 3) factor = 2;
    else ClassFactorOf(c, classes, factor);
    // The factor is really an index: code 2 gets 3, a material 4, and a code of no class keeps 0.
    pairs.push_back({c, f.Value(i + 1), static_cast<int>(factor)});
    if (c == 2499) break;
  }
  return pairs;
}

void QuotaRowResources::Add(const grid::Grid& ws, int r, vb::Array<double>& quantities, double Q,
                            TouchedCodes* touched) {
  const double q = Value(ws.TextMatrix(r, col::Quantity));
  const ResourceTables& res = pub_.ResourceTables;
  const PriceAdjustment& section = pub_.ProjectRecords.PriceAdjustment;
  const ClassFactors k{buildingLabour_, installLabour_, section.LabourFactor, section.MaterialFactor,
                       section.MachineFactor};
  // The slot order must match the indexes PairsOf stores.
  const double factors[] = {0, k.buildingLabour * k.labour, k.installLabour * k.labour, k.labour, k.material,
                            k.machine};
  const int first = Value(ws.TextMatrix(r, col::RowKind)) > 0 ? 1 : 2;
  double cost = 0;
  for (const Pair& p : pairs_.Of(ws.TextMatrix(r, col::QuotaComposition), first, PairsOf)) {
    const long c = p.code;
    const double u = p.use, factor = factors[p.factor];
    // Comes before the zero-factor skip because 2499 has no class and carries index 0.
    if (c == 2499) {
      quantities[c] += k.AllOne() ? q * u / Q : Cents(cost);
      if (touched) touched->Note(c);
      break;
    }
    // Covers both a code without a class and a factor that is itself 0; neither is noted as
    // touched.
    if (factor == 0) continue;
    // With q 200, u 3, factor 1.2 and Q 100 this adds 7.2; at a limit price of 10, cost grows by
    // 72.
    quantities[c] += q * u * factor / Q;
    if (touched) touched->Note(c);
    cost += q * u * res.ResourceLimitPrice[c] * factor / Q;
  }
}

}  // namespace hyd::tables
