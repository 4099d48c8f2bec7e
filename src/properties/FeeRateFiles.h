#pragma once
// Fee rates moved in and out of files by the fee-rate window: the fee-rate file (*.flv: one class
// line a class, then "[5000  费率]" with the new-fee, profit and tax rates) and the fee section of
// another project's file. Both are read into a LoadedRates that the window puts into its grid
// and boxes; nothing here touches the open project.
#include <optional>
#include <string>
#include <vector>

#include "platform/grid/Grid.h"

namespace hyd::properties {

inline constexpr std::string_view kFeeSectionLabel = "[5000  费率]";

struct LoadedClass {
  std::string number;  // the grid's column 0
  std::string name;    // column 1
  std::vector<std::string> rates;  // the numbers of columns 2 to 13, as the file holds them
};

// The header line of a project's fee section.
struct FeeSectionHeader {
  std::optional<std::string> headerText1, headerText2;  // set only when the field is not "|"
  int16_t ratesConfirmed = 0;
  int16_t chargeUnclassed = 0;
};

struct LoadedRates {
  // A fee-rate file's last line, or a project's fee section, was found.
  bool found = false;
  std::vector<LoadedClass> classes;
  // The boxes' new rates as short text, when the file gave them (other works from a project only).
  std::optional<std::string> newFee, profit, tax, otherWorks;
  std::optional<FeeSectionHeader> header;
  // A project section not closed by "[6000 自采材料]" leaves one empty class row after its last.
  bool openEnded = false;
};

// The lines of a fee-rate file: each class row's named rate line, then the section line with
// the three rates of the boxes (texts read as numbers, "0" for an empty box).
std::vector<std::string> FeeRateFileLines(const grid::Grid& grid, int classRows, const std::string& newFee,
                                          const std::string& profit, const std::string& tax);

// A fee-rate file's lines. A file that is not whole raises DamagedFileError, so that nothing of
// it is taken: a line that is no class line (a name and twelve rates, or the rates alone) or
// whose rates are no numbers, and a file without its closing line of rates (or without classes).
LoadedRates ReadFeeRateFile(const std::vector<std::string>& lines);
// The fee section of a project file's lines. A flag of its header line beyond a short raises
// error 6 (the caller reports a damaged file), a class whose rates are no numbers
// DamagedFileError.
LoadedRates ReadProjectFeeSection(const std::vector<std::string>& lines);

// The lines of a file to take rates from: a file with bytes that are no text (or that cannot be
// read) raises, so that nothing of it is taken.
std::vector<std::string> ReadRateFileLines(const std::string& path);
// The same for a file the user chose: also refused when larger than kLargestReadFile (error 7)
// or cut inside its last line (DamagedFileError).
std::vector<std::string> ReadChosenRateFile(const std::string& path);

// Whether a chosen path names a fee-rate file: the characters after its last "." are "flv" in any case.
bool IsFeeRateFilePath(const std::string& path);

}  // namespace hyd::properties
