// deps: hyd_properties
// seeds: sjwjb/feilvbz 示例文件夹
// The files the fee-rate and project-properties windows read: the standard scheme file, fee-rate
// files (*.flv), another project's fee section and the name history; any lines, read and rewritten.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "platform/vb/Error.h"
#include "properties/FeeRateFiles.h"
#include "properties/FeeSchemeFile.h"
#include "properties/NameHistoryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> lines = fuzz::Lines(data, size);
  hyd::properties::ReadFeeRateFile(lines);
  // A flag of the fee section beyond its type raises error 6: the window reports it as a damaged file.
  try {
    hyd::properties::ReadProjectFeeSection(lines);
  } catch (const vb::Error&) {
  }
  const std::vector<std::string> headers = hyd::properties::SchemeHeaders(lines);
  for (std::size_t i = 0; i < headers.size() && i < 8; ++i) {
    hyd::properties::SchemeClassLines(lines, headers[i], static_cast<int>(i % 2));
    hyd::properties::WithoutScheme(lines, headers[i], static_cast<int>(i % 2));
  }
  hyd::properties::NextSchemeNumber(headers);
  const hyd::properties::NameHistory history = hyd::properties::ReadNameHistory(lines);
  hyd::properties::RewriteNameHistory(lines, history, "张三", lines.empty() ? "" : lines.front(), " ");
  return 0;
}
