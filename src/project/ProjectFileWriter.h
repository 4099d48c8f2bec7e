#pragma once
// Composes a project file from the worksheet and the shared records: whole in memory, or, as
// SaveProjectFile writes it, in blocks encoded as GB18030 and written one after another to a
// temporary file that is renamed over the target when it is complete. Nothing of the project is
// changed by either.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/sys/FileClaim.h"
#include "platform/vb/Error.h"
#include "project/ProjectData.h"

namespace hyd {

// What the trailer names: the program's version ("1.0.0") and the moment of the save as the
// system's short date and time forms show them.
struct ProjectFileStamp {
  std::string Version;
  std::string Date;
  std::string Time;
};

// Composing stopped at `Stage` (the save stages 1 to 12; Row the worksheet row of stage 1).
class ProjectFileWriteError : public std::runtime_error {
 public:
  ProjectFileWriteError(int stage, int32_t row, int fileError = 0, bool outOfMemory = false)
      : std::runtime_error("project file"),
        Stage(stage),
        Row(row),
        DiskFull(fileError == vb::kDiskFull),
        FileError(fileError),
        OutOfMemory(outOfMemory) {}
  int Stage;
  int32_t Row;
  bool DiskFull;     // the file could not be written because the disk is full
  int FileError;     // the file error that stopped the write (stage 20), else 0
  bool OutOfMemory;  // memory ran out before anything was written: no row is at fault
};

// The file's text in UTF-8, every line ended by CR LF. Throws ProjectFileWriteError.
std::string ComposeProjectFile(const ProjectData& data, const ProjectFileStamp& stamp);
// The same, encoded as the file holds it.
std::string ProjectFileBytes(const ProjectData& data, const ProjectFileStamp& stamp);

// Writes the file, its bytes those of ProjectFileBytes, never holding them whole: on any failure
// (of the composition or of the file) the file at `path` keeps its old content and no temporary
// stays. Throws ProjectFileWriteError (stage 20 when the file could not be written). The stamp of
// what was written comes back, hashed from the bytes as they were written.
sys::FileStamp SaveProjectFile(const std::filesystem::path& path, const ProjectData& data, const ProjectFileStamp& stamp);

}  // namespace hyd
