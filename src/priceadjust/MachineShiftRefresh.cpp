#include "priceadjust/MachineShiftRefresh.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "calc/CalcCells.h"
#include "platform/vb/Error.h"
#include "platform/vb/Math.h"
#include "quota/LineTable.h"
#include "quota/MachineTableFile.h"
#include "quota/QuotaLibraries.h"

namespace hyd::priceadjust {

namespace {

struct MachineTables {
  std::shared_ptr<const LineTable> supplementary, standard;
};

// The tables are read once a machine has no composition of its own. Each machine is priced from
// the table that has it, so one table missing costs only the machines it alone would have
// priced; with neither table there is nothing to price from, a failure as opening it would be.
const MachineTables& TablesOf(std::optional<MachineTables>& tables, const DataFolder& data) {
  if (!tables) {
    MachineTables read{data.Read(kSupplementaryMachineTableFile), data.Read(kMachineTableFile)};
    if (!read.supplementary && !read.standard) throw vb::Error(vb::kFileNotFound);
    tables = std::move(read);
  }
  return *tables;
}

}  // namespace

MachineRefreshOutcome RefreshMachineShiftPrices(ResourceTables& res, const DataFolder& data) {
  std::optional<MachineTables> tables;
  for (long m = 1000; m <= 2500; ++m) {
    try {
      if (res.ResourceBudgetPrice[m] == 0) continue;
      const long index = ResourceTables::MachineIndex(m);
      const long code = res.ResourceCodes[m];
      std::string line = res.MachineComposition[index];
      if (line.empty()) {
        const MachineTables& t = TablesOf(tables, data);
        if (const std::optional<std::string> found = FindMachineLine(t.supplementary.get(), t.standard.get(), code))
          line = *found;
      }
      if (line.empty() || LineTable::LeadingNumber(line) != code) continue;
      const calc::FieldList f(line, calc::kFields50);
      // Priced as the collection of resources in use prices a machine, so that F5 after the
      // refresh finds the same price and difference: a component dearer than its limit price
      // counts at the limit, and its excess is the machine's over-limit difference.
      double price = f.Value(2) * res.FixedCostFactor, difference = 0;
      for (int j = 3; j + 1 <= calc::kFields50; j += 2) {
        if (!(f.Value(j) > 0)) break;
        const long component = calc::WholeNumber(f.Value(j));
        if (!ResourceTables::IsCode(component)) throw vb::Error(vb::kSubscriptOutOfRange);
        const double q = f.Value(j + 1);
        const double budget = res.ResourceBudgetPrice[component], limit = res.ResourceLimitPrice[component];
        if (limit > 0 && budget - limit > 0) {
          price += q * limit;
          difference += (budget - limit) * q;
        } else {
          price += q * budget;
        }
      }
      price = vb::RoundUp(price + res.MachineRoadTax[index], 2, 0.50001);
      if (price == 0) continue;
      res.ResourceBudgetPrice[m] = price;
      res.OverLimitDifference[m] = vb::RoundUp(difference, 2, 0.50001);
    } catch (const std::exception&) {
      return {false, m};
    }
  }
  return {};
}

}  // namespace hyd::priceadjust
