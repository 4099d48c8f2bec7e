#include "reports/tables/RowResources.h"

#include "calc/CalcCells.h"
#include "mainwindow/HydBudget.h"
#include "platform/vb/Numbers.h"
#include "quota/ResourceKinds.h"
#include "reports/tables/TableFrame.h"
#include "shared/WorksheetColumns.h"

namespace hyd::tables {

namespace col = worksheet_columns;

ClassFactors ClassFactors::Of(const ModPubVar& pub) {
  const ProjectProperties& props = pub.ProjectRecords.ProjectProperties;
  const PriceAdjustment& factors = pub.ProjectRecords.PriceAdjustment;
  return {props.BuildingLabourFactor, vb::Val(props.InstallLabourFactorText), factors.LabourFactor,
          factors.MaterialFactor, factors.MachineFactor};
}

bool ClassFactorOf(long code, const ClassFactors& k, double& factor) {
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
                          std::vector<long>* touched) {
  const double units = Value(ws.TextMatrix(r, col::QuotaQuantity));
  if (units != 0) AddQuotaRowResources(pub, ws, r, quantities, units, touched);
}

void AddQuotaRowResources(const ModPubVar& pub, const grid::Grid& ws, int r, vb::Array<double>& quantities,
                          double Q, std::vector<long>* touched) {
  const double q = Value(ws.TextMatrix(r, col::Quantity));
  const ResourceTables& res = pub.ResourceTables;
  const ClassFactors k = ClassFactors::Of(pub);
  const calc::FieldList f(ws.TextMatrix(r, col::QuotaComposition), calc::kLongRecordFields);
  const int first = Value(ws.TextMatrix(r, col::RowKind)) > 0 ? 1 : 2;
  double cost = 0;
  for (int i = first; i <= calc::kLongRecordFields; i += 2) {
    const double codeValue = f.Value(i);
    if (!(codeValue > 0)) break;
    const long c = calc::WholeNumber(codeValue);
    const double u = f.Value(i + 1);
    double factor = 0;
    ClassFactorOf(c, k, factor);
    if (c == 2499) {
      quantities[c] += k.AllOne() ? q * u / Q : Cents(cost);
      if (touched) touched->push_back(c);
      break;
    }
    if (factor == 0) continue;
    quantities[c] += q * u * factor / Q;
    if (touched) touched->push_back(c);
    cost += q * u * res.ResourceLimitPrice[c] * factor / Q;
  }
}

}  // namespace hyd::tables
