#pragma once
// One machine's line of a vehicle fee standard (*.vfst) and of MachineRoadTaxRow: machine code,
// road fee and vehicle tax per shift, road fee rate, vehicle tax rate, the two chargeable
// tonnages, working months and working shifts a year, joined by "," in the short number form.
#include <array>
#include <string>
#include <string_view>

namespace hyd {

inline constexpr std::string_view kVehicleFeeStandardFolder = "sjwjb\\车船养路费";
inline constexpr std::string_view kRoadFeeMachineListFile = "sjwjb\\dhsjz\\ysylccf.dpp";

using VehicleFeeFields = std::array<double, 8>;

// The eight numbers of a line as any reader takes them: fields cut at "," or "，" (at most 20),
// each read as its leading number, missing ones 0.
VehicleFeeFields ReadVehicleFeeLine(std::string_view line);

// The line as it is written: ".35" for 0.35, "0" for an empty cell, no blanks.
std::string VehicleFeeLine(const VehicleFeeFields& fields);

}  // namespace hyd
