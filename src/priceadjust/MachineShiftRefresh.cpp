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
      double price = f.Value(2) * res.FixedCostFactor;
      for (int j = 3; j + 1 <= calc::kFields50; j += 2) {
        if (!(f.Value(j) > 0)) break;
        const long component = calc::WholeNumber(f.Value(j));
        if (!ResourceTables::IsCode(component)) throw vb::Error(vb::kSubscriptOutOfRange);
        price += f.Value(j + 1) * res.ResourceBudgetPrice[component];
      }
      price = vb::RoundUp(price + res.MachineRoadTax[index], 2, 0.50001);
      if (price == 0) continue;
      res.ResourceBudgetPrice[m] = price;
      // The new price carries every component at its full budget price: an over-limit difference
      // kept by the last collection of resources would be charged a second time.
      res.OverLimitDifference[m] = 0;
    } catch (const std::exception&) {
      return {false, m};
    }
  }
  return {};
}

}  // namespace hyd::priceadjust
