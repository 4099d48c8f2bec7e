// deps: hyd_project
// seeds:
// The files the workspace reads from outside: bill-of-quantities imports (either format) and quota
// module files. Both are read from the input as a file on disk, as the program reads them. The
// import's readers list a line they cannot take, so any error escaping them is a finding; a
// module file the reader cannot take raises vb::Error.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "FuzzInput.h"
#include "platform/vb/Error.h"
#include "project/workspace/BoqImportFile.h"
#include "project/workspace/QuotaModuleFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::ScratchFolder folder("hyd_fuzz_workspace");
  const std::string path = (folder.Path() / "input.txt").string();
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  namespace ws = hyd::workspace;
  if (const std::optional<std::vector<std::string>> lines = ws::ReadImportLines(path)) {
    ws::ParseFormat2(*lines);
    for (const std::string& line : *lines) {
      const std::vector<std::string> fields = ws::SplitImportLine(line);
      ws::IsFormat1Chapter(ws::ImportField(fields, 1));
      ws::InsuranceKind(ws::ImportField(fields, 2));
      ws::Format1Level(ws::ImportField(fields, 1));
      ws::IsImportHeader(fields);
      ws::ReadQuantity(fields, 4);
      ws::LineRefusal(line);
    }
  }
  try {
    for (const ws::QuotaModuleLine& line : ws::ReadQuotaModule(path)) ws::QuotaModuleLineText(line);
  } catch (const vb::Error&) {
  }
  return 0;
}
