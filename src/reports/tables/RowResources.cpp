#include "reports/tables/RowResources.h"

#include "calc/CalcCells.h"
#include "mainwindow/HydBudget.h"
#include "platform/vb/Numbers.h"
#include "reports/tables/TableFrame.h"
#include "shared/WorksheetColumns.h"

namespace hyd::tables {

namespace col = worksheet_columns;

void AddQuotaRowResources(const ModPubVar& pub, const grid::Grid& ws, int r, vb::Array<double>& quantities) {
  const double q = Value(ws.TextMatrix(r, col::Quantity));
  const double Q = Value(ws.TextMatrix(r, col::QuotaQuantity));
  if (Q == 0) return;
  const ResourceTables& res = pub.ResourceTables;
  const ProjectProperties& props = pub.ProjectRecords.ProjectProperties;
  const PriceAdjustment& factors = pub.ProjectRecords.PriceAdjustment;
  const double buildingLabour = props.BuildingLabourFactor;
  const double installLabour = vb::Val(props.InstallLabourFactorText);
  const calc::FieldList f(ws.TextMatrix(r, col::QuotaComposition), calc::kLongRecordFields);
  const int first = Value(ws.TextMatrix(r, col::RowKind)) > 0 ? 1 : 2;
  const double labour = factors.LabourFactor, material = factors.MaterialFactor, machine = factors.MachineFactor;
  double cost = 0;
  for (int k = first; k <= calc::kLongRecordFields; k += 2) {
    const double codeValue = f.Value(k);
    if (!(codeValue > 0)) break;
    const long c = calc::WholeNumber(codeValue);
    const double u = f.Value(k + 1);
    double factor = 0;
    if (c == 1) factor = buildingLabour * labour;
    else if (c == 3) factor = installLabour * labour;
    else if (c >= 2 && c <= 9) factor = labour;
    else if ((c >= 10 && c <= 999) || (c >= 4001 && c <= 5999)) factor = material;
    else if (c >= 1000 && c <= 2498) factor = machine;
    if (c == 2499) {
      quantities[c] += labour == 1 && material == 1 && machine == 1 ? q * u / Q : Cents(cost);
      break;
    }
    if (factor == 0) continue;
    quantities[c] += q * u * factor / Q;
    cost += q * u * res.ResourceLimitPrice[c] * factor / Q;
  }
}

}  // namespace hyd::tables
