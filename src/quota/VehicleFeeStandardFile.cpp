#include "quota/VehicleFeeStandardFile.h"

#include "platform/vb/Numbers.h"
#include "shared/Splitters.h"

namespace hyd {

VehicleFeeFields ReadVehicleFeeLine(std::string_view line) {
  const std::vector<std::string> f = SplitRecord(line, Splitter::Fields20);
  VehicleFeeFields fields{};
  for (std::size_t k = 0; k < fields.size(); ++k) fields[k] = vb::Val(FieldOf(f, k + 1));
  return fields;
}

std::string VehicleFeeLine(const VehicleFeeFields& fields) {
  std::string line;
  for (std::size_t k = 0; k < fields.size(); ++k) {
    if (k > 0) line += ",";
    line += vb::StrTrim(fields[k]);
  }
  return line;
}

}  // namespace hyd
