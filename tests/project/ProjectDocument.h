#pragma once
// A project held outside any window: the worksheet grid and the records a project file holds.
#include <filesystem>
#include <string>

#include "platform/grid/Grid.h"
#include "project/ProjectData.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"
#include "shared/WorksheetColumns.h"

namespace test {

struct ProjectDocument {
  ProjectDocument() {
    sheet.SetCols(hyd::kWorksheetColumnCount);
    sheet.SetRows(35);
    sheet.SetFixedRows(1);
  }
  hyd::ProjectData Data() { return {sheet, state, display, resources, records}; }

  grid::Grid sheet{"VSFlexGrid1"};
  hyd::ProjectState state;
  hyd::DisplaySettings display;
  hyd::ResourceTables resources;
  hyd::ProjectRecords records;
};

inline const hyd::ProjectFileStamp kStamp{"1.0.0", "2026-12-16", "22:40:00"};

inline std::string Compose(ProjectDocument& d) { return hyd::ComposeProjectFile(d.Data(), kStamp); }

inline hyd::ProjectFileReadResult Read(ProjectDocument& d, std::string_view text, std::string password = {}) {
  return hyd::ReadProjectText(text, d.Data(), [password] { return password; });
}

// The regular files in a folder: a failed save leaves no temporary beside its target.
inline int RegularFilesIn(const std::filesystem::path& folder) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file()) ++files;
  return files;
}

}  // namespace test
