// deps: hyd_project
// seeds: 示例文件夹
// The project file reader: any bytes end in a reason, never a crash; a file that reads is written
// again without a failure.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "platform/grid/Grid.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  grid::Grid sheet("VSFlexGrid1");
  sheet.SetCols(31);
  sheet.SetRows(35);
  sheet.SetFixedRows(1);
  hyd::ProjectState state;
  hyd::DisplaySettings display;
  hyd::ResourceTables resources;
  hyd::ProjectRecords records;
  const hyd::ProjectData project{sheet, state, display, resources, records};
  const hyd::ProjectFileReadResult result =
      hyd::ReadProjectBytes(fuzz::Bytes(data, size), project, [] { return "x"; });
  if (result.Reason == hyd::ProjectFileReason::kRead) {
    try {
      hyd::ProjectFileBytes(project, {"1.0.0", "2026-12-16", "12:00:00"});
    } catch (const hyd::ProjectFileWriteError&) {
      // A project the writer cannot hold is reported to the user, not a crash.
    }
  }
  return 0;
}
