#pragma once
// The command names the report window runs and registers.
namespace hyd {

// Opens the report window modally (it closes itself at once when the project is not calculated).
inline constexpr const char* kReportWindowCommand = "frmdywj";
// The print preview, shown modally over the report window.
inline constexpr const char* kPreviewCommand = "frmdyyl";
// Prints every sheet of the current report through the hidden preview (Qbdy), then unloads it.
inline constexpr const char* kPrintAllCommand = "frmdyyl.Print";
// Prints the current sheet through the hidden preview's page routine, then unloads it.
inline constexpr const char* kPrintSheetCommand = "frmdyyl.PrintSheet";
// The unit price × coefficient dialog of the bill of quantities.
inline constexpr const char* kUnitPriceFactorCommand = "frmdjchxsh";

}  // namespace hyd
