// deps: hyd_properties hyd_otherfees
// seeds: sjwjb/feilvbz 示例文件夹 sjwjb/dhsjz/jrgmc.dpp
// The files the fee-rate and project-properties windows read: the standard scheme file, fee-rate
// files (*.flv), another project's fee section and the name history; any lines, read and rewritten;
// and the day-work names list the other-fee window offers on a bill's day-work rows.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "otherfees/DayWorkNames.h"
#include "properties/FeeRateFiles.h"
#include "properties/FeeSchemeFile.h"
#include "properties/NameHistoryFile.h"
#include "shared/OutsideFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace p = hyd::properties;
  const std::vector<std::string> lines = fuzz::Lines(data, size);
  // A file the readers refuse as damaged is said by the window; the readers must only not fail
  // in any other way.
  for (auto read : {&p::ReadFeeRateFile, &p::ReadProjectFeeSection}) {
    try {
      fuzz::Reporting([&] { read(lines); });
    } catch (const hyd::DamagedFileError&) {
    }
  }
  std::vector<std::string> headers;
  fuzz::Reporting([&] { headers = p::SchemeHeaders(lines); });
  for (std::size_t i = 0; i < headers.size() && i < 8; ++i) {
    fuzz::Reporting([&] { p::SchemeClassLines(lines, headers[i], static_cast<int>(i % 2)); });
    fuzz::Reporting([&] { p::WithoutScheme(lines, headers[i], static_cast<int>(i % 2)); });
  }
  fuzz::Reporting([&] { p::NextSchemeNumber(headers); });
  fuzz::Reporting([&] {
    const p::NameHistory history = p::ReadNameHistory(lines);
    p::RewriteNameHistory(lines, history, "张三", lines.empty() ? "" : lines.front(), " ");
  });
  for (double row : {12.0, 13.0, 14.0})
    fuzz::Reporting([&] {
      for (const std::string& line : hyd::otherfees::DayWorkNames(lines, row)) hyd::otherfees::DayWorkEntryOf(line, row);
    });
  return 0;
}
